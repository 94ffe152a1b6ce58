// How something newly unlocked makes its entrance: it grows from nothing, past its size, and settles.
#pragma once

#include <functional>

#include "engine/node.h"

inline void 解锁动画(const engine::Node& 节点, std::function<void()> 放大之后 = {}) {
  constexpr float 解锁放大大小 = 1.3f;
  constexpr engine::Seconds 解锁放大time{0.25}, 解锁缩小time{0.25};
  节点.killTweens();
  节点.setScale(0);
  节点.scaleTo(解锁放大大小, 解锁放大time).onEnd([=] {
    节点.scaleTo(1, 解锁缩小time);
    if (放大之后) 放大之后();
  });
}
