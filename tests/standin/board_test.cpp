// The dungeon board as the stand-in plays it: the client walks by the steps alone, so they must lead to the landing.
#include <set>

#include <gmock/gmock.h>

#include "tests/standin/session.h"

namespace standin {
namespace {

constexpr int cells = 28;

TEST(StandinBoard, EveryKindOfLandingComesUpAndTheStepsLeadToIt) {
  Session session;
  session.enterAsVeteran();
  session.given("board 1 1 0");
  session.given("energy 2000");

  std::set<int> outcomes;
  int cell = 0;
  for (int roll = 0; roll < 600 && outcomes.size() < 11; ++roll) {
    const auto reply = session.send(103, Fields().u8(15));
    ASSERT_EQ(statusOf(reply), 1);
    auto in = at(reply, 1);
    const int steps = in.u8(), landing = in.u8();
    in.i16();
    outcomes.insert(in.u8());
    EXPECT_EQ(steps, (landing - cell + cells) % cells);
    cell = landing;
  }
  EXPECT_THAT(outcomes, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST(StandinBoard, TenWalksFillTheirOwnSlotsAndATeleportGoesWhereAsked) {
  Session session;
  session.enterAsVeteran();
  session.given("board 1 1 0");
  session.given("energy 20");
  session.given("item 250 1");
  session.given("rolls 3 2 2 3 2 4 3 6 1 5");

  const auto ten = session.send(103, Fields().u8(25));
  ASSERT_EQ(ten.size(), 1u + 10 * 38);
  int cell = 0;
  for (int walk = 0; const int rolled : {3, 2, 2, 3, 2, 4, 3, 6, 1, 5}) {
    auto in = at(ten, 1 + 38 * walk++);
    EXPECT_EQ(in.u8(), rolled);
    cell = (cell + rolled) % cells;
    EXPECT_EQ(in.u8(), cell);
  }

  // From cell 3 to cell 1 is 26 steps on.
  const auto teleport = session.send(103, Fields().u8(34).u8(1));
  ASSERT_EQ(statusOf(teleport), 1);
  auto in = at(teleport, 1);
  EXPECT_EQ(in.u8(), 26);
  EXPECT_EQ(in.u8(), 1);
  EXPECT_EQ(session.itemCount(250), 0);
}

}  // namespace
}  // namespace standin
