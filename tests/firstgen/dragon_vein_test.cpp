/*
 * Tests the treasure board behind 龙脉UI, first on Long龙脉Model alone and then through taps on the
 * screen. The model is a singleton holding the board, the position, the steps, the parchment stock
 * and the day's tally, and the screen tests compare it with the texts shown. A dig spends a
 * parchment and moves the player at the tap; its find and steps are in once the dig ends, by
 * waiting or by hiding the screen. The tests count on a new board, where the position after one
 * dig equals its roll.
 */
#include "firstgen/dragon_vein/dragon_vein.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAreArray;
using testing::SizeIs;

class DragonVeinHunt : public GameTest {
 protected:
  Long龙脉Model& model() const { return *Long龙脉Model::instance; }
  void open() {
    UIManager::instance->OpenUI("龙脉UI");
    finger.settle();
  }
  std::string seen(const std::string& name) const { return finger.find(name).text; }
  bool shown(const std::string& name) const { return !finger.findAll(name).empty(); }
  int positionOf(int id) const {
    const auto& board = model().返回宝藏列表List();
    return static_cast<int>(std::ranges::find(board, id, &宝藏data::宝藏id) - board.begin());
  }
  int tallyOf(int id) const {
    for (const auto& find : model().返回今日得宝数据()) {
      if (find.宝藏id == id) return find.宝藏数量;
    }
    // Tells a treasure that has no tally row from one whose count is still 0.
    return -1;
  }
};

TEST_F(DragonVeinHunt, TheTableGivesEachTreasureItsKindAndAnUnknownIdNothing) {
  struct Case {
    int id, base, amount;
    const char* name;
  };
  // The first row has to name Case, because the loop deduces its element type from it and bare
  // braces deduce nothing.
  for (const auto& [id, base, amount, name] : {Case{1001, 1001, 1, "闭关卷轴"},
                                               {1004, 1004, 22500, "银两"},
                                               {1014, 1014, 2, "羊皮纸"},
                                               {1016, 1004, 1500, "银两"},
                                               {1020, 1004, 22500, "银两"},
                                               {1021, 0, 0, ""}}) {
    // Ids 1016 and 1020 share base id 1004 but keep their own amounts; 1021 lies past the table
    // and gives a zeroed record.
    const auto record = Long龙脉Model::get宝藏data(id);
    EXPECT_EQ(record.基础id, base) << id;
    EXPECT_EQ(record.宝藏数量, amount) << id;
    EXPECT_EQ(record.宝藏名字, name) << id;
    EXPECT_FALSE(record.是否获得 || record.是否当前位置);
  }
}

TEST_F(DragonVeinHunt, ANewBoardHoldsTheTwentyOnceWithThePlayerOnTheFirstCell) {
  EXPECT_EQ(model().get羊皮纸(), 10);
  EXPECT_EQ(model().get进入密室步数(), 0);
  EXPECT_EQ(model().get当前位置索引(), 0);
  std::vector<int> ids;
  int current = 0;
  for (const auto& cell : model().返回宝藏列表List()) {
    ids.push_back(cell.宝藏id);
    current += cell.是否当前位置;
    EXPECT_FALSE(cell.是否获得);
  }
  // The order of the cells is not checked. Sorted, they must run from 1001 to 1020, which rules
  // out gaps and repeats.
  std::ranges::sort(ids);
  std::vector<int> expected(20);
  std::ranges::generate(expected, [id = 1001]() mutable { return id++; });
  EXPECT_THAT(ids, ElementsAreArray(expected));
  EXPECT_EQ(current, 1);
  EXPECT_TRUE(model().返回宝藏列表List().front().是否当前位置);
  EXPECT_THAT(model().返回今日得宝数据(), SizeIs(13));
  EXPECT_THAT(model().返回可获得宝藏(), SizeIs(20));
  EXPECT_EQ(model().返回可获得宝藏().at(14), "银两╳1500");
}

TEST_F(DragonVeinHunt, MovesWrapRoundTheRingAndACellGivesOnce) {
  for (int k = 0; k < 3; ++k) model().探宝当前位置数据更新(6);
  EXPECT_EQ(model().get当前位置索引(), 18);
  // The ring has 20 cells, so 18 + 6 = 24 lands on cell 4.
  model().探宝当前位置数据更新(6);
  EXPECT_EQ(model().get当前位置索引(), 4);
  const auto& board = model().返回宝藏列表List();
  EXPECT_EQ(std::ranges::count_if(board, &宝藏data::是否当前位置), 1);
  EXPECT_TRUE(board.at(4).是否当前位置);

  // Asking also claims the cell, so the second call finds it taken.
  EXPECT_TRUE(model().探宝后是否可获得_并更改数据());
  EXPECT_FALSE(model().探宝后是否可获得_并更改数据());

  model().add今日得宝宝藏数量(1004, 1500);
  model().add今日得宝宝藏数量(1004, 22500);
  model().add今日得宝宝藏数量(1014, 2);  // Not tallied.
  EXPECT_EQ(tallyOf(1004), 24000);
  EXPECT_EQ(tallyOf(1014), -1);
}

// A dig lands on a cell, claims it, and adds the roll to the steps; landing there again gives nothing.
TEST_F(DragonVeinHunt, ADigClaimsTheCellLandedOnOnceAndAlwaysAddsItsSteps) {
  open();
  finger.tap("BTN_进入探宝");
  EXPECT_EQ(seen("TEXT_当前羊皮卷数量"), "10");
  finger.tap("BTN_探宝");
  EXPECT_FALSE(shown("BTN_探宝"));
  // The position moves at the tap, so it can be read before the wait. The copy in landed keeps the
  // amount to compare with afterwards.
  const int roll = model().get当前位置索引();
  const auto landed = model().返回当前获得的数据();
  EXPECT_EQ(seen("TEXT_当前羊皮卷数量"), "9");
  harness.wait(6s);
  EXPECT_TRUE(shown("BTN_探宝"));
  EXPECT_EQ(seen("TEXT_探宝倒计时"), "探");
  EXPECT_EQ(model().get进入密室步数(), roll);
  EXPECT_TRUE(model().返回当前获得的数据().是否获得);
  // A parchment cell pays back 2, so 10 - 1 + 2 = 11. It has no tally row, hence the condition on
  // the tally check below.
  EXPECT_EQ(seen("TEXT_当前羊皮卷数量"), landed.基础id == 1014 ? "11" : "9");
  if (landed.基础id != 1014) {
    EXPECT_EQ(tallyOf(landed.基础id), landed.宝藏数量);
  }
  EXPECT_TRUE(shown(fmt::format("格{}/标记", roll)));
  // With a roll of 4, steps 0 to 3 are tinted and steps 4 to 19 stay white.
  for (int i = 0; i < 20; ++i) {
    const bool white = finger.find(fmt::format("步{}", i)).node.image().tint() == engine::Color{1, 1, 1, 1};
    EXPECT_EQ(white, i >= roll) << i;
  }

  // Twenty more steps come back to the same cell, which is taken now.
  const int parchment = model().get羊皮纸();
  model().探宝当前位置数据更新(20 - roll);
  model().探宝当前位置数据更新(roll);
  EXPECT_FALSE(model().探宝后是否可获得_并更改数据());
  EXPECT_EQ(model().get羊皮纸(), parchment);
}

TEST_F(DragonVeinHunt, WithNoParchmentTheDigDoesNothingAndReopeningKeepsThirteenRows) {
  // Rows added afresh at each of the three openings would come to 39 instead of 13.
  open();
  open();
  open();
  finger.tap("BTN_今日得宝");
  EXPECT_EQ(UIManager::instance->已创建页面("龙脉UI").descendant("今日得宝Content").childCount(), 13);
  finger.tap("BTN_确定今日得宝");
  model().use羊皮纸(10);
  finger.tap("BTN_进入探宝");
  finger.tap("BTN_探宝");
  EXPECT_TRUE(shown("BTN_探宝"));
  EXPECT_EQ(seen("TEXT_当前羊皮卷数量"), "0");
  EXPECT_EQ(model().get当前位置索引(), 0);
}

// Hiding the screen mid-dig ends the dig at once: its find and steps are in, and the button is back.
TEST_F(DragonVeinHunt, HidingMidDigEndsIt) {
  open();
  finger.tap("BTN_进入探宝");
  finger.tap("BTN_探宝");
  const int roll = model().get当前位置索引();
  // There is no six-second wait before this, so the steps and the find have to come from the
  // hiding itself.
  UIManager::instance->已创建页面("龙脉UI").hide();
  EXPECT_EQ(model().get进入密室步数(), roll);
  EXPECT_TRUE(model().返回当前获得的数据().是否获得);
  open();
  finger.tap("BTN_进入探宝");
  EXPECT_TRUE(shown("BTN_探宝"));
  finger.tap("BTN_探宝");
  EXPECT_FALSE(shown("BTN_探宝"));
}

}  // namespace
