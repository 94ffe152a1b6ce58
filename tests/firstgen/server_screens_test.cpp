/*
 * Plays the server for the level rewards, meridian, life extension, palace, card and fortune
 * screens; the dice model is also tested by itself. A test queues hex replies, opens a screen or
 * taps a button, then checks the frames sent, the toast, the labels and the static stores. Replies
 * are used in the order they were queued, so each must be queued before the opening or tap that
 * reads it, and a request that finds none gets no reply. Larger numbers in a reply take four
 * bytes, low byte first, while statuses and small counters take one.
 */
#include <fmt/core.h>

#include "core/account.h"
#include "core/net/older_request.h"
#include "core/ui/ui_manager.h"
#include "firstgen/server_screens/fortune_screens.h"
#include "firstgen/server_screens/level_rewards_screen.h"
#include "firstgen/server_screens/life_dice.h"
#include "firstgen/server_screens/life_extension_screen.h"
#include "firstgen/server_screens/meridian_screens.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerScreens : public GameTest {
 protected:
  // Every frame of these screens is one of two, whichever screen or action sends it.
  const std::string kPlain = fmt::format("65{}00", kAccount);
  // The byte must lie in 0 to 255, since a larger value would print three hex digits and shift the
  // frame. For example 15 gives 0f before the closing 00.
  static std::string argument(int byte) { return fmt::format("65{}{:02x}00", kAccount, byte); }

  std::string seen(const std::string& name) const { return finger.find(name).text; }
  bool shown(const std::string& name) const { return !finger.findAll(name).empty(); }
  template <class T>
  T& screen(const std::string& name) const {
    return UIManager::instance->已创建页面(name).get<T>();
  }
};

// Account 123 travels as 123001, whose bytes are 79 e0 01 with the low byte first, padded to
// eight. The argument is a single byte: 300 is 12c in hex, so only 2c is sent.
TEST_F(ServerScreens, FramesCarryTheAccountAndAtMostOneArgument) {
  当前角色().账号 = "123";
  EXPECT_EQ(engine::toHex(旧版请求::普通帧().bytes()), "6579e001000000000000");
  EXPECT_EQ(engine::toHex(旧版请求::参数帧(45).bytes()), "6579e00100000000002d00");
  EXPECT_EQ(engine::toHex(旧版请求::参数帧(300).bytes()), "6579e00100000000002c00");
}

TEST_F(ServerScreens, APackedByteGivesItsThreeDigits) {
  // Replies pack up to three small values into one byte as decimal digits, so 101 carries 1, 0 and
  // 1. The largest byte, 255, still splits correctly.
  for (const auto& [b, units, tens, hundreds] : {std::tuple(101, 1, 0, 1), {255, 5, 5, 2}, {9, 9, 0, 0}}) {
    EXPECT_EQ(旧版请求::个位(b), units) << b;
    EXPECT_EQ(旧版请求::十位(b), tens) << b;
    EXPECT_EQ(旧版请求::百位(b), hundreds) << b;
  }
}

// With no reply at all, each read and action toasts its own text and leaves the screen as it stood.
TEST_F(ServerScreens, NoReplyToastsTheActionsOwnText) {
  // Enough for the ten-draw to get as far as its request, because a draw that can't be paid for is
  // refused before any frame is sent. The last check shows that the failures spent none of it.
  资源管理器::元宝 = 5000;
  for (const auto& [page, press, text, still] : {std::tuple("练脉UI", "BTN_练功", "练功失败!", "BTN_练功"),
                                                 {"练脉UI", "BTN_收攻", "练功失败!", "BTN_练功"},
                                                 {"续命UI", "BTN_投掷", "资源获取失败!", "T投掷次数"},
                                                 {"大理皇宫UI", "十连抽按钮", "抽取失败!", "十连抽按钮"},
                                                 {"翻牌子UI", "牌4", "翻牌子失败!", "按钮父物体"}}) {
    openScreen(page);
    // The read made on opening fails as well, so its toast is taken first and the next one belongs
    // to the tap.
    EXPECT_EQ(takeToast(), "资源获取失败!") << page;
    finger.tap(press);
    EXPECT_EQ(takeToast(), text) << press;
    EXPECT_TRUE(shown(still)) << press;
    closeScreen(page);
  }
  EXPECT_EQ(资源管理器::元宝, 5000);
}

// Level-up rewards.

class LevelRewards : public ServerScreens {
 protected:
  void openWith(std::string_view state) {
    server.reply(state);
    openScreen("升级奖励UI");
  }
  // Hidden slots are skipped, so the list can be shorter than four. The masks below keep four
  // entries, where a hidden slot reads false just like an open one.
  std::vector<std::string> amounts() const {
    std::vector<std::string> out;
    for (int k = 0; k < 4; ++k) {
      if (shown(fmt::format("升级奖励{}", k))) out.push_back(seen(fmt::format("升级奖励{}/数量", k)));
    }
    return out;
  }
  std::vector<bool> masks() const {
    std::vector<bool> out;
    for (int k = 0; k < 4; ++k) out.push_back(shown(fmt::format("不能领奖遮挡{}", k)));
    return out;
  }
};

TEST_F(LevelRewards, AFreshAccountSeesTheFirstFourAllMasked) {
  资源管理器::等级 = 1;
  openWith("0000000000");
  EXPECT_THAT(server.frames(), ElementsAre(kPlain));
  EXPECT_THAT(amounts(), ElementsAre("50", "60", "100", "300"));
  EXPECT_EQ(seen("升级奖励2/标签"), "V1");
  EXPECT_FALSE(shown("升级奖励0/标签"));
  EXPECT_THAT(masks(), ElementsAre(true, true, true, true));
}

// 0 to 9 claimed: the tagless 900 comes back in the first slot, masked below level 45.
TEST_F(LevelRewards, OnceTheFirstTenAreClaimedTheFirstSlotShowsTheTenth) {
  资源管理器::等级 = 44;
  // The claims are decimal digits, three to a byte with the units first. Three bytes of 6f, which
  // is 111, mark rewards 0 to 8, and the units digit of 01 marks reward 9.
  openWith("6f6f6f0100");
  EXPECT_THAT(amounts(), ElementsAre("900", "1000", "1100", "1300"));
  EXPECT_FALSE(shown("升级奖励0/标签"));
  EXPECT_THAT(masks(), ElementsAre(true, true, true, true));

  资源管理器::等级 = 45;
  openWith("6f6f6f0100");
  EXPECT_THAT(masks(), ElementsAre(false, true, true, true));
}

// A slot with nothing to show is hidden and claims nothing, even after it showed a reward.
TEST_F(LevelRewards, AnUnfilledSlotIsHiddenAndSendsNothing) {
  资源管理器::等级 = 60;
  openWith("0000000000");
  // The first showing filled all four slots. Reopening with fewer rewards left shows whether the
  // fourth still holds its old one.
  closeScreen("升级奖励UI");
  openWith("6f6f6f0b00");  // Only 11 and 12 are left.
  EXPECT_THAT(amounts(), ElementsAre("900", "1100", "1300"));
  EXPECT_FALSE(shown("升级奖励3"));
  EXPECT_FALSE(shown("不能领奖遮挡3"));

  const auto before = server.frames().size();
  // The hidden slot has no button to tap, so its claim is called directly.
  screen<升级奖励UIBase>("升级奖励UI").领取奖励(3);
  EXPECT_EQ(server.frames().size(), before);
  EXPECT_EQ(takeToast(), "");
}

TEST_F(LevelRewards, AClaimSendsTheLevelAndTakesTheServersTotal) {
  资源管理器::等级 = 60;
  openWith("0000000000");
  server.reply("0132000000");  // 元宝 50.
  finger.tap("领取0");
  EXPECT_EQ(server.frames().back(), argument(3));
  EXPECT_EQ(takeToast(), "恭喜宗主!获得元宝50");
  EXPECT_EQ(资源管理器::元宝, 50);
  EXPECT_EQ(升级奖励Data::奖励领取情况.at(0), 1);
  EXPECT_THAT(amounts(), ElementsAre("60", "100", "300", "400"));

  // The reply's total is 1000, yet the toast says 300: it names the reward claimed, while the
  // total goes to the store. Slot 2 holds 300 by now because the first claim moved every later
  // reward up one slot.
  server.reply("01e8030000");
  finger.tap("领取2");
  EXPECT_EQ(server.frames().back(), argument(15));
  EXPECT_EQ(takeToast(), "恭喜宗主!获得元宝300");
}

// A refusal, a reply cut short and no reply at all change nothing.
TEST_F(LevelRewards, AFailedClaimChangesNothing) {
  资源管理器::等级 = 60;
  资源管理器::元宝 = 7;
  openWith("0000000000");
  // The last answer starts with the success status but stops inside the total, so a good status
  // alone must not mark the reward as claimed.
  for (const auto* answer : {"0032000000", "00", "013200"}) {
    server.reply(answer);
    finger.tap("领取0");
    EXPECT_EQ(takeToast(), "领取失败!") << answer;
  }
  finger.tap("领取0");
  EXPECT_EQ(takeToast(), "领取失败!");
  EXPECT_EQ(资源管理器::元宝, 7);
  EXPECT_EQ(升级奖励Data::奖励领取情况.at(0), 0);
  EXPECT_THAT(amounts(), ElementsAre("50", "60", "100", "300"));
}

// The gateway's lone zero byte after its notices is no state: the slots show what was held.
TEST_F(LevelRewards, AShortStateReadKeepsTheHeldClaims) {
  // Marked before opening, so the held claims differ from a fresh state. A list starting at 60
  // instead of 50 shows that they were used.
  升级奖励Data::奖励领取情况.at(0) = 1;
  openWith("00");
  EXPECT_EQ(takeToast(), "资源获取失败!");
  EXPECT_THAT(amounts(), ElementsAre("60", "100", "300", "400"));
}

// Meridians.

class Meridians : public ServerScreens {
 protected:
  Meridians() {
    server.reply("0a0000000b000000140000000405");  // 10 pills, 11 honey, 20 meridian pills, 4 of 5 practices.
    openScreen("练脉UI");
  }
  // 练功 has to be on show for the tap, so a test must end one practice before it starts another.
  void practise(std::string_view answer) {
    server.reply(answer);
    finger.tap("BTN_练功");
  }
};

TEST_F(Meridians, TheStateReadFillsTheStoreOnly) {
  EXPECT_THAT(server.frames(), ElementsAre(kPlain));
  EXPECT_EQ(std::tuple(经脉资源::练功丹, 经脉资源::蜂蜜, 经脉资源::练脉丹), std::tuple(10, 11, 20));
  EXPECT_EQ(std::tuple(经脉资源::已练功次数, 经脉资源::练功次数上限), std::tuple(4, 5));
  // The read leaves the labels at their dash. Ending a practice is what writes these two, as a
  // later test shows.
  EXPECT_EQ(seen("TEXT_练脉丹"), "—");
  EXPECT_EQ(seen("TEXT_练功剩余次数"), "—");
}

TEST_F(Meridians, APracticesStatusNamesItsMultipleOrFails) {
  // In decimal the statuses are 102, 101 and 100. Only 102 gives the double text; the other two
  // give the triple one.
  for (const auto& [status, text] : {std::pair("66", "可能翻倍"), {"65", "可能翻3倍"}, {"64", "可能翻3倍"}}) {
    practise(status);
    EXPECT_EQ(seen("TEXT_可能翻倍"), text) << status;
    EXPECT_TRUE(shown("BTN_继续练功"));
    EXPECT_FALSE(shown("BTN_练功"));
    // A whole reply has six bytes: status, practices done and a four-byte pill total. This one has
    // five, so the practice stays open and 收攻 can be tapped again. The whole reply then brings 练功
    // back for the next round.
    server.reply("0104000000");  // cut short: nothing changes
    finger.tap("BTN_收攻");
    EXPECT_EQ(takeToast(), "练功失败!");
    EXPECT_FALSE(shown("BTN_练功"));
    server.reply("010400000000");
    finger.tap("BTN_收攻");
    EXPECT_TRUE(shown("BTN_练功"));
  }
  practise("63");  // 99
  EXPECT_TRUE(shown("BTN_调息祛寒"));
  for (const auto* gone : {"BTN_继续练功", "BTN_练功", "BTN_玉蜂蜜", "BTN_收攻"}) EXPECT_FALSE(shown(gone)) << gone;
}

TEST_F(Meridians, ContinuingTakesTheServersFigures) {
  practise("66");
  server.reply("6510000000e8030000");  // 101: 16 pills, 1000 元宝.
  finger.tap("BTN_继续练功");
  EXPECT_EQ(seen("TEXT_可能翻倍"), "可能翻3倍");
  EXPECT_EQ(seen("TEXT_本次练功获得练脉丹"), "16");
  EXPECT_EQ(资源管理器::元宝, 1000);

  // c8 is 200, the status that leads to 调息祛寒 when continuing; when starting a practice, 99 does
  // so.
  server.reply("c810000000e8030000");
  finger.tap("BTN_继续练功");
  EXPECT_TRUE(shown("BTN_调息祛寒"));
  EXPECT_FALSE(shown("BTN_继续练功"));
}

// The honey practice is offered by no button: a refusal of it leaves the screen as it was.
TEST_F(Meridians, AFailedHoneyPracticeChangesNothing) {
  practise("66");
  // One byte shorter than the accepted reply below, so nothing in it is applied, not even its
  // status of 200, which would bring up 调息祛寒 when continuing.
  server.reply("c8100000000000000009000000");
  UIManager::instance->已创建页面("练脉UI").call("玉蜂蜜练功");
  EXPECT_EQ(seen("TEXT_可能翻倍"), "可能翻倍");
  EXPECT_TRUE(shown("BTN_继续练功"));
  EXPECT_FALSE(shown("BTN_调息祛寒"));

  server.reply("6620000000640000000900000000");
  UIManager::instance->已创建页面("练脉UI").call("玉蜂蜜练功");
  EXPECT_EQ(seen("TEXT_蜂蜜货币"), "9");
  EXPECT_EQ(seen("TEXT_本次练功获得练脉丹"), "32");
}

TEST_F(Meridians, EndingThePracticeCountsTheDaysPractices) {
  practise("66");
  server.reply("01041e000000");  // 4 of 5 done, 30 meridian pills.
  finger.tap("BTN_收攻");
  EXPECT_EQ(seen("TEXT_练功剩余次数"), "4/5");
  EXPECT_EQ(seen("TEXT_练脉丹"), "30");
  EXPECT_EQ(seen("TEXT_本次练功获得练脉丹"), "0");
  EXPECT_TRUE(shown("BTN_练功"));
  EXPECT_FALSE(shown("BTN_御寒练功"));

  practise("66");
  // The reply is whole but its status is 0, so its 5 and 31 are dropped. The practice stays open,
  // which is why 练功 is still hidden and the next 收攻 can be tapped.
  server.reply("00051f000000");  // refused, silently
  finger.tap("BTN_收攻");
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(经脉资源::已练功次数, 4);
  EXPECT_EQ(seen("TEXT_练功剩余次数"), "4/5");
  EXPECT_FALSE(shown("BTN_练功"));

  // The fifth of five practices uses up the day: 练功 does not come back, and 去冲穴 and 御寒练功 take its
  // place.
  server.reply("01051f000000");
  finger.tap("BTN_收攻");
  EXPECT_EQ(seen("TEXT_练功剩余次数"), "5/5");
  EXPECT_FALSE(shown("BTN_练功"));
  EXPECT_TRUE(shown("BTN_去冲穴"));

  // Status 102 opens a practice again, and 0c sets the 练功丹 left to 12.
  server.reply("660c000000");
  finger.tap("BTN_御寒练功");
  EXPECT_EQ(seen("TEXT_练功丹"), "12");
  EXPECT_FALSE(shown("BTN_去冲穴"));
  EXPECT_FALSE(shown("BTN_御寒练功"));
  EXPECT_TRUE(shown("BTN_继续练功"));
}

// Life extension.

TEST(LifeDice, TheDiceSortByFaceAndKeepTheirPeaches) {
  std::vector<骰子data> 骰子;
  for (const int 面 : {4, 1, 6, 1, 2, 3}) 骰子.emplace_back(面);
  骰子排序(骰子);
  std::vector<int> 面;
  for (const auto& d : 骰子) 面.push_back(d.骰子数);
  EXPECT_THAT(面, ElementsAre(1, 1, 2, 3, 4, 6));
  // The two ones sort to the front and count as peaches; the 2 that follows does not.
  EXPECT_TRUE(骰子.at(1).是否桃子);
  EXPECT_FALSE(骰子.at(2).是否桃子);

  续命Model model;
  // The faces differ from round to round, so these checks are rules for any throw: changing the
  // dice never lowers the number of peaches, and the six dice stay sorted.
  for (int round = 0; round < 20; ++round) {
    model.新投掷骰子();
    const int 桃子 = model.返回桃子数();
    model.改命骰子();
    EXPECT_GE(model.返回桃子数(), 桃子);
    ASSERT_EQ(model.返回骰子数据().size(), 6U);
    EXPECT_TRUE(std::ranges::is_sorted(model.返回骰子数据(), {}, &骰子data::骰子数));
  }
}

TEST(LifeDice, FamiliarityRisesAtMostOneLevelACall) {
  续命Model model;
  // Level 1 needs 10, so 8 and 5 make 13, which gives level 2 with 3 left over. Below, 35 at once
  // leaves 25 at level 2: that is past the 20 needed, but one call raises one level at most.
  model.add熟络度(8);
  model.add熟络度(5);
  EXPECT_EQ(std::pair(model.get熟络度等级(), model.get当前熟络度()), std::pair(2, 3));
  EXPECT_EQ(model.get下一级熟络度(), 20);

  续命Model other;
  other.add熟络度(35);
  EXPECT_EQ(std::pair(other.get熟络度等级(), other.get当前熟络度()), std::pair(2, 25));

  other.add善恶值(9);
  // A cost above the balance takes nothing, so the 9 are still there for the next call.
  EXPECT_FALSE(other.use善恶值(10));
  EXPECT_TRUE(other.use善恶值(9));
  EXPECT_EQ(other.get善恶值(), 0);
}

class LifeExtension : public ServerScreens {
 protected:
  static std::string state() {
    // 5 throws and 1 free re-roll; 77 merit; level 3 with 12 familiarity; the exchange counters after.
    return "6f4d000000030000000c000000" + std::string(46, '0');
  }
  void throwWith(std::string_view answer) {
    server.reply(answer);
    finger.tap("BTN_投掷");
  }
};

TEST_F(LifeExtension, TheCountersAreReadOnceAndShown) {
  server.reply(state());
  openScreen("续命UI");
  // The first byte of the state, 6f, is 111, and both counters take their 1 from its digits.
  EXPECT_EQ(seen("T投掷次数"), "今日可抛掷次数:1");
  EXPECT_EQ(seen("T免费改运"), "免费改运:1");
  EXPECT_EQ(seen("T熟落度等级"), "熟络度:等级3");
  EXPECT_EQ(seen("T当前熟络度"), "12/30");
  EXPECT_EQ(seen("T当前善恶值"), "善恶值:77");

  closeScreen("续命UI");
  openScreen("续命UI");
  // The second showing sent no frame: once read, the counters are kept.
  EXPECT_EQ(server.frames().size(), 1U);
}

// A failed read leaves zeros on the screen, and the next showing asks again.
TEST_F(LifeExtension, AFailedReadIsTriedAgainAtTheNextShowing) {
  server.reply("00");
  openScreen("续命UI");
  EXPECT_EQ(takeToast(), "资源获取失败!");
  EXPECT_EQ(seen("T当前熟络度"), "0/0");
  closeScreen("续命UI");
  server.reply(state());
  openScreen("续命UI");
  EXPECT_EQ(seen("T当前熟络度"), "12/30");
  EXPECT_EQ(server.frames().size(), 2U);
}

TEST_F(LifeExtension, AThrowShowsItsGainAndStoresItsCounts) {
  server.reply(state());
  openScreen("续命UI");
  // The bytes 5 and 1 show a gain of ten times their value, while 0, 6 and 105 show none. The
  // counts are stored in every case: 69 is 105, which splits into 5 throws and 1 re-roll.
  for (const auto& [answer, gain, throws, rerolls] : {std::tuple("05", "善恶值:+50", 5, 0),
                                                      {"01", "善恶值:+10", 1, 0},
                                                      {"00", "", 0, 0},
                                                      {"69", "", 5, 1},
                                                      {"06", "", 6, 0}}) {
    throwWith(answer);
    EXPECT_TRUE(shown("投掷结果显示")) << answer;
    EXPECT_EQ(seen("T本次善恶值增加"), gain) << answer;
    EXPECT_EQ(std::pair(续命资源::今日可抛掷次数, 续命资源::免费改运次数), std::pair(throws, rerolls)) << answer;
  }
  EXPECT_EQ(seen("T投掷次数"), "今日可抛掷次数:1");  // rewritten only by a confirmation
}

TEST_F(LifeExtension, AConfirmationHidesTheResultAndRewritesTheCounters) {
  server.reply(state());
  openScreen("续命UI");
  throwWith("05");
  // The fields are 2 re-rolls, 100 merit, level 4 and 1 familiarity. The throws are not among
  // them, so the 5 shown afterwards comes from the throw before.
  server.reply("02640000000400000001000000");
  finger.tap("BTN_确定结果");
  EXPECT_FALSE(shown("投掷结果显示"));
  EXPECT_EQ(seen("T免费改运"), "免费改运:2");
  EXPECT_EQ(seen("T当前善恶值"), "善恶值:100");
  EXPECT_EQ(seen("T当前熟络度"), "1/40");
  EXPECT_EQ(seen("T投掷次数"), "今日可抛掷次数:5");

  throwWith("05");
  // Without a reply the result stays up, so the throw can still be confirmed.
  finger.tap("BTN_免费改运");  // no reply
  EXPECT_EQ(takeToast(), "资源获取失败!");
  EXPECT_TRUE(shown("投掷结果显示"));
  EXPECT_EQ(server.frames().back(), kPlain);
}

// The palace, the cards and the god of wealth.

TEST_F(ServerScreens, ThePalaceOffersTheSingleDrawWhileFreeDrawsLast) {
  server.reply("0000000000");
  server.reply("0000000000");
  openScreen("大理皇宫UI");
  EXPECT_EQ(server.frames().size(), 2U);  // shown, then opened: each reads
  EXPECT_FALSE(shown("单抽按钮"));
  EXPECT_TRUE(shown("十连抽按钮"));
  EXPECT_EQ(seen("T剩余免费次数"), "剩余免费次数:0");

  资源管理器::元宝 = 600;
  // One short of the 400 that the ten-draw needs, so it is refused on the spot and the number of
  // frames stays at 2.
  资源管理器::金叶子 = 399;
  finger.tap("十连抽按钮");
  EXPECT_EQ(takeToast(), "所需灵石不足!");
  EXPECT_EQ(server.frames().size(), 2U);

  资源管理器::金叶子 = 400;
  // Status 1, then 2 free draws and 11 draws in all. With free draws left, the single draw button
  // appears.
  server.reply("01020b000000" + std::string(40, '0'));
  finger.tap("十连抽按钮");
  EXPECT_EQ(server.frames().size(), 3U);
  EXPECT_EQ(大理皇宫资源::累计抽取次数, 11);
  EXPECT_TRUE(shown("单抽按钮"));
  EXPECT_EQ(seen("T剩余免费次数"), "剩余免费次数:2");

  server.reply("0001");  // cut short
  finger.tap("单抽按钮");
  EXPECT_EQ(takeToast(), "抽取失败!");
  // This refusal is whole and carries a free count of 1, but the stored 2 stays and no toast
  // appears.
  server.reply("000101000000");  // refused
  finger.tap("单抽按钮");
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(大理皇宫资源::今日免费次数, 2);
}

TEST_F(ServerScreens, EachShowingOfTheCardsReplacesTheirRewards) {
  std::string 奖励 = "07";
  // Each card takes five bytes, a four-byte id and a one-byte amount, so the ninth is 09000000 5a,
  // or id 9 with 90. The list must hold 9 after the second showing, not 18.
  for (int k = 1; k <= 9; ++k) 奖励 += fmt::format("{:02x}000000{:02x}", k, 10 * k);
  server.reply(奖励);
  openScreen("翻牌子UI");
  closeScreen("翻牌子UI");
  server.reply(奖励);
  openScreen("翻牌子UI");
  ASSERT_EQ(翻牌子资源::奖励List.size(), 9U);
  EXPECT_EQ(翻牌子资源::连续签到天数, 7);
  EXPECT_EQ(std::pair(翻牌子资源::奖励List.at(8).奖励id, 翻牌子资源::奖励List.at(8).奖励num), std::pair(9, 90));

  // A status of 0 keeps the cards on the table, so the same one can be tapped again; 1 swaps them
  // for the rewards.
  server.reply("00");
  finger.tap("牌4");
  EXPECT_EQ(server.frames().back(), argument(4));
  EXPECT_TRUE(shown("按钮父物体"));
  server.reply("01");
  finger.tap("牌4");
  EXPECT_FALSE(shown("按钮父物体"));
  EXPECT_TRUE(shown("奖励父物体"));
}

class Fortune : public ServerScreens {
 protected:
  void openUsed(int 次数) {
    // The count of welcomes used sits after eight bytes left at zero. It is written as one byte,
    // so it must stay below 256.
    server.reply(fmt::format("0000000000000000{:02x}000000", 次数));
    openScreen("财神到UI");
  }
};

TEST_F(Fortune, TheChancesLeftSetThePrice) {
  openUsed(3);
  EXPECT_EQ(seen("TEXT_财神剩余机会"), "财神显灵2天，灵石变灵石！你还要2次机会！");
  EXPECT_EQ(seen("TEXT_所需元宝"), "28000");
  closeScreen("财神到UI");

  // The chances left are 5 less those used and may go below zero: 7 used shows -2. The tap is then
  // refused without a frame.
  openUsed(7);
  EXPECT_EQ(seen("TEXT_财神剩余机会"), "财神显灵2天，灵石变灵石！你还要-2次机会！");
  EXPECT_EQ(seen("TEXT_所需元宝"), "280000");
  const auto before = server.frames().size();
  finger.tap("BTN_迎财神");
  EXPECT_EQ(takeToast(), "机会不足");
  EXPECT_EQ(server.frames().size(), before);
}

TEST_F(Fortune, AWelcomeShowsItsSumDigitByDigitWithNothingLost) {
  资源管理器::元宝 = 100;
  openUsed(1);  // price 280
  finger.tap("BTN_迎财神");
  EXPECT_EQ(takeToast(), "灵石不足");

  资源管理器::元宝 = 300;
  // The first label holds the units, and the fifth holds all that is left above the thousands:
  // 234567 shows 7, 6, 5, 4 and then 23. A short sum is filled with zeros.
  for (const auto& [sum, digits] : {std::pair(45678, "87654"), {234567, "765423"}, {9, "90000"}}) {
    // The fields are status, sum, balance 300, 2 welcomes used and price 280. The sum's top byte
    // is fixed at 0, so test sums must fit in three bytes.
    server.reply(
        fmt::format("01{}{}0200000018010000",
                    engine::toHex(engine::Bytes{static_cast<std::uint8_t>(sum), static_cast<std::uint8_t>(sum >> 8),
                                                static_cast<std::uint8_t>(sum >> 16), 0}),
                    "2c010000"));
    finger.tap("BTN_迎财神");
    std::string shownDigits;
    for (int k = 1; k <= 5; ++k) shownDigits += seen(fmt::format("TEXT_财神元宝{}", k));
    EXPECT_EQ(shownDigits, digits) << sum;
  }
  // The balance is the server's figure; the sums shown are not added to it here.
  EXPECT_EQ(seen("TEXT_现有元宝"), "300");
  EXPECT_EQ(seen("TEXT_所需元宝"), "280");
  EXPECT_EQ(seen("TEXT_财神剩余机会"), "财神显灵2天，灵石变灵石！你还要3次机会！");

  server.reply("00");
  finger.tap("BTN_迎财神");
  EXPECT_EQ(takeToast(), "练功失败!");

  // A whole reply that refuses says nothing and keeps every figure.
  server.reply(
      "00"
      "01000000"
      "e8030000"
      "04000000"
      "c0450400");
  // The refused figures are 1, 1000, 4 and 280000. Each differs from what is held, so storing any
  // of them would fail a check below.
  finger.tap("BTN_迎财神");
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(资源管理器::元宝, 300);
  EXPECT_EQ(std::pair(财神到资源::已迎财神次数, 财神到资源::所需元宝), std::pair(2, 280));
  EXPECT_EQ(seen("TEXT_财神元宝1"), "9");
}

}  // namespace
