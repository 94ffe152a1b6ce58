// The wording of a letter, from its type and the numbers and texts that came with it.
#include <array>

#include <fmt/format.h>

#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "data/art_table.h"
#include "engine/checked.h"
#include "engine/markup.h"
#include "lists/letter_source.h"

namespace {

using 传书 = 传书数据::运行data_;

// The month and day from that position on, when the letter carries them.
std::string 日期(const 传书& 信, int 位置) {
  // Both numbers must be there: from position 2, four parameters give a date out of the last two,
  // while three give "本期".
  const auto& P = 信.特殊参数List;
  return engine::count(P) < 位置 + 2 ? "本期" : fmt::format("{}月{}日", P.at(位置), P.at(位置 + 1));
}

// Throws when the letter carries no text.
std::string 对手(const 传书& 信) { return engine::literal(信.特殊参数strList.at(0)); }

// The first number tells whether the opponent won, the second whether a fragment was taken. Only
// then are the skill ID and the fragment's number read; that number counts from 0, so 0 shows as
// 残章1.
std::string 抢夺战报(const 传书& 信) {
  const auto& P = 信.特殊参数List;
  const auto 损失 = P.at(1) == 1
                        ? fmt::format("抢夺走了你的{}残章{}", 武功Config::查看元数据(P.at(2)).武功名字, P.at(3) + 1)
                        : "并未抢夺到你的仙术残章。";
  return fmt::format("{}在抢夺残章中对你进行抢夺，{}{}", 对手(信), P.at(0) == 1 ? "成功战胜你。" : "被你击退。", 损失);
}

// The second number is needed only when the first is 1.
std::string 挑战战报(const 传书& 信) {
  const auto& P = 信.特殊参数List;
  const auto 结果 = P.at(0) == 1 ? fmt::format("挑战成功，你的天梯积分-5。{}", P.at(1)) : "挑战失败。";
  return fmt::format("{}在天梯对你进行挑战，{}", 对手(信), 结果);
}

}  // namespace

std::string 传书::get传书内容() const {
  using enum 传书类型_;
  using fmt::format;
  const auto P = [this](int 序号) { return 特殊参数List.at(序号); };
  const auto R = 奖励转string();

  // The type is an unchecked byte from the server. An enum class has a fixed underlying type, so a
  // value beyond the list is still valid to cast and ends in the default, as do listed types
  // without a case, such as 论剑.
  switch (static_cast<传书类型_>(传书类型)) {
    case 血战: return format("您在{}爬塔排行榜排名第{},获得奖励:{}", 日期(*this, 2), P(1), R);
    case 补偿01: return format("{}月{}日更新维护奖励:{}", P(0), P(1), R);
    case 残章01: return 抢夺战报(*this);
    case 紫禁之巅联盟: return format("您的宗盟在本次逍遥之巅排行榜排名第{}，获得奖励:{}", P(1), R);
    case 紫禁之巅个人:
      return P(0) == 1 ? format("您在本次逍遥之巅个人排行榜{}，获得奖励:{}", 个人名次转string(P(1)), R)
                       : format("您在本次逍遥之巅以新秀身份{}，获得奖励:{}", 个人名次转string(P(1)), R);
    case 紫禁之巅预测: return "您在本次逍遥之巅支持冠军宗盟，获得奖励:" + R;
    case 论剑挑战: return 挑战战报(*this);
    case 补偿02: return 特殊参数strList.at(0) + " " + R;
    case 消费活动:
      // Rank 10 still shows as "第10"; from 11 on it is "10名后".
      return format("您在{}助力真神活动排行榜排名{},获得奖励:{}", 日期(*this, 1),
                    P(0) >= 11 ? "10名后" : format("第{}", P(0)), R);
    case 紫禁之巅淘汰:
      return P(0) == 1 ? "遗憾未能通过逍遥之巅预选赛第一轮,请努力提升论道名次,下周再来挑战吧!"
                       : "宗主遗憾未能通过逍遥之巅预选赛第二轮,请努力提升论道名次,下周再来挑战吧!";
    case 跨服锁妖塔:
      return format("您在{}锁妖塔{}排行榜排名第{},获得奖励:{}", 日期(*this, 2), P(0) == 1 ? "天榜" : "地榜", P(1), R);
    case 助力女娲: return format("您在本期助力真神活动助力值达到{},获得奖励:{}", 女娲档位转value(P(0)), R);
    case 助力女娲积分: return "本次真神助力活动结束,根据训练师的助力值返还:" + R;
    case 开区冲关: return format("您在本期开区冲关活动排行榜排名第{},获得奖励:{}", P(0), R);
    case 跨服论道: return format("您在上周跨服天梯排行榜排名第{},获得奖励:{}", P(0), R);
    case 本服论道: return format("您在昨日本服天梯排行榜排名第{},获得奖励:{}", P(0), R);
    default: return "";
  }
}

std::string 传书::奖励转string() const {
  std::vector<std::string> 条目;
  for (const auto& 奖励 : 传书奖励List) {
    条目.push_back(fmt::format("{}:{}", 奖励Data::名字(奖励), 奖励格::数量(奖励)));
  }
  return fmt::format("{}", fmt::join(条目, ";"));
}

// Counts stages and not exact places: 3 is the last four and 5 the last sixteen. Any other value
// gives an empty text, and the sentence around it is still built.
std::string 传书::个人名次转string(int 名次) {
  constexpr std::array 说法{"获得冠军", "获得亚军", "闯进四强", "闯进八强", "闯进十六强"};
  return 名次 >= 1 && 名次 <= engine::count(说法) ? 说法.at(名次 - 1) : "";
}

// Counts from 0, unlike the ranks above: 0 gives 10000, 12 gives 300000, and 13 gives an empty
// text.
std::string 传书::女娲档位转value(int 档位) {
  constexpr std::array 助力值{10000,  15000,  25000,  35000,  50000,  75000, 100000,
                              140000, 170000, 200000, 230000, 260000, 300000};
  return 档位 >= 0 && 档位 < engine::count(助力值) ? std::to_string(助力值.at(档位)) : "";
}
