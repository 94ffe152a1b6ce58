#include "bench/table.h"

#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "bench/window_hand.h"

namespace bench {
namespace {

using nlohmann::json;

double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }

// One figure of each run.
std::vector<double> each(const std::vector<json>& runs, const std::function<double(const json&)>& figure) {
  std::vector<double> values;
  for (const auto& run : runs) {
    if (!run.contains("error")) values.push_back(figure(run));
  }
  return values;
}

std::vector<double> valuesOf(const json& object) {
  std::vector<double> values;
  for (const auto& [name, value] : object.items()) values.push_back(value);
  return values;
}

std::string worstOf(const json& object) {
  std::string worst;
  double most = -1;
  for (const auto& [name, value] : object.items()) {
    if (value.get<double>() > most) most = value, worst = name;
  }
  return worst;
}

class Table {
 public:
  void row(const std::string& figure, const std::string& measured, const std::string& target, bool met) {
    rows_.push_back({figure, measured, target, target.empty() ? "" : met ? "yes" : "NO"});
    allMet_ = allMet_ && met;
  }

  void print() const {
    std::array<std::size_t, 4> widths{};
    const auto widthOf = [](const std::string& text) {
      std::size_t width = 0;
      for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xC0) == 0x80) continue;
        width += byte >= 0xE0 ? 2 : 1;  // Chinese takes two columns.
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

}  // namespace

bool printTable(const Results& results) {
  Table table;
  const auto floorStart = median(each(results.floors, [](const json& run) { return run.at("start"); }));
  const auto floorMemory = median(each(results.floors, [](const json& run) { return run.at("memory"); }));
  table.row("the floor: start to its first frame", ms(floorStart), "", true);
  table.row("the floor: memory", mib(floorMemory), "", true);

  const auto start = median(each(results.games, [](const json& run) { return run.at("start"); }));
  table.row("start to the login screen's first frame", ms(start), ms(3 * floorStart), start <= 3 * floorStart);
  const auto enter = median(each(results.games, [](const json& run) { return run.at("enter"); }));
  table.row("进入江湖按钮 to the main page drawn", ms(enter), ms(4 * floorStart), enter <= 4 * floorStart);

  const auto screens = [](const json& run) -> const json& { return run.at("screens"); };
  const auto firstMedian =
      median(each(results.games, [&](const json& run) { return median(valuesOf(screens(run).at("first"))); }));
  const auto firstWorst =
      median(each(results.games, [&](const json& run) { return quantile(valuesOf(screens(run).at("first")), 1); }));
  const auto againMedian =
      median(each(results.games, [&](const json& run) { return median(valuesOf(screens(run).at("again"))); }));
  const auto againWorst =
      median(each(results.games, [&](const json& run) { return quantile(valuesOf(screens(run).at("again")), 1); }));
  std::string worstScreen, faulty;
  std::size_t opened = 0;
  if (!results.games.empty() && !results.games.back().contains("error")) {
    const auto& last = screens(results.games.back());
    worstScreen = worstOf(last.at("first"));
    opened = last.at("first").size();
    for (const auto& name : last.at("faulty")) faulty += (faulty.empty() ? "" : ", ") + name.get<std::string>();
  }
  table.row(fmt::format("first opening of a screen, {} screens: median", opened), ms(firstMedian), ms(30),
            firstMedian <= 30);
  table.row(fmt::format("first opening of a screen: worst ({})", worstScreen), ms(firstWorst), ms(100),
            firstWorst <= 100);
  table.row("opening it again: median", ms(againMedian), ms(16), againMedian <= 16);
  table.row("opening it again: worst", ms(againWorst), ms(16), againWorst <= 16);

  const auto battle = median(each(results.games, [](const json& run) {
    return quantile(run.at("battleFrames").get<std::vector<double>>(), 0.99);
  }));
  table.row("a battle frame at triple speed, 99th percentile", ms(battle), ms(16), battle <= 16);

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
  table.row("memory with every screen opened once", mib(memory), mib(5 * floorMemory), memory <= 5 * floorMemory);
  if (results.battles.contains("memory") && results.battles.at("memory").size() >= 3) {
    const auto& series = results.battles.at("memory");
    const auto growth = [&](std::size_t from) {
      const auto& first = series.at(from);
      const auto& last = series.back();
      table.row(fmt::format("memory growth from battle {} to battle {}", first.at(0).get<int>(), last.at(0).get<int>()),
                mib(last.at(1).get<double>() - first.at(1).get<double>()), mib(1),
                last.at(1).get<double>() - first.at(1).get<double>() <= 1);
    };
    growth(1);
    growth(series.size() / 2);
  } else {
    table.row("memory growth over many battles", "not measured", mib(1), false);
  }

  const auto turning = [](const std::vector<json>& runs) {
    return median(each(runs, [](const json& run) { return median(run.at("turns").get<std::vector<double>>()); }));
  };
  const auto rowsOf = [](const std::vector<json>& runs) {
    return runs.empty() || runs.front().contains("error") ? 0 : runs.front().at("rows").get<int>();
  };
  const auto shortTurn = turning(results.shortLists), longTurn = turning(results.longLists);
  table.row(fmt::format("turning a page of {} rows", rowsOf(results.shortLists)), ms(shortTurn), "", true);
  table.row(fmt::format("turning a page of {} rows, against {}", rowsOf(results.longLists), rowsOf(results.shortLists)),
            fmt::format("{:.2f} ×", longTurn / shortTurn), "1.5 ×", longTurn <= 1.5 * shortTurn);

  if (results.cleanBuild) {
    table.row("clean build of the game", fmt::format("{:.0f} s", *results.cleanBuild), "480 s",
              *results.cleanBuild <= 480);
  }
  if (results.rebuild) {
    table.row("rebuild after editing one screen", fmt::format("{:.1f} s", *results.rebuild), "15 s",
              *results.rebuild <= 15);
  }

  std::vector<std::string> errors;
  for (const auto* runs : {&results.floors, &results.games, &results.shortLists, &results.longLists}) {
    for (const auto& run : *runs) {
      if (run.contains("error")) errors.push_back(run.at("error"));
    }
  }
  if (results.battles.contains("error")) errors.push_back(results.battles.at("error"));
  table.print();
  if (!results.games.empty() && results.games.back().contains("still")) {
    std::string moving;
    const auto& still = results.games.back().at("stillAfterAll");
    for (const auto* kind : {"animations", "moving"}) {
      for (const auto& path : still.at(kind)) moving += (moving.empty() ? "" : ", ") + path.get<std::string>();
    }
    if (!moving.empty())
      std::cout << "\nStill moving over the bag, once every screen has been opened: " << moving << '\n';
  }
  if (!faulty.empty()) std::cout << "\nOpened with a fault, and left out: " << faulty << '\n';
  for (const auto& error : errors) std::cout << "A run failed: " << error << '\n';
  return table.allMet() && errors.empty();
}

}  // namespace bench
