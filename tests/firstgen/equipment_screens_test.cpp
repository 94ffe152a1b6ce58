/*
 * Opens the equipment pages by name, taps their controls and compares the texts they show with the
 * equipment store behind them. Pages for a single item take its unique id as a string, and the
 * tests let a page settle before reading it. The store is shared with the pages, so a test can
 * change an item behind an open page to see which values the page trusts. The fixture empties the
 * store around each test, which makes the first item added number 1.
 */
#include "core/ui/ui_manager.h"
#include "firstgen/equipment/equipment_manager.h"
#include "firstgen/equipment/refine_screen.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 装备管理器;

class EquipmentScreens : public GameTest {
 protected:
  EquipmentScreens() { 清空(); }
  ~EquipmentScreens() override { 清空(); }

  std::string seen(const std::string& name) const { return finger.find(name).text; }
  // Uses findAll, so an absent control gives false and can be asserted on.
  bool shown(const std::string& name) const { return !finger.findAll(name).empty(); }

  // The hub, with the item of that unique id picked from its list.
  void 选中(int 唯一ID) {
    UIManager::instance->OpenUI("装备UI");
    finger.settle();
    // The page names its rows by position, so the unique id has to be turned into a row number.
    // This relies on the list built here having the same order as the one on screen.
    const auto rows = 转化装备UI列表List();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].id == 唯一ID) finger.tap("item" + std::to_string(i) + "/点击0");
  }
};

TEST_F(EquipmentScreens, TheHubAsksForAPickAndRefusesWhatItCannotDo) {
  add装备(1020000);  // 甲
  add装备(1030000);  // 乙
  UIManager::instance->OpenUI("装备UI");
  finger.settle();
  // With nothing picked, all six buttons give the same refusal.
  for (const char* page : {"打造", "精炼", "重铸", "升品", "进阶", "熔炼"}) {
    finger.tap(page);
    EXPECT_EQ(takeToast(), "清先选择装备") << page;
  }
  选中(2);
  EXPECT_TRUE(拥有装备List.at(1)->装备UI选择是否点击);
  // Item 2 is of quality 乙, and only 甲 may advance.
  finger.tap("进阶");
  EXPECT_EQ(takeToast(), "该装备不可进阶,请选择甲级装备进阶");
  根据弟子id穿戴当前装备唯一ID(2, 1001);
  finger.tap("熔炼");
  EXPECT_EQ(takeToast(), "弟子使用中的装备不可熔炼");
  // A worn item is refused before the prompt opens, so there is no confirm button to tap.
  EXPECT_FALSE(shown("确定熔炼"));
  EXPECT_EQ(获得拥有装备数量(), 2);
}

TEST_F(EquipmentScreens, SmeltingAPickedItemCreditsSilverAndClearsThePick) {
  add装备(1020000);
  add装备(1030003);
  选中(2);
  const auto 之前 = 资源管理器::银两;
  finger.tap("熔炼");
  finger.tap("确定熔炼");
  // 1030003 is of quality 乙: 7000 silver and no stone line.
  EXPECT_EQ(资源管理器::银两 - 之前, 7000);
  EXPECT_EQ(seen("熔炼件数"), "熔炼乙级装备1件");
  EXPECT_EQ(seen("熔炼银两"), "精炼材料：银两7000");
  EXPECT_FALSE(shown("熔炼进阶石"));
  EXPECT_EQ(根据唯一ID获取装备(2), nullptr);
  finger.tap("关闭熔炼结果");
  // The pick went with the item.
  finger.tap("熔炼");
  EXPECT_EQ(takeToast(), "清先选择装备");

  选中(1);
  finger.tap("熔炼");
  finger.tap("确定熔炼");
  // Measured from the start of the test: 7000 for the first item and 14000 for this 甲 one.
  EXPECT_EQ(资源管理器::银两 - 之前, 21000);
  EXPECT_EQ(seen("熔炼进阶石"), "获得：金色进阶石1个");
}

// The prompt may stand open while the item is put on elsewhere, or goes.
TEST_F(EquipmentScreens, ConfirmingASmeltLooksAtTheItemAgain) {
  add装备(1020000);
  add装备(1020001);
  选中(1);
  const auto 之前 = 资源管理器::银两;
  finger.tap("熔炼");
  // The item was free when the prompt opened. Confirming has to check the wearer again, or an item
  // in use would be destroyed.
  根据弟子id穿戴当前装备唯一ID(1, 1001);
  finger.tap("确定熔炼");
  EXPECT_EQ(takeToast(), "弟子使用中的装备不可熔炼");
  EXPECT_FALSE(shown("熔炼件数"));
  EXPECT_EQ(获得拥有装备数量(), 2);

  根据装备id解绑装备(1);
  // No new pick is needed here, since a refused smelt leaves the item picked.
  finger.tap("熔炼");
  根据唯一ID销毁装备(1);
  finger.tap("确定熔炼");
  EXPECT_EQ(takeToast(), "清先选择装备");
  EXPECT_EQ(资源管理器::银两, 之前);
  EXPECT_EQ(获得拥有装备数量(), 1);
}

// The page makes its own draw, so the test can't know the new level in advance. It reads the level
// from the store and derives the expected texts from it.
TEST_F(EquipmentScreens, StrengtheningShowsTheValuesBeforeAndAfter) {
  add装备(1020000);
  UIManager::instance->OpenUI("打造UI", "1");
  finger.settle();
  EXPECT_EQ(seen("TEXT_装备品质"), "品质:甲");
  EXPECT_EQ(seen("TEXT_装备等级"), "等级:1");
  EXPECT_EQ(seen("TEXT_装备加成"), "攻+50");
  finger.tap("BTN_强化");
  const int 等级 = 根据唯一ID返回装备等级(1);
  const std::map<int, std::string> 结果{{2, "升级"}, {3, "暴击"}, {4, "超暴击"}};
  // Stops the test here if the level is not 2, 3 or 4, because the lookup below would throw.
  ASSERT_TRUE(结果.contains(等级));
  EXPECT_EQ(seen("TEXT_强化显示"), 结果.at(等级));
  EXPECT_EQ(seen("TEXT_强化等级显示"), "等级:1→" + std::to_string(等级));
  // Each level adds 3 to the needle's 50, so a 暴击 to level 3 shows 56.
  EXPECT_EQ(seen("TEXT_强化数值显示"), "攻:50→" + std::to_string(50 + 3 * (等级 - 1)));
  finger.tap("BTN_继续强化");
  const int 再 = 根据唯一ID返回装备等级(1);
  EXPECT_GT(再, 等级);
  EXPECT_EQ(seen("TEXT_强化等级显示"), fmt::format("等级:{}→{}", 等级, 再));
  EXPECT_EQ(seen("TEXT_装备等级1"), std::to_string(再));
  finger.tap("BTN_关闭强化1");
  EXPECT_FALSE(shown("TEXT_强化显示"));

  // An id that no item has shows the default record, and strengthening it changes nothing.
  UIManager::instance->OpenUI("打造UI", "9");
  finger.settle();
  EXPECT_EQ(seen("TEXT_装备等级"), "等级:0");
  finger.tap("BTN_强化");
  EXPECT_EQ(seen("TEXT_强化等级显示"), fmt::format("等级:{}→0", 等级));  // What the last raise found.
  EXPECT_EQ(根据唯一ID返回装备等级(1), 再);
}

// The list keeps the order in which the fragments were added: row 0 has 60, row 1 has 10. Tapping
// the short row creates nothing and opens no result window.
TEST_F(EquipmentScreens, SynthesisNeedsThirtyFragments) {
  add装备碎片(1030004, 60);
  add装备碎片(1040004, 10);
  UIManager::instance->OpenUI("合成UI");
  finger.settle();
  EXPECT_EQ(seen("TEXT_装备合成"), "合成装备需要碎片30个");
  finger.tap("item1/点击0");
  EXPECT_EQ(获得拥有装备数量(), 0);
  EXPECT_FALSE(shown("BTN_关闭合成后窗口1"));
  finger.tap("item0/点击0");
  EXPECT_EQ(takeToast(), "宗主成功合成一件大漠披风4");
  EXPECT_EQ(seen("合成后窗口obj/TEXT_装备名字"), "大漠披风4");
  EXPECT_EQ(seen("合成后窗口obj/TEXT_装备品质"), "防:50");
  EXPECT_EQ(get装备碎片数量(1030004), 30);
  EXPECT_EQ(拥有装备List.at(0)->Id, 1030004);
  finger.tap("BTN_关闭合成后窗口1");
  // The row shows the remaining count once the result window is closed.
  EXPECT_EQ(seen("item0/name0"), "×30");
}

// The page works on its own copy of the item's refine progress; adding experience changes the copy
// only.
TEST_F(EquipmentScreens, RefineWorkingProgress) {
  add装备(1020000);
  add装备(1040002);
  UIManager::instance->OpenUI("精炼UI", "1");
  finger.settle();
  EXPECT_EQ(seen("T升级需求"), "50");
  EXPECT_EQ(seen("T当前进度"), "0");
  EXPECT_EQ(seen("TEXT_装备精炼经验"), "0/50");
  EXPECT_EQ(seen("投入材料/格/材料名字"), "一级玄铁");

  auto& 页 = UIManager::instance->已创建页面("精炼UI").get<精炼UIBaseNew>();
  EXPECT_EQ(页.序号转ID(0), 1060037);
  EXPECT_EQ(页.序号转ID(8), 1060045);
  // There are nine materials, at positions 0 to 8; a position outside them gives -1.
  EXPECT_EQ(页.序号转ID(9), -1);
  EXPECT_EQ(页.序号转ID(-1), -1);
  // Experience is spent level by level: 160 pays 50 for the first and 100 for the second, leaving
  // 10 towards the next 200.
  页.增加武器经验(160);
  EXPECT_EQ(std::tuple(页.精炼等级, 页.now精炼值, 页.max精炼值, 页.是否精炼升级), std::tuple(2, 10, 200, true));
  // The texts change only when the page is told to paint its working values.
  页.精炼显示();
  EXPECT_EQ(seen("TEXT_装备精炼等级"), "精炼:2阶");
  EXPECT_EQ(seen("TEXT_装备精炼经验"), "10/200");
  // Each call starts again from the item's own 0/50, not from the previous result, so 40 gives
  // 40/50 and no raise.
  页.增加武器经验(40);
  EXPECT_EQ(std::tuple(页.精炼等级, 页.now精炼值, 页.max精炼值, 页.是否精炼升级), std::tuple(0, 40, 50, false));
  // The item keeps its own progress.
  EXPECT_EQ(拥有装备List.at(0)->now精炼值, 0);

  UIManager::instance->OpenUI("精炼UI", "2");
  finger.settle();
  // The page object is reused, so the reference taken earlier now sees the accessory's materials.
  EXPECT_EQ(页.序号转ID(0), 1060019);
  EXPECT_EQ(seen("投入材料/格/材料名字"), "一级荧粉");
  finger.tap("查看库存");
  EXPECT_EQ(seen("VSCR_装备饰品材料/item0/name2"), "数量:0");
  EXPECT_FALSE(shown("VSCR_装备武器材料"));
}

TEST_F(EquipmentScreens, ARefineCommitWritesBackWhatThePageShows) {
  add装备(1030000);
  拥有装备List.at(0)->精炼等级 = 3;
  拥有装备List.at(0)->now精炼值 = 120;
  UIManager::instance->OpenUI("精炼UI", "1");
  finger.settle();
  EXPECT_EQ(seen("T精炼等级"), "3");
  EXPECT_EQ(seen("TEXT_装备精炼经验"), "120/400");
  // Changes the item behind the open page. The commit writes back the 3 and 120 that the page read
  // on opening, so this 5 is lost.
  拥有装备List.at(0)->精炼等级 = 5;
  finger.tap("BTN精炼");
  EXPECT_EQ(拥有装备List.at(0)->精炼等级, 3);
  EXPECT_EQ(拥有装备List.at(0)->now精炼值, 120);
  // No material was put in, so the total does not grow and no upgrade panel appears.
  EXPECT_EQ(拥有装备List.at(0)->总精炼值, 0);
  EXPECT_FALSE(shown("T装备升级名字"));
  finger.tap("BTN_返回");
  EXPECT_FALSE(UIManager::instance->页面显示中("精炼UI"));
}

}  // namespace
