/*
 * Checks the values and texts that equipment, art and manual records derive from their fields. No
 * server takes part, so the value rows needed for a calculation are put into the shared
 * configuration first. Records are built by small helpers and read either through methods or by
 * property name, as a screen would read them.
 */
#include <gtest/gtest.h>

#include "battle/lineup/lineup_store.h"
#include "data/disciple_table.h"
#include "equipment/arts/art_costs.h"
#include "equipment/arts/art_record.h"
#include "equipment/gear/equipment_record.h"
#include "equipment/manuals/manual_record.h"

namespace {

std::string shown(const engine::Record& record, std::string_view name) { return record.property(name).text(); }

装备newData weapon(int level, int refine, int advance) {
  // Base 100 and 10 for each level after the first, so level 25 gives 100 + 24 * 10 = 340.
  GameConfig::装备数值config["1000"] = {100, 10};
  装备newData piece;
  piece.Id = 1000;
  piece.等级 = level;
  piece.精炼等级 = refine;
  piece.进阶等级 = advance;
  return piece;
}

武功运行Data art(int id, int level = 1, int refine = 0) {
  武功运行Data art;
  art.Id = id;
  art.武功等级 = level;
  art.now精研等级 = refine;
  return art;
}

TEST(EquipmentRecord, MainValueAddsRefiningThenAdvanceAndRecastShares) {
  auto piece = weapon(25, 2, 1);
  // The three recast values add up to 10%. Advance 1 gives 20% more, and both shares apply to 340
  // + 240 = 580, so 580 * 0.3 = 174 and the total is 754.
  piece.炼形值 = 5, piece.锻意值 = 3, piece.淬精值 = 2;
  EXPECT_EQ(shown(piece, "精炼加成"), "240");
  EXPECT_EQ(shown(piece, "进阶重铸加成"), "174");
  // Advance 2 gives 36%: 580 * 0.46 = 266.8, and the whole value drops the fraction, 846.8 to 846.
  EXPECT_EQ(shown(piece, "下一级进阶加成"), "266.8");
  EXPECT_EQ(piece.主数值(), 754);
  EXPECT_EQ(piece.进阶下一级主数值(), 846);
  // At advance 0 only the recast share is left: 580 * 1.1 = 638.
  EXPECT_EQ(piece.进阶N级加成(0), 638);

  EXPECT_EQ(weapon(9, 5, 0).主数值(), 180) << "refining gives nothing below level 10";
  EXPECT_EQ(weapon(1, 0, 0).进阶下一级主数值(), 120);
  EXPECT_EQ(weapon(1, 11, 0).max精炼值(), 25600);
  EXPECT_EQ(weapon(1, 40, 0).max精炼值(), 51200);
}

TEST(EquipmentRecord, TextsNameOnlyWhatThePieceHas) {
  auto piece = weapon(1, 0, 0);
  EXPECT_EQ(piece.名字_进阶(), "<color=#FFF700>玄天剑</color>");
  EXPECT_EQ(piece.T精炼等级() + piece.T进阶等级() + piece.T装备于() + piece.介绍(), "");
  EXPECT_EQ(piece.T炼形值(), "0%");

  piece = weapon(1, 3, 2);
  piece.装备的阵容位置 = 2;
  const auto& [id, wearer] = *GameConfig::弟子config.begin();
  阵容数据::阵容ID数组.at(2) = id;
  // The plus sign carries the advance level and the brackets the refining level.
  EXPECT_EQ(piece.名字_进阶(), "<color=#FFF700>玄天剑</color>+2 （3阶）");
  EXPECT_EQ(piece.T精炼等级() + piece.T进阶等级(), "精炼:3阶进阶:2阶");
  EXPECT_EQ(piece.T装备于(), "装备于<b>" + wearer.名字 + "</b>");

  piece.Id = 3000;
  piece.炼形值 = 7;
  EXPECT_EQ(piece.T炼形值(), "") << "blue pieces cannot be recast";
}

TEST(EquipmentRecord, FragmentsNeededFollowTheQuality) {
  // The kinds need 90, 40 and 10 fragments. The shortfall is not held at zero, so 12 of 10 reads
  // -2.
  EXPECT_EQ(装备碎片newdata(1000, 89).T合成还差(), "还差1可合成");
  EXPECT_TRUE(装备碎片newdata(2000, 39).property("合成不足开关").flag());
  EXPECT_TRUE(装备碎片newdata(2000, 40).是否满足合成条件());
  EXPECT_EQ(装备碎片newdata(3000, 12).T合成还差(), "还差-2可合成");
}

TEST(ArtRecord, AnAttributeMultipliesTheBaseBonusOnly) {
  // Base attack at level 3 is 100 + 2 * 10 = 120, and the extra attack at refinement 1 is 20 + 5 =
  // 25. The multiplier is 0.1 + 0.1 = 0.2, so 120 * 1.2 + 25 = 169; multiplying the sum instead
  // would give 174.
  武功Config::添加武功数值配置项("12", {0, 100, 10, 0, 20, 5, 4, 30, 2, 0, 0.1f, 0.1f});
  const auto owned = art(12, 3, 1);
  const std::pair<const char*, const char*> texts[] = {
      {"T攻击加成", "169"},           {"T攻击加成2", "169"},  {"T攻击加成_下一级", "181"}, {"T防御加成", "0"},
      {"T基础属性类型", "基础攻击:"}, {"T基础属性值", "120"}, {"T一级面板属性值", "25"},   {"T百分比属性值", "0.2%"},
      {"T二级面板属性", "破招:"},     {"T破招加成", "32"},    {"T破招加成_下一级", "34"},  {"T格挡加成", "0"},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(shown(owned, name), text) << name;
  EXPECT_TRUE(owned.property("破招加成Obj").flag());
  EXPECT_FALSE(owned.property("格挡加成Obj").flag());
}

TEST(ArtRecord, OnlyRefinedGoldArtsGiveInsightBack) {
  const int insight[] = {0, 3, 6, 10, 15, 20};
  for (int refine = 0; refine <= 5; ++refine) EXPECT_EQ(art(7, 1, refine).可分解出的心得数量(), insight[refine]);
  EXPECT_EQ(art(21, 1, 4).可分解出的心得数量(), 0);

  EXPECT_EQ(art(7).T心得类型(), "金色攻击");
  EXPECT_EQ(art(21).T心得类型(), "紫色法力");
  // This type is worded without a quality in front.
  EXPECT_EQ(art(11).T心得类型(), "攻血");
}

TEST(ArtRecord, NamesItsWearerOnlyWhenThereIsOne) {
  auto worn = art(7);
  // 44 is the unworn mark that the server sends. Slot 0 can be worn, but no disciple stands in it
  // here.
  for (const int slot : {44, 7, 0}) {
    worn.装备的阵容位置 = slot;
    EXPECT_EQ(worn.T装备于(), "") << slot;
  }
}

TEST(ArtCosts, LevelsOutsideTheTablesTakeTheLastCap) {
  using namespace Tool参悟max经验处理;
  // Level 0 gets the highest cap rather than the lowest, just like a level past the end.
  for (const auto& [level, cap] : {std::pair{0, 256}, {1, 8}, {3, 16}, {10, 128}, {11, 256}, {14, 256}})
    EXPECT_EQ(根据等级返回当前max参悟值(level), cap) << level;
  for (const auto& [level, cap] : {std::pair{0, 5000}, {1, 8}, {6, 256}, {7, 1024}, {9, 5000}})
    EXPECT_EQ(根据等级返回天赋武功当前max参悟值(level), cap) << level;
}

TEST(ManualRecord, WordsItsBonusByKindAndQuality) {
  using 秘诀数据C::加成描述;
  EXPECT_EQ(加成描述(秘诀加成::增攻, 品质::紫色), "增加攻击1120");
  EXPECT_EQ(加成描述(秘诀加成::透击, 品质::金色), "附加10%攻击力的无视防御伤害");
  EXPECT_EQ(加成描述(秘诀加成::发动, 品质::蓝色), "增加技能发动1");
  EXPECT_EQ(加成描述(秘诀加成::极攻, 品质::橙色), "");
  // 15 lies outside the named bonuses and must give an empty text.
  EXPECT_EQ(加成描述(static_cast<秘诀加成>(15), 品质::金色), "");

  拥有秘诀Data manual;
  manual.武功ID = 21;
  manual.秘诀加成类型 = 秘诀加成::回命;
  EXPECT_EQ(manual.水阁秘诀名字(), "<color=#DB5FFF>长命法</color><color=#FFF700>\n【回命】</color>");
}

TEST(LocalEquipmentTable, FindsRowsByRangeAndTellsTheTwoMissesApart) {
  using 所有装备Config::get装备;
  EXPECT_EQ(get装备(1020000).名字, "绣花针");
  EXPECT_EQ(get装备(1020003).品质, 装备品质::乙);
  EXPECT_EQ(get装备(1020004).品质, 装备品质::甲);

  const auto charm = get装备(1040005);
  EXPECT_EQ(charm.名字, "天狐符5");
  EXPECT_EQ(charm.加成类型, 加成类型::血);
  EXPECT_EQ(std::tuple(charm.hp_初始, charm.each_hp, charm.atk_初始), std::tuple(50, 3, 0));

  // Ids from 1020000 to 1049999 without a row give -1, and ids outside that range give 0, so
  // callers have to test for both.
  for (const int id : {1020006, 1039999, 1049999}) EXPECT_EQ(get装备(id).Id, -1) << id;
  for (const int id : {1000, 1019999, 1050000}) EXPECT_EQ(get装备(id).Id, 0) << id;
}

}  // namespace
