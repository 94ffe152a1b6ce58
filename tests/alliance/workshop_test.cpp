/*
 * Checks the workshop's cost formulas, then plays a talisman restore through the real screens with
 * scripted replies. The fixture opens the shop, puts a token in the shared list and opens the
 * strengthening screen over the shop. The tests then tap through the restore and compare the
 * balances and the token with their starting values.
 */
#include <gtest/gtest.h>

#include "alliance/shop/shop_screen.h"
#include "alliance/workshop/workshop_screens.h"
#include "core/ui/ui_manager.h"
#include "data/item_table.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

TEST(TokenWorkshop, CostsGrowWithTheLevel) {
  // The cost starts at 100 and grows by 20 a level: level 8 costs 100 + 7 * 20 = 240.
  const std::pair<int, int> 加固[] = {{1, 100}, {2, 120}, {3, 140}, {7, 220}, {8, 240}};
  for (const auto& [等级, 贡献] : 加固) EXPECT_EQ(可加固页面::根据令牌加固等级获取所需贡献(等级), 贡献) << 等级;

  // One more for every three levels begun: level 7 begins the third three, so 29 + 3 = 32.
  const std::pair<int, int> 令符[] = {{0, 29}, {1, 30}, {2, 30}, {3, 30}, {4, 31}, {7, 32}, {10, 33}};
  for (const auto& [等级, 宗门石] : 令符) EXPECT_EQ(令符强化C::根据令符等级获取所需功勋(等级), 宗门石) << 等级;
}

}  // namespace

// The restore's reply carries three balances in a fixed order; a reply cut short changes none of them.
class TalismanRestore : public GameTest {
 protected:
  TalismanRestore() {
    GameConfig::初始化道具配置();
    UIManager::instance->OpenUI("联盟商店");  // Its reads meet no answer: the test sets the token itself.
    finger.settle();
    takeToast();
    令牌 = 联盟令牌数据::联盟令牌List.emplace_back(std::make_shared<联盟令牌Data>());
    令牌->唯一ID = 0x0102030405;
    令牌->加固等级 = 8;
    令牌->令牌强化属性 = 2;
    令牌->令牌强化等级 = 3;
    // Goes through the shop's instance, which is why the shop is opened first.
    联盟商店C::instance->打造令牌ID = 令牌->唯一ID;
    资源管理器::元宝 = 40;
    资源管理器::金叶子 = 10;
    背包config::修改物品数量(214, 1);
    UIManager::instance->OpenUI_不关闭其他UI("令符强化");
    finger.settle();
    server.frames();
  }
  // The list outlives the test, so the token has to be taken out again.
  ~TalismanRestore() override { 联盟令牌数据::联盟令牌List.clear(); }

  void 还原() {
    finger.tap("还原令符");
    finger.tap("确认还原令符按钮");
  }

  std::shared_ptr<联盟令牌Data> 令牌;
};

TEST_F(TalismanRestore, TakesIngotsLeavesAndStonesFromTheReplyInThatOrder) {
  server.reply("01 07000000 09000000 05000000");
  还原();
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}ec050403020100000000", kAccount));
  EXPECT_EQ(takeToast(), "还原令符成功");
  // The reply gives what is left, not what was spent: 40 becomes 7 and 10 becomes 9.
  EXPECT_EQ(std::tie(资源管理器::元宝, 资源管理器::金叶子), std::tuple(7, 9));
  EXPECT_EQ(背包config::获取道具数量(214), 5);
  EXPECT_EQ(std::tie(令牌->令牌强化属性, 令牌->令牌强化等级), std::tuple(0, 1));
}

TEST_F(TalismanRestore, ACutOrRefusedReplyKeepsTheTalismanAndTheBalances) {
  server.reply("01 07000000 09000000 0500");
  还原();
  EXPECT_EQ(takeFaults(), 1);
  server.reply("00");
  // A failed restore leaves the dialog open, so the confirm button can be tapped again straight
  // away.
  finger.tap("确认还原令符按钮");
  EXPECT_EQ(takeToast(), "");
  server.hangUp();
  finger.tap("确认还原令符按钮");
  EXPECT_EQ(takeToast(), "还原令符失败");
  EXPECT_EQ(std::tie(资源管理器::元宝, 资源管理器::金叶子), std::tuple(40, 10));
  EXPECT_EQ(背包config::获取道具数量(214), 1);
  EXPECT_EQ(std::tie(令牌->令牌强化属性, 令牌->令牌强化等级), std::tuple(2, 3));
}
