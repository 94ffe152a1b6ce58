/*
 * Shows the tower's goods in two tabs and exchanges them. Opening fetches both lists, so switching
 * tabs redraws from 各页列表 without a request. A row is known by its position in its list, which is
 * also what the server is sent.
 */
#include "campaign/tower/tower_exchange.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/quality_icon.h"

void 血战兑换页::打开兑换页面() {
  查询列表(兑换);
  查询列表(奖励);
  显示列表(兑换);
  页面.panel("兑换页面").show();
}

void 血战兑换页::切换(分页 页) {
  if (页 != 当前兑换所在页面) 显示列表(页);
}

void 血战兑换页::查询列表(分页 页) {
  auto reply = 服务器请求C::提交byte(Frame(103, 页 == 兑换 ? 26 : 27).u8(0));
  if (!回复成功(reply)) return;
  auto 列表 = reply.list(reply.i16(), [](Reply& in) { return 兑换商店物品{{in.u8(), in.i16(), in.i16()}, in.i32()}; });
  // The exchange counts come as a separate run behind the whole list, in the same order as the
  // goods.
  for (auto& 物品 : 列表) 物品.已兑换次数 = reply.i16();
  各页列表.at(页) = std::move(列表);
}

void 血战兑换页::显示列表(分页 页) {
  当前兑换所在页面 = 页;
  页面.button("兑换tab").setLook("selected", 页 == 兑换);
  页面.button("奖励tab").setLook("selected", 页 == 奖励);
  页面.panel("兑换页面").setLook("empty", 各页列表.at(页).empty());

  const auto 父物体 = 页面.panel("兑换列表父物体");
  父物体.destroyChildren();
  for (int 序号 = 0; const auto& 物品 : 各页列表.at(页)) {
    const auto 行 = 页面.node().descendant("兑换模板").clone(父物体);
    行.setName("兑换物品");
    行.show();
    行.text("T名字").set(奖励Data::名字(物品.商品));
    行.text("T数量").set(奖励格::数量(物品.商品));
    行.text("T价格").set(物品.兑换价格);
    // The button is renamed to its row's position, the number that 兑换奖励方法 takes.
    行.button("兑换按钮").setName(std::to_string(序号++));

    const auto 图标 = 奖励格::品质图标(物品.商品);
    行.child("品质图").show(图标.has_value());
    if (图标) 行.child("品质图").get<通用品质图显示>().初始化(图标->类型, 图标->ID);
    else 行.image("徽记").set(奖励格::徽记(物品.商品));
  }
}

// The frame does not say which tab the row is from.
void 血战兑换页::兑换奖励方法(int 序号) {
  auto& 物品 = 各页列表.at(当前兑换所在页面).at(序号);
  const auto reply = 服务器请求C::提交byte(Frame(103, 28).u8(序号).u8(0));
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!")) return;
  toast("兑换成功");
  奖励Data::添加奖励(物品.商品.奖励类型, 物品.商品.奖励id, 物品.商品.奖励num);
  ++物品.已兑换次数;
}
