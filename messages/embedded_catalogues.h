// The compiled catalogues (msgfmt's .mo files) a build without files carries
// in itself, one function for each language of po/LINGUAS.
#pragma once

#include <span>

namespace pitank {

// The Russian catalogue's bytes, as msgfmt wrote them.
std::span<const unsigned char> catalogue_ru();

}  // namespace pitank
