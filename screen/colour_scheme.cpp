#include "screen/colour_scheme.h"

namespace pitank {

ColourScheme scheme{};

}  // namespace pitank
