/*
 * Decodes the server's answers about robbing fragments and applies the result of a one-click run
 * to the local stores. Fields are read strictly in wire order, so no read may be moved. Applying a
 * result mostly overwrites local values with the server's totals; only the level-up reward is
 * worked out here, from the levels gained.
 */
#include "equipment/art_fragments/robbery.h"

#include "battle/lineup/lineup_store.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "data/robot_names.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"
#include "shell/level_up/level_up_screen.h"
#include "shell/player/resources.h"

namespace {

constexpr int 对手阵容人数 = 6;
constexpr int 元气丹 = 5;

std::string 随机机器人名字() {
  const auto& 名字 = GameConfig::论剑机器人名字;
  return 名字.at(QRTM::数学工具::通用随机数(0, engine::count(名字)));
}

论剑Data 读取对手(Reply& reply, const std::string& 名字 = "") {
  论剑Data 对手;
  对手.门派名字 = 名字.empty() ? 随机机器人名字() : 名字;
  对手.等级 = reply.i16();
  for (int 槽位 = 0; 槽位 < 对手阵容人数; ++槽位) 对手.阵容.at(槽位) = reply.i16();
  return 对手;
}

void 弟子入账(const std::vector<一键抢夺结果::弟子进度>& 上阵弟子) {
  std::vector<int> 升级弟子;
  for (int 槽位 = 0; 槽位 < std::min(engine::count(上阵弟子), 阵容数据::槽位数); ++槽位) {
    const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(阵容数据::阵容ID数组.at(槽位));
    // A slot without a disciple is skipped, but its entry still counts, so later entries stay with
    // their slots.
    if (!弟子) continue;
    const auto& 进度 = 上阵弟子.at(槽位);
    // Compared before the new level overwrites the old one.
    if (弟子->弟子等级 < 进度.等级) 升级弟子.push_back(弟子->唯一ID);
    弟子->弟子等级 = 进度.等级;
    弟子->弟子经验值 = 进度.经验;
  }
  if (升级弟子.empty()) return;
  阵容数据::需要重新读取面板数据 = true;
  新弟子数据C::向服务器读取指定弟子组基础属性(升级弟子);
}

}  // namespace

std::array<论剑Data, 3> 读取残章对手(Reply& reply) {
  const auto 名字 = reply.text8();
  // Braces evaluate from left to right, which keeps the three opponents in wire order.
  return {读取对手(reply, 名字), 读取对手(reply), 读取对手(reply)};
}

一键抢夺结果 一键抢夺结果::读取(Reply& reply) {
  return {
      .获得门派经验 = reply.i32(),
      .获得弟子经验 = reply.i32(),
      .消耗元气 = reply.i32(),
      .拼合数量 = reply.i32(),
      .消耗元气丹 = reply.i32(),
      .剩余元气丹 = reply.i32(),
      .门派经验 = reply.i32(),
      .门派等级 = reply.i16(),
      .元气 = reply.i32(),
      .上阵弟子 = reply.list(reply.u8(),
                             [](Reply& 记录) {
                               return 弟子进度{记录.i32(), 记录.i16()};
                             }),
  };
}

void 一键抢夺结果::入账() const {
  弟子入账(上阵弟子);
  资源管理器::当前门派经验 = static_cast<float>(门派经验);
  资源管理器::元气 = 元气;
  背包config::修改物品数量(元气丹, 剩余元气丹);

  // The level-up screen stores the new level itself.
  if (const int 升级数 = 门派等级 - 资源管理器::等级; 升级数 > 0) {
    // Going from level 10 to 12 pays 每级元宝 twice.
    资源管理器::add元宝(门派升级C::每级元宝 * 升级数);
    UIManager::instance->OpenUI_不关闭其他UI("门派升级", std::to_string(门派等级));
  }
  资源管理器::刷新顶栏();
}
