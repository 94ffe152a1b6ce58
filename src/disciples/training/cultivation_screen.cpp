/*
 * Shows a disciple's cultivation roll and lets the player roll, accept or drop it. Opening the
 * screen asks the server for a roll still waiting, and a fresh roll goes through the same display.
 * A shown roll swaps the roll button for accept and drop, and ending it swaps them back.
 */
#include "disciples/training/cultivation_screen.h"

#include "shell/bag/bag_store.h"
#include "shell/tutorial/hint_screen.h"

namespace {

constexpr std::array 预览文本{"预加攻", "预加防", "预加血", "预加内"};
constexpr auto 绿色文字 = Color::rgb(12, 183, 0);

}  // namespace

void 弟子培养C::数据填充() {
  初始化页面属性();
  清空预览();
  if (std::optional<弟子培养::结果> 待定; 弟子培养::向服务器读取培养信息(*弟子_, 待定)) 显示结果(待定);
  非强制引导C::首次提示("首次进入培养");
}

void 弟子培养C::初始化页面属性() {
  填充弟子();
  text("潜力num").set(弟子_->弟子剩余潜力);
  text("培养丹num").set(背包config::获取道具数量(弟子培养::培养丹));
}

void 弟子培养C::清空预览() const {
  for (const auto* 名字 : 预览文本) text(名字).set("");
}

void 弟子培养C::显示结果(const std::optional<弟子培养::结果>& 待定) {
  const auto 预览 = [this](int 属性, char 符号, int 数值, Color 颜色) {
    // The server's numbers run from 0 to 3 here, and a higher one names no value, so nothing is
    // shown for it.
    if (属性 >= engine::count(预览文本)) return;
    text(预览文本.at(属性)).set("{}{}", 符号, 数值);
    text(预览文本.at(属性)).setColor(颜色);
  };
  清空预览();
  if (待定) {
    预览(待定->上升属性, '+', 待定->上升, 绿色文字);
    预览(待定->下降属性, '-', 待定->下降, Color::red);
  }
  // An earlier pause that is still running would otherwise end later and show the buttons of the
  // previous state.
  stopRoutines();
  start(延迟开启同意放弃按钮(待定.has_value()));
}

// The pause keeps a double tap from landing on the button that comes next.
Routine 弟子培养C::延迟开启同意放弃按钮(bool 待定) {
  // The buttons that no longer apply go at once, and only the new ones wait for the pause.
  if (待定) button("培养").hide();
  else
    for (const auto* 名字 : {"同意", "放弃"}) button(名字).hide();
  co_await 0.1s;
  button("培养").show(!待定);
  for (const auto* 名字 : {"同意", "放弃"}) button(名字).show(待定);
}

void 弟子培养C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "培养1次") 选择倍数(1);
  else if (name == "培养10次") 选择倍数(10);
  else if (name == "培养100次") 选择倍数(100);
  else if (name == "培养") 执行培养();
  else if (name == "同意") 结束培养(弟子培养::向服务器发送同意(*弟子_));
  else if (name == "放弃") 结束培养(弟子培养::向服务器发送放弃(*弟子_));
}

void 弟子培养C::选择倍数(int 倍数) {
  培养倍数 = 倍数;
  for (const int 选项 : {1, 10, 100}) image(fmt::format("培养{}次", 选项)).show(选项 == 倍数);
}

void 弟子培养C::执行培养() {
  const auto 结果 = 弟子培养::执行培养(*弟子_, 培养倍数);
  if (!结果) return;
  初始化页面属性();
  显示结果(结果);
  非强制引导C::首次提示("首次培养");
}

void 弟子培养C::结束培养(bool 已答复) {
  // Without an answer the roll may still be waiting on the server, so the preview and its buttons
  // stay.
  if (!已答复) return;
  初始化页面属性();
  显示结果({});
}
