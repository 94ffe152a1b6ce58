/*
 * Registers list 8009, which counts through 最新令牌列表 and finds rows through 通过序号获取令牌.
 */
#include "alliance/tokens/token_store.h"
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"

namespace screens {

void alliance_tokens() {
  using namespace 联盟令牌数据;
  GameMainData::注册固定列表(8009, {[] { return engine::count(最新令牌列表()); }, 通过序号获取令牌});
}

}  // namespace screens
