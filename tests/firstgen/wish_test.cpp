#include "firstgen/wish/wish.h"

#include "core/ui/ui_manager.h"
#include "engine/calendar.h"
#include "firstgen/disciples/old_rules.h"
#include "firstgen/disciples/old_store.h"
#include "support/game_test.h"

namespace {

using M = 许愿管理器;
using engine::DateTime;

class DailyWish : public GameTest {
 protected:
  DailyWish() {
    engine::calendar::set(DateTime::of(2025, 6, 11, 10, 0));
    弟子Model::弟子List.clear();
    弟子Model::弟子魂魄List.clear();
  }

  void open() {
    UIManager::instance->OpenUI("许愿UI");
    finger.settle();
  }

  static int 魂魄(int id) { return 弟子Model::getId获取当前已有魂魄(id)->魂魄数; }
};

// The roll decides the count; the last tenth brings one soul of the linked disciple instead.
TEST_F(DailyWish, TheRollDecidesWhoseSoulsAndHowMany) {
  弟子Model::add弟子(1001);
  ASSERT_EQ(弟子Model::get弟子Data(1001)->许愿弟子id, 10037);  // The older numbering of 1037, 冷血捕快.
  const int 有缘 = 1037;
  struct Case {
    int 点数, 弟子, 数量;
  };
  for (const auto& [点数, 弟子, 数量] : {Case{0, 1001, 5}, Case{49, 1001, 5}, Case{50, 1001, 10}, Case{59, 1001, 10},
                                         Case{60, 1001, 2}, Case{89, 1001, 2}, Case{90, 有缘, 1}, Case{99, 有缘, 1}}) {
    SCOPED_TRACE(点数);
    const int 之前 = 魂魄(弟子);
    M::许愿弟子(1001, 点数);
    EXPECT_EQ(魂魄(弟子), 之前 + 数量);
    EXPECT_EQ(M::许愿弟子数量, 数量);
    EXPECT_EQ(M::许愿弟子name, 弟子Model::get弟子Data(弟子)->名字);
    EXPECT_FALSE(M::许愿弟子name.empty());
  }
}

TEST_F(DailyWish, OnlyDisciplesOfTheFirstGradeAreListed) {
  弟子Model::add弟子(1001);
  弟子Model::add弟子(1040);  // Of grade 乙.
  弟子Model::add弟子(1011);
  const auto rows = M::转化许愿弟子列表();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows.at(0).id, 1001);
  EXPECT_EQ(rows.at(1).id, 1011);
  EXPECT_EQ(rows.at(1).字段.at(1), "(2格)");
  EXPECT_EQ(rows.at(1).字段.at(2), "1级");
  EXPECT_EQ(rows.at(1).字段.at(3), "冷血捕快");  // The link's older number, 10037.
}

// A choice first; then one wish a day, and one more after midnight.
TEST_F(DailyWish, OneWishADay) {
  弟子Model::add弟子(1001);
  open();
  finger.tap("BTN_许愿");
  EXPECT_EQ(takeToast(), "请选择弟子");
  EXPECT_EQ(finger.find("TEXT_许愿次数").text, "0/1");

  finger.tap("VSCR_许愿弟子/点击0");
  finger.tap("BTN_许愿");
  EXPECT_THAT(finger.find("T许愿获得").text, testing::StartsWith("获得魂魄:"));
  EXPECT_EQ(finger.find("TEXT_许愿次数").text, "1/1");
  EXPECT_FALSE(弟子Model::弟子魂魄List.empty());
  finger.tap("BTN_确定获得obj");
  finger.tap("BTN_许愿");
  EXPECT_EQ(takeToast(), "许愿次数已超过上限");

  // Reopening clears the choice.
  finger.tap("BTN_返回");
  engine::calendar::set(DateTime::of(2025, 6, 12, 0, 1));
  open();
  EXPECT_EQ(finger.find("TEXT_许愿次数").text, "0/1");
  finger.tap("BTN_许愿");
  EXPECT_EQ(takeToast(), "请选择弟子");
  finger.tap("VSCR_许愿弟子/点击0");
  finger.tap("BTN_许愿");
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(finger.find("TEXT_许愿次数").text, "1/1");
}

// 继业 comes from the search's own table, which the roster lacks: until the search has given some of its souls there
// are none to add to, and the wish is refused and kept rather than shown as granted. Its link names nobody.
TEST_F(DailyWish, ADiscipleTheRosterLacksIsGrantedOnlySoulsThatExist) {
  const auto 继业 = 所有弟子魂魄Config::get弟子魂魄data(1002);
  弟子管理器::寻访弟子方法(继业);  // Recruited outright: owned, with no souls.
  ASSERT_TRUE(弟子Model::is拥有弟子(1002));
  open();
  finger.tap("VSCR_许愿弟子/点击0");
  finger.tap("BTN_许愿");
  EXPECT_EQ(takeToast(), "此弟子暂无魂魄可许");  // Whatever the roll.
  EXPECT_EQ(finger.find("TEXT_许愿次数").text, "0/1");
  EXPECT_TRUE(弟子Model::弟子魂魄List.empty());
  EXPECT_FALSE(M::许愿弟子(1002, 0));
  EXPECT_FALSE(M::许愿弟子(1002, 90));

  弟子管理器::寻访弟子方法(继业);  // Its souls now.
  const int 之前 = 魂魄(1002);
  EXPECT_TRUE(M::许愿弟子(1002, 0));
  EXPECT_EQ(魂魄(1002), 之前 + 5);
  EXPECT_EQ(M::许愿弟子name, "继业");
  EXPECT_FALSE(M::许愿弟子(1002, 90));
}

}  // namespace
