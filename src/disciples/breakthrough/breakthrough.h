// A breakthrough: what it costs, and the request for one.
#pragma once

namespace 弟子突破 {

inline constexpr int 最高突破数 = 6;

// The item that stands in for any soul of the disciple's quality.
int 万能精华ID(int 弟子ID);
int 所需魂魄(int 弟子ID, int 突破数);

struct 消耗 {
  int 魂魄 = 0, 精华 = 0;
  bool operator==(const 消耗&) const = default;
};

// Draws on one stock first and then on the other. It comes to less than `所需` when both run out.
消耗 分摊(int 所需, 消耗 现有, bool 优先精华);

// The essence that it spends stays in the bag until that is next read: the reply does not say how much it was.
bool 向服务器发送突破(int 弟子ID, bool 优先精华);

}  // namespace 弟子突破
