/*
 * Plays the server's side of the disciple reads: a test queues replies, calls a read of 新弟子数据C and
 * then looks at the frames sent, the records filled and the toast. Replies are used up in the
 * order in which they were queued, so they must be queued in the order in which the code asks. The
 * helpers write a reply field by field, which makes the order of their calls the format under
 * test. The filler numbers rise along the reply, so a value taken from the wrong place shows as a
 * wrong number.
 */
#include "battle/lineup/lineup_store.h"
#include "core/net/frame.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "support/game_test.h"

namespace {

using namespace 新弟子数据C;
using testing::ElementsAre;

constexpr auto kFlaky = "网络波动,请稍后重试!";

// A successful reply, to be written on field by field.
Frame ok() { return Frame::withoutAccount(1); }

// Level 2, potential 3, base stats 4.5 to 7.5, experience 8, 9 breakthroughs.
Frame& basics(Frame& out, int id) {
  // The four stats go out as attack, defence, blood and inner force. Halves are exact in a float,
  // so they come back as short texts such as "4.5".
  return out.i16(id).i16(2).i16(3).f32(4.5).f32(5.5).f32(6.5).f32(7.5).i32(8).i16(9);
}

// Both ends are included: 10 to 17 writes eight numbers.
Frame& int32s(Frame& out, int first, int last) {
  for (int value = first; value <= last; ++value) out.i32(value);
  return out;
}

// After the rows comes the place where the next page starts. 0 ends the list; -1 ends the gold
// list too, but is an error in the list of 乙.
engine::Bytes page(std::vector<int> ids, int next) {
  auto out = ok().i16(std::ssize(ids));
  for (const int id : ids) {
    int32s(basics(out, id), 10, 17).i16(1).i16(2).i16(3).i32(18);
    int32s(out, 20, 29).u8(200);
  }
  return out.i32(next).bytes();
}

// Goes through the named properties, not the members, so a name tied to the wrong field fails as
// well as a value read wrongly.
std::vector<std::string> shown(const engine::Record& record, std::initializer_list<const char*> names) {
  std::vector<std::string> texts;
  for (const auto* name : names) texts.push_back(record.property(name).text());
  return texts;
}

class DiscipleReads : public GameTest {
 protected:
  static std::string frame(std::string_view command, std::string_view rest) {
    return fmt::format("{}{}{}", command, kAccount, rest);
  }

  // A gold load takes three replies: the page and two lists of details, both empty here.
  // ASSERT_TRUE leaves only this helper, not the test that called it.
  void ownGold(int id) {
    server.reply(page({id}, 0));
    server.reply("010000");
    server.reply("010000");
    ASSERT_TRUE(向服务器读取甲弟子列表());
  }
};

TEST_F(DiscipleReads, GoldComesInPagesAndThenItsDetails) {
  // A row is 28 bytes from basics, 32 from the first run of numbers, 6 and 4 for the next fields,
  // 40 from the second run and 1 at the end: 111. Before the rows stand the status and the count,
  // 3 bytes, and after them the next place, 4.
  ASSERT_EQ(page({1000}, 0).size(), 3 + 111 + 4);
  server.reply(page({1000, 1001}, 17));
  server.reply(page({1001, 1004}, -1));
  server.reply(ok().i16(1).i16(1004).i16(31).i16(32).i32(33).i16(34).i16(35).i32(36).bytes());
  server.reply(ok().i16(1).i16(1004).u8(1).bytes());

  ASSERT_TRUE(向服务器读取甲弟子列表());
  // The 17 that closed the first page comes back as 11 in hex in the second request.
  EXPECT_THAT(server.frames(), ElementsAre(frame("8a", "000000000000"), frame("8a", "001100000000"),
                                           frame("c2", "0000"), frame("ff", "7b000000000000")));
  // Four rows came, but 1001 was on both pages and is kept once.
  ASSERT_EQ(弟子列表.size(), 3);
  // The argument is a position in the list, not an id: 2 is the third disciple, 1004, whom the two
  // detail replies name.
  const auto& 弟子 = *根据ID获取甲弟子(2);
  EXPECT_THAT(shown(弟子, {"弟子等级", "弟子剩余潜力", "基础攻", "基础内", "弟子经验值", "突破数", "突破攻", "武学内"}),
              ElementsAre("2", "3", "4.5", "7.5", "8", "9", "10", "17"));
  EXPECT_THAT(
      shown(弟子, {"已经激活大经脉num", "当前已经激活穴位num", "当前周天num", "经脉加攻", "经脉加格挡", "命力等级"}),
      ElementsAre("1", "3", "18", "20", "28", "200"));
  EXPECT_THAT(shown(弟子, {"资历", "武学等级", "武学经验", "天赋武功等级", "闭关等级", "天赋武功经验", "天池转生状态"}),
              ElementsAre("31", "32", "33", "34", "35", "36", "1"));
}

TEST_F(DiscipleReads, AnIncompleteListIsAFailure) {
  // The 5 promises another page, which never comes. The row already received does not make the
  // read a success.
  server.reply(page({1000}, 5));
  server.hangUp();
  EXPECT_FALSE(向服务器读取甲弟子列表());
  EXPECT_EQ(takeToast(), kFlaky);

  server.reply(page({2015}, -1));
  EXPECT_FALSE(向服务器读取乙弟子列表());
  EXPECT_EQ(takeToast(), "灵兽列表读取序号出错,清联系客服");

  server.reply(page({3009}, 0));
  server.reply("00");
  EXPECT_FALSE(向服务器读取丙弟子列表());
  EXPECT_FALSE(甲弟子读取完了 || 乙弟子读取完了 || 丙弟子读取完了);

  // No reply is queued for the details this time, and the read ends in an exception instead of
  // false.
  server.reply(page({3009}, 0));
  EXPECT_ANY_THROW(向服务器读取丙弟子列表());
}

TEST_F(DiscipleReads, ThePanelIsReadAfterTheLastGradeAndCannotFailIt) {
  ownGold(1000);
  for (const auto read : {向服务器读取乙弟子列表, 向服务器读取丙弟子列表}) {
    server.reply(page({}, 0));
    server.reply("010000");
    // The panel is asked for once, after the last grade. Its reply stops after the id 1000, so
    // reading it fails with a toast, while the grade's own read must still return true.
    if (乙弟子读取完了) server.reply("01e803");
    EXPECT_TRUE(read(0));
  }
  // Three frames for gold, two for each of the other grades and one for the panel.
  EXPECT_EQ(server.frames().size(), 8);
  EXPECT_EQ(server.frames().back(), frame("ee", "00"));
  EXPECT_EQ(takeToast(), kFlaky);
}

TEST_F(DiscipleReads, EmptyStacksOfSoulsAreLeftOut) {
  增加弟子魂魄(1004, 1);
  // The reply replaces the whole list, so 1004, which it does not name, is gone afterwards. The
  // stacks of 0 and -1 are dropped.
  server.reply(ok().i16(4).i16(2015).i32(7).i16(1001).i32(0).i16(3009).i32(-1).i16(1000).i32(2).bytes());
  ASSERT_TRUE(向服务器读取弟子魂魄列表());
  ASSERT_EQ(弟子魂魄列表.size(), 2);
  EXPECT_EQ(根据序号获取弟子魂魄(0)->唯一ID, 1000);
  EXPECT_EQ(查询弟子魂魄数量byID(2015), 7);
  EXPECT_EQ(查询弟子魂魄数量byID(1004), 0);
}

TEST_F(DiscipleReads, RecruitingSpendsSoulsAndReadsTheNewDisciple) {
  // The price is 30 souls. With 29 no request goes out, and a refused request leaves all 30 in
  // place.
  增加弟子魂魄(1000, 29);
  招募弟子方法(1000);
  EXPECT_EQ(takeToast(), "灵兽魂魄不足!");
  增加弟子魂魄(1000, 1);
  server.reply("00");
  招募弟子方法(1000);
  EXPECT_EQ(takeToast(), kFlaky);
  EXPECT_EQ(查询弟子魂魄数量byID(1000), 30);

  // Success takes three replies in this order: the recruiting, the growth row of 1000 and the
  // values of the new disciple.
  server.reply("0100000000");
  server.reply(ok().i16(1000).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7).f32(8).i32(9).i32(100).u8(2).bytes());
  auto single = ok();
  server.reply(int32s(basics(single, 1000).i16(6), 10, 17).bytes());
  招募弟子方法(1000);
  EXPECT_EQ(takeToast(), "招募成功!");
  EXPECT_THAT(server.frames(), ElementsAre(frame("b5", "e80300"), frame("b5", "e80300"), frame("ff", "50e80300"),
                                           frame("ff", "7ce80300000000")));
  EXPECT_TRUE(弟子魂魄列表.empty());
  EXPECT_EQ(get已抽出甲弟子数量(), 1);
  EXPECT_THAT(shown(*甲弟子容器.at(1000), {"天赋武功等级", "基础血", "已经激活大经脉num", "突破攻", "武学攻", "T类型"}),
              ElementsAre("1", "6.5", "6", "10", "14", "防御"));
  // The seventh number sent lands in the fifth field, ahead of 5 and 6: the reply and the struct
  // order the growth values differently.
  EXPECT_THAT(GameConfig::get弟子基础成长Data(1000), testing::FieldsAre(1, 2, 3, 4, 7, 5, 6, 8, 9, 100, 2));

  招募弟子方法(1000);
  EXPECT_EQ(takeToast(), "该灵兽已招募!");
}

TEST_F(DiscipleReads, BondsAreAskedForBySlotAndFailSilently) {
  ownGold(1000);
  向服务器读取弟子缘分激活情况(1000);
  // Still the three frames of ownGold: a disciple outside the lineup is not asked about.
  EXPECT_EQ(server.frames().size(), 3);

  阵容数据::阳七星ID数组.at(1) = 1000;
  server.reply("01ff01000100000001");
  // The refused second read must leave the bonds of the first as they were and show no toast.
  server.reply("00");
  向服务器读取弟子缘分激活情况(1000);
  向服务器读取弟子缘分激活情况(1000);
  EXPECT_EQ(server.frames().back(), frame("92", "0b00"));
  EXPECT_THAT(已拥有弟子(1000).缘分激活, ElementsAre(1, 0, 1, 0, 0, 0, 1));
  EXPECT_EQ(takeToast(), "");
}

TEST_F(DiscipleReads, AGroupOfBaseValuesSkipsStrangers) {
  ownGold(1000);
  auto out = ok().u8(2);
  // 1001 is not owned, yet its fields have to be read past, or those of 1000 would be taken from
  // the wrong place.
  for (const int id : {1001, 1000}) out.i16(id).f32(10).f32(20).f32(30).f32(40).i16(50);
  server.reply(out.bytes());
  ASSERT_TRUE(向服务器读取指定弟子组基础属性({1001, 1000}));
  EXPECT_EQ(server.frames().back(), frame("ff", "3f02e903e80300"));
  EXPECT_THAT(shown(已拥有弟子(1000), {"基础防", "基础血", "弟子剩余潜力"}), ElementsAre("20", "30", "50"));
}

TEST_F(DiscipleReads, AResetPreviewReplacesTheLastOne) {
  server.reply(ok().padTo(165).bytes());
  // Both amounts are too large for 32 bits, so a narrower field would show here.
  server.reply(ok().i64(5'000'000'000).padTo(89).i64(6'000'000'000).i32(7).padTo(161).i32(8).bytes());
  ASSERT_TRUE(向服务器获取传功弟子(1003) && 向服务器获取传功弟子(1003));
  EXPECT_EQ(server.frames().back(), frame("eb", "eb0300"));
  EXPECT_THAT(shown(*传功弟子容器.at(1003), {"弟子ID", "传功弟子贡献经验", "银两", "阅历", "获得参悟经验"}),
              ElementsAre("1003", "5000000000", "6000000000", "7", "8"));
}

}  // namespace

namespace {

// A growth reply that does not bring the row asked for leaves it to be asked for again, as a failed one does.
TEST_F(DiscipleReads, AGrowthRowThatDidNotComeIsAskedForAgain) {
  const auto row = [](int id) {
    return ok().i16(id).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7).f32(8).i32(9).i32(100).u8(2).bytes();
  };
  server.reply(row(1001));
  EXPECT_EQ(GameConfig::get弟子基础成长Data(1000).一级升级经验, 0);
  // The second look sends nothing: after a miss the row is not asked for again until
  // laterOccasion.
  EXPECT_EQ(GameConfig::get弟子基础成长Data(1000).一级升级经验, 0);
  EXPECT_EQ(server.frames().size(), 1);

  laterOccasion();
  server.reply(row(1000));
  EXPECT_EQ(GameConfig::get弟子基础成长Data(1000).一级升级经验, 100);
  EXPECT_EQ(server.frames().size(), 2);
}

}  // namespace
