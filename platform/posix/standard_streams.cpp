// POSIX streams already carry bytes unchanged.
#include "platform/standard_streams.h"

namespace pitank {

void use_binary_streams() {}

}  // namespace pitank
