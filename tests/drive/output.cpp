#include "drive/output.h"

#include <algorithm>
#include <fstream>

#include "engine/checked.h"

namespace fs = std::filesystem;

namespace drive {
namespace {

constexpr auto kMark = ".written-by-drive";

}  // namespace

fs::path defaultOutput(const std::string& tour) {
  const auto build = fs::canonical("/proc/self/exe").parent_path();
  if (tour.empty()) return build / "tours" / "stdin";
  const auto whole = fs::weakly_canonical(tour);
  auto relative = whole.lexically_relative(fs::weakly_canonical(DREMAUNT_TESTS_FOLDER));
  if (!relative.empty() && *relative.begin() != "..") return build / relative.replace_extension();
  return build / "tours" / whole.stem();
}

// A tour's folder may hold the folders of the tours in the tests folder of the same name (battle.tour and
// battle/lineup_viewer.tour): those carry their own mark and are left alone, whichever tour runs first.
void makeAfresh(const fs::path& folder) {
  const auto anotherTours = [](const fs::directory_entry& entry) {
    return entry.is_directory() && fs::exists(entry.path() / kMark);
  };
  if (fs::exists(folder)) {
    const bool ours = fs::exists(folder / kMark);
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (anotherTours(entry)) continue;
      if (!ours) {
        engine::fail("{} holds files that the driver did not write: give it another folder", folder.string());
      }
      fs::remove_all(entry.path());
    }
  }
  fs::create_directories(folder);
  std::ofstream(folder / kMark).close();
}

fs::path within(const fs::path& folder, const std::string& name) {
  const fs::path path(name);
  if (name.empty() || path.is_absolute() || std::ranges::find(path, "..") != path.end()) {
    engine::fail("\"{}\" is not within the tour's folder: name a file there, as in \"shot login.png\" ({})", name,
                 folder.string());
  }
  const auto placed = (folder / path).lexically_normal();
  fs::create_directories(placed.parent_path());
  return placed;
}

}  // namespace drive
