/*
 * Collects refining materials in a local preview and sends the counts of all three grades in one
 * request. 本地填充 starts the preview over from the piece and the bag; it runs on opening, on giving
 * up and after a successful reply. Until that reply the bag and the piece stay untouched, so
 * dropping a preview costs nothing. A material button that is held down feeds the same 投入材料
 * through the static instance.
 */
#include "equipment/workshop/refine_screen.h"

#include "core/net/answer.h"
#include "core/ui/quality_icon.h"
#include "equipment/workshop/workshop.h"
#include "shell/bag/bag_store.h"

namespace {

constexpr int 材料种数 = 装备精炼::材料exp.size();
constexpr auto 连投间隔 = 0.15s;

const char* 属性名(装备类型 品种) {
  if (品种 == 装备类型::武器) return "攻击";
  return 品种 == 装备类型::衣服 ? "防御" : "血量";
}

}  // namespace

void 装备精炼C::created() {
  UI基类::created();
  instance = this;
  operation("投入材料", [this](int n) { 投入材料(n); });
  operation("投入十个材料", [this](int n) { 投入十个材料(n); });
}

void 装备精炼C::enabled() {
  装备_ = 装备管理C::选中装备();
  if (!装备_) return 关闭页面();
  if (装备_->等级 < 装备精炼::所需装备等级) return 装备工坊::拒绝进入(*this, "十级后方可精炼");
  UI基类::enabled();
}

void 装备精炼C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "精炼按钮") 精炼按钮();
  else if (name == "BTN确定精炼") panel("精炼升级面板").hide();
  else if (name == "放弃按钮") 本地填充();
}

// The id depends on the piece's main attribute as well as on the grade, so 装备_ must be set first.
int 装备精炼C::材料ID(int 档次) const { return 装备精炼::材料ID(static_cast<int>(装备_->主属性()), 档次); }

void 装备精炼C::本地填充() {
  预览 = {装备_->精炼等级, 装备_->now精炼值};
  材料对应使用数量 = {};
  for (int i = 0; i < 材料种数; ++i) {
    材料剩余.at(i) = 背包config::获取道具数量(材料ID(i));
    icon(fmt::format("材料{}图", i + 1)).初始化(通用品质图显示::道具, 材料ID(i));
  }
  执行填充(背包config::返回精炼材料(装备_->主属性()));
  执行填充(*装备_);
  显示预览();
  显示操作(装备_->精炼等级 < 装备精炼::最高等级);
}

void 装备精炼C::显示预览() const {
  for (int i = 0; i < 材料种数; ++i) text(fmt::format("材料{}num", i + 1)).set(材料剩余.at(i));
  text("精炼等级").set(预览.等级);
  text("now精炼值").set(预览.经验);
  text("max精炼值").set(预览.所需经验());
  image("进度条").setFill(static_cast<float>(预览.经验) / 预览.所需经验());
}

void 装备精炼C::显示操作(bool 可精炼) const {
  panel("进度条bg").show(可精炼);
  for (const auto* name : {"精炼按钮", "放弃按钮", "点击0", "点击1", "点击2", "投入10个0", "投入10个1", "投入10个2"})
    button(name).show(可精炼);
}

// The top level is reached long before a count outgrows its 16 bits in the request.
void 装备精炼C::使用材料方法(int n, int num) {
  const int 档次 = n - 1;
  // The bag's count does not fall while materials are put in, so those already in the preview are
  // subtracted: with 25 in the bag and 20 put in, ten more are refused but a single one is
  // accepted.
  if (背包config::获取道具数量(材料ID(档次)) - 材料对应使用数量.at(档次) < num) return toast("已没有该材料");
  if (材料剩余.at(档次) < 1) return toast("材料不足啦");
  if (预览.已满()) return toast("精炼已达到最大等级");

  材料对应使用数量.at(档次) += num;
  材料剩余.at(档次) -= num;
  预览.增加(装备精炼::材料exp.at(档次) * num);
  显示预览();
}

void 装备精炼C::精炼按钮() {
  // One grade above zero is enough; the others are sent as zeros.
  if (std::ranges::max(材料对应使用数量) > 0) 向服务器发送精炼();
  else toast("请先放入精炼材料!");
}

void 装备精炼C::向服务器发送精炼() {
  auto 请求 = Frame(183).i64(装备_->唯一ID);
  for (const int 数量 : 材料对应使用数量) 请求.i16(数量);
  精炼返回处理(服务器请求C::提交byte(请求.u8(0)));
}

void 装备精炼C::精炼返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,装备精炼未成功,请稍后重试!")) return;
  const int 等级 = reply.i16();
  const int 经验 = reply.i32();
  const auto 剩余 = reply.list(材料种数, &Reply::i32);

  // Has to be worked out before the piece takes its new level in the next line. A rise in either
  // the reply or the preview counts.
  const bool 是否升级 = std::max(等级, 预览.等级) > 装备_->精炼等级;
  装备_->精炼等级 = 等级;
  装备_->now精炼值 = 经验;
  // The server's remaining counts go into the bag before 本地填充 reads them back for the new preview.
  for (int i = 0; i < 材料种数; ++i) 背包config::修改物品数量(材料ID(i), 剩余.at(i));
  装备工坊::属性已变(*装备_);

  if (是否升级) 显示升级面板();
  toast("精炼成功!");
  本地填充();
}

void 装备精炼C::显示升级面板() const {
  panel("精炼升级面板").show();
  text("T装备升级名字").set(装备_->名字());
  text("T装备升级等级").set(装备_->精炼等级);
  text("T装备精炼提升").set("{}提升到了{}", 属性名(装备_->主属性()), 装备_->主数值());
  text("T装备精炼已达最高").show(装备_->精炼等级 == 装备精炼::最高等级);
}

void 精练填充Point::created() {
  事件 = node().setting<int>("事件");
  node().on(engine::Touch::Down, [this](const engine::TouchEvent&) {
    isPointerDown = true;
    timePressStarted = engine::time::game();
  });
  // Sliding off the button ends the hold just as letting go does.
  for (const auto 结束 : {engine::Touch::Up, engine::Touch::Exit})
    node().on(结束, [this](const engine::TouchEvent&) { isPointerDown = false; });
}

void 精练填充Point::frame() {
  // Pressing only starts the clock, so the first material goes in after 0.15 s of holding. The
  // clock restarts with each one, and a frame adds at most one, however long it took.
  if (!isPointerDown || engine::time::game() - timePressStarted < 连投间隔) return;
  timePressStarted = engine::time::game();
  装备精炼C::instance->投入材料(事件);
}
