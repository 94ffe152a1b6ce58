// The timed activities: today's rotating events as the server announced them, and the table of activity kinds.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "activities/activity_texts.h"
#include "core/net/reply.h"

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

// Today's events. Each 第几天 is 0 on the event's first day.
inline int 活动抽卡怪兽ID = 0, 抽卡活动第几天 = 0;
inline int 皇宫装备ID1 = 0, 皇宫装备ID2 = 0, 皇宫活动第几天 = 0;
inline int 活动礼包ID = 0, 礼包活动第几天 = 0;
inline int 仙法活动ID1 = 0, 仙法活动ID2 = 0, 仙法活动第几天 = 0;
inline int 赞助开放状态 = 0;  // The mode of the sponsorship entry's gate.

inline int 侠客行剩余天数 = -1;  // -1 until the bounty has counted its last day.

// The server announces none of these, so the list stays empty and the flags stay false.
inline std::vector<活动配置表> 活动配置list;
inline bool 昨天是否有消费排行活动 = false;
inline bool 昨天是否有跨服血战活动 = false;
inline bool 昨天是否有狂欢活动 = false;
inline bool 是否有开区冲关活动 = false;

// By carnival period.
inline constexpr std::array<std::string_view, 1> 狂欢活动金令名字{"九天金印"};
inline constexpr std::array<std::string_view, 1> 狂欢活动令名字{"九天印"};
inline constexpr std::array<std::string_view, 1> 狂欢活动集字{"九天剑魔"};

inline std::map<int, 活动元> 活动元数据表;
inline std::map<int, std::string> 活动弟子对应销售描述;

void 初始化活动元数据();
void 活动弟子对应销售描述_配置方法();

bool 读取今日活动列表();
bool 今日活动列表返回处理(Reply reply);

// A blank record for an activity that is not configured.
活动配置表 get活动配置(int 活动id);

// Empty for a disciple that has none.
std::string get活动弟子对应销售描述(int 弟子ID);

// For the notices of today's events.
std::string 获取抽卡活动描述();
std::string 获取礼包活动标题();
std::string 获取礼包活动描述();
std::string 获取仙法盒子活动描述();

// The parameters choose among an activity's variants; a variant that does not exist gives "".
std::string 获取活动描述(int 活动id, int 参数1, int 参数2);
// Throws for an activity that the table lacks.
std::string 获取活动标题(int 活动id, int 参数1);

}  // namespace 活动工具C
