// The kinds of timed activity, and the configuration of each, which the server does not announce: the list stays
// empty.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace 活动工具C {

// clang-format off
enum class 活动类型 {
  酒馆, 刷将, 下棋, 敬酒, 血战双倍, 三界掉魂, 买鸡, 吃鸡, 郡主出游, 累计消费,                                  // 0
  名山宝藏, 小宝猜拳, 行舟令礼包, 三界掉残章, 联盟猜拳, 礼包限时购, 论剑宝藏, 广告点商城, 登录领奖, 消费排行,  // 10
  累计赞助, 开金箱子活动, 充值商店, 许愿寻仙台, 真气交换, 跨服血战, 公主商店, 助力女娲, 蝶谷医圣, 单笔赞助,    // 20
  狂欢活动,                                                                                                    // 30
};
// clang-format on

}  // namespace 活动工具C

struct 活动元 {
  int 活动ID = 0;
  活动工具C::活动类型 活动类型{};
  std::string 活动名字;
  std::string 活动文本;
};

struct 活动配置表 {
  int 活动id = 0;
  std::string 开始年月日;
  std::string 结束年月日;
  int ID1 = 0;
  int ID2 = 0;
};

namespace 活动工具C {

// The server announces none of these, so the list stays empty and the flags stay false.
inline std::vector<活动配置表> 活动配置list;

// By carnival period.
inline constexpr std::array<std::string_view, 1> 狂欢活动金令名字{"九天金印"};
inline constexpr std::array<std::string_view, 1> 狂欢活动令名字{"九天印"};
inline constexpr std::array<std::string_view, 1> 狂欢活动集字{"九天剑魔"};

inline std::map<int, 活动元> 活动元数据表;

// A blank record for an activity that is not configured.
活动配置表 get活动配置(int 活动id);

}  // namespace 活动工具C
