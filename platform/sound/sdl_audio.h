// SDL's audio functions, loaded at run time on the sound card's own thread.
//
// Linking SDL would load some fifty libraries (its video back ends, the sound
// server's client with its codecs) at every start of the program, before the
// first frame: about 7 ms and 6 MB. Loading it when the device is first
// wanted keeps that off the start, and off hosts that never sound a tone.
#pragma once

#include <SDL.h>

namespace pitank {

struct SdlAudio {
    decltype(&SDL_InitSubSystem) init_subsystem;
    decltype(&SDL_QuitSubSystem) quit_subsystem;
    decltype(&SDL_OpenAudioDevice) open_audio_device;
    decltype(&SDL_CloseAudioDevice) close_audio_device;
    decltype(&SDL_PauseAudioDevice) pause_audio_device;
    decltype(&SDL_SetHint) set_hint;
    decltype(&SDL_SetHintWithPriority) set_hint_with_priority;
    decltype(&SDL_LogSetOutputFunction) log_set_output_function;
    decltype(&SDL_TLSCleanup) tls_cleanup;
};

// SDL's audio functions, or nullptr when SDL cannot be loaded. Loaded once
// and kept for the life of the process: the libraries SDL brings with it
// cannot all be unloaded safely. A host that links SDL itself shares it.
const SdlAudio* sdl_audio();

}  // namespace pitank
