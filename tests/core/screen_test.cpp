/*
 * Tests screens from opening to paging, with small doubles in place of real ones. Probe is a
 * screen that logs the calls it receives, Fish is a data row with one property per kind of
 * binding, and Pond is a source that turns server replies into Fish. A test shows a page written
 * as markup, fills it or feeds its source, then acts through the finger and reads controls, toasts
 * or the log. The log is static and shared by all Probe screens, so the fixture empties it before
 * each test.
 */
#include "core/ui/screen.h"

#include "core/account.h"
#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "core/ui/toast.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// Writes down which hooks the base class calls, in order. The using declaration makes 执行填充
// callable from the tests.
struct Probe : UI基类 {
  using UI基类::执行填充;
  void 初始化(int ID) override { calls.push_back(fmt::format("info {}", ID)); }
  void 数据填充() override { calls.push_back("fill"); }
  void 操作数据源单行(int ID, int 操作序号) override { calls.push_back(fmt::format("action {} on {}", 操作序号, ID)); }
  // Static because screens opened through the registry are created out of the test's reach.
  static inline std::vector<std::string> calls;
};

struct Screens : GameTest {
  Screens() { Probe::calls.clear(); }
};

// A row whose properties are bound to controls by name. The table is built once and shared, so its
// readers take the fish as an argument instead of capturing one.
struct Fish : 运行data {
  explicit Fish(int number) : number(number) {}
  const engine::Properties& properties() const override {
    static const auto table = engine::propertiesOf<Fish>({
        {"未显示", [](const Fish&) -> int { engine::fail("read without being shown"); }},
        {"标题", [](const Fish& fish) { return fish.number * 1.5f; }},
        {"编号", &Fish::number},
        {"图", [](const Fish&) { return "312"; }},
        {"偶数", [](const Fish& fish) { return fish.number % 2 == 0; }},
    });
    return table;
  }
  int number;
};

// The base class gets the id 1234, which the markup names as its source, and the numbers 255 and
// 41, which come back in the request frame as hex ff and 29.
struct Pond : 数据源基类 {
  Pond() : 数据源基类(1234, 255, 41) {}
  void 设置返回数据_(Reply& reply) override {
    // The first byte read here is the count and is taken once, then one byte follows per fish. In
    // "01 05 0a 0b 0c 0d 0e" the leading 01 is already gone, 05 is the count and the fish are 10
    // to 14.
    for (int left = reply.u8(); left > 0; --left) 运行list.push_back(std::make_shared<Fish>(reply.u8()));
  }
};

TEST(Modules, UnlockByLevelUnderTheirDisplayNames) {
  EXPECT_EQ(Config大功能::模块配置dic.size(), 147);
  EXPECT_THAT(Config大功能::根据等级返回当前能解锁的模块名字(5), ElementsAre("练功", "寻宝"));
  // Level 6 does not repeat what level 5 gave, so the answer holds only what opens at exactly that
  // level.
  EXPECT_THAT(Config大功能::根据等级返回当前能解锁的模块名字(6), ElementsAre("装备重铸", "御兽决", "天梯"));
  EXPECT_EQ(Config大功能::模板路径("弟子培养"), "模块/弟子/B_弟子培养");
}

TEST_F(Screens, AreFilledOnlyWhenTheyComeIntoView) {
  for (const auto* name : {"背包", "弟子培养"}) screens::openable[name] = {screens::make<Probe>, "kit/Page"};
  auto& ui = *UIManager::instance;
  ui.OpenUI("背包", "3");
  ui.OpenUI("弟子培养");
  ui.OpenUI("弟子培养");
  // Opening the second screen leaves the first one counted as shown, whereas going back to the
  // first puts the second away.
  EXPECT_TRUE(ui.页面显示中("背包"));
  ui.OpenUI("背包");
  EXPECT_FALSE(ui.页面显示中("弟子培养"));
  // Four openings give three fills, and only the opening with an argument reaches 初始化, with the
  // text "3" turned into a number.
  EXPECT_THAT(Probe::calls, ElementsAre("info 3", "fill", "fill", "fill"));

  EXPECT_ANY_THROW(ui.OpenUI("不存在"));
  // A known feature without a screen answers with a toast and keeps the current screen, unlike an
  // unknown name, which throws.
  ui.OpenUI("百晓生");
  EXPECT_EQ(takeToast(), "该功能暂未开放。");
  EXPECT_TRUE(ui.页面显示中("背包"));
}

// Controls are found by name after binding. In a button name such as 打开面板_乙_别处 the middle part
// picks the panel, and the tag UI不检查 keeps everything below its node from being bound.
TEST_F(Screens, BindByTagAndPutTheirPanelsBack) {
  const auto screen = std::make_shared<Probe>();
  const auto root = show(R"(Page {
    Button { name: "打开面板_乙_别处" }
    GradientLabel { name: "标题" }
    Label { name: "编号" }
    Seal { name: "图" }
    Group { name: "别管"; tag: "UI不检查"; Label { name: "里面" } }
    Dialog { name: "甲" }
    Dialog { name: "乙" }
  })",
                         screen);
  screen->执行填充(Fish(3));
  // 3 * 1.5 is 4.5; the 4 in the next test gives "6", without a decimal point.
  EXPECT_EQ(screen->text("标题").get(), "4.5");
  EXPECT_EQ(screen->text("编号").get(), "3");
  EXPECT_EQ(screen->icon("图").ID, 12);
  EXPECT_ANY_THROW(screen->text("里面"));

  finger.tap("打开面板_乙_别处");
  EXPECT_ANY_THROW(finger.tap("关闭按钮"));
  finger.tap("关闭小");
  finger.tap("打开面板_乙_别处");
  // The dialog is open at this moment. Hiding the page has to close it, or it would still be there
  // when the page returns.
  root.hide();
  root.show();
  EXPECT_FALSE(screen->panel("乙").shown());
}

TEST_F(Screens, BuildADeferredPartWhenTheyFirstReachItAndFileItsControlsThen) {
  const auto screen = std::make_shared<Probe>();
  const auto root = show(R"(Page {
    Button { name: "打开面板_甲" }
    Later { Dialog { name: "甲"; Label { name: "编号" } } }
    Later { Dialog { name: "乙"; Label { name: "标题"; text: "未填" } } }
  })",
                         screen);
  // Asks for the children built so far, since a plain look-up by name could itself build the parts
  // under test.
  const auto built = [&] {
    std::vector<std::string> names;
    for (const auto& node : root.childrenBuiltSoFar()) names.push_back(node.name());
    return names;
  };
  EXPECT_THAT(built(), testing::Not(testing::Contains("甲")));

  // Only the part that holds the panel asked for is built.
  finger.tap("打开面板_甲");
  EXPECT_TRUE(screen->panel("甲").shown());
  EXPECT_THAT(built(), testing::Not(testing::Contains("乙")));
  finger.tap("关闭小");  // routed as it was filed
  EXPECT_FALSE(screen->panel("甲").shown());

  // A property with no control filed yet may lie in a part that waits.
  screen->执行填充(Fish(4));
  // Fish has properties that no control here carries, so the search for them goes through both
  // parts and leaves none waiting.
  EXPECT_FALSE(root.partsWaiting());
  EXPECT_EQ(screen->text("标题").get(), "6");
  EXPECT_EQ(screen->text("编号").get(), "4");

  screen->panel("乙").show();
  root.hide();
  root.show();
  EXPECT_FALSE(screen->panel("乙").shown());
  EXPECT_ANY_THROW(screen->text("没有"));
}

// Both 收起面板 and 面板显示中 must answer for a panel that is not built yet: it counts as hidden, and
// neither call may build it. Asking for the panel itself does build it.
TEST_F(Screens, PutAwayAPanelWithoutBuildingThePartThatHoldsIt) {
  const auto screen = std::make_shared<Probe>();
  const auto root = show(R"(Page {
    Panel { name: "丙" }
    Later { Dialog { name: "甲"; Label { name: "编号" } } }
  })",
                         screen);
  screen->收起面板("甲");
  EXPECT_FALSE(screen->面板显示中("甲"));
  EXPECT_TRUE(root.partsWaiting());
  screen->收起面板("丙");
  EXPECT_FALSE(screen->面板显示中("丙"));

  screen->panel("甲").show();
  EXPECT_TRUE(screen->面板显示中("甲"));
  screen->收起面板("甲");
  EXPECT_FALSE(screen->panel("甲").shown());
  EXPECT_ANY_THROW(screen->收起面板("没有"));  // nothing waits that could hold it
}

TEST_F(Screens, FeatureButtonsFollowTheLevel) {
  const auto screen = std::make_shared<Probe>();
  show(R"(Page { FeatureButton { name: "血战" } FeatureButton { name: "真气" } })", screen);
  // A fill is what applies the locks, so the level has to be set before it, and a later change
  // needs another fill.
  资源管理器::等级 = 5;
  screen->执行填充();
  EXPECT_FALSE(screen->button("真气").shown());
  EXPECT_EQ(screen->button("血战").child(1).text().get(), "11级");
  finger.tap("血战");
  EXPECT_EQ(takeToast(), "训练师等级需达到<color=red>11</color>");

  // The level stays at 5 and only the account changes, so the button that appears does so on
  // account of the player's number.
  当前角色().账号 = "13000000360";
  screen->执行填充();
  EXPECT_TRUE(screen->button("真气").shown());
}

TEST_F(Screens, FeatureButtonsInAPartThatAFillBuildsAreLockedAsTheyAreFiled) {
  const auto screen = std::make_shared<Probe>();
  const auto root = show(R"(Page {
    Later { Dialog { name: "甲"; Label { name: "编号" } FeatureButton { name: "血战" } FeatureButton { name: "真气" } } }
  })",
                         screen);
  资源管理器::等级 = 5;
  screen->执行填充(Fish(3));
  // The buttons did not exist when the fill began, yet they must come out of it locked, greyed and
  // labelled like those built at once.
  ASSERT_FALSE(root.partsWaiting());
  EXPECT_FALSE(screen->button("真气").shown());
  EXPECT_EQ(screen->button("血战").child(1).text().get(), "11级");
  EXPECT_EQ(screen->button("血战").image().tint(), Color::rgb(178, 178, 178));
  // The fill builds the dialog but does not open it, so it is shown before the tap.
  screen->panel("甲").show();
  finger.tap("血战");
  EXPECT_EQ(takeToast(), "训练师等级需达到<color=red>11</color>");
}

TEST_F(Screens, AToastDuringAToastIsDropped) {
  UIManager::instance->弹窗提示("一", "二");
  toast("三");
  harness.wait(1.2s);
  // Shortly before the end the first toast is still up and complete. The third text was dropped,
  // not queued, so nothing follows it.
  EXPECT_EQ(finger.visibleText(), "一\n二\n");
  harness.wait(0.1s);
  EXPECT_FALSE(弹窗C::使用中);
}

TEST_F(Screens, TheSpecialNoticeTypesItsTextAndCanBeClosed) {
  UIManager::instance->弹窗提示_特别("天降<color=red>祥瑞</color>");
  harness.wait(1s);
  // The colour tag is not typed out as characters; a second is enough for all four.
  EXPECT_EQ(finger.find("T特别提示").text, "天降祥瑞");
  finger.tap("关闭特别提示");
  EXPECT_EQ(finger.visibleText(), "");
}

TEST_F(Screens, AReusedIconKeepsNothingOfWhatItShowed) {
  const auto seal = show("Seal {}");
  auto& icon = seal.get<通用品质图显示>();
  icon.初始化(通用品质图显示::道具, 253);
  EXPECT_TRUE(seal.child("角色叠加图").shown());
  icon.初始化(通用品质图显示::弟子, 1000);
  EXPECT_FALSE(seal.child("角色叠加图").shown());
  // This disciple has no picture, so the one left by disciple 1000 has to be cleared and not
  // merely kept.
  icon.初始化(通用品质图显示::弟子, 7);
  EXPECT_FALSE(seal.image("角色图").picture());
  EXPECT_EQ(seal.image().picture(), 图集C::抽卡品质框图.at(2));
  icon.初始化(通用品质图显示::道具, 263);
  EXPECT_EQ(seal.image().picture(), 图集C::抽卡品质框图.at(1));
}

TEST_F(Screens, APagedListPagesItsSourceAndReportsItsRows) {
  const auto pond = std::make_shared<Pond>();
  server.reply("01 05 0a 0b 0c 0d 0e");
  ASSERT_TRUE(pond->从服务器获取对应数据源数据());
  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("ff{}2900", kAccount)));

  const auto screen = std::make_shared<Probe>();
  show(R"(Page { PagedList { source: 1234; rows: 2; row: ListRow { Row {
    Label { name: "编号" } Panel { name: "偶数" } Button { name: "操作1" } Button { name: "放生" } CheckBox { name: "单行选中按钮" }
  } } } })",
       screen);
  // A button whose name is not an 操作 with a number sends a notification under its own name, with
  // the row as its argument.
  observe(*screen, "放生", [](int row) { Probe::calls.push_back(fmt::format("release {}", row)); });
  finger.settle();
  EXPECT_TRUE(finger.findAll("向左").empty());
  finger.tap("向右");
  // Two rows to a page put 12 and 13 on the second one, so #1 is 13 and only the 12 shows its 偶数
  // panel.
  EXPECT_EQ(finger.find("编号#1").text, "13");
  EXPECT_EQ(finger.findAll("偶数").size(), 1);
  finger.tap("操作1#1");
  finger.tap("放生#0");
  // Rows are reported by their place in the whole list, counted from 0: page 1 with two rows a
  // page makes slot 1 row 3 and slot 0 row 2.
  EXPECT_THAT(Probe::calls, ElementsAre("fill", "action 1 on 3", "release 2"));
  finger.tap("单行选中按钮#1");
  EXPECT_EQ(screen->获取列表选中唯一ID(), 1);

  // A reply cut short leaves the rows; a list that has shrunk below its page comes back into view.
  server.reply("01 05 0a");
  EXPECT_ANY_THROW(pond->从服务器获取对应数据源数据());
  EXPECT_EQ(pond->返回列表长度(), 5);
  server.reply("01 01 07");
  pond->从服务器获取对应数据源数据();
  notify("刷新页面");
  finger.tap("向右");
  EXPECT_EQ(finger.find("编号").text, "7");
}

// Slots are made as pages need them and kept, so a short list holds no hidden rows.
TEST_F(Screens, APagedListMakesOnlyTheRowsThatItsPagesShow) {
  const auto pond = std::make_shared<Pond>();
  server.reply("01 02 0a 0b");
  pond->从服务器获取对应数据源数据();
  const auto screen = std::make_shared<Probe>();
  show(R"(Page { PagedList { source: 1234; rows: 5; row: ListRow { Label { name: "编号" } } } })", screen);
  finger.settle();
  const auto rows = screen->node().descendant("content");
  // The page has room for 5 rows, but 2 fish need just 2 slots.
  EXPECT_EQ(rows.childCount(), 2);
  EXPECT_EQ(finger.findAll("编号").size(), 2);

  server.reply("01 07 01 02 03 04 05 06 07");
  pond->从服务器获取对应数据源数据();
  notify("刷新页面");
  finger.settle();
  EXPECT_EQ(rows.childCount(), 5);
  finger.tap("向右");
  // The second page shows only 6 and 7. The other three slots are hidden and kept, so going back
  // makes no new ones.
  EXPECT_EQ(rows.childCount(), 5);
  EXPECT_EQ(finger.findAll("编号").size(), 2);
  EXPECT_EQ(finger.find("编号#1").text, "7");
  finger.tap("向左");
  EXPECT_EQ(finger.findAll("编号").size(), 5);
  EXPECT_EQ(finger.find("编号#4").text, "5");
}

// Covers changes to the list of observers while a notification is running. Observer 0 removes
// itself and adds 3, which is still reached in the same round. A second registration of the same
// component for the same name is ignored, and a hidden node is passed over, which gives "013".
TEST_F(Screens, EveryObserverStillRegisteredIsCalledOnce) {
  std::vector<std::shared_ptr<engine::Component>> all;
  for (int i = 0; i < 4; ++i) show("Group {}", all.emplace_back(std::make_shared<engine::Component>()));
  std::string called;
  observe(*all[0], "事件", [&] {
    called += "0";
    NotificationCenter::DefaultCenter().RemoveObserver(*all[0], "事件");
    observe(*all[3], "事件", [&] { called += "3"; });
  });
  observe(*all[1], "事件", [&] { called += "1"; });
  observe(*all[1], "事件", [&] { called += "again"; });
  observe(*all[2], "事件", [&] { called += "hidden"; });
  all[2]->node().hide();
  notify("事件");
  EXPECT_EQ(called, "013");
}

}  // namespace
