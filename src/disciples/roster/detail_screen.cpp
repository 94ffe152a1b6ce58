/*
 * Fills one panel in two ways, for an owned disciple or for a kind at level 1. The static ID and
 * record are set before the panel opens, and a null record is what marks a preview. Data common to
 * both is filled from the ID first; then either the record or fixed starting values complete the
 * page.
 */
#include "disciples/roster/detail_screen.h"

#include "data/art_table.h"
#include "data/disciple_table.h"
#include "disciples/breakthrough/breakthrough_screen.h"
#include "equipment/art_growth/comprehension_screen.h"
#include "shell/player/resources.h"

// The ID is copied before the pointer is moved away. A null disciple opens nothing and leaves the
// former choice in place.
void 弟子详情C::查看(新弟子数据C::弟子指针 弟子) {
  if (!弟子) return;
  查看弟子ID = 弟子->唯一ID;
  弟子_ = std::move(弟子);
  打开();
}

void 弟子详情C::预览(int 弟子ID) {
  查看弟子ID = 弟子ID;
  弟子_ = nullptr;
  打开();
}

// It may still be shown beneath the opener, and only showing it anew fills it.
void 弟子详情C::打开() {
  if (instance) instance->node().hide();
  UIManager::instance->OpenUI_不关闭其他UI("弟子详情面板");
}

void 弟子详情C::created() {
  instance = this;
  弟子资料页::created();
  operation("参悟天赋武功", [this] { 参悟天赋武功(); });
}

void 弟子详情C::数据填充() {
  填充弟子资料(查看弟子ID);
  text("敏捷").set(GameConfig::get弟子元Data(查看弟子ID).敏捷);
  text("气势").set("{}(气势)", 资源管理器::气势);
  const auto& 天赋 = 武功Config::查看天赋武功元数据(GameConfig::get弟子基础成长Data(查看弟子ID).天赋武功id);
  text("T天赋武功目标数").set("目标数:{}", 天赋.武功范围);
  // Comprehension needs an owned disciple, so a preview hides its button, and 参悟天赋武功 checks the
  // record again.
  button("参悟按钮").show(弟子_ != nullptr);
  if (弟子_) 填充已有弟子(*弟子_);
  else 填充预览();
}

// These are the starting values of a new disciple: level 1 for it and its innate art, and 0 for
// experience, breakthroughs and meridians.
void 弟子详情C::填充预览() const {
  text("T成长").set(新弟子数据C::获取弟子成长评级(查看弟子ID));
  text("T类型").set(新弟子数据C::获取弟子类型(查看弟子ID));
  for (const auto* 名字 : {"弟子等级", "天赋武功等级"}) text(名字).set(1);
  for (const auto* 名字 : {"弟子经验值", "max经验", "突破数"}) text(名字).set(0);
  slider("S_经验条").set(0);
  text("T经脉").set("0重");
}

void 弟子详情C::填充已有弟子(const 弟子newData& 弟子) {
  执行填充(弟子);
  // The cast keeps the fraction, so 50 of 200 gives 0.25; a maximum of 0 would divide by zero and
  // gives an empty bar instead.
  slider("S_经验条").set(弟子.max经验() > 0 ? static_cast<float>(弟子.弟子经验值) / 弟子.max经验() : 0);
  text("T经脉").set("{}重", 弟子.已经激活大经脉num);
  text("天赋武功等级").set(弟子.天赋武功等级);
  // Only those in the lineup have panel values, so the base values stand here.
  text("面板攻击").set(engine::toText(弟子.基础攻));
  text("面板防御").set(engine::toText(弟子.基础防));
  text("面板血量").set(engine::toText(弟子.基础血));
  text("面板内力").set(engine::toText(弟子.基础内));
}

void 弟子详情C::点击按钮(Button btn) {
  // Closing bypasses the handler of 弟子资料页 and returns before the other names are tested.
  if (btn.name() == "关闭弟子详情按钮") {
    UI基类::点击按钮(btn);
    return 关闭页面();
  }
  弟子资料页::点击按钮(btn);
  if (btn.name() == "天性按钮") 查看天性();
}

void 弟子详情C::查看天性() const { 弟子突破C::打开(弟子突破C::预览, 查看弟子ID); }

void 弟子详情C::参悟天赋武功() const {
  if (弟子_) 参悟C::打开天赋武功(弟子_->唯一ID);
}
