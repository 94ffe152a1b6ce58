/*
 * Lets the player merge or break down spirit pearls from the list. Pressing a row's button picks
 * the pearl and opens one of two panels, whose buttons change a clamped quantity. Confirming sends
 * the request, and both actions end in 灵珠返回处理, which settles the stock and refreshes the list.
 */
#include "disciples/fame/pearl_screen.h"

#include <algorithm>

#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "core/ui/source_registry.h"
#include "data/item_table.h"
#include "shell/bag/bag_store.h"

namespace {

constexpr int 每颗所需 = 4, 单次上限 = 999;

// The lower bound of 1 is applied last and wins: asking for 11 with 8 available gives 8, but with
// 0 available it still gives 1.
int 限制数量(int 数量, int 最多) { return std::max(1, std::min({数量, 最多, 单次上限})); }

}  // namespace

void 灵珠UIC::数据填充() { GameMainData::灵珠初始化数据(); }

void 灵珠UIC::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  // The panels and the quantity methods all read this pointer, so it must be set before either
  // panel opens.
  操作的灵珠 = GameMainData::行<灵珠数据>(ID);
  if (操作序号 == 0) 初始化合成面板();
  else if (操作的灵珠->现有数量 < 1) toast("灵珠数量不足，无法分解");
  else 初始化分解面板();
}

void 灵珠UIC::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "合成jiaB") 更新合成数量(合成数量 + 1);
  else if (name == "合成jia10B") 更新合成数量(合成数量 + 10);
  else if (name == "合成jianB") 更新合成数量(合成数量 - 1);
  else if (name == "分解jiaB") 更新分解数量(分解数量 + 1);
  else if (name == "分解jia10B") 更新分解数量(分解数量 + 10);
  else if (name == "分解jianB") 更新分解数量(分解数量 - 1);
  else if (name == "确定合成按钮") 合成灵珠接口();
  else if (name == "确定分解按钮") 分解灵珠接口();
  else if (name == "取消合成按钮") panel("合成面板").hide();
  else if (name == "取消分解按钮") panel("分解面板").hide();
}

// Whole division drops the remainder: 11 pearls of the lower colour make 2.
int 灵珠UIC::可合成数量() const { return 背包config::获取道具数量(合成配方id()) / 每颗所需; }

void 灵珠UIC::初始化合成面板() {
  panel("合成面板").show();
  更新合成数量(1);
  text("T灵珠配方").set("{}  x{}", GameConfig::获取道具名字带颜色(合成配方id()), 每颗所需);
  text("T配方库存").set(背包config::获取道具数量(合成配方id()));
  icon("配方图").初始化(通用品质图显示::道具, 合成配方id());
  icon("合成图").初始化(通用品质图显示::道具, 操作的灵珠->道具ID);
}

void 灵珠UIC::初始化分解面板() {
  panel("分解面板").show();
  更新分解数量(1);
  text("分解数量总数").set("总数:{}", 操作的灵珠->现有数量);
  text("T分解灵珠").set(操作的灵珠->灵珠名字);
  icon("分解图").初始化(通用品质图显示::道具, 操作的灵珠->道具ID);
}

void 灵珠UIC::更新合成数量(int 数量) {
  合成数量 = 限制数量(数量, 可合成数量());
  text("合成数量").set(合成数量);
}

void 灵珠UIC::更新分解数量(int 数量) {
  分解数量 = 限制数量(数量, 操作的灵珠->现有数量);
  text("分解数量").set(分解数量);
}

void 灵珠UIC::合成灵珠接口() {
  // The quantity never falls below 1, even when nothing can be made, so the stock is tested here:
  // 3 pearls make 0, which is less than 1.
  if (可合成数量() < 合成数量) return toast("合成所需灵珠不足");
  const auto 请求 = Frame(255, 164).i16(操作的灵珠->道具ID).i16(合成数量).u8(0);
  // What is used up is the lower colour, four for each pearl made: making 5 takes 20.
  灵珠返回处理(服务器请求C::提交byte(请求), "合成", 合成配方id(), 每颗所需 * 合成数量);
}

void 灵珠UIC::分解灵珠接口() {
  const auto 请求 = Frame(255, 163).i16(操作的灵珠->道具ID).i16(分解数量).u8(0);
  灵珠返回处理(服务器请求C::提交byte(请求), "分解", 操作的灵珠->道具ID, 分解数量);
}

// 操作 serves both the message and the panel's name, so it must be 合成 or 分解. A failed reply returns
// early, leaving the panel and the stock as they were.
void 灵珠UIC::灵珠返回处理(Reply reply, const std::string& 操作, int 消耗ID, int 消耗数量) {
  if (!回复成功(reply, "网络波动,请稍后重试")) return;
  const auto 奖励 = 解析返回字节工具::读取奖励(reply);

  toast("{}成功", 操作);
  panel(操作 + "面板").hide();
  背包config::消耗物品(消耗ID, 消耗数量);
  UIManager::instance->通用奖励弹出({奖励});
  // The rows are rebuilt from the reduced stock before the page is redrawn, or the list would show
  // old counts.
  GameMainData::灵珠初始化数据();
  list().刷新页面();
}
