#include "firstgen/disciples/disciple_screen.h"

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/log.h"
#include "firstgen/disciples/old_rules.h"
#include "support/game_test.h"

namespace {

using namespace 弟子Model;

class DiscipleScreen : public GameTest {
 protected:
  DiscipleScreen() {
    弟子List.clear();
    弟子魂魄List.clear();
  }

  void open() {
    UIManager::instance->OpenUI("弟子UI");
    finger.settle();
  }

  弟子UIBase& screen() const {
    for (auto n = finger.find("BTN_正式培养").node; n; n = n.parent())
      if (auto* found = n.find<弟子UIBase>()) return *found;
    throw std::runtime_error("no disciple screen");
  }

  魂魄Ptr soul(int id, int count) {
    auto s = std::make_shared<弟子魂魄Data>(弟子魂魄Data{
        .id = id, .名字 = "圣僧", .魂魄数 = count, .List弟子魂魄icon = {{"Player/" + std::to_string(id)}}});
    弟子魂魄List.push_back(s);
    return s;
  }

  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

// Recruiting shows its pop-up only when it took place, with what the soul showed before it went.
TEST_F(DiscipleScreen, TheRecruitPopUpShowsOnlyASuccess) {
  soul(1004, 29);
  open();
  finger.tap("页签6");
  finger.tap("VSCR_招募/Content/item0/格/点击0");
  EXPECT_EQ(seen("TEXT_弟子魂魄详情名字"), "圣僧");
  getId获取当前已有魂魄(1004)->招募情况 = 招募情况::可招募;
  notify("查看魂魄信息", "1004");
  finger.settle();
  finger.tap("BTN_弟子魂魄招募");
  EXPECT_TRUE(finger.findAll("IMG_招募魂魄弹出框").empty());
  EXPECT_FALSE(is拥有弟子(1004));

  getId获取当前已有魂魄(1004)->魂魄数 = 30;
  finger.tap("BTN_弟子魂魄招募");
  EXPECT_TRUE(is拥有弟子(1004));
  EXPECT_TRUE(弟子魂魄List.empty());
  EXPECT_EQ(seen("TEXT_招募魂魄详情名字"), "圣僧");
  EXPECT_EQ(seen("TEXT_招募魂魄详情血量"), "130");
  EXPECT_EQ(finger.find("IMG_招募魂魄图片").node.image().picture().path, "Player/1004");
}

// The training page highlights the multiplier in force, also when it opens again.
TEST_F(DiscipleScreen, TheMultiplierInForceIsTheHighlightedOne) {
  弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(2002));
  open();
  const auto tint = [&](const char* name) { return finger.find(name).node.image().tint(); };
  finger.tap("VSCR_培养/Content/item0/格/点击2");
  EXPECT_EQ(tint("BTN_普通培养一次"), engine::Color::rgb(255, 235, 4));
  EXPECT_NEAR(tint("BTN_正式培养").r, 0.5, 0.01);  // Grey: no pills.
  finger.tap("BTN_普通培养十次");
  finger.tap("BTN_培养返回");
  finger.tap("VSCR_培养/Content/item0/格/点击2");
  EXPECT_EQ(screen().培养倍数, 10);
  EXPECT_EQ(tint("BTN_普通培养十次"), engine::Color::rgb(255, 235, 4));
  EXPECT_EQ(tint("BTN_普通培养一次"), engine::Color::white);
  finger.tap("BTN_正式培养");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("培养丹不足"));
}

// A disciple with no stat of 1 or more is refused at once, instead of drawing for ever.
TEST_F(DiscipleScreen, ARollWithNothingToLowerIsRefused) {
  弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(2002));
  open();
  finger.tap("VSCR_培养/Content/item0/格/点击2");
  auto& d = *getId获取当前已有弟子(2002);
  d.Hp总 = d.Atk总 = d.Def总 = 0;
  d.NeiL总 = 0.5f;
  EXPECT_FALSE(screen().新培养当前弟子());
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("该弟子已无属性可供培养"));
  d.Def总 = 1;
  EXPECT_TRUE(screen().新培养当前弟子());
}

TEST_F(DiscipleScreen, BackClosesTheScreenAndAnUnknownIdShowsTheDefaultRecord) {
  open();
  notify("查看弟子信息", "1000");
  finger.settle();
  EXPECT_EQ(seen("TEXT_弟子详情名字"), "");
  EXPECT_EQ(seen("TEXT_弟子详情血量"), "血：0");
  EXPECT_TRUE(finger.find("IMG_弟子图片").node.image().picture().path.empty());
  finger.tap("BTN_弟子详情返回");
  finger.tap("BTN_返回");
  EXPECT_FALSE(UIManager::instance->页面显示中("弟子UI"));
}

}  // namespace

namespace {

// Auto-training cannot open while the pill stock reads 0; shown by hand, its panel runs as the player set it.
TEST_F(DiscipleScreen, AutoTrainingAcceptsOnlyTheTickedPairs) {
  弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(2002));
  auto& d = *getId获取当前已有弟子(2002);
  d.潜力值 = 1000;
  open();
  finger.tap("VSCR_培养/Content/item0/格/点击2");
  finger.tap("BTN_自动培养");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("您的培养丹数量不足"));
  finger.waitOutToast();
  harness.wait(2s);

  screen().node().descendant("自动培养obj").show();
  finger.settle();
  finger.tap("BTN_开始培养");
  EXPECT_THAT(finger.visibleText(), testing::HasSubstr("清先选择可接受培养类型"));
  finger.tap("条件#3");  // +攻 −血.
  finger.tap("条件#4");
  finger.tap("条件#4");  // Ticked twice: as it was.
  EXPECT_EQ(培养属性List, (std::vector<培养data>{{2, 1}}));
  finger.tap("BTN_加一培养丹");  // Five rolls a press; the stock pays for no second press.
  EXPECT_EQ(finger.find("TEXT_自动培养次数").text, "5");
  const auto before = std::tuple(d.Def总, d.NeiL总);
  const float 攻 = d.Atk总, 血 = d.Hp总;
  finger.tap("BTN_开始培养");
  EXPECT_TRUE(screen().是否开始自动培养);
  harness.wait(2s);
  EXPECT_EQ(finger.find("TEXT_自动培养结束").text, "5");
  EXPECT_EQ(std::tuple(d.Def总, d.NeiL总), before);
  EXPECT_GE(d.Atk总 - 攻, 血 - d.Hp总);
  EXPECT_EQ(d.Atk总 - 攻 > 0, d.潜力值 < 1000);
  finger.tap("BTN_关闭结束自动培养obj");
  EXPECT_FALSE(screen().是否开始自动培养);
  EXPECT_EQ(finger.find("BTN_正式培养").text, "培养");
}

// The co-cultivation row's third button opens the travel-experience page with the disciple's id.
TEST_F(DiscipleScreen, TheTravelExperienceRowOpensItsPageWithTheDisciple) {
  open();
  std::vector<std::string> lines;
  engine::watchLog([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  notify("弟子阅历升级", "1001");
  finger.settle();
  engine::watchLog({});
  EXPECT_THAT(lines, testing::Contains("阅历升级弟子id1001"));
}

}  // namespace
