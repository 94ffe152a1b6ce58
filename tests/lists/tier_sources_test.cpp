#include <gmock/gmock.h>

#include "core/rewards/reward_data.h"
#include "lists/tiers/princess_rebate_source.h"
#include "lists/tiers/sponsorship_tier_sources.h"
#include "support/source_rows.h"

namespace {

using namespace testing;

std::string 名字(int 类型, int id, int num) { return engine::withoutMarkup(奖励Data::名字({类型, id, num})); }

// Fourteen tiers of 100 × (i + 1); the first with 银两 x1000 and 武功 x5, the third with three rewards, the rest none.
std::string 返利档(int 档数 = 公主商店返利数据::档位数) {
  std::string hex = "01";
  for (int i = 0; i < 档数; ++i) {
    hex += fmt::format(" {:02x}{:02x}0000", (100 * (i + 1)) & 0xff, (100 * (i + 1)) >> 8);
    if (i == 0) hex += " 02  03 0000 e8030000  02 0100 05000000";
    else if (i == 2) hex += " 03  03 0000 01000000  00 df00 05000000  10 0b00 03000000";
    else hex += " 00";
  }
  return hex;
}

TEST(TierSources, RebateTiersAreFourteenWithTheirRewards) {
  公主商店返利数据::累计充值元宝 = 300;
  公主商店返利数据::档位奖励领取情况 = {};
  公主商店返利数据::档位奖励领取情况.at(2) = 1;

  const auto rows = load<公主商店返利数据>(返利档());
  ASSERT_THAT(rows, SizeIs(14));
  EXPECT_EQ(rows.at(13)->档位, 13);
  EXPECT_EQ(rows.at(13)->档位金额, 1400);
  EXPECT_EQ(shown(rows.at(0), "T赞助金额"), "累计赞助100紫灵石");
  EXPECT_EQ(shown(rows.at(0), "T奖励内容"), 名字(3, 0, 1000) + "1000个、" + 名字(2, 1, 5) + "5本");
  EXPECT_EQ(shown(rows.at(1), "T奖励内容"), "");
  EXPECT_EQ(shown(rows.at(1), "T积分"), "300/200");

  // A count of 1 adds nothing, 5 items add 5个, a manual adds 秘诀; separators only between them.
  EXPECT_EQ(shown(rows.at(2), "T奖励内容"), 名字(3, 0, 1) + "、百合花瓣5个、" + 名字(16, 11, 3) + "秘诀");

  EXPECT_EQ(shown(rows.at(2), "T领取文字"), "已领取");
  EXPECT_EQ(shown(rows.at(3), "T领取文字"), "领取");
  公主商店返利数据::档位奖励领取情况.at(3) = 1;
  EXPECT_EQ(rows.at(3)->领取情况(), 1);
}

TEST(TierSources, AShortRebateReplyKeepsTheEarlierTiers) {
  load<公主商店返利数据>(返利档());
  EXPECT_ANY_THROW(load<公主商店返利数据>(返利档(13)));
  EXPECT_THAT(GameMainData::所有行<公主商店返利数据>(), SizeIs(14));
  EXPECT_THAT(load<公主商店返利数据>("00"), SizeIs(14));
}

// 300 sponsored, the end at 63'888'888'888; a claimed tier of 100, an open one of 300 with 银两 x1000 and a manual,
// and one of 500 with nothing.
constexpr std::string_view 累计档 =
    "01 2c010000 381413e00e000000 0300"
    "  64000000 01 01  03 0000 01000000"
    "  2c010000 00 02  03 0000 e8030000  10 0b00 03000000"
    "  f4010000 00 00";

TEST(TierSources, CumulativeTiersReadTheirHeaderAndThresholds) {
  const auto rows = load<累计充值活动数据>(累计档);
  ASSERT_THAT(rows, SizeIs(3));
  EXPECT_EQ(累计充值活动数据::当前赞助元宝, 300);
  EXPECT_EQ(累计充值活动数据::活动结束时间戳, 63'888'888'888);
  EXPECT_EQ(rows.at(2)->档位, 2);
  EXPECT_EQ(shown(rows.at(1), "T赞助金额"), "累计赞助300紫灵石");
  EXPECT_EQ(shown(rows.at(1), "T奖励内容"), 名字(3, 0, 1000) + "1000个、" + 名字(16, 11, 3) + "秘诀");
  EXPECT_EQ(shown(rows.at(2), "T奖励内容"), "");
  EXPECT_EQ(shown(rows.at(2), "累计赞助档"), "2");

  // Claimed, exactly at the threshold, short of it.
  EXPECT_TRUE(rows.at(0)->领取按钮开关());
  EXPECT_EQ(shown(rows.at(0), "T领取文字"), "已领取");
  EXPECT_TRUE(rows.at(1)->领取按钮开关());
  EXPECT_EQ(shown(rows.at(1), "T领取文字"), "领取");
  EXPECT_FALSE(rows.at(2)->领取按钮开关());
}

TEST(TierSources, ACutCumulativeReplyKeepsTheRowsButNotItsHeader) {
  load<累计充值活动数据>(累计档);
  EXPECT_ANY_THROW(load<累计充值活动数据>("01 58020000 0000000000000000 0200  64000000 00 01 03"));
  EXPECT_THAT(GameMainData::所有行<累计充值活动数据>(), SizeIs(3));
  EXPECT_EQ(累计充值活动数据::当前赞助元宝, 600);
  EXPECT_THAT(load<累计充值活动数据>("00 01000000"), SizeIs(3));
  EXPECT_EQ(累计充值活动数据::当前赞助元宝, 600);
}

TEST(TierSources, SingleTiersCountSponsorshipsAndClaims) {
  struct Case {
    std::string_view 档;
    bool 领取, 赞助;
    std::string_view 剩余;
  };
  for (const auto& [档, 领取, 赞助, 剩余] : {
           Case{"0600 03 02 01", true, false, "1/3"},
           Case{"0600 03 02 02", false, true, "2/3"},
           Case{"0600 03 04 03", false, false, "3/3"},
           Case{"0600 03 00 00", false, true, "0/3"},
       }) {
    const auto rows = load<单笔赞助活动数据>(fmt::format("01 0100 {} 00", 档));
    ASSERT_THAT(rows, SizeIs(1)) << 档;
    EXPECT_EQ(rows.at(0)->领取按钮开关(), 领取) << 档;
    EXPECT_EQ(rows.at(0)->赞助按钮开关(), 赞助) << 档;
    EXPECT_EQ(shown(rows.at(0), "T剩余次数"), 剩余) << 档;
  }

  // The amount is signed; the second tier starts behind the first one's rewards.
  const auto rows = load<单笔赞助活动数据>("01 0200  0080 01 00 00 01 03 0000 64000000  3000 05 01 00 00");
  ASSERT_THAT(rows, SizeIs(2));
  EXPECT_EQ(shown(rows.at(0), "T赞助金额"), "单笔赞助RMB-32768");
  EXPECT_EQ(shown(rows.at(0), "T奖励内容"), 名字(3, 0, 100) + "100个");
  EXPECT_EQ(rows.at(1)->档位, 1);
  EXPECT_EQ(shown(rows.at(1), "T赞助金额"), "单笔赞助RMB48");
  EXPECT_EQ(rows.at(1)->领取上限, 5);
}

}  // namespace
