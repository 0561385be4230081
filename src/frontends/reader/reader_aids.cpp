/*
 * Routes each key first to the open re-read view, which takes every key, then to Ctrl+L, which
 * opens the view, and then to the narrator. W in the view saves the transcript to a file named
 * after the local time.
 */
#include "frontends/reader/reader_aids.h"

#include <ctime>
#include <iostream>

#include "frontends/reader/speech_dispatcher.h"

namespace qv {

ReaderAids::ReaderAids(Platform& files)
    : files_(files), narrator_(OpenSpeechDispatcher, [](const std::string& why) {
        std::cerr << "quorvex: speech is off: " << why << '\n';
      }) {}

bool ReaderAids::TakeKey(std::string_view key) {
  if (view_.IsOpen()) {
    // Ctrl+L both opens the view and closes it.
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
  // The platform decides the saves folder, and the returned sentence becomes the view's note.
  const std::string path = files_.SavePath(name);
  if (files_.CreateNewFile(path, narrator_.Transcript()) != FileStatus::kOk)
    return "The transcript could not be written to " + path + ".";
  return "Written to " + path + ".";
}

}  // namespace qv
