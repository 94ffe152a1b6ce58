/*
 * Checks the older rules by which disciples are recruited, searched for, trained and matched by
 * fates, and how their rows are laid out for lists. The rules work on two shared stores, 弟子List
 * for owned disciples and 弟子魂魄List for souls, so a test changes the stores and reads them back
 * after each call. The level table has to be filled before a disciple is made. The last test
 * stands apart and covers the order of the developer's list of screens.
 */
#include "firstgen/disciples/old_rules.h"

#include <gtest/gtest.h>

#include "core/ui/developer/developer_list.h"
#include "core/ui/older/older_lists.h"
#include "core/ui/older/older_screen.h"
#include "core/ui/registry.h"
#include "firstgen/disciples/fates.h"

namespace screens {
// The row test calls this to have the disciple lists answer under their keys.
void firstgen_disciples();
}

namespace {

using namespace 弟子Model;

class OldRules : public testing::Test {
 protected:
  // Fills the level table first, since new disciples take the experience for their first level
  // from it.
  OldRules() { 赋值等级需要的个数(); }

  // The start values 130 and 135 are there so that a recruit can be seen to take them over from
  // its soul.
  static void 魂魄(int id, int num, 弟子品质 品质) {
    弟子魂魄List.push_back(std::make_shared<弟子魂魄Data>(
        弟子魂魄Data{.id = id, .名字 = "某", .魂魄数 = num, .品质 = 品质, .初始血 = 130, .初始攻 = 135}));
  }
};

TEST_F(OldRules, RecruitingByGradeTakesThatGradesSouls) {
  for (const auto& [品质, 需要] : {std::pair{弟子品质::甲, 30}, {弟子品质::乙, 15}, {弟子品质::丙, 5}}) {
    // All grades use the same id, so a disciple left from the round before would make the next
    // recruiting fail as already owned.
    弟子List.clear();
    弟子魂魄List.clear();
    // One soul short: the call is refused and takes nothing. With two more than needed, two are
    // left over.
    魂魄(3002, 需要 - 1, 品质);
    EXPECT_FALSE(弟子管理器::弟子招募方法("3002"));
    EXPECT_EQ(getId获取当前已有魂魄(3002)->魂魄数, 需要 - 1);
    弟子魂魄List.front()->魂魄数 = 需要 + 2;
    EXPECT_TRUE(弟子管理器::弟子招募方法("3002"));
    EXPECT_EQ(getId获取当前已有魂魄(3002)->魂魄数, 2);
    EXPECT_FALSE(弟子管理器::弟子招募方法("3002")) << "already owned";
    useid当前已有魂魄(3002, 2);
  }
  魂魄(3007, 5, 弟子品质::丙);
  EXPECT_TRUE(弟子管理器::弟子招募方法("3007"));
  // Looking up an entry that is gone gives a record with id 0.
  EXPECT_EQ(getId获取当前已有魂魄(3007)->id, 0) << "the entry leaves at 0";

  // A recruit has its soul's start values, and needs the table's experience for its first level.
  const auto d = getId获取当前已有弟子(3007);
  EXPECT_EQ(std::tuple(d->等级, d->max_经验, d->Hp总, d->初始攻, d->易筋, d->服用大还丹数max),
            std::tuple(1, 100, 130.0f, 135.0f, 1, 2));
  // 99 of the 100 points needed, one short of level 2.
  add弟子经验值(3007, 99);
  EXPECT_EQ(d->等级, 1);
}

TEST_F(OldRules, ASearchAddsTheDiscipleOnceAndItsSoulsAfterwards) {
  const auto 狂父 = 所有弟子魂魄Config::get弟子魂魄data(2002);
  // The first search for a kind that is not owned adds the disciple and no souls.
  弟子管理器::寻访弟子方法(狂父);
  EXPECT_EQ(弟子管理器::寻访弟子id, "2002");
  EXPECT_TRUE(弟子魂魄List.empty());
  const auto d = getId获取当前已有弟子(2002);
  EXPECT_EQ(std::tuple(d->名字, d->品质, d->身价, d->max_经验), std::tuple("狂父", 弟子品质::乙, 106, 100));
  EXPECT_EQ(std::tuple(d->Hp总, d->Atk总, d->Def总, d->NeiL总), std::tuple(130.0f, 135.0f, 155.0f, 130.0f));
  EXPECT_EQ(d->List弟子icon, std::vector{engine::Picture{"Player/2002"}});

  // Now that it is owned, each further search adds souls by grade: 15 for this one, and 30 and 5
  // for the two below, the same numbers that recruiting costs.
  弟子管理器::寻访弟子方法(狂父);
  const auto 魂 = getId获取当前已有魂魄(2002);
  EXPECT_EQ(std::tuple(魂->魂魄数, 魂->招募情况, 弟子管理器::寻访弟子魂魄id), std::tuple(15, 招募情况::已招募, "2002"));
  弟子管理器::寻访弟子方法(狂父);
  EXPECT_EQ(魂->魂魄数, 30);
  EXPECT_EQ(弟子List.size(), 1u);

  for (const auto& [id, 魂魄数] : {std::pair{1001, 30}, {3002, 5}}) {
    弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(id));
    // The second of the two calls is the one that brings the souls.
    弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(id));
    EXPECT_EQ(getId获取当前已有魂魄(id)->魂魄数, 魂魄数);
  }
}

TEST_F(OldRules, TheSoulTableHoldsEightRows) {
  const auto 野心家 = 所有弟子魂魄Config::get弟子魂魄data(3007);
  EXPECT_EQ(std::tuple(野心家.名字, 野心家.品质, 野心家.身价, 野心家.简介, 野心家.Hp),
            std::tuple("野心家", 所有弟子魂魄Config::弟子品质::丙, 40, "暂时没有写", 130));
  // An id without a row gives a record with an empty description instead of failing.
  for (const int miss : {1005, 1006, 2001, 0}) EXPECT_TRUE(所有弟子魂魄Config::get弟子魂魄data(miss).简介.empty());
}

TEST_F(OldRules, ActivitySoulsGrowWhateverIsOwned) {
  弟子管理器::通过id获得活动魂魄方法("1003");
  const auto 魂 = getId获取当前已有魂魄(1003);
  // The amount is drawn at random, so just its bounds, 1 to 4, can be checked.
  EXPECT_GE(魂->魂魄数, 1);
  EXPECT_LE(魂->魂魄数, 4);
  EXPECT_EQ(std::tuple(魂->名字, 魂->招募情况, 魂->身价), std::tuple("蟒叔", 招募情况::可招募, 260));
  const int before = 魂->魂魄数;
  弟子管理器::通过id获得活动魂魄方法("1003");
  // A draw is at least 1, so the second call must raise the count, and it does so in the same
  // entry.
  EXPECT_GT(魂->魂魄数, before);
  EXPECT_EQ(弟子魂魄List.size(), 1u);
}

TEST_F(OldRules, ABreakthroughSpendsExactlyTheSoulsAsked) {
  add弟子(1000);
  const auto d = 弟子List.back();
  // Despite its name, the call carries the breakthrough out when the souls suffice. With no souls
  // it changes nothing.
  EXPECT_FALSE(弟子管理器::返回是否可突破(1000, 45));
  add弟子魂魄(1000, 50);
  EXPECT_TRUE(弟子管理器::返回是否可突破(1000, 45));
  // 50 souls less the 45 asked leaves 5, which is why the later call for 60 is refused and the
  // level stays at 1.
  EXPECT_EQ(std::tuple(d->突破等级, d->潜力值, d->atk突破, d->hp突破, getId获取当前已有魂魄(1000)->魂魄数),
            std::tuple(1, 75, 51, 15, 5));
  EXPECT_FLOAT_EQ(d->Atk总, 242 + 51);
  EXPECT_FALSE(弟子管理器::返回是否可突破(1000, 60));
  EXPECT_EQ(d->突破等级, 1);
}

TEST_F(OldRules, TrainingMovesPointsBetweenTheFourStats) {
  add弟子(1000);
  const auto d = 弟子List.back();
  弟子管理器::培养弟子方法(1000, 2, 4, 10, 3);
  // Attack starts at 242, so the call has raised it by 13.
  EXPECT_EQ(std::tuple(d->Atk总, d->NeiL总), std::tuple(255.0f, 350.0f));
  弟子管理器::培养弟子方法(1000, 0, 5, 10, 3);
  // This second call leaves all three values as they were.
  EXPECT_EQ(std::tuple(d->Atk总, d->NeiL总, d->Hp总), std::tuple(255.0f, 350.0f, 180.0f));
  EXPECT_EQ(弟子管理器::返回属性str(增加属性枚举::Def), "基础防御");
  EXPECT_EQ(弟子管理器::返回属性str(增加属性枚举::破招), "破招");
}

TEST_F(OldRules, BoneExperienceWithoutChanceNeverDropsAny) {
  add弟子(1000);
  const auto d = 弟子List.back();
  // The first level takes 60 calls: 59 report no rise, the next one does and sets the counter back
  // to 0.
  for (int i = 0; i < 59; ++i) EXPECT_FALSE(弟子管理器::添加根骨经验_返回是否升级(1000, false));
  EXPECT_TRUE(弟子管理器::添加根骨经验_返回是否升级(1000, false));
  EXPECT_EQ(std::tuple(d->根骨等级, d->now_根骨经验), std::tuple(2, 0));
  // The gain in stats is applied by a call of its own after the level has risen.
  弟子管理器::弟子根骨升级增加属性(1000);
  EXPECT_EQ(std::tuple(d->根骨atk, d->根骨hp), std::tuple(310, 390));
  EXPECT_FLOAT_EQ(d->Atk总, 242 + 310);
  EXPECT_FALSE(弟子管理器::添加根骨经验_返回是否升级(4321, false));
}

// The table names the partners in the older numbering (10074, 10083); the lineup adds the roster's 1074 and 1083.
TEST(OldFates, PartnersTurnAFateOnTogetherAndOffApart) {
  弟子Model::赋值等级需要的个数();  // The roster's records read the level table, as they do once the game has started.
  // The partner is not registered yet, so the judging that follows must leave this fate off.
  缘分Model::add缘分(1083, {20001});  // Needs 10074, the roster's 1074.
  缘分Model::判断齐上阵是否解锁();
  EXPECT_FALSE(缘分Model::返回是否满足缘分(1083, 20001));
  缘分Model::add缘分(1074, {20000, 20002});  // 20000 needs 10083, the roster's 1083.
  // Fates are judged again after each change of the lineup; the results are read after that.
  缘分Model::判断齐上阵是否解锁();
  EXPECT_TRUE(缘分Model::返回是否满足缘分(1083, 20001));
  EXPECT_TRUE(缘分Model::返回是否满足缘分(1074, 20000));
  EXPECT_FLOAT_EQ(缘分Model::通过弟子id返回加成类型提升数值(1083, 缘分加成类型::hp), 0.22f);
  EXPECT_FLOAT_EQ(缘分Model::通过弟子id返回加成类型提升数值(1083, 缘分加成类型::atk), 0);
  // A fate that the disciple does not carry counts as not met.
  EXPECT_FALSE(缘分Model::返回是否满足缘分(1083, 20005));

  缘分Model::RemoveAt缘分(1074);
  缘分Model::判断齐上阵是否解锁();
  EXPECT_FALSE(缘分Model::返回是否满足缘分(1083, 20001));
  缘分Model::RemoveAt缘分(4321);

  // Forced on by hand with the partner gone, so that the check for one disciple has something to
  // turn off.
  缘分Model::dic阵容缘分[1083].front().是否有缘分 = true;
  缘分Model::装备判断缘分是否解锁(1083, 缘分解锁类型::齐上阵);
  EXPECT_FALSE(缘分Model::返回是否满足缘分(1083, 20001));
  缘分Model::add缘分(1083, {20002});
  EXPECT_EQ(缘分Model::dic阵容缘分.at(1083).size(), 1u) << "adding again replaces the list";
}

TEST_F(OldRules, RowsSortTheStoreAndKeepTheirPlaces) {
  screens::firstgen_disciples();
  // A key without data would give the one-row fallback and fail, so this tells an empty list from
  // an unknown key.
  for (const auto& key : {"新弟子列表", "弟子培养列表", "弟子招募列表", "弟子共修列表", "弟子BTN"})
    EXPECT_TRUE(GameMainData::通过ID获取数据(key).value_or(std::vector<ScrollData>{1}).empty()) << key;

  for (const int id : {1003, 1000, 1038}) add弟子(id);
  // 1038 was added last, so it is the one that loses its portrait.
  弟子List.back()->List弟子icon.clear();
  set让弟子上阵(1000);
  const auto ids = [](const std::vector<ScrollData>& rows) {
    std::vector<int> all;
    for (const auto& row : rows) all.push_back(row.id);
    return all;
  };
  EXPECT_EQ(ids(返回弟子页面List()), (std::vector{1003, 1000, 1038}));
  // Building these rows sorts the store itself: the lined-up 1000 moves to the front and the
  // others keep their order. The other lists show the new order from then on.
  const auto 培养 = 转化培养list();
  EXPECT_EQ(ids(返回弟子页面List()), (std::vector{1000, 1003, 1038}));
  EXPECT_EQ(培养.at(0).字段, (std::vector<std::string>{"杨过", "品质：甲", "等级：1", "EXP总:0now/max:0/100", "已上阵",
                                                       "传功", "培养"}));
  EXPECT_EQ(培养.at(1).字段.at(4), "");
  // A disciple without a portrait keeps its place empty, so that the buttons' plates stay where they belong.
  const auto 按钮 = engine::Picture{"pic/包裹按钮"};
  EXPECT_EQ(培养.at(2).icon, (std::vector{engine::Picture{}, 按钮, 按钮}));
  EXPECT_EQ(培养.at(0).icon, (std::vector{engine::Picture{"Player/1000"}, 按钮, 按钮}));
  EXPECT_EQ(转化岚誉list().at(2).icon, (std::vector{engine::Picture{}, 按钮}));
  EXPECT_EQ(返回弟子页面List().at(0).字段, (std::vector<std::string>{"杨过", "已上阵", "(1格)", "1级", "武学境界0重",
                                                                     "武学等级0级", "经脉未添加属性"}));
  EXPECT_EQ(转化岚誉list().at(1).字段.at(3), "行侠阶段：0阶");
  // 1038 gets no row in this list. A missing portrait is not the reason, as the next check takes
  // away the first disciple's and its row stays.
  EXPECT_EQ(ids(转化共修list()), (std::vector{1000, 1003}));
  弟子List.at(0)->List弟子icon.clear();
  EXPECT_EQ(转化共修list().at(0).icon, (std::vector{engine::Picture{}, 按钮, 按钮}));

  for (const auto& [品质, num] : {std::pair{弟子品质::乙, 10}, {弟子品质::乙, 15}, {弟子品质::甲, 29}}) {
    // Each case replaces the store. The last one, 29 souls of the top grade, remains for the check
    // after the loop.
    弟子魂魄List = {std::make_shared<弟子魂魄Data>(弟子魂魄Data{.id = 1050, .魂魄数 = num, .品质 = 品质})};
    const auto row = 转化招募list().at(0);
    const bool 够 = num == 15;
    // The text gives what is missing: 10 of 15 reads 5 more, 29 of 30 reads 1 more.
    EXPECT_EQ(row.字段.at(3), 够 ? "可招募" : fmt::format("加{}可招募", 品质 == 弟子品质::乙 ? 15 - num : 30 - num));
    EXPECT_EQ(row.icon, (std::vector{engine::Picture{}, engine::Picture{够 ? "pic/包裹按钮" : "pic/弟子背景"},
                                     engine::Picture{"pic/弟子背景"}, engine::Picture{"pic/包裹按钮"}}));
  }
  EXPECT_EQ(返回招募弟子列表().at(0).字段, (std::vector<std::string>{"", "品质: 甲", "数量: 29", "未达标"}));
}

// The two bases set the kinds of screen apart: the developer's list takes those built on UIBase
// and passes over the other.
struct 旧屏 : UIBase {};
struct 新屏 : UI基类 {};

TEST(DeveloperList, ListsTheOlderScreensHeadsFirst) {
  screens::screen<旧屏>("乙屏", "x");
  screens::screen<新屏>("新屏", "x");
  screens::screen<旧屏>("甲屏", "x");
  screens::screen<旧屏>("丙屏", "x");
  EXPECT_EQ(开发者::列表(), (std::vector<std::string>{"乙屏", "甲屏", "丙屏"}));
  // Heads come first in the order given. A repeated name counts once, names of the other kind or
  // of no screen are skipped, and the remaining screens follow in the order they were registered.
  screens::developerHeads = {"丙屏", "新屏", "无屏", "丙屏"};
  EXPECT_EQ(开发者::列表(), (std::vector<std::string>{"丙屏", "乙屏", "甲屏"}));
}

}  // namespace
