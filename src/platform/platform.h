// The PC under the game: the only door to devices.
//
// The game is written the way the original machine expects: synchronous polling loops that
// read a key without waiting, read the time of day, print to the text screen, draw VGA pixels,
// write palette entries and synthesizer registers. Each front end (terminal, plain, headless,
// and the SDL window) implements this interface. Game code never includes a device library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_screen.h"
#include "platform/text_stream.h"

namespace qv {

// Extended keys arrive as two characters: code 0 followed by the PC scan code.
namespace key {
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr uint8_t kScanUp = 72;
inline constexpr uint8_t kScanDown = 80;
inline constexpr uint8_t kScanLeft = 75;
inline constexpr uint8_t kScanRight = 77;
inline constexpr uint8_t kScanPageUp = 73;
inline constexpr uint8_t kScanPageDown = 81;
inline constexpr uint8_t kScanDelete = 83;
inline constexpr uint8_t kScanShiftTab = 15;
inline constexpr uint8_t kScanHome = 71;
inline constexpr uint8_t kScanEnd = 79;
// The two-character form of an extended key.
inline std::string Extended(uint8_t scan) { return std::string(1, '\0') + static_cast<char>(scan); }
}  // namespace key

// One BIOS timer tick: 65536 / 1193182 seconds (about 18.2 per second).
inline constexpr double kTickSeconds = 65536.0 / 1193182.0;

// One DAC entry: three 6-bit levels.
// The VGA screen of mode 13h: one byte, a palette index, for each pixel, row after row.
inline constexpr int kVgaWidth = 320, kVgaHeight = 200;
using VgaPixels = std::array<uint8_t, static_cast<size_t>(kVgaWidth) * kVgaHeight>;
constexpr bool OnVgaScreen(int x, int y) { return x >= 0 && x < kVgaWidth && y >= 0 && y < kVgaHeight; }
// Where pixel (x, y) of the screen lies in VgaPixels.
constexpr size_t VgaOffset(int x, int y) {
  return static_cast<size_t>(y) * kVgaWidth + static_cast<size_t>(x);
}

struct DacColour {
  uint8_t r = 0, g = 0, b = 0;
};

// Mouse button bits as the driver reports them.
namespace mouse_button {
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kMiddle = 4;
}  // namespace mouse_button

// Ending the program from anywhere (ShutDown, the death menu, end of piped input) goes through
// Platform::EndProgram. Real front ends restore the terminal and exit the process; the headless
// front end throws this so that a test harness can catch it and inspect the final state.
struct ProgramEnded {
  int status = 0;
};

// The outcome of a file service.
enum class FileStatus {
  kOk,
  kMissing,   // no file of that name
  kUnusable,  // something is there, but not a regular file this program may read (or write)
  kFailed,    // reading or writing failed part way (a full disk, an input/output error)
};

class Platform {
 public:
  Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  virtual ~Platform();

  // ---- keyboard ----
  // Reads one key without waiting: "" when none is waiting, one character, or "\0" + scan code.
  virtual std::string ReadKey() = 0;
  // True for front ends that hand over typed input a whole line at a time (the plain
  // teleprinter). Game code that asks for a line or a one-key answer then calls ReadLine
  // instead of polling keys; key polls return nothing and pauses take no real time.
  virtual bool LineMode() const { return false; }
  // Line-mode input: the next line, without its line end. At end of input the front end ends
  // the program with status 0 and does not return.
  virtual std::string ReadLine() { return {}; }

  // ---- time ----
  // Seconds since midnight, quantised to the 18.2 Hz tick (what the game shows and stores).
  virtual double TimeOfDay() = 0;
  // Seconds since the program started, quantised to the tick and never going back: the clock
  // that every elapsed-time test uses, so nothing hangs at midnight.
  virtual double Elapsed() = 0;
  // Seconds since midnight by the wall clock, for time stamps that a player reads later. The
  // front ends whose time of day is real give it; the plain front end, whose clock runs ahead
  // through every pause and tune, reads the system clock.
  virtual double WallTimeOfDay() { return TimeOfDay(); }
  // The date as the 10-character text "MM-DD-YYYY".
  virtual std::string DateText() = 0;
  // A polling loop found nothing to do: sleep until the next input event or tick/frame
  // boundary. Headless and plain advance their virtual clock instead.
  virtual void Idle() = 0;
  // Idle, for a loop that knows when it next has something to change (a blink, a fade step, a
  // note, the end of a pause): nothing it shows or plays changes before the Elapsed clock
  // reaches `elapsed`, unless input comes. A front end may sleep until then or until input; by
  // default this is Idle() and the loop looks again at the next tick.
  virtual void IdleUntil(double elapsed) {
    (void)elapsed;
    Idle();
  }
  // Seconds without input after which the input loops stop blinking (the text cursor held
  // shown, the panes' down arrows held lit) until the next key, click or move of the mouse; a
  // front end that pays for every change on screen shortens it. Never, by default.
  virtual double BlinkingRestsAfter() const { return std::numeric_limits<double>::infinity(); }
  // What the game waits for from the player, for a front end that shows it beside the screen
  // (the browser names its command field after it): a one-key answer to a question (its words,
  // without colour codes), or, once the question has its answer, a command again.
  enum class Awaiting { kCommand, kAnswer };
  virtual void AwaitInput(Awaiting what, std::string_view question) {
    (void)what;
    (void)question;
  }
  // A wait of whole ticks that nobody can hear or cut short: a front end on a virtual clock
  // without live input (the plain teleprinter) moves its clock on by `ticks` ticks at once,
  // exactly where waiting tick by tick would have left it, and answers true. The others
  // answer false, and the caller waits as usual.
  virtual bool SkipTicks(int64_t ticks) {
    (void)ticks;
    return false;
  }

  // ---- text screen (80×25) ----
  // The cell model is shared by all front ends; the front end shows it when it changes.
  TextScreen& Text() { return text_; }
  const TextScreen& Text() const { return text_; }
  // Prints at the cursor, or clears the screen: the one way game code changes the text screen.
  void PrintText(std::string_view cp437) {
    text_.Print(cp437);
    TextPrinted(cp437);
  }
  void ClearText() {
    text_.Clear();
    TextCleared();
  }
  // Called after the game printed or moved the cursor (cp437 empty) or cleared the screen:
  // the text stream follows, then the front end may show the change.
  void TextPrinted(std::string_view cp437) {
    stream_.TextPrinted(text_, cp437);
    OnTextPrinted(cp437);
  }
  void TextCleared() {
    stream_.TextCleared(text_);
    OnTextCleared();
  }

  // ---- the text stream (see text_stream.h) ----
  // What a reader wants of the game's words, produced here once for every front end.
  TextStream& Stream() { return stream_; }
  // The event beside the screen: the next piece of the stream, UTF-8 text that has gone out.
  // A piece is one or more whole lines ending in '\n', or the start of a line (a prompt) sent
  // before the game waits for input, which a later piece continues. Front ends that print,
  // speak or log the stream override this; by default nothing happens.
  virtual void StreamText(std::string_view utf8) { (void)utf8; }

  // ---- VGA mode 13h ----
  // Switches to 320×200×256; false when there is no display (the caller falls back to text).
  virtual bool SetVgaMode() { return false; }
  // Back to the 80×25 colour text mode.
  virtual void SetTextMode() {}
  bool InVgaMode() const { return vgaMode_; }
  // The video memory is taken on first use: the text-mode front ends never touch its 64,000
  // bytes, which would otherwise be faulted in at every start.
  VgaPixels& Vga() {
    if (vga_ == nullptr) vga_ = std::make_unique<VgaPixels>();
    return *vga_;
  }
  DacColour ReadDac(int index) const { return dac_[static_cast<size_t>(index & 255)]; }
  void WriteDac(int index, DacColour c) {
    dac_[static_cast<size_t>(index & 255)] = {static_cast<uint8_t>(c.r & 63), static_cast<uint8_t>(c.g & 63),
                                              static_cast<uint8_t>(c.b & 63)};
  }
  // Waits for the next vertical retrace (70 Hz) and shows the frame.
  virtual void WaitRetrace() {}

  // ---- FM synthesizer (OPL2 port pair 388h/389h) and PC speaker ----
  virtual void OplWrite(uint8_t reg, uint8_t value) {
    (void)reg;
    (void)value;
  }
  virtual void KeyClick() {}
  // A key was refused: the terminal's bell (which some terminals show as a flash).
  virtual void Bell() {}

  // ---- mouse driver (interrupt 33h services) ----
  virtual bool MouseDriverPresent() { return false; }
  virtual int MouseReset() { return 0; }
  virtual void MouseShowPointer(bool show) { (void)show; }
  // Driver coordinates: x 0..639, y 0..199.
  virtual void MouseGetPosition(int& x, int& y) { x = y = 0; }
  virtual void MouseSetPosition(int x, int y) {
    (void)x;
    (void)y;
  }
  virtual int MouseButtons() { return 0; }
  // Notches the mouse wheel turned since the last call: positive towards the player (to read
  // further down), negative away.
  virtual int MouseWheel() { return 0; }

  // ---- files ----
  // Where the data files are read from (--data, default the current directory) and where
  // saved games and the walkthrough go (the current directory).
  void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }
  const std::string& DataDir() const { return dataDir_; }
  std::string DataPath(std::string_view name) const;
  // Saved games, the walkthrough file and the picture scratch file live here (default ".";
  // tests point it at a folder of their own).
  void SetSaveDir(std::string dir) { saveDir_ = std::move(dir); }
  std::string SavePath(std::string_view name) const;

  // Game code reaches files only through the services below, with paths made by DataPath or
  // SavePath. The defaults (platform/posix_files.cpp) serve every native front end; a front end
  // that keeps files elsewhere (the browser) overrides them, and can persist a write the moment
  // WriteRecord, CreateNewFile or RemoveFile returns.
  //
  // Only regular files are used: a folder, FIFO, device or socket in a file's place is
  // kUnusable and is never opened in a way that could block.
  //
  // Reads the whole file. A file larger than `limit` bytes is kFailed.
  virtual FileStatus ReadWholeFile(const std::string& path, std::string& bytes, size_t limit);
  // Reads `size` bytes from `offset`; what lies past the end of the file reads as zero bytes.
  // Never sees a record half-written by WriteRecord, in this program or another.
  virtual FileStatus ReadRecord(const std::string& path, uint64_t offset, size_t size, std::string& bytes);
  // Writes the bytes at `offset` in place, creating the file when it is absent; nothing else in
  // the file changes. The write is all or nothing: on a failure (a full disk) the file is left
  // as it was. Writers in other programs are held off for the time of the write. The file stays
  // open for the next write (the saved-game file is written after every command), for as long
  // as its name still leads to it.
  virtual FileStatus WriteRecord(const std::string& path, uint64_t offset, std::string_view bytes);
  // Whether the file is there: kOk (with its size when `size` is given) for a readable regular
  // file, kMissing, or kUnusable.
  virtual FileStatus ProbeFile(const std::string& path, uint64_t* size = nullptr);
  // Creates the file with these bytes, only when no file of that name exists (kUnusable when
  // one does). A file that could not be written whole is removed again.
  virtual FileStatus CreateNewFile(const std::string& path, std::string_view bytes);
  // Removes the file; kMissing when there was none.
  virtual FileStatus RemoveFile(const std::string& path);
  // Why saved games may not outlast the program here (a browser that keeps no data for the
  // page), said to the player with every save; "" when they do.
  virtual std::string SavesNotKept() { return {}; }

  // ---- ending ----
  // A message that must outlive the screen (a missing data file): front ends print it on
  // standard error once the terminal is restored, as the program ends.
  void SetExitMessage(std::string message) { exitMessage_ = std::move(message); }
  const std::string& ExitMessage() const { return exitMessage_; }
  // Restores the devices and ends the program with the given status.
  [[noreturn]] virtual void EndProgram(int status) = 0;
  // The game's last step when the program is closed from outside (the window closed, the
  // terminal hung up, a terminate or interrupt signal): the front end runs it once, at a
  // moment when the game waits, and then ends the program.
  void OnClose(std::function<void()> step) { onClose_ = std::move(step); }

 protected:
  // The front end's part of TextPrinted and TextCleared.
  virtual void OnTextPrinted(std::string_view cp437) { (void)cp437; }
  virtual void OnTextCleared() {}
  // For the front ends: runs the game's closing step, if any, once.
  void Closing();

  TextScreen text_;
  bool vgaMode_ = false;
  std::unique_ptr<VgaPixels> vga_;
  std::array<DacColour, 256> dac_{};
  std::string dataDir_ = ".";
  std::string saveDir_ = ".";
  std::string exitMessage_;
  std::function<void()> onClose_;
  TextStream stream_{[this](std::string_view utf8) { StreamText(utf8); }};

 private:
  // The descriptor for WriteRecord: the one held, or `path` opened (created, when absent) anew.
  FileStatus HoldRecordFile(const std::string& path, bool& created);
  void DropRecordFile();

  // The file WriteRecord keeps open between writes: its descriptor, name and the process that
  // opened it (a forked copy opens its own, so that the two lock each other out).
  int recordFd_ = -1;
  std::string recordPath_;
  int recordPid_ = 0;
};

}  // namespace qv
