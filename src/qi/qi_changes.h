// The requests that change one qi or one stack of fragments. Each toasts its own failure.
#pragma once

#include "qi/qi_record.h"

namespace 真气数据 {

bool 更改真气锁定状态接口(const 真气运行Data& 目标);
bool 向服务器发送合成真气接口(int 碎片id);

}  // namespace 真气数据
