// Cultivation: the server rolls one base value up and one down, and keeps the roll until it is accepted or dropped.
#pragma once

#include <optional>

#include "disciples/disciple_record.h"

namespace 弟子培养 {

inline constexpr int 培养丹 = 3;

// The values are numbered 攻, 防, 血, 内; any other number names none.
struct 结果 {
  int 上升属性 = 0, 下降属性 = 0;
  int 上升 = 0, 下降 = 0;
};

// Each toasts its failure.

// False without a reply; else `待定` is the roll that waits, if one does.
bool 向服务器读取培养信息(const 弟子newData& 弟子, std::optional<结果>& 待定);
std::optional<结果> 执行培养(const 弟子newData& 弟子, int 培养倍数);

// True once the server has answered, even with a refusal: the roll is over either way.
bool 向服务器发送同意(const 弟子newData& 弟子);
bool 向服务器发送放弃(const 弟子newData& 弟子);

}  // namespace 弟子培养
