/*
 * Checks which pieces and how much iron the blacksmith accepts for forging. Each case fills the
 * equipment store and the bag, opens the screen, chooses the sword and confirms; the toast and the
 * frames sent then show whether the screen refused by itself or asked the server.
 */
#include "equipment/gear/equipment_store.h"
#include "lists/blacksmith/blacksmith_screen.h"
#include "shell/bag/bag_store.h"
#include "support/game_test.h"

namespace {

struct Piece {
  int id, wearer, level;
};

class Blacksmith : public GameTest {
 protected:
  // Chooses 无锋剑, made of 屠神刀 (1011) and 玄天剑 (1000), with these pieces and this much iron.
  std::string tryToForge(std::vector<Piece> pieces, int iron) {
    新装备数据C::拥有装备List.clear();
    for (const auto& [id, wearer, level] : pieces) {
      auto piece = std::make_shared<装备newData>();
      piece->Id = id;
      piece->装备的阵容位置 = wearer;
      piece->等级 = level;
      新装备数据C::拥有装备List.push_back(piece);
    }
    背包config::修改物品数量(隐世铁匠C::天外陨铁ID, iron);
    UIManager::instance->OpenUI("隐世铁匠");
    finger.settle();
    finger.tap("1002");
    finger.tap("合成按钮");
    // Queued for each case, though it matters just to a request that is really sent.
    server.reply("00");
    finger.tap("确定打造按钮");
    UIManager::instance->关闭所有UI();
    return takeToast();
  }
};

TEST_F(Blacksmith, TakesOnlySpareLevelOnePiecesAndEnoughIron) {
  const std::size_t before = server.frames().size();
  // The line-up position that marks a piece as worn by nobody. Each of the next four cases breaks
  // one condition: a worn piece, a piece of level 3, a missing piece, and iron one short of 100.
  constexpr int spare = 44;
  EXPECT_EQ(tryToForge({{1011, 2, 1}, {1000, spare, 1}}, 100), "打造所需材料不足");
  EXPECT_EQ(tryToForge({{1011, spare, 3}, {1000, spare, 1}}, 100), "打造所需材料不足");
  EXPECT_EQ(tryToForge({{1011, spare, 1}}, 100), "打造所需材料不足");
  EXPECT_EQ(tryToForge({{1011, spare, 1}, {1000, spare, 1}}, 99), "打造所需材料不足");
  EXPECT_EQ(server.frames().size(), before);

  // A refusal says nothing and takes nothing.
  EXPECT_EQ(tryToForge({{1011, 2, 1}, {1011, spare, 1}, {1000, spare, 1}}, 100), "");
  // ea 03 is 0x03ea, low byte first: 1002, the sword that was tapped.
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}a7ea0300", kAccount));
  EXPECT_EQ(背包config::获取道具数量(隐世铁匠C::天外陨铁ID), 100);
}

}  // namespace
