// Files named on the command line, as the system opens them: with open(2)
// (_open on Windows, in text mode, as C's streams read text there), and
// whether one is the file that standard output writes to.
//
// Uses nothing of the program's.
#pragma once

#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// A file opened to be read: its descriptor, or -1 with errno saying why.
inline int open_file(const std::string& name) {
#ifdef _WIN32
    return _open(name.c_str(), _O_RDONLY | _O_TEXT);
#else
    return ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

inline void close_file(int fd) {
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
}

// Whether the file open on fd is the regular file that standard output
// writes to, with bytes still to read in it: reading it would read back the
// answers written to it, without end (ants f >> f). As cat does, a file
// emptied by the shell before the run (ants f > f) is read, for nothing.
inline bool is_output(int fd) {
#ifdef _WIN32
    const auto in = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    const auto out = reinterpret_cast<HANDLE>(_get_osfhandle(1));
    FILE_ID_INFO a{};
    FILE_ID_INFO b{};
    if (GetFileType(in) != FILE_TYPE_DISK || !GetFileInformationByHandleEx(in, FileIdInfo, &a, sizeof a) ||
        !GetFileInformationByHandleEx(out, FileIdInfo, &b, sizeof b))
        return false;
    // Wine gives no volume serial (0) for a standard handle that stands for
    // a file of its host: one that is not given matches any.
    const bool same_volume =
        a.VolumeSerialNumber == b.VolumeSerialNumber || a.VolumeSerialNumber == 0 || b.VolumeSerialNumber == 0;
    if (!same_volume || std::memcmp(&a.FileId, &b.FileId, sizeof a.FileId) != 0) return false;
    return _lseeki64(fd, 0, SEEK_CUR) < _filelengthi64(fd);
#else
    struct stat input {};
    struct stat output {};
    if (fstat(fd, &input) != 0 || fstat(STDOUT_FILENO, &output) != 0) return false;
    if (!S_ISREG(input.st_mode) || input.st_dev != output.st_dev || input.st_ino != output.st_ino) return false;
    return lseek(fd, 0, SEEK_CUR) < input.st_size;
#endif
}
