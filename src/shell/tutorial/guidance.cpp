#include "shell/tutorial/guidance.h"

#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guide_overlay.h"
#include "shell/tutorial/guide_steps.h"

namespace Guidance {
namespace {

constexpr int 第二段等级 = 5;
constexpr int 指向空位的步骤 = 38;
constexpr std::array<engine::Vec2, 3> 前三阵容位{{{-325, -546}, {-177, -546}, {-27, -546}}};

// Nothing when there is no empty slot to point at.
std::optional<engine::Vec2> 箭头位置(int 步骤) {
  if (步骤 != 指向空位的步骤) return 引导配置表.at(步骤).箭头;
  for (std::size_t 位 = 0; 位 < 前三阵容位.size(); ++位) {
    if (阵容数据::阵容ID数组.at(位) < 1) return 前三阵容位.at(位);
  }
  return std::nullopt;
}

}  // namespace

void 打开引导() {
  if (引导进度 >= engine::count(引导配置表)) return;
  auto& 遮罩 = *引导遮罩::instance;
  if (const auto 位置 = 箭头位置(引导进度)) 遮罩.指向(*位置, 引导配置表.at(引导进度).来向);
  遮罩.显示(引导配置表.at(引导进度).管家内容, 引导配置表.at(引导进度).管家Y);
  ++引导进度;
  向服务器更新引导进度();
}

void 关闭引导() { 引导遮罩::instance->隐藏(); }

void 跳过新手引导() {
  引导进度 = 已跳过;
  向服务器更新引导进度();
}

void 向服务器更新引导进度() { 更新进度返回处理(服务器请求C::提交byte(Frame(255, 57).u8(引导进度).u8(0))); }

// Only a reply that never came is worth a word: the counter is ours, and the next report carries it again.
void 更新进度返回处理(const Reply& reply) { 有回复(reply, "引导进度更新失败!"); }

bool 到达步骤(int 步骤) {
  if (引导进度 != 步骤) return false;
  打开引导();
  return true;
}

bool 持有道具时到达步骤(int 步骤, int 道具ID) {
  if (引导进度 != 步骤) return false;
  if (背包config::获取道具数量(道具ID) >= 1) return 到达步骤(步骤);
  关闭引导();
  跳过新手引导();
  return true;
}

bool 已到第二段等级() { return 资源管理器::等级 >= 第二段等级; }

}  // namespace Guidance
