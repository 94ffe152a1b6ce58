#include "monetisation/purchase/gifts.h"

#include "core/net/gateway.h"
#include "core/rewards/reward_cell.h"
#include "core/ui/quality_icon.h"
#include "core/ui/ui_manager.h"

void 礼品::显示(const engine::Node& 格, const 奖励展示Data& 奖励) {
  const auto 图标 = 奖励格::品质图标(奖励).value();
  格.child("品质图").get<通用品质图显示>().初始化(图标.类型, 图标.ID);
  格.text("奖励名字").set(奖励格::名字(奖励));
  const int 数量 = 奖励格::数量(奖励);
  格.text("奖励数量").set(数量 % 10000 == 0 ? fmt::format("{}万", 数量 / 10000) : std::to_string(数量));
}

void 礼品::陈列(const engine::Node& 条, const 奖励列表& 奖励list) {
  条.destroyChildren(1);
  for (const auto& 奖励 : 奖励list) {
    const auto 格 = 条.child(0).clone();
    显示(格, 奖励);
    格.show();
  }
}
