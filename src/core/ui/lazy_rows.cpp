#include "core/ui/lazy_rows.h"

#include <algorithm>
#include <cmath>

#include "engine/checked.h"

struct 按需行列表::State {
  engine::ScrollView 列表;
  engine::Node 模板;
  填充 填充行;
  int 数量 = 0;
  std::vector<engine::Node> 各行;

  float 长度(const engine::Node& 行) const { return 列表.horizontal() ? 行.size().x : 行.size().y; }

  void 建到(int 行数) {
    while (engine::count(各行) < 行数) {
      const auto 行 = 模板.clone(列表);
      填充行(行, engine::count(各行));
      各行.push_back(行);
    }
  }

  void 跟上() {
    if (数量 == 0) return 列表.setReserve(0);
    建到(1);
    const float 行距 = 长度(各行.front()) + 列表.spacing();
    // A quarter of the view ahead, so that a row is there before it scrolls into sight: the view is told of a move
    // in the frame after it, and not even a fling moves the content that far in one frame.
    const float 视长 = 列表.viewLength() > 0 ? 列表.viewLength() : 长度(列表);
    const float 要到 = std::max(0.0f, 列表.offset()) + 1.25f * 视长;
    建到(行距 > 0 ? std::min(数量, static_cast<int>(std::ceil(要到 / 行距))) : 数量);
    列表.setReserve(static_cast<float>(数量 - engine::count(各行)) * 行距);
  }
};

void 按需行列表::准备(const engine::ScrollView& 列表, const engine::Node& 模板, 填充 填充行) {
  state_ = std::make_shared<State>(State{列表, 模板, std::move(填充行)});
  列表.onMove([weak = std::weak_ptr(state_)] {
    if (const auto state = weak.lock()) state->跟上();
  });
}

void 按需行列表::设数量(int 数量) {
  if (数量 < engine::count(state_->各行))
    engine::fail("a list of {} rows cannot shrink to {}", state_->各行.size(), 数量);
  state_->数量 = 数量;
  state_->跟上();
}

int 按需行列表::数量() const { return state_ ? state_->数量 : 0; }

const std::vector<engine::Node>& 按需行列表::已建行() const {
  static const std::vector<engine::Node> 无;
  return state_ ? state_->各行 : 无;
}

void 按需行列表::每行(const 填充& 刷新) const {
  for (int i = 0; const auto& 行 : 已建行()) 刷新(行, i++);
}

void 按需行列表::跟上() const {
  if (state_) state_->跟上();
}
