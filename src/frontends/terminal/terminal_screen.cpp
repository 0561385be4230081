#include "frontends/terminal/terminal_screen.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"

namespace qv {

namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to the ANSI order.
constexpr std::array<short, 8> kPcToAnsi = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                            COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
// The 16 VGA text colours in the 256-colour palette's 6x6x6 cube (0xAA and 0x55 are the
// cube's 175 and 95 levels; brown is 0xAA5500).
constexpr std::array<short, 16> kPcTo256 = {16, 19, 34, 37, 124, 127, 130, 145,
                                            59, 63, 83, 87, 203, 207, 227, 231};

// Button press reports (which include the wheel) in the SGR form, and their end.
constexpr const char* kMouseReportsOn = "\x1b[?1000h\x1b[?1006h";
constexpr const char* kMouseReportsOff = "\x1b[?1006l\x1b[?1000l";

// What a fault (a crash signal, which cannot wait for the game's own signal handling) needs to
// give the terminal back: the settings it had, and the bytes that leave the full-screen mode,
// show the cursor and reset the colours. Set once the terminal is taken over; a signal handler
// can reach nothing else.
struct FaultRestore {
  bool armed = false;
  termios settings{};
  char sequence[128] = {};
  size_t length = 0;
};
FaultRestore faultRestore;

// The terminal's string for a capability, or nullptr when it has none: tigetstr answers
// nullptr for a capability the terminal lacks and the address -1 for a name that is not a
// string capability.
const char* StringCapability(const char* name) {
  const char* cap = tigetstr(const_cast<char*>(name));
  return reinterpret_cast<intptr_t>(cap) == -1 ? nullptr : cap;
}

void AppendCapability(const char* name) {
  const char* cap = StringCapability(name);
  if (cap == nullptr) return;
  const size_t n = std::strlen(cap);
  if (faultRestore.length + n >= sizeof faultRestore.sequence) return;
  std::memcpy(faultRestore.sequence + faultRestore.length, cap, n);
  faultRestore.length += n;
}

void RestoreOnFault(int signal) {
  if (faultRestore.armed) {
    tcsetattr(STDIN_FILENO, TCSANOW, &faultRestore.settings);
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, faultRestore.sequence, faultRestore.length);
  }
  // The handler was installed to run once: the signal now does what it would have done.
  raise(signal);
}

// The faults of the program itself end it at once, wherever it is.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

void ArmFaultRestore(const termios& settings) {
  faultRestore.settings = settings;
  faultRestore.length = 0;
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) AppendCapability(name);
  const size_t off = std::strlen(kMouseReportsOff);
  if (faultRestore.length + off < sizeof faultRestore.sequence) {
    std::memcpy(faultRestore.sequence + faultRestore.length, kMouseReportsOff, off);
    faultRestore.length += off;
  }
  faultRestore.armed = true;
  struct sigaction action {};
  action.sa_handler = RestoreOnFault;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (const int signal : kFaultSignals) sigaction(signal, &action, nullptr);
}

void DisarmFaultRestore() {
  faultRestore.armed = false;
  for (const int signal : kFaultSignals) std::signal(signal, SIG_DFL);
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

std::unique_ptr<TerminalScreen> TerminalScreen::Open(std::string& error) {
  // Only the character set: numbers are read and written the same everywhere.
  std::setlocale(LC_CTYPE, "");
  // Terminals are UTF-8 nearly everywhere, even where no locale says so (a bare container).
  if (!LocaleIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output are not a terminal";
    return nullptr;
  }
  termios settings{};
  tcgetattr(STDIN_FILENO, &settings);
  std::unique_ptr<TerminalScreen> t(new TerminalScreen());
  t->screen_ = newterm(nullptr, stdout, stdin);
  if (t->screen_ == nullptr) {
    error = "the terminal type is unknown (TERM)";
    return nullptr;
  }
  if (StringCapability("cup") == nullptr) {
    t->Close();
    error = "the terminal cannot place the cursor (TERM)";
    return nullptr;
  }
  t->unicode_ = LocaleIsUtf8();
  cbreak();
  noecho();
  nonl();
  typeahead(-1);  // draw the whole screen even while keys are waiting
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  t->SetUpColours();
  t->Resized();
  // Mouse reports in the SGR form, for the wheel (the game's text mode has no pointer).
  std::fputs(kMouseReportsOn, stdout);
  std::fflush(stdout);
  ArmFaultRestore(settings);
  return t;
}

TerminalScreen::~TerminalScreen() { Close(); }

void TerminalScreen::Close() {
  if (screen_ == nullptr) return;
  DisarmFaultRestore();
  std::fputs(kMouseReportsOff, stdout);
  std::fflush(stdout);
  curs_set(1);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
}

void TerminalScreen::Suspend() {
  if (screen_ == nullptr) return;
  std::fputs(kMouseReportsOff, stdout);
  std::fflush(stdout);
  curs_set(1);
  cursor_ = 1;
  endwin();
}

void TerminalScreen::Resume() {
  if (screen_ == nullptr) return;
  reset_prog_mode();
  std::fputs(kMouseReportsOn, stdout);
  std::fflush(stdout);
  Resized();
}

void TerminalScreen::Bell() {
  if (screen_ != nullptr) beep();
}

void TerminalScreen::SetUpColours() {
  if (!has_colors() || start_color() == ERR) return;
  const bool many = COLORS >= 256 && COLOR_PAIRS >= 128;
  const bool sixteen = COLORS >= 16 && COLOR_PAIRS >= 128;
  if (!many && !sixteen && (COLORS < 8 || COLOR_PAIRS < 64)) return;
  colours_ = many ? Colours::kVga256 : sixteen ? Colours::kSixteen : Colours::kEight;
  const int foregrounds = colours_ == Colours::kEight ? 8 : 16;
  const auto colour = [&](int pc) -> short {
    if (colours_ == Colours::kVga256) return kPcTo256[static_cast<size_t>(pc)];
    return static_cast<short>(kPcToAnsi[static_cast<size_t>(pc & 7)] + (pc >= 8 ? 8 : 0));
  };
  // Pair fg + foregrounds * bg; pair 0 (black on black) cannot be redefined, only assumed.
  assume_default_colors(colour(0), colour(0));
  for (int bg = 0; bg < 8; ++bg)
    for (int fg = 0; fg < foregrounds; ++fg)
      if (fg + bg > 0) init_pair(static_cast<short>(fg + foregrounds * bg), colour(fg), colour(bg));
}

void TerminalScreen::DrawCell(int row, int col, TextCell cell) const {
  const int fg = cell.attr & 15;
  const int bg = (cell.attr >> 4) & 7;
  attr_t attrs = (cell.attr & 0x80) != 0 ? A_BLINK : A_NORMAL;
  short pair = 0;
  switch (colours_) {
    case Colours::kVga256:
    case Colours::kSixteen:
      pair = static_cast<short>(fg + 16 * bg);
      break;
    case Colours::kEight:
      pair = static_cast<short>((fg & 7) + 8 * bg);
      if (fg >= 8) attrs |= A_BOLD;
      break;
    case Colours::kNone:
      if (fg >= 8) attrs |= A_BOLD;
      if (bg != 0) attrs |= A_REVERSE;
      break;
  }
  char32_t glyph = Cp437ToUnicode(cell.ch);
  if (!unicode_ && glyph >= 128) glyph = '?';
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  cchar_t c;
  setcchar(&c, text, attrs, pair, nullptr);
  mvadd_wch(top_ + row, left_ + col, &c);
}

void TerminalScreen::Resized() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  tooSmall_ = LINES < TextScreen::kRows || COLS < TextScreen::kCols;
  // A larger terminal shows the screen in its middle.
  top_ = tooSmall_ ? 0 : (LINES - TextScreen::kRows) / 2;
  left_ = tooSmall_ ? 0 : (COLS - TextScreen::kCols) / 2;
  stale_ = true;
}

void TerminalScreen::ShowTooSmall() {
  const std::string message = "Quorvex needs a terminal of at least 80x25; this one is " +
                              std::to_string(COLS) + "x" + std::to_string(LINES) + ". Please enlarge it.";
  attrset(A_NORMAL);
  bkgdset(' ');
  erase();
  // Broken between words to the width there is.
  int row = 0;
  int col = 0;
  for (size_t at = 0; at < message.size() && row < LINES;) {
    const size_t end = std::min(message.find(' ', at), message.size());
    const int length = static_cast<int>(end - at);
    if (col > 0 && col + 1 + length > COLS) {
      ++row;
      col = 0;
    }
    if (col > 0) ++col;
    if (row < LINES) mvaddnstr(row, col, message.c_str() + at, std::min(length, COLS - col));
    col += length;
    at = end + 1;
  }
  curs_set(0);
  cursor_ = 0;
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalScreen::Show(const TextScreen& text, int back) {
  if (screen_ == nullptr ||
      (!stale_ && &text == shownScreen_ && text.Version() == shownVersion_ && back == shownBack_))
    return;
  if (stale_) clearok(curscr, TRUE);  // the terminal may have reflowed: repaint all of it
  if (tooSmall_) {
    if (stale_) ShowTooSmall();
    stale_ = false;
    return;
  }
  if (stale_) erase();
  for (int r = 0; r < TextScreen::kRows; ++r) {
    for (int c = 0; c < TextScreen::kCols; ++c) {
      const TextCell cell = text.ViewAt(r + 1, c + 1, back);
      TextCell& shown = shown_[static_cast<size_t>(r * TextScreen::kCols + c)];
      if (!stale_ && shown.ch == cell.ch && shown.attr == cell.attr) continue;
      DrawCell(r, c, cell);
      shown = cell;
    }
  }
  const int visible = text.CursorVisible() && back == 0 ? 1 : 0;
  if (visible != cursor_) {
    curs_set(visible);
    cursor_ = visible;
  }
  move(top_ + text.Row() - 1, left_ + std::min(text.Col(), TextScreen::kCols) - 1);
  wnoutrefresh(stdscr);
  doupdate();
  shownScreen_ = &text;
  shownVersion_ = text.Version();
  shownBack_ = back;
  stale_ = false;
}

}  // namespace qv
