// Who first cleared each chapter in this zone. Once someone has, every player may claim a reward for it.
#pragma once

#include <string>
#include <vector>

#include "core/net/reply.h"

namespace 区服首通Data {

struct 首通奖励展示Data {
  int 关卡ID = 0;              // A chapter's id.
  std::string 首通玩家名字{};  // Empty while nobody has cleared it. As typed: show it through engine::literal.
  bool 领取情况 = false;

  bool 已达成() const { return !首通玩家名字.empty(); }
  bool 可领取() const { return 已达成() && !领取情况; }
};

inline std::vector<首通奖励展示Data> 首通奖励展示List;

void 获取首通奖励列表接口();
void 获取首通奖励列表返回处理(Reply reply);

// Claims a listed chapter's reward, or says why not.
bool 领取区服首通奖励(int 副本ID);

}  // namespace 区服首通Data
