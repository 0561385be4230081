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
  // Speech goes through speech-dispatcher; why it cannot is told once on standard error. The
  // transcript is written into the saves folder of `files`.
  explicit ReaderAids(Platform& files);

  Narrator& Speech() { return narrator_; }
  // The front end's hooks: a piece of the text stream, the game waiting, a key pressed.
  void Heard(std::string_view utf8) { narrator_.Heard(utf8); }
  void Idle() { narrator_.Idle(); }
  // True when the key was for the aids (the speech keys, Ctrl+L, any key while the view is
  // open), which the game then does not see.
  bool TakeKey(std::string_view key);
  // The re-read view's screen while it is open, to be shown instead of the game's; else null.
  const TextScreen* Overlay() const { return view_.IsOpen() ? &view_.Screen() : nullptr; }

 private:
  // Writes the whole transcript into a new text file beside the saved games; what happened.
  std::string WriteTranscript();

  Platform& files_;
  Narrator narrator_;
  ReReadView view_;
};

}  // namespace qv
