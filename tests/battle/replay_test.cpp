// Battle replies written by hand, from the bytes to the settlement screen.
#include "battle/lineup/lineup_store.h"
#include "battle/replay/battle_reply.h"
#include "battle/replay/effects/effect_pool.h"
#include "battle/replay/effects/effect_words.h"
#include "battle/replay/effects/skill_effect.h"
#include "core/ui/ui_manager.h"
#include "data/constants.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "engine/private/drawn_images.h"
#include "engine/save.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Won with grade 1; sect experience 300 at level 12; 20 prestige and 500 silver; no disciples and no rewards.
const std::string kSettlement = "01 01 2c010000 0c00 1400 f4010000 00000000 00 00";

// Two units on the left and one on the right, with 1000, 900 and 2000 health.
const std::string kEntry = "02 01  e803 e8030000 00  e903 84030000 00  ea03 d0070000 00";

const std::string kLongWait = " 00 02 3c00";

std::string counted(const std::string& list) {
  const auto size = engine::fromHex(list).size();
  return fmt::format(" {:02x}{:02x} {}", size & 0xff, size >> 8, list);
}

std::string report(const std::string& script, int grade = 0, const std::string& words = "") {
  return fmt::format("01 {:02x} 6400 5000", grade) + counted(kEntry) + counted("2d01 0002") + counted(script) +
         counted(words) + " 0000 0000 0000";
}

TEST(BattleReply, ReadsBothBlocksOnOneCursor) {
  Reply reply(
      engine::fromHex("01  02 02 2c010000 0c00 feff f4010000 28000000  02 0a000000 0300 00000000 0000"
                      "01 00 3c00 02000000"
                      "02 01 6400 ffff  0100 a1  ffff  0200 c1c2  0100 d1  0100 e1  0100 f1  0100 f2  77"));
  const auto 结算 = 解析返回字节工具::读取战斗结算(reply);
  EXPECT_THAT((std::array{结算.战斗结果, 结算.战斗结果类型, 结算.最新门派经验, 结算.最新门派等级, 结算.add门派经验,
                          结算.add银两, 结算.弟子获得经验值}),
              ElementsAre(2, 2, 300, 12, -2, 500, 40));
  EXPECT_THAT(结算.弟子最新经验List, ElementsAre(10, 0));
  EXPECT_THAT(结算.弟子最新等级List, ElementsAre(3, 0));
  EXPECT_THAT(结算.奖励list, ElementsAre(奖励展示Data(0, 60, 2)));

  const auto 战报 = 解析返回字节工具::读取战报(reply);
  EXPECT_FALSE(战报.是否胜利);
  EXPECT_THAT((std::array{战报.战斗结果类型, 战报.左边气势, 战报.右边气势}), ElementsAre(1, 100, -1));
  EXPECT_THAT(战报.第一轮入场_战报, ElementsAre(0xa1));
  EXPECT_THAT(战报.开战前buff展示_战报, ElementsAre());
  EXPECT_THAT(战报.第一轮战斗_战报, ElementsAre(0xc1, 0xc2));
  EXPECT_THAT(战报.第一轮开战前弹字_战报, ElementsAre(0xd1));
  EXPECT_THAT(战报.第二轮战斗_战报, ElementsAre(0xf1));
  EXPECT_THAT(战报.第二轮开战前弹字_战报, ElementsAre(0xf2));
  EXPECT_EQ(reply.u8(), 0x77);
}

TEST(BattleReply, ARefusalOrAShortReplyStoresNothing) {
  Reply refusal(engine::fromHex("65" + kSettlement)), cut(engine::fromHex("01 01 01 2c010000"));
  解析返回字节工具::通用战斗结果返回处理(refusal);
  解析返回字节工具::战斗战报返回处理(refusal);
  EXPECT_EQ(refusal.cursor(), 1);
  EXPECT_ANY_THROW(解析返回字节工具::通用战斗结果返回处理(cut));
  EXPECT_FALSE(战斗结算管理器C::本场战斗结算);
}

TEST(EffectWords, KeepTheirNumbers) {
  const std::map<int, std::string> texts = {{0, "追击"},  {33, "分驼肉·回命"}, {45, "震击"}, {46, "透击"},
                                            {48, "回命"}, {93, "关掉护盾"},    {94, "94"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(特效字文本(id), text);
  EXPECT_EQ(特效字名字(72), "八面玲珑_模仿法力");
}

class Replay : public GameTest {
 protected:
  Replay() {
    资源管理器::等级 = 12;
    资源管理器::银两 = 0;
  }

  // Returns as the script starts, if there are no words before it.
  void play(const std::string& battle, const std::string& settlement = kSettlement) {
    Reply reply(engine::fromHex("01" + settlement + battle));
    解析返回字节工具::通用战斗结果返回处理(reply);
    解析返回字节工具::战斗战报返回处理(reply, "<b>甲</b>", "乙");
    harness.wait(1.25s);
  }

  bool showing(const std::string& screen) { return UIManager::instance->页面显示中(screen); }
  // The battle screen's effects of that skill, in use or kept by the pool.
  static long effectsOf(int skill) {
    return std::ranges::count_if(UIManager::instance->已创建页面("战斗").descendants(), [&](const auto& node) {
      return node.name() == "技能特效" && node.template get<技能特效>().技能ID == skill;
    });
  }
  // The most effects of that skill that are there at once while the battle plays for that long.
  long mostEffectsWithin(engine::Seconds span, int skill) {
    long most = effectsOf(skill);
    for (engine::Seconds waited = 0s; waited < span; waited += 0.1s) {
      harness.wait(0.1s);
      most = std::max(most, effectsOf(skill));
    }
    return most;
  }
  // Plays a battle's report to its end and closes the battle.
  void fight(const std::string& battle) {
    Reply reply(engine::fromHex("01" + kSettlement + battle));
    解析返回字节工具::通用战斗结果返回处理(reply);
    解析返回字节工具::战斗战报返回处理(reply, "甲", "乙");
    harness.wait(10s);
    UIManager::instance->关闭所有UI();
  }
  bool seen(const std::string& name) { return !finger.findAll(name).empty(); }
  std::string textOf(const std::string& name) { return finger.find(name).text; }
};

TEST_F(Replay, ShowsNamesLiterallyAndTheBuffsOfEachSide) {
  play(report(kLongWait));
  EXPECT_EQ(textOf("T左侧名字"), "<b>甲</b>");
  EXPECT_EQ(textOf("T右侧气势"), "气势80");
  EXPECT_EQ(textOf("左侧text组/文字"), "震击");
  EXPECT_EQ(textOf("右侧text组/文字"), "追击");
}

TEST_F(Replay, AKillingBlowLeavesItsNumberAndAnUnknownOpIsSkipped) {
  // Op 7; then a critical, blocked hit of 950 that kills the second unit on the left.
  play(report("07 03 020202  02 0a 6f 0b b6030000 00000000" + kLongWait));
  harness.wait(0.25s);
  EXPECT_TRUE(seen("挡字") && seen("暴字"));
  harness.wait(0.4s);
  EXPECT_EQ(textOf("T暴击字"), "- 950");
  EXPECT_THAT(finger.visibleText(), testing::AllOf(HasSubstr("血1000"), Not(HasSubstr("血900"))));
  EXPECT_EQ(finger.findAll("T血量").size(), 2u);
}

TEST_F(Replay, ASkillsNumberEndsOnTheFullDamageAtEitherSpeed) {
  for (const int speed : {1, 3}) {
    engine::save::store("澜墟当前战斗速度", speed);
    play(report("00 02 0300  04 0b 00 00 07 eb030000 e5030000" + kLongWait));
    EXPECT_EQ(engine::time::scale(), speed);
    harness.wait((1.2s + 3s + 1.1s) / speed - 1.25s);
    EXPECT_EQ(textOf("T普伤字"), "-1003");
    UIManager::instance->关闭所有UI();
    EXPECT_EQ(engine::time::scale(), 1);
  }
}

// A wait is the time to draw the numbers that the hits after it will show, which takes a skill's hit five, and the
// pictures of the skill's effect, seven for 漫天火雨; each frame that shows one takes it. A report that names no such
// unit is left for the hit itself to meet.
TEST_F(Replay, TheNumbersAfterAWaitAreDrawnWhileItLastsAndTakenAsTheyAreShown) {
  engine::save::store("澜墟当前战斗速度", 3);
  play(report("00 02 0300  04 0b 00 00 07 eb030000 e5030000" + kLongWait));
  EXPECT_EQ(engine::drawingsAhead(), 5U + 7U);
  const auto file = fmt::format("{}/dremaunt-numbers-{}.png", testing::TempDir(), getpid());
  const auto number = [&] { return seen("T普伤字") ? textOf("T普伤字") : ""; };
  for (int frame = 0; frame < 90 && number() != "-1003"; ++frame) {
    harness.step();
    harness.shot(file);
  }
  std::remove(file.c_str());
  EXPECT_EQ(number(), "-1003");
  EXPECT_EQ(engine::drawingsAhead(), 0U);

  UIManager::instance->关闭所有UI();
  play(report("00 02 0300  04 0b 00 32 07 eb030000 e5030000" + kLongWait));
  EXPECT_EQ(engine::drawingsAhead(), 0U);
  harness.wait(1s);
  EXPECT_EQ(takeFaults(), 1);

  // Past a wait of no time; and what a battle closed before its hits drew for them is forgotten with it.
  UIManager::instance->关闭所有UI();
  play(report("00 02 0300  00 02 0000  04 0b 00 00 07 f1030000 e5030000" + kLongWait));
  EXPECT_EQ(engine::drawingsAhead(), 5U);  // the effect's pictures are kept drawn already
  UIManager::instance->关闭所有UI();
  EXPECT_EQ(engine::drawingsAhead(), 0U);
}

// The great skill's animation fills the screen with the largest pictures that a battle shows: the wait before it draws
// them, each once, and a battle closed before it forgets them.
TEST_F(Replay, TheWaitBeforeAGreatSkillDrawsItsAnimationsPictures) {
  play(report("00 02 0300  43 03 00 8200" + kLongWait));
  EXPECT_EQ(engine::drawingsAhead(), 8U);  // as many of its ten as there is room for at this window's pixels
  UIManager::instance->关闭所有UI();
  EXPECT_EQ(engine::drawingsAhead(), 0U);
}

TEST_F(Replay, ARevivedUnitFallsAndStandsAgain) {
  play(report("02 0a 00 02 d0070000 00000000  0e 07 00 00 00 58020000" + kLongWait));
  harness.wait(1.3s);
  EXPECT_THAT(finger.visibleText(), HasSubstr("血0"));
  harness.wait(0.7s);
  EXPECT_THAT(finger.visibleText(), HasSubstr("血600"));
}

TEST_F(Replay, WordsBeforeTheFightTakeTurnsAndAShieldEndsWithItsBattle) {
  play(report(kLongWait, 0, "5c 01 00 00  21 01 00 01 4c040000  27 01 00 00"));
  harness.wait(0.3s);
  EXPECT_THAT(finger.visibleText(),
              testing::AllOf(HasSubstr("分驼肉·回命"), HasSubstr("血1100"), Not(HasSubstr("九幽"))));
  harness.wait(0.8s);
  EXPECT_THAT(finger.visibleText(), HasSubstr("九幽莲花·重生"));
  EXPECT_TRUE(seen("护盾tx"));

  play(report(kLongWait));
  EXPECT_FALSE(seen("护盾tx"));
}

TEST_F(Replay, EverySkillHasAnEffectThatReturnsToThePoolOnce) {
  play(report(kLongWait));
  auto& pool = *poolMgr::instance;
  for (int id = 0; id < 95; ++id) pool.获取技能特效(id).show();
  const auto stranger = pool.获取技能特效(200);
  EXPECT_EQ(stranger.get<技能特效>().技能ID, 45);
  harness.wait(1.1s);
  EXPECT_FALSE(seen("技能特效"));

  const auto reused = pool.获取技能特效(7);
  EXPECT_LT(reused.siblingIndex(), stranger.siblingIndex());
  EXPECT_GT(pool.获取技能特效(7).siblingIndex(), stranger.siblingIndex());
}

// The first effect of a skill takes long to make, so as many as strike at once are made as the report arrives; the
// pool keeps them, and battle after battle makes nothing more, even after a battle that strikes fewer at once.
TEST_F(Replay, ASkillsEffectIsMadeAsItsReportArrivesAndLaterBattlesMakeNoMore) {
  // Skill 7 strikes both units on the left at once, and once more when their effects are over; then the great skill
  // 开天辟地.
  const auto strike = [](const char* unit) { return fmt::format("04 0b 64 {} 07 eb030000 e5030000 ", unit); };
  const auto battle = report(strike("00") + strike("0a") + "00 02 0200 " + strike("00") + "43 03 00 8200" + kLongWait);
  const auto lighter = report(strike("00") + "00 02 0200 " + strike("0a") + kLongWait);
  std::vector<long> effects, nodes;
  for (int fought = 0; fought < 5; ++fought) {
    Reply reply(engine::fromHex("01" + kSettlement + (fought == 3 ? lighter : battle)));
    解析返回字节工具::通用战斗结果返回处理(reply);
    解析返回字节工具::战斗战报返回处理(reply, "甲", "乙");
    effects.push_back(effectsOf(7));
    harness.wait(10s);
    UIManager::instance->关闭所有UI();
    nodes.push_back(std::ssize(UIManager::instance->已创建页面("战斗").descendants()));
  }
  EXPECT_THAT(effects, ElementsAre(2, 2, 2, 2, 2));
  EXPECT_THAT(nodes, Each(nodes.at(0)));
}

// Between battles the pool keeps no more than a bound, about two battles' worth, and lets go first of the skills fought
// the longest ago; a battle's own need is made whatever it is.
TEST_F(Replay, ThePoolKeepsABoundedNumberOfEffectsLettingTheOldestSkillsGo) {
  const auto strikes = [](int skill, int count) {
    std::string script;
    for (int k = 0; k < count; ++k) script += fmt::format("04 0b 64 00 {:02x} eb030000 e5030000 ", skill);
    return report(script + kLongWait);
  };
  fight(strikes(9, 3));
  fight(strikes(7, 30));
  EXPECT_EQ(effectsOf(9), 3) << "kept, though the last battle had no use for them";

  fight(strikes(3, 6));
  EXPECT_EQ(effectsOf(9), 0) << "the skill fought the longest ago goes first";
  EXPECT_EQ(effectsOf(7), 30);
  EXPECT_EQ(effectsOf(3), 6);

  fight(strikes(9, 2));
  EXPECT_EQ(effectsOf(7), 28);
  EXPECT_EQ(effectsOf(3), 6);

  fight(strikes(7, 40));
  EXPECT_EQ(effectsOf(7), 40);
  EXPECT_EQ(effectsOf(3) + effectsOf(9), 0);
}

// Strikes that fall close together need effects of their own for a moment, which is rare: those are made as the
// strike comes and let go of as they end, and the pool keeps as many of each skill as one of its strikes has shown.
TEST_F(Replay, WhatStrikesCloseTogetherNeedIsMadeAsTheyStrikeAndLetGoAsTheyEnd) {
  // Both units on the left are struck at once, and again a fifth of a second later: by skill 7, or by two skills
  // without a look of their own, which share the fallback's effects.
  const auto close = [](int first, int second) {
    const auto both =
        fmt::format("04 0b 64 00 {:02x} eb030000 e5030000 04 0b 64 0a {:02x} eb030000 e5030000 ", first, second);
    return report(both + "00 02 0002 " + both + kLongWait);
  };
  const auto arrive = [](const std::string& battle) {
    Reply reply(engine::fromHex("01" + kSettlement + battle));
    解析返回字节工具::通用战斗结果返回处理(reply);
    解析返回字节工具::战斗战报返回处理(reply, "甲", "乙");
  };
  for (const auto& [first, second, look] : {std::tuple{7, 7, 7}, std::tuple{200, 201, 45}}) {
    for (int fought = 0; fought < 2; ++fought) {
      arrive(close(first, second));
      EXPECT_EQ(effectsOf(look), 2) << "made as the report arrives, skill " << first;
      EXPECT_EQ(mostEffectsWithin(10s, look), 4) << "skill " << first;
      EXPECT_EQ(effectsOf(look), 2) << "skill " << first;
      UIManager::instance->关闭所有UI();
    }
  }

  fight(report("04 0b 64 00 07 eb030000 e5030000 " + kLongWait));
  EXPECT_EQ(effectsOf(7), 2) << "a lone strike later leaves what a strike of two has shown";
  EXPECT_EQ(effectsOf(45), 2) << "kept for skills not fought in the latest battle";

  // A battle closed while the second strike shows: all four come back at once, and two stay.
  arrive(close(7, 7));
  for (int frame = 0; frame < 300 && effectsOf(7) < 4; ++frame) harness.step();
  ASSERT_EQ(effectsOf(7), 4);
  UIManager::instance->关闭所有UI();
  harness.step();
  EXPECT_EQ(effectsOf(7), 2);
}

// Effects outlive a short wait: strikes of one skill a fifth of a second apart are shown together; a great skill holds
// the script up as a wait, and the second strike after it takes the first one's effect again.
TEST_F(Replay, StrikesCloserThanAnEffectLastsAreShownTogether) {
  const auto strike = [](const char* unit, int skill) {
    return fmt::format("04 0b 64 {} {:02x} eb030000 e5030000 ", unit, skill);
  };
  for (const auto& [script, skill, apart] : {std::tuple{strike("00", 7) + "00 02 0002 " + strike("0a", 7), 7, 2},
                                             std::tuple{strike("00", 9) + "43 03 00 8200 " + strike("0a", 9), 9, 1}}) {
    Reply reply(engine::fromHex("01" + kSettlement + report(script + kLongWait)));
    解析返回字节工具::通用战斗结果返回处理(reply);
    解析返回字节工具::战斗战报返回处理(reply, "甲", "乙");
    EXPECT_EQ(mostEffectsWithin(10s, skill), apart) << script;
    EXPECT_EQ(effectsOf(skill), 1) << script;
    UIManager::instance->关闭所有UI();
  }
}

TEST_F(Replay, TheSpeedButtonWaitsForLevelTen) {
  资源管理器::等级 = 9;
  engine::save::store("澜墟当前战斗速度", 3);
  play(report(kLongWait));
  finger.tap("加速按钮");
  EXPECT_THAT(takeToast(), HasSubstr("10级"));
  EXPECT_EQ(engine::time::scale(), 1);
}

TEST_F(Replay, ASkipDuringTheContestEndsTheReplayOnce) {
  play(report("", 2));
  harness.wait(0.5s);
  EXPECT_TRUE(seen("FightWithinManaAndHp"));
  finger.tap("Skip");
  harness.wait(0.5s);
  finger.tap("关闭按钮");
  harness.wait(3s);
  EXPECT_FALSE(showing("战斗") || showing("战斗结算"));
}

TEST_F(Replay, NoSettlementFollowsAGradeOfThreeOrATowerFight) {
  play(report("", 3));
  harness.wait(1s);
  EXPECT_FALSE(showing("战斗") || showing("战斗结算"));

  战斗结算管理器C::战斗类型 = 战斗结算管理器C::血战;
  play(report(""));
  harness.wait(1s);
  EXPECT_FALSE(showing("战斗") || showing("战斗结算"));
}

TEST_F(Replay, AFlawedReportStillEndsInTheSettlement) {
  play(report("05 02 03 01" + kLongWait));
  harness.wait(1s);
  EXPECT_EQ(takeFaults(), 1);
  EXPECT_TRUE(showing("战斗结算"));
}

TEST_F(Replay, ASettlementIsBookedOnceHoweverOftenItIsShown) {
  const auto 弟子 = std::make_shared<弟子newData>(弟子基础属性{.唯一ID = 1000, .弟子等级 = 4});
  新弟子数据C::甲弟子容器[1000] = 弟子;
  阵容数据::阵容ID数组 = {0, 1000};
  play(report("0a 02 0718"), "01 01 2c010000 0c00 1400 f4010000 28000000  02 00000000 0000 0a000000 0500  00");
  for (int showings = 0; showings < 2; ++showings) {
    harness.wait(2.5s);
    EXPECT_EQ(资源管理器::银两, 500);
    EXPECT_EQ(弟子->弟子等级, 5);
    EXPECT_EQ(server.frames().size(), 1u);  // The read of its new values.
    EXPECT_EQ(textOf("T回合数") + textOf("level") + textOf("level_new"), "745");
    EXPECT_TRUE(seen("星星1") && !seen("星星2") && !seen("失败提示语"));
    finger.tap("重播按钮");
  }
}

TEST_F(Replay, ASettlementWithoutAReplayHasNoRoundsAndPaysForSectLevels) {
  资源管理器::等级 = 9;
  资源管理器::元宝 = 0;
  战斗结算管理器C::本场战斗回合 = 7;
  战斗结算管理器C::接收战斗结算({.战斗结果 = 2, .最新门派等级 = 11, .奖励list = {{奖励类型::银两, 0, 5}}});
  战斗结算管理器C::战斗结束打开战斗结算(false);

  const auto screen = UIManager::instance->已创建页面("战斗结算");
  EXPECT_EQ(资源管理器::元宝, 100);
  EXPECT_EQ(screen.text("T回合数").get(), "");
  for (const auto* name : {"重播按钮", "关闭按钮", "星星0"}) EXPECT_FALSE(screen.descendant(name).shown()) << name;
  for (const auto* name : {"查看奖励", "失败提示语"}) EXPECT_TRUE(screen.descendant(name).shown()) << name;
}
}  // namespace

namespace {

TEST_F(Replay, AMalformedSettlementBooksNothing) {
  const auto 弟子 = std::make_shared<弟子newData>(弟子基础属性{.唯一ID = 1000, .弟子等级 = 4});
  新弟子数据C::甲弟子容器[1000] = 弟子;
  阵容数据::阵容ID数组 = {1000};
  const std::vector<战斗结算> flawed = {
      {.战斗结果 = 1, .战斗结果类型 = 3, .add银两 = 500},
      {.战斗结果 = 0, .add银两 = 500},
      {.战斗结果 = 1,
       .add银两 = 500,
       .弟子获得经验值 = 10,
       .弟子最新等级List = {5, 5, 5, 5, 5, 5, 5, 5},
       .弟子最新经验List = {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& 结算 : flawed) {
    战斗结算管理器C::接收战斗结算(结算);
    EXPECT_FALSE(engine::guarded("settling", [] { 战斗结算管理器C::战斗结束打开战斗结算(false); }));
    EXPECT_EQ(资源管理器::银两, 0);
    EXPECT_EQ(弟子->弟子等级, 4);
  }
  EXPECT_EQ(takeFaults(), 3);
}

// A dodging unit shrinks and grows back at an even pace.
TEST_F(Replay, ADodgeFlinchesLinearlyBothWays) {
  // The left's first unit dodges a blow.
  play(report("02 0a 64 64 00000000 00000000" + kLongWait));
  const auto 单位层 = UIManager::instance->已创建页面(GameConfig::战斗模块字符串).descendant("单位层");
  std::vector<float> 各帧{1};
  for (int i = 0; i < 40; ++i) {
    harness.step();
    float 最小 = 1;
    for (const auto& 单位 : 单位层.children()) 最小 = std::min(最小, std::abs(单位.scale().y));
    各帧.push_back(最小);
  }
  std::vector<float> 缩, 回;
  for (std::size_t i = 1; i < 各帧.size(); ++i) {
    const float 变化 = 各帧[i] - 各帧[i - 1];
    if (变化 < -1e-4f) 缩.push_back(-变化);
    if (变化 > 1e-4f) 回.push_back(变化);
  }
  ASSERT_GE(缩.size(), 5u);
  ASSERT_GE(回.size(), 8u);
  // The first and last frame of a leg may be partial.
  for (std::size_t i = 1; i + 1 < 缩.size(); ++i) EXPECT_NEAR(缩[i], 0.2f / 0.12f / 60, 0.002f) << "shrinking";
  for (std::size_t i = 1; i + 1 < 回.size(); ++i) EXPECT_NEAR(回[i], 0.2f / 0.17f / 60, 0.002f) << "growing";
}

}  // namespace
