// A scroll view that keeps only the rows in sight, and reuses those that leave it. The kit's OlderList is made for
// it: the view's first child is the content, whose first child is the row template; the content takes its length
// from the look `lines`, and each row its place from the look `line`.
#pragma once

#include <deque>

#include "engine/component.h"

class AntScroll : public engine::Component {
 public:
  // Fills all the rows in sight anew. A list that no longer reaches its first shown row starts from the top again.
  void SetCount(int value);

  std::function<void(int index, const engine::Node& row)> renderHandler;

 private:
  void created() override;
  void started() override { showRowsInSight(); }

  void showRowsInSight();
  engine::Node CreateItem(int index);
  void RemoveFromItems(int index);
  float lengthOf(const engine::Node& part) const;

  engine::Node content_, template_;
  int dataCount = 0;
  std::map<int, engine::Node> _items;  // By row index.
  std::deque<engine::Node> _poolFree;
};

// The view knows its own direction.
using AntHorizontalScroll = AntScroll;
using AntVertialScroll = AntScroll;
