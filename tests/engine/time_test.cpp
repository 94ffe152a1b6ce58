/*
 * Checks what routines, timers, tweens and worker threads do as the harness moves time on. Each
 * test shows a small node, sets work going on it, then steps a frame or waits a while and compares
 * the result. Errors raised inside callbacks do not reach the test itself; it collects their
 * number with takeFaults.
 */
#include "engine/calendar.h"
#include "engine/worker.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Time = GameTest;

Routine countTwice(std::vector<int>* counted, int from) {
  counted->push_back(from);
  co_await 0s;
  counted->push_back(from + 1);
}

Routine sequence(std::vector<int>* counted) {
  co_await countTwice(counted, 1);
  co_await 1s;
  co_await countTwice(counted, 3);
}

TEST_F(Time, RoutinesWaitAtLeastAFrameAndStopWithTheirComponent) {
  const auto owner = std::make_shared<Component>();
  const auto node = show("Group {}", owner);
  std::vector<int> counted;
  owner->start(sequence(&counted));
  EXPECT_THAT(counted, ElementsAre(1));
  harness.wait(1s);
  // The first frame counts 2 and only then starts the 1s wait, which is therefore still a frame
  // short here. The next step counts 3, and 4 needs one more frame.
  EXPECT_THAT(counted, ElementsAre(1, 2));
  harness.step();
  EXPECT_THAT(counted, ElementsAre(1, 2, 3));

  // Hiding stops the routine before it counts 4, but a call set with after still comes.
  owner->after(0.5s, [&] { counted.push_back(9); });
  node.hide();
  harness.wait(1s);
  EXPECT_THAT(counted, ElementsAre(1, 2, 3, 9));
}

Routine slide(Node node, Tween* slid, int* ends) {
  co_await 0s;
  *slid = node.moveXTo(100, 27s).ease(Ease::Linear).onEnd([ends] { ++*ends; });
  co_await *slid;
  node.hide();
}

// Adds a routine in between, so that stopping the outer one has to reach the tween awaited by the
// inner one.
Routine slideWithin(Node node, Tween* slid, int* ends) { co_await slide(node, slid, ends); }

// Hidden before its end, the slide would go on moving a node that nobody sees, and the window would draw all along.
TEST_F(Time, AnAbandonedRoutineEndsTheTweenThatItAwaitsWhereItWouldHaveEnded) {
  for (const auto nested : {false, true}) {
    const auto owner = std::make_shared<Component>();
    const auto node = show("Group {}", owner);
    Tween slid;
    int ends = 0;
    owner->start(nested ? slideWithin(node, &slid, &ends) : slide(node, &slid, &ends));
    harness.wait(1s);
    ASSERT_TRUE(slid.running());

    node.hide();
    EXPECT_FALSE(slid.running());
    EXPECT_EQ(node.position().x, 100);
    EXPECT_EQ(ends, 1);
    // Shown again, the node would be hidden by the last line of slide if the routine were still
    // alive.
    node.show();
    harness.wait(1s);
    EXPECT_TRUE(node.shown()) << "the routine went on after it was stopped";
    node.destroy();
  }

  // Left to its end, the routine goes on as ever.
  const auto owner = std::make_shared<Component>();
  const auto node = show("Group {}", owner);
  Tween slid;
  int ends = 0;
  owner->start(slide(node, &slid, &ends));
  harness.wait(28s);
  EXPECT_EQ(node.position().x, 100);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(node.shown());
}

TEST_F(Time, TheScaleMovesGameTimeButNotTheCalendar) {
  int calls = 0;
  every(1s, 1s, [&] { ++calls; });
  time::setScale(3);
  harness.wait(2s);
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(calendar::now(), DateTime::of(2025, 6, 11, 10, 0, 2));
}

TEST_F(Time, TweensRunWhileHiddenAndEndExactly) {
  const auto node = show("Group {}");
  node.hide();
  node.setPosition({10, 0});
  int ends = 0;
  // Relative to 10, the goal is 110. After 1s, less the delay of 0.5s, the move is half done: 10 +
  // 50 = 60.
  node.moveTo({100, 0}, 1s).relative().ease(Ease::Linear).delay(0.5s).onEnd([&] { ++ends; });
  // Two loops of 0.5s fade out and back, so the opacity is 1 again after 1s, and onEnd comes once
  // for both.
  node.fadeTo(0, 0.5s).loops(2, Loop::Yoyo).onEnd([&] { ++ends; });
  node.punchScale(0.5f, 0.3s).onEnd([&] { ++ends; });
  node.rotateTo(90, 0s).onEnd([&] { ++ends; });
  harness.wait(1s);
  EXPECT_NEAR(node.position().x, 60, 0.1);
  EXPECT_EQ(node.opacity(), 1);
  EXPECT_EQ(node.scale(), (Vec2{1, 1}));
  EXPECT_EQ(node.rotation(), 90);

  node.destroy();
  harness.wait(1s);
  // The fade, the punch and the turn have ended; the move was cut off by destroy and never reports
  // its end.
  EXPECT_EQ(ends, 3);
}

TEST_F(Time, TheTypewriterNeverShowsHalfATag) {
  const auto text = show("Label {}").text();
  text.typewrite("一<color=red>二三</color>四", 1s);
  // Half the time shows two of the four characters. Tags take no time, and the open colour is
  // closed early.
  harness.wait(0.5s);
  EXPECT_EQ(text.get(), "一<color=red>二</color>");
}

TEST_F(Time, AWorkerReachesTheSceneOnlyByPosting) {
  const auto node = show("Group {}");
  runWorker([&] {
    onMainThread([&] { node.hide(); });
    node.setName("from the worker");
  });
  harness.step();
  // The fault is setName, called off the main thread. The hide posted before it survives and is
  // carried out in the second step.
  EXPECT_EQ(takeFaults(), 1);
  EXPECT_TRUE(node.shown());
  harness.step();
  EXPECT_FALSE(node.shown());
}

struct FailsOnce : Component {
  void frame() override {
    // The flag is set before the throw, so later frames pass.
    if (!std::exchange(failed, true)) fail("in a frame");
  }
  bool failed = false;
};

Routine failing() {
  co_await nextFrame();
  fail("in a routine");
}

TEST_F(Time, AnErrorAbandonsOneCallbackAndTheNextPressWorks) {
  const auto owner = std::make_shared<FailsOnce>();
  const auto root = show(R"(FullScreen { Button { name: "button" } })", owner);
  int presses = 0;
  root.button("button").onClick([&] {
    if (++presses == 1) fail("in a press");
  });
  root.fadeTo(1, 0.1s).onEnd([] { fail("at a tween's end"); });
  owner->start(failing());
  finger.tap("button");
  // One fault each from the frame, the routine, the tween's end and the press: none of them kept
  // the others from running.
  EXPECT_EQ(takeFaults(), 4);
  finger.tap("button");
  EXPECT_EQ(presses, 2);
}

}  // namespace
