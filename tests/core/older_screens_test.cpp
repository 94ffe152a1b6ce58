/*
 * Builds small pages with the older screen classes and drives them by finger, notification and
 * simulated time. A list asks the provider registered under its dataId for records, fills reusable
 * cells from them and passes clicks in its cells on as notifications, while the page's own buttons
 * arrive in 点击按钮. The shop fixture goes through this whole path; the other tests cover deferred
 * page parts, timers, tips and item rows.
 */
#include "core/ui/older/countdown_timer.h"
#include "core/ui/older/item_row.h"
#include "core/ui/older/older_lists.h"
#include "core/ui/older/older_screen.h"
#include "core/ui/older/tip.h"
#include "core/ui/registry.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// Its list shows three and a third lines.
constexpr auto kShop = R"(Page { title: "商店"; closeName: "BTN_返回"
  Card { name: "IMG_面板"; Label { name: "TEXT_标题" } Button { name: "刷新"; tag: "uiCompnent"; label: "刷新" } }
  OlderList { name: "VSCR_商店"; dataId: "商店"; height: 1000; cellLength: 284; oneLineNum: 3; 点击监听方法: ["查看", "购买"]
    cell: Card {
      spacing: 8
      Row { Picture { name: "icon0"; size: 70 } Picture { name: "icon1"; size: 70 } Picture { name: "icon2"; size: 70 } }
      Row { spacing: 12; Label { name: "id" } Label { name: "name0" } Label { name: "name1" } }
      Button { name: "点击1"; label: "购买" }
    }
  }
})";

// Logs what reaches it in order, so a test can compare the route of a click: button names come
// from 点击按钮, the other events from notifications.
class Shop : public UIBase {
 public:
  std::vector<std::string> events;

 private:
  void 初始化() override {
    UIBase::初始化();
    observe(*this, "购买", [this](int id) { events.push_back(fmt::format("购买{}", id)); });
    observe(*this, "离开", [this] { events.push_back("离开"); });
    panel("IMG_面板").show();
    刷新列表();
  }
  void 初始化(const std::string& info) override { text("TEXT_标题").set(info); }
  void 刷新列表() override { list("VSCR_商店").Init(); }
  void 点击按钮(engine::Button btn) override {
    // Logged before the base class acts, so BTN_返回 stands ahead of the 离开 that closing sends.
    events.push_back(btn.name());
    UIBase::点击按钮(btn, "离开");
  }
};

class OlderScreens : public GameTest {
 protected:
  OlderScreens() {
    // Returns a copy of the goods as they are when a list asks, so a later stock() shows only
    // after a refresh.
    GameMainData::旧版列表["商店"] = [this] { return goods; };
    stock(30);
  }

  void stock(int count) {
    goods.clear();
    for (int id = 0; id < count; ++id)
      goods.push_back({id, {"丹药", "上品"}, {{"pic/道具图/1"}, {"pic/道具图/2"}, {"pic/道具图/3"}}});
  }

  engine::ScrollView openShop() {
    screens::screen<Shop>("商店UI", "");
    // Files the built page under its name before OpenUI looks for it there.
    UIManager::instance->UI已打开字典["商店UI"] = show(kShop, shop);
    UIManager::instance->OpenUI("商店UI");
    harness.step();
    return shop->node().descendant("VSCR_商店").scrollView();
  }

  // Lists direct children only and skips hidden ones, so the template and unused cells drop out.
  static std::vector<std::string> shownBelow(const engine::Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.children()) {
      if (child.shown()) names.push_back(child.name());
    }
    return names;
  }

  std::vector<ScrollData> goods;
  std::shared_ptr<Shop> shop = std::make_shared<Shop>();
};

TEST_F(OlderScreens, OpenByNameAndHearTheirControls) {
  openShop();
  finger.tap("刷新");
  finger.tap("item1/点击1#2");
  finger.tap("BTN_返回");
  EXPECT_THAT(shop->events, ElementsAre("刷新", "购买5", "BTN_返回", "离开"));
  EXPECT_FALSE(shop->node().shown());

  UIManager::instance->OpenUI("商店UI", "1042");
  EXPECT_EQ(finger.find("TEXT_标题").text, "1042");
}

// Its dialog and the list in it are built when first shown.
class Prizes : public UIBase {
 public:
  std::vector<std::string> events;

 private:
  void 点击按钮(engine::Button btn) override {
    events.push_back(btn.name());
    if (btn.name() == "BTN_打开") {
      panel("IMG_详情").show();
      text("TEXT_概率").set("甲级弟子");
      list("VSCR_弟子").Init();
    } else if (btn.name() == "BTN_详情关闭") {
      panel("IMG_详情").hide();
    }
  }
};

TEST_F(OlderScreens, FileTheControlsOfADeferredPartWhenItIsFirstReached) {
  const auto prizes = std::make_shared<Prizes>();
  const auto root = show(R"(Page { title: "寻访"
    Button { name: "BTN_打开"; label: "可遇弟子" }
    Later { Dialog { name: "IMG_详情"; closeName: "BTN_详情关闭"
      Label { name: "TEXT_概率" }
      OlderList { name: "VSCR_弟子"; dataId: "商店"; height: 400; cellLength: 284; cell: Card { Label { name: "id" } } }
    } }
  })",
                         prizes);
  EXPECT_TRUE(root.partsWaiting());
  const auto built = [&] {
    std::vector<std::string> names;
    // Must look without building, since a lookup by name such as panel() makes the deferred
    // dialog.
    for (const auto& node : root.childrenBuiltSoFar()) names.push_back(node.name());
    return names;
  };
  EXPECT_THAT(built(), testing::Not(testing::Contains("IMG_详情")));

  finger.tap("BTN_打开");
  EXPECT_THAT(built(), testing::Contains("IMG_详情"));
  EXPECT_EQ(finger.find("TEXT_概率").text, "甲级弟子");
  EXPECT_THAT(shownBelow(root.descendant("VSCR_弟子").child(0)), testing::Contains("item0"));
  finger.tap("BTN_详情关闭");  // routed as it was filed
  EXPECT_FALSE(root.child("IMG_详情").shown());
  EXPECT_THAT(prizes->events, ElementsAre("BTN_打开", "BTN_详情关闭"));
}

TEST_F(OlderScreens, AListKeepsOnlyTheRowsInSight) {
  const auto view = openShop();
  const auto content = view.child(0);
  const auto scrollTo = [&](float offset) {
    view.setOffset(offset);
    harness.step();
    return shownBelow(content);
  };
  EXPECT_THAT(scrollTo(0), ElementsAre("item0", "item1", "item2", "item3"));
  EXPECT_THAT(scrollTo(310), ElementsAre("item1", "item2", "item3", "item4"));
  EXPECT_THAT(scrollTo(0), ElementsAre("item0", "item1", "item2", "item3"));
  EXPECT_THAT(scrollTo(9999), ElementsAre("item6", "item7", "item8", "item9"));
  EXPECT_EQ(content.childCount(), 5);  // With the template.
  // The last cell of the last line holds record 9 * 3 + 2 = 29.
  EXPECT_EQ(content.child("item9").child(2).text("id").get(), "29");
  EXPECT_EQ(harness.obstacle(content.child("item9").button("点击1")), "");

  // A refresh keeps the place, unless the list no longer reaches it.
  notify("刷新列表");
  EXPECT_EQ(shownBelow(content).front(), "item6");
  stock(16);
  notify("刷新列表");
  // 16 records need only 6 lines, which end above the old place, so the view returns to the top.
  EXPECT_EQ(view.offset(), 0);
  EXPECT_THAT(scrollTo(9999), ElementsAre("item2", "item3", "item4", "item5"));
  // Five full lines leave one record for the sixth, so its other two cells are hidden.
  EXPECT_THAT(shownBelow(content.child("item5")), ElementsAre("格"));

  stock(0);
  notify("刷新列表");
  EXPECT_EQ(finger.visibleText(view), "这里空空如也\n");
}

TEST_F(OlderScreens, AReusedCellKeepsNothingOfTheLastRecord) {
  stock(1);
  const auto content = openShop().child(0);
  goods = {{7, {"符纸"}, {{"pic/道具图/3"}}}};
  notify("刷新列表");
  // This record has one picture and one name, so icon1, icon2 and name1 from the previous record
  // must be hidden.
  EXPECT_THAT(shownBelow(content.child("item0/格")), ElementsAre("icon0", "id", "name0", "点击1"));

  goods = {{7, {"", "下品"}, {{}, {"pic/道具图/3"}}}};
  notify("刷新列表");
  // An empty entry hides its control but keeps its position: the second picture still goes to
  // icon1.
  EXPECT_THAT(shownBelow(content.child("item0/格")), ElementsAre("icon1", "id", "name1", "点击1"));
}

TEST_F(OlderScreens, AHorizontalListFillsItselfAndFollowsAFinger) {
  const auto view = show(R"(OlderList { name: "横"; horizontal: true; dataId: "商店"; height: 200; cellLength: 284
    cell: Card { Label { name: "id" } } })");
  harness.step();
  EXPECT_THAT(shownBelow(view.child(0)), ElementsAre("item0", "item1", "item2", "item3"));
  finger.swipe("横", {-500, 0});
  EXPECT_THAT(shownBelow(view.child(0)),
              testing::AllOf(testing::Contains("item4"), testing::Contains("item0").Times(0)));
}

TEST_F(OlderScreens, ATimerCallsBackASecondAfterZero) {
  const auto label = show(R"(Label { components: "AntTimer"; property int leftMinute: 3725 })").text();
  harness.wait(0.5s);
  // leftMinute is in seconds: 3725 = 3600 + 2 * 60 + 5.
  EXPECT_EQ(label.get(), "1时2分5秒");

  auto& timer = *label.find<AntTimer>();
  std::vector<std::string> seen;
  timer.antTimerCallBack = [&](const std::string& id) { seen.push_back(id); };
  timer.SetTime(60, true, "炼丹");
  timer.Refresh(600);
  // Half a second off the ticks, so each reading falls between two changes of the label.
  harness.wait(0.5s);
  for (int second = 0; second < 3; ++second) {
    seen.push_back(label.get());
    harness.wait(1s);
  }
  harness.wait(3s);
  // Labels and callback share one list, which shows that the callback comes after the zero and
  // only once.
  EXPECT_THAT(seen, ElementsAre("0分2秒", "0分1秒", "0分0秒", "炼丹"));
}

TEST_F(OlderScreens, ANewTipReplacesTheOldAndRestartsItsTime) {
  UI提示C::instance->UI通用提示(1s, "银两不足");
  harness.wait(0.8s);
  UI提示C::instance->UI通用提示(2s, "培养丹不足");
  // The first tip's time would have run out 0.2 s into this wait; the second tip still has 0.2 s
  // left at its end.
  harness.wait(1.8s);
  EXPECT_EQ(finger.visibleText(), "培养丹不足\n");
  harness.wait(0.3s);
  EXPECT_EQ(finger.visibleText(), "");
}

TEST_F(OlderScreens, OneNotificationRemovesEveryItemRow) {
  const auto rows = show(R"(Card { Repeater { model: 3
    Label { name: "行"; components: "道具ItemC"; property int nowNum: 4; property Node textNum: this } } })");
  rows.child(1).get<道具ItemC>().初始化传送道具(9);
  EXPECT_EQ(rows.child(1).text().get(), "4");
  notify("删除道具item");
  // Rows 0 and 2 were not initialised by the test, yet the notification removes them too.
  EXPECT_EQ(rows.childCount(), 0);
}

}  // namespace
