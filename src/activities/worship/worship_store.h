// The daily prayer for rain, and the sacred tree's fruits that the player owns.
#pragma once

#include <vector>

#include <tsl/ordered_map.h>

#include "core/net/reading.h"
#include "core/net/reply.h"

namespace 参拜数据 {

inline int 已参拜次数 = 0;
inline int 今日参拜情况 = 0;  // 1 once prayed.

inline tsl::ordered_map<int, int> 果实列表;  // Counts by fruit id, none empty.
inline RereadFlag 需要读取果实列表;

// Each sends nothing while its copy is current: the first for the day, the second until a fruit is won.
void 向服务器读取参拜信息();
bool 参拜信息返回处理(Reply reply);
void 获取果实列表接口();

// Shows and credits the rewards.
bool 参拜接口();
bool 参拜返回处理(Reply reply);

// One of each fruit.
bool 服用果实接口(int 弟子ID, const std::vector<int>& 果实);
bool 服用果实返回处理(const Reply& reply, const std::vector<int>& 果实);

}  // namespace 参拜数据
