#include "disciples/fruits/fruit_screen.h"

#include <algorithm>

#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "core/ui/quality_icon.h"
#include "core/util/scene_tools.h"
#include "shell/player/resources.h"

namespace {

struct 分页 {
  const char* 按钮;
  const char* 面板;
  丹药元数据C::丹药字典 (*丹药)();
};

constexpr std::array<分页, 5> 分页表{{
    {"攻击丹药", "攻击面板", 丹药元数据C::攻击丹药字典},
    {"防御丹药", "防御面板", 丹药元数据C::防御丹药字典},
    {"血量丹药", "血量面板", 丹药元数据C::血量丹药字典},
    {"内力丹药", "内力面板", 丹药元数据C::内力丹药字典},
    {"二级丹药", "二级面板", 丹药元数据C::二级丹药字典},
}};

// In the order of 属性类型.
constexpr std::array 属性名{"攻", "防", "血", "法", "暴击", "防暴", "命中", "躲闪", "破招", "格挡"};

int 数量(const std::map<std::string, int>& 字典, const std::string& id) { return 字典.contains(id) ? 字典.at(id) : 0; }

}  // namespace

void 服丹C::数据填充() {
  当前分页 = 0;
  刷新果实();
}

void 服丹C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto 页 = std::ranges::find(分页表, btn.name(), &分页::按钮);
  if (页 == 分页表.end()) return;
  当前分页 = static_cast<int>(页 - 分页表.begin());
  打开分页();
}

void 服丹C::刷新果实() {
  if (弟子_->服丹字典.empty()) 新弟子数据C::向服务器读取弟子丹药信息(弟子_->唯一ID);
  打开分页();
  填充弟子();
}

// Only the open tab has its rows filled: another is filled when it is opened, so a tab never opened has none.
void 服丹C::打开分页() {
  for (int i = 0; i < engine::count(分页表); ++i) {
    button(分页表.at(i).按钮).setLook("selected", i == 当前分页);
    panel(分页表.at(i).面板).show(i == 当前分页);
  }
  // The rows stay from one showing to the next: each is filled again, and those left over are hidden.
  const auto& 页 = 分页表.at(当前分页);
  const auto 面板 = panel(页.面板);
  const auto 行 = 面板.children();
  int i = 0;
  for (const auto& [id, 丹药] : 页.丹药()) {
    填充果实行(i < engine::count(行) ? 行.at(i) : GameTools::AddChild(面板, panel("丹药预制体")), 丹药);
    ++i;
  }
  for (; i < engine::count(行); ++i) 行.at(i).hide();
}

void 服丹C::填充果实行(const Node& 行, const 丹药元数据& 丹药) {
  const int 存量 = 数量(资源管理器::丹药库存, 丹药.丹药ID), 已服 = 数量(弟子_->服丹字典, 丹药.丹药ID);
  行.show();
  行.child("果实品质图").get<通用品质图显示>().初始化(通用品质图显示::果实, engine::parseInt(丹药.丹药ID));
  行.text("丹药存量").set(存量);
  行.text("丹药名字").set(丹药.丹药名字);
  行.text("作用").set("{}{}", 属性名.at(static_cast<int>(丹药.属性类型_)), 丹药.功能数值);
  行.text("已服num").set(已服);
  行.text("服用max").set(丹药.服用max);
  行.setLook("full", 已服 >= 丹药.服用max);

  const auto 按钮 = 行.button("服丹按钮");
  按钮.show(已服 < 丹药.服用max && 存量 > 0);
  按钮.setOnClick([this, 按钮, id = 丹药.丹药ID] {
    点击按钮(按钮);
    服丹接口(id);
  });
}

void 服丹C::服丹接口(const std::string& 服用丹药id) {
  服丹返回处理(服务器请求C::提交byte(Frame(151).i16(弟子_->唯一ID).i16(engine::parseInt(服用丹药id))), 服用丹药id);
}

void 服丹C::服丹返回处理(const Reply& reply, const std::string& 服用丹药id) {
  if (!回复成功(reply, 静默)) return;
  if (弟子_->已上阵()) 阵容数据::需要重新读取面板数据 = true;
  // Counts that could not be read stay empty, so that they are asked for again.
  if (!弟子_->服丹字典.empty()) ++弟子_->服丹字典[服用丹药id];
  if (资源管理器::丹药库存.contains(服用丹药id)) --资源管理器::丹药库存.at(服用丹药id);
  toast("{}服下果实", 弟子_->弟子名字());
  刷新果实();
}
