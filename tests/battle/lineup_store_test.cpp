/*
 * Checks how lineup replies fill the shared tables and how those tables are searched. Replies are
 * written field by field, and padTo fills skipped fields with zeros up to a byte offset, so the
 * offsets spell out the format. A lineup reply cut short or a panel naming an unknown beast must
 * change nothing, while a good read can mark dependent data as stale.
 */
#include "battle/lineup/lineup_store.h"

#include "core/net/frame.h"
#include "disciples/disciple_grades.h"
#include "support/game_test.h"

namespace {

using namespace 阵容数据;
using testing::ElementsAre;
using testing::FieldsAre;
using LineupStore = GameTest;

// A successful reply, to be written on field by field.
Frame ok() { return Frame::withoutAccount(1); }

TEST_F(LineupStore, ReadsSevenSlotsOrNone) {
  // One status byte and seven 2-byte ids make 15. Six slots of 64 bytes stay zero, and the loop
  // fills the seventh with eight 8-byte ids.
  auto out = ok().i16(1000).i16(-1).padTo(13).i16(2015).padTo(15 + 6 * 64);
  for (int place = 1; place <= 8; ++place) out.i64(place);
  阵容真气Ary.at(3).已读取 = true;

  server.reply(engine::Bytes(out.bytes().begin(), out.bytes().end() - 1));
  EXPECT_ANY_THROW(向服务器读取阵容信息());
  EXPECT_EQ(获取当前上阵人数(), 0);

  server.reply(out.bytes());
  ASSERT_TRUE(向服务器读取阵容信息());
  EXPECT_THAT(阵容ID数组, ElementsAre(1000, -1, 0, 0, 0, 0, 2015));
  // Neither 0 nor -1 counts as a beast.
  EXPECT_EQ(获取当前上阵人数(), 2);
  EXPECT_THAT(阵容装备武功Ary.at(6), FieldsAre(1, 2, 3, ElementsAre(4, 5, 6, 7), 8));
  EXPECT_FALSE(阵容真气Ary.at(3).已读取);
}

TEST_F(LineupStore, AChangeRereadsThePanelWhoseEmptySlotsAreShort) {
  新弟子数据C::丙级.收录(弟子newData({.唯一ID = 3009}));
  阵容ID数组.at(1) = 3009;
  阳七星ID数组.at(0) = 七星空位;
  阵容真气Ary.at(1).已读取 = true;
  // An empty slot is only its 2-byte id, a filled one 2 + 10 * 4 = 42 bytes; one filled and five
  // empty make the panel's six records.
  auto out = ok().i16(0).i16(3009);
  for (int value = 1; value <= 10; ++value) out.i32(value);
  server.reply(out.padTo(1 + 42 + 5 * 2).bytes());

  变阵处理();
  const auto& 弟子 = 新弟子数据C::已拥有弟子(3009);
  EXPECT_THAT((std::array{弟子.面板攻击, 弟子.面板内力, 弟子.面板闪避, 弟子.面板格挡, 弟子.面板破招}),
              ElementsAre(1, 4, 8, 9, 10));
  EXPECT_FALSE(阵容真气Ary.at(1).已读取);
  EXPECT_TRUE(需要重新读取阳七星数据);
}

// Orange beasts are kept with the blue ones, and their values are theirs like anyone's.
TEST_F(LineupStore, APanelReachesAnOrangeBeastToo) {
  新弟子数据C::丙级.收录(弟子newData({.唯一ID = 5001}));
  auto out = ok().i16(5001);
  for (int value = 11; value <= 20; ++value) out.i32(value);
  server.reply(out.padTo(1 + 42 + 5 * 2).bytes());

  ASSERT_TRUE(向服务器读取阵容弟子面板数据());
  const auto& 弟子 = 新弟子数据C::已拥有弟子(5001);
  EXPECT_THAT((std::array{弟子.面板攻击, 弟子.面板血量, 弟子.面板破招}), ElementsAre(11, 13, 20));
}

TEST_F(LineupStore, APanelNamingAStrangerWritesNobody) {
  新弟子数据C::丙级.收录(弟子newData({.唯一ID = 3009}));
  auto out = ok().i16(3009);
  for (int value = 1; value <= 10; ++value) out.i32(value);
  out.i16(3010);
  for (int value = 1; value <= 10; ++value) out.i32(value);
  server.reply(out.padTo(1 + 2 * 42 + 4 * 2).bytes());

  EXPECT_ANY_THROW(向服务器读取阵容弟子面板数据());
  // Its record came first and was whole, so the ids must be checked before any value is written.
  EXPECT_EQ(新弟子数据C::已拥有弟子(3009).面板攻击, 0);
}

TEST_F(LineupStore, ReadsTheYangStars) {
  // 40000 and, below, 200 are too large for signed fields of their size, so both must be read as
  // unsigned.
  auto out = ok().i16(40000).i16(44).padTo(15).i32(1).i32(2).i32(3).i32(4).i32(5).padTo(55).i32(6);
  server.reply(out.u8(7).padTo(65).u8(200).u8(1).padTo(73).bytes());
  ASSERT_TRUE(向服务器读取阳七星信息());
  EXPECT_THAT(阳七星ID数组, ElementsAre(40000, 44, 0, 0, 0, 0, 0));
  EXPECT_THAT((std::array{阳七星_攻, 阳七星_防, 阳七星_血, 阳七星_内}), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(阳七星_各号位加成, ElementsAre(5, 0, 0, 0, 0, 0, 6));
  EXPECT_THAT(阳七星_加成系数, ElementsAre(7, 0, 0, 0, 0, 0, 200));
  EXPECT_THAT(阳七星_加成强化免费次数, ElementsAre(1, 0, 0, 0, 0, 0, 0));
}

TEST_F(LineupStore, FindsSlotsAndWhoGainsExperience) {
  阵容ID数组 = {1000, 0, 0, 0, 0, 0, 1001};
  阳七星ID数组 = {2015, 1001};
  阴七星ID数组 = {0, 0, 3009};
  // Lineup slots are 0 to 6, Yang adds 10 and Yin 20, so 3009 in Yin place 2 gives 22. 1001 stands
  // in two rows, and the lineup wins with 6.
  for (const auto& [id, code] : {std::pair{1001, 6}, {2015, 10}, {3009, 22}, {1004, -1}})
    EXPECT_EQ(获取弟子阵容位置(id), code);
  EXPECT_FALSE(弟子上阵中(2015));
  EXPECT_EQ(获取经验位阵容组().size(), 7);

  // The last six bytes are places, with the lineup counted from 1 here: 07 is slot 6, beast 1001,
  // and 0a is the first Yang star, 2015.
  server.reply("0101070a01020009");
  ASSERT_TRUE(获取经验位信息接口());
  EXPECT_THAT(获取经验位阵容组(), ElementsAre(1001, 2015, 1000, 0, 0, 0));
}

TEST_F(LineupStore, EachFailureHasItsToast) {
  const std::tuple<bool (*)(), const char*, bool> cases[] = {
      {向服务器读取阵容信息, "阵容信息获取失败!", false},
      {向服务器读取阵容弟子面板数据, "阵容灵兽面板数据获取失败!", true},
      {向服务器读取阳七星信息, "阳七星信息获取失败!", true},
      {向服务器读取阴七星信息, "阴七星信息获取失败!", true},
      {获取经验位信息接口, "获取经验位信息失败!", true},
  };
  // With no reply queued the read fails and toasts; a refusal toasts as well, except for the
  // lineup itself.
  for (const auto& [read, text, alsoWhenRefused] : cases) {
    EXPECT_FALSE(read());
    EXPECT_EQ(takeToast(), text);
    server.reply("00");
    EXPECT_FALSE(read());
    EXPECT_EQ(takeToast(), alsoWhenRefused ? text : "");
  }
}

}  // namespace
