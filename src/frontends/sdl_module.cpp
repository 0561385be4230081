#include "frontends/sdl_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "frontends/game_paths.h"

namespace qv {

namespace {

// The module lies beside the program in a build folder, and in the program's private library
// folder once installed.
std::string ModulePath() {
  const std::filesystem::path program = ProgramDir();
  const std::filesystem::path beside = program / sdl_module::kFileName;
  std::error_code ec;
  if (std::filesystem::exists(beside, ec)) return beside.string();
  return (program / QUORVEX_MODULE_FROM_PROGRAM / sdl_module::kFileName).lexically_normal().string();
}

// The module's entry point of that name; nullptr with the reason when the module or the entry
// is missing. The module stays loaded for the rest of the run (dlopen counts the loads).
void* ModuleEntry(const char* name, std::string& why) {
  const std::string path = ModulePath();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* error = dlerror();
    why = error != nullptr ? error : "cannot load " + path;
    return nullptr;
  }
  void* entry = dlsym(module, name);
  if (entry == nullptr) why = path + " has no " + name;
  return entry;
}

}  // namespace

std::unique_ptr<SoundOutput> OpenSdlAudio(OplEmulator emulator) {
  std::string why;
  const auto open = reinterpret_cast<sdl_module::OpenAudioEntry>(ModuleEntry(sdl_module::kOpenAudio, why));
  return std::unique_ptr<SoundOutput>(open != nullptr ? open(emulator) : nullptr);
}

std::unique_ptr<Platform> OpenSdlWindow(const WindowOptions& options, std::unique_ptr<SoundOutput> audio,
                                        std::string& why) {
  const auto open = reinterpret_cast<sdl_module::OpenWindowEntry>(ModuleEntry(sdl_module::kOpenWindow, why));
  if (open == nullptr) return nullptr;
  return std::unique_ptr<Platform>(open(options, audio.release(), why));
}

}  // namespace qv
