// Guidance experience, which the server keeps, raises a disciple by one or five levels at a time.
#pragma once

#include <cstdint>

#include "core/net/reply.h"

namespace 指点数据 {

// As the server last told of it.
inline std::int64_t 指点经验值 = 0;

// False on no answer or a refusal, which keep the experience as it was.
bool 向服务器读取指点信息();
bool 指点信息返回处理(Reply reply);

// On success the new level and experience are in the disciple store, its base values are read again and the
// lineup's panel is marked for a re-read. Nothing changes on a failure, and nothing is said.
bool 提升一级接口(int 弟子ID);
bool 提升五级接口(int 弟子ID);
bool 提升一级返回处理(int 弟子ID, Reply reply);
bool 提升五级返回处理(int 弟子ID, Reply reply);

}  // namespace 指点数据
