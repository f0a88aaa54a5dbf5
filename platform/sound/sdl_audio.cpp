#include "platform/sound/sdl_audio.h"

#include <dlfcn.h>

namespace pitank {

namespace {

// The function named, from the library, in the type of the field it fills.
template <class Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

SdlAudio* load()
{
    static SdlAudio functions{};
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    const bool complete =
        resolve(library, "SDL_InitSubSystem", functions.init_subsystem) &&
        resolve(library, "SDL_QuitSubSystem", functions.quit_subsystem) &&
        resolve(library, "SDL_OpenAudioDevice", functions.open_audio_device) &&
        resolve(library, "SDL_CloseAudioDevice", functions.close_audio_device) &&
        resolve(library, "SDL_PauseAudioDevice", functions.pause_audio_device) &&
        resolve(library, "SDL_SetHint", functions.set_hint) &&
        resolve(library, "SDL_SetHintWithPriority", functions.set_hint_with_priority) &&
        resolve(library, "SDL_LogSetOutputFunction", functions.log_set_output_function) &&
        resolve(library, "SDL_TLSCleanup", functions.tls_cleanup);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    return &functions;
}

}  // namespace

const SdlAudio* sdl_audio()
{
    static const SdlAudio* const functions = load();
    return functions;
}

}  // namespace pitank
