#include "firstgen/disciples/tavern_draw.h"

#include "firstgen/disciples/old_store.h"
#include "support/game_test.h"

namespace {

using engine::DateTime;

class TavernDraw : public GameTest {
 protected:
  TavernDraw() {
    弟子Model::弟子List.clear();
    弟子Model::弟子魂魄List.clear();
  }
  抽卡Model model;
};

TEST_F(TavernDraw, ThePoolsHoldTheRosterByGradeAndWeighFive) {
  EXPECT_EQ(model.酒馆抽卡甲弟子List.size(), 64U);
  EXPECT_EQ(model.酒馆抽卡乙弟子List.size(), 63U);
  EXPECT_FALSE(model.首抽弟子List.empty());
  for (const auto& e : model.首抽弟子List) EXPECT_EQ(弟子Model::get弟子Data(e.id弟子)->品质, 弟子品质::乙);
  std::vector<抽卡Model::酒馆抽卡data> pool{{1, 0}, {2, -3}, {3, 7}};
  抽卡Model::设置权重(pool);
  EXPECT_EQ(std::vector({pool[0].权重, pool[1].权重, pool[2].权重}), std::vector({5, 5, 7}));
  EXPECT_EQ(抽卡Model::根据权重返回抽中弟子id({}), -1);
}

// Weights 1 and 3: the second comes three times as often as the first.
TEST_F(TavernDraw, APickFollowsTheWeights) {
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[抽卡Model::根据权重返回抽中弟子id({{7, 1}, {8, 3}})];
  EXPECT_EQ(seen.size(), 2U);
  EXPECT_NEAR(seen[8] / 4000.0, 0.75, 0.04);
}

// The first draw comes from the first pool; an owned disciple drawn again gives 30 souls instead.
TEST_F(TavernDraw, TheFirstDrawAndAnOwnedDisciple) {
  model.首抽弟子List = {{model.首抽弟子List.front().id弟子, 5}};
  const int id = model.首抽弟子List.front().id弟子;
  model.抽卡一次(std::nullopt);
  EXPECT_TRUE(model.是否首抽过);
  EXPECT_EQ(model.抽中弟子列表, std::vector{id});
  EXPECT_TRUE(弟子Model::is拥有弟子(id));

  model.清除该次抽卡列表();
  model.抽卡通用添加方法(id);
  EXPECT_TRUE(model.抽中弟子列表.empty());
  EXPECT_EQ(model.抽中魂魄Dic, (抽卡Model::魂魄Dic{{id, 30}}));
  EXPECT_EQ(弟子Model::getId获取当前已有魂魄(id)->魂魄数, 30);
}

TEST_F(TavernDraw, ATenDrawOnAFeaturedDayGivesTenToFiftySouls) {
  const int featured = model.活动弟子id.front();
  model.抽卡十次(std::vector{featured});
  ASSERT_EQ(model.活动魂魄Dic.size(), 1U);
  EXPECT_EQ(model.活动魂魄Dic.front().first, featured);
  EXPECT_GE(model.活动魂魄Dic.front().second, 10);
  EXPECT_LE(model.活动魂魄Dic.front().second, 50);
  EXPECT_EQ(model.抽中弟子列表.size() + model.抽中魂魄Dic.size() > 0, true);
}

// The tavern lists the featured souls in the day's order, which on a Wednesday may put a later id first.
TEST_F(TavernDraw, SoulsKeepTheOrderInWhichTheirIdsFirstCame) {
  const int first = model.活动弟子id.front(), last = model.活动弟子id.back();
  ASSERT_LT(first, last);
  model.抽卡十次(std::vector{last, first});
  ASSERT_EQ(model.活动魂魄Dic.size(), 2U);
  EXPECT_EQ(model.活动魂魄Dic.at(0).first, last);
  EXPECT_EQ(model.活动魂魄Dic.at(1).first, first);
  model.清除该次抽卡列表();
  model.赋值魂魄字典(last, 30);
  model.赋值魂魄字典(first, 30);
  model.赋值魂魄字典(last, 30);
  EXPECT_EQ(model.抽中魂魄Dic, (抽卡Model::魂魄Dic{{last, 60}, {first, 30}}));
}

// 2023-01-02 is a Monday; the Wednesday at the first place of the rotation shows the last id, then the first.
TEST_F(TavernDraw, TheFeaturedRotation) {
  model.活动弟子id = {11, 12, 13, 14, 15};
  EXPECT_EQ(model.get活动弟子idList(DateTime::of(2023, 1, 3, 12)), std::nullopt);  // Tuesday.
  EXPECT_TRUE(model.判断今日是否活动日(DateTime::of(2023, 1, 2)));
  EXPECT_FALSE(model.判断今日是否活动日(DateTime::of(2023, 1, 3)));
  struct Case {
    DateTime day;
    std::vector<int> ids;
  };
  for (const auto& [day, ids] : std::vector<Case>{
           {DateTime::of(2023, 1, 2, 12), {11}},      // n = 1.
           {DateTime::of(2023, 1, 4, 12), {12, 13}},  // n = 3.
           {DateTime::of(2023, 1, 6, 12), {14}},      // n = 4.
       }) {
    EXPECT_EQ(model.get活动弟子idList(day), ids) << day.day();
  }
  EXPECT_EQ(model.返回上线到今天有多少个活动日(model.上线日期, DateTime::of(2023, 1, 4, 12)), 3);
  model.活动弟子id = {21, 22};  // n = 3 gives p = 1.
  EXPECT_EQ(model.get活动弟子idList(DateTime::of(2023, 1, 4, 12)), (std::vector{22, 21}));
}

}  // namespace
