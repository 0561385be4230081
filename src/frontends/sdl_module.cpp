#include "frontends/sdl_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "frontends/game_paths.h"

namespace qv {

namespace {

// The ELF class of this program, which a library it loads must share.
constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Whether the bytes from offset on, count entries of size each, lie within a file of this size.
bool Within(uint64_t size, uint64_t offset, uint64_t count, uint64_t each) {
  return offset <= size && count <= (size - offset) / (each == 0 ? 1 : each);
}

// Whether the library at path is cut short: the loader maps each of its segments as the
// headers describe them, and a segment that runs past the end of the file ends the program with
// SIGBUS the moment it is touched, so such a file is refused before it is mapped. Anything that
// is no library of this machine's kind is left to dlopen, which refuses it with its own reason.
bool CutShort(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  ElfW(Ehdr) header{};
  bool cut = false;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const auto size = static_cast<uint64_t>(info.st_size);
    const bool elf = pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header) &&
                     std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
                     header.e_ident[EI_CLASS] == kNativeClass && header.e_phentsize == sizeof(ElfW(Phdr));
    if (elf) {
      cut = !Within(size, header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr))) ||
            !Within(size, header.e_shoff, header.e_shnum, header.e_shentsize);
      for (ElfW(Half) i = 0; i < header.e_phnum && !cut; ++i) {
        ElfW(Phdr) segment{};
        const auto at = static_cast<off_t>(header.e_phoff + i * sizeof segment);
        cut = pread(fd, &segment, sizeof segment, at) != static_cast<ssize_t>(sizeof segment) ||
              (segment.p_type == PT_LOAD && !Within(size, segment.p_offset, segment.p_filesz, 1));
      }
    }
  }
  close(fd);
  return cut;
}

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
  if (ProgramDir().empty()) {
    why = std::string("the folder of the program, where ") + sdl_module::kFileName +
          " lies, cannot be told (is /proc mounted?)";
    return nullptr;
  }
  const std::string path = ModulePath();
  if (CutShort(path)) {
    why = path + " is damaged: the file is shorter than its headers say";
    return nullptr;
  }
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
