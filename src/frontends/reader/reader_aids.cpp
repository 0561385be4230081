#include "frontends/reader/reader_aids.h"

#include <iostream>

#include "frontends/reader/speech_dispatcher.h"

namespace qv {

ReaderAids::ReaderAids(bool noticeOnStandardError)
    : noticeOnStandardError_(noticeOnStandardError),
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

}  // namespace qv
