/*
 * Drives and observes this process's Qt Quick window from outside its frames. Constructing a
 * WindowHand connects a handler to the window's frameSwapped signal, which fills the file-wide
 * `watch` record that the frame counts, times and costs are read from. Waiting is done in nested
 * event loops, in which the window goes on drawing and the handler goes on counting. The record is
 * shared by all WindowHands and each one connects a handler of its own, so a second would count
 * every frame twice.
 */
#include "bench/window_hand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include "engine/log.h"
#include "engine/private/stage.h"
#include "engine/scene.h"
#include "engine/worker.h"

namespace bench {
namespace {

struct Watch {
  QQuickWindow* window = nullptr;
  long drawn = 0;
  Clock::time_point firstAt;
  // By frame count: a wait may see several frames drawn since it last looked.
  std::array<Clock::time_point, 64> recent;
  bool costing = false;
  double costFrom = 0;
  std::vector<double> costs;
  qint64 timestamp = 0;
};
Watch watch;

double cpuOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// `held` is what is down after the event: the left button for a press, none for a release.
// Timestamps advance by 40 ms whatever the real time, so a press at 40 is released at 80.
void send(QMouseEvent::Type type, QPointF place, Qt::MouseButtons held) {
  QMouseEvent event(type, place, place, place, Qt::LeftButton, held, Qt::NoModifier);
  event.setTimestamp(watch.timestamp += 40);
  QCoreApplication::sendEvent(watch.window, &event);
}

}  // namespace

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Linux gives the figure in kB: `VmRSS: 204800 kB` becomes 200, as stod skips the blanks and stops
// at the unit. NaN if there is no such line.
double residentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

double cpuMilliseconds() { return cpuOf(CLOCK_PROCESS_CPUTIME_ID); }
double threadCpuMilliseconds() { return cpuOf(CLOCK_THREAD_CPUTIME_ID); }

WindowHand::WindowHand() {
  for (auto* window : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) watch.window = quick;
  }
  if (!watch.window) engine::fail("no window is open");
  // The software renderer draws on the main thread, so each frame's cost is that thread's time between two frames.
  QObject::connect(watch.window, &QQuickWindow::frameSwapped, watch.window, [] {
    const auto at = Clock::now();
    if (watch.drawn == 0) watch.firstAt = at;
    // A ring of 64: frame n, counted from 1, lies in slot (n - 1) % 64, which is where frameAt
    // looks.
    watch.recent[std::size_t(watch.drawn++) % watch.recent.size()] = at;
    if (!watch.costing) return;
    const auto now = threadCpuMilliseconds();
    // exchange hands back the previous reading while storing the new one: readings of 100, 104 and
    // 109 give costs of 4 and 5.
    watch.costs.push_back(now - std::exchange(watch.costFrom, now));
  });
}

long WindowHand::framesDrawn() const { return watch.drawn; }
Clock::time_point WindowHand::firstFrameAt() const { return watch.firstAt; }
Clock::time_point WindowHand::frameAt(long count) const {
  // After 100 frames, 37 to 100 can be asked for; the slot of frame 36 holds frame 100 by then.
  if (count < 1 || count > watch.drawn || watch.drawn - count >= long(watch.recent.size())) {
    engine::fail("frame {} is not among the last drawn", count);
  }
  return watch.recent[std::size_t(count - 1) % watch.recent.size()];
}

// A nested loop that sleeps between events, so that waiting costs the process nothing that it would not spend alone.
void WindowHand::pause(engine::Seconds duration) const {
  QEventLoop loop;
  QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop, &QEventLoop::quit);
  loop.exec();
}

// A timer looks every millisecond while the loop lets the window run. The condition is asked
// before the loop, so that one already true costs no wait, and again at the end, so it must bear
// repeated asking.
bool WindowHand::waitUntil(const std::function<bool()>& condition, engine::Seconds timeout) const {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
  QEventLoop loop;
  QTimer look;
  look.callOnTimeout([&] {
    if (condition() || Clock::now() > until) loop.quit();
  });
  look.start(1);
  if (!condition()) loop.exec();
  return condition();
}

Clock::time_point WindowHand::nextFrame() const {
  const auto before = watch.drawn;
  if (!waitUntil([&] { return watch.drawn > before; }, 5s)) engine::fail("the window drew nothing for five seconds");
  // Not the latest frame: if the count went from 10 to 13 between two looks, the answer is frame
  // 11.
  return frameAt(before + 1);
}

void WindowHand::inFrame(const std::function<void()>& action) const {
  bool done = false;
  // The posted function refers to this call's locals, so the call waits until `done` is set.
  engine::post([&] {
    engine::guarded("bench", action);
    done = true;
  });
  if (!waitUntil([&] { return done; }, 60s)) engine::fail("no frame ran for a minute");
}

// Among what is built: looking builds nothing that a player has not reached, and a part still waiting is not seen.
engine::Node WindowHand::visible(const std::string& name) {
  engine::Node found;
  const std::function<void(const engine::Node&)> look = [&](const engine::Node& above) {
    for (const auto& node : above.childrenBuiltSoFar()) {
      // No early return: a parent is met before its children and an earlier sibling before a later
      // one, and the last match stands.
      if (node.name() == name && node.active() && !node.covered()) found = node;
      look(node);
    }
  };
  look(engine::scene::root());
  return found;
}

void WindowHand::tap(const engine::Node& node) const {
  const auto place = engine::fromCanvas(*watch.window->contentItem(), node.worldPosition());
  send(QEvent::MouseButtonPress, place, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, place, Qt::NoButton);
}

void WindowHand::tap(const std::string& name) const {
  const auto node = visible(name);
  if (!node) engine::fail("{} cannot be seen", name);
  tap(node);
}

std::vector<std::string> WindowHand::runningAnimations() {
  // Matched by class name up the chain of superclasses, so that every kind of animation derived
  // from it counts.
  const auto isAnimation = [](const QMetaObject* type) {
    for (; type; type = type->superClass()) {
      if (std::string_view(type->className()) == "QQuickAbstractAnimation") return true;
    }
    return false;
  };
  std::vector<std::string> running;
  const std::function<void(QQuickItem&)> look = [&](QQuickItem& item) {
    for (auto* object : item.findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
      if (!isAnimation(object->metaObject()) || !object->property("running").toBool() ||
          object->property("paused").toBool()) {
        continue;
      }
      auto* within = &item;
      while (within && !qobject_cast<engine::NodeItem*>(within)) within = within->parentItem();
      auto* node = static_cast<engine::NodeItem*>(within);
      // An item that is not itself a node is reported under its parent node.
      if (node && !node->isNode()) node = node->parentNode();
      running.push_back(node ? engine::Node(node).path() : "?");
    }
    for (auto* child : item.childItems()) look(*child);
  };
  look(*watch.window->contentItem());
  return running;
}

std::vector<std::string> WindowHand::movingNodes(engine::Seconds duration) const {
  using Pose = std::tuple<QPointF, engine::Vec2, float, float, QPointF, qreal, std::string>;
  // Looking gives no node a pose that it did not have.
  const auto poseOf = [](engine::NodeItem& item) {
    const auto* pose = item.poseIfAny();
    return pose ? Pose{pose->offset,    pose->scale,    pose->rotation,  pose->turn,
                       item.position(), item.opacity(), item.drawnText()}
                : Pose{{}, {1, 1}, 0, 0, item.position(), item.opacity(), item.drawnText()};
  };
  // A QPointer turns null if its item is destroyed during the pause, and the item is then skipped.
  // Items made during the pause are not compared, and one that has returned to its first pose
  // counts as still.
  std::vector<std::pair<QPointer<engine::NodeItem>, Pose>> before;
  engine::Stage::current().canvas().visit([&](engine::NodeItem& item) { before.emplace_back(&item, poseOf(item)); });
  pause(duration);

  std::vector<std::string> moving;
  for (const auto& [item, pose] : before) {
    if (!item || poseOf(*item) == pose) continue;
    auto* node = item->isNode() ? item.data() : item->parentNode();
    const bool seen = engine::inSight(*item);
    moving.push_back((node ? engine::Node(node).path() : "?") + (seen ? "" : " (hidden)"));
  }
  return moving;
}

// Call it on the thread that draws, since the baseline is the calling thread's time. Turning it
// off keeps the costs for frameCosts; turning it on clears them.
void WindowHand::watchFrameCost(bool watching) {
  watch.costing = watching;
  watch.costFrom = threadCpuMilliseconds();
  if (watching) watch.costs.clear();
}

const std::vector<double>& WindowHand::frameCosts() const { return watch.costs; }

}  // namespace bench
