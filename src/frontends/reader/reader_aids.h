// The aids for a player who reads by ear or by re-reading, as the window and the terminal
// carry them: the narrator (speech and the kept transcript) and the re-read view, with their
// keys taken before the game sees them.
#pragma once

#include <string>
#include <string_view>

#include "frontends/reader/narrator.h"
#include "frontends/reader/reread_view.h"
#include "platform/platform.h"

namespace qv {

class ReaderAids {
 public:
  // Speech goes through speech-dispatcher. Why it cannot is told once: on the screen, over the
  // game's until the next key (a player who asked for speech and hears nothing sees why), and
  // on standard error too unless that is where the game's screen is drawn. The transcript is
  // written into the saves folder of `files`.
  explicit ReaderAids(Platform& files, bool noticeOnStandardError = true);
  ReaderAids(const ReaderAids&) = delete;
  ReaderAids& operator=(const ReaderAids&) = delete;

  Narrator& Speech() { return narrator_; }
  // The front end's hooks: a piece of the text stream, the game waiting, a key pressed.
  void Heard(std::string_view utf8) { narrator_.Heard(utf8); }
  void Idle() { narrator_.Idle(); }
  // True when the key was for the aids (the speech keys, Ctrl+L, any key while the view is
  // open), which the game then does not see. A key closes the speech notice and goes on as
  // usual.
  bool TakeKey(std::string_view key);
  // The re-read view's screen while it is open, or the speech notice while it is shown, to be
  // shown instead of the game's; else null.
  const TextScreen* Overlay() const {
    if (view_.IsOpen()) return &view_.Screen();
    return notice_.IsOpen() ? &notice_.Screen() : nullptr;
  }

 private:
  // Writes the whole transcript into a new text file beside the saved games; what happened.
  std::string WriteTranscript();
  void SpeechIsOff(const std::string& why);

  Platform& files_;
  bool noticeOnStandardError_;
  Narrator narrator_;
  ReReadView view_;
  ReReadView notice_;
};

}  // namespace qv
