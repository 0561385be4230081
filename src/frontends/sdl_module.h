// The SDL window and SDL audio are built as a shared module, quorvex-sdl.so, that lies next
// to the program and is loaded the first time either is wanted. The plain and terminal front
// ends thus never map SDL and the many libraries it brings, unless the terminal plays sound.
#pragma once

#include <memory>
#include <string>

#include "frontends/audio/opl_synth.h"
#include "platform/platform.h"
#include "platform/sound_output.h"

namespace qv {

class SettingsStore;

// How the 4:3 picture fills a window or screen larger than it.
enum class Stretch {
  kFit,      // as large as fits: whole-number enlargement, then a smooth final step
  kInteger,  // the largest whole-number enlargement that fits, letterboxed
};

struct WindowOptions {
  int scale = 0;            // whole-number zoom of the 320×240 corrected screen; 0 picks one
  bool fullscreen = false;  // start fullscreen
  bool speech = false;      // speak the text stream from the start
  Stretch stretch = Stretch::kFit;
  // Where the window remembers what the player changes in play (fullscreen, scale, speech);
  // none: nothing is remembered. Not owned; it outlives the window.
  SettingsStore* settings = nullptr;
};

// Opens the default audio device; nullptr when there is none or the module is missing (the
// game then runs silent, with the same timing).
std::unique_ptr<SoundOutput> OpenSdlAudio(OplEmulator emulator);
// Opens the window, which plays sound through `audio` (none: silent); nullptr, with the reason,
// when there is no display or the module is missing.
std::unique_ptr<Platform> OpenSdlWindow(const WindowOptions& options, std::unique_ptr<SoundOutput> audio,
                                        std::string& why);

// The module's file and its two entry points, which hand over ownership of what they open.
namespace sdl_module {
inline constexpr char kFileName[] = "quorvex-sdl.so";
inline constexpr char kOpenAudio[] = "QuorvexOpenAudio";
inline constexpr char kOpenWindow[] = "QuorvexOpenWindow";
using OpenAudioEntry = SoundOutput* (*)(OplEmulator emulator);
using OpenWindowEntry = Platform* (*)(const WindowOptions& options, SoundOutput* audio, std::string& why);
}  // namespace sdl_module

}  // namespace qv
