// The tavern's three drinks: their free draws, and the requests that pour them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "core/util/countdown.h"

namespace 酒楼数据 {

struct 酒 {
  std::string 名字;
  int 令牌 = 0, 价格 = 0;
  int 免费命令 = 0, 付费命令 = 0;
  std::int64_t 免费倒计时 = 0;  // Seconds between two free draws; 0 where they are counted by the day.

  int 免费次数 = 0;
  std::int64_t 上次使用免费时间戳 = 0;

  Countdown 距离免费() const { return Countdown::until(上次使用免费时间戳 + 免费倒计时); }
  void 恢复免费次数();
};

inline 酒 小酌{"小酌", 29, 30, 250, 251};
inline 酒 痛饮{"痛饮", 60, 100, 132, 135, 86'400};
inline 酒 豪饮{"豪饮", 30, 300, 133, 136, 172'800};

// The disciples of grade 甲 that 痛饮 and 豪饮 can give.
inline std::vector<int> 可抽甲列表;

struct 结果 {
  int 抽中的弟子ID = 0;
  bool 是否抽的是魂魄 = false, 是否抽的是甲 = false;
  int 门派新等级 = 0;
  bool 是否有活动 = false;
  int 抽中的活动魂魄ID = 0, 抽中的活动魂魄数量 = 0;

  int 本次出的魂魄数量() const { return 是否抽的是甲 ? 30 : 15; }
};

bool 向服务器读取资源信息();
bool 酒楼资源返回处理(Reply reply);

// Free if it can be. What it gives is credited at once; nothing, when the player is short or the server refuses.
std::optional<结果> 饮酒(酒& 酒_);
std::optional<结果> 饮酒返回处理(酒& 酒_, Reply reply);

bool 转化万能魂魄发送服务器请求(int 弟子ID);
bool 转化万能魂魄返回处理(Reply reply);

}  // namespace 酒楼数据
