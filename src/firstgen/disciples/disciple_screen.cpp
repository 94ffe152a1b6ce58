/*
 * Turns notifications and button clicks into the panels, lists and pop-ups of the disciple screen.
 * 初始化 registers an observer for each name; the notification's text carries an id, which is stored
 * as the current disciple, soul or tab and then used to fill a panel or open another screen.
 * Buttons carry no id, so the soul buttons work on 当前魂魄id, which "查看魂魄信息" must have set before.
 * The training itself comes from the base page. The small tick component at the end shares its
 * conditions with the rest through 弟子Model.
 */
#include "firstgen/disciples/disciple_screen.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "core/ui/older/tip.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/checked.h"
#include "engine/log.h"
#include "engine/random.h"
#include "firstgen/disciples/old_rules.h"
#include "shell/bag/bag_store.h"

namespace {

using engine::Color;

constexpr Color 黄 = Color::rgb(255, 235, 4);
constexpr std::array 品质名{"甲", "乙", "丙"};
// The position is the tab's number less one: tab 1 shows VSCR_培养 and tab 7 VSCR_共修. 打开btn counts
// on this order and on there being seven.
constexpr std::array 列表{"VSCR_培养", "VSCR_修炼", "VSCR_突破", "VSCR_易筋", "VSCR_岚誉", "VSCR_招募", "VSCR_共修"};
template <class 品质>
std::string 品质文字(品质 q) {
  // Works for an enumeration whose values run 甲, 乙, 丙 from 0; at throws for a value outside the
  // three.
  return 品质名.at(static_cast<int>(q));
}

// Calling front on an empty vector is undefined, so a record without pictures gives an empty
// picture instead.
engine::Picture 首图(const std::vector<engine::Picture>& icons) {
  return icons.empty() ? engine::Picture{} : icons.front();
}

// The general decimal text of a value: no trailing zeros.
std::string 通用(float value) { return fmt::format("{}", value); }

}  // namespace

弟子UIBase::弟子UIBase()
    : 培养页面(外观{.选中 = 黄,
                    .可培养 = 黄,
                    .增加 = Color::green,
                    .减少 = Color::red,
                    .强调 = "red",
                    .接受 = "green",
                    .放弃 = "red",
                    .标出选中 = true,
                    .空箭头取背景色 = false}) {}

void 弟子UIBase::created() {
  培养页面::created();
  // The seven tabs, since no list of buttons is kept.
  operation("打开当前列表", [](int tab) { notify("打开当前列表", std::to_string(tab)); });
}

// It does not observe "刷新列表".
void 弟子UIBase::初始化() {
  using Data = const Notification&;
  auto& centre = NotificationCenter::DefaultCenter();
  // Registers a handler that does nothing, for names this screen hears but does not answer.
  const auto none = [&](const std::string& name) { centre.AddObserver(*this, name, [](Data) {}); };
  centre.AddObserver(*this, "打开当前列表", [this](Data d) {
    当前BTN页id = d.data.text();
    打开btn(当前BTN页id);
  });
  centre.AddObserver(*this, "查看弟子信息", [this](Data d) {
    // The current disciple must be set first, because the next call reads it back through 培养弟子id.
    设当前弟子(d.data.text());
    显示弟子详情信息(培养弟子id());
  });
  centre.AddObserver(*this, "查看魂魄信息", [this](Data d) {
    当前魂魄id = d.data.text();
    button("BTN_弟子魂魄父物体关闭").show();
    panel("IMG_弟子魂魄详情父物体").show();
    显示魂魄详情信息(当前魂魄id);
  });
  none("传功弟子");
  centre.AddObserver(*this, "培养弟子", [this](Data d) { 培养弟子(d.data.text()); });
  // Builds a handler that opens another screen and passes the id on to it. With 记下 the disciple
  // also becomes this screen's current one; 突破UI and 阅历升级UI open without changing it. The handler
  // keeps the bare pointer screen, so the name given must be a string literal or live as long.
  const auto 打开 = [this](const char* screen, bool 记下) {
    return [this, screen, 记下](Data d) {
      if (记下) 设当前弟子(d.data.text());
      UIManager::instance->OpenUI(screen, d.data.text());
    };
  };
  centre.AddObserver(*this, "弟子根骨", 打开("根骨UI", true));
  centre.AddObserver(*this, "弟子丹药", 打开("丹药UI", true));
  centre.AddObserver(*this, "弟子突破", 打开("突破UI", false));
  none("弟子武学");
  centre.AddObserver(*this, "弟子易筋", 打开("易筋UI", true));
  none("弟子声望");
  none("弟子行侠");
  // Recruits straight from the row, without the pop-up that 招募 shows, and refreshes the list
  // whether or not it worked.
  centre.AddObserver(*this, "弟子招募", [this](Data d) {
    弟子管理器::弟子招募方法(d.data.text());
    list("VSCR_招募").Init();
  });
  centre.AddObserver(*this, "弟子阅历升级", 打开("阅历升级UI", false));
  none("丹药道具信息");
  打开btn("1");
}

// A list that waits to be built is hidden already, and is built as its tab is first chosen.
void 弟子UIBase::打开btn(const std::string& BtnId) {
  // Everything is hidden before one list is shown, so two lists are not visible at once.
  for (const auto* name : 列表) {
    if (已有(name)) scrollView(name).hide();
  }
  const auto tab = engine::tryParseInt(BtnId);
  for (int i = 1; i <= 7; ++i) {
    // An empty optional equals no number, so an id that cannot be parsed leaves all the tabs
    // unselected.
    if (const auto 页签 = node().findChild(fmt::format("HSCR_弟子按钮列表/页签{}", i)))
      页签.setLook("selected", tab == i);
  }
  // Text that is no number, or a number outside 1 to 7, stops here with the lists hidden; the
  // index below relies on this check.
  if (!tab || *tab < 1 || *tab > 7) return;
  scrollView(列表.at(*tab - 1)).show();
  list(列表.at(*tab - 1)).Init();
}

void 弟子UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  const auto is = [&](std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
  };
  // A true result means that the training page has dealt with the button, so the rest of the chain
  // is passed over.
  if (培养按钮(name)) {
  } else if (name == "BTN_培养返回") {
    // While auto-training runs the button does nothing, and the training page stays open.
    if (!是否开始自动培养) {
      panel("HSCR_弟子按钮列表").show();
      panel("IMG_培养父物体").hide();
    }
  } else if (name == "BTN_弟子天赋武功") {
    engine::log("BTN_弟子天赋武功");
    panel("IMG_弟子天赋武功父物体").show();
    button("BTN_弟子武功详情关闭1").show();
    显示弟子天赋武功信息();
  } else if (name == "BTN_弟子魂魄天赋武功") {
    panel("IMG_弟子天赋武功父物体").show();
    button("BTN_弟子武功详情关闭1").show();
    当前天赋武功id = 所有弟子魂魄Config::get弟子魂魄data(engine::tryParseInt(当前魂魄id).value_or(0)).武功id;
    显示魂魄天赋武功信息();
  } else if (name == "BTN_弟子魂魄招募") 招募();
  else if (name == "BTN_招募魂魄详情返回") panel("IMG_招募魂魄弹出框").hide();
  else if (is({"BTN_弟子详情关闭1", "BTN_弟子详情关闭", "BTN_弟子详情返回"})) {
    // The panel and its BTN_弟子详情关闭1 are shown together, so each way of closing must hide both. The
    // soul and art panels below follow the same rule.
    panel("IMG_弟子详情父物体").hide();
    button("BTN_弟子详情关闭1").hide();
  } else if (is({"BTN_弟子魂魄父物体关闭", "BTN_弟子魂魄详情关闭", "BTN_弟子魂魄详情中关闭", "BTN_弟子魂魄详情返回"})) {
    panel("IMG_弟子魂魄详情父物体").hide();
    button("BTN_弟子魂魄父物体关闭").hide();
  } else if (is({"BTN_弟子武功详情关闭1", "BTN_弟子武功详情关闭", "BTN_弟子武功详情返回"})) {
    panel("IMG_弟子天赋武功父物体").hide();
    button("BTN_弟子武功详情关闭1").hide();
  }
  // "BTN_返回" closes the screen, as on every older screen.
  UIBase::点击按钮(btn);
}

// An id that names no owned disciple shows the default record: empty texts, no picture, no art.
void 弟子UIBase::显示弟子详情信息(const std::string& id) {
  const auto d = 弟子Model::getId获取当前已有弟子(id);
  当前天赋武功id = "";  // No disciple of this generation is given an innate art.
  button("BTN_弟子详情关闭1").show();
  panel("IMG_弟子详情父物体").show();
  image("IMG_弟子图片").set(首图(d->List弟子icon));
  text("TEXT_弟子详情血量").set("血：" + 通用(d->Hp总));
  text("TEXT_弟子详情攻击力").set("功：" + 通用(d->Atk总));
  text("TEXT_弟子详情防守").set("防：" + 通用(d->Def总));
  text("TEXT_弟子详情内力").set("内：" + 通用(d->NeiL总));
  text("TEXT_弟子详情等级").set(d->等级);
  text("TEXT_弟子详情名字").set(d->名字);
  // The default record's grade is 甲, so without this test an unknown disciple would be shown as 甲.
  text("TEXT_弟子详情品质").set(d->名字.empty() ? "" : 品质文字(d->品质));
  // The description comes from the table of souls under the same id, not from the disciple's own
  // 弟子介绍.
  text("TEXT_弟子详情简介").set(所有弟子魂魄Config::get弟子魂魄data(engine::tryParseInt(id).value_or(0)).简介);
  text("TEXT_弟子天赋武功名字").set("");
  text("TEXT_弟子身价").set(d->身价);
  button("BTN_弟子天赋武功").image().set({});
}

void 弟子UIBase::显示魂魄详情信息(const std::string& id) {
  // The buttons keep their state from the soul shown before, so all four are hidden before the
  // right ones are chosen.
  for (const auto* name : {"BTN_弟子魂魄突破", "BTN_弟子魂魄招募", "BTN_弟子魂魄详情关闭", "BTN_弟子魂魄详情中关闭"})
    button(name).hide();
  const auto s = 弟子Model::getId获取当前已有魂魄(id);
  // The state is read as stored and not worked out here; 转化招募list is what compares the soul count
  // with the threshold.
  if (s->招募情况 == 招募情况::可招募) {
    button("BTN_弟子魂魄招募").show();
    button("BTN_弟子魂魄详情关闭").show();
  } else {
    button("BTN_弟子魂魄详情中关闭").show();
  }
  image("IMG_弟子魂魄图片").set(首图(s->List弟子魂魄icon));
  // The stats shown are those of the table's row; the owned soul gives only its picture and its
  // recruiting state.
  const auto row = 所有弟子魂魄Config::get弟子魂魄data(engine::tryParseInt(id).value_or(0));
  text("TEXT_弟子魂魄详情血量").set(row.Hp);
  text("TEXT_弟子魂魄详情攻击力").set(row.Atk);
  text("TEXT_弟子魂魄详情防守").set(row.Def);
  text("TEXT_弟子魂魄详情内力").set(row.NeiL);
  text("TEXT_弟子魂魄详情名字").set(row.名字);
  text("TEXT_弟子魂魄详情品质").set(row.名字.empty() ? "" : 品质文字(row.品质));
  text("TEXT_弟子魂魄详情简介").set(row.简介);
  text("TEXT_弟子魂魄身价").set(row.身价);
}

// No disciple of this generation is given an innate art, so the panel shows empty texts.
void 弟子UIBase::显示弟子天赋武功信息() {
  image("IMG_弟子武功图片").set({});
  for (const auto* name : {"TEXT_弟子武功品质", "TEXT_弟子武功名字", "TEXT_弟子武功等级", "TEXT_弟子武功详情简介",
                           "TEXT_弟子武功攻击范围"})
    text(name).set("");
  text("TEXT_弟子武功破招").set("属性未添加");
}

void 弟子UIBase::显示魂魄天赋武功信息() {
  image("IMG_弟子武功图片").set({});
  text("TEXT_弟子武功破招").set("属性未添加");
}

// The pop-up shows only a recruit that took place, with what the soul showed before it went.
void 弟子UIBase::招募() {
  // Copies the record itself, not the shared pointer, so that what the recruit changes in the soul
  // does not reach the pop-up.
  const auto 魂魄 = *弟子Model::getId获取当前已有魂魄(当前魂魄id);
  const bool 成功 = 弟子管理器::弟子招募方法(当前魂魄id);
  // Runs before the result is tested, so a failed recruit refreshes the list as well.
  list("VSCR_招募").Init();
  if (!成功) return;
  panel("IMG_招募魂魄弹出框").show();
  招募显示弹出框信息(魂魄);
}

void 弟子UIBase::招募显示弹出框信息(const 弟子魂魄Data& 魂魄) {
  image("IMG_招募魂魄图片").set(首图(魂魄.List弟子魂魄icon));
  const auto row = 所有弟子魂魄Config::get弟子魂魄data(魂魄.id);
  text("TEXT_招募魂魄详情血量").set(row.Hp);
  text("TEXT_招募魂魄详情攻击力").set(row.Atk);
  text("TEXT_招募魂魄详情防守").set(row.Def);
  text("TEXT_招募魂魄详情内力").set(row.NeiL);
  // The soul's own name stands in when the table's row has none.
  text("TEXT_招募魂魄详情名字").set(row.名字.empty() ? 魂魄.名字 : row.名字);
  text("TEXT_招募魂魄详情品质").set(品质文字(魂魄.品质));
}

// The training page highlights the multiplier in force.
void 弟子UIBase::培养弟子(const std::string& id) {
  // The calls below take no id, so the current disciple has to be set before them.
  设当前弟子(id);
  panel("HSCR_弟子按钮列表").hide();
  panel("IMG_培养父物体").show();
  高亮倍数();
  text("TEXT_培养类型").set("");
  text("TEXT_自动培养次数显示").set("");
  培养弟子页面刷新();
  属性增减赋值空();
}

void 弟子UIBase::刷新弟子外观(const 弟子Data& d) { image("IMG_培养弟子头像").set(首图(d.List弟子icon)); }

void 自动培养按钮C::created() {
  // Parts are found by position: the button on the node's first child, the tick as the button's
  // third. Moving them in the layout breaks this.
  button = node().child(0).button();
  选择图片 = button.child(2);
  // The pair is the condition's whole identity in 弟子Model; a setting left out counts as 0.
  属性 = {node().setting("增加属性", 0), node().setting("减少属性", 0)};
  button.onClick([this] { 添加或清除培养条件(); });
}

// The tick is read from 弟子Model each time, not remembered here, so it is right again whenever the
// component is enabled.
void 自动培养按钮C::刷新选择图片是否打开() const { 选择图片.show(弟子Model::返回是否有当前属性(属性)); }

// A click flips the condition: one that is present is removed, one that is absent is added, and
// the tick is then read afresh.
void 自动培养按钮C::添加或清除培养条件() const {
  if (弟子Model::返回是否有当前属性(属性)) 弟子Model::自动培养清除当前属性(属性);
  else 弟子Model::add当前属性(属性);
  刷新选择图片是否打开();
}
