#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "monetisation/cards/card_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

// The template hides the one-click button whenever the picker fills, so no player reaches it; the flow behind it
// is kept, and tried here with the button shown by hand.
class OneClickArts : public GameTest {
 protected:
  OneClickArts() {
    月卡数据::终身卡激活情况 = 1;  // Granted at once, without a video.
    资源管理器::等级 = 60;
    const auto 耳鼠 = std::make_shared<弟子魂魄newData>(3015, 5);  // Blue.
    新弟子数据C::弟子魂魄列表 = {耳鼠};
    新弟子数据C::弟子魂魄容器 = {{3015, 耳鼠}};
    server.reply("01" + std::string(96, '0') + "00");
    UIManager::instance->OpenUI("掌门诀");
    finger.settle();
    finger.tap("非强制新手引导/关闭按钮");
    finger.tap("升级血字诀");
    UIManager::instance->已创建页面("掌门诀").descendant("使用所有魂魄按钮").show();
    finger.tap("使用所有魂魄按钮");
  }
  ~OneClickArts() override {
    月卡数据::终身卡激活情况 = 0;
    新弟子数据C::弟子魂魄列表.clear();
    新弟子数据C::弟子魂魄容器.clear();
  }

  std::vector<std::string> claims() {
    std::vector<std::string> found;
    for (const auto& frame : server.frames())
      if (frame.starts_with(fmt::format("ff{}57", kAccount))) found.push_back(frame);
    return found;
  }
};

TEST_F(OneClickArts, RefusesWithoutAChoiceOrWithoutSoulsOfTheChosenQuality) {
  finger.tap("确定一键使用按钮");
  EXPECT_EQ(takeToast(), "未选择需要使用的魂魄类型");
  finger.tap("一键_乙级按钮");
  finger.tap("确定一键使用按钮");
  EXPECT_EQ(takeToast(), "没有可使用的魂魄");
  EXPECT_THAT(claims(), testing::IsEmpty());
}

TEST_F(OneClickArts, ClaimsForTheChosenArtAndQualities) {
  const int 岚誉点 = 资源管理器::广告积分;
  finger.tap("一键_乙级按钮");
  finger.tap("一键_丙级按钮");
  server.reply("010702");
  finger.tap("确定一键使用按钮");

  const auto sent = claims();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.at(0).substr(20, 2), "02");  // the type of advertisement
  EXPECT_EQ(sent.at(0).substr(30),
            "0000"
            "0100"
            "0100"
            "00");  // the art, purple, blue
  EXPECT_EQ(资源管理器::广告积分, 岚誉点 + 2);
  EXPECT_FALSE(UIManager::instance->已创建页面("掌门诀").descendant("一键使用魂魄操作面板").shown());
}

}  // namespace
