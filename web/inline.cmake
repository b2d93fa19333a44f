# Makes ants.html from its parts: the page's template, the parts of its
# style and of its script, each one after another, and the worker's script
# behind the program's module and its compressed code in base64, each put in its place.
# Run as cmake -DSOURCE=web -DMODULE=ants-module.js -DWASM=ants-module.wasm.b64
# -DSCRIPTS=first.js,second.js -DSTYLES=first.css,second.css -DEXAMPLE=typos.txt
# -DOUT=ants.html -DVERSION=1.0.0 -DLIMIT=bytes -P inline.cmake.
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE}/page.html page)
string(REPLACE "," ";" styles "${STYLES}")
set(style "")
foreach(part ${styles})
  file(READ ${part} text)
  string(APPEND style "\n${text}")
endforeach()
string(REPLACE "," ";" scripts "${SCRIPTS}")
set(script "'use strict';\n")
foreach(part ${scripts})
  file(READ ${part} text)
  string(APPEND script "\n${text}")
endforeach()
file(READ ${SOURCE}/worker.js worker)
file(READ ${MODULE} module)
file(READ ${WASM} wasm)
file(READ ${EXAMPLE} example)

# A script ends at the first "</script" in it, whatever quotes it stands in,
# and "<!--" changes how the browser looks for that end: neither may be in
# the parts put inside one.
foreach(part script worker module)
  string(TOLOWER "${${part}}" lower)
  foreach(tag "</script" "<!--")
    string(FIND "${lower}" "${tag}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the ${part} holds '${tag}' at byte ${at}, which would end or hide the page's script there")
    endif()
  endforeach()
endforeach()

# The text area starts with the example, as text of the page: < and & are
# written as entities there.
string(REPLACE "&" "&amp;" example "${example}")
string(REPLACE "<" "&lt;" example "${example}")

# string(REPLACE) rather than configure_file: the module is full of @ and ${.
foreach(mark STYLE SCRIPT WORKER VERSION EXAMPLE)
  string(FIND "${page}" "@${mark}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SOURCE}/page.html has no @${mark}@ to put its part in")
  endif()
endforeach()
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@EXAMPLE@" "${example}" page "${page}")
# The module and the worker last, so that nothing in them is taken for a mark.
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
string(REPLACE "@WORKER@" "const antsCode = '${wasm}';\n@MODULE@\n${worker}" page "${page}")
string(REPLACE "@MODULE@" "${module}" page "${page}")
file(WRITE ${OUT} "${page}")

file(SIZE ${OUT} size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${OUT} is ${size} bytes, more than the ${LIMIT} it may have")
endif()
message(STATUS "${OUT}: ${size} bytes")
