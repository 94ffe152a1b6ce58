/*
 * Holds an artifact's fragment levels and exchanges them with the server. 升级残片方法 checks an upgrade
 * locally and 升级残片接口 sends it; after a successful reply the handler spends the fragments and
 * raises the level itself, without reading the list again. The level and the bonuses of the
 * artifact follow from its lowest fragment.
 */
#include "disciples/artifacts/artifact.h"

#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/stale_lineup.h"
#include "shell/bag/bag_store.h"

using 服务器请求C::提交byte;

namespace {

std::shared_ptr<神器Data> 读取神器(Reply& reply) {
  auto 神器 = std::make_shared<神器Data>();
  神器->ID = reply.i16();
  for (int& 等级 : 神器->残片等级) 等级 = reply.i16();
  return 神器;
}

bool 升级残片返回处理(神器Data& 神器, int 位置, int 碎片数, const Reply& reply) {
  if (!回复成功(reply, "网络波动,神器升级未成功,请稍后重试!")) return false;
  toast("升级成功!");
  背包config::消耗物品(神器.元数据().对应碎片的道具ID, 碎片数);
  // The lineup goes stale only when the lowest level rises. Raising the last of 2, 2, 2, 1 lifts
  // the artifact from 1 to 2, but raising one fragment of 2, 2, 1, 1 leaves it at 1.
  const int 原等级 = 神器.神器等级();
  ++神器.残片等级.at(位置);
  if (神器.神器等级() > 原等级) 标记阵容属性过期();
  return true;
}

bool 升级残片接口(神器Data& 神器, int 位置, int 碎片数) {
  return 升级残片返回处理(神器, 位置, 碎片数, 提交byte(Frame(255, 240).i16(神器.ID).u8(位置).u8(0)));
}

std::optional<神器组> 神器信息返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,读取神器列表未成功,请稍后重试!")) return {};
  return reply.list(engine::count(GameConfig::神器config), 读取神器);
}

}  // namespace

int 神器Data::神器等级() const { return std::ranges::min(残片等级); }

std::optional<int> 神器Data::属性加成(int 属性) const {
  constexpr int 一级属性数 = 4;
  if (std::ranges::count(元数据().属性提升, 属性) == 0) return {};
  // Codes 1 to 4 gain 850 per level and the others 150, so level 3 gives 2550 or 450.
  return 神器等级() * (属性 <= 一级属性数 ? 850 : 150);
}

// Costs are indexed by the current level, so the length of the list is the top level.
std::optional<int> 神器Data::获取升级所需碎片(int 等级) const {
  const auto& 所需 = 元数据().升级所需碎片数量;
  if (等级 >= engine::count(所需)) return {};
  return 所需.at(等级);
}

bool 神器Data::升级残片方法(int 位置) {
  const auto 所需 = 获取升级所需碎片(残片等级.at(位置));
  // Only a fragment at the lowest level may rise. If it passes this test and has no next cost, the
  // others are at least as high, which is why the next message can call the whole artifact
  // complete.
  if (残片等级.at(位置) > 神器等级()) toast("先修复其余较低等级残器");
  else if (!所需) toast("神器已修复圆满");
  else if (背包config::获取道具数量(元数据().对应碎片的道具ID) < *所需) toast("升级所需碎片不足");
  else return 升级残片接口(*this, 位置, *所需);
  return false;
}

const engine::Properties& 神器Data::properties() const {
  static const auto table = engine::propertiesOf<神器Data>({
      {"神器名字", &神器Data::神器名字},
      {"神器等级", &神器Data::神器等级},
      {"T首条效果", [](const 神器Data& 神器) { return 神器.元数据().效果说明.at(0); }},
      // Each switches on the picture of that name.
      {"女娲石", [](const 神器Data& 神器) { return 神器.ID == 1000; }},
      {"伏羲琴", [](const 神器Data& 神器) { return 神器.ID == 1001; }},
      {"神农鼎", [](const 神器Data& 神器) { return 神器.ID == 1002; }},
  });
  return table;
}

std::optional<神器组> 向服务器读取神器信息() { return 神器信息返回处理(提交byte(Frame(255, 239).padTo(13))); }
