// Reading a disciple's fame, and taking its next step.
#pragma once

#include "core/net/reply.h"
#include "disciples/disciple_record.h"
#include "disciples/fame/fame_table.h"

namespace 声望数据 {

inline constexpr int 灵气 = 164;  // The item that counts as fame points.
inline constexpr int 最高星级 = 8;
// The steps that start at these levels grant a bonus; the second leads to the next star.
inline constexpr int 半星等级 = 4, 升星等级 = 9;

// The step that starts where the disciple stands. Throws at the top.
const 声望配置& 当前配置(const 弟子newData& 弟子);

// Each toasts when it fails.
bool 获取弟子声望信息接口(弟子newData& 弟子);
bool 获取弟子声望信息返回处理(弟子newData& 弟子, Reply reply);
bool 升级弟子声望接口(弟子newData& 弟子);
bool 升级弟子声望返回处理(弟子newData& 弟子, Reply reply);

}  // namespace 声望数据
