#include "frontends/reader/reader_aids.h"

#include <ctime>
#include <iostream>

#include "frontends/reader/speech_dispatcher.h"

namespace qv {

ReaderAids::ReaderAids(Platform& files, bool noticeOnStandardError)
    : files_(files),
      noticeOnStandardError_(noticeOnStandardError),
      narrator_(OpenSpeechDispatcher, [this](const std::string& why) { SpeechIsOff(why); }) {}

void ReaderAids::SpeechIsOff(const std::string& why) {
  if (noticeOnStandardError_) std::cerr << "quorvex: speech is off: " << why << '\n';
  notice_.Open(
      "Speech is off: " + why + ".\n\nThe game goes on without it. Ctrl+L shows everything said so far.",
      " Speech is off. Press any key to go on.");
}

bool ReaderAids::TakeKey(std::string_view key) {
  notice_.Close();
  if (view_.IsOpen()) {
    if (key.size() == 1 && key[0] == reader_key::kReRead) {
      view_.Close();
    } else if (key == "w" || key == "W") {
      view_.Note(WriteTranscript());
    } else {
      view_.Key(key);
    }
    return true;
  }
  if (key.size() == 1 && key[0] == reader_key::kReRead) {
    view_.Open(narrator_.Transcript());
    return true;
  }
  return narrator_.TakeKey(key);
}

std::string ReaderAids::WriteTranscript() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "quorvex-transcript-%Y-%m-%d-%H%M%S.txt", &local);
  const std::string path = files_.SavePath(name);
  if (files_.CreateNewFile(path, narrator_.Transcript()) != FileStatus::kOk)
    return "The transcript could not be written to " + path + ".";
  return "Written to " + path + ".";
}

}  // namespace qv
