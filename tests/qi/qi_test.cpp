/*
 * Checks the qi rules that need no server: the texts a qi shows, and how the store sorts, filters,
 * picks twins for an advance and keeps fragments. The store tests fill the shared list through one
 * helper, change single qi by id, and compare the ids that come out.
 */
#include <gmock/gmock.h>

#include "battle/lineup/lineup_store.h"
#include "qi/qi_store.h"

namespace {

using namespace 真气数据;
using testing::ElementsAre;
using testing::IsEmpty;

// Their ids are 1, 2, 3 and so on.
void own(std::initializer_list<int> kinds) {
  // The id is the list's size before the push plus one, so ids start at 1 only when the list is
  // empty.
  for (const int kind : kinds)
    真气列表.push_back(std::make_shared<真气运行Data>(真气列表.size() + 1, kind, 1, 真气运行Data::未装备));
}

std::vector<std::int64_t> idsOf(const std::vector<真气>& list) {
  std::vector<std::int64_t> ids;
  for (const auto& one : list) ids.push_back(one->唯一ID);
  return ids;
}

TEST(Qi, BonusesGrowWithLevelAndAdvance) {
  // Kind 39 gives 70 a level here, so level 10 shows 700 and the next 770. A bonus a kind does not
  // have reads as 0.
  const std::tuple<int, int, int, const char*, const char*> cases[] = {
      // kind, level, advance
      {39, 10, 0, "当前加成0", "700"}, {39, 10, 0, "下一级加成0", "770"}, {39, 10, 0, "进阶加成1", "1000"},
      {43, 5, 1, "进阶加成0", "8400"}, {43, 5, 1, "当前加成1", "800"},    {43, 5, 1, "进阶加成1", "2000"},
      {68, 7, 0, "当前加成1", "7%"},   {68, 7, 3, "进阶加成1", "140%"},   {8, 3, 0, "当前加成1", "0"},
      {0, 0, 0, "当前加成0", "0"},
  };
  for (const auto& [kind, level, advance, name, text] : cases) {
    真气运行Data one(1, kind, level, 44);
    one.真气进阶等级 = advance;
    EXPECT_EQ(one.property(name).text(), text) << kind << name;
  }
}

TEST(Qi, ShowsItsAdvanceLockAndWearer) {
  真气运行Data one(1, 49, 1, 真气运行Data::未装备);
  EXPECT_EQ(one.T装备于(), "");
  one.真气进阶等级 = 2;
  one.锁定状态 = 1;
  one.装备的阵容位置 = 3;
  // The qi stores only its slot; the wearer's name is found through the disciple standing there,
  // so slot 3 needs one.
  阵容数据::阵容ID数组.at(3) = 1000;
  EXPECT_EQ(one.真气name(), "<color=#FFF700>极攻防</color>+2【已锁定】");
  EXPECT_EQ(one.T装备于(), "装备于<b>九尾狐</b>");
}

TEST(QiStore, SortsWornFirstThenByQualityAndLevel) {
  own({8, 18, 28, 28, 72, 9});
  根据ID获取真气(4)->真气等级 = 10;
  根据ID获取真气(6)->装备的阵容位置 = 2;
  真气排序方法();
  // Qi 6 leads because it is worn, and 4 stands before 3, which is of the same kind, by level 10
  // against 1.
  EXPECT_THAT(idsOf(真气列表), ElementsAre(6, 5, 4, 3, 2, 1));
}

TEST(QiStore, FiltersByQualityAndAttribute) {
  own({8, 19, 28, 39, 43, 73});
  // Attributes widen each other, as health or dodge lets three through, while a quality and an
  // attribute must both hold: purple with attack leaves 4 and drops the purple 3.
  const std::pair<筛选条件, std::vector<std::int64_t>> cases[] = {
      {{}, {1, 2, 3, 4, 5, 6}},
      {{.金色筛选 = true}, {1, 5, 6}},
      {{.双属性筛选 = true}, {4, 5}},
      {{.血量筛选 = true, .闪避筛选 = true}, {1, 3, 5}},
      {{.紫色筛选 = true, .攻击筛选 = true}, {4}},
  };
  for (const auto& [条件, ids] : cases) {
    设置筛选条件(条件);
    EXPECT_EQ(idsOf(筛选真气列表), ids);
  }
  // The last filter showed only qi 4, so deleting it must empty the filtered view as well as the
  // list.
  删除真气(4);
  EXPECT_THAT(筛选真气列表, IsEmpty());
}

TEST(QiStore, AnAdvanceConsumesOnlyATwin) {
  own({66, 66, 66, 43, 67});
  根据ID获取真气(3)->真气进阶等级 = 1;
  EXPECT_THAT(idsOf(可进阶真气list()), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(进阶消耗真气list(), IsEmpty());
  当前升级真气data = 根据ID获取真气(1);
  // Qi 1 cannot consume itself, and 3 is of the same kind but already advanced once, which leaves
  // 2.
  EXPECT_THAT(idsOf(进阶消耗真气list()), ElementsAre(2));
  // An index past the end gives a qi with id 0.
  EXPECT_EQ(根据序号获取进阶可消耗真气(1)->唯一ID, 0);
}

TEST(QiStore, AnEmptyStackOfFragmentsIsDropped) {
  获得真气碎片(43, 90);
  获得真气碎片(50, 5);
  消耗真气碎片(43, 90);
  // None of kind 61 is held, so this must neither fail nor leave a stack behind. What remains is 5
  // of kind 50, 85 short of the 90 needed.
  消耗真气碎片(61, 1);
  ASSERT_EQ(真气碎片列表.size(), 1);
  EXPECT_EQ(根据序号获取真气碎片(0)->property("T合成还差").text(), "还差85可合成");
}

}  // namespace
