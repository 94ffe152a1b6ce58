// The two meals of grapes a day that restore stamina, and making up one that was missed.
#pragma once

#include "core/net/reply.h"

namespace 吃鸡数据 {

enum 时段 { 中午 = 1, 晚上 = 2 };

inline int 吃中午叫花鸡情况 = 0;  // 1 once eaten today.
inline int 吃晚上叫花鸡情况 = 0;

// Raises the hub's loading flag meanwhile. A failure keeps what was read before.
void 向服务器读取吃鸡信息();
bool 吃鸡信息返回处理(Reply reply);

// Each toasts its own failure and returns whether the meal was eaten.
bool 吃叫花鸡接口();
bool 吃叫花鸡返回处理(Reply reply);
bool 补吃叫花鸡接口(int 补吃时间段);
bool 补吃叫花鸡返回处理(Reply reply, int 补吃时间段);

}  // namespace 吃鸡数据
