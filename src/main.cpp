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
#include "frontends/game_paths.h"
#include "frontends/headless/headless_platform.h"
#include "frontends/headless/script.h"
#include "frontends/plain/plain_platform.h"
#include "frontends/sdl_module.h"
#include "frontends/settings_file.h"
#include "frontends/terminal/terminal_platform.h"
#include "game.h"
#include "shell/shell.h"

namespace {

constexpr int kUsageStatus = 2;
// A script run ends once the script is done and the game has waited this long (virtual time).
constexpr double kScriptDoneSeconds = 5;

// Runs the game on a front end until it ends; the status it ended with.
int Play(qv::Platform& pc, const qv::EngineOptions& options, const qv::GamePaths& paths) {
  pc.SetDataDir(paths.data);
  pc.SetSaveDir(paths.saves);
  auto g = std::make_unique<qv::Game>(pc);
  g->settings.FixedSeed = options.seed;
  try {
    qv::RunGame(*g, options.commandTail);
  } catch (const qv::ProgramEnded& ended) {
    if (!pc.ExitMessage().empty()) std::cerr << pc.ExitMessage() << '\n';
    return ended.status;
  }
}

int PlayHeadless(const qv::EngineOptions& options, const qv::GamePaths& paths) {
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
  return Play(pc, options, paths);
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

int PlayPlain(const qv::EngineOptions& options, const qv::GamePaths& paths) {
  qv::PlainPlatform pc(std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
  return Play(pc, options, paths);
}

// The player's save folder is made on the first start; when it cannot be, the game saves in
// the current folder.
void MakeSaveFolder(qv::GamePaths& paths) {
  std::string why;
  if (!paths.createSaves || qv::MakeFolder(paths.saves, why)) return;
  std::cerr << "quorvex: " << why << "; saving in the current folder\n";
  paths.saves.assign(1, '.');  // not = ".": gcc 12 warns falsely of an overlapping copy
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  qv::EngineOptions options = qv::ParseCommandLine(args);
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

  qv::GamePaths paths =
      qv::ChoosePaths(options.dataDir, options.saveDir, qv::ProgramDir(), qv::HomeFolders::FromEnvironment());
  if (options.paths) {
    std::cout << qv::PathsText(paths);
    return 0;
  }

  std::string note;
  const qv::Frontend frontend = qv::ChooseFrontend(options, qv::InputKindOf(STDIN_FILENO),
                                                   isatty(STDOUT_FILENO) != 0, note, DisplayAvailable());
  if (!note.empty()) std::cerr << note << '\n';
  MakeSaveFolder(paths);
  // Headless runs are tests and scripts: they play the same whatever the player has chosen.
  if (frontend == qv::Frontend::kHeadless) return PlayHeadless(options, paths);
  qv::SettingsFile settings(paths.settings);
  options = qv::ParseCommandLine(args, qv::OptionsFromSettings(settings));
  for (const std::string& problem : settings.Problems()) std::cerr << "quorvex: " << problem << '\n';
  // The sound device opens before any screen is taken over, so that whatever the audio library
  // prints on the way lands on the terminal as it was, not over the game's screen.
  std::unique_ptr<qv::SoundOutput> audio;
  if (frontend != qv::Frontend::kPlain && WantsSound(options)) audio = qv::OpenSdlAudio(options.opl);
  if (frontend == qv::Frontend::kWindow) {
    std::string why;
    std::signal(SIGHUP, HangUpAsTerminate);
    const qv::WindowOptions window{options.scale, options.fullscreen, options.speech, options.stretch,
                                   &settings};
    if (std::unique_ptr<qv::Platform> pc = qv::OpenSdlWindow(window, std::move(audio), why))
      return Play(*pc, options, paths);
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
      pc->Reader().Speech().OnToggle(
          [&settings](bool on) { settings.Remember("speech", on ? "yes" : "no"); });
      return Play(*pc, options, paths);
    }
    std::cerr << "quorvex: cannot use the terminal (" << why << "); using plain text\n";
  }
  return PlayPlain(options, paths);
}
