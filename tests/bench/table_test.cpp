#include "bench/table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// A floor and a game that meet every figure, with the screens that the game left out and the memory of its battles.
bench::Results results(const json& notOpened, int battles, double growthPerBattle) {
  bench::Results results;
  results.floors = {{{"start", 100}, {"memory", 50}}};
  const json still{{"frames", 0}, {"core", 0}, {"animations", json::array()}, {"moving", json::array()}};
  json screens{{"first", {{"背包", 20}, {"阵容", 40}}},
               {"again", {{"背包", 5}, {"阵容", 10}}},
               {"faulty", json::array()},
               {"unseen", json::array()}};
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
  for (int fought = 1; fought <= battles; ++fought) memory.push_back({fought, 100 + growthPerBattle * fought});
  results.battles = {{"memory", memory}};
  return results;
}

std::pair<bool, std::string> print(const bench::Results& results) {
  testing::internal::CaptureStdout();
  const bool met = bench::printTable(results);
  return {met, testing::internal::GetCapturedStdout()};
}

TEST(BenchTable, FailsAndNamesTheScreensThatARunLeftOut) {
  const auto [met, table] = print(results(json::array(), 100, 0));
  EXPECT_TRUE(met) << table;
  EXPECT_THAT(table, ContainsRegex("registry holds \\(the fewest in a run\\) +5 +5 +yes"));

  const auto [short_, left] = print(results({"阵容", "战斗"}, 100, 0));
  EXPECT_FALSE(short_);
  EXPECT_THAT(left, ContainsRegex("\\(the fewest in a run\\) +3 +5 +NO"));
  EXPECT_THAT(left, HasSubstr("Not opened in every run: 战斗, 阵容 (a fault)"));
}

TEST(BenchTable, HoldsGrowthFromTheTenthBattleAgainstItsTolerance) {
  // 100 battles: the growth from battle 10 and from battle 50 to the last, each against the tolerance.
  const auto [flat, flatTable] = print(results(json::array(), 100, 0.004));
  EXPECT_TRUE(flat) << flatTable;
  EXPECT_THAT(flatTable, HasSubstr("memory growth from battle 10 to battle 100"));
  EXPECT_THAT(flatTable, HasSubstr("memory growth from battle 50 to battle 100"));

  const auto [growing, growingTable] = print(results(json::array(), 100, 0.01));
  EXPECT_FALSE(growing);
  EXPECT_THAT(growingTable, ContainsRegex("battle 10 to battle 100 +\\+0\\.90 MiB +0\\.5 MiB +NO"));
  EXPECT_THAT(growingTable, ContainsRegex("battle 50 to battle 100 +\\+0\\.50 MiB +0\\.5 MiB +yes"));

  // Ten battles cannot show it: the row says so, and neither passes nor fails the run.
  const auto [quick, quickTable] = print(results(json::array(), 10, 1));
  EXPECT_TRUE(quick) << quickTable;
  EXPECT_THAT(quickTable, HasSubstr("not shown: 10 battles fought, too few"));
  EXPECT_THAT(quickTable, Not(HasSubstr("to battle 10 ")));
}

}  // namespace
