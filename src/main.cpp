// quorvex: takes the engine's options out of the command line, picks a front end and hands
// the rest of the command line to the game as its switches.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "frontends/frontend.h"
#include "frontends/headless/headless_platform.h"
#include "frontends/headless/script.h"
#include "frontends/plain/plain_platform.h"
#include "frontends/sdl_module.h"
#include "frontends/terminal/terminal_platform.h"
#include "game.h"
#include "shell/shell.h"

namespace {

constexpr int kUsageStatus = 2;
// A script run ends once the script is done and the game has waited this long (virtual time).
constexpr double kScriptDoneSeconds = 5;

// Runs the game on a front end until it ends; the status it ended with.
int Play(qv::Platform& pc, const qv::EngineOptions& options) {
  pc.SetDataDir(qv::ChooseDataDir(options.dataDir, qv::ProgramDir()));
  auto g = std::make_unique<qv::Game>(pc);
  g->settings.FixedSeed = options.seed;
  try {
    qv::RunGame(*g, options.commandTail);
  } catch (const qv::ProgramEnded& ended) {
    if (!pc.ExitMessage().empty()) std::cerr << pc.ExitMessage() << '\n';
    return ended.status;
  }
}

int PlayHeadless(const qv::EngineOptions& options) {
  qv::HeadlessPlatform pc;
  pc.SetDisplayAvailable(true);
  if (!options.script.empty()) {
    std::ifstream file(options.script, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
      std::cerr << "quorvex: cannot read the script " << options.script << '\n';
      return kUsageStatus;
    }
    const qv::ParsedScript script = qv::ParseScript(text.str());
    if (!script.error.empty()) {
      std::cerr << "quorvex: " << options.script << ", " << script.error << '\n';
      return kUsageStatus;
    }
    pc.RunScript(script.steps);
    pc.SetGiveUpAfter(kScriptDoneSeconds);
  }
  return Play(pc, options);
}

bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != 0) || (wayland != nullptr && *wayland != 0);
}

// Music or key clicks to play: the only reasons to open a sound device. With the switch Q
// (and no C) none is opened, so no sound library is loaded and none can print over the screen.
bool WantsSound(const qv::EngineOptions& options) {
  qv::Settings switches;
  qv::ReadSwitches(switches, options.commandTail);
  return switches.MusicOn == 1 || switches.KeyClick == 1;
}

// The terminal that started the window closed: the window ends as for SIGTERM, which SDL turns
// into a request to quit, so the game closes the way it does when the window is closed.
extern "C" void HangUpAsTerminate(int /*signal*/) { raise(SIGTERM); }

int PlayPlain(const qv::EngineOptions& options) {
  qv::PlainPlatform pc(std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
  return Play(pc, options);
}

}  // namespace

int main(int argc, char** argv) {
  const qv::EngineOptions options = qv::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::cerr << "quorvex: " << options.error << "\n\n" << qv::UsageText();
    return kUsageStatus;
  }
  if (options.help) {
    std::cout << qv::UsageText();
    return 0;
  }
  if (options.version) {
    std::cout << qv::VersionText() << '\n';
    return 0;
  }

  std::string note;
  const qv::Frontend frontend = qv::ChooseFrontend(options, qv::InputKindOf(STDIN_FILENO),
                                                   isatty(STDOUT_FILENO) != 0, note, DisplayAvailable());
  if (!note.empty()) std::cerr << note << '\n';
  if (frontend == qv::Frontend::kHeadless) return PlayHeadless(options);
  // The sound device opens before any screen is taken over, so that whatever the audio library
  // prints on the way lands on the terminal as it was, not over the game's screen.
  std::unique_ptr<qv::SoundOutput> audio;
  if (frontend != qv::Frontend::kPlain && WantsSound(options)) audio = qv::OpenSdlAudio(options.opl);
  if (frontend == qv::Frontend::kWindow) {
    std::string why;
    std::signal(SIGHUP, HangUpAsTerminate);
    if (std::unique_ptr<qv::Platform> pc =
            qv::OpenSdlWindow({options.scale, options.fullscreen, options.speech}, std::move(audio), why))
      return Play(*pc, options);
    std::signal(SIGHUP, SIG_DFL);
    // Without a display the terminal runs the game, which then takes its text-mode path.
    std::cerr << "quorvex: cannot open a window (" << why << "); using the terminal\n";
    audio = WantsSound(options) ? qv::OpenSdlAudio(options.opl) : nullptr;
  }
  if (frontend == qv::Frontend::kTerminal || frontend == qv::Frontend::kWindow) {
    std::string why;
    if (std::unique_ptr<qv::TerminalPlatform> pc = qv::TerminalPlatform::Open(why)) {
      pc->SetAudio(std::move(audio));
      pc->Reader().Speech().SetSpeech(options.speech);
      return Play(*pc, options);
    }
    std::cerr << "quorvex: cannot use the terminal (" << why << "); using plain text\n";
  }
  return PlayPlain(options);
}
