/*
 * Checks the small helpers for random draws, bits and digits, rounding and experience. Draws are
 * tested by tallying 5000 of them from a fixed seed and comparing the counts with what the weights
 * predict. The account and level that some helpers read are global, so the tests set them just
 * before the call.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/account.h"
#include "core/util/formulas.h"
#include "core/util/math_tools.h"
#include "shell/player/resources.h"

namespace {

using namespace QRTM::数学工具;
using testing::ElementsAre;

// Values that are never drawn get no entry, so a full match of the map also proves that weight 0
// is never picked.
std::map<int, int> tally(const std::function<int()>& draw) {
  std::map<int, int> counts;
  for (int i = 0; i < 5000; ++i) ++counts[draw()];
  return counts;
}

// Allows just under 250 draws either way, a margin for chance at 5000 draws.
auto about(int value, int times) {
  return testing::Pair(value, testing::AllOf(testing::Gt(times - 250), testing::Lt(times + 250)));
}

TEST(Draws, FollowTheWeights) {
  engine::random() = engine::Random(1);
  EXPECT_THAT(tally([] {
                return 根据权重抽一个({{7, 3}, {8, 0}, {9, 2}});
              }),
              ElementsAre(about(7, 3000), about(9, 2000)));
  EXPECT_THAT(tally([] {
                return Tool计算权重::get随机的index({1, 0, 1});
              }),
              ElementsAre(about(0, 2500), about(2, 2500)));
  EXPECT_EQ(Tool计算权重::get随机的index({1}), 0);

  // When all weights are zero the index version falls through to the last index, while the version
  // with ids answers -1.
  EXPECT_EQ(Tool计算权重::get随机的index({0, 0}), 1);
  EXPECT_EQ(PublicC::根据权重抽一个({{7, 0}}), -1);
  EXPECT_EQ(PublicC::根据权重抽一个({}), -1);
}

TEST(Draws, AnyElementCanComeFirst) {
  using namespace Tool处理Dic工具;
  engine::random() = engine::Random(1);
  const std::vector pool{1, 2, 3};
  const auto evenly = ElementsAre(about(1, 1667), about(2, 1667), about(3, 1667));
  EXPECT_THAT(tally([&] { return getRandomOne(pool); }), evenly);
  EXPECT_THAT(tally([&] { return GetRandomChilds(pool, 2).front(); }), evenly);

  const std::map<int, int> entries{{1, 10}, {2, 20}, {3, 30}};
  // Asking for more than there is returns everything, without repeats or failure.
  EXPECT_EQ(RandomValues(entries, 9), entries);
  EXPECT_THAT(RandomValues(entries, 2), testing::AllOf(testing::SizeIs(2), testing::IsSubsetOf(entries)));
  EXPECT_THAT(打乱list(std::vector{1, 2}), ElementsAre(2, 1));
}

TEST(MathTools, BitsAndDigits) {
  EXPECT_EQ(获取二进制某位bit(4, 3), 1);
  // Bits are counted from 1, so 4 has bit 3 set. Positions repeat after 32, which makes 35 the
  // same bit.
  EXPECT_EQ(获取二进制某位bit(4, 35), 1);
  EXPECT_EQ(获取二进制某位bit(255, 0), 0);
  EXPECT_EQ(设置二进制某位bit(0, 8, true), 128);
  EXPECT_EQ(设置二进制某位bit(3, 1, false), 2);
  // Setting is stricter than reading and takes no position above 8.
  EXPECT_ANY_THROW(设置二进制某位bit(0, 9, true));

  当前角色().账号 = "13000000760";
  EXPECT_EQ(获取账号倒数第三位(), 7);
  当前角色().账号 = "12";
  EXPECT_ANY_THROW(获取账号倒数第三位());
}

TEST(Formulas, Rounding) {
  using namespace Tool计算数字;
  EXPECT_EQ(Toint去除位数(250, 2), 300);
  EXPECT_EQ(Toint去除位数(12345, 3), 1200);
  // Ties go to the even neighbour: 2.5 falls to 2, 3.5 rises to 4 and 0.125 becomes 0.12. All
  // three are exact as floats, so they are real ties.
  EXPECT_EQ(去除小数点位数(2.5f, 0), 2);
  EXPECT_EQ(去除小数点位数(3.5f, 0), 4);
  EXPECT_FLOAT_EQ(去除小数点位数(0.125f, 2), 0.12f);
}

TEST(Formulas, Experience) {
  using namespace Config玩家经验;
  EXPECT_EQ(Get下一级门派经验(0), 12);
  EXPECT_EQ(Get下一级门派经验(99), 78915);
  EXPECT_ANY_THROW(Get下一级门派经验(300));
  for (const auto& [level, reward] : {std::pair{0, 20}, {10, 24}, {11, 25}}) {
    资源管理器::等级 = level;
    EXPECT_EQ(门派名山获胜经验(), reward);
  }
}

}  // namespace
