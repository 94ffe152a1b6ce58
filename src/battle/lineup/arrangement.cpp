/*
 * Lets lineup items trade places under the pointer. A drag swaps the home and number of the
 * dragged item with those of the item it covers; each frame, an item that is neither held nor
 * moving glides to its home. The container records the homes once, from the children's first
 * layout, and later reads back each item's number as the new order.
 */
#include "battle/lineup/arrangement.h"

#include <cmath>

using engine::Touch;
using engine::TouchEvent;
using engine::Vec2;

void 拖拽项::created() {
  node().on(Touch::DragStart, [this](const TouchEvent&) { 开始拖拽(); });
  node().on(Touch::Drag, [this](const TouchEvent& event) { 拖到(event.position); });
  node().on(Touch::DragEnd, [this](const TouchEvent&) { 拖拽中 = false; });
}

void 拖拽项::归位(int 序号, Vec2 位置) {
  node().killTweens();
  node().setPosition(位置);
  ID = 序号;
  固定位置 = 位置;
  拖拽中 = 移动中 = false;
}

void 拖拽项::开始拖拽() {
  node().killTweens();
  移动中 = false;
  拖拽中 = true;
  node().setSiblingIndex(0);
}

void 拖拽项::拖到(Vec2 指针) {
  node().setWorldPosition(指针);
  for (const auto& 物体 : node().parent().children()) {
    if (物体 == node() || 物体.tag() != "阵容位") continue;
    auto& 对方 = 物体.get<拖拽项>();
    // An item still gliding is passed over, or it would trade again while it slides under the
    // pointer.
    if (!对方.盖住(指针) || 对方.移动中) continue;
    std::swap(固定位置, 对方.固定位置);
    std::swap(ID, 对方.ID);
    // At once, or a second move in this frame would change them back.
    return 对方.frame();
  }
}

bool 拖拽项::盖住(Vec2 位置) const {
  const auto 偏移 = node().toLocal(位置), 半径 = node().size() * 0.5f;
  return std::abs(偏移.x) <= 半径.x && std::abs(偏移.y) <= 半径.y;
}

void 拖拽项::frame() {
  // The 0.1 tolerance keeps an item that is already home from starting a new tween every frame.
  if (拖拽中 || 移动中 || (node().position() - 固定位置).length() <= 0.1f) return;
  移动中 = true;
  node().moveTo(固定位置, 0.1s).onEnd([this] { 移动中 = false; });
}

void 布阵控制::enabled() {
  if (拖拽物体.empty()) 初始化();
  重置拖拽项();
}

void 布阵控制::初始化() {
  // A drag changes the sibling order, so this list keeps the first one, in which index i is slot
  // i.
  拖拽物体 = node().children();
  for (const auto& 物体 : 拖拽物体) 拖拽项位置.push_back(物体.position());
}

void 布阵控制::重置拖拽项() const {
  for (int i = 0; i < engine::count(拖拽物体); ++i) 拖拽物体.at(i).get<拖拽项>().归位(i, 拖拽项位置.at(i));
}

// If items 0 and 2 have traded places, the result begins 2, 1, 0.
std::array<int, 阵容请求::出战位数> 布阵控制::各项位置() const {
  std::array<int, 阵容请求::出战位数> 位置{};
  for (int i = 0; i < engine::count(位置); ++i) 位置.at(i) = 拖拽物体.at(i).get<拖拽项>().ID;
  return 位置;
}
