/*
 * Checks the requests that use up items from the bag: the frame each one sends, what it shows on
 * silence or refusal, and what a success changes. A request object carries the item id, how many
 * to use and the chosen option. Rewards from the reply end up in the bag store and the resource
 * variables, and the used items are taken off after a success.
 */
#include "shell/bag/item_use.h"

#include "core/ui/ui_manager.h"
#include "data/minor_tables.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

using 背包config::获取道具数量;

namespace {

class ItemUse : public GameTest {
 protected:
  // Two of the five that are held.
  static 道具使用 use(int id) {
    背包config::修改物品数量(id, 5);
    return {.当前使用道具id = id, .使用道具num = 2, .选择的道具序号 = 1};
  }

  static int cells() {
    return UIManager::instance->已创建页面("通用奖励页面").descendant("道具奖励父物体").childCount();
  }
};

}  // namespace

TEST_F(ItemUse, EachRequestHasItsFrameAndItsWayOfFailing) {
  // The arguments are little-endian and end in a zero byte. Item 202 is ca, or ca00 where the
  // request has a 16-bit id; the count 2 is 02000000. The choice request puts the option index 01
  // between them.
  const struct {
    bool (道具使用::*send)() const;
    const char *command, *arguments;
    bool toastsSilence, toastsRefusal;
  } cases[] = {
      {&道具使用::向服务器发送使用礼包, "e4", "ca0200000000", true, true},
      {&道具使用::向服务器发送使用鸡丹精, "ed", "ca0200000000", false, false},
      {&道具使用::向服务器发送使用材料包, "ff", "3dca0200000000", false, false},
      {&道具使用::向服务器发送使用金钥匙箱子, "f8", "0200000000", true, false},
      {&道具使用::向服务器发送使用盒子, "ff", "76ca000200000000", true, false},
      {&道具使用::向服务器发送使用选择道具, "ff", "bbca00010200000000", true, false},
  };
  const auto 使用 = use(202);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    (使用.*c.send)();
    EXPECT_EQ(server.frames().back(), fmt::format("{}{}{}", c.command, kAccount, c.arguments));
    // Nothing has been queued yet, so the first send meets silence; the second gets the refusal
    // 00. Neither may take items, so all 5 remain.
    EXPECT_EQ(takeToast(), c.toastsSilence ? "网络波动,使用道具未成功,请稍后重试" : "");
    server.reply("00");
    (使用.*c.send)();
    EXPECT_EQ(!takeToast().empty(), c.toastsRefusal);
    EXPECT_EQ(获取道具数量(202), 5);
  }
}

TEST_F(ItemUse, AGiftPackMergesLikeRewardsButNotManuals) {
  // Four rewards follow, each a kind byte, a 16-bit id and a 32-bit amount. The two rows of item 4
  // merge into one cell of 2 + 3 = 5, while the two equal rows of kind 0x10 keep a cell each,
  // which makes 3 cells.
  server.reply(
      "0104"
      "00040002000000"
      "10340001000000"
      "00040003000000"
      "10340004000000");
  use(17).向服务器发送使用礼包();
  EXPECT_EQ(cells(), 3);
  EXPECT_EQ(获取道具数量(4), 5);
  EXPECT_EQ(获取道具数量(17), 3);
}

TEST_F(ItemUse, ADishRestoresTwoPools) {
  server.reply(
      "01"
      "01000000"
      "28000000"
      "29000000");
  use(85).向服务器发送使用鸡丹精();
  EXPECT_EQ(资源管理器::体力, 40);
  EXPECT_EQ(资源管理器::元气, 41);
  // The amount left is the reply's first value, 1, and not 5 - 2 = 3 worked out by the client.
  EXPECT_EQ(获取道具数量(85), 1);
  EXPECT_THAT(takeToast(), testing::EndsWith("成功！体力元气恢复"));
}

TEST_F(ItemUse, AGoldChestTakesAKey) {
  背包config::修改物品数量(7, 2);
  server.reply(
      "0101"
      "0400000a000000");
  use(6).向服务器发送使用金钥匙箱子();
  EXPECT_EQ(获取道具数量(6), 3);
  // Each chest takes one key, so opening 2 of the 5 chests uses up both keys.
  EXPECT_EQ(获取道具数量(7), 0);
  EXPECT_EQ(资源管理器::元宝, 310);
}

TEST_F(ItemUse, AChoiceBoxMultipliesTheOptionAndLeavesTheTableAlone) {
  auto& 选项 = GameConfig::可选择道具Dic.at(202);
  选项 = {{奖励类型::道具, 4, 1}, {奖励类型::道具, 5, 3}};
  server.reply("01");
  use(202).向服务器发送使用选择道具();
  EXPECT_EQ(获取道具数量(5), 6);
  EXPECT_EQ(获取道具数量(202), 3);
  // Option 1 gives 3 pieces, and two boxes give 6. The table row must still say 3, or the next use
  // would multiply an amount that was already multiplied.
  EXPECT_EQ(选项.at(1).奖励num, 3);
}
