#include "frontends/reader/reader_aids.h"

#include <iostream>

#include "frontends/reader/speech_dispatcher.h"

namespace qv {

ReaderAids::ReaderAids()
    : narrator_(OpenSpeechDispatcher,
                [](const std::string& why) { std::cerr << "quorvex: speech is off: " << why << '\n'; }) {}

bool ReaderAids::TakeKey(std::string_view key) {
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
