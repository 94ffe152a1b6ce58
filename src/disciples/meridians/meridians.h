// Opening acupoints and running cycles with the player's qi power: the costs and the requests.
#pragma once

#include "disciples/disciple_record.h"

namespace 弟子经脉 {

// After these layers come the cycles.
inline constexpr int 重数 = 8;

struct 进度 {
  int 重 = 0, 脉 = 0, 穴 = 0, 周天 = 0;  // How many of each are complete.
};

int 下一步功力(进度 当前);
int 冲满功力(进度 当前);  // Up to the end of this meridian or cycle.

// Each toasts its failure, and what it completes.
bool 向服务器发送冲穴(弟子newData& 弟子);
bool 向服务器发送一键冲穴(弟子newData& 弟子);
bool 向服务器发送冲周天(弟子newData& 弟子);
bool 向服务器发送一键冲周天(弟子newData& 弟子);

// Silent. It leaves a disciple of another grade alone.
void 向服务器读取甲弟子经脉信息(int 弟子ID);

}  // namespace 弟子经脉
