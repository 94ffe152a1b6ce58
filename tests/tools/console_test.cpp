// The operator's frames, against bytes written out by hand.
#include <gmock/gmock.h>

#include "engine/codecs.h"
#include "tools/console/operator_frames.h"

namespace {

using engine::toHex;

std::string hexOf(const Frame& frame) { return toHex(frame.bytes()); }

TEST(OperatorFrames, TheZoneFollowsTheAccountInThreeDigitsAndNeverShiftsIt) {
  // 123007 = 0x1E07F.
  EXPECT_EQ(后台帧::账号号码("123", "7"), 123007);
  EXPECT_EQ(hexOf(后台帧::操作帧(123007, 21, 12)),
            "647fe00100000000001500"
            "00");
  EXPECT_EQ(后台帧::账号号码("13000000060", "1"), 13000000060001);
  for (const auto* zone : {"1234", "-1", "x", ""}) EXPECT_EQ(后台帧::账号号码("123", zone), std::nullopt) << zone;
  EXPECT_EQ(后台帧::账号号码("12a", "1"), std::nullopt);
  EXPECT_EQ(后台帧::操作帧(123007, 10, 11).bytes().size(), 11u);
}

TEST(OperatorFrames, ALetterCarriesItsRewardsAndTextAndIsAlways1011Bytes) {
  const auto empty = 后台帧::传书帧(123007, {}, "").value().bytes();
  ASSERT_EQ(empty.size(), 1011u);
  EXPECT_EQ(toHex(engine::ByteView(empty).first(12)),
            "647fe001000000000010"
            "0000");
  EXPECT_TRUE(std::all_of(empty.begin() + 12, empty.end(), [](auto byte) { return byte == 0; }));

  const auto one = 后台帧::传书帧(123007, {{4, 0, 100}}, "补偿").value().bytes();
  ASSERT_EQ(one.size(), 1011u);
  EXPECT_EQ(toHex(engine::ByteView(one).subspan(10, 9)),
            "01"
            "04"
            "0000"
            "64000000"
            "06");
  EXPECT_EQ(std::string(one.begin() + 19, one.begin() + 25), "补偿");
  EXPECT_TRUE(std::all_of(one.begin() + 25, one.end(), [](auto byte) { return byte == 0; }));
}

TEST(OperatorFrames, ALetterThatCannotBeSentWholeIsRefused) {
  const 奖励列表 most(142, {4, 0, 1});
  EXPECT_TRUE(后台帧::传书帧(1, most, ""));
  EXPECT_TRUE(后台帧::传书帧(1, most, "12345"));  // 12 + 7 × 142 + 5 = 1011
  EXPECT_FALSE(后台帧::传书帧(1, most, "123456"));
  EXPECT_FALSE(后台帧::传书帧(1, 奖励列表(143, {4, 0, 1}), ""));
  EXPECT_FALSE(后台帧::传书帧(1, {}, std::string(256, 'a')));
  EXPECT_TRUE(后台帧::传书帧(1, {}, std::string(255, 'a')));
  EXPECT_FALSE(后台帧::传书帧(1, {{0, 70000, 1}}, ""));
  EXPECT_FALSE(后台帧::可发送ID(65536));
  EXPECT_TRUE(后台帧::可发送ID(65535));
}

TEST(OperatorFrames, RewardLinesCountAManualAsOne) {
  const auto lines = 后台帧::奖励行({{4, 0, 100}, {16, 10, 3}});
  EXPECT_THAT(lines, testing::StartsWith("\n"));
  EXPECT_THAT(lines, testing::HasSubstr("100\n"));
  EXPECT_THAT(lines, testing::EndsWith("1"));
  EXPECT_THAT(lines, testing::Not(testing::EndsWith("3")));
}

}  // namespace
