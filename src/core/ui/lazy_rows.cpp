#include "core/ui/lazy_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/checked.h"

struct 按需行列表::State {
  engine::ScrollView 列表;
  engine::Node 模板;
  填充 填充行;
  int 数量 = 0;
  int 首 = 0;                      // The number of the first row made.
  std::optional<int> 待滚到;       // A row to scroll to once the list has rows.
  std::vector<engine::Node> 各行;  // From row 首 on, with no gap.

  float 长度(const engine::Node& 行) const { return 列表.horizontal() ? 行.size().x : 行.size().y; }
  int 尾() const { return 首 + engine::count(各行); }

  void 加在后() {
    const auto 行 = 模板.clone(列表);
    填充行(行, 尾());
    各行.push_back(行);
  }

  void 加在前() {
    const auto 行 = 模板.clone(列表);
    行.setSiblingIndex(各行.front().siblingIndex());
    填充行(行, --首);
    各行.insert(各行.begin(), 行);
  }

  void 建到(int 序号) {
    while (序号 < 首) 加在前();
    while (序号 >= 尾()) 加在后();
  }

  // The first row is made where the view is to start; the others' room is kept on either side of what is made.
  float 行距() {
    if (各行.empty()) {
      首 = std::clamp(首, 0, 数量 - 1);
      加在后();
    }
    return 长度(各行.front()) + 列表.spacing();
  }

  void 留位(float 行距) const {
    列表.setReserve(static_cast<float>(首) * 行距, static_cast<float>(数量 - 尾()) * 行距);
  }

  void 跟上() {
    if (数量 == 0) return 列表.setReserve(0, 0);
    const float 行距 = this->行距();
    if (行距 <= 0) return 建到(数量 - 1);
    // A quarter of the view to either side, so that a row is there before it scrolls into sight: the view is told
    // of a move in the frame after it, and not even a fling moves the content that far in one frame.
    const float 视长 = 列表.viewLength() > 0 ? 列表.viewLength() : 长度(列表);
    const float 位置 = std::max(0.0f, 列表.offset());
    const int 起 = std::clamp(static_cast<int>(std::floor((位置 - 0.25f * 视长) / 行距)), 0, 数量 - 1);
    const int 止 = std::clamp(static_cast<int>(std::ceil((位置 + 1.25f * 视长) / 行距)), 起 + 1, 数量);
    建到(起);
    建到(止 - 1);
    留位(行距);
  }
};

void 按需行列表::准备(const engine::ScrollView& 列表, const engine::Node& 模板, 填充 填充行) {
  state_ = std::make_shared<State>(State{列表, 模板, std::move(填充行)});
  列表.onMove([weak = std::weak_ptr(state_)] {
    if (const auto state = weak.lock()) state->跟上();
  });
}

void 按需行列表::设数量(int 数量) {
  if (数量 < state_->尾()) engine::fail("a list of {} rows cannot shrink to {}", state_->尾(), 数量);
  state_->数量 = 数量;
  if (const auto 序号 = std::exchange(state_->待滚到, std::nullopt); 序号 && 数量 > 0) 滚动到(*序号);
  else state_->跟上();
}

int 按需行列表::数量() const { return state_ ? state_->数量 : 0; }

const std::vector<engine::Node>& 按需行列表::已建行() const {
  static const std::vector<engine::Node> 无;
  return state_ ? state_->各行 : 无;
}

void 按需行列表::每行(const 填充& 刷新) const {
  for (int i = state_ ? state_->首 : 0; const auto& 行 : 已建行()) 刷新(行, i++);
}

engine::Node 按需行列表::行(int 序号) const {
  if (序号 < 0 || 序号 >= 数量()) engine::fail("a list of {} rows has no row {}", 数量(), 序号);
  state_->行距();
  state_->建到(序号);
  state_->跟上();
  return state_->各行.at(序号 - state_->首);
}

void 按需行列表::滚动到(int 序号) const {
  auto& state = *state_;
  if (state.数量 == 0) {
    state.待滚到 = 序号;
    return;
  }
  if (state.各行.empty()) state.首 = 序号;
  const float 行距 = state.行距();
  state.留位(行距);
  state.列表.setOffset(static_cast<float>(序号) * 行距);
  state.跟上();
}
