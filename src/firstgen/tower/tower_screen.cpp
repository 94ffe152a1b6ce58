#include "firstgen/tower/tower_screen.h"

#include <cstdlib>
#include <utility>

#include <fmt/core.h>

#include "core/util/notifications.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/lineup/lineup_model.h"
#include "firstgen/tower/tower.h"

using M = 血战管理器;

void 血战UIBaseNew::created() {
  UIBase::created();
  const auto 文字 = [this](const char* name) { return node().descendant(name).text(); };
  T今日血战次数 = 文字("T今日血战次数");
  T今日最好成绩 = 文字("T今日最好成绩");
  血战页obj = node().descendant("血战页obj");
  node().whenPartsBuilt([this](const engine::Node& part) {
    if (part.name() == "血战战斗页obj") 接上战斗页(part);
  });
}

// The climb's page and the two endings wait to be built until they are first shown.
void 血战UIBaseNew::建战斗页() {
  if (!血战战斗页obj) 部分("血战战斗页obj");
}

void 血战UIBaseNew::接上战斗页(const engine::Node& part) {
  血战战斗页obj = part;
  const auto 找 = [this](const std::string& name) { return 血战战斗页obj.descendant(name); };
  T当前关卡 = 找("T当前关卡").text();
  T血战得星 = 找("T血战得星").text();
  T得星 = 找("T得星").text();
  T胜利关卡提示 = 找("T胜利关卡提示").text();
  关卡胜利obj = 找("关卡胜利obj");
  for (int i = 0; i < 3; ++i) {
    BTN战斗.at(i) = 找(fmt::format("BTN战斗{}", i)).button();
    敌人Grid.at(i) = 找(fmt::format("敌人Grid{}", i));
  }
  绑定战斗按钮();
  刷新显示();
}

void 血战UIBaseNew::建通关obj() {
  if (通关obj) return;
  通关obj = 部分("通关obj");
  T通关显示 = 通关obj.descendant("T通关显示").text();
}

void 血战UIBaseNew::建失败obj() {
  if (失败obj) return;
  失败obj = 部分("失败obj");
  T失败显示 = 失败obj.descendant("T失败显示").text();
}

void 血战UIBaseNew::收起(const engine::Node& 面板) {
  if (面板) 面板.hide();
}

bool 血战UIBaseNew::开着(const engine::Node& 面板) { return 面板 && 面板.shown(); }

void 血战UIBaseNew::初始化() {
  UIBase::初始化();
  M::判断是否重置当日血战数据();
  只显示入口页(!M::判断当前是否打开战斗页());
  if (M::判断当前是否打开战斗页()) 刷新当前关卡显示();
  刷新显示();
  绑定战斗按钮();
  // A climb cleared on the way out has not been seen yet; a day that has turned since has no climb to show.
  if (std::exchange(离开时通关, false) && M::今日血战次数 > 0) 通关obj.show();
}

// A stage won is paid and tested for the end of the climb as its panel closes, so leaving with the panel open closes
// it on the way out, and a climb that this clears is shown at the next opening.
void 血战UIBaseNew::disabled() {
  if (!开着(关卡胜利obj)) return;
  关闭胜利obj();
  离开时通关 = 开着(通关obj);
}

void 血战UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_血战") 血战();
  else if (name == "BTN_通关按钮") 关闭通关obj();
  else if (name == "BTN_失败按钮") 关闭失败obj();
  else if (name == "BTN_关闭胜利obj") 关闭胜利obj();
  UIBase::点击按钮(btn);
}

void 血战UIBaseNew::只显示入口页(bool 入口) {
  if (!入口) 建战斗页();
  if (血战战斗页obj) 血战战斗页obj.show(!入口);
  血战页obj.show(入口);
  收起(通关obj);
  收起(失败obj);
  收起(关卡胜利obj);
}

bool 血战UIBaseNew::面板打开() const { return 开着(通关obj) || 开着(失败obj) || 开着(关卡胜利obj); }

void 血战UIBaseNew::刷新当前关卡显示() {
  刷新关卡(0, M::Get三星弟子());
  刷新关卡(1, M::Get二星弟子());
  刷新关卡(2, M::Get一星弟子());
}

void 血战UIBaseNew::刷新关卡(int index, const 血战弟子库& 库) {
  const auto slots = 敌人Grid.at(index).children();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const bool 有 = i < 库.弟子id.size();
    slots.at(i).show(有);
    if (有) slots.at(i).text().set(弟子Model::get弟子Data(弟子Model::换算旧弟子id(库.弟子id.at(i)))->名字);
  }
}

void 血战UIBaseNew::刷新显示() {
  T今日血战次数.set(M::返回今日血战次数显示());
  T今日最好成绩.set(M::返回今日最好成绩显示());
  if (!血战战斗页obj) return;
  T当前关卡.set(M::返回今日血战关卡显示());
  T血战得星.set(M::返回今日血战得星显示());
}

// Each opening binds again, in place of what was bound before.
void 血战UIBaseNew::绑定战斗按钮() {
  if (!血战战斗页obj) return;
  for (int i = 0; i < 3; ++i) BTN战斗.at(i).setOnClick([this, i] { 血战战斗(i); });
}

void 血战UIBaseNew::血战() {
  if (!M::判断是否可以血战()) return 弹窗提示("今日挑战次数已达上限");
  M::血战();
  建战斗页();
  血战战斗页obj.show();
  血战页obj.hide();
  收起(通关obj);
  收起(失败obj);
  刷新当前关卡显示();
  刷新显示();
}

// No battle is fought: the day's first climb falls at stage 20, and every other choice wins its stars.
void 血战UIBaseNew::血战战斗(int index) {
  if (面板打开()) return;
  if (!阵容Model::instance->is阵容是否有弟子()) return 弹窗提示("阵容没有弟子,请选择弟子上阵");
  if (M::当前关卡 == 20 && M::今日血战次数 == 0) {
    M::血战失败();
    建失败obj();
    失败obj.show();
    T失败显示.set(M::返回血战失败显示());
    return;
  }
  const int 得星 = std::abs(index - 3);
  当前关卡得星 = 得星;
  M::血战胜利(得星);
  关卡胜利obj.show();
  T得星.set(fmt::format("最终得星:{}", 得星));
  T胜利关卡提示.set(M::返回今日血战需要过关卡数());
}

void 血战UIBaseNew::关闭通关obj() {
  只显示入口页(true);
  刷新显示();
}

void 血战UIBaseNew::关闭失败obj() {
  只显示入口页(true);
  刷新显示();
}

void 血战UIBaseNew::关闭胜利obj() {
  if (M::判断是否给奖励()) M::计算奖励元宝数给奖励();
  if (M::判断是否闯关成功()) {
    建通关obj();
    通关obj.show();
    T通关显示.set(M::返回通关成功显示());
  }
  关卡胜利obj.hide();
  刷新当前关卡显示();
  刷新显示();
  notify("首页刷新");
}
