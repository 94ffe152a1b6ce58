// The light on a cell of the dungeon board: brief where the piece passes, lasting where it stops.
#pragma once

#include "engine/component.h"

class 格子动画处理 : public engine::Component {
 public:
  void 打开选中图();
  void 终点选中图() { 点亮(1, 1.05f); }
  void 关闭终点选中图() { 熄灭(0.2s, 0s); }

 private:
  void created() override { 选中图 = node().child("格子选中图"); }

  void 关闭选中图() { 熄灭(0.3s, 0.1s); }
  void 点亮(float 亮度, float 大小);
  void 熄灭(engine::Seconds 缩回时长, engine::Seconds 延迟);

  engine::Node 选中图;
  engine::Job 倒计时;
};
