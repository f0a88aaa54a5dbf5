#include "platform/sound/sdl_audio.h"

#include "platform/shared_library.h"

namespace pitank {

namespace {

SdlAudio* load()
{
    static SdlAudio functions{};
    SharedLibrary library("libSDL2-2.0.so.0");
    if (!library) return nullptr;
    const bool complete =
        library.resolve("SDL_InitSubSystem", functions.init_subsystem) &&
        library.resolve("SDL_QuitSubSystem", functions.quit_subsystem) &&
        library.resolve("SDL_OpenAudioDevice", functions.open_audio_device) &&
        library.resolve("SDL_CloseAudioDevice", functions.close_audio_device) &&
        library.resolve("SDL_PauseAudioDevice", functions.pause_audio_device) &&
        library.resolve("SDL_SetHint", functions.set_hint) &&
        library.resolve("SDL_SetHintWithPriority", functions.set_hint_with_priority) &&
        library.resolve("SDL_LogSetOutputFunction", functions.log_set_output_function) &&
        library.resolve("SDL_TLSCleanup", functions.tls_cleanup);
    if (!complete) return nullptr;
    library.keep();
    return &functions;
}

}  // namespace

const SdlAudio* sdl_audio()
{
    static const SdlAudio* const functions = load();
    return functions;
}

}  // namespace pitank
