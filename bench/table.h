// The figures of all runs, against what they must reach.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bench {

struct Results {
  std::vector<nlohmann::json> floors, games, shortLists, longLists;
  nlohmann::json battles;
  std::optional<double> cleanBuild, rebuild;  // Seconds.
};

// The median, or another quantile, of what was measured. NaN for nothing.
double quantile(std::vector<double> values, double q);

// The table, with a line for every figure. False if any figure missed.
bool printTable(const Results& results);

}  // namespace bench
