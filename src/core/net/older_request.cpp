/*
 * Sends the two old frames through the gateway and reads replies at absolute offsets, where 0 is
 * the status byte.
 */
#include "core/net/older_request.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"

namespace 旧版请求 {

Frame 普通帧() { return Frame(命令).u8(0); }

Frame 参数帧(int 参数) { return Frame(命令).u8(参数).u8(0); }

Reply 提交(const Frame& 帧) { return 服务器请求C::提交byte(帧); }

// Only the length is tested; the caller reads the status itself.
bool 够长(const Reply& reply, int 长度, std::string_view 提示) { return reply.size() >= 长度 || 失败(提示); }

int 字节(Reply& reply, int 偏移) { return reply.at(偏移).u8(); }

int 整数(Reply& reply, int 偏移) { return static_cast<std::int32_t>(reply.at(偏移).u32()); }

std::int64_t 长整数(Reply& reply, int 偏移) { return reply.at(偏移).i64(); }

}  // namespace 旧版请求
