// quorvex: takes the engine's options out of the command line, picks a front end and hands
// the rest of the command line to the game as its switches.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "game.h"
#include "platform/frontend.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "platform/plain/plain_platform.h"
#include "platform/sdl/window_platform.h"
#include "platform/terminal/terminal_platform.h"
#include "shell/shell.h"

namespace {

constexpr int kUsageStatus = 2;
// A script run ends once the script is done and the game has waited this long (virtual time).
constexpr double kScriptDoneSeconds = 5;

std::string ProgramDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

// Runs the game on a front end until it ends; the status it ended with.
int Play(qv::Platform& pc, const qv::EngineOptions& options) {
  pc.SetDataDir(qv::ChooseDataDir(options.dataDir, ProgramDir()));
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
  const qv::Frontend frontend =
      qv::ChooseFrontend(options, isatty(STDIN_FILENO) != 0, isatty(STDOUT_FILENO) != 0, note, DisplayAvailable());
  if (!note.empty()) std::cerr << note << '\n';
  if (frontend == qv::Frontend::kHeadless) return PlayHeadless(options);
  if (frontend == qv::Frontend::kWindow) {
    std::string why;
    if (std::unique_ptr<qv::WindowPlatform> pc = qv::WindowPlatform::Open({options.scale, options.fullscreen}, why)) {
      pc->SetAudio(qv::AudioOutput::Open(options.opl));
      pc->Reader().Speech().SetSpeech(options.speech);
      return Play(*pc, options);
    }
    // Without a display the terminal runs the game, which then takes its text-mode path.
    std::cerr << "quorvex: cannot open a window (" << why << "); using the terminal\n";
  }
  if (frontend == qv::Frontend::kTerminal || frontend == qv::Frontend::kWindow) {
    std::string why;
    if (std::unique_ptr<qv::TerminalPlatform> pc = qv::TerminalPlatform::Open(why)) {
      pc->SetAudio(qv::AudioOutput::Open(options.opl));
      pc->Reader().Speech().SetSpeech(options.speech);
      return Play(*pc, options);
    }
    std::cerr << "quorvex: cannot use the terminal (" << why << "); using plain text\n";
  }
  return PlayPlain(options);
}
