/*
 * Drives the equipment store through its free functions and checks what they leave in the shared
 * lists. That state is global, so both fixtures empty it before and after every test and unique
 * ids start again from 1. Tests add items by table id, then reach them by unique id or by
 * zero-based position; the three numberings must not be mixed up. Synthesis and smelting run under
 * a second fixture built on the game harness, since they raise toasts or credit the player's
 * resources.
 */
#include "firstgen/equipment/equipment_manager.h"

#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 装备管理器;

class EquipmentManager : public testing::Test {
 protected:
  EquipmentManager() {
    清空();
    初始化装备材料id();
  }
  ~EquipmentManager() override { 清空(); }

  // Adds one item of that kind and hands it back.
  static 装备Ptr 加(int id, int 等级 = 1) {
    // The store appends, so the new item is the last in the list. The level is set through the
    // shared record, and later reads by unique id see it.
    add装备(id);
    auto 装备 = 拥有装备List.back();
    装备->等级 = 等级;
    return 装备;
  }

  // Reduces a list to table id and level, so that one assertion covers both its order and its
  // contents.
  static std::vector<std::pair<int, int>> 次序(const std::vector<装备Ptr>& list) {
    std::vector<std::pair<int, int>> out;
    for (const auto& 装备 : list) out.emplace_back(装备->Id, 装备->等级);
    return out;
  }
};

// A new unique id is the largest one held plus one. With 1, 2 and 3 held, destroying 3 makes the
// next add take 3 again, so an id can come back for a different item.
TEST_F(EquipmentManager, UniqueIdsFollowTheLargestHeld) {
  add装备(1020000);
  EXPECT_EQ(拥有装备List.back()->唯一ID, 1);
  add一定数量装备(1030000, 2);
  // A count of zero or below adds nothing, which is why the total stays at 3.
  add一定数量装备(1030000, 0);
  add一定数量装备(1030000, -3);
  ASSERT_EQ(获得拥有装备数量(), 3);
  根据唯一ID销毁装备(3);
  EXPECT_EQ(根据唯一ID获取装备(3), nullptr);
  add装备(1040000);
  EXPECT_EQ(拥有装备List.back()->唯一ID, 3);

  // A gap below the largest is not filled.
  根据唯一ID销毁装备(1);
  add装备(1020001);
  EXPECT_EQ(拥有装备List.back()->唯一ID, 4);
  EXPECT_EQ(根据唯一ID返回装备id(4), 1020001);
  EXPECT_EQ(根据唯一ID返回装备id(1), -1);
  // Positions count from 0 and close up after a destruction: the list now holds unique ids 2, 3
  // and 4, so position 2 is id 4 and position 3 is past the end.
  EXPECT_EQ(根据序号获取装备(2)->唯一ID, 4);
  EXPECT_EQ(根据序号获取装备(3), nullptr);
}

TEST_F(EquipmentManager, AnUnknownIdReadsAsTheDefaultRecord) {
  加(1030003);
  EXPECT_EQ(根据唯一ID返回装备名字(1), "大漠披风3");
  EXPECT_EQ(根据唯一ID返回装备品质(1), "乙");
  EXPECT_EQ(根据唯一ID返回装备加成类型(1), "防");
  EXPECT_EQ(根据唯一ID返回装备等级(1), 1);

  // The default record has table id 0 and no wearer (-1), yet its quality and bonus kind read as 甲
  // and 攻, the same words a real item can give. The lookup adds nothing to the store.
  const auto 默认 = 根据唯一ID返回装备(9);
  EXPECT_EQ(std::tuple(默认.Id, 默认.名字, 默认.等级, 默认.装备弟子id), std::tuple(0, std::string{}, 0, -1));
  EXPECT_EQ(根据唯一ID返回装备品质(9), "甲");
  EXPECT_EQ(根据唯一ID返回装备加成类型(9), "攻");
  EXPECT_EQ(根据唯一ID返回精炼等级(9), 0);
  EXPECT_EQ(获得拥有装备数量(), 1);

  // An id the table lacks still adds an item, without a name.
  add装备(1020009);
  add装备(5);
  EXPECT_EQ(次序(拥有装备List), (std::vector<std::pair<int, int>>{{1030003, 1}, {-1, 0}, {0, 0}}));
}

// The views by kind must follow the owned list: positions in them are separate from positions in
// the whole list, and they shift when an item goes.
TEST_F(EquipmentManager, KindViewsFollowAddsAndDestruction) {
  加(1020000);
  EXPECT_EQ(获得拥有武器数量(), 1);
  加(1030000);
  加(1020001);
  EXPECT_EQ(获得拥有武器数量(), 2);
  EXPECT_EQ(获得拥有衣服数量(), 1);
  EXPECT_EQ(获得拥有饰品数量(), 0);
  // The flag is still set after the counts above have been read, so reading a view does not clear
  // it.
  EXPECT_TRUE(数据已脏);
  EXPECT_EQ(根据序号获取武器(1)->Id, 1020001);
  EXPECT_EQ(根据序号获取武器(2), nullptr);
  根据唯一ID销毁装备(1);
  EXPECT_EQ(根据序号获取武器(0)->Id, 1020001);
  EXPECT_EQ(获得拥有武器数量(), 1);
  // The views hold the owned records themselves.
  根据序号获取衣服(0)->等级 = 7;
  EXPECT_EQ(根据唯一ID返回装备等级(2), 7);

  // Rebuilds the shared list for one kind only; the clothing item is left out.
  处理data装备刷新列表(装备品种::武器);
  EXPECT_EQ(次序(data装备刷新列表), (std::vector<std::pair<int, int>>{{1020001, 1}}));
}

// Fragments of one id share a single entry, which disappears when its count reaches zero. Thirty
// make an item.
TEST_F(EquipmentManager, FragmentsMergeAndSynthesise) {
  add装备碎片(1030004, 60);
  add装备碎片(1030004, 10);
  ASSERT_EQ(获得拥有的装备碎片种数(), 1);
  EXPECT_EQ(get装备碎片数量(1030004), 70);
  use装备碎片(1030004, 70);
  EXPECT_EQ(获得拥有的装备碎片种数(), 0);
  use装备碎片(1030004, 1);  // Not held: nothing.
  EXPECT_FALSE(根据序号装备碎片(0).has_value());

  add装备碎片(1020004, 29);
  EXPECT_FALSE(判断是否可合成(1020004));
  // The shortfall is 30 minus the count, so 29 held gives 1. The result -1 has two meanings: none
  // are held at all, or there are already enough.
  EXPECT_EQ(返回装备碎片相差数量(1020004), 1);
  EXPECT_EQ(返回装备碎片相差数量(1040004), -1);
  add装备碎片(1020004, 1);
  EXPECT_TRUE(判断是否可合成(1020004));
  EXPECT_EQ(返回装备碎片相差数量(1020004), -1);
  EXPECT_FALSE(判断是否可合成(1040004));

  // A fragment outside the table is held under the id that the table gives for it.
  add装备碎片(1050000, 5);
  EXPECT_EQ(get装备碎片数量(0), 5);
}

// Binding and unbinding both take the unique id, although one name says 装备id. One disciple may
// hold two items of the same kind, as 1 and 3 show here. Unbinding returns the former wearer, or
// -1 when the item is not worn or not found.
TEST_F(EquipmentManager, WearingAndUnbinding) {
  加(1020000);
  加(1030000);
  加(1020000);
  根据弟子id穿戴当前装备唯一ID(1, 1001);
  根据弟子id穿戴当前装备唯一ID(3, 1001);
  根据弟子id穿戴当前装备唯一ID(2, 1002);
  EXPECT_EQ(返回已装备弟子的装备(1001), (std::vector<int>{1020000, 1020000}));
  EXPECT_TRUE(根据所选装备判断是否装备弟子(2));
  EXPECT_EQ(根据装备id解绑装备(2), 1002);
  EXPECT_FALSE(根据所选装备判断是否装备弟子(2));
  EXPECT_EQ(根据装备id解绑装备(2), -1);
  EXPECT_EQ(根据装备id解绑装备(8), -1);
  EXPECT_FALSE(根据所选装备判断是否装备弟子(8));
  EXPECT_TRUE(返回已装备弟子的装备(1002).empty());
}

TEST_F(EquipmentManager, ClearingAMarkClearsTheFirstOnly) {
  加(1020000);
  加(1020001);
  // A second pick does not remove the first, so both items carry the mark until each is cleared.
  装备UI选择装备(1);
  装备UI选择装备(2);
  清除装备UI列表选择();
  EXPECT_FALSE(拥有装备List[0]->装备UI选择是否点击);
  EXPECT_TRUE(拥有装备List[1]->装备UI选择是否点击);
  弟子详情选择装备(2);
  EXPECT_TRUE(拥有装备List[1]->阵容弟子详情装备选择是否点击);
  清除阵容装备选择();
  EXPECT_FALSE(拥有装备List[1]->阵容弟子详情装备选择是否点击);
}

// The needle starts at 50 and gains 3 for each level after the first. Level 25 with refine 2 gives
// 50 + 72 = 122, plus 20 * 2 * 2 = 80, so 202. At level 9 there is no full ten levels, and refine
// adds nothing.
TEST_F(EquipmentManager, StatTotals) {
  struct Case {
    int 等级, 精炼等级, 进阶等级;
    float 总atk, 精炼;
  };
  // Refine adds 20 a refine level for every ten levels; advancement multiplies the sum.
  for (const auto& c : {Case{1, 0, 0, 50, 0}, Case{4, 0, 0, 59, 0}, Case{25, 2, 0, 202, 80}, Case{9, 2, 0, 74, 0},
                        Case{10, 1, 1, (77 + 20) * 1.2f, 20}}) {
    // Emptying the store for each case gives the new item unique id 1 again, which the lookups
    // below count on.
    清空();
    auto 针 = 加(1020000, c.等级);
    针->精炼等级 = c.精炼等级;
    针->进阶等级 = c.进阶等级;
    EXPECT_FLOAT_EQ(get装备总atk(1), c.总atk) << c.等级;
    EXPECT_FLOAT_EQ(get装备精炼数值(1), c.精炼) << c.等级;
    EXPECT_FLOAT_EQ(根据唯一ID返回装备加成数值(1), c.总atk);
    // The refine value goes into every stat.
    EXPECT_FLOAT_EQ(get装备总def(1), c.精炼 * (1 + 0.2f * c.进阶等级));
  }
  清空();
  加(1040000, 3);
  EXPECT_FLOAT_EQ(get装备升级hp(1), 56);
  EXPECT_FLOAT_EQ(根据唯一ID返回装备加成数值(1), 56);
  EXPECT_FLOAT_EQ(get装备总atk(-1), 0);
  EXPECT_FLOAT_EQ(根据唯一ID返回装备加成数值(2), 0);
  // A 64-bit id that only matches when cut to 32 bits finds nothing.
  EXPECT_FLOAT_EQ(get装备升级hp((std::int64_t{1} << 32) + 1), 0);
  // This one takes a table id, not a unique id, and needs no owned item.
  EXPECT_FLOAT_EQ(get配置表初始加成数值(1030002), 50);
  EXPECT_FLOAT_EQ(get配置表初始加成数值(1), 0);
}

TEST_F(EquipmentManager, TheTwoPassesSortAsWritten) {
  struct Case {
    std::vector<std::pair<int, int>> 前, 后;
  };
  // Higher levels come first, but ties follow neither the id nor the former order. In the second
  // case a stable sort would leave 1020000 ahead of 1020001; here they end the other way round.
  for (const auto& c : {
           Case{{{1030001, 1}, {1030000, 3}, {1030002, 3}}, {{1030000, 3}, {1030002, 3}, {1030001, 1}}},
           Case{{{1020000, 1}, {1020001, 1}, {1020002, 2}}, {{1020002, 2}, {1020001, 1}, {1020000, 1}}},
       }) {
    清空();
    for (const auto& [id, 等级] : c.前) 加(id, 等级);
    // Building the rows also reorders the owned list itself, so positions taken before this call
    // may no longer hold.
    转化装备UI列表List();
    EXPECT_EQ(次序(拥有装备List), c.后);
  }
}

TEST_F(EquipmentManager, Rows) {
  auto 针 = 加(1020000, 3);
  加(1030000);
  加(1020001, 1);
  针->装备弟子id = 424242;  // No disciple of the first generation has this id.
  针->装备UI选择是否点击 = true;

  const auto rows = 转化装备UI列表List();
  ASSERT_EQ(rows.size(), 3u);
  // Row ids differ by list: the unique id here, 0 for the first lineup row, and the table id for
  // fragments.
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[0].字段, (std::vector<std::string>{"绣花针", "装备于", "甲", "等级:3", "攻", "+56", "暂时无"}));
  EXPECT_EQ(rows[1].字段.at(1), "");

  const auto 阵容 = 转化阵容武器List();
  ASSERT_EQ(阵容.size(), 2u);
  EXPECT_EQ(阵容[0].id, 0);
  EXPECT_EQ(阵容[1].字段, (std::vector<std::string>{"绣花针1", "甲", "1", "功:+0", "35", ""}));
  EXPECT_EQ(阵容[0].icon.size(), 2u);
  EXPECT_EQ(转化阵容饰品List().size(), 0u);

  add装备碎片(1020004, 90);
  EXPECT_EQ(转化装备碎片List().at(0).id, 1020004);
  EXPECT_EQ(转化装备碎片List().at(0).字段, (std::vector<std::string>{"×90", "绣花针4"}));
}

TEST_F(EquipmentManager, StrengtheningDraws) {
  struct Case {
    int 抽签, 增加;
    强化暴击类型 类型;
  };
  // The cases sit on the edges of the draw: 0 to 9 raises three levels, 10 to 44 two, and 45 to 99
  // one.
  for (const auto& c :
       {Case{0, 3, 强化暴击类型::超暴击}, Case{9, 3, 强化暴击类型::超暴击}, Case{10, 2, 强化暴击类型::暴击},
        Case{44, 2, 强化暴击类型::暴击}, Case{45, 1, 强化暴击类型::升级}, Case{99, 1, 强化暴击类型::升级}}) {
    清空();
    加(1020000);
    强化装备(1, c.抽签);
    EXPECT_EQ(get强化暴击类型(), c.类型) << c.抽签;
    EXPECT_EQ(根据唯一ID返回装备等级(1), 1 + c.增加) << c.抽签;
    EXPECT_EQ(get记录强化前数值().强化前等级, 1);
    EXPECT_FLOAT_EQ(get记录强化前数值().强化前数值, 50);
  }
  强化装备(1, 20);
  EXPECT_FLOAT_EQ(get装备总atk(1), 53 + 6);  // From level 2 after a plain raise: a 暴击 leaves level 4.

  // An item that is not owned changes only the kind of the result.
  强化装备(7, 0);
  EXPECT_EQ(get强化暴击类型(), 强化暴击类型::超暴击);
  // Level 2 is what the raise of item 1 recorded just above; the failed call leaves that record
  // alone.
  EXPECT_EQ(get记录强化前数值().强化前等级, 2);
}

TEST_F(EquipmentManager, RefiningMaterials) {
  EXPECT_EQ(装备武器材料id.front(), 1060037);
  EXPECT_EQ(装备武器材料id.back(), 1060045);
  EXPECT_EQ(装备衣服材料id.front(), 1060028);
  EXPECT_EQ(装备饰品材料id.size(), 9u);

  // The refine value is the sum over the materials added, and the same id counts each time:
  // 1060019 twice gives 6.
  add当前添加材料id(1060037);
  add当前添加材料id(1060045);
  EXPECT_EQ(返回增加装备的精炼值(), 22);
  清除当前添加材料id();
  add当前添加材料id(1060019);
  add当前添加材料id(1060019);
  EXPECT_EQ(返回增加装备的精炼值(), 6);

  // All nine grades get a row even when none is held; the count then reads 0 and the use label
  // stays empty.
  const auto rows = 转化精炼材料List(精炼材料类型::衣服);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0].id, 1060028);
  EXPECT_EQ(rows[0].字段.at(0), "一级蚕丝");
  EXPECT_EQ(rows[0].字段.at(2), "数量:0");
  EXPECT_EQ(rows[0].字段.at(3), "");
  EXPECT_TRUE(转化精炼材料List(精炼材料类型::无).empty());

  精炼道具List.push_back({.Id = 1060029, .道具数量 = 2});
  EXPECT_EQ(转化精炼材料List(精炼材料类型::衣服).at(1).字段.at(3), "使用");
  使用转化后的材料(1060029);
  EXPECT_EQ(get精炼道具Data(1060029).道具数量, 1);
  EXPECT_EQ(get精炼道具Data(1).道具数量, 0);
  // Choosing a kind empties the list of held materials, although one 1060029 was left.
  根据装备类型赋值转化列表(装备品种::饰品);
  EXPECT_TRUE(精炼道具List.empty());
}

TEST_F(EquipmentManager, TheListReplyIsReadWhole) {
  std::vector<std::uint8_t> 回复{2, 0, 0, 0};
  // Numbers are little-endian, two or four bytes wide: 0xe9, 3 is 233 + 768 = 1001, and 40, 1 is
  // 296. A full record takes 28 bytes.
  const std::vector<std::uint8_t> 一条{0x60, 0x90, 7, 0, 3, 0, 12, 0, 0xe9, 3, 0,    0,    2,    0,
                                       40,   1,    0, 0, 1, 0, 9,  1, 0,    0, 0xff, 0xff, 0xff, 0xff};
  回复.insert(回复.end(), 一条.begin(), 一条.end());
  回复.insert(回复.end(), 一条.begin(), 一条.begin() + 20);  // The second record is cut short.
  const auto 记录 = 装备列表返回处理(回复);
  ASSERT_EQ(记录.size(), 1u);
  const auto& r = 记录.front();
  EXPECT_EQ(std::tuple(r.Id, r.唯一ID, r.装备的弟子id, r.等级, r.打造使用银两, r.精炼等级, r.now精炼值, r.进阶等级,
                       r.金色进阶石数量),
            std::tuple(0x9060, 7, 3, 12, 1001, 2, 296, 1, 265));
  // The two wearer fields are distinct: the one above reads 3, this one -1.
  EXPECT_EQ(r.装备弟子id, -1);
  EXPECT_TRUE(装备列表返回处理({0, 0, 0, 0}).empty());
  EXPECT_TRUE(装备列表返回处理({}).empty());
  EXPECT_TRUE(拥有装备List.empty());
}

class EquipmentManagerInGame : public GameTest {
 protected:
  EquipmentManagerInGame() {
    清空();
    初始化装备材料id();
  }
  ~EquipmentManagerInGame() override { 清空(); }
};

TEST_F(EquipmentManagerInGame, SynthesisConsumesThirtyAndAddsTheItem) {
  add装备碎片(1030004, 60);
  add装备碎片(1020004, 45);
  // The argument is a position in the fragment list, not an id. Position 1 holds 45 fragments, so
  // 15 remain.
  合成装备(1);
  EXPECT_EQ(takeToast(), "宗主成功合成一件绣花针4");
  EXPECT_EQ(get装备碎片数量(1020004), 15);
  ASSERT_EQ(获得拥有装备数量(), 1);
  EXPECT_EQ(拥有装备List[0]->Id, 1020004);
  // Two more at position 0 use up all 60, and that kind leaves the list.
  合成装备(0);
  合成装备(0);
  EXPECT_EQ(获得拥有的装备碎片种数(), 1);
  EXPECT_EQ(获得拥有装备数量(), 3);
}

TEST_F(EquipmentManagerInGame, SmeltingCreditsSilverByQuality) {
  struct Case {
    int id, 打造银两, 总精炼值;
    std::string 品质;
    int 银两, 精炼值, 进阶石;
  };
  // 甲 pays 14000 silver and one advancement stone, 乙 7000 and none. Seventy per cent of the
  // forging silver and of the refine total comes back, rounded down: 1001 gives 700, and 15 gives
  // 10.
  for (const auto& c : {Case{1020000, 0, 100, "甲", 14000, 70, 1}, Case{1030000, 0, 0, "乙", 7000, 0, 0},
                        Case{1040001, 1001, 15, "乙", 7700, 10, 0}}) {
    清空();
    add装备(c.id);
    拥有装备List[0]->打造使用银两 = c.打造银两;
    拥有装备List[0]->总精炼值 = c.总精炼值;
    const auto 之前 = 资源管理器::银两;
    装备熔炼(1);
    EXPECT_EQ(资源管理器::银两 - 之前, c.银两) << c.id;
    const auto 记录 = get熔炼材料记录();
    EXPECT_EQ(std::tuple(记录.品质, 记录.银两记录, 记录.精炼值记录, 记录.金色进阶石记录),
              std::tuple(c.品质, c.银两, c.精炼值, c.进阶石));
    EXPECT_TRUE(记录.返回材料记录.empty());
    EXPECT_EQ(根据唯一ID获取装备(1), nullptr);
  }
  // Nothing owned: nothing credited.
  const auto 之前 = 资源管理器::银两;
  装备熔炼(1);
  EXPECT_EQ(资源管理器::银两, 之前);
}

}  // namespace
