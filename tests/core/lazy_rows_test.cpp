#include "core/ui/lazy_rows.h"

#include "support/game_test.h"

namespace {

using LazyRows = GameTest;

constexpr std::string_view kList = R"(Page {
  ScrollView {
    name: "list"
    height: 600
    spacing: 10

    Prototype {
      Plate {
        name: "row"
        shown: false
        height: 100

        Label { name: "编号" }
        Button { name: "取"; label: "取"; x: 600 }
      }
    }
  }
})";

TEST_F(LazyRows, AreMadeAsTheyComeNearTheViewAndCameOutAsIfMadeAtOnce) {
  const auto root = show(std::string(kList));
  const auto list = root.child("list").scrollView();
  std::vector<int> taken;
  按需行列表 rows;
  rows.准备(list, root.descendant("row"), [&](const engine::Node& 行, int i) {
    行.setName(fmt::format("行{}", i));
    行.text("编号").set(i);
    行.button("取").setOnClick([&taken, i] { taken.push_back(i); });
    行.show();
  });
  rows.设数量(100);
  finger.settle();
  // The view and a quarter more: 750 / (100 + 10).
  EXPECT_EQ(rows.已建行().size(), 7U);
  EXPECT_EQ(finger.find("行6/编号").text, "6");
  EXPECT_TRUE(finger.findAll("行7").empty());

  // The rows still to come keep their room, so the list reaches as far as a hundred rows do.
  list.setOffset(5000);
  EXPECT_FLOAT_EQ(list.offset(), 5000);
  harness.step();
  EXPECT_EQ(rows.已建行().size(), 53U);  // (5000 + 750) / 110
  list.setOffset(1e6);
  EXPECT_FLOAT_EQ(list.offset(), 100 * 110 - 10 - 600);
  finger.settle();
  EXPECT_EQ(rows.已建行().size(), 100U);
  EXPECT_FLOAT_EQ(list.offset(), 100 * 110 - 10 - 600);

  // A refresh reaches every row made so far.
  rows.每行([](const engine::Node& 行, int i) { 行.text("编号").set(i * 2); });
  EXPECT_EQ(finger.find("行99/编号").text, "198");
  EXPECT_ANY_THROW(rows.设数量(99));
  finger.tap("行99/取");
  EXPECT_EQ(taken, std::vector{99});
}

// A list that opens far down makes the rows about there, and those above it as the player goes up to them.
TEST_F(LazyRows, StartWhereTheViewIsToStartAndGrowBackwardsToo) {
  const auto root = show(std::string(kList));
  const auto list = root.child("list").scrollView();
  按需行列表 rows;
  rows.准备(list, root.descendant("row"), [](const engine::Node& 行, int i) {
    行.setName(fmt::format("行{}", i));
    行.text("编号").set(i);
    行.show();
  });
  rows.滚动到(50);
  rows.设数量(100);
  finger.settle();
  EXPECT_FLOAT_EQ(list.offset(), 5500);
  EXPECT_EQ(rows.已建行().size(), 9U);  // From (5500 - 150) / 110 to (5500 + 750) / 110.
  EXPECT_TRUE(finger.findAll("行0").empty());
  EXPECT_EQ(finger.find("行50/编号").text, "50");
  // Row 50 stands at the top of the view.
  EXPECT_FLOAT_EQ(rows.行(50).position().y, 300 - 50);

  list.setOffset(0);
  finger.settle();
  EXPECT_FLOAT_EQ(list.offset(), 0);
  EXPECT_EQ(rows.已建行().size(), 57U);
  EXPECT_FLOAT_EQ(rows.行(0).position().y, 300 - 50);
  EXPECT_FLOAT_EQ(rows.行(49).position().y - rows.行(50).position().y, 110);
  rows.每行([](const engine::Node& 行, int i) { EXPECT_EQ(行.name(), fmt::format("行{}", i)); });
  list.setOffset(1e6);
  EXPECT_FLOAT_EQ(list.offset(), 100 * 110 - 10 - 600);
}

TEST_F(LazyRows, FollowAPlayersSwipesToTheLastRow) {
  const auto root = show(std::string(kList));
  std::vector<int> taken;
  按需行列表 rows;
  rows.准备(root.child("list").scrollView(), root.descendant("row"), [&](const engine::Node& 行, int i) {
    行.setName(fmt::format("行{}", i));
    行.text("编号").set(i);
    行.button("取").setOnClick([&taken, i] { taken.push_back(i); });
    行.show();
  });
  rows.设数量(40);
  finger.settle();
  std::vector<std::size_t> made{rows.已建行().size()};
  for (int swipe = 0; swipe < 20 && finger.findAll("行39").empty(); ++swipe) {
    finger.swipe("list", {0, 300});
    made.push_back(rows.已建行().size());
  }
  ASSERT_EQ(made.back(), 40U);
  EXPECT_GT(made.size(), 3U);  // A few rows at a time, not all at the first move.
  EXPECT_LT(made.at(1), 40U);
  finger.tap("行39/取");
  finger.tap("行38/取");
  EXPECT_EQ(taken, (std::vector{39, 38}));
  EXPECT_EQ(finger.find("行39/编号").text, "39");
}

}  // namespace
