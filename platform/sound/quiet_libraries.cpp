#include "platform/sound/quiet_libraries.h"

#include <SDL.h>
#include <dlfcn.h>

namespace pitank {

namespace {

// ALSA's error printer: snd_lib_error_handler_t.
using AlsaErrorPrinter = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using AlsaSetErrorPrinter = int (*)(AlsaErrorPrinter);

void drop_sdl_message(void*, int, SDL_LogPriority, const char*) {}

void drop_alsa_message(const char*, int, const char*, int, const char*, ...) {}

AlsaSetErrorPrinter alsa_setter(void* alsa)
{
    if (alsa == nullptr) return nullptr;
    return reinterpret_cast<AlsaSetErrorPrinter>(dlsym(alsa, "snd_lib_error_set_handler"));
}

}  // namespace

QuietLibraries::QuietLibraries()
{
    SDL_LogSetOutputFunction(drop_sdl_message, nullptr);
    // SDL loads the same library by the same name, so it shares the printer
    // set here; holding the library keeps that setting alive.
    alsa_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (auto set = alsa_setter(alsa_)) set(drop_alsa_message);
}

QuietLibraries::~QuietLibraries()
{
    if (alsa_ == nullptr) return;
    if (auto set = alsa_setter(alsa_)) set(nullptr);
    dlclose(alsa_);
}

}  // namespace pitank
