// The requests of the qi-fragment workshop: exchanging an offer, refreshing the offers, and the 玲珑王's game of
// hammer, scissors and cloth. The workshop's day counters live with its list of offers.
#pragma once

#include <optional>

#include "core/net/reply.h"
#include "lists/events/fragment_workshop_source.h"

namespace 碎片坊请求 {

enum 出拳 { 锤, 剪, 包 };
enum 猜拳结局 { 胜利 = 1, 失败 = 2, 平局 = 3 };

// 1076 is the 玲珑王 himself.
inline constexpr int 玲珑王弟子ID = 1076;

struct 猜拳结果 {
  int 玲珑王出拳 = 锤;
  int 结果 = 0;
  int 魂魄数量 = 0;
  int 碎片ID = 0;  // Won on a loss.
};

// Each toasts "网络波动,请稍后重试!" and changes nothing when it fails. On success it books the new totals, and
// what the exchange or the game has given.
bool 向服务器发送兑换(碎片坊数据::运行data_& 兑换Data);
bool 兑换返回处理(Reply reply, 碎片坊数据::运行data_& 兑换Data);
bool 刷新碎片坊接口();
bool 刷新碎片坊返回处理(Reply reply);
bool 增加杠杆接口();
bool 增加杠杆返回处理(Reply reply);
std::optional<猜拳结果> 确认出拳接口(int 当前选择出拳);
std::optional<猜拳结果> 确认出拳返回处理(Reply reply);

}  // namespace 碎片坊请求
