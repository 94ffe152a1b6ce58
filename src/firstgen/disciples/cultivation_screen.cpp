#include "firstgen/disciples/cultivation_screen.h"

#include <array>

#include <fmt/core.h>

namespace {

using engine::Color;

constexpr Color 灰{0.5f, 0.5f, 0.5f, 1};

// The buttons that a template may wire directly, by the name of their operation.
constexpr std::array<std::array<const char*, 2>, 15> 直连{{
    {"OnClickBTN_普通培养一次", "BTN_普通培养一次"},
    {"OnClickBTN_普通培养十次", "BTN_普通培养十次"},
    {"OnClickBTN_正式培养", "BTN_正式培养"},
    {"OnClickBTN_自动培养", "BTN_自动培养"},
    {"OnClickBTN_关闭自动培养", "BTN_关闭自动培养"},
    {"OnClickBTN_一次进行五次", "BTN_一次进行五次"},
    {"OnClickBTN_潜力为零停止", "BTN_潜力为零停止"},
    {"OnClickBTN_加一培养丹", "BTN_加一培养丹"},
    {"OnClickBTN_加十培养丹", "BTN_加十培养丹"},
    {"OnClickBTN_最大培养丹", "BTN_最大培养丹"},
    {"OnClickBTN_减一培养丹", "BTN_减一培养丹"},
    {"OnClickBTN_减十培养丹", "BTN_减十培养丹"},
    {"OnClickBTN_开始自动培养", "BTN_开始培养"},
    {"OnClickBTN_停止培养", "BTN_停止培养"},
    {"OnClickBTN_关闭结束自动培养obj", "BTN_关闭结束自动培养obj"},
}};

}  // namespace

培养UIBaseNew::培养UIBaseNew()
    : 培养页面(外观{.选中 = 灰,
                    .可培养 = Color::white,
                    .增加 = Color::black,
                    .减少 = Color::white,
                    .强调 = "black",
                    .接受 = "black",
                    .放弃 = "white",
                    .标出选中 = true,
                    .空箭头取背景色 = true}) {}

void 培养UIBaseNew::created() {
  培养页面::created();
  for (const auto& [operation_, name] : 直连) operation(operation_, [this, name] { 培养按钮(name); });
}

// Every opening starts idle: a proposal or a run of an earlier opening is dropped, and the multiplier in force is
// the one highlighted.
void 培养UIBaseNew::初始化(const std::string& info) {
  设当前弟子(info);
  回到空闲();
  培养弟子页面刷新();
  属性增减赋值空();
  高亮倍数();
  text("TEXT_培养类型").set("");
  text("TEXT_自动培养次数显示").set("");
}

void 培养UIBaseNew::点击按钮(engine::Button btn) {
  培养按钮(btn.name());
  UIBase::点击按钮(btn);
}

void 培养UIBaseNew::刷新弟子外观(const 弟子Data& d) { text("TEXT_弟子等级").set(fmt::format("等级：{}级", d.等级)); }
