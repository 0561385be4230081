#include "frontends/reader/speech_dispatcher.h"

#include <dlfcn.h>
#include <libspeechd.h>

#include <cstdlib>

namespace qv {

namespace {

constexpr const char* kLibrary = "libspeechd.so.2";

// The few calls the game makes, looked up in the library once it is loaded.
struct SpeechdCalls {
  decltype(&spd_open2) open = nullptr;
  decltype(&spd_say) say = nullptr;
  decltype(&spd_cancel) cancel = nullptr;
  decltype(&spd_close) close = nullptr;
};

template <typename F>
bool Look(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(library, name));
  return f != nullptr;
}

class SpeechDispatcherOutput : public SpeechOutput {
 public:
  SpeechDispatcherOutput(void* library, SpeechdCalls calls, SPDConnection* connection)
      : library_(library), calls_(calls), connection_(connection) {}
  ~SpeechDispatcherOutput() override {
    calls_.close(connection_);
    dlclose(library_);
  }
  SpeechDispatcherOutput(const SpeechDispatcherOutput&) = delete;
  SpeechDispatcherOutput& operator=(const SpeechDispatcherOutput&) = delete;

  void Say(std::string_view utf8) override { calls_.say(connection_, SPD_TEXT, std::string(utf8).c_str()); }
  void Stop() override { calls_.cancel(connection_); }

 private:
  void* library_;
  SpeechdCalls calls_;
  SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<SpeechOutput> OpenSpeechDispatcher(std::string& why) {
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    why = std::string("the speech-dispatcher client library ") + kLibrary + " is not installed";
    return nullptr;
  }
  SpeechdCalls calls;
  if (!Look(library, "spd_open2", calls.open) || !Look(library, "spd_say", calls.say) ||
      !Look(library, "spd_cancel", calls.cancel) || !Look(library, "spd_close", calls.close)) {
    dlclose(library);
    why = std::string(kLibrary) + " lacks the calls the game needs";
    return nullptr;
  }
  char* error = nullptr;
  SPDConnection* connection = calls.open("quorvex", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (connection == nullptr) {
    why = "speech-dispatcher is not running";
    if (error != nullptr) why += std::string(" (") + error + ")";
    std::free(error);
    dlclose(library);
    return nullptr;
  }
  std::free(error);
  return std::make_unique<SpeechDispatcherOutput>(library, calls, connection);
}

}  // namespace qv
