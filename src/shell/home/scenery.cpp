/*
 * Moves the landscape sideways between three views, and between the pasture and the city behind
 * it. The operations start tweens on two scroll views, and any movement of the horizontal one, by
 * finger or tween, picks and shifts the backdrop through 接受滚动参数.
 */
#include "shell/home/scenery.h"

#include <algorithm>

namespace {

constexpr auto 切换速度 = 0.3s;
constexpr auto 回牧场时间 = 0.5s;

// Views 0, 1 and 2 rest at 0.02, 0.50 and 0.98 of the scroll range.
float 视图位置(int index) { return index * 0.48f + 0.02f; }

engine::Tween 滚动到(const engine::ScrollView& 视图, float 位置, engine::Seconds 时间) {
  // 视图 is captured by value because the tween goes on after this function has returned.
  return engine::tween(视图.fraction(), 位置, 时间, [视图](double 值) { 视图.setFraction(static_cast<float>(值)); });
}

}  // namespace

void 主页景色::created() {
  背景组 = node().setting<std::vector<std::string>>("backdrops");
  视图("横向视图").onMove([this] { 接受滚动参数(视图("横向视图").fraction()); });

  operation("切到阵容", [this] { 切换视图(-1); });
  operation("切到阵容2", [this] { 切换视图(1); });
  operation("切到主城", [this] { 切到主城(); });
  operation("切到牧场", [this] { 切到牧场(); });
}

void 主页景色::started() {
  视图("横向视图").setFraction(视图位置(index));
  视图("纵向视图").setFraction(1);
}

void 主页景色::切换视图(int 方向) {
  index = std::clamp(index + 方向, 0, 2);
  滚动到(视图("横向视图"), 视图位置(index), 切换速度).ease(engine::Ease::OutBack);
}

void 主页景色::切到主城() {
  const auto 牧场 = node().descendant("主页背景图");
  牧场.moveYTo(204.2f, 切换速度).ease(engine::Ease::OutSine);
  牧场.scaleTo(0.3f, 切换速度);
  滚动到(视图("纵向视图"), 0, 切换速度);
  node().setLook("inCity", true);
}

void 主页景色::切到牧场() {
  // Filling the lineup calls this too, so nothing moves unless 切到主城 has set the look.
  if (!node().setting<bool>("inCity")) return;
  const auto 牧场 = node().descendant("主页背景图");
  牧场.moveYTo(-26.13f, 回牧场时间).ease(engine::Ease::OutSine);
  牧场.scaleTo(1, 回牧场时间);
  滚动到(视图("纵向视图"), 1, 回牧场时间);
  node().setLook("inCity", false);
}

void 主页景色::接受滚动参数(float 位置) {
  // A finger can pull the view past either end.
  位置 = std::clamp(位置, 0.f, 1.f);
  const int 长度 = engine::count(背景组);
  // At 位置 1 with three backdrops the product is 3, one past the end, and is held at 2. The setting
  // must name at least one picture.
  const int 目标指针 = std::min(engine::toInt(位置 * 长度), 长度 - 1);

  const auto 背景 = node().image("背景");
  背景.set({背景组.at(目标指针)});
  // x runs from 507 at the left end to -505 at the right.
  背景.setPosition({507 - 1012 * 位置, 背景.position().y});
}
