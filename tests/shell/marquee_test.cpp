/*
 * Checks the lines of the home page's marquee and the short form of silver amounts. A server reply
 * with news is turned into sentences, which take the place of the rotating tips for three passes
 * before the tips return.
 */
#include "shell/home/marquee.h"

#include <gmock/gmock.h>

#include "core/net/frame.h"
#include "engine/markup.h"
#include "shell/home/home_screen.h"

namespace {

using testing::StartsWith;

struct News {
  std::string name;
  int kind, value, id;
};

// Writes the fields in the order the marquee reads them: a status of 1, a 32-bit count, then name,
// kind, value and id for each entry.
Reply replyWith(const std::vector<News>& news) {
  auto bytes = Frame::withoutAccount(1).i32(news.size());
  for (const auto& entry : news) bytes.text8(entry.name).u8(entry.kind).i32(entry.value).i32(entry.id);
  return Reply(bytes.bytes());
}

// "(again)" marks a call that returned no line at all, which is different from an empty line.
std::string next(跑马灯& marquee) { return engine::withoutMarkup(marquee.下一条().value_or("(again)")); }

TEST(Marquee, WordsEachKindOfNews) {
  // News without a wording, such as kind 99, gives an empty line. Markup typed into a player's
  // name has to survive the stripping in next(), so it must reach the marquee as literal text.
  const std::pair<News, std::string> cases[] = {
      {{"青云", 0, 2012, 0}, "青云训练师捕捉到灵兽旋龟,即将笑傲澜墟!"},
      {{"青云", 1, 1005, 9}, "青云训练师开启金箱子获得装备炎魔刀,即将笑傲澜墟!"},
      {{"青云", 1, 1005, 2}, ""},
      {{"", 4, 1, 0}, "训练师成功参拜获得七星令,即将笑傲澜墟!"},
      {{"青云", 4, 1, 1005}, "青云训练师成功祈雨获得七星令、炎魔刀,即将笑傲澜墟!"},
      {{"青云", 4, 0, 1005}, "青云训练师成功参拜获得炎魔刀,即将笑傲澜墟!"},
      {{"青云", 12, 0, 4}, "青云训练师在仙岛领取了葡萄,即将笑傲澜墟!"},
      {{"<b>青</b>", 10, 88, 0}, "<b>青</b>训练师迎财神获得了88碧玉,即将笑傲澜墟!"},
      {{"青云", 99, 0, 0}, ""},
  };
  for (const auto& [news, text] : cases) {
    跑马灯 marquee;
    marquee.查询跑马灯返回处理(replyWith({news}));
    EXPECT_EQ(next(marquee), text);
  }
}

TEST(Marquee, NewsInterruptsTheTipsForThreeWholePasses) {
  跑马灯 marquee;
  const auto firstTip = next(marquee);
  // There are 18 tips: none of the next 17 equals the first, and the call after them starts the
  // round again.
  for (int i = 1; i < 18; ++i) EXPECT_NE(next(marquee), firstTip);
  EXPECT_EQ(next(marquee), firstTip);
  for (int i = 0; i < 5; ++i) next(marquee);

  marquee.查询跑马灯返回处理(replyWith({{"甲", 13, 0, 0}, {"乙", 13, 0, 0}}));
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_THAT(next(marquee), StartsWith("甲"));
    EXPECT_THAT(next(marquee), StartsWith("乙"));
  }
  // One call without a line separates the last pass of news from the tips.
  EXPECT_EQ(next(marquee), "(again)");
  EXPECT_THAT(next(marquee), StartsWith("每天可关注奇遇页面"));
}

TEST(TopBar, ShortensLargeAmountsOfSilver) {
  EXPECT_EQ(银两简写(999'999), "999999");
  EXPECT_EQ(银两简写(1'000'000), "100万");
  // The amount is cut and not rounded: 99,999,999 / 10,000 is 9999.9999 and shows as 9999万.
  EXPECT_EQ(银两简写(99'999'999), "9999万");
  EXPECT_EQ(银两简写(100'000'000), "1亿");
}

}  // namespace
