/*
 * Works out from the scroll offset which indices are in sight, hands rows outside that range to a
 * pool and fills the gaps from it. SetCount and each move of the view end in showRowsInSight,
 * which does both. created must run first, since it finds the template that gives the row length
 * and the clones.
 */
#include "core/ui/older/recycling_list.h"

#include <algorithm>

void AntScroll::created() {
  content_ = node().child(0);
  template_ = content_.child(0);
  template_.hide();
  node().scrollView().onMove([this] { showRowsInSight(); });
}

void AntScroll::SetCount(int value) {
  // Read before the loop empties _items. If row 12 is the first one held, a new count of 12
  // restarts and 13 keeps the offset.
  const bool restart = !_items.empty() && _items.begin()->first >= value;
  while (!_items.empty()) RemoveFromItems(_items.begin()->first);
  dataCount = value;
  content_.setLook("lines", value);

  const auto view = node().scrollView();
  view.setOffset(restart ? 0 : view.offset());  // The view keeps it within the new length.
  showRowsInSight();
}

void AntScroll::showRowsInSight() {
  const float offset = node().scrollView().offset();
  // At least 1, so that a template without length does not cause a division by zero.
  const float itemSize = std::max(lengthOf(template_), 1.f);
  const int first = std::max(engine::toInt(offset / itemSize), 0);
  // Offset 200, rows of 100 and a view of 400 give rows 2 to 6, or 2 to 4 if the count is 5. A
  // count of 0 gives -1, which drops all rows.
  const int last = std::min(engine::toInt((offset + lengthOf(node())) / itemSize), dataCount - 1);

  while (!_items.empty() && _items.begin()->first < first) RemoveFromItems(_items.begin()->first);
  while (!_items.empty() && _items.rbegin()->first > last) RemoveFromItems(_items.rbegin()->first);
  // The rows still held all lie within the range, so more than last - first of them means that
  // none is missing.
  if (engine::count(_items) > last - first) return;

  for (int index = first; index <= last; ++index) {
    (_items.contains(index) ? _items.at(index) : CreateItem(index)).raise();
  }
}

engine::Node AntScroll::CreateItem(int index) {
  if (_poolFree.empty()) _poolFree.push_back(template_.clone());
  const engine::Node row = _poolFree.front();
  _poolFree.pop_front();
  _items.emplace(index, row);

  row.setName(fmt::format("item{}", index));
  row.setLook("line", index);
  row.show();
  if (renderHandler) renderHandler(index, row);
  return row;
}

void AntScroll::RemoveFromItems(int index) {
  // Goes in at the back while CreateItem takes from the front, so the row that has waited longest
  // is used first. The node is copied before erase destroys the map's entry.
  _poolFree.push_back(_items.at(index));
  _items.erase(index);
  _poolFree.back().hide();
}

float AntScroll::lengthOf(const engine::Node& part) const {
  return node().scrollView().horizontal() ? part.size().x : part.size().y;
}
