// What a reward is called, and how it reaches the local stores.
#pragma once

#include <string>

#include "core/net/reward.h"

namespace 奖励Data {

// With colour markup, bright or dark. A kind without a name gives "". Only a 武功秘诀 reads the last argument.
std::string 根据类型id获取name(int 类型, int id, int 秘诀加成类型);
std::string 根据类型id获取name_深(int 类型, int id, int 秘诀加成类型);

// The bright name of a record, whose amount is a manual's bonus kind.
inline std::string 名字(const 奖励展示Data& 奖励) {
  return 根据类型id获取name(奖励.奖励类型, 奖励.奖励id, 奖励.奖励num);
}

// "名字*3 " for each.
std::string 奖励转string(const 奖励列表& 奖励list);

// Crediting brings the local copies in line with what the server has granted. The reward panel credits what it
// shows, so these are for rewards that are not shown there.
void 添加奖励(int 类型, int id, int num);
void 通用奖励获得(const 奖励列表& 奖励list);  // One that fails does not stop the rest.

}  // namespace 奖励Data
