/*
 * Checks the lineup requests in both directions: the frames they send and what a reply changes in
 * the lineup, arts, tokens and bag. A worn art or token is recorded twice, in its slot and as a
 * mark on the item itself, and the two must keep agreeing when beasts move. Numbers in frames and
 * replies are little-endian.
 */
#include "battle/lineup/lineup_requests.h"

#include "alliance/tokens/token_store.h"
#include "battle/lineup/slot_requests.h"
#include "data/item_table.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"
#include "qi/qi_store.h"
#include "shell/bag/bag_store.h"
#include "support/game_test.h"

namespace {

using namespace 阵容数据;
using namespace 阵容请求;
using testing::ElementsAre;
using LineupRequests = GameTest;

// Adds an owned art that is already worn, writing its id to the slot and the slot to the art so
// that both records agree.
std::shared_ptr<武功运行Data> wornArt(std::int64_t id, int slot, int place) {
  auto art = 武功数据C::拥有武功List.emplace_back(std::make_shared<武功运行Data>());
  art->唯一ID = 阵容装备武功Ary.at(slot).武功槽位id.at(place) = id;
  art->装备的阵容位置 = slot;
  return art;
}

TEST_F(LineupRequests, FramesAreAsTheServerReadsThem) {
  装备newData piece;
  武功运行Data art;
  真气运行Data qi;
  piece.唯一ID = art.唯一ID = qi.唯一ID = 0x0102;
  const std::string id = "0201000000000000";

  // Answers with a refusal, so that the requests can run one after another without a success
  // changing the lineup.
  const auto sends = [&](const std::string& command, const std::string& rest, auto request) {
    server.reply("00");
    request();
    EXPECT_EQ(server.frames().back(), command + std::string(kAccount) + rest);
  };
  // 300 is 0x012c, sent as 2c01; slot 4 follows as 0400.
  sends("8b", "2c010400", [] { 向服务器发送上阵弟子(300, 4); });
  sends("67", "260300", [] { 向服务器发送下阵(3); });
  sends("67", "2402000103040500", [] { 向服务器发送布阵({2, 0, 1, 3, 4, 5}); });
  sends("c6", "2c010200", [] { 向服务器发送阳七星上阵弟子(300, 2); });
  sends("ff", "af2c010200", [] { 向服务器发送阴七星上阵弟子(300, 2); });
  sends("fe", "00", 向服务器发送解锁阳七星);
  sends("ff", "b000", 向服务器发送解锁阴七星);
  sends("ff", "650600", [] { 向服务器发送强化阳七星(6); });
  sends("ff", "3c010400", [] { 向服务器发送阵容换位(1, 4); });
  sends("ff", "8200", 解锁经验位功能接口);
  sends("ff", "83060a0102030400", [] { 设置经验位接口({6, 10, 1, 2, 3, 4}); });
  sends("c3", "05" + id + "00", [&] { 向服务器发送穿装备(5, 装备品种::饰品, piece); });
  sends("67", "30050200", [] { 向服务器发送卸下装备(5, 装备品种::饰品); });
  sends("c4", "05" + id + "0100", [&] { 向服务器发送穿武功(5, 1, art); });
  sends("ff", "43050100", [] { 向服务器发送卸下武功(5, 1); });
  // The 1 does not appear in the frame, which holds the art's id and then 7 in eight bytes each.
  sends("8b", id + "0700000000000000", [&] { 向服务器发送装武功秘诀(art, 1, 7); });
  sends("ff", "1c" + id + "0205", [&] { 向服务器发送穿真气(5, 2, qi); });
  sends("ff", "1d050200", [] { 向服务器发送卸下真气(5, 2); });
  sends("ff", "ed05" + id + "00", [] { 向服务器发送穿令牌(5, 0x0102); });
  sends("ff", "ee050000", [] { 向服务器发送卸下令牌(5); });
}

TEST_F(LineupRequests, AJoinWithoutAThirdArtFreesTheOneThatWasThere) {
  const auto art = wornArt(9, 4, 2);
  // The reply names beast 300 and arts 7, 8 and 0; the 0 empties the third place, so art 9 loses
  // its mark.
  server.reply("01 2c01 0700000000000000 0800000000000000 0000000000000000");
  EXPECT_EQ(向服务器发送上阵弟子(300, 4), 结果::成功);
  EXPECT_EQ(阵容ID数组.at(4), 300);
  EXPECT_THAT(阵容装备武功Ary.at(4).武功槽位id, ElementsAre(7, 8, 0, 0));
  EXPECT_FALSE(art->已穿戴());
}

TEST_F(LineupRequests, SlotsThatChangePlacesTakeTheirMarksAlong) {
  const auto first = wornArt(7, 1, 0), second = wornArt(8, 4, 1);
  // Status 2 with slots 1 and 4 reports a trade of places, not a plain join.
  server.reply("02 01 04");
  EXPECT_EQ(向服务器发送上阵弟子(300, 4), 结果::已互换);
  EXPECT_EQ(first->装备的阵容位置, 4);
  EXPECT_EQ(second->装备的阵容位置, 1);
}

TEST_F(LineupRequests, ASwapMarksArtsAndTokensAndMakesTheQiListStale) {
  const auto art = wornArt(7, 1, 0);
  const auto token = 联盟令牌数据::联盟令牌List.emplace_back(std::make_shared<联盟令牌Data>());
  token->唯一ID = 阵容装备武功Ary.at(4).令牌唯一ID = 8;
  // Lowered first, so that the raised qi flag below can only come from the swap.
  联盟令牌数据::需要重新读取令牌 = 真气数据::需要读取真气列表 = false;
  server.reply("01");
  EXPECT_EQ(向服务器发送阵容换位(1, 4), 结果::成功);
  EXPECT_EQ(art->装备的阵容位置, 4);
  EXPECT_EQ(token->装备的阵容位置, 1);
  EXPECT_TRUE(真气数据::需要读取真气列表);
}

TEST_F(LineupRequests, AYinUnlockSetsTheTokenCountAndAYangUnlockTakesOne) {
  GameConfig::初始化道具配置();
  // Yin place 3 opens and 5 tokens remain. The Yang reply names just place 2 without a count, so
  // one token is taken off here: 5 - 1 = 4.
  server.reply("01 03 05000000");
  EXPECT_EQ(向服务器发送解锁阴七星(), 结果::成功);
  server.reply("01 02");
  EXPECT_EQ(向服务器发送解锁阳七星(), 结果::成功);
  EXPECT_EQ(阴七星ID数组.at(3), 七星空位);
  EXPECT_EQ(阳七星ID数组.at(2), 七星空位);
  EXPECT_EQ(背包config::获取道具数量(七星令), 4);
}

}  // namespace
