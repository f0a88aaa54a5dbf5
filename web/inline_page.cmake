cmake_minimum_required(VERSION 3.25)
# Makes the page one file: the template with its style, its script and the
# design core (the .js that holds the WebAssembly) written into it.
#   cmake -DTEMPLATE=page.html -DSTYLE=page.css -DCORE=core.js -DSCRIPT=page.js
#         -DVERSION=1.0.0 -DOUT=pitank.html -P inline_page.cmake
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
set(scripts "")
foreach(script ${CORE} ${SCRIPT})
  file(READ ${script} text)
  # Inside a script element only "</script" can end it early; in the
  # scripts' strings and comments "<\/script" means the same.
  string(REPLACE "</script" "<\\/script" text "${text}")
  string(APPEND scripts "<script>\n${text}\n</script>\n")
endforeach()
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@SCRIPTS@" "${scripts}" page "${page}")
file(WRITE ${OUT} "${page}")
