/*
 * Copies the server's new totals into the sect and disciple stores instead of adding gains to the
 * old values. Level-ups are found by comparing those totals with what the stores still hold, so
 * each comparison has to come before its overwrite.
 */
#include "battle/replay/experience.h"

#include <algorithm>

#include "battle/lineup/lineup_store.h"
#include "battle/replay/battle_reply.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "shell/level_up/level_up_screen.h"
#include "shell/player/resources.h"

namespace {

std::vector<弟子成长> 弟子入账(const 战斗结算& 结算) {
  if (结算.弟子获得经验值 <= 0) return {};

  std::vector<弟子成长> 弟子成长组;
  std::vector<int> 升级的弟子ID组;
  // Record i belongs to the disciple in experience slot i. An id with no disciple is skipped, so
  // the returned list can be shorter than the records.
  const auto 经验位 = 阵容数据::获取经验位阵容组();
  for (int i = 0; i < engine::count(结算.弟子最新经验List); ++i) {
    const int id = 经验位.at(i);
    const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(id);
    if (!弟子) continue;
    const int 新等级 = 结算.弟子最新等级List.at(i);
    弟子成长组.push_back({id, 弟子->弟子等级, 新等级});
    if (弟子->弟子等级 < 新等级) {
      升级的弟子ID组.push_back(id);
      阵容数据::需要重新读取面板数据 = true;
      if (std::ranges::count(阵容数据::阳七星ID数组, id) > 0) 阵容数据::需要重新读取阳七星数据 = true;
    }
    弟子->弟子等级 = 新等级;
    弟子->弟子经验值 = 结算.弟子最新经验List.at(i);
  }
  if (!升级的弟子ID组.empty()) 新弟子数据C::向服务器读取指定弟子组基础属性(升级的弟子ID组);
  return 弟子成长组;
}

}  // namespace

std::vector<弟子成长> 经验入账(const 战斗结算& 结算) {
  // Checked before any store is touched, so a surplus of records throws with nothing half booked.
  if (结算.弟子获得经验值 > 0 && 结算.弟子最新经验List.size() > 阵容数据::获取经验位阵容组().size())
    throw std::out_of_range("more experience records than experience slots");
  资源管理器::当前门派经验 = static_cast<float>(结算.最新门派经验);
  资源管理器::刷新顶栏();
  auto 弟子成长组 = 弟子入账(结算);
  if (const int 升级数 = 结算.最新门派等级 - 资源管理器::等级; 升级数 > 0) {
    资源管理器::更新元宝(资源管理器::元宝 + 门派升级C::每级元宝 * 升级数);
    UIManager::instance->OpenUI_不关闭其他UI("门派升级", std::to_string(结算.最新门派等级));
  }
  return 弟子成长组;
}
