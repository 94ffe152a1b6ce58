// The three capture pools as the server last described them, and the draws. The server decides every result.
#pragma once

#include <array>
#include <vector>

#include "core/net/reply.h"

namespace 抽卡数据 {

inline constexpr int 蓝心 = 60, 金心 = 30, 抽卡令单价 = 150, 八折总次数 = 5;

enum class 卡池 { 常驻, 灵兽UP, 玄兵UP };

// Draws since the last gold, and since the last purple.
struct 保底 {
  int S = 0;
  int A = 0;
};

struct 结果 {
  enum 种类 { 弟子, 装备, 魂魄 };

  int 品质框;  // Into 图集C::抽卡品质框图.
  int 类型;
  int ID;

  bool 是灵兽() const { return 类型 == 弟子 || 类型 == 魂魄; }
};

inline int 活动S怪兽ID = 0, 活动S装备ID = 0;
inline int 常驻累计抽卡次数 = 0;
inline int 常驻新手情况 = 0;  // 0 while the newcomer's one guaranteed gold is still to come.
inline int 常驻十连八折次数 = 0;
inline 保底 常驻保底, 怪兽UP保底, 装备UP保底;

inline bool 读取过卡池信息 = false;
inline std::vector<int> 常驻S卡池, 常驻A卡池, 常驻B卡池;

inline std::vector<结果> 抽卡结果;

inline int 抽卡令(卡池 池) { return 池 == 卡池::常驻 ? 蓝心 : 金心; }
inline bool 十连有折扣() { return 常驻十连八折次数 < 八折总次数; }
int 所需抽卡令(卡池 池, bool 十连);

bool 读取资源接口();
bool 读取资源返回处理(Reply reply);

bool 读取卡池信息接口();
bool 读取卡池信息返回处理(Reply reply);

// Books the cost and keeps the results, which stay uncredited until they have been revealed.
bool 抽卡接口(卡池 池, bool 十连);
bool 抽卡返回处理(卡池 池, Reply reply);

// Credits the last draw, once however often it is called.
void 抽卡结果加入背包();

bool 购买抽卡令(int 道具ID, int 数量);
bool 商贾购买返回处理(Reply reply, int 道具ID, int 数量);

}  // namespace 抽卡数据
