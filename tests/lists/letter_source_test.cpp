/*
 * Checks how letters are parsed, worded, kept in the archive and listed again. The rows come from
 * the server's reply joined with archived letters, so most archive tests load a reply, store from
 * its rows and then load once more. The archive depends on the current account and server and on
 * the clock, which is why the fixture sets both before each test.
 */
#include "lists/letter_source.h"

#include <gmock/gmock.h>

#include "core/account.h"
#include "core/rewards/reward_data.h"
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "data/art_table.h"
#include "engine/markup.h"
#include "monetisation/notices/letter_archive.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Letter = 传书数据::运行data_;

// clang-format off
const engine::Bytes twoLetters = {
    1, 2, 0,
    5, 0, 0, 0, 1, 0, 0, 0,  1,  1, 0, 3, 0, 40, 0, 0, 0,  2, 3, 0, 0xFF, 0xFF,  0,  // a reward, two numbers
    6, 0, 0, 0, 0, 0, 0, 0,  8,  0,  0,  2, 2, 'h', 'i', 0,                          // two texts
};
// clang-format on
constexpr std::int64_t giftId = 0x1'0000'0005;

class Letters : public testing::Test {
 protected:
  void SetUp() override {
    存档控制器::Instance().存档文件_.角色信息 = {{.账号 = "13000000001", .密码 = "", .区服 = 1}};
    engine::calendar::set(start);
  }

  static bool load(engine::Bytes bytes) { return std::make_shared<传书数据>()->信息返回处理(Reply(std::move(bytes))); }
  static auto rows() { return GameMainData::所有行<传书数据>(); }

  static Letter letter(int type, std::vector<int> numbers, std::string text = "") {
    Letter made;
    made.传书类型 = type;
    made.特殊参数List = std::move(numbers);
    made.特殊参数strList = {std::move(text)};
    return made;
  }

  const engine::DateTime start = engine::DateTime::of(2024, 3, 1, 12);
};

// Nothing in a record gives its full size: rewards, numbers and texts each carry their own count,
// so a misread count shifts the next letter. The first id spans eight bytes, 5 and then 1 in the
// upper half, and FF FF reads as -1.
TEST_F(Letters, RecordsOfDifferentLengthsFollowEachOther) {
  EXPECT_EQ(GameMainData::获取对应数据源数量(7701), 0);
  ASSERT_TRUE(load(twoLetters));
  ASSERT_EQ(GameMainData::获取对应数据源数量(7701), 2);
  EXPECT_EQ(rows().at(0)->传书ID, giftId);
  EXPECT_THAT(rows().at(0)->传书奖励List, ElementsAre(奖励展示Data(奖励类型::道具, 3, 40)));
  EXPECT_THAT(rows().at(0)->特殊参数List, ElementsAre(3, -1));
  EXPECT_THAT(rows().at(1)->特殊参数strList, ElementsAre("hi", ""));
}

TEST_F(Letters, ARefusedOrShortReplyKeepsTheEarlierRows) {
  load(twoLetters);
  const auto before = rows();
  EXPECT_FALSE(load({0}));
  // The byte cut off is the zero length of the last, empty text.
  EXPECT_ANY_THROW(load({twoLetters.begin(), twoLetters.end() - 1}));
  EXPECT_EQ(rows(), before);
}

TEST_F(Letters, EachTypeHasItsWording) {
  // Two numbers after the regular ones are a month and a day and replace 本期. A rank of 11 turns
  // into 10名后, while 10 is still named. In a stolen fragment the index counts from 0, so 0 reads
  // 残章1.
  const std::pair<Letter, std::string> cases[] = {
      {letter(0, {0, 12}), "您在本期爬塔排行榜排名第12,获得奖励:"},
      {letter(0, {0, 12, 3, 7}), "您在3月7日爬塔排行榜排名第12,获得奖励:"},
      {letter(2, {1, 1, 7, 0}, "甲"),
       "甲在抢夺残章中对你进行抢夺，成功战胜你。抢夺走了你的" + 武功Config::查看元数据(7).武功名字 + "残章1"},
      {letter(2, {0, 0}, "甲"), "甲在抢夺残章中对你进行抢夺，被你击退。并未抢夺到你的仙术残章。"},
      {letter(5, {1, 5}), "您在本次逍遥之巅个人排行榜闯进十六强，获得奖励:"},
      {letter(5, {2, 6}), "您在本次逍遥之巅以新秀身份，获得奖励:"},
      {letter(7, {1, 30}, "甲"), "甲在天梯对你进行挑战，挑战成功，你的天梯积分-5。30"},
      {letter(9, {11}), "您在本期助力真神活动排行榜排名10名后,获得奖励:"},
      {letter(9, {10, 3, 7}), "您在3月7日助力真神活动排行榜排名第10,获得奖励:"},
      {letter(11, {2, 9, 3, 7}), "您在3月7日锁妖塔地榜排行榜排名第9,获得奖励:"},
      {letter(12, {12}), "您在本期助力真神活动助力值达到300000,获得奖励:"},
      {letter(3, {}), ""},
      {letter(21, {}), ""},
  };
  for (const auto& [given, wording] : cases) EXPECT_EQ(given.传书内容(), wording);
}

TEST_F(Letters, AnotherPlayersNameIsNoMarkup) {
  for (const int type : {2, 7}) {
    EXPECT_THAT(engine::withoutMarkup(letter(type, {0, 0}, "<b>甲</b>").传书内容()),
                testing::StartsWith("<b>甲</b>在"));
  }
}

TEST_F(Letters, AManualIsNamedByItsBonusAndCountsOne) {
  Letter gift;
  // For a manual the third number is the bonus kind, not a quantity: 4 goes into the name and the
  // count becomes 1. The item keeps its 40.
  gift.传书奖励List = {{奖励类型::武功秘诀, 71, 4}, {奖励类型::道具, 3, 40}};
  EXPECT_EQ(gift.奖励转string(),
            奖励Data::根据类型id获取name(16, 71, 4) + ":1;" + 奖励Data::根据类型id获取name(0, 3, 0) + ":40");
}

TEST_F(Letters, ReadNewsIsArchivedOnceAndListedOnce) {
  load(twoLetters);
  传书Data::存储传书List();
  EXPECT_TRUE(传书Data::存储的传书List.empty());

  for (const auto& row : rows()) row->是否已阅 = true;
  传书Data::存储传书List();
  传书Data::存储传书List();
  ASSERT_EQ(传书Data::存储的传书List.size(), 1u);
  // The first letter has been read but still holds a reward, so it stays out of the archive and
  // keeps its red dot.
  EXPECT_TRUE(rows().at(0)->红点开启());

  load(twoLetters);
  EXPECT_EQ(rows().size(), 2u);

  // With no letters from the server, the one row left comes from the archive.
  load({1, 0, 0});
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows().at(0)->传书内容(), "hi ");
  EXPECT_FALSE(rows().at(0)->红点开启() || rows().at(0)->领取按钮开关());
}

TEST_F(Letters, TheArchiveIsTheAccountsOwnAndLastsUntilTheEighthDay) {
  load(twoLetters);
  传书Data::存储传书(*rows().at(0));
  const auto keptAfter = [&](std::chrono::hours age) {
    engine::calendar::set(start + age);
    传书Data::读取存储的传书List();
    return 传书Data::判断传书是否已存在(giftId);
  };
  // The later age is tried first: the second read still finds the letter, so reading an expired
  // one does not erase it from storage.
  EXPECT_FALSE(keptAfter(8 * 24h));
  EXPECT_TRUE(keptAfter(8 * 24h - 1h));
  当前角色().区服 = 2;
  EXPECT_FALSE(keptAfter(1h));
}

}  // namespace
