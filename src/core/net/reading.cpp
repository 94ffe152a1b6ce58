#include "core/net/reading.h"

#include <algorithm>
#include <set>

#include "engine/scene.h"
#include "engine/time.h"

namespace {

// An occasion is named by the frame in which it began. A press and the screen that it opens are one occasion, and
// so are the paint on showing and the lists' paint a frame later.
long showingFrame = -1, clickFrame = -1;
int clicksSeen = 0;

long occasion() {
  if (const int clicks = engine::scene::clickCount(); clicks != clicksSeen) {
    clicksSeen = clicks;
    clickFrame = engine::time::frameCount();
  }
  return std::max(showingFrame, clickFrame);
}

}  // namespace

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
  if (!raised_ || failedAt_ == occasion()) return !raised_;
  if (read()) raised_ = false;
  else failedAt_ = occasion();
  return !raised_;
}

void RereadFlag::newOccasion() { showingFrame = engine::time::frameCount(); }
