/*
 * Joins file names onto the data and save folders, and runs the closing step at most once.
 */
#include "platform/platform.h"

#include <utility>

namespace qv {

namespace {
std::string InFolder(const std::string& dir, std::string_view name) {
  // An empty or "." folder gives the bare name; otherwise "saves" and "a.dat" give "saves/a.dat".
  if (dir.empty() || dir == ".") return std::string(name);
  return dir + "/" + std::string(name);
}
}  // namespace

std::string Platform::DataPath(std::string_view name) const { return InFolder(dataDir_, name); }
std::string Platform::SavePath(std::string_view name) const { return InFolder(saveDir_, name); }

void Platform::Closing() {
  // The step is taken out before it runs, so it runs only once, even if it calls Closing again.
  if (std::function<void()> step = std::exchange(onClose_, nullptr)) step();
}

}  // namespace qv
