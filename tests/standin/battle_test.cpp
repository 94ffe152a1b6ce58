// The battle generator, seen through the client's own readers.
#include "standin/battle/battle.h"

#include <gmock/gmock.h>

#include "battle/replay/battle_reply.h"
#include "standin/server/dice.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

const std::vector<int> six = {1000, 1004, 1007, 1015, 2015, 2036};

::Reply received(const Reply& reply) { return ::Reply({reply.data().begin(), reply.data().end()}); }

// What a script's ops add up to.
struct Tally {
  std::set<int> ops;
  std::array<int, 2> dead{};  // right, left

  // An op is a code byte, a length byte and that many bytes of content, so each step moves on by 2
  // plus the length.
  explicit Tally(const engine::Bytes& script) {
    for (std::size_t at = 0; at < script.size(); at += 2 + script.at(at + 1)) {
      const int op = script.at(at);
      ops.insert(op);
      // In ops 2 and 4 the second content byte ends in the digit 1 for a death. The first one
      // holds the side in its hundreds: 103 / 100 = 1 is the left, and anything below 100 is the
      // right.
      if ((op == 2 || op == 4) && script.at(at + 3) % 10 == 1) ++dead.at(script.at(at + 2) / 100);
    }
  }
};

class StandinBattle : public testing::Test {
 protected:
  // A fixed seed makes the win counts below the same on each run.
  StandinBattle() { dice::seed(1); }

  int winsOfFifty(const Team& own, const Team& foes) {
    int wins = 0;
    for (int i = 0; i < 50; ++i) wins += fight(own, foes).won;
    return wins;
  }

  Database database{":memory:"};
  Player player{database, 1};
};

TEST_F(StandinBattle, SettlementReportAndScriptAgreeAndEveryOpIsUsed) {
  std::set<int> ops, grades;
  for (int seed = 0; seed < 200; ++seed) {
    auto foes = rivalTeam(seed + 1, 60);
    foes.villain = seed == 0;
    // Now and then a fight that lasts every round, and makes the longest report.
    for (auto& foe : foes.fighters) {
      if (seed % 10 == 9) foe.stats = {.attack = 300, .health = 1'000'000};
    }
    const auto sent = battleReply(player, fight(rivalTeam(seed, 60), foes), {});
    // The limit applies to the compressed reply.
    ASSERT_LT(engine::gzip(received(sent).bytes()).size(), 3000u);

    auto reply = received(sent);
    // Settlement and report lie one behind the other in the same reply, so they must be read in
    // this order, and together they must use up every byte.
    const auto settlement = 解析返回字节工具::读取战斗结算(reply);
    const auto report = 解析返回字节工具::读取战报(reply);
    ASSERT_EQ(reply.remaining(), 0);
    ASSERT_EQ(settlement.胜利(), report.是否胜利);
    ASSERT_EQ(settlement.战斗结果类型, report.战斗结果类型);

    const Tally tally(report.第一轮战斗_战报);
    // After a win the right side is the beaten one, after a defeat the left. A result type below 2
    // means that all six of the beaten side fell; type 2 means that some still stood at the end.
    // The winning side must have a survivor either way.
    ASSERT_EQ(tally.dead.at(report.是否胜利 ? 0 : 1) == 6, report.战斗结果类型 < 2);
    ASSERT_LT(tally.dead.at(report.是否胜利 ? 1 : 0), 6);
    ops.insert(tally.ops.begin(), tally.ops.end());
    grades.insert(report.战斗结果类型);
  }
  // Collected over all 200 fights, so an op that the generator stops using, or a new one missing
  // from this list, fails here.
  EXPECT_THAT(ops, testing::ElementsAre(0, 1, 2, 4, 5, 6, 10, 11, 12, 13, 14, 66, 67, 68, 69));
  EXPECT_THAT(grades, testing::ElementsAre(0, 1, 2));
}

TEST_F(StandinBattle, LevelsDecideUnlessFateDoes) {
  auto weak = monsters(six, 20), strong = monsters(six, 35);
  // Chance still has a say between levels 35 and 20, hence bounds instead of exact counts. A set
  // fate leaves none: 50 and 0.
  EXPECT_GE(winsOfFifty(strong, weak), 45);
  EXPECT_LE(winsOfFifty(weak, strong), 5);

  weak.fate = Fate::wins;
  EXPECT_EQ(winsOfFifty(weak, strong), 50);
  strong.fate = Fate::loses;
  EXPECT_EQ(winsOfFifty(strong, weak), 0);
}

TEST_F(StandinBattle, TheSettlementTellsWhatWasGranted) {
  lineup(player).slots.at(1).disciple = addDisciple(player, 1000).kind;
  const Spoils spoils{.sectExp = 30, .silver = 500, .discipleExp = 5000, .rewards = {item(60, 2)}};
  // Building the settlement also hands out the spoils, which is why the holdings are checked
  // afterwards without a separate grant.
  auto reply = received(settlementReply(player, {.won = true}, spoils));
  const auto settlement = 解析返回字节工具::读取战斗结算(reply);

  EXPECT_EQ(settlement.最新门派等级, 2);
  // Of the 30 points, 25 went into the step from level 1 to 2, which leaves 5.
  EXPECT_EQ(settlement.最新门派经验, 5);
  EXPECT_GT(disciple(player, 1000).level, 1);
  // One level for each of seven slots, with 0 for an empty one. The disciple stands in slot 1, so
  // the second entry is filled.
  EXPECT_THAT(settlement.弟子最新等级List, testing::ElementsAre(0, disciple(player, 1000).level, 0, 0, 0, 0, 0));
  EXPECT_EQ(held(player, Kind::silver), 500);
  EXPECT_EQ(held(player, Kind::item, 60), 2);
}

}  // namespace
}  // namespace standin
