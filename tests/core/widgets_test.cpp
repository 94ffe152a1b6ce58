/*
 * Drives single widget components through small markup pages and checks what a player would see.
 * Time moves only through the harness, either by a wait or frame by frame, which makes animations
 * and tap intervals repeatable. Components are attached by name in the markup, and their settings
 * are given there as properties.
 */
#include <set>

#include "core/deployment.h"
#include "core/util/notifications.h"
#include "support/game_test.h"

namespace {

using Widgets = GameTest;
using engine::Color;

TEST_F(Widgets, AnIdBecomesAnArtsNameOnce) {
  const auto label = show(R"(Label { components: "ID转nameC" })").text();
  label.set(5);
  harness.wait(0.1s);
  EXPECT_EQ(label.get(), "纯阳卷");
  // Showing the label again must not convert a second time, since its text is by now a name and no
  // longer an id.
  label.hide();
  label.show();
  harness.wait(0.1s);
  EXPECT_EQ(label.get(), "纯阳卷");
}

TEST_F(Widgets, PicturesCycle) {
  const auto book = show(R"(Flipbook { 表情ary: ["pic/道具图/1", "pic/道具图/2", "pic/道具图/3"] })").image();
  std::vector<std::string> seen;
  for (int frame = 0; frame < 30; ++frame) {
    harness.step();
    // Only changes are recorded, so the list below also limits the pace to three changes in 30
    // frames, the last one back to the first picture.
    if (seen.empty() || seen.back() != book.picture().path) seen.push_back(book.picture().path);
  }
  EXPECT_THAT(seen, testing::ElementsAre("pic/道具图/1", "pic/道具图/2", "pic/道具图/3", "pic/道具图/1"));
}

TEST_F(Widgets, DecorationsMoveOnlyWhileTheyAreSeen) {
  const auto page = show(R"(Page { Floating { Plate { width: 300; Shine { name: "光" } } } })");
  const auto floating = page.descendant("悬浮"), shine = page.descendant("光");
  const float middle = floating.position().y;
  std::set<float> heights, sweep;
  const auto watch = [&] {
    // Both sets are emptied because the same lambda watches twice. A set keeps one entry per
    // distinct value, so a size of 1 means that nothing moved.
    heights = sweep = {};
    for (int frame = 0; frame < 300; ++frame) {
      harness.step();
      heights.insert(floating.position().y - middle);
      sweep.insert(shine.setting<float>("hsvShift"));
    }
  };

  watch();
  EXPECT_NEAR(*heights.begin(), -10, 0.01);
  EXPECT_NEAR(*heights.rbegin(), 10, 0.01);
  // The sweep is sampled once a frame and may jump past its end, hence the wide tolerance.
  EXPECT_NEAR(*sweep.rbegin(), 360, 7);

  page.hide();
  // Hiding puts the node back in its resting place; otherwise the next float would start from
  // wherever this one stopped.
  EXPECT_NEAR(floating.position().y, middle, 0.01);
  page.show();
  // The new page takes the first out of sight without a call to hide it, and the decorations must
  // stop for that too.
  show("Page {}");
  harness.wait(3s);
  watch();
  EXPECT_EQ(heights.size(), 1);
  EXPECT_EQ(sweep.size(), 1);
}

TEST_F(Widgets, AHorizontalGradientStartsWithTheBottomColour) {
  const auto label = show(R"(GradientLabel {
    components: "UIGradient"; property bool isHorizontal: true; property color topColor: "red" })");
  // No bottom colour is given, so the black here is its default, and the top colour ends up at the
  // far side.
  EXPECT_EQ(label.setting<Color>("from"), Color::black);
  EXPECT_EQ(label.setting<Color>("to"), Color::red);
}

TEST_F(Widgets, AGuardedButtonIgnoresAHastySecondTap) {
  const auto button = show(R"(Button { label: "领取"; components: "不连点按钮" })").button();
  int taps = 0;
  button.onClick([&] { ++taps; });
  // Presses directly and advances a single frame, so that the pause passed in is nearly all the
  // time between two taps.
  const auto tapAfter = [&](engine::Seconds pause) {
    harness.wait(pause);
    harness.press(button.worldPosition());
    harness.release(button.worldPosition());
    harness.step();
    return taps;
  };
  EXPECT_EQ(tapAfter(0s), 1);
  // The tap after 0.03 seconds falls within the guard and is swallowed; the one 0.1 seconds later
  // counts again.
  EXPECT_EQ(tapAfter(0.03s), 1);
  EXPECT_EQ(tapAfter(0.1s), 2);
  EXPECT_LT(button.image().tint().r, 1);
  harness.wait(0.2s);
  EXPECT_EQ(button.image().tint(), Color::white);
}

TEST_F(Widgets, OverlaysPassAClickToTheFirstNodeThatHandlesIt) {
  const auto root = show(R"(Group { width: 1080; height: 1920
    Button { name: "下"; anchors.centerIn: parent }
    Button { name: "上"; anchors.centerIn: parent }
    Group { anchors.fill: parent; blocks: true }
    Group { anchors.fill: parent; components: "鼠标点击" }
    Group { anchors.fill: parent; components: "鼠标点击" }
  })");
  std::string clicked;
  // The name is copied into the handler, because the loop variable is gone by the time of the
  // click.
  for (const auto* name : {"上", "下"}) root.button(name).onClick([&, name] { clicked += name; });
  // The origin is the centre, where both buttons lie under the overlays. At 400, 400 there is no
  // button, so that tap adds nothing.
  finger.tapAt({0, 0});
  finger.tapAt({400, 400});
  // Two overlays on top of each other still deliver one click, and it goes to the upper button
  // alone.
  EXPECT_EQ(clicked, "上");
}

TEST_F(Widgets, TemplatesBindTheSmallOperations) {
  const auto root = show(R"(Card {
    components: ["打开关闭物体组", "一键加群C", "连锁按钮父物体", "Tool动画事件处理"]
    property var 关闭物体组: [first]
    property var 连锁按钮组: [first, second]
    property var 非选中图: ["pic/道具图/1", "pic/道具图/1"]
    property var 选中图: ["pic/道具图/2", "pic/道具图/3"]
    property string 事件名字: "演完"
    Button { id: first; name: "甲"; call: "连锁按钮点击" }
    Button { id: second; name: "乙"; call: "连锁按钮点击"; argument: 1 }
    Button { name: "加群"; call: "一键加群" }
    Button { name: "通知"; call: "动画结束触发事件" }
    Button { name: "收起"; call: "关闭物体" }
    Button { name: "关闭"; call: "关闭自己" }
  })");
  const auto pictures = [&] { return root.image("甲").picture().path + " " + root.image("乙").picture().path; };
  finger.tap("乙");
  // 乙 passes 1 and so takes the second of the selected pictures, while 甲 falls back to its
  // unselected one.
  EXPECT_EQ(pictures(), "pic/道具图/1 pic/道具图/3");
  finger.tap("甲");
  EXPECT_EQ(pictures(), "pic/道具图/1 pic/道具图/1");

  // Without an address the button answers with a toast and opens nothing.
  deployment.chatGroupUrl.clear();
  finger.tap("加群");
  EXPECT_EQ(takeToast(), "该功能暂未开放。");
  EXPECT_EQ(harness.openedUrl, "");
  deployment.chatGroupUrl = "http://127.0.0.1/group";
  finger.tap("加群");
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(harness.openedUrl, deployment.chatGroupUrl);

  int ended = 0;
  observe(*root.components().front(), "演完", [&] { ++ended; });
  finger.tap("通知");
  EXPECT_EQ(ended, 1);

  finger.tap("收起");
  // 关闭物体 hides only the listed nodes, here 甲, and leaves the card itself. This comes late in the
  // test because 甲 is tapped earlier.
  EXPECT_TRUE(root.shown() && !root.child("甲").shown());
  finger.tap("关闭");
  EXPECT_FALSE(root.shown());
}

TEST_F(Widgets, ASwipeTurnsOnePageAndStopsAtTheEnds) {
  const auto view = show(R"(SwipePager { id: pager; name: "翻页"; height: 600
    Repeater { model: 3; Item { width: pager.width; height: pager.height } }
  })")
                        .scrollView();
  // Each row starts from the page the last one reached. A swipe to the left goes forward, one
  // beyond either end stays put, and a swipe of no length changes nothing.
  for (const auto& [swipe, page] : {std::pair{200.f, 0}, {-200.f, 1}, {0.f, 1}, {-200.f, 2}, {-200.f, 2}, {200.f, 1}}) {
    finger.swipe("翻页", {swipe, 0});
    harness.wait(1s);
    EXPECT_NEAR(view.offset(), page * view.size().x, 0.5);
  }

  view.call("OnButtonClick", 0);
  harness.wait(0.1s);
  // The view starts from the middle page, at 0.5, and is caught on its way, which shows that the
  // button makes it glide instead of jump.
  EXPECT_THAT(view.fraction(), testing::AllOf(testing::Gt(0.2), testing::Lt(0.35)));
}

}  // namespace
