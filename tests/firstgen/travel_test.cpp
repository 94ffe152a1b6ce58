/*
 * Checks disciple travels from the draw to the collected experience, both by calling the manager
 * directly and by tapping the screen. A paid travel charges ingots and fills a list of ten
 * travellers; a separate step adds that list to the collected experience, where entries with the
 * same id merge. The pool, the travellers, the collection and the ingots are shared state, so the
 * collection is emptied before each test and the ingots are set before a charge is measured.
 */
#include "firstgen/travel/travel.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "core/ui/ui_manager.h"
#include "firstgen/disciples/old_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 下山Model;

class OldTravel : public GameTest {
 protected:
  OldTravel() { 已有游历弟子阅历List.clear(); }

  // Gives 0 for a disciple with no entry, so a missing entry looks the same as an empty one; the
  // length of the list has to be checked beside it.
  static int 已有(int id) {
    const auto found = std::ranges::find(已有游历弟子阅历List, id, &阅历data::id);
    return found == 已有游历弟子阅历List.end() ? 0 : found->num阅历数量;
  }
  void open() {
    UIManager::instance->OpenUI("下山UI");
    finger.settle();
  }
};

// The roster skips 1002 and others; a gap does not end the pool.
TEST_F(OldTravel, ThePoolHoldsEveryDiscipleOfTheRosterFrom1001To1099) {
  EXPECT_EQ(all所有弟子阅历.size(), 92u);
  EXPECT_EQ(std::ranges::count(all所有弟子阅历, 1002, &阅历data::id), 0);
  EXPECT_EQ(all所有弟子阅历.front().id, 1001);
  EXPECT_EQ(all所有弟子阅历.front().sprite弟子头像, engine::Picture{"Player/1001"});
  EXPECT_EQ(all所有弟子阅历.back().id, 1099);
}

TEST_F(OldTravel, ExperienceBroughtBackAddsUpForEachDisciple) {
  add已有游历弟子阅历List({1001, {}, 1});
  add已有游历弟子阅历List({1001, {}, 1});
  add已有游历弟子阅历List({1003, {}, 1});
  add已有游历弟子阅历List({1003, {}, 100});
  EXPECT_EQ(std::tuple(已有(1001), 已有(1003), 已有游历弟子阅历List.size()), std::tuple(2, 101, 2u));
}

// The draw gives the travellers copies: the pool and what was collected keep their own numbers.
TEST_F(OldTravel, ATravelDrawsTenDifferentDisciplesAndChargesByItsLength) {
  // 4999 does not cover length 10, which is refused with nothing charged or drawn; length 1 costs
  // 500 and leaves 4499.
  资源管理器::元宝 = 4999;
  const auto& 管理器 = *下山管理器::instance;
  EXPECT_FALSE(管理器.是否可使用银两下山游历(10));
  EXPECT_EQ(资源管理器::元宝, 4999);
  EXPECT_TRUE(get获取游历弟子List().empty());
  EXPECT_TRUE(管理器.是否可使用银两下山游历(1));
  EXPECT_EQ(资源管理器::元宝, 4499);
  const auto first = get获取游历弟子List();
  ASSERT_EQ(first.size(), 10u);
  std::set<int> ids;
  for (const auto& d : first) {
    ids.insert(d.id);
    EXPECT_EQ(d.num阅历数量, 1);
  }
  EXPECT_EQ(ids.size(), 10u);
  管理器.添加到已有阅历列表();
  资源管理器::元宝 = 50000;
  EXPECT_TRUE(管理器.是否可使用银两下山游历(100));
  管理器.添加到已有阅历列表();
  // The two draws may share disciples, so the number of entries varies, but the sum is fixed at 10
  // + 1000 = 1010.
  int 总 = 0;
  for (const auto& d : 已有游历弟子阅历List) 总 += d.num阅历数量;
  EXPECT_EQ(总, 10 * 1 + 10 * 100);
  EXPECT_TRUE(std::ranges::all_of(all所有弟子阅历, [](const 阅历data& d) { return d.num阅历数量 == 0; }));
}

TEST_F(OldTravel, TheScreenListsTheTravellersAndRefusesWhatCannotBePaid) {
  资源管理器::元宝 = 50000;
  open();
  EXPECT_EQ(finger.find("TEXT_下山元宝").text, "元宝:50000");
  finger.tap("BTN_游历千日");
  const auto& 游历 = get获取游历弟子List();
  ASSERT_EQ(游历.size(), 10u);
  const auto 名字 = 弟子Model::get弟子Data(游历.at(3).id)->名字;
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr(名字 + "阅历╳100"));
  EXPECT_EQ(finger.find("TEXT_下山元宝").text, "元宝:0");
  // Collected at the tap already; the confirm button below then clears the travellers.
  EXPECT_EQ(已有游历弟子阅历List.size(), 10u);
  finger.tap("BTN_确定获得阅历");
  EXPECT_TRUE(get获取游历弟子List().empty());
  EXPECT_THAT(finger.visibleText(), testing::Not(testing::HasSubstr("阅历╳")));

  finger.tap("BTN_游历十日");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("掌门您的元宝不足"));
  EXPECT_TRUE(get获取游历弟子List().empty());
}

// Fewer than ten to draw from: refused before anything is charged.
TEST_F(OldTravel, APoolOfFewerThanTenChargesNothing) {
  all所有弟子阅历.resize(9);
  // Ample ingots, so the refusal comes from the pool being one short.
  资源管理器::元宝 = 50000;
  open();
  finger.tap("BTN_游历十日");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("可同行游历的灵兽不足十只"));
  EXPECT_EQ(资源管理器::元宝, 50000);
  EXPECT_TRUE(get获取游历弟子List().empty());
}

}  // namespace
