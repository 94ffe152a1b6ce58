/*
 * Plays the dice game and the exchange page on top of the manager's static state. A throw swaps
 * the throw button for harvest and re-throw, and a harvest swaps them back. The exchange page is
 * built on first use, and choosing a row there sends a notification whose id selects the disciple
 * that the spending button raises. Handlers change the state first and then redraw the texts and
 * lists that depend on it.
 */
#include "firstgen/daily/six_immortals_screen.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "firstgen/campaign/fate_experience.h"
#include "firstgen/daily/six_immortals.h"
#include "firstgen/disciples/old_store.h"
#include "shell/player/resources.h"

namespace {

using M = 桃谷六仙管理器;

}  // namespace

void 桃谷六仙UIBaseNew::created() {
  UIBase::created();
  for (int i = 0; i < static_cast<int>(T六仙显示.size()); ++i) T六仙显示.at(i) = text(fmt::format("TEXT_六仙{}", i));
  T仙缘值 = text("TEXT_仙缘值");
  T继续投掷次数 = text("TEXT_继续投掷次数");
  T投掷次数 = text("TEXT_投掷次数");
  T获得仙缘数量 = text("TEXT_获得仙缘数量");
  node().whenPartsBuilt([this](const engine::Node& part) {
    if (part.name() == "IMG_兑换仙缘") 接上兑换仙缘(part);
  });
}

void 桃谷六仙UIBaseNew::初始化() {
  observe(*this, "选择当前仙缘弟子", [this](int id) { 选择当前仙缘弟子(id); });
  // Without a reset the buttons are left alone, so dice thrown earlier today and not yet harvested
  // keep their harvest and re-throw choice.
  if (M::判断是否重置()) 投掷按钮(true);
  刷新当前资源仙缘值();
  刷新六仙();
  if (兑换仙缘obj) 兑换仙缘obj.hide();
}

// The exchange waits to be built until the player first opens it, and then shows what the screen last showed.
void 桃谷六仙UIBaseNew::接上兑换仙缘(const engine::Node& part) {
  兑换仙缘obj = part;
  T兑换页仙缘值 = 兑换仙缘obj.descendant("TEXT_兑换页仙缘值").text();
  T兑换页仙缘值.set(仙缘显示);
}

// The two sets exclude each other. Hiding the throw button until the harvest keeps a new throw
// from overwriting a yield that is still on offer.
void 桃谷六仙UIBaseNew::投掷按钮(bool 可投掷) {
  button("BTN_投掷").show(可投掷);
  button("BTN_收获").show(!可投掷);
  button("BTN_继续投掷").show(!可投掷);
}

void 桃谷六仙UIBaseNew::刷新当前资源仙缘值() {
  仙缘显示 = fmt::format("当前仙缘:{}", 资源管理器::仙缘);
  T仙缘值.set(仙缘显示);
  // The exchange page's text can be reached only once that page has been built.
  if (兑换仙缘obj) T兑换页仙缘值.set(仙缘显示);
  T投掷次数.set("投掷:" + M::返回投掷显示());
  T继续投掷次数.set("继续投掷:" + M::返回继续投掷显示());
  T获得仙缘数量.set(fmt::format("可获得仙缘:{}", M::收获仙缘数量));
}

void 桃谷六仙UIBaseNew::刷新六仙() {
  const auto 面 = M::返回六仙显示();
  for (std::size_t i = 0; i < 面.size(); ++i) T六仙显示.at(i).set(面.at(i));
}

void 桃谷六仙UIBaseNew::刷新弟子列表() {
  scrollView("VSCR_仙缘弟子").show();
  list("VSCR_仙缘弟子").Init();
}

void 桃谷六仙UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_投掷") 新投掷();
  else if (name == "BTN_收获") 收获仙缘();
  else if (name == "BTN_继续投掷") 继续投掷();
  else if (name == "BTN_兑换仙缘") 兑换仙缘();
  else if (name == "BTN_消耗仙缘") 消耗仙缘升级();
  else if (name == "BTN_关闭仙缘兑换" && 兑换仙缘obj) 兑换仙缘obj.hide();
  UIBase::点击按钮(btn);
}

void 桃谷六仙UIBaseNew::新投掷() {
  if (!M::判断是否可以新投掷()) return toast("今日的投掷已达上限");
  M::新投掷();
  刷新六仙();
  刷新当前资源仙缘值();
  投掷按钮(false);
}

void 桃谷六仙UIBaseNew::收获仙缘() {
  M::收获仙缘();
  投掷按钮(true);
  刷新当前资源仙缘值();
}

void 桃谷六仙UIBaseNew::继续投掷() {
  if (!M::判断是否可以继续投掷()) return toast("今日的继续投掷已达上限");
  // With six peaches a re-throw would change no die but still use up one of the day's re-throws.
  if (M::判断六仙是否满桃()) return toast("当前可获得最大仙缘,请收获");
  M::继续投掷();
  刷新六仙();
  刷新当前资源仙缘值();
}

void 桃谷六仙UIBaseNew::兑换仙缘() {
  // The show() below relies on the callback set in created() having filled 兑换仙缘obj by then.
  if (!兑换仙缘obj) 部分("IMG_兑换仙缘");
  兑换仙缘obj.show();
  初始化列表页();
  刷新弟子列表();
}

void 桃谷六仙UIBaseNew::初始化列表页() {
  // 消耗仙缘升级 reads -1 as no disciple chosen.
  id选择当前仙缘弟子 = -1;
  弟子Model::清除弟子UI弟子选择数据();
}

void 桃谷六仙UIBaseNew::选择当前仙缘弟子(int id) {
  id选择当前仙缘弟子 = id;
  data弟子 = 弟子Model::getId获取当前已有弟子(id);
  弟子Model::更改弟子UI弟子选择数据(id);
  // A row's background is picked while the row is built, so a changed choice shows only after the
  // list is set up again.
  刷新弟子列表();
}

// A raise needs a disciple chosen on this showing of the page: the record kept from before, or the blank one of a
// screen on which nobody was ever chosen, belongs to no choice that the player sees.
void 桃谷六仙UIBaseNew::消耗仙缘升级() {
  if (id选择当前仙缘弟子 == -1) return toast("请选择弟子");
  auto& 弟子 = *data弟子;
  const int f = 资源管理器::仙缘;
  // With 30 of 100 experience, 70 is missing. A pool of 50 is spent whole and gives 80 of 100; a
  // pool of 90 raises the level, spends 70 and keeps 20. One press raises one level at most.
  const int 还需 = 弟子.max仙缘经验 - 弟子.now仙缘经验;
  if (f < 1) {
    toast("仙缘不足");
  } else if (f < 还需) {
    弟子.now仙缘经验 += f;
    资源管理器::use仙缘(f);
  } else {
    ++弟子.仙缘等级;
    // Looked up after the increment, so this is the threshold of the new level.
    弟子.max仙缘经验 = Tool仙缘经验处理::返回仙缘的max仙缘经验(弟子.仙缘等级);
    弟子.now仙缘经验 = 0;
    弟子.记录消耗仙缘 += 还需;
    资源管理器::use仙缘(还需);
    toast("弟子{}仙缘等级升级", 弟子.名字);
  }
  刷新弟子列表();
  刷新当前资源仙缘值();
}
