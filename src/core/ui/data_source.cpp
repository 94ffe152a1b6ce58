/*
 * Loads a source's rows from the server, or locally when it has no command, then registers the
 * source under its number.
 */
#include "core/ui/data_source.h"

#include <utility>

#include "core/net/gateway.h"
#include "core/ui/source_registry.h"

bool 数据源基类::从服务器获取对应数据源数据() {
  if (请求头0 == 0) {
    设置本地数据();
    return true;
  }
  auto 请求 = 请求头1 == 0 ? Frame(请求头0) : Frame(请求头0, 请求头1);
  return 信息返回处理(服务器请求C::提交byte(请求.u8(0)));
}

bool 数据源基类::信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // The old rows are put back if filling throws, so a half-read reply cannot replace them.
  auto 原有 = std::exchange(运行list, {});
  try {
    设置返回数据_(reply);
  } catch (...) {
    运行list = std::move(原有);
    throw;
  }
  添加数据();
  return true;
}

void 数据源基类::设置本地数据() {
  运行list.clear();
  设置本地数据_();
  添加数据();
}

void 数据源基类::添加数据() { GameMainData::更新或添加数据到GameMainData(数据源编号, shared_from_this()); }
