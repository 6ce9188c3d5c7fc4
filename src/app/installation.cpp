#include "app/installation.h"

namespace lollimar {

std::string GameVersion() { return LOLLIMAR_VERSION; }

std::filesystem::path ProgramFolder() {
  // Read once: the link changes its name when a rebuild replaces the running program.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

// The build puts a link beside the programs. Following it lets errors name the file to mend.
std::filesystem::path ShippedDataFolder() {
  return std::filesystem::weakly_canonical(ProgramFolder() / "data");
}

}  // namespace lollimar
