// The weekly alliance contest as the server last told it: the player's sign-up, track and standing, the evening's
// round and the final places. Each request reads its whole reply before it changes anything here.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/reply.h"

class 宗盟赛况 {
 public:
  int 紫禁之巅报名情况 = 0;  // 1: signed up this week.
  int 今天周几 = 0;          // 1 is sign-up day; any other day is the second evening.
  int 是否在报名阶段 = 0;
  int 紫禁之巅选择的赛道 = 0;  // 1 to 4; 0 while none is chosen.
  std::string 路;
  std::int64_t 距离紫禁之巅比赛开始时间戳 = 0;  // On the scale of 获取系统时间戳.
  int 剩余血量百分比 = 0;
  int 第二天轮次 = 0;  // The last decided round of the second evening; 6 once the results are out.
  int 本期报名人数 = 0;
  std::string 紫禁之巅参加的榜单;
  int 紫禁之巅首轮晋级情况 = 0;
  int 紫禁之巅首日第二轮晋级情况 = 0;
  int 紫禁之巅所在联盟最终排名 = 0;  // From 0; 44 is below the 20th.
  int 紫禁之巅预测联盟最终排名 = 0;  // From 0; 44 is below the 20th; 101 is no prediction.
  int 活动剩余小时 = 0, 活动剩余分钟 = 0, 活动剩余秒 = 0;

  static constexpr int 二十名后 = 44;
  static constexpr int 未竞猜 = 101;

 protected:
  enum class 信息结果 { 失败, 未报名, 已读 };

  信息结果 向服务器读取紫禁之巅信息();
  bool 报名紫禁之巅接口();
  void 提交紫禁之巅阵容接口();
  void 向服务器读取首次筛选结果();
  void 向服务器读取第一天第二轮筛选结果();
  void 向服务器读取紫禁之巅最终结果();

  信息结果 紫禁之巅信息返回处理(Reply reply);
  bool 报名紫禁之巅返回处理(Reply reply);
  static void 提交紫禁之巅阵容返回处理(const Reply& reply);
  void 首次筛选结果返回处理(Reply reply);
  void 紫禁之巅最终结果返回处理(Reply reply);
};
