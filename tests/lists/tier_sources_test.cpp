#include <gmock/gmock.h>

#include "core/rewards/reward_data.h"
#include "lists/tiers/princess_rebate_source.h"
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

}  // namespace
