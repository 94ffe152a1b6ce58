/*
 * Tests the breakthrough page on one disciple and one soul record that open puts in the shared
 * lists. The lists are filled before OpenUI, which names the disciple by id alone, and open
 * returns the listed record itself, so a test sees what a tap changes in it. A breakthrough pays
 * the price shown and redraws the page for the next layer.
 */
#include "core/ui/ui_manager.h"
#include "firstgen/disciples/old_store.h"
#include "support/game_test.h"

namespace {

using namespace 弟子Model;

class BreakthroughScreen : public GameTest {
 protected:
  // 2002 comes from the search, which keeps the record's own breakthrough values.
  弟子Ptr open(int 突破等级, int 魂魄数) {
    auto d = std::make_shared<弟子Data>();
    d->id = 2002;
    d->名字 = "狂父";
    d->品质 = 弟子品质::乙;
    d->突破等级 = 突破等级;
    弟子List = {d};
    弟子魂魄List = {std::make_shared<弟子魂魄Data>(弟子魂魄Data{.id = 2002, .魂魄数 = 魂魄数})};
    UIManager::instance->OpenUI("突破UI", "2002");
    finger.settle();
    return d;
  }

  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

TEST_F(BreakthroughScreen, TooFewSoulsChangeNothing) {
  const auto d = open(2, 29);
  EXPECT_EQ(seen("TEXT_所需魂魄"), "需要魂魄: 30");
  EXPECT_EQ(seen("TEXT_突破弟子品质"), "品质乙");
  EXPECT_EQ(seen("TEXT_突破弟子拥有数量"), "拥有狂父魂魄:29");
  finger.tap("BTN_突破");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("所需魂魄不足"));
  EXPECT_EQ(std::tuple(d->突破等级, getId获取当前已有魂魄(2002)->魂魄数), std::tuple(2, 29));
  harness.wait(2s);
  EXPECT_THAT(finger.visibleText(), testing::Not(testing::HasSubstr("所需魂魄不足")));
}

TEST_F(BreakthroughScreen, EnoughSoulsBreakThroughAndShowTheNextLayer) {
  // 35 souls less the price of 30 leave 5, and layer 3 then asks for 45.
  const auto d = open(2, 35);
  // Set with the page already open, so the 51 below shows that the tap redraws the attributes.
  d->each_突破Atk = 51;
  finger.tap("BTN_突破");
  EXPECT_EQ(std::tuple(d->突破等级, getId获取当前已有魂魄(2002)->魂魄数), std::tuple(3, 5));
  EXPECT_EQ(seen("TEXT_武学层次"), "层次:3");
  EXPECT_EQ(seen("TEXT_武学下级层次"), "层次:4");
  EXPECT_EQ(seen("TEXT_所需魂魄"), "需要魂魄: 45");
  EXPECT_EQ(seen("突破当前属性Grid/数值"), "51");

  finger.tap("BTN_打开武学自悟界面");
  EXPECT_TRUE(finger.findAll("TEXT_武学层次").empty());
  finger.tap("BTN_打开突破页面");
  EXPECT_EQ(seen("TEXT_武学层次"), "层次:3");
  finger.tap("BTN_返回");
  EXPECT_FALSE(UIManager::instance->页面显示中("突破UI"));
}

TEST_F(BreakthroughScreen, ADiscipleThatIsNotOwnedShowsTheDefaultRecord) {
  open(0, 0);
  UIManager::instance->OpenUI("突破UI", "1000");
  finger.settle();
  EXPECT_EQ(seen("TEXT_突破弟子名字"), "");
  EXPECT_EQ(seen("TEXT_武学层次"), "层次:0");
  EXPECT_EQ(seen("TEXT_所需魂魄"), "需要魂魄: 0");
}

}  // namespace
