/*
 * Checks that the token store joins its pages into one sorted list, keeps that list when a later
 * page fails, and turns levels into bonuses. Queued replies are used up in order, one per request,
 * so a test must queue as many as the pages it expects to be read.
 */
#include "alliance/tokens/token_store.h"

#include "core/rewards/reward_data.h"
#include "core/ui/source_registry.h"
#include "support/game_test.h"

namespace {

using namespace 联盟令牌数据;
using testing::ElementsAre;

struct TokenStore : GameTest {
  // Id, slot and level must each fit in two hex digits; a third would shift the bytes after it.
  static std::string record(int id, int slot, int level) {
    return fmt::format("{:02x}00000000000000 {:02x} {:02x}00 02 0b00 0202 0100 0000 0300", id, slot, level);
  }

  static std::vector<std::int64_t> ids() {
    std::vector<std::int64_t> all;
    for (const auto& token : 联盟令牌List) all.push_back(token->唯一ID);
    return all;
  }
};

TEST_F(TokenStore, ReadsEveryPageOnceAndSorts) {
  // The four bytes after the records say where the next page starts: 7 is echoed in the second
  // request, and 0 ends the reading.
  server.reply("01 0200" + record(1, 44, 5) + record(2, 3, 1) + "07000000");
  server.reply("01 0200" + record(3, 44, 9) + record(4, 0, 1) + "00000000");
  EXPECT_EQ(GameMainData::获取对应数据源数量(8009), 4);
  EXPECT_EQ(GameMainData::获取对应数据源数量(8009), 4);
  // The lower slot comes first (0, 3, 44), then the higher level, so token 3 at level 9 precedes
  // token 1 at level 5.
  EXPECT_THAT(ids(), ElementsAre(4, 2, 3, 1));
  EXPECT_THAT(server.frames(),
              ElementsAre(fmt::format("ff{}c10000000000", kAccount), fmt::format("ff{}c10700000000", kAccount)));

  const std::pair<const char*, const char*> shown[] = {
      {"血量加成", "334"},
      {"T令符强化加成", "149"},
      {"攻防血内白字图", "0"},
      {"T洗练属性1", "<color=#DB5FFF>防暴</color>"},
      {"T洗练属性2", "<color=>暴击</color>"},
      {"T洗练属性3", ""},
      {"T附法等级", "3重"},
      {"T装备于", ""},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(通过唯一ID获取令牌(1)->property(name).text(), text) << name;
  EXPECT_EQ(通过唯一ID获取令牌(99)->装备的阵容位置, 44);
}

TEST_F(TokenStore, AFailedLaterPageKeepsTheListAndTheFlag) {
  server.reply("01 0100" + record(1, 44, 1) + "00000000");
  最新令牌列表();
  奖励Data::添加奖励(static_cast<int>(奖励类型::宗门令牌), 0, 1);

  server.reply("01 0100" + record(2, 44, 1) + "01000000");
  // The second page is refused after the first came in whole; token 2 must not show up, and the
  // raised flag lets a later use read again.
  server.reply("00");
  最新令牌列表();
  EXPECT_EQ(takeToast(), "读取令牌失败");
  EXPECT_THAT(ids(), ElementsAre(1));
  EXPECT_TRUE(需要重新读取令牌);
}

TEST(TokenBonuses, GrowWithTheLevel) {
  for (const auto& [level, bonus] : {std::pair{0, 300}, {1, 300}, {2, 307}, {4, 324}, {20, 604}})
    EXPECT_EQ(根据等级获取血量加成(level), bonus);
  for (const auto& [level, bonus] : {std::pair{0, 8}, {1, 8}, {2, 22}, {10, 134}, {12, 164}, {21, 300}})
    EXPECT_EQ(根据等级获取令符加成(level), bonus);
}

}  // namespace
