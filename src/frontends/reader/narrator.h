// What a player who does not look at the screen needs from a front end: the text stream kept
// whole for re-reading, and each new piece of it spoken as the game stops to wait.
//
// Keys (PC codes, as the front ends hand them over): Ctrl+T turns speech on and off, Ctrl+R
// says the last reply again, and Ctrl+L opens the re-read view (the front end's own). Any
// other key stops the current speech, so a player who has heard enough just types on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

namespace reader_key {
inline constexpr char kReRead = 12;        // Ctrl+L
inline constexpr char kRepeatReply = 18;   // Ctrl+R
inline constexpr char kToggleSpeech = 20;  // Ctrl+T
}  // namespace reader_key

// Where spoken text goes: speech-dispatcher, or a capture in tests.
class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;
  // Queues a text to be spoken after what is being spoken now.
  virtual void Say(std::string_view utf8) = 0;
  // Stops what is being spoken and drops what is queued.
  virtual void Stop() = 0;
  // Why the output can speak no more (its service stopped answering, say); empty while it can.
  virtual std::string Trouble() { return {}; }
};

class Narrator {
 public:
  // Opens the speech output when speech is first turned on; null with the reason in why when
  // there is none (speech-dispatcher not running).
  using Opener = std::function<std::unique_ptr<SpeechOutput>(std::string& why)>;
  // Told once why speech cannot be had.
  using Notice = std::function<void(const std::string& why)>;

  Narrator() = default;
  Narrator(Opener open, Notice notice) : open_(std::move(open)), notice_(std::move(notice)) {}

  // Turns speech on or off. Turning it on the first time opens the output; when that fails,
  // or the output later reports trouble, the notice is given once and play goes on silently.
  void SetSpeech(bool on);
  bool SpeechOn() const { return on_ && output_ != nullptr; }
  // Told whenever the player turns speech on or off with Ctrl+T (to remember the choice).
  void OnToggle(std::function<void(bool on)> told) { toggled_ = std::move(told); }

  // A piece of the text stream: kept for re-reading and queued to be spoken.
  void Heard(std::string_view utf8);
  // The game waits for the player: what was queued is spoken as one piece.
  void Idle();
  // A key the player pressed: true when it was the narrator's own (toggle, repeat), which the
  // game then does not see. Any other key stops the current speech.
  bool TakeKey(std::string_view key);

  // Everything the stream said in this run.
  const std::string& Transcript() const { return transcript_; }

 private:
  void Speak(const std::string& text);
  // Gives up an output that reports trouble, with the notice.
  void CheckOutput();

  Opener open_;
  Notice notice_;
  std::function<void(bool on)> toggled_;
  std::unique_ptr<SpeechOutput> output_;
  bool on_ = false;
  bool triedOpening_ = false;
  std::string transcript_;
  std::string queued_;     // heard since the last time the game waited
  std::string lastReply_;  // the last piece spoken
};

}  // namespace qv
