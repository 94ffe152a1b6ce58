#include "core/net/reading.h"

#include <set>

bool readPages(int firstCursor, const std::function<NextPage(int cursor)>& readPage) {
  std::set<int> seen;
  auto next = NextPage::at(firstCursor);
  while (next.kind == NextPage::At) {
    if (!seen.insert(next.cursor).second) return false;
    next = readPage(next.cursor);
  }
  return next.kind == NextPage::None;
}

bool RereadFlag::refresh(const std::function<bool()>& read) {
  if (raised_ && read()) raised_ = false;
  return !raised_;
}
