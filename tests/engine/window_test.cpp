#include <QFocusEvent>
#include <QGuiApplication>
#include <QWindow>

#include "core/ui/older/countdown_timer.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Listener : Component {
  void paused(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
  void keyPressed(std::string_view key) override { heard.emplace_back(key); }
  std::vector<std::string> heard;
};

class Window : public GameTest {
 protected:
  static void send(QEvent&& event) { QCoreApplication::sendEvent(QGuiApplication::allWindows().at(0), &event); }
  void setFocus(bool focused) {
    send(QFocusEvent(focused ? QEvent::FocusIn : QEvent::FocusOut));
    harness.step();
  }
};

TEST_F(Window, LosingAndRegainingFocusPausesAndResumesOnce) {
  const auto listener = std::make_shared<Listener>();
  show("Group {}", listener);
  for (const bool focused : {true, false, false, true, true}) setFocus(focused);
  EXPECT_THAT(listener->heard, ElementsAre("pause", "resume"));
}

TEST_F(Window, KeysReachShownComponentsFromTheFrameAndDoNotRepeat) {
  const auto listener = std::make_shared<Listener>();
  const auto node = show("Group {}", listener);
  for (const auto* key : {"t", "Esc", "Return"}) harness.key(key);
  send(QKeyEvent(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, "t", /*autorep=*/true));
  EXPECT_THAT(listener->heard, ElementsAre());
  harness.step();
  node.hide();
  finger.key("A");
  EXPECT_THAT(listener->heard, ElementsAre("T", "Esc", "Return"));
}

TEST_F(Window, ATimerCountsEachSecondOfAPauseOnce) {
  const auto timer = [&] { return show(R"(Label { components: "AntTimer"; property int leftMinute: 100 })"); };
  harness.wait(20s);
  const auto before = timer();
  setFocus(false);
  const auto during = timer();
  harness.wait(5.5s);
  setFocus(true);
  EXPECT_NEAR(before.get<AntTimer>().leftMinute, 95, 1);
  EXPECT_EQ(during.get<AntTimer>().leftMinute, 95);

  time::setScale(0);  // As on a device that gives a paused game no frames.
  setFocus(false);
  harness.wait(10s);
  setFocus(true);
  EXPECT_EQ(during.get<AntTimer>().leftMinute, 85);
}

}  // namespace
