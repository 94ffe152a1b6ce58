#include "activities/hub/hub_store.h"
#include "core/util/math_tools.h"
#include "data/art_table.h"
#include "equipment/manuals/manual_store.h"
#include "lists/water_pavilion/water_pavilion_screen.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

std::string le(std::int64_t value, int width) {
  std::string hex;
  for (int i = 0; i < width; ++i) hex += fmt::format("{:02x}", (static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
  return hex;
}

// Art, quality, bonus kind, exchanged, price: art 3 gold 回命 for 5 tokens; art 1 purple 极攻, exchanged, for 600;
// art 2 blue 发动 for 999.
const std::string kSlots =
    "0300"
    "00"
    "08"
    "00"
    "0500"
    "0100"
    "01"
    "00"
    "01"
    "5802"
    "0200"
    "02"
    "0e"
    "00"
    "e703";

class WaterPavilion : public GameTest {
 protected:
  std::string shown(const std::string& name) const { return finger.find(name).text; }

  // 750 tokens, three boxes bought, the next change 25 hours, 1 minute and 1 second away.
  void open(int bought = 3) {
    server.reply("01" + le(750, 4) + le(bought, 1) + le(QRTM::数学工具::获取系统时间戳() + 90061, 8) + kSlots);
    UIManager::instance->OpenUI("水阁");
    finger.settle();
  }
};

TEST_F(WaterPavilion, ReadsEachFieldAtItsOffsetAndChecksByQuality) {
  open();
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}6a00", kAccount));
  EXPECT_FALSE(奇遇状态::奇遇资源加载中);
  EXPECT_EQ(shown("T剩余秘诀令"), "剩余秘诀令:750");
  EXPECT_EQ(shown("T今日水阁匣可购买次数"), "5");
  EXPECT_EQ(shown("T购买水阁匣价格"), "75");
  EXPECT_EQ(shown("T所需秘诀令0"), "5");
  EXPECT_EQ(shown("T所需秘诀令2"), "999");
  EXPECT_EQ(shown("兑换秘诀1"), "已兑换");
  EXPECT_EQ(shown("兑换秘诀2"), "兑换");
  EXPECT_EQ(shown("T刷新水阁倒计时"), "25小时1分1秒后刷新");
  const auto& 武功 = 武功Config::查看元数据(1);
  EXPECT_EQ(finger.find("T秘诀名字1").node.text().get(),
            fmt::format("<color={}>{}</color><color={}>\n【极攻】</color>", GameConfig::通过品质获取颜色参数(武功.品质),
                        武功.武功名字, GameConfig::通过品质获取颜色参数(品质::紫色)));

  // The check goes by the slot's quality, not by the price it shows; an exchanged slot sends nothing.
  const auto sent = server.frames().size();
  finger.tap("兑换秘诀0");
  EXPECT_EQ(takeToast(), "秘诀令不足");
  finger.waitOutToast();
  finger.tap("兑换秘诀1");
  EXPECT_EQ(takeToast(), "秘诀已经兑换过了");
  EXPECT_EQ(server.frames().size(), sent);

  秘诀数据C::需要重新读取秘诀list = false;
  server.reply("01" + le(40, 4));
  finger.tap("兑换秘诀2");
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}6c0200", kAccount));
  EXPECT_EQ(takeToast(), "兑换成功");
  EXPECT_EQ(shown("T剩余秘诀令"), "剩余秘诀令:40");
  EXPECT_EQ(shown("兑换秘诀2"), "已兑换");
  EXPECT_TRUE(秘诀数据C::需要重新读取秘诀list);
}

TEST_F(WaterPavilion, BoxAndRefreshChangeNothingUntilTheirReplyIsWhole) {
  资源管理器::更新元宝(100);
  资源管理器::更新金叶子(0);
  open();

  // Cut inside the reward block, then whole: the fourth box, 70 purple and 5 blue stones, 150 tokens.
  const std::string box =
      "01"
      "04" +
      le(70, 4) + le(5, 4) +
      "01"
      "11"
      "0000" +
      le(150, 4);
  server.reply(box.substr(0, box.size() - 4));
  finger.tap("购买水阁匣按钮");
  EXPECT_EQ(takeFaults(), 1);
  EXPECT_EQ(shown("T今日水阁匣可购买次数"), "5");
  EXPECT_EQ(资源管理器::元宝, 100);
  server.reply(box);
  finger.tap("购买水阁匣按钮");
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}6b00", kAccount));
  EXPECT_EQ(shown("T今日水阁匣可购买次数"), "4");
  EXPECT_EQ(shown("T购买水阁匣价格"), "100");
  EXPECT_EQ(资源管理器::元宝, 70);
  EXPECT_EQ(资源管理器::金叶子, 5);
  finger.tap("通用奖励页面/关闭按钮");

  // Slots at 1, 8 and 15, then the two totals; cut before the totals, nothing moves.
  const std::string refreshed =
      "0100"
      "02"
      "01"
      "00"
      "6400" +
      kSlots.substr(14);
  server.reply("01" + refreshed);
  finger.tap("刷新水阁按钮");
  EXPECT_EQ(takeFaults(), 1);
  EXPECT_EQ(shown("T所需秘诀令0"), "5");
  server.reply("01" + refreshed + le(50, 4) + le(5, 4));
  finger.tap("刷新水阁按钮");
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}6d00", kAccount));
  EXPECT_EQ(shown("T所需秘诀令0"), "100");
  EXPECT_EQ(资源管理器::元宝, 50);
  EXPECT_TRUE(shown("T刷新水阁倒计时").starts_with("25小时"));

  // A refusal is told as one.
  finger.waitOutToast();
  server.reply("00");
  finger.tap("刷新水阁按钮");
  EXPECT_EQ(takeToast(), "网络波动,刷新未成功,请稍后重试!");
}

TEST_F(WaterPavilion, BoxesAreBoundedAndPricedByTheCount) {
  资源管理器::更新元宝(0);
  资源管理器::更新金叶子(74);
  open();
  finger.tap("购买水阁匣按钮");
  EXPECT_EQ(takeToast(), "灵石不足");
}

// The eighth box is the last of the day.
TEST_F(WaterPavilion, NoNinthBox) {
  open(8);
  EXPECT_EQ(shown("T今日水阁匣可购买次数"), "0");
  const auto sent = server.frames().size();
  finger.tap("购买水阁匣按钮");
  EXPECT_EQ(takeToast(), "今日购买次数不足");
  EXPECT_EQ(server.frames().size(), sent);
}

TEST_F(WaterPavilion, AFailedReadKeepsTheCountdownIdle) {
  server.reply("00");
  UIManager::instance->OpenUI("水阁");
  finger.settle();
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_FALSE(奇遇状态::奇遇资源加载中);
  EXPECT_EQ(shown("T刷新水阁倒计时"), "");
  EXPECT_EQ(server.frames().size(), 1u);
}

}  // namespace
