/*
 * Tests the daily sign-in, the six immortals, worship, the ingot shop with its older bag, and the
 * cold bed, partly by taps and partly by calls on their managers. The managers keep their state in
 * static members that outlast a test, so the fixture constructors reset them. Time comes from a
 * calendar that 日 sets; a screen takes up a new day when it is opened again, which is why tests
 * set the date, close and reopen.
 */
#include <gtest/gtest.h>

#include "core/ui/older/older_lists.h"
#include "core/ui/ui_manager.h"
#include "firstgen/bag/old_bag_stock.h"
#include "firstgen/daily/cold_bed.h"
#include "firstgen/daily/ingot_shop.h"
#include "firstgen/daily/sign_in.h"
#include "firstgen/daily/six_immortals.h"
#include "firstgen/daily/worship.h"
#include "firstgen/disciples/old_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using engine::DateTime;

class Daily : public GameTest {
 protected:
  // Runs before the constructor of the derived fixture, so its resets and the test itself start at
  // 10:00 on that day.
  Daily() { 日(2025, 6, 11); }

  static void 日(int y, int m, int d, int h = 10, int min = 0) { engine::calendar::set(DateTime::of(y, m, d, h, min)); }

  void close() {
    finger.tap("BTN_返回");
    finger.settle();
  }
  std::string seen(const std::string& name) const { return finger.find(name).text; }
};

// Sign-in.

class OldSignIn : public Daily {
 protected:
  using M = 签到管理器;

  OldSignIn() {
    M::签到List = {};
    M::累积签到数据List.clear();
    M::补签次数 = 0;
  }

  // The calendar of an account made on 2025-06-01, with these days of June signed.
  static void 日历(std::initializer_list<int> 已签) {
    // The order matters: the calendar counts from the day set here, and the chests are brought up
    // to date last, after the days are marked. June 3 stands at index 2.
    日(2025, 6, 1);
    M::重置是否签到数组();
    M::累积签到数据初始化();
    for (const int day : 已签) M::签到List.at(day - 1)->是否签到 = true;
    M::更新累积签到数据List();
  }
};

TEST_F(OldSignIn, AFirstOpeningBuildsACalendarFromToday) {
  openScreen("签到UI");
  EXPECT_EQ(M::签到List.front()->签到时间.day(), 11);
  // Thirty days: 11 to 30 June are twenty, and 1 to 10 July the rest.
  EXPECT_EQ(M::签到List.back()->签到时间.day(), 10);
  EXPECT_EQ(M::签到List.back()->签到时间.month(), 7);
  EXPECT_EQ(seen("TEXT_签到数字0"), "1");
  EXPECT_EQ(seen("BTN_签到"), "签到");
  finger.tap("BTN_签到");
  EXPECT_TRUE(M::签到List.front()->是否签到);
  EXPECT_EQ(seen("TEXT_总共签到次数"), "1");
  EXPECT_TRUE(finger.findAll("TEXT_签到数字0").empty());
  EXPECT_EQ(seen("TEXT_已签显示0"), "已签");
}

TEST_F(OldSignIn, AMissedDayIsMadeUpOnlyBeforeTodayAndSixTimesARun) {
  日历({1, 3});
  日(2025, 6, 3);
  EXPECT_FALSE(M::返回当前是否可签到());
  EXPECT_TRUE(M::判断是否可补签());
  M::补签();
  EXPECT_TRUE(M::签到List.at(1)->是否签到);
  EXPECT_EQ(M::补签次数, 1);
  EXPECT_FALSE(M::判断是否可补签());  // Nothing unsigned before today.

  // Days 4 to 9 were missed; on day 10, signed, six make-ups are allowed and no more.
  日(2025, 6, 10);
  M::签到();
  // These take days 4 to 8 and bring the count from 1 to 6; day 9, at index 8, stays open. Signed
  // are 1 to 3, 10 and these five, nine in all.
  for (int i = 0; i < 5; ++i) M::补签();
  EXPECT_EQ(M::补签次数, 6);
  EXPECT_FALSE(M::判断是否可补签());
  EXPECT_FALSE(M::签到List.at(8)->是否签到);
  EXPECT_EQ(M::返回签到总次数(), 9);
}

TEST_F(OldSignIn, ChestsAreClaimedOnceAndOnlyWhenReached) {
  日历({1});
  M::领取累积签到(0);
  EXPECT_EQ(takeToast(), "未达到领取满足次数");
  EXPECT_FALSE(M::累积签到数据List.at(0)->是否领取);
  日(2025, 6, 2);
  // Signing in pays 5, and the first chest, reached with the second signed day, pays 10, which
  // makes 15; the second claim adds nothing.
  const int 元宝 = 资源管理器::元宝;
  M::签到();
  EXPECT_EQ(资源管理器::元宝, 元宝 + 5);
  M::领取累积签到(0);
  EXPECT_TRUE(M::累积签到数据List.at(0)->是否领取);
  EXPECT_EQ(资源管理器::元宝, 元宝 + 15);
  M::领取累积签到(0);
  EXPECT_EQ(takeToast(), "已领取本次通用奖励");
  EXPECT_EQ(资源管理器::元宝, 元宝 + 15);
}

TEST_F(OldSignIn, TheDayAfterTheThirtiethStartsAFreshCalendarButKeepsTheMakeUpCount) {
  日历({1, 2});
  M::补签次数 = 4;
  // The thirtieth day still belongs to the calendar, so the two signed days remain; 1 July is the
  // first day past it.
  日(2025, 6, 30);
  M::判断是否重置();
  EXPECT_EQ(M::返回签到总次数(), 2);
  日(2025, 7, 1);
  M::判断是否重置();
  EXPECT_EQ(M::返回签到总次数(), 0);
  EXPECT_EQ(M::签到List.front()->签到时间.day(), 1);
  EXPECT_FALSE(M::累积签到数据List.at(0)->是否满足条件);
  EXPECT_EQ(M::补签次数, 4);
}

// With every day gone and some unsigned, the make-up finds the first of them.
TEST_F(OldSignIn, WithNoDayTodayAMakeUpTakesTheFirstUnsignedDay) {
  日历({1});
  // 5 July is past the calendar's end, so no entry is today's. Of the days gone by, 1 June is
  // signed and 2 June is the first to make up.
  日(2025, 7, 5);
  EXPECT_TRUE(M::判断是否可补签());
  M::补签();
  EXPECT_TRUE(M::签到List.at(1)->是否签到);
}

TEST_F(OldSignIn, MakingTheAccountBuildsTheCalendar) {
  资源管理器::存储建号时间();
  EXPECT_EQ(M::签到List.front()->签到时间.day(), 11);
  EXPECT_EQ(M::上次签到时间, 资源管理器::建号时间);
  EXPECT_EQ(M::累积签到数据List.size(), 5u);
}

// Six immortals.

class OldSixImmortals : public Daily {
 protected:
  using M = 桃谷六仙管理器;

  OldSixImmortals() {
    M::六仙数值 = {};
    M::上次投掷时间 = {};
    M::当前投掷次数 = M::当前继续投掷次数 = M::收获仙缘数量 = 0;
    资源管理器::仙缘 = 0;
    弟子Model::弟子List.clear();
  }
};

TEST_F(OldSixImmortals, PeachesYieldFate) {
  const std::array 表{0, 0, 0, 10, 30, 40, 60};
  for (int 桃 = 0; 桃 <= 6; ++桃) {
    // A 0 is a peach. The first 桃 dice get 0 and the others 1 to 4, so the number of peaches is
    // exact; the last round leaves six for the check after the loop.
    for (int i = 0; i < 6; ++i) M::六仙数值.at(i) = i < 桃 ? 0 : 1 + i % 4;
    M::判断获得仙缘值数量();
    EXPECT_EQ(M::收获仙缘数量, 表.at(桃)) << 桃;
  }
  EXPECT_TRUE(M::判断六仙是否满桃());
}

TEST_F(OldSixImmortals, AReThrowKeepsThePeachesAndSortsTheDice) {
  // The dice fall at random, so the rules are checked over twenty throws. The three peaches at the
  // start are the least that may remain.
  for (int n = 0; n < 20; ++n) {
    M::六仙数值 = {0, 0, 0, 2, 3, 4};
    M::继续投掷();
    EXPECT_TRUE(std::ranges::is_sorted(M::六仙数值));
    EXPECT_GE(M::返回桃的数量(), 3);
    EXPECT_EQ(M::收获仙缘数量, M::桃的仙缘(M::返回桃的数量()));
  }
}

TEST_F(OldSixImmortals, ThrowsAreRefusedPastTheDaysLimitsUntilTheNextDay) {
  openScreen("桃谷六仙UI");
  for (int i = 0; i < 3; ++i) {
    finger.tap("BTN_投掷");
    finger.tap("BTN_收获");
  }
  EXPECT_EQ(seen("TEXT_投掷次数"), "投掷:3/3");
  finger.tap("BTN_投掷");
  EXPECT_EQ(takeToast(), "今日的投掷已达上限");
  EXPECT_EQ(M::当前投掷次数, 3);

  M::当前继续投掷次数 = 5;
  M::六仙数值 = {0, 0, 0, 0, 0, 0};
  close();
  openScreen("桃谷六仙UI");
  EXPECT_EQ(M::当前投掷次数, 3);  // The same day.

  // One minute past midnight is enough: the date counts, not a full day since the last throw.
  日(2025, 6, 12, 0, 1);
  close();
  openScreen("桃谷六仙UI");
  EXPECT_EQ(seen("TEXT_投掷次数"), "投掷:0/3");
  EXPECT_EQ(seen("TEXT_继续投掷次数"), "继续投掷:0/5");
  EXPECT_EQ(M::六仙数值, (std::array{0, 0, 0, 0, 0, 0}));
}

TEST_F(OldSixImmortals, SixPeachesAreNotThrownAgainAndTheHarvestCreditsTheYield) {
  openScreen("桃谷六仙UI");
  finger.tap("BTN_投掷");
  M::六仙数值 = {0, 0, 0, 0, 0, 0};
  // The harvest credits the stored yield, so it is worked out again after the dice are set by
  // hand.
  M::判断获得仙缘值数量();
  finger.tap("BTN_继续投掷");
  EXPECT_EQ(takeToast(), "当前可获得最大仙缘,请收获");
  EXPECT_EQ(M::当前继续投掷次数, 0);
  finger.tap("BTN_收获");
  EXPECT_EQ(takeToast(), "收获仙缘:60");
  EXPECT_EQ(资源管理器::仙缘, 60);
  EXPECT_EQ(M::收获仙缘数量, 0);
  EXPECT_EQ(seen("TEXT_仙缘值"), "当前仙缘:60");
}

TEST_F(OldSixImmortals, FateRaisesTheChosenDisciplesLevelOneAtATime) {
  弟子Model::add弟子(1001);
  const auto 弟子 = 弟子Model::弟子List.back();
  openScreen("桃谷六仙UI");
  finger.tap("BTN_兑换仙缘");
  资源管理器::仙缘 = 3;
  finger.tap("BTN_消耗仙缘");
  EXPECT_EQ(takeToast(), "请选择弟子");
  EXPECT_EQ(资源管理器::仙缘, 3);

  finger.tap("VSCR_仙缘弟子/Content/item0/格/点击0");
  finger.tap("BTN_消耗仙缘");
  EXPECT_EQ(std::tuple(弟子->仙缘等级, 弟子->now仙缘经验, 资源管理器::仙缘), std::tuple(0, 3, 0));
  finger.tap("BTN_消耗仙缘");
  EXPECT_EQ(takeToast(), "仙缘不足");

  // Level 0 needs 5: the 3 already paid in and 2 of these 7 fill it. The other 5 stay with the
  // player, because a tap stops at the next level, which asks for 10.
  资源管理器::仙缘 = 7;
  finger.tap("BTN_消耗仙缘");
  EXPECT_EQ(std::tuple(弟子->仙缘等级, 弟子->max仙缘经验, 弟子->now仙缘经验, 弟子->记录消耗仙缘, 资源管理器::仙缘),
            std::tuple(1, 10, 0, 2, 5));
  EXPECT_EQ(takeToast(), "弟子" + 弟子->名字 + "仙缘等级升级");
  EXPECT_EQ(seen("VSCR_仙缘弟子/Content/item0/格/name3"), "仙缘等级:1");
  EXPECT_EQ(seen("VSCR_仙缘弟子/Content/item0/格/name5"), "仙缘经验:0/10");

  // Reopening the page clears the choice, and a raise waits for a new one.
  finger.tap("BTN_关闭仙缘兑换");
  finger.tap("BTN_兑换仙缘");
  finger.tap("BTN_消耗仙缘");
  EXPECT_EQ(takeToast(), "请选择弟子");
  EXPECT_EQ(资源管理器::仙缘, 5);
}

TEST_F(OldSixImmortals, TheBonusTextIsAWholeNumber) {
  弟子Model::add弟子(1001);
  弟子Model::弟子List.back()->仙缘等级 = 12;
  EXPECT_EQ(M::转化弟子仙缘List().at(0).字段.at(4), "仙缘hp+2200");
}

// Worship.

class OldWorship : public Daily {
 protected:
  using M = 参拜管理器;

  OldWorship() {
    M::上次参拜时间 = DateTime::of(2023, 1, 1);
    M::参拜次数 = M::奖励参拜次数 = 0;
  }

  // Opens the screen on that day and worships, with the toasts it showed, the last first.
  std::vector<std::string> 参拜(int day, int h = 10, int min = 0) {
    日(2025, 6, day, h, min);
    openScreen("参拜UI");
    finger.tap("BTN_参拜");
    std::vector<std::string> toasts;
    for (auto t = takeToast(); !t.empty(); t = takeToast()) toasts.push_back(t);
    // The reward window does not open on every day, so it is looked for first and closed before
    // the way back is tapped.
    if (!finger.findAll("BTN关闭奖励").empty()) finger.tap("BTN关闭奖励");
    close();
    return toasts;
  }
};

TEST_F(OldWorship, ThreeDaysThenEveryFiveEarnARewardAndAMissedDayStartsAgain) {
  EXPECT_EQ(参拜(1).at(0), "连续参拜3日才能获得参拜奖励");
  EXPECT_EQ(M::返回参拜次数显示(), "已参拜:1/3");
  参拜(2, 23, 59);
  // Two minutes later is the next day.
  const int 元宝 = 资源管理器::元宝;
  // The third day pays 50 and restarts the count with a goal of 5; days 4 to 8 then pay 150, which
  // makes the 200 below.
  参拜(3, 0, 1);
  EXPECT_EQ(M::返回参拜次数显示(), "已参拜:0/5");
  EXPECT_EQ(资源管理器::元宝, 元宝 + 50);
  for (int day = 4; day <= 7; ++day) EXPECT_EQ(参拜(day).at(0), "参拜不能中断");
  EXPECT_EQ(M::返回参拜次数显示(), "已参拜:4/5");
  参拜(8);
  EXPECT_EQ(M::返回参拜次数显示(), "已参拜:0/5");
  EXPECT_EQ(资源管理器::元宝, 元宝 + 200);

  // Day 9 was skipped: opening the screen is enough to set the goal back to 3, before any new
  // worship.
  日(2025, 6, 10);
  openScreen("参拜UI");
  EXPECT_EQ(seen("TEXT_参拜次数"), "已参拜:0/3");
}

TEST_F(OldWorship, ASecondWorshipOnADayIsRefused) {
  参拜(1);
  openScreen("参拜UI");
  finger.tap("BTN_参拜");
  EXPECT_EQ(takeToast(), "您今日已经参拜过来,请明天再来");
  EXPECT_EQ(seen("TEXT_参拜次数"), "已参拜:1/3");
}

// The shop.

class OldShop : public Daily {
 protected:
  OldShop() { 旧版库存::道具List.clear(); }
};

TEST_F(OldShop, TheExactPriceBuysAndOneLessIsRefused) {
  const int 价格 = 商店Model::instance->get商品价格(1060002);
  ASSERT_GT(价格, 0);
  openScreen("商店UI");
  资源管理器::元宝 = 价格 - 1;
  finger.tap("VSCR_商店/Content/item0/格/点击0");
  EXPECT_EQ(takeToast(), "灵石不足");
  EXPECT_EQ(资源管理器::元宝, 价格 - 1);
  EXPECT_EQ(旧版库存::数量(1060002), 0);

  资源管理器::元宝 = 价格;
  finger.tap("VSCR_商店/Content/item0/格/点击0");
  EXPECT_EQ(资源管理器::元宝, 0);
  EXPECT_EQ(旧版库存::数量(1060002), 1);
  EXPECT_EQ(seen("TEXT_购买成功描述"), "您购买的叫花鸡");
  EXPECT_EQ(seen("TEXT_购买成功描述1"), "已放入背包,可在背包中查看。");
}

TEST_F(OldShop, BothKeysListTheSameGoods) {
  const auto 商店 = GameMainData::通过ID获取数据("新商店列表").value();
  const auto 背包 = GameMainData::通过ID获取数据("新背包列表").value();
  ASSERT_EQ(商店.size(), 背包.size());
  for (std::size_t i = 0; i < 商店.size(); ++i) EXPECT_EQ(商店.at(i).字段, 背包.at(i).字段);
  EXPECT_EQ(商店.at(0).字段, (std::vector<std::string>{"叫花鸡", "名菜叫花鸡,食用后增加10点体力", "价格:20"}));
}

// What the shop sells goes into the older bag, each item on its own page, counted.
TEST_F(OldShop, TheBagListsWhatWasBoughtPageByPage) {
  资源管理器::元宝 = 1000;
  openScreen("商店UI");
  for (int i = 0; i < 2; ++i) {
    finger.tap("VSCR_商店/Content/item0/格/点击0");
    finger.tap("BTN_关闭购买成功窗口");
  }
  // Put straight into the stock to fill the other two pages. The two chickens share one entry, so
  // the full list has three.
  旧版库存::放入(1060004, 1);
  旧版库存::放入(1060037, 1);
  openScreen("旧版包裹UI");
  EXPECT_EQ(seen("VSCR_包裹常用/Content/item0/格/name0"), "叫花鸡╳2");
  EXPECT_EQ(GameMainData::通过ID获取数据("旧版包裹常用")->size(), 1U);
  finger.tap("BTN_旧版盒子");
  EXPECT_EQ(seen("VSCR_包裹盒子/Content/item0/格/name0"), "金箱子╳1");
  finger.tap("BTN_旧版材料");
  EXPECT_EQ(seen("VSCR_包裹材料/Content/item0/格/name0"), "一级玄铁╳1");
  const auto 全部 = GameMainData::通过ID获取数据("旧版包裹全部").value();
  ASSERT_EQ(全部.size(), 3U);
  EXPECT_EQ(全部.at(0).id, 1060002);
  EXPECT_TRUE(GameMainData::通过ID获取数据("旧版药匣")->empty());
}

// The cold bed.

class OldColdBed : public Daily {
 protected:
  using M = 寒床炼功管理器;

  OldColdBed() {
    M::今日炼功机会 = M::当前炼功次数 = M::当前炼功功力 = 0;
    M::上次炼功时间 = {};
    M::上次是否翻三倍 = false;
    资源管理器::元宝 = 1000;
    资源管理器::功力num = 0;
  }

  void 炼功() {
    finger.tap("BTN_炼功");
    // A turn takes time to play out; its result is there after this wait.
    harness.wait(1s);
  }
};

TEST_F(OldColdBed, TheMultiplierFollowsTheRollAndALowRollAfterATripleTriplesAgain) {
  struct Case {
    int r;
    bool 翻三倍之前;
    float 倍数;
    bool 翻三倍之后;
  };
  // Rolls at the edges: below 70 doubles, 70 to 89 triples, and from 90 it is 1.5. After a triple,
  // a roll below 70 triples again and uses up the mark, while 90 leaves the mark standing.
  for (const auto& c : {Case{0, false, 2, false}, Case{69, true, 3, false}, Case{70, false, 3, true},
                        Case{89, false, 3, true}, Case{90, true, 1.5f, true}, Case{99, false, 1.5f, false}}) {
    M::上次是否翻三倍 = c.翻三倍之前;
    M::按点数翻倍(c.r);
    EXPECT_EQ(std::pair(M::当前翻倍倍数, M::上次是否翻三倍), std::pair(c.倍数, c.翻三倍之后)) << c.r;
  }
}

TEST_F(OldColdBed, AFullTrainingCostsTwoHundredAndFiftyAndIsCollected) {
  openScreen("寒床炼功UI");
  // The first turn is free and gives 8. The next three cost 50, 80 and 120, which takes the 1000
  // ingots to 750.
  炼功();
  EXPECT_EQ(seen("TEXT_本次炼功功力"), "8");
  EXPECT_EQ(seen("TEXT_炼功花费"), "需元宝:50");
  // Each paid turn multiplies the power by its roll, cut to a whole number, and says by how much.
  for (int turn = 2; turn <= 4; ++turn) {
    const int 之前 = M::当前炼功功力;
    炼功();
    const float 倍数 = M::当前翻倍倍数;
    EXPECT_EQ(M::当前炼功功力, static_cast<int>(倍数 * static_cast<float>(之前))) << turn;
    ASSERT_TRUE(倍数 == 1.5f || 倍数 == 2.f || 倍数 == 3.f) << 倍数;
    const std::string 翻 = 倍数 == 1.5f ? "1.5" : 倍数 == 2.f ? "2" : "3";
    EXPECT_EQ(takeToast(), "炼功成功,功力翻" + 翻 + "倍") << turn;
  }
  EXPECT_EQ(资源管理器::元宝, 750);
  EXPECT_EQ(M::当前炼功次数, 4);
  EXPECT_TRUE(finger.findAll("BTN_炼功").empty());
  EXPECT_EQ(seen("TEXT_炼功花费"), "");
  const int 功力 = M::当前炼功功力;
  EXPECT_GE(功力, 27);  // 8 × 1.5 × 1.5 × 1.5 at the least.
  finger.tap("BTN_收功");
  EXPECT_EQ(takeToast(), "获得功力" + std::to_string(功力));
  EXPECT_EQ(资源管理器::功力num, 功力);
  EXPECT_EQ(seen("TEXT_当日炼功次数"), "炼功次数:1/3");
}

TEST_F(OldColdBed, TooFewIngotsAndTheDaysLimitRefuseATurn) {
  openScreen("寒床炼功UI");
  炼功();
  资源管理器::元宝 = 49;
  finger.tap("BTN_炼功");
  EXPECT_EQ(takeToast(), "元宝不足");
  EXPECT_EQ(M::当前炼功次数, 1);

  // The ingots are still at 49, so this toast also shows that the limit is checked before the
  // price.
  M::今日炼功机会 = 3;
  finger.tap("BTN_炼功");
  EXPECT_EQ(takeToast(), "今日炼功次数已经用完");
  日(2025, 6, 12);
  close();
  openScreen("寒床炼功UI");
  EXPECT_EQ(seen("TEXT_当日炼功次数"), "炼功次数:0/3");
}

// A collect in the middle of a paid turn would multiply a power already paid out.
TEST_F(OldColdBed, ACollectDuringATurnDoesNothing) {
  openScreen("寒床炼功UI");
  炼功();
  // No wait here, so the turn is still running when both collect buttons are tapped; it then ends
  // as usual.
  finger.tap("BTN_炼功");
  finger.tap("BTN_收功");
  finger.tap("BTN_收功1");
  EXPECT_EQ(资源管理器::功力num, 0);
  EXPECT_EQ(M::今日炼功机会, 0);
  harness.wait(1s);
  EXPECT_EQ(M::当前炼功次数, 2);
  EXPECT_GT(M::当前炼功功力, 8);
}

TEST_F(OldColdBed, LeavingInTheMiddleOfATurnEndsItAtOnce) {
  openScreen("寒床炼功UI");
  炼功();
  finger.tap("BTN_炼功");
  // Leaving counts the turn as done, paid with 50. The turn after it costs 80, from 950 to 870.
  close();
  EXPECT_EQ(M::当前炼功次数, 2);
  EXPECT_EQ(资源管理器::元宝, 950);
  openScreen("寒床炼功UI");
  炼功();
  EXPECT_EQ(M::当前炼功次数, 3);
  EXPECT_EQ(资源管理器::元宝, 870);
}

TEST_F(OldColdBed, ATrainingCollectedAfterMidnightLeavesTheNewDayCountAtZero) {
  日(2025, 6, 11, 23, 58);
  openScreen("寒床炼功UI");
  炼功();
  // The page stays open over midnight. The power is still paid out, but a training begun the day
  // before does not count towards the new day.
  日(2025, 6, 12, 0, 2);
  finger.tap("BTN_收功1");
  EXPECT_EQ(资源管理器::功力num, 8);
  EXPECT_EQ(M::今日炼功机会, 0);
}

}  // namespace
