/*
 * Keeps every piece of the text stream in a transcript and, while speech is on, gathers it until
 * the game waits, then speaks it as one piece through an output opened on first use. An output
 * that reports trouble is dropped and never reopened.
 */
#include "frontends/reader/narrator.h"

namespace qv {

namespace {
// Text made only of blanks and line breaks, such as "\n\n", is not worth speaking.
bool HasWords(std::string_view text) { return text.find_first_not_of(" \n") != std::string_view::npos; }
}  // namespace

void Narrator::SetSpeech(bool on) {
  // The opener runs at most once; after it fails, later calls leave SpeechOn false.
  if (on && output_ == nullptr && !triedOpening_) {
    triedOpening_ = true;
    std::string why;
    if (open_) output_ = open_(why);
    if (output_ == nullptr && notice_) notice_(why);
  }
  on_ = on;
  // Dropping the queue keeps text heard before a toggle from being spoken late.
  queued_.clear();
}

void Narrator::Heard(std::string_view utf8) {
  transcript_ += utf8;
  if (SpeechOn()) queued_ += utf8;
}

void Narrator::Speak(const std::string& text) {
  if (SpeechOn() && HasWords(text)) output_->Say(text);
}

void Narrator::CheckOutput() {
  if (output_ == nullptr) return;
  const std::string why = output_->Trouble();
  if (why.empty()) return;
  output_.reset();
  if (notice_) notice_(why);
}

void Narrator::Idle() {
  // Checked first, so a broken output is given up before anything more is said to it.
  CheckOutput();
  if (queued_.empty()) return;
  if (HasWords(queued_)) {
    lastReply_ = queued_;
    Speak(queued_);
  }
  queued_.clear();
}

bool Narrator::TakeKey(std::string_view key) {
  if (key.size() != 1) {
    // Keys of more than one byte also cut speech short, but the game still gets them.
    if (SpeechOn() && !key.empty()) output_->Stop();
    return false;
  }
  switch (key[0]) {
    case reader_key::kToggleSpeech:
      if (SpeechOn()) {
        // "Speech off." is said before SetSpeech(false), since Speak is silent once speech is off;
        // turning on goes the other way round.
        output_->Stop();
        Speak("Speech off.");
        SetSpeech(false);
      } else {
        SetSpeech(true);
        Speak("Speech on.");
      }
      if (toggled_) toggled_(on_);
      return true;
    case reader_key::kRepeatReply:
      if (SpeechOn()) {
        output_->Stop();
        Speak(lastReply_);
      }
      return true;
    default:
      if (SpeechOn()) output_->Stop();
      return false;
  }
}

}  // namespace qv
