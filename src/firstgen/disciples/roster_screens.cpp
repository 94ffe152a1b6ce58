/*
 * Connects three older screens to the models behind them: they find their widgets by name in
 * created, and 初始化 resets what they show. List rows reach the roster and the recruitment screen by
 * notifications carrying a disciple's id as text, and the roster passes its chosen id on as the
 * next screen's info text. The tavern pays for a batch, lets 抽卡Model draw it, then reads the
 * result back from that model's containers. Those must therefore be cleared before the draw and
 * read before the next one. The lines of the yield come from the object pool and put themselves
 * back on a notification.
 */
#include "firstgen/disciples/roster_screens.h"

#include <fmt/core.h>

#include "core/ui/older/object_pool.h"
#include "core/ui/older/tip.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/calendar.h"
#include "engine/checked.h"
#include "engine/log.h"
#include "firstgen/disciples/old_rules.h"
#include "firstgen/disciples/tavern_draw.h"
#include "shell/player/resources.h"

namespace {

using Data = const Notification&;

void 提示(std::string_view 文字) { UI提示C::instance->UI通用提示(engine::Seconds(2), 文字); }

// The grade's value is the index, so the names must stand in the order of 弟子品质; a grade without an
// entry makes at() throw.
std::string 品质名(弟子品质 q) {
  constexpr std::array 名{"甲", "乙", "丙"};
  return 名.at(static_cast<int>(q));
}

}  // namespace

// The tabs are bound once: binding them at every opening would open a page once more at each.
void 弟子UIBaseNew::created() {
  UIBase::created();
  const auto 按钮 = node().descendant("弟子按钮array");
  // Child i of the button array opens page i, so the buttons in the scene must follow the order of
  // 弟子页面UI and be at least as many.
  for (int i = 0; i < static_cast<int>(弟子页面UI.size()); ++i) {
    btn弟子按钮Array.push_back(按钮.child(i).button());
    btn弟子按钮Array.back().onClick([this, i] { 打开页面(i); });
  }
}

void 弟子UIBaseNew::初始化() {
  auto& centre = NotificationCenter::DefaultCenter();
  centre.AddObserver(*this, "选择当前弟子", [this](Data d) {
    if (const auto id = engine::tryParseInt(d.data.text())) 选择当前弟子(*id);
  });
  centre.AddObserver(*this, "弟子UI刷新", [this](Data) { list("VSCR_弟子").Init(); });
  // The old choice is dropped here and in the model before Init, so that the list is not filled
  // with the last selection still in place.
  id当前弟子 = -1;
  弟子Model::清除弟子UI弟子选择数据();
  list("VSCR_弟子").Init();
}

void 弟子UIBaseNew::选择当前弟子(int id) {
  id当前弟子 = id;
  弟子Model::更改弟子UI弟子选择数据(id);
  list("VSCR_弟子").Init();
}

// Page 0, recruitment, needs no disciple; the others refuse while the id is −1. With i = 1 and
// disciple 7 chosen it opens "培养UI" with the info text "7", so each tab name plus "UI" must match
// a registered screen.
void 弟子UIBaseNew::打开页面(int i) {
  if (i == 0) return UIManager::instance->OpenUI("招募UI");
  if (id当前弟子 == -1) return 提示("清先选择灵兽");
  UIManager::instance->OpenUI(std::string(弟子页面UI.at(i)) + "UI", std::to_string(id当前弟子));
}

void 招募UIBaseNew::初始化() {
  NotificationCenter::DefaultCenter().AddObserver(*this, "招募弟子", [this](Data d) {
    if (const auto id = engine::tryParseInt(d.data.text())) 招募弟子(*id);
  });
  list("VSCR_弟子招募").Init();
}

// Whether the souls suffice is asked again here, whatever the row showed. The list is refilled
// after success and failure alike.
void 招募UIBaseNew::招募弟子(int id) {
  当前弟子id = id;
  engine::log("当前弟子id == {}", id);
  if (弟子管理器::返回是否可招募(id)) {
    弟子管理器::招募弟子(id);
    const auto d = 弟子Model::get弟子Data(id);
    提示("招募到" + 品质名(d->品质) + "级弟子: " + d->名字);
  } else {
    提示("该魂魄数量不足,招募失败");
  }
  list("VSCR_弟子招募").Init();
}

// The name handed to the base is the notification on which 弟子UIBaseNew refills its list.
void 招募UIBaseNew::点击按钮(engine::Button btn) { UIBase::点击按钮(btn, "弟子UI刷新"); }

void 酒馆UIBaseNew::created() {
  UIBase::created();
  酒馆活动 = node().descendant("酒馆活动");
  获得显示父物体 = node().descendant("获得显示父物体");
  text酒馆获得 = node().descendant("text酒馆获得");
  for (const auto& 名 : node().descendant("text活动弟子array").children()) text活动弟子array.push_back(名.text());
  // The template must be registered before 显示获得 asks the pool for a line; text酒馆获得C gives its node
  // back under the same number.
  物体池::登记模板(获得行编号, text酒馆获得);
}

void 酒馆UIBaseNew::初始化() {
  刷新活动();
  回收();
}

// A day that is not featured grants no featured souls: the ids of the last featured day are dropped.
void 酒馆UIBaseNew::刷新活动() {
  const auto& model = *抽卡Model::instance;
  if (!model.判断今日是否活动日(engine::calendar::now())) {
    酒馆活动.hide();
    当前活动弟子id.clear();
    return;
  }
  酒馆活动.show();
  const auto ids = model.get今天的活动弟子idList();
  当前活动弟子id = ids.value_or(std::vector<int>{});
  for (std::size_t i = 0; i < text活动弟子array.size(); ++i) {
    // One text is shown for each featured disciple and the spare ones are hidden: a Monday fills
    // one, a Wednesday two.
    const bool 有 = ids && i < ids->size();
    text活动弟子array[i].show(有);
    if (有) text活动弟子array[i].set(弟子Model::get弟子Data(ids->at(i))->名字);
  }
}

void 酒馆UIBaseNew::回收() {
  // Nothing is removed here directly: each line hears the notification and returns its own node to
  // the pool.
  if (获得显示父物体.childCount() > 0) notify("回收text酒馆获得");
}

void 酒馆UIBaseNew::点击按钮(engine::Button btn) {
  if (btn.name() == "BTN_寻侠一次") 寻侠(1);
  else if (btn.name() == "BTN_寻侠十次") 寻侠(10);
  UIBase::点击按钮(btn);
}

// The gold is checked and spent before anything is drawn; ten draws at 300 cost 3000. The last
// batch's results are cleared next, or they would be listed again. The featured disciples are read
// anew because the day may have changed since the tavern was opened.
void 酒馆UIBaseNew::寻侠(int 次数) {
  auto& model = *抽卡Model::instance;
  if (!model.判断元宝是否满足抽卡要求(次数)) return 提示("您的元宝不足");
  资源管理器::消耗元宝(次数 * model.抽卡一次金额);
  notify("首页刷新");
  model.清除该次抽卡列表();
  刷新活动();
  const std::optional<std::vector<int>> 活动 =
      当前活动弟子id.empty() ? std::nullopt : std::optional<std::vector<int>>(当前活动弟子id);
  if (次数 == 1) model.抽卡一次(活动);
  else model.抽卡十次(活动);
  显示获得();
}

// Souls are summed by id within the batch, so ten draws on a featured day give one line for each
// featured disciple, not ten. Featured souls come first, then new disciples, then the souls of
// those already owned.
void 酒馆UIBaseNew::显示获得() {
  回收();
  const auto& model = *抽卡Model::instance;
  const auto 行 = [&](const std::string& 文字) {
    const auto line = 物体池::获取物体对象(获得行编号);
    line.setParent(获得显示父物体);
    line.raise();  // A line given back keeps its old place: it goes after those already shown.
    line.find<text酒馆获得C>()->显示获得(文字);
  };
  const auto 名 = [](int id) {
    const auto d = 弟子Model::get弟子Data(id);
    return d->名字 + "(" + 品质名(d->品质) + ")";
  };
  for (const auto& [id, count] : model.活动魂魄Dic) 行(fmt::format("获得魂魄:{}{}个（活动）", 名(id), count));
  for (const int id : model.抽中弟子列表) 行("获得弟子:" + 名(id));
  for (const auto& [id, count] : model.抽中魂魄Dic) 行(fmt::format("获得魂魄:{}{}个", 名(id), count));
}

void text酒馆获得C::created() {
  NotificationCenter::DefaultCenter().AddObserver(
      *this, "回收text酒馆获得", [this](Data) { 物体池::放回物体对象(酒馆UIBaseNew::获得行编号, node()); });
}

void text酒馆获得C::显示获得(std::string_view text) const { node().text().set(text); }
