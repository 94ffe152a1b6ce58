/*
 * Checks two separate stores of disciples. The first keeps owned disciples and souls in shared
 * lists, where one call changes a record and others look it up by id, and it accepts just the ids
 * that the roster knows. Its tests follow souls, experience, attributes, fates, equipment and
 * stages through those lists. The second, 弟子数据C, keeps a list per grade with its own levelling and
 * lets souls go below zero.
 */
#include "firstgen/disciples/old_store.h"

#include <gtest/gtest.h>

#include "disciples/meridians/meridian_table.h"
#include "firstgen/disciples/fates.h"
#include "firstgen/disciples/local_disciple_store.h"
#include "firstgen/disciples/old_rules.h"

namespace {

using namespace 弟子Model;

class OldStore : public testing::Test {
 protected:
  OldStore() { 赋值等级需要的个数(); }

  // The id must be one the roster has. An unknown id adds nothing, and back() would then return
  // another disciple or read an empty list.
  static 弟子Ptr 拥有(int id) {
    add弟子(id);
    return 弟子List.back();
  }
};

TEST_F(OldStore, SoulsBecomeRecruitableAtThirtyAndRecruitedOnceOwned) {
  add弟子魂魄(1001, 10);
  const auto 魂魄 = getId获取当前已有魂魄(1001);
  EXPECT_EQ(std::tuple(魂魄->名字, 魂魄->魂魄数, 魂魄->招募情况, 魂魄->初始血),
            std::tuple("小龙女", 10, 招募情况::未达标, 260.0f));
  // 10 and 20 make exactly 30, the point where the state changes. The record fetched earlier is
  // the one that grows, so it can be read again without another lookup.
  add弟子魂魄(1001, 20);
  EXPECT_EQ(魂魄->招募情况, 招募情况::可招募);
  EXPECT_EQ(返回满足条件的招募魂魄().size(), 1u);

  add弟子(1001);
  // The refresh compares the souls with the owned disciples and marks the match as recruited,
  // which also takes it off the list of candidates.
  刷新魂魄招募数据();
  EXPECT_EQ(魂魄->招募情况, 招募情况::已招募);
  EXPECT_TRUE(返回满足条件的招募魂魄().empty());
}

// The roster lacks these: the wish target of every record, and the developer keys' souls as the older numbering
// names them.
TEST_F(OldStore, SoulsOfAnIdThatTheRosterLacksAreNotAdded) {
  for (const int id : {10037, 10006, 10007, 10052, 10069, 1002}) add弟子魂魄(id, 5);
  EXPECT_TRUE(弟子魂魄List.empty());
  add弟子(1002);
  EXPECT_TRUE(弟子List.empty());
}

// The developer keys name their disciples in the older numbering, which the roster knows by other ids.
TEST_F(OldStore, TheDeveloperSoulsGoToTheRostersDisciples) {
  add测试魂魄();
  add测试魂魄1();
  std::vector<std::tuple<int, std::string, int>> 魂魄;
  for (const auto& s : 弟子魂魄List) 魂魄.emplace_back(s->id, s->名字, s->魂魄数);
  EXPECT_EQ(魂魄, (std::vector<std::tuple<int, std::string, int>>{{106, get弟子Data(106)->名字, 2},
                                                                  {107, get弟子Data(107)->名字, 5},
                                                                  {1052, get弟子Data(1052)->名字, 2},
                                                                  {1069, get弟子Data(1069)->名字, 5}}));
  EXPECT_EQ(get弟子Data(106)->名字, "令狐冲");
}

TEST_F(OldStore, SpendingSoulsTakesAllOrNothing) {
  add弟子魂魄(1000, 30);
  // One more than there is: the call fails and the 30 stay.
  EXPECT_FALSE(useid当前已有魂魄(1000, 31));
  EXPECT_EQ(getId获取当前已有魂魄(1000)->魂魄数, 30);
  EXPECT_TRUE(useid当前已有魂魄(1000, 1));
  EXPECT_TRUE(useid当前已有魂魄(1000, 29));
  // 1 and 29 use up all 30, and an entry at zero is removed. After that even spending 0 fails, as
  // there is no entry to spend from.
  EXPECT_TRUE(弟子魂魄List.empty());
  EXPECT_FALSE(useid当前已有魂魄(1000, 0));
}

TEST_F(OldStore, ExperienceCarriesOverSeveralLevels) {
  const auto d = 拥有(1000);
  add弟子经验值(1000, 250);
  // Each level takes 100 points and gives 15 potential: 250 points make two levels, with 50 left
  // and 30 potential.
  EXPECT_EQ(std::tuple(d->等级, d->Now_经验, d->潜力值), std::tuple(3, 50, 30));
  add弟子经验值(1000, 850);
  // The 50 left over and 850 more make 900, nine further levels from 3 to 12 with nothing left.
  // The total counts all 1100, and potential is 11 times 15.
  EXPECT_EQ(std::tuple(d->等级, d->Now_经验, d->总经验值, d->潜力值), std::tuple(12, 0, 1100, 165));
  EXPECT_FLOAT_EQ(d->Atk总, 242 + 11 * 7.1f);
  // The record adds up over both calls, 2 and 9 levels, until it is reset.
  EXPECT_EQ(get弟子升级记录(1000).一次升几级, 11);
  EXPECT_EQ(get弟子经验显示(1000), "0/100");
  重置记录升级();
  EXPECT_FALSE(get弟子升级记录(1000).是否升级);
}

TEST_F(OldStore, TheLevelStopsAtThreeHundredWithTheExperienceInHand) {
  const auto d = 拥有(1000);
  // 299 rises lead from level 1 to 300, and 40 points remain.
  add弟子经验值(1000, 299 * 100 + 40);
  EXPECT_EQ(std::tuple(d->等级, d->Now_经验), std::tuple(300, 40));
  add弟子经验值(1000, 500);
  // At the top level, experience keeps adding up past the 100 of a level without being turned into
  // levels or cut off.
  EXPECT_EQ(std::tuple(d->等级, d->Now_经验, d->max_经验), std::tuple(300, 540, 100));
}

TEST_F(OldStore, AttributesMoveByWholePointsAndNeverBelowZero) {
  const auto d = 拥有(1000);  // 180 hp, 0 血透, 0 破招.
  // Each case sets one of the two member pointers, depending on whether the attribute is a float
  // or an int, and leaves the other null.
  struct Case {
    增加属性枚举 属性;
    float num;
    float 弟子Data::*小数 = nullptr;
    int 弟子Data::*整数 = nullptr;
    float 结果;
  };
  // The cases run in order on the same disciple, so each starts from the result before it. Hp
  // drops the fraction, 180 less 2.7 giving 178, and 破招 takes 3 from 3.9, while 血透 keeps
  // fractions: 2.7 less 1.2 is 1.5. A loss larger than the value stops at 0.
  for (const auto& c : {Case{增加属性枚举::Hp, -2.7f, &弟子Data::Hp总, nullptr, 178},
                        Case{增加属性枚举::Hp, -500, &弟子Data::Hp总, nullptr, 0},
                        Case{增加属性枚举::血透, 2.7f, &弟子Data::血透, nullptr, 2.7f},
                        Case{增加属性枚举::血透, -1.2f, &弟子Data::血透, nullptr, 1.5f},
                        Case{增加属性枚举::血透, -9, &弟子Data::血透, nullptr, 0},
                        Case{增加属性枚举::破招, 3.9f, nullptr, &弟子Data::破招, 3},
                        Case{增加属性枚举::破招, -7, nullptr, &弟子Data::破招, 0},
                        Case{增加属性枚举::潜力值, 75, nullptr, &弟子Data::潜力值, 75}}) {
    add弟子属性(1000, c.属性, c.num);
    EXPECT_FLOAT_EQ(c.小数 ? (*d).*c.小数 : float((*d).*c.整数), c.结果) << static_cast<int>(c.属性) << " " << c.num;
  }
  记录弟子消耗记录(1000, 消耗枚举::魂魄, 4);
  记录弟子消耗记录(1000, 消耗枚举::易筋, 4);
  EXPECT_EQ(std::tuple(d->消耗.num_武学消耗弟子魂魄, d->消耗.num_易筋锻骨丸), std::tuple(4, 0));
}

TEST_F(OldStore, HitPointsAddFatesAndTheFateLevel) {
  const auto d = 拥有(1000);
  d->Hp总 = 1000;
  d->仙缘等级 = 12;
  缘分Model::dic阵容缘分[1000] = {缘分data{.是否有缘分 = true, .加成类型 = 缘分加成类型::hp, .加成数值 = 0.1f}};
  // 1000 with the fate's tenth added is 1100, and level 12 adds 2200, which makes 3300. Attack
  // stays at 242, since the fate is for hit points alone.
  EXPECT_FLOAT_EQ(计算弟子血量(1000), 3300);
  EXPECT_FLOAT_EQ(计算弟子攻击力(1000), 242);
  EXPECT_FLOAT_EQ(计算弟子血量(1234), 0);
  // The values fit 100 a level plus 1000 for each full ten levels: 25 gives 2500 and 2000.
  for (const auto& [L, hp] : {std::pair{0, 0}, {9, 900}, {10, 2000}, {25, 4500}}) {
    d->仙缘等级 = L;
    EXPECT_FLOAT_EQ(计算弟子仙缘增加血量(*d), float(hp)) << L;
  }
  EXPECT_EQ(d->max仙缘经验, 5);
}

TEST_F(OldStore, TrainingIsDoneWhenNoPayingStatHasAPointLeft) {
  const auto d = 拥有(1000);
  // With no attribute chosen there is nothing to train, which counts as done.
  EXPECT_TRUE(判断当前是否培养完成(1000));
  add当前属性({2, 1});
  // Half a point cannot pay for a step, so training is still done; a whole point makes it possible
  // again.
  d->Hp总 = 0.5f;
  EXPECT_TRUE(判断当前是否培养完成(1000));
  d->Hp总 = 1;
  EXPECT_FALSE(判断当前是否培养完成(1000));
  EXPECT_TRUE(返回是否有当前属性({2, 1}));
  自动培养清除当前属性({2, 1});
  EXPECT_FALSE(返回是否有当前属性({2, 1}));
}

TEST_F(OldStore, SlotsAndMarksTakeTheFirstMatch) {
  const auto a = 拥有(1000), b = 拥有(1001);
  a->武器唯一ID = 7;
  b->衣服唯一ID = 7;
  // Both wear an item with id 7. The first disciple in the store is freed and named as the answer,
  // and the second keeps its own.
  EXPECT_EQ(判断装备是否装备弟子并解绑(7), 1000);
  EXPECT_EQ(std::tuple(a->武器唯一ID, b->衣服唯一ID), std::tuple(-1, 7));
  EXPECT_EQ(判断装备是否装备弟子并解绑(8), -1);

  set弟子武功槽位(2, 1001, 9);
  EXPECT_TRUE(判断弟子武功槽位是否装备(2, 1001));
  EXPECT_FALSE(判断弟子武功槽位是否装备(3, 1001));
  EXPECT_EQ(判断武功是否装备弟子并解绑(9), 1001);

  // An item that is not owned counts as a weapon.
  根据装备唯一ID装备弟子(5, 1001);
  EXPECT_EQ(std::tuple(get穿戴武器唯一ID(1001), 返回当前弟子穿戴装备的唯一ID(5, 1001)), std::tuple(5, 5));
  EXPECT_EQ(get穿戴武器唯一ID(4321), -1);

  更改弟子阵容点击选择(1001);
  EXPECT_EQ(std::tuple(a->是否选择格子, b->是否选择格子), std::tuple(false, true));
  // Picking clears the mark on all others, so an id that nobody has leaves no one picked.
  更改弟子阵容点击选择(4321);
  EXPECT_FALSE(b->是否选择格子);
  set让弟子上阵(1000);
  // Both disciples take one cell, but the lined-up one is left out.
  EXPECT_EQ(get所需格数弟子(1).size(), 1u);
}

TEST_F(OldStore, StagesUnlockWhenEveryConditionHasBeenReported) {
  const auto d = 拥有(1000);
  const auto& 第一式 = d->弟子易筋数据.at(0);
  add弟子经验值(1000, 24 * 100);  // Level 25.
  // Level 25 alone does not open the first stage; the breakthrough has to be reported too. The
  // reported number is an argument, and the test does not change the disciple's own breakthrough
  // level.
  EXPECT_EQ(第一式.易筋修炼情况, 易筋满足枚举::未领悟);
  更新当前易筋领悟状态(1000, 易筋更新枚举::弟子突破等级, 1);
  EXPECT_EQ(第一式.易筋修炼情况, 易筋满足枚举::领悟);

  const auto& 第二式 = d->弟子易筋数据.at(1);
  add弟子经验值(1000, 10 * 100);
  更新当前易筋领悟状态(1000, 易筋更新枚举::弟子突破等级, 5);
  // The second stage has a further condition, a report for 易筋领悟, so level 35 and breakthrough 5
  // are not enough.
  EXPECT_EQ(第二式.易筋修炼情况, 易筋满足枚举::未领悟);
  更新当前易筋领悟状态(1000, 易筋更新枚举::易筋领悟, 1);
  EXPECT_EQ(第二式.易筋修炼情况, 易筋满足枚举::领悟);
  EXPECT_EQ(d->弟子易筋数据.at(2).易筋修炼情况, 易筋满足枚举::未领悟);
}

TEST(LocalStore, ANewDiscipleStartsFromItsKindAndLevelsByItsGrowth) {
  弟子数据C::新增乙级弟子(1015);
  // Adding the same id to a grade again has no effect.
  弟子数据C::新增乙级弟子(1015);
  ASSERT_EQ(弟子数据C::乙弟子列表.size(), 1u);
  // The argument is the position in the list and not the disciple's id; a position past the end
  // gives null.
  const auto d = 弟子数据C::根据ID获取乙弟子(0);
  EXPECT_EQ(std::tuple(d->弟子名字, d->基础血, d->基础攻, d->基础防, d->基础内, d->弟子等级, d->潜力num),
            std::tuple("黄药师", 200.0f, 140.0f, 72.0f, 410.0f, 1, 0));
  EXPECT_EQ(std::tuple(d->each_根骨经验, d->武器唯一ID, d->武功槽位id[1], d->天赋武功ID()),
            std::tuple(120, -1, -1, 1050000));
  for (int i = 0; i < 3; ++i) 弟子数据C::根据唯一ID让弟子升1级(*d, 0);
  EXPECT_EQ(std::tuple(d->弟子等级, d->now经验, d->潜力num), std::tuple(4, 0, 60));
  EXPECT_FLOAT_EQ(d->基础攻, 140 + 3 * 6.6f);
  // Three levels of 6.6 bring attack to 159.8, and the panel drops the fraction.
  EXPECT_EQ(d->面板攻击(), 159);

  弟子数据C::新增甲级弟子(1015);
  // The same id now stands in two grades, and the lookup finds the 甲 entry first. The change of
  // attributes below likewise reaches that entry and leaves the 乙 one alone.
  EXPECT_EQ(弟子数据C::根据唯一ID获取弟子(1015), 弟子数据C::根据ID获取甲弟子(0));
  EXPECT_EQ(弟子数据C::根据ID获取甲弟子(1), nullptr);
  const float 乙攻 = d->基础攻;
  弟子数据C::弟子修改属性相关(1015, 1, 2, 3, 4, 5);
  EXPECT_EQ(std::tuple(弟子数据C::根据ID获取甲弟子(0)->基础攻, 弟子数据C::根据ID获取甲弟子(0)->潜力num, d->基础攻),
            std::tuple(141.0f, 5, 乙攻));
}

TEST(LocalStore, SoulsMayFallBelowZero) {
  EXPECT_EQ(弟子数据C::查询弟子魂魄数量byID(7), 0);
  弟子数据C::增加弟子魂魄(7, 3);
  弟子数据C::消耗弟子魂魄(7, 5);
  弟子数据C::消耗弟子魂魄(8, 5);
  // 3 less 5 is kept as -2, while spending souls of an id without an entry does not create one.
  EXPECT_EQ(std::tuple(弟子数据C::查询弟子魂魄数量byID(7), 弟子数据C::弟子魂魄容器.contains(8)), std::tuple(-2, false));
}

TEST(LocalStore, MeridianNames) {
  // Keys join a meridian number and a point number. The first part is one more than the count of
  // opened meridians, so 6 opened reads the entries that begin with 7.
  经脉config::经脉配置字典 = {{"7_29", "二十九"}, {"7_30", "三十"}, {"7_1", "一"}};
  弟子运行Data d{.已经激活小经脉num = 6, .当前已经激活穴位num = 30};
  // Point 30 is the last, so the next name is empty. With 0 points opened, the current and
  // previous names are empty and the next is point 1.
  EXPECT_EQ(std::tuple(d.当前已经激活小经脉名称(), d.已经激活穴位名(), d.下个激活的穴位名(), d.上个激活的穴位名()),
            std::tuple("阴维脉", "三十", "", "二十九"));
  d.当前已经激活穴位num = 0;
  EXPECT_EQ(std::tuple(d.已经激活穴位名(), d.下个激活的穴位名(), d.上个激活的穴位名()), std::tuple("", "一", ""));
  d.已经激活小经脉num = 8;
  EXPECT_EQ(d.当前已经激活小经脉名称(), "未知脉");
}

}  // namespace
