// The C run-time on Windows opens the standard streams in text mode, which
// turns LF into CR LF on output and CR LF into LF on input: the key code 13
// and the dumps' line ends would change.
#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace pitank {

void use_binary_streams()
{
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace pitank
