/*
 * Checks the fixed data of the old disciple tables: the roster, the table of kinds, the level
 * table and the tendon stages. The roster returns a fresh record from every lookup, while the
 * table of kinds returns a reference to one stored record per id, so a write to it shows in later
 * lookups. The fixture's constructor fills the level counts before the body of each roster, kinds
 * and level test. The tendon test uses no fixture and works on plain disciple records.
 */
#include <set>

#include <gtest/gtest.h>

#include "firstgen/disciples/local_disciple_store.h"
#include "firstgen/disciples/old_store.h"

namespace {

class OldTables : public testing::Test {
 protected:
  OldTables() { 弟子Model::赋值等级需要的个数(); }
};

// Collects the roster's ids by probing from 0 to 10199. A miss comes back with id -1, which equals
// no probed id, so gaps drop out by themselves. An id added at 10200 or above would go uncounted.
std::vector<int> 名册ids() {
  std::vector<int> ids;
  for (int id = 0; id < 10200; ++id)
    if (弟子Model::get弟子Data(id)->id == id) ids.push_back(id);
  return ids;
}

TEST_F(OldTables, TheRosterHoldsItsColumnsAsListed) {
  const auto ids = 名册ids();
  ASSERT_EQ(ids.size(), 127u);
  int 女 = 0, 甲 = 0, 无闭关 = 0;
  std::map<int, int> 格数;
  std::set<std::string> 介绍;
  for (const int id : ids) {
    const auto d = 弟子Model::get弟子Data(id);
    女 += d->性别 == 弟子性别::女;
    甲 += d->品质 == 弟子品质::甲;
    无闭关 += d->闭关属性 == 无闭关属性;
    ++格数[d->弟子格数];
    介绍.insert(d->弟子介绍);
    // The ten ids from 10117 to 10126 have no introduction. The other 117 share 114 distinct
    // texts, and the empty one makes the 115 counted below.
    EXPECT_EQ(d->弟子介绍.empty(), id >= 10117) << id;
    // At level one the totals are still the starting stats.
    EXPECT_EQ(std::tuple(d->Hp总, d->Atk总, d->Def总, d->NeiL总),
              std::tuple(d->初始血, d->初始攻, d->初始防, d->初始内));
    EXPECT_EQ(d->缘分id.size(), id == 108 || id == 1074 ? 6u : 7u) << id;
    EXPECT_EQ(d->List弟子icon, std::vector{engine::Picture{"Player/" + std::to_string(id)}});
  }
  EXPECT_EQ(std::tuple(女, 甲, 无闭关), std::tuple(22, 64, 89));
  // The slot counts add up to the whole roster: 98 + 16 + 7 + 6 = 127.
  EXPECT_EQ(格数, (std::map<int, int>{{1, 98}, {2, 16}, {3, 7}, {4, 6}}));
  EXPECT_EQ(介绍.size(), 115u);
}

TEST_F(OldTables, ARosterRecordIsFreshAtLevelOne) {
  const auto 萧峰 = 弟子Model::get弟子Data(102), 杨过 = 弟子Model::get弟子Data(1000);
  for (const auto& d : {萧峰, 杨过}) {
    EXPECT_EQ(std::tuple(d->等级, d->身价, d->易筋, d->each_经验, d->max_经验, d->init_突破所需魂魄, d->许愿弟子id),
              std::tuple(1, 2, 1, 60, 6000, 45, 10037));
  }
  EXPECT_EQ(std::tuple(萧峰->名字, 萧峰->弟子格数, 萧峰->闭关属性, 萧峰->初始血), std::tuple("萧峰", 3, 1, 240.0f));
  EXPECT_EQ(杨过->弟子格数, 1);
  EXPECT_EQ(弟子Model::get弟子Data(1057)->血量成长, 95.5f);

  // Spoils the returned record; the next lookup must still give the listed name, an empty slot of
  // -1 and eight stages.
  萧峰->名字 = "改过";
  萧峰->武功槽位id[0] = 7;
  萧峰->弟子易筋数据.clear();
  const auto again = 弟子Model::get弟子Data(102);
  EXPECT_EQ(std::tuple(again->名字, again->武功槽位id[0], again->弟子易筋数据.size()), std::tuple("萧峰", -1, 8u));

  // Gaps inside the id ranges, zero, and 10127, one past the last id. 1002 and 1100 miss here
  // although the table of kinds has them.
  for (const int miss : {103, 1002, 1100, 0, 10127}) {
    const auto d = 弟子Model::get弟子Data(miss);
    EXPECT_EQ(std::tuple(d->id, d->等级, d->名字, d->List弟子icon.empty()), std::tuple(-1, 0, "", true)) << miss;
  }
}

TEST_F(OldTables, TheTableOfKindsReadsJiaWhereTheRosterReadsShen) {
  // Ids of the table of kinds, not of the roster, whose introduction differs between the two.
  constexpr std::array 甲字{1000, 1003, 1009, 1018, 1022, 1029, 1033, 1036, 1059, 1066, 1068,
                            1073, 1077, 1079, 1082, 1088, 1089, 1099, 1109, 1206, 1207};
  std::set<int> 不同;
  // First id, last id, and the roster id the first one maps to. Id 1207 therefore reads roster
  // 1041 + 1207 - 1201 = 1047. The nine ranges cover 127 ids, as many as the roster holds.
  for (const auto& [起, 止, 名册起] : {std::tuple{1000, 1001, 1000},
                                       {1002, 1002, 102},
                                       {1003, 1003, 1003},
                                       {1004, 1009, 104},
                                       {1010, 1040, 1010},
                                       {1059, 1099, 1059},
                                       {1100, 1126, 10100},
                                       {1201, 1209, 1041},
                                       {1250, 1258, 1050}}) {
    for (int id = 起; id <= 止; ++id) {
      const auto& 元 = 弟子数据C::get弟子元Data(id);
      const auto 名册 = 弟子Model::get弟子Data(名册起 + id - 起);
      EXPECT_EQ(元.id, id);
      // The picture follows the kind's own id: 1002 shows Player/1002, though its roster record is
      // 102.
      EXPECT_EQ(元.List弟子icon, std::vector{engine::Picture{"Player/" + std::to_string(id)}});
      EXPECT_EQ(std::tuple(元.品质, 元.弟子格数, 元.初始血, 元.内力成长, 元.缘分id),
                std::tuple(名册->品质, 名册->弟子格数, 名册->初始血, 名册->内力成长, 名册->缘分id));
      EXPECT_EQ(元.max_经验, 55 * 60);
      if (元.弟子介绍 != 名册->弟子介绍) 不同.insert(id);
      EXPECT_EQ(元.弟子介绍.find("神"), std::string::npos) << id;
    }
  }
  EXPECT_EQ(不同, std::set<int>(甲字.begin(), 甲字.end()));
  EXPECT_EQ(弟子数据C::get弟子元Data(1000).弟子介绍, "独臂，重剑，爱龙儿，人称甲雕大侠。");
  EXPECT_EQ(弟子数据C::get弟子元Data(1009).弟子介绍, "为了实现目标，不惜挥刀自宫，终于炼成绝世甲功葵花宝典。");
  for (const auto& [id, 名字] : {std::pair{1009, "东方"},
                                 {1062, "甲雕"},
                                 {1065, "斗酒甲僧"},
                                 {1103, "甲侯"},
                                 {1104, "花甲公子"},
                                 {1002, "萧峰"},
                                 {1201, "岳不群"},
                                 {1258, "李莫愁"}})
    EXPECT_EQ(弟子数据C::get弟子元Data(id).名字, 名字);
}

TEST_F(OldTables, TheTableOfKindsSharesOneRecordPerIdMissesIncluded) {
  auto& 萧峰 = 弟子数据C::get弟子元Data(1002);
  EXPECT_EQ(&萧峰, &弟子数据C::get弟子元Data(1002));
  EXPECT_EQ(std::tuple(萧峰.名字, 萧峰.弟子格数, 萧峰.闭关属性, 萧峰.初始血), std::tuple("萧峰", 3, 1, 240.0f));
  萧峰.名字 = "乔峰";
  EXPECT_EQ(弟子数据C::get弟子元Data(1002).名字, "乔峰");

  // Unlike the roster's -1, a miss here has id 0, and asking again gives the same record. 102 is a
  // roster id that this table lacks.
  for (const int miss : {1041, 1127, 102}) {
    auto& d = 弟子数据C::get弟子元Data(miss);
    EXPECT_EQ(std::tuple(d.id, d.名字), std::tuple(0, "")) << miss;
    EXPECT_EQ(&d, &弟子数据C::get弟子元Data(miss));
  }
}

TEST_F(OldTables, TheOldLevelTableIsFlat) {
  EXPECT_EQ(弟子Model::根据等级返回当前Max_经验(1), 100);
  EXPECT_EQ(弟子Model::根据等级返回当前Max_经验(300), 100);
  // The table ends at level 300; the next level throws instead of returning a default.
  EXPECT_ANY_THROW(弟子Model::根据等级返回当前Max_经验(301));
}

TEST(TendonStages, EveryDiscipleCarriesEightLockedStagesOfItsOwn) {
  弟子Data a, b;
  ASSERT_EQ(a.弟子易筋数据.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    const auto& stage = a.弟子易筋数据.at(k);
    // Stage ids run from 100 to 107. The first stage has two conditions, while later ones have a
    // third: finishing the stage before.
    EXPECT_EQ(std::tuple(stage.id易筋, stage.易筋修炼情况, stage.Now易筋等级, stage.满足条件长度),
              std::tuple(100 + k, 易筋满足枚举::未领悟, 0, k == 0 ? 2 : 3));
    // Adds the progress needed at every level of the stage, with the step growing by the level
    // index from 0. Stages may differ in levels and steps but must all come to 3500.
    int 合计 = 0;
    for (int L = 0; L < stage.Max易筋等级; ++L) 合计 += stage.Max_初始修炼进度 + stage.each_修炼进度 * L;
    EXPECT_EQ(合计, 3500);
  }
  EXPECT_EQ(a.弟子易筋数据[0].满足数值介绍, (std::vector<std::string>{"弟子等级达到20级", "弟子突破达到1层"}));
  EXPECT_EQ(a.弟子易筋数据[1].满足数值介绍,
            (std::vector<std::string>{"第一式修炼完成", "弟子等级达到30级", "弟子突破达到2层"}));
  EXPECT_EQ(a.弟子易筋数据[1].易筋name[1], "双臂横担");
  EXPECT_EQ(易筋Config::get易筋data(108).id易筋, -1);

  // Changes to one disciple's stages and bonds must not reach another's.
  a.弟子易筋数据[0].是否满足条件[0] = true;
  a.缘分id.push_back(1);
  EXPECT_FALSE(b.弟子易筋数据[0].是否满足条件[0]);
  EXPECT_TRUE(b.缘分id.empty());
  EXPECT_EQ(std::tuple(b.id, b.等级, b.弟子格数, b.根骨等级, b.武器唯一ID, b.武功槽位id[2]),
            std::tuple(0, 0, 1, 1, -1, -1));

  // Repeated initialisation must not add the item again.
  for (int i = 0; i < 3; ++i) 易筋Config::初始化易筋可提升道具();
  ASSERT_EQ(易筋Config::返回易筋可提升道具数据().size(), 1u);
  EXPECT_EQ(std::tuple(易筋Config::易筋可提升道具[0].id道具, 易筋Config::易筋可提升道具[0].提升数值),
            std::tuple(1001, 5));
  EXPECT_EQ(易筋Config::get易筋提升data(1002).id道具, -1);
}

}  // namespace
