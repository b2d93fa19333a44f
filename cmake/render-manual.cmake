# Renders the manual page to plain text with Windows line ends, for the zip:
#   cmake -DGROFF=groff -DIN=ants.1 -DOUT=ants.txt -P render-manual.cmake
# groff's ASCII device without its overstrikes for bold and underline, and
# without the escape sequences it would use on a terminal instead; words are
# not broken across lines, as a text editor shows prose.
execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou -rHY=0 ${IN}
  OUTPUT_VARIABLE text RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed OR errors)
  message(FATAL_ERROR "groff could not render ${IN}: ${errors}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
