/*
 * Tests the master arts at two depths. The first fixture calls the store directly and checks how a
 * read fills the six arts and how feeding a soul raises one; the second opens the page and taps
 * through the one-click flow up to the claim it sends. Both put the same soul, 3015, into the
 * shared list and container and empty them afterwards. A reply is taken whole or not at all, so
 * cut ones must leave arts and souls untouched.
 */
#include "battle/lineup/lineup_store.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "monetisation/cards/card_store.h"
#include "qi/master_arts/master_arts_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 掌门诀数据;

class ArtReplies : public GameTest {
 protected:
  ArtReplies() {
    字诀组 = {};
    // The reset wipes the kinds too, so each art gets its index back as its kind.
    for (int 类型 = 0; 类型 < 6; ++类型) 字诀组.at(类型).类型 = 类型;
    const auto 耳鼠 = std::make_shared<弟子魂魄newData>(3015, 5);
    新弟子数据C::弟子魂魄列表 = {耳鼠};
    新弟子数据C::弟子魂魄容器 = {{3015, 耳鼠}};
    阵容数据::需要重新读取面板数据 = false;
  }
  ~ArtReplies() override {
    新弟子数据C::弟子魂魄列表.clear();
    新弟子数据C::弟子魂魄容器.clear();
  }

  static auto levelsAndPoints() {
    std::vector<std::tuple<int, int, int, int>> found;
    for (const auto& 字诀 : 字诀组) found.emplace_back(字诀.类型, 字诀.等级, 字诀.魄力, 字诀.加成);
    return found;
  }
};

// Each art's level comes before its points, and the bonus is the level times the art's own step.
TEST_F(ArtReplies, TheReadGivesEachArtItsLevelThenItsPoints) {
  // Six pairs of four-byte numbers, then one byte for the one-click uses of the day. Art 0 has
  // level 3 and 4 points, and its step of 25 makes a bonus of 75; art 2 has level 2 and a step of
  // 12, which makes 24.
  server.reply(
      "01 03000000 04000000  01000000 00000000  02000000 05000000"
      "   00000000 01000000  05000000 0f000000  07000000 1e000000  02");
  ASSERT_TRUE(向服务器读取资源信息());

  EXPECT_THAT(levelsAndPoints(),
              testing::ElementsAre(std::tuple(0, 3, 4, 75), std::tuple(1, 1, 0, 18), std::tuple(2, 2, 5, 24),
                                   std::tuple(3, 0, 1, 0), std::tuple(4, 5, 15, 50), std::tuple(5, 7, 30, 70)));
  EXPECT_EQ(今日一键升级次数, 2);
  EXPECT_EQ(升级所需魄力(字诀组.at(抗字诀)), 96);
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("d5{}00", kAccount)));
}

TEST_F(ArtReplies, AReadCutShortOrRefusedKeepsTheArts) {
  const auto before = levelsAndPoints();
  // These 48 bytes are enough for all six arts, eight bytes each; only the closing count is
  // missing, and still no art may change.
  EXPECT_ANY_THROW(资源返回处理(Reply(engine::fromHex("01" + std::string(96, '1')))));
  EXPECT_FALSE(资源返回处理(Reply(engine::fromHex("00"))));
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(levelsAndPoints(), before);
  // An empty reply brings up the network toast, whereas the refusal above stays silent.
  EXPECT_FALSE(资源返回处理(Reply()));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
}

TEST_F(ArtReplies, AFeedingTakesTheWholeAnswerBeforeTheSoulGoes) {
  // The level is whole but the points have two of their four bytes, so the soul must still be
  // there for another try.
  server.reply("01 05000000 0700");
  EXPECT_ANY_THROW(升级字诀(抗字诀, 3015));
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(新弟子数据C::弟子魂魄列表.size(), 1u);
  EXPECT_FALSE(阵容数据::需要重新读取面板数据);

  server.reply("00");
  EXPECT_FALSE(升级字诀(抗字诀, 3015));
  EXPECT_EQ(takeToast(), "网络波动,升级未成功,请稍后重试!");
  EXPECT_EQ(新弟子数据C::弟子魂魄列表.size(), 1u);

  server.reply("01 05000000 07000000");
  ASSERT_TRUE(升级字诀(抗字诀, 3015));
  EXPECT_EQ(takeToast(), "升级成功");
  EXPECT_EQ(levelsAndPoints().at(抗字诀), std::tuple(4, 5, 7, 50));
  EXPECT_TRUE(新弟子数据C::弟子魂魄列表.empty());
  EXPECT_TRUE(阵容数据::需要重新读取面板数据);
  // All three attempts send the same request: art 04, then soul 3015 as c70b, low byte first.
  EXPECT_THAT(server.frames(), testing::Each(fmt::format("d6{}04c70b00", kAccount)));
}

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
    // The page reads the arts when it opens: 48 zero bytes put every art at level 0 with no
    // points, and the last byte leaves no one-click use counted.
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

  // Picks the advertisement claims out of everything sent, since opening the page sends requests
  // of its own.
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
  // This button stands for purple, and the only soul owned is blue, so the choice is valid but
  // matches nothing.
  finger.tap("一键_乙级按钮");
  finger.tap("确定一键使用按钮");
  EXPECT_EQ(takeToast(), "没有可使用的魂魄");
  EXPECT_THAT(claims(), testing::IsEmpty());
}

TEST_F(OneClickArts, ClaimsForTheChosenArtAndQualities) {
  const int 岚誉点 = 资源管理器::广告积分;
  // Purple has no soul here, yet its mark is sent beside blue's: one matching quality is enough
  // for the claim to go out.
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
