/*
 * Answers the framework's questions about level, equipment, loading and red dots directly from the
 * features' stores.
 */
#include "core/ui/player_facts.h"

#include "activities/hub/hub_store.h"
#include "activities/sign_in/sign_in_store.h"
#include "core/ui/source_registry.h"
#include "equipment/gear/equipment_store.h"
#include "shell/player/resources.h"

namespace 玩家状况 {

int 等级() { return 资源管理器::等级; }

bool 装备已满() { return 新装备数据C::拥有装备List.size() >= 200; }

bool 奇遇加载中() { return 奇遇状态::奇遇资源加载中; }

bool 红点亮着(int 数据编号) {
  // Number 1 depends on the sign-in state alone. For the others one record with 红点开启 is enough,
  // and a number without a source stays unlit.
  if (数据编号 == 1) return 签到数据::今日签到情况 == 0;
  const auto source = GameMainData::数据源列表.find(数据编号);
  return source != GameMainData::数据源列表.end() &&
         std::ranges::any_of(source->second->返回列表(), &运行data::红点开启);
}

}  // namespace 玩家状况
