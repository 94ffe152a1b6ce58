/*
 * Lets the player choose a disciple and spend the day's wish on it. Each opening first resets a
 * count left from an earlier day and drops the old choice, and only then draws the list and the
 * count from that state.
 */
#include "firstgen/wish/wish_screen.h"

#include <fmt/core.h>

#include "core/util/notifications.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/wish/wish.h"

using M = 许愿管理器;

void 许愿UIBaseNew::初始化() {
  observe(*this, "许愿选择弟子", [this](int id) { 许愿选择弟子(id); });
  M::判断上次许愿到现在是否重置();
  初始化刷新();
  刷新弟子列表();
  刷新许愿次数();
  if (获得obj) 获得obj.hide();
}

void 许愿UIBaseNew::初始化刷新() {
  // −1 stands for no choice, and 许愿 refuses it; the marks kept in the disciple store are cleared
  // along with it.
  id许愿选择弟子 = -1;
  弟子Model::清除弟子UI弟子选择数据();
}

void 许愿UIBaseNew::刷新弟子列表() {
  scrollView("VSCR_许愿弟子").show();
  list("VSCR_许愿弟子").Init();
}

void 许愿UIBaseNew::刷新许愿次数() { text("TEXT_许愿次数").set(M::返回许愿次数()); }

void 许愿UIBaseNew::许愿选择弟子(int id) {
  id许愿选择弟子 = id;
  弟子Model::更改弟子UI弟子选择数据(id);
  // A row's background comes from the selection mark, so the list has to be rebuilt after the mark
  // changes.
  刷新弟子列表();
}

void 许愿UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_关闭获得obj" || name == "BTN_确定获得obj") {
    if (获得obj) 获得obj.hide();
  } else if (name == "BTN_许愿") 许愿();
  UIBase::点击按钮(btn);
}

void 许愿UIBaseNew::许愿() {
  if (id许愿选择弟子 == -1) return 弹窗提示("请选择弟子");
  if (!M::是否可许愿()) return 弹窗提示("许愿次数已超过上限");
  if (!M::许愿弟子(id许愿选择弟子)) {
    // 是否可许愿 has already counted this wish, so a wish that grants nothing gives it back: the count
    // goes from 0 to 1 and back to 0.
    M::当天许愿次数 -= 1;
    return 弹窗提示("此弟子暂无魂魄可许");
  }
  // What a wish brought waits to be built until the first wish.
  if (!获得obj) {
    获得obj = 部分("获得obj");
    T许愿获得 = 获得obj.descendant("T许愿获得").text();
  }
  获得obj.show();
  T许愿获得.set(fmt::format("获得魂魄:{}×{}", M::许愿弟子name, M::许愿弟子数量));
  刷新许愿次数();
}
