// The entry points of the SDL module (see frontends/sdl_module.h): the only symbols it exports.
#include <memory>
#include <string>
#include <type_traits>

#include "frontends/sdl_module.h"
#include "frontends/settings_file.h"
#include "frontends/window/audio_output.h"
#include "frontends/window/window_platform.h"

#define QUORVEX_EXPORT __attribute__((visibility("default")))

extern "C" QUORVEX_EXPORT qv::SoundOutput* QuorvexOpenAudio(qv::OplEmulator emulator) {
  return qv::AudioOutput::Open(emulator).release();
}

extern "C" QUORVEX_EXPORT qv::Platform* QuorvexOpenWindow(const qv::WindowOptions& options,
                                                          qv::SoundOutput* audio, std::string& why) {
  std::unique_ptr<qv::SoundOutput> sound(audio);
  std::unique_ptr<qv::WindowPlatform> pc = qv::WindowPlatform::Open(options, why);
  if (pc != nullptr) {
    pc->SetAudio(std::move(sound));
    pc->Reader().Speech().SetSpeech(options.speech);
    if (qv::SettingsStore* settings = options.settings)
      pc->Reader().Speech().OnToggle(
          [settings](bool on) { settings->Remember("speech", on ? "yes" : "no"); });
  }
  return pc.release();
}

// The loader calls the entries through these types; a change to either side fails here.
static_assert(std::is_same_v<decltype(&QuorvexOpenAudio), qv::sdl_module::OpenAudioEntry>);
static_assert(std::is_same_v<decltype(&QuorvexOpenWindow), qv::sdl_module::OpenWindowEntry>);
