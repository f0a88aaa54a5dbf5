cmake_minimum_required(VERSION 3.25)
# Writes a compiled message catalogue (msgfmt's .mo) into a C++ source as
# its bytes, for a build that has no files to read it from.
#   cmake -DCATALOGUE=ru.mo -DLANGUAGE=ru -DOUT=catalogue_ru.cpp -P embed_catalogue.cmake
file(READ ${CATALOGUE} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Written by messages/embed_catalogue.cmake from the catalogue of ${LANGUAGE}.
#include \"messages/embedded_catalogues.h\"

namespace pitank {

namespace {
constexpr unsigned char bytes[] = {
${bytes}};
}  // namespace

std::span<const unsigned char> catalogue_${LANGUAGE}()
{
    return bytes;
}

}  // namespace pitank
")
