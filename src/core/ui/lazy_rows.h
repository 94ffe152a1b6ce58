// The rows of a long scrolled list, each cloned and filled when it first comes near what the list shows, and kept
// from then on. The room of the rows not made yet is kept before and after those made, so the list scrolls, and its
// bar stands, as with every row in it.
//
// The scroll view holds these rows and nothing else, all as tall (or, scrolling sideways, as wide) as the first, and
// each shown once it is filled. A row may draw beyond its height. A screen that refreshes its rows refreshes those
// made so far, through `每行`; the fill paints a row made later the same way.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/controls.h"

class 按需行列表 {
 public:
  using 填充 = std::function<void(const engine::Node& 行, int 序号)>;

  // The prototype's clones go into the list; the fill names, paints and shows each.
  void 准备(const engine::ScrollView& 列表, const engine::Node& 模板, 填充 填充行);

  // The list never loses a row once it has it. The rows first made are those about where the view stands, or
  // about the row that `滚动到` named before.
  void 设数量(int 数量);
  int 数量() const;

  const std::vector<engine::Node>& 已建行() const;  // In order, with no gap.
  void 每行(const 填充& 刷新) const;
  engine::Node 行(int 序号) const;  // Made now, with those before it, if it was not yet.

  // Brings the row to the top (or the left) of the view, as far as the list reaches.
  void 滚动到(int 序号) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
