/*
 * Rebuilds the preview from a list: it shows the page, empties the parent node and clones one
 * prefab for each reward. A currency's prefab gets only an amount; other kinds also get their
 * bright name and, where 品质图标 has one, a quality icon.
 */
#include "core/rewards/reward_preview.h"

#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/quality_icon.h"
#include "core/ui/screen.h"

namespace {

const char* 货币模板(奖励类型 类型) {
  switch (类型) {
    case 奖励类型::银两: return "银两奖励Prefab";
    case 奖励类型::元宝: return "元宝奖励Prefab";
    case 奖励类型::金叶子: return "金叶子奖励Prefab";
    default: return nullptr;
  }
}

void 填充道具格(const Node& 格, const 奖励展示Data& 奖励) {
  格.text("name").set(奖励Data::名字(奖励));
  if (const auto 图标 = 奖励格::品质图标(奖励)) 格.child("品质图").get<通用品质图显示>().初始化(图标->类型, 图标->ID);
}

}  // namespace

void 显示奖励预览(const UI基类& 页面, const 奖励列表& 奖励list, std::string_view 数量前缀) {
  页面.panel("奖励展示页面").show();
  const auto 父物体 = 页面.panel("奖励父物体");
  父物体.destroyChildren();
  for (const auto& 奖励 : 奖励list) {
    const char* 货币 = 货币模板(奖励.类型());
    const auto 格 = 页面.panel(货币 ? 货币 : "道具奖励Prefab").clone(父物体);
    格.text("num").set("{}{}", 数量前缀, 奖励格::数量(奖励));
    if (!货币) 填充道具格(格, 奖励);
    格.show();
  }
}
