// The timed activities: today's rotating events as the server announced them. The kinds are in data/activity_table.h.
#pragma once

#include <map>
#include <string>

#include "activities/activity_texts.h"
#include "core/net/reply.h"
#include "data/activity_table.h"

namespace 活动工具C {

// Today's events. Each 第几天 is 0 on the event's first day.
inline int 活动抽卡怪兽ID = 0, 抽卡活动第几天 = 0;
inline int 皇宫装备ID1 = 0, 皇宫装备ID2 = 0, 皇宫活动第几天 = 0;
inline int 活动礼包ID = 0, 礼包活动第几天 = 0;
inline int 仙法活动ID1 = 0, 仙法活动ID2 = 0, 仙法活动第几天 = 0;
inline int 赞助开放状态 = 0;  // The mode of the sponsorship entry's gate.

inline int 侠客行剩余天数 = -1;  // -1 until the bounty has counted its last day.

// The server announces none of these, so the flags stay false.
inline bool 昨天是否有消费排行活动 = false;
inline bool 昨天是否有跨服血战活动 = false;
inline bool 昨天是否有狂欢活动 = false;
inline bool 是否有开区冲关活动 = false;

inline std::map<int, std::string> 活动弟子对应销售描述;

void 初始化活动元数据();
void 活动弟子对应销售描述_配置方法();

bool 读取今日活动列表();
bool 今日活动列表返回处理(Reply reply);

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
