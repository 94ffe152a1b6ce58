// Reordering the lineup by dragging: six items that change places when one is pulled over another.
#pragma once

#include <array>
#include <vector>

#include "battle/lineup/lineup_requests.h"
#include "engine/component.h"

class 拖拽项 : public engine::Component {
 public:
  // Puts the item at once on the home of that number.
  void 归位(int 序号, engine::Vec2 位置);

  int ID = 0;  // The number of the home that it holds now.

 private:
  void created() override;
  void frame() override;

  void 开始拖拽();
  void 拖到(engine::Vec2 指针);
  bool 盖住(engine::Vec2 位置) const;

  engine::Vec2 固定位置;  // Its home, from the parent's centre.
  bool 拖拽中 = false;
  bool 移动中 = false;
};

// Lies on the items' parent, and puts them back in order each time it is shown.
class 布阵控制 : public engine::Component {
 public:
  // For each lineup slot, the position to which its item has been moved.
  std::array<int, 阵容请求::出战位数> 各项位置() const;

 private:
  void enabled() override;
  void 初始化();
  void 重置拖拽项() const;

  std::vector<engine::Node> 拖拽物体;
  std::vector<engine::Vec2> 拖拽项位置;
};
