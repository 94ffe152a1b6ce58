/*
 * Checks the bench's verdict and its printed table against figures made by hand, with no game
 * running. A test passes results the screens left out and a curve of memory by battle, and every
 * other figure is filled in to meet its bound. Then print gives back the verdict and the text, so
 * a row that misses comes from what the test changed.
 */
#include "bench/table.h"

#include <cmath>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using testing::ContainsRegex;
using testing::HasSubstr;

// The resident size after a battle, by its number.
using Memory = std::function<double(int)>;
const Memory kFlat = [](int) { return 100.0; };

// A floor and a game that meet every figure, with the screens that the game left out and the memory of its battles.
bench::Results results(const json& notOpened, int battles, const Memory& memoryAfter = kFlat) {
  bench::Results results;
  results.floors = {{{"start", 100}, {"memory", 50}}};
  const json still{{"frames", 0}, {"core", 0}, {"animations", json::array()}, {"moving", json::array()}};
  json screens{{"first", {{"背包", 20}, {"阵容", 40}}},
               {"again", {{"背包", 5}, {"阵容", 10}}},
               {"faulty", json::array()},
               {"unseen", json::array()}};
  // Only 阵容 has times here, so it loses them and counts as faulty; another name, such as 战斗, goes
  // into notOpened alone.
  for (const auto& name : notOpened) {
    if (name == "阵容")
      screens["first"].erase("阵容"), screens["again"].erase("阵容"), screens["faulty"].push_back(name);
  }
  results.games = {{{"start", 150},
                    {"enter", 250},
                    {"screens", screens},
                    {"registry", 5},
                    {"notOpened", notOpened},
                    {"battleFrames", std::vector<double>(100, 8)},
                    {"still", still},
                    {"stillAfterAll", still},
                    {"memory", 180}}};
  results.shortLists = results.longLists = {{{"rows", 20}, {"turns", {3, 3}}}};
  json memory = json::array();
  for (int fought = 1; fought <= battles; ++fought) memory.push_back({fought, memoryAfter(fought)});
  results.battles = {{"memory", memory}};
  return results;
}

// printTable writes to standard output, so the capture starts before it; taking the text ends the
// capture, which lets the next call start its own.
std::pair<bool, std::string> print(const bench::Results& results) {
  testing::internal::CaptureStdout();
  const bool met = bench::printTable(results);
  return {met, testing::internal::GetCapturedStdout()};
}

TEST(BenchTable, FailsAndNamesTheScreensThatARunLeftOut) {
  const auto [met, table] = print(results(json::array(), 150));
  EXPECT_TRUE(met) << table;
  EXPECT_THAT(table, ContainsRegex("registry holds \\(the fewest in a run\\) +5 +5 +yes"));

  // Two of the five registered screens are missing, so the row shows 3 and fails. The names come
  // back sorted, not in the order given.
  const auto [short_, left] = print(results({"阵容", "战斗"}, 150));
  EXPECT_FALSE(short_);
  EXPECT_THAT(left, ContainsRegex("\\(the fewest in a run\\) +3 +5 +NO"));
  EXPECT_THAT(left, HasSubstr("Not opened in every run: 战斗, 阵容 (a fault)"));
}

TEST(BenchTable, HoldsMemoryFromTheFiftiethBattleWithinItsTolerance) {
  // The heap settles by 2 MiB over the first fifty battles, then wanders up and down within a megabyte.
  const Memory settling = [](int battle) {
    // Battle 50 ends at 102 and later ones reach about 102.7 at most, a rise of 0.7 under the
    // bound of 1.0. Measured from the first battle, at 100.04, the same run would be some 2.7 up.
    return battle <= 50 ? 100 + 0.04 * battle : 102 + 0.7 * std::sin(battle / 7.0) - 0.5 * (battle > 200);
  };
  const auto [settled, settledTable] = print(results(json::array(), 300, settling));
  EXPECT_TRUE(settled) << settledTable;
  EXPECT_THAT(settledTable, ContainsRegex("from battle 50 to battle 300: the most above battle 50 +\\+0\\.[0-9]+ MiB "
                                          "+1\\.0 MiB +yes"));

  // The leak gains 0.012 * 100 = 1.20 MiB from battle 50 to battle 150. The other case peaks at
  // battle 120 and is back at 100 by the end, so comparing just the two ends would show no rise.
  const struct {
    const char* what;
    Memory memory;
    const char* row;
  } missed[] = {
      {"a leak of 12 KiB a battle", [](int battle) { return 100 + 0.012 * battle; },
       "battle 50 to battle 150: the most above battle 50 +\\+1\\.20 MiB +1\\.0 MiB +NO"},
      {"a rise that falls back before the last battle", [](int battle) { return battle == 120 ? 101.25 : 100.0; },
       "battle 50 to battle 150: the most above battle 50 +\\+1\\.25 MiB +1\\.0 MiB +NO"},
  };
  for (const auto& [what, memory, row] : missed) {
    const auto [met, table] = print(results(json::array(), 150, memory));
    EXPECT_FALSE(met) << what << '\n' << table;
    EXPECT_THAT(table, ContainsRegex(row)) << what;
  }

  // Fewer than a hundred battles cannot show it: the row says so, and neither passes nor fails the run.
  const auto [quick, quickTable] = print(results(json::array(), 10, [](int battle) { return 100.0 + battle; }));
  // Memory climbs a whole MiB with each battle here, yet the verdict holds, as the row is not
  // judged.
  EXPECT_TRUE(quick) << quickTable;
  EXPECT_THAT(quickTable, ContainsRegex("from battle 50 on: the most above battle 50 +not shown: 10 battles fought, "
                                        "too few +1\\.0 MiB +—"));
}

}  // namespace
