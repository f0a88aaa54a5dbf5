#include "platform/sound/quiet_libraries.h"

#include <dlfcn.h>

#include "platform/sound/sdl_audio.h"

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

QuietLibraries::QuietLibraries(const SdlAudio& sdl)
{
    sdl.log_set_output_function(drop_sdl_message, nullptr);
    // The ALSA that SDL uses, found by the same name: the printer set here is
    // the one it prints through. Holding it keeps that setting alive.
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
