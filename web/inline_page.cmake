cmake_minimum_required(VERSION 3.25)
# Makes the page one file: the template with its style, its script and the
# design core (the .js that holds the WebAssembly) written into it, and after
# them the classic screen's module and script.
#   cmake -DTEMPLATE=page.html -DSTYLE=page.css -DCORE=core.js -DSCRIPT=page.js
#         -DCLASSIC_CORE=classic-core.js -DCLASSIC_SCRIPT=classic.js
#         -DVERSION=1.0.0 -DOUT=pitank.html -P inline_page.cmake
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
set(scripts "")
# The classic screen's module stays text until the screen is opened: the
# browser then need not parse it before the design page's first result.
foreach(script ${CORE} ${SCRIPT} ${CLASSIC_CORE} ${CLASSIC_SCRIPT})
  file(READ ${script} text)
  # Inside a script element only "</script" can end it early; in the
  # scripts' strings and comments "<\/script" means the same.
  string(REPLACE "</script" "<\\/script" text "${text}")
  if(script STREQUAL "${CLASSIC_CORE}")
    string(APPEND scripts "<script type=\"text/plain\" id=\"classic-module\">\n${text}\n</script>\n")
  else()
    string(APPEND scripts "<script>\n${text}\n</script>\n")
  endif()
endforeach()
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@SCRIPTS@" "${scripts}" page "${page}")
file(WRITE ${OUT} "${page}")
