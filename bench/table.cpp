/*
 * Boils the JSON results of the measuring processes down to one figure a row, prints them in
 * aligned columns beside their targets, and tells the caller whether all were met. `each` takes
 * one number from every run that did not fail, the median of those goes into a Table row, and the
 * Table remembers a miss. The floor's medians come first, because the targets for start, entry and
 * memory are multiples of them. A group without one good run gives NaN, which fails every
 * comparison with a target and so counts as missed.
 */
#include "bench/table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>

#include <fmt/format.h>

namespace bench {
namespace {

using nlohmann::json;

double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }

// One figure of each run.
std::vector<double> each(const std::vector<json>& runs, const std::function<double(const json&)>& figure) {
  std::vector<double> values;
  for (const auto& run : runs) {
    // A run with `error` is left out, since it may lack the key that `figure` asks for; printTable
    // reports it separately.
    if (!run.contains("error")) values.push_back(figure(run));
  }
  return values;
}

std::vector<double> valuesOf(const json& object) {
  std::vector<double> values;
  for (const auto& [name, value] : object.items()) values.push_back(value);
  return values;
}

// The name with the largest value, or an empty string for an empty object. The search starts at -1
// so that a time of 0 still finds its name; on a tie the earlier name stays.
std::string worstOf(const json& object) {
  std::string worst;
  double most = -1;
  for (const auto& [name, value] : object.items()) {
    if (value.get<double>() > most) most = value, worst = name;
  }
  return worst;
}

// Holds the rows until all are known, since a column is as wide as its widest cell, the heading's
// included.
class Table {
 public:
  // An empty target leaves the verdict blank, but `met` still counts towards allMet, so a row that
  // is there only for information must pass true.
  void row(const std::string& figure, const std::string& measured, const std::string& target, bool met) {
    rows_.push_back({figure, measured, target, target.empty() ? "" : met ? "yes" : "NO"});
    allMet_ = allMet_ && met;
  }

  // A figure that this run cannot show: neither met nor missed, and said so.
  void unshown(const std::string& figure, const std::string& why, const std::string& target) {
    rows_.push_back({figure, why, target, "—"});
  }

  void print() const {
    std::array<std::size_t, 4> widths{};
    // Columns on the terminal, not bytes: UTF-8 continuation bytes are skipped and each character
    // is judged by its first byte. 进入江湖按钮 is 18 bytes and 12 columns; × starts with 0xC3 and —
    // with 0xE2, so each takes one.
    const auto widthOf = [](const std::string& text) {
      std::size_t width = 0;
      for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xC0) == 0x80) continue;
        width += byte >= 0xE3 ? 2 : 1;  // Chinese takes two columns; dashes and signs below it, one.
      }
      return width;
    };
    for (const auto& row : rows_) {
      for (std::size_t column = 0; column < 4; ++column)
        widths[column] = std::max(widths[column], widthOf(row[column]));
    }
    for (const auto& row : rows_) {
      std::string line;
      for (std::size_t column = 0; column < 4; ++column) {
        line += row[column] + std::string(widths[column] - widthOf(row[column]) + 2, ' ');
      }
      std::cout << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
    }
  }

  bool allMet() const { return allMet_; }

 private:
  std::vector<std::array<std::string, 4>> rows_{{"figure", "measured", "to reach", "met"}};
  bool allMet_ = true;
};

std::string ms(double value) { return fmt::format("{:.1f} ms", value); }
std::string mib(double value) { return fmt::format("{:.1f} MiB", value); }

struct Opened {
  std::size_t registry = 0, fewest = 0, timed = 0;
  std::string missing;  // Each screen that some run did not open, with what that run said of it.
};

// Each run names what it could not open, against the registry of its own build; a run that failed opened nothing.
Opened countOpened(const std::vector<json>& games) {
  Opened opened;
  std::map<std::string, std::string> missing;
  bool first = true;
  for (const auto& run : games) {
    if (run.contains("error")) {
      // Zero is the least there can be, and with `first` cleared no later run can raise it.
      opened.fewest = 0;
      first = false;
      continue;
    }
    const auto& screens = run.at("screens");
    const auto registry = run.at("registry").get<std::size_t>();
    const auto notOpened = run.at("notOpened");
    // The largest registry is the goal, so a run whose build holds fewer screens falls short: with
    // 40 in one run and 38, all opened, in another, the row shows 38 of 40.
    opened.registry = std::max(opened.registry, registry);
    const auto count = registry - notOpened.size();
    opened.fewest = first ? count : std::min(opened.fewest, count);
    opened.timed = screens.at("first").size();
    first = false;
    // try_emplace keeps a reason that an earlier run gave, while the loop below overwrites it. A
    // screen listed under both kinds ends as "not shown", since `unseen` is read second.
    for (const auto& name : notOpened) missing.try_emplace(name, "");
    for (const auto* kind : {"faulty", "unseen"}) {
      for (const auto& name : screens.at(kind)) missing[name] = kind == std::string("faulty") ? "a fault" : "not shown";
    }
  }
  for (const auto& [name, why] : missing) {
    opened.missing += (opened.missing.empty() ? "" : ", ") + name + (why.empty() ? "" : " (" + why + ")");
  }
  return opened;
}

// The resident size rises by about 2 MiB over the first fifty battles while the heap settles, and then keeps within a
// band of a megabyte: over three hundred battles it never stood more than 0.73 MiB above its level at battle fifty.
// A leak of 10 KiB a battle is over the tolerance a hundred battles later.
constexpr double kGrowthTolerance = 1.0;  // MiB
constexpr int kSettledBy = 50;            // From this battle on, it may rise no further than the tolerance.
constexpr int kFewestShown = 2 * kSettledBy;

// Each point in `memory` is a pair of battle number and resident MiB. With 200.0 at battle 50,
// 200.7 at 120 and 200.3 at 300, the growth is +0.70 MiB and the row is met. Having no series is a
// miss, while a series that ends before battle 100 is only unshown and does not fail the table.
void growthRows(Table& table, const json& battles) {
  const auto target = mib(kGrowthTolerance);
  if (!battles.contains("memory") || battles.at("memory").empty()) {
    table.row("memory growth over many battles", "not measured", target, false);
    return;
  }
  const auto& series = battles.at("memory");
  const int fought = series.back().at(0).get<int>();
  if (fought < kFewestShown) {
    table.unshown(fmt::format("memory from battle {} on: the most above battle {}", kSettledBy, kSettledBy),
                  fmt::format("not shown: {} battles fought, too few", fought), target);
    return;
  }
  const auto figure =
      fmt::format("memory from battle {} to battle {}: the most above battle {}", kSettledBy, fought, kSettledBy);
  std::optional<double> settled, highest;
  for (const auto& point : series) {
    const int battle = point.at(0).get<int>();
    const double resident = point.at(1).get<double>();
    // Battle 50 itself must be among the points; its neighbours do not stand in for it. It also
    // enters `highest`, so the growth is never below zero.
    if (battle == kSettledBy) settled = resident;
    if (battle >= kSettledBy) highest = std::max(highest.value_or(resident), resident);
  }
  if (!settled) {
    table.row(figure, "not measured", target, false);
    return;
  }
  const auto growth = *highest - *settled;
  table.row(figure, fmt::format("{:+.2f} MiB", growth), target, growth <= kGrowthTolerance);
}

}  // namespace

// Sorts its own copy and interpolates between the two nearest values. For {10, 20, 30, 40} and q
// 0.5, `at` is 1.5, so the result is halfway between 20 and 30: 25. q must lie from 0 to 1; at 1
// the cap on `above` keeps the index inside, and the result is the maximum.
double quantile(std::vector<double> values, double q) {
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::ranges::sort(values);
  const auto at = q * double(values.size() - 1);
  const auto below = std::size_t(std::floor(at));
  const auto above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - double(below));
}

bool printTable(const Results& results) {
  Table table;
  const auto floorStart = median(each(results.floors, [](const json& run) { return run.at("start"); }));
  const auto floorMemory = median(each(results.floors, [](const json& run) { return run.at("memory"); }));
  table.row("the floor: start to its first frame", ms(floorStart), "", true);
  table.row("the floor: memory", mib(floorMemory), "", true);

  const auto start = median(each(results.games, [](const json& run) { return run.at("start"); }));
  table.row("start to the login screen's first frame", ms(start), ms(2 * floorStart), start <= 2 * floorStart);
  const auto enter = median(each(results.games, [](const json& run) { return run.at("enter"); }));
  table.row("进入江湖按钮 to the main page drawn", ms(enter), ms(3 * floorStart), enter <= 3 * floorStart);

  const auto screens = [](const json& run) -> const json& { return run.at("screens"); };
  const auto firstMedian =
      median(each(results.games, [&](const json& run) { return median(valuesOf(screens(run).at("first"))); }));
  // Each run's slowest screen, then the median of those: worsts of 40, 90 and 50 ms give 50, so a
  // single slow run does not decide the row.
  const auto firstWorst =
      median(each(results.games, [&](const json& run) { return quantile(valuesOf(screens(run).at("first")), 1); }));
  const auto againMedian =
      median(each(results.games, [&](const json& run) { return median(valuesOf(screens(run).at("again"))); }));
  const auto againWorst =
      median(each(results.games, [&](const json& run) { return quantile(valuesOf(screens(run).at("again")), 1); }));
  // The name comes from the last run alone, and stays empty if that run failed.
  std::string worstScreen;
  if (!results.games.empty() && !results.games.back().contains("error")) {
    worstScreen = worstOf(screens(results.games.back()).at("first"));
  }
  const auto opened = countOpened(results.games);
  // Asking for a registry above 0 keeps a set of failed runs, 0 of 0, from passing.
  table.row(fmt::format("screens opened, of the {} that the registry holds (the fewest in a run)", opened.registry),
            fmt::format("{}", opened.fewest), fmt::format("{}", opened.registry),
            opened.registry > 0 && opened.fewest == opened.registry);
  table.row(fmt::format("first opening of a screen, {} screens: median", opened.timed), ms(firstMedian), ms(30),
            firstMedian <= 30);
  table.row(fmt::format("first opening of a screen: worst ({})", worstScreen), ms(firstWorst), ms(60),
            firstWorst <= 60);
  table.row("opening it again: median", ms(againMedian), ms(16), againMedian <= 16);
  table.row("opening it again: worst", ms(againWorst), ms(16), againWorst <= 16);

  // With 201 frames in a run, the 99th percentile is the one at index 198 once sorted, so the two
  // slowest are left out.
  const auto battle = median(each(results.games, [](const json& run) {
    return quantile(run.at("battleFrames").get<std::vector<double>>(), 0.99);
  }));
  table.row("a battle frame at triple speed, 99th percentile", ms(battle), ms(12), battle <= 12);

  const auto stillFrames = median(each(results.games, [](const json& run) { return run.at("still").at("frames"); }));
  const auto stillCore = median(each(results.games, [](const json& run) { return run.at("still").at("core"); }));
  const auto stillFramesAfter =
      median(each(results.games, [](const json& run) { return run.at("stillAfterAll").at("frames"); }));
  table.row("the bag at rest over the main page: frames drawn in 5 s", fmt::format("{:.0f}", stillFrames), "0",
            stillFrames == 0);
  table.row("the bag at rest over the main page: a core's time", fmt::format("{:.2f} %", stillCore), "2 %",
            stillCore < 2);
  table.row("the same, once every screen has been opened: frames in 5 s", fmt::format("{:.0f}", stillFramesAfter), "0",
            stillFramesAfter == 0);

  const auto memory = median(each(results.games, [](const json& run) { return run.at("memory"); }));
  table.row("memory with every screen opened once", mib(memory), mib(4 * floorMemory), memory <= 4 * floorMemory);
  growthRows(table, results.battles);

  const auto turning = [](const std::vector<json>& runs) {
    return median(each(runs, [](const json& run) { return median(run.at("turns").get<std::vector<double>>()); }));
  };
  const auto rowsOf = [](const std::vector<json>& runs) {
    return runs.empty() || runs.front().contains("error") ? 0 : runs.front().at("rows").get<int>();
  };
  // The long list may take half as long again as the short one: 5.2 ms against 4 ms is 1.30 × and
  // met.
  const auto shortTurn = turning(results.shortLists), longTurn = turning(results.longLists);
  table.row(fmt::format("turning a page of {} rows", rowsOf(results.shortLists)), ms(shortTurn), "", true);
  table.row(fmt::format("turning a page of {} rows, against {}", rowsOf(results.longLists), rowsOf(results.shortLists)),
            fmt::format("{:.2f} ×", longTurn / shortTurn), "1.5 ×", longTurn <= 1.5 * shortTurn);

  // Build times are optional: without one its row is absent and cannot be missed.
  if (results.cleanBuild) {
    table.row("clean build of the game", fmt::format("{:.0f} s", *results.cleanBuild), "480 s",
              *results.cleanBuild <= 480);
  }
  if (results.rebuild) {
    table.row("rebuild after editing one screen", fmt::format("{:.1f} s", *results.rebuild), "15 s",
              *results.rebuild <= 15);
  }

  // The medians pass over failed runs, so their errors are gathered here, to fail the result even
  // when every row is met.
  std::vector<std::string> errors;
  for (const auto* runs : {&results.floors, &results.games, &results.shortLists, &results.longLists}) {
    for (const auto& run : *runs) {
      if (run.contains("error")) errors.push_back(run.at("error"));
    }
  }
  if (results.battles.contains("error")) errors.push_back(results.battles.at("error"));
  table.print();
  // Names what was still moving in the last run; it does not alter the verdict.
  if (!results.games.empty() && results.games.back().contains("still")) {
    std::string moving;
    const auto& still = results.games.back().at("stillAfterAll");
    for (const auto* kind : {"animations", "moving"}) {
      for (const auto& path : still.at(kind)) moving += (moving.empty() ? "" : ", ") + path.get<std::string>();
    }
    if (!moving.empty())
      std::cout << "\nStill moving over the bag, once every screen has been opened: " << moving << '\n';
  }
  if (!opened.missing.empty()) std::cout << "\nNot opened in every run: " << opened.missing << '\n';
  for (const auto& error : errors) std::cout << "A run failed: " << error << '\n';
  return table.allMet() && errors.empty();
}

}  // namespace bench
