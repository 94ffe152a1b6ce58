// Where a tour's files go: a folder of its own under the build folder, made afresh for each run. What a tour names
// (`shot NAME`, `pictures NAME`) lies within it, so that no run writes into the source tree or beside another's.
#pragma once

#include <filesystem>
#include <string>

namespace drive {

// The build folder mirrors the tests' folder: tests/tours/shell/bag.tour writes into build/tours/shell/bag/. A tour
// from elsewhere, or commands from standard input, write into build/tours/<its name>/ or build/tours/stdin/.
std::filesystem::path defaultOutput(const std::string& tour);

// Empties a folder that the driver made before; refuses one that holds anything else, which may be someone's.
void makeAfresh(const std::filesystem::path& folder);

// The file that a tour names, within its folder. Throws on an absolute path or one that climbs out with "..".
std::filesystem::path within(const std::filesystem::path& folder, const std::string& name);

}  // namespace drive
