#include "frontends/terminal/terminal_platform.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "frontends/terminal/key_decoder.h"

namespace qv {

namespace {

// How long the rest of an escape sequence may take to arrive before ESC counts as Escape.
constexpr double kEscapeWaitSeconds = 0.03;
// Lines the view moves for each notch of the mouse wheel.
constexpr int kWheelLines = 3;
// Undecoded bytes kept at most before the terminal is read again.
constexpr size_t kReadAhead = 1024;
// The exit status of a program ended by a signal, as the shell reports it.
constexpr int kSignalStatusBase = 128;

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Signals taken through a descriptor while the game runs, so that they are handled where the
// game polls, with the terminal restored, instead of killing it in the middle of a draw: a
// resize, and every signal sent to the program whose default is to end it (Ctrl+C, Ctrl+\, a
// lost terminal, a closed pipe, timers, kill), and Ctrl+Z and the continue after it, so the
// terminal is given back while the game is stopped. The program's own faults are handled by
// the screen, which restores the terminal before the fault takes its course.
sigset_t HandledSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : {SIGWINCH, SIGTSTP, SIGCONT, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE,
                      SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO, SIGPWR, SIGSTKFLT})
    sigaddset(&set, s);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) sigaddset(&set, s);
  return set;
}

}  // namespace

std::unique_ptr<TerminalPlatform> TerminalPlatform::Open(std::string& error) {
  const sigset_t signals = HandledSignals();
  sigprocmask(SIG_BLOCK, &signals, nullptr);
  std::unique_ptr<TerminalPlatform> pc(new TerminalPlatform());
  pc->signalFd_ = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
  if (pc->signalFd_ >= 0) pc->screen_ = TerminalScreen::Open(error);
  if (pc->screen_ == nullptr) {
    if (pc->signalFd_ < 0) error = "cannot watch for signals";
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    return nullptr;
  }
  pc->start_ = MonotonicSeconds();
  pc->clock_.startOfDay = LocalSecondsSinceMidnight();
  return pc;
}

TerminalPlatform::~TerminalPlatform() {
  if (screen_ != nullptr) screen_->Close();
  if (signalFd_ >= 0) close(signalFd_);
}

double TerminalPlatform::SinceStart() const { return MonotonicSeconds() - start_; }

void TerminalPlatform::Poll(int timeoutMs) {
  // Bytes are read only while few wait undecoded: a huge paste stays in the terminal's buffer
  // and costs nothing until the game asks for its keys.
  const bool readMore = Unread().size() < kReadAhead;
  pollfd fds[2] = {{readMore ? STDIN_FILENO : -1, POLLIN, 0}, {signalFd_, POLLIN, 0}};
  if (poll(fds, 2, timeoutMs) <= 0) return;
  if ((fds[1].revents & POLLIN) != 0) HandleSignals();
  if ((fds[0].revents & POLLIN) != 0) {
    char bytes[256];
    const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
    if (got > 0) {
      input_.erase(0, inputAt_);  // what was decoded goes before more is kept
      inputAt_ = 0;
      input_.append(bytes, static_cast<size_t>(got));
      return;
    }
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    HungUp();
  }
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) HungUp();
}

void TerminalPlatform::HungUp() {
  Closing();
  TerminalPlatform::EndProgram(kSignalStatusBase + SIGHUP);
}

void TerminalPlatform::HandleSignals() {
  signalfd_siginfo info{};
  while (read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    if (info.ssi_signo == SIGWINCH) {
      screen_->Resized();
      ShowScreen();
    } else if (info.ssi_signo == SIGTSTP) {
      Suspend();
    } else if (info.ssi_signo == SIGCONT) {
      Resume();
    } else {
      Closing();
      EndProgram(kSignalStatusBase + static_cast<int>(info.ssi_signo));
    }
  }
}

void TerminalPlatform::Suspend() {
  // The shell gets its terminal back as the game found it (mouse reports off, the normal
  // screen, line editing) while the game is stopped.
  screen_->Suspend();
  kill(getpid(), SIGSTOP);
  Resume();  // continued; the SIGCONT that follows finds the screen taken back already
}

void TerminalPlatform::Resume() {
  screen_->Resume();
  ShowScreen();
}

std::string TerminalPlatform::ReadKey() {
  Poll(0);
  while (!Unread().empty()) {
    DecodedKey k = DecodeTerminalKey(Unread(), false);
    // The start of an escape sequence or of a UTF-8 letter: give the rest a moment to arrive.
    const double deadline = MonotonicSeconds() + kEscapeWaitSeconds;
    while (k.length == 0 && MonotonicSeconds() < deadline) {
      Poll(static_cast<int>(std::ceil((deadline - MonotonicSeconds()) * 1000)));
      k = DecodeTerminalKey(Unread(), false);
    }
    if (k.length == 0) k = DecodeTerminalKey(Unread(), true);
    inputAt_ += k.length;
    // The wheel turned away from the player looks further back, three lines a notch; a key
    // brings the view back to the game.
    if (k.wheel != 0) LookBack(lookingBack_ - kWheelLines * k.wheel);
    if (k.key.empty()) continue;
    // A key for the reader's aids changes at most what the next Idle shows: a batch of keys
    // (a paste into the re-read view) is drawn once, and only where the view changed.
    if (reader_.TakeKey(k.key)) continue;
    if (lookingBack_ != 0) LookBack(0);
    return k.key;
  }
  return {};
}

void TerminalPlatform::LookBack(int lines) {
  lookingBack_ = std::clamp(lines, 0, text_.ScrolledOffLines());
  ShowScreen();
}

void TerminalPlatform::ShowScreen() {
  if (const TextScreen* view = reader_.Overlay()) {
    screen_->Show(*view);
  } else {
    screen_->Show(text_, lookingBack_);
  }
}

void TerminalPlatform::Idle() {
  reader_.Idle();
  ShowScreen();
  if (audio_ != nullptr) audio_->Idle();
  if (!Unread().empty()) return;
  const double since = SinceStart();
  Poll(static_cast<int>(std::ceil((GameClock::NextTick(since) - since) * 1000)));
}

void TerminalPlatform::EndProgram(int status) {
  audio_.reset();  // stops the audio thread before the process goes
  screen_->Close();
  if (!ExitMessage().empty()) std::cerr << ExitMessage() << '\n';
  std::exit(status);
}

}  // namespace qv
