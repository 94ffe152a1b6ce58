/*
 * Breaks manuals down in two modes that share one confirmation panel. In single mode a row's
 * button notes one 唯一ID; in batch mode the row ticks fill 批量兑换id, the store's list that the
 * records also consult for their tick. Confirming sends the request of the current mode, and a
 * good reply shows the gain and marks the store's list for reading again.
 */
#include "equipment/manuals/exchange_screen.h"

#include "core/net/answer.h"
#include "core/ui/paged_list.h"
#include "equipment/manuals/manual_store.h"
#include "equipment/manuals/manuals_screen.h"

namespace {

using 秘诀数据C::批量兑换id;

constexpr int 勾选 = 0, 取消勾选 = 1;
constexpr int 批量上限 = 255;  // The request counts them in one byte.

void 加入批量(const 拥有秘诀Data& 秘诀) {
  if (秘诀.秘诀进阶数 > 1) return toast("培养过的秘诀不能批量兑换!");
  if (秘诀.已穿戴()) return toast("穿戴中的秘诀不能兑换!");
  // A second tick on the same manual is passed over before the limit is tested, so an id goes into
  // the batch once and a full batch gives no message for it.
  if (秘诀.已选兑换()) return;
  if (engine::count(批量兑换id) >= 批量上限) return toast("一次最多分解{}本秘诀", 批量上限);
  批量兑换id.push_back(秘诀.唯一ID);
}

Frame 批量兑换请求() {
  auto 请求 = Frame(255, 112).u8(批量兑换id.size());
  for (const auto 唯一ID : 批量兑换id) 请求.i64(唯一ID);
  return 请求;
}

}  // namespace

void 秘诀兑换C::created() {
  UI基类::created();
  observe(*this, "点击兑换按钮", [this](int 序号) { 点击兑换按钮(序号); });
}

void 秘诀兑换C::enabled() {
  UI基类::enabled();
  设置模式(false);
}

void 秘诀兑换C::设置模式(bool 批量) {
  批量兑换 = 批量;
  // Switching either way, or showing the page again, drops the picks, so ids ticked earlier cannot
  // go out with a later batch.
  批量兑换id.clear();
  panel("秘诀列表单选").show(!批量);
  // The list to pick several from is built the first time it is asked for.
  批量 ? panel("秘诀列表多选").show() : 收起面板("秘诀列表多选");
  button("确认兑换按钮").show(批量);
  text("T切换模式").set(批量 ? "单个分解" : "批量分解");
  当前列表().刷新页面_越界回首页();
}

void 秘诀兑换C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "切换模式") 切换兑换模式();
  else if (name == "确认兑换按钮") 询问批量兑换();
  else if (name == "BTN取消兑换") panel("确认兑换提示").hide();
  else if (name == "BTN确定兑换") 确认兑换();
  else if (name == "确定兑换结果按钮") panel("兑换结果").hide();
  else if (name == "关闭按钮" && 秘诀UIC::instance) 秘诀UIC::instance->秘诀列表().刷新页面_刷新翻页();
}

void 秘诀兑换C::操作数据源单行(int ID, int 操作序号) {
  const auto 秘诀 = 秘诀数据C::根据序号获得秘诀data(ID);
  if (!秘诀) return;
  if (操作序号 == 勾选) 加入批量(*秘诀);
  else if (操作序号 == 取消勾选) std::erase(批量兑换id, 秘诀->唯一ID);
  当前列表().刷新页面();
}

void 秘诀兑换C::点击兑换按钮(int 序号) {
  const auto 秘诀 = 秘诀数据C::根据序号获得秘诀data(序号);
  if (!秘诀) return;
  if (秘诀->已穿戴()) return toast("穿戴中的秘诀不能分解!");
  待兑换id = 秘诀->唯一ID;
  询问(秘诀->品质 == 品质::金色 ? "（本次分解的是神秘诀）" : "");
}

void 秘诀兑换C::询问批量兑换() const {
  const bool 含甲 = std::ranges::any_of(秘诀数据C::拥有甲秘诀list(), &拥有秘诀Data::已选兑换);
  询问(含甲 ? "（本次分解包含甲秘诀）" : "");
}

void 秘诀兑换C::询问(const char* 警告) const {
  text("T含有甲秘诀提示").set(警告);
  panel("确认兑换提示").show();
}

void 秘诀兑换C::确认兑换() {
  panel("确认兑换提示").hide();
  if (批量兑换) 向服务器发送批量兑换();
  else 向服务器发送兑换();
}

void 秘诀兑换C::向服务器发送兑换() { 单个兑换返回处理(服务器请求C::提交byte(Frame(255, 111).i64(待兑换id))); }

void 秘诀兑换C::向服务器发送批量兑换() { 批量兑换返回处理(服务器请求C::提交byte(批量兑换请求())); }

void 秘诀兑换C::单个兑换返回处理(Reply reply) {
  if (显示兑换所得(reply)) 当前列表().刷新页面_越界回首页();
}

void 秘诀兑换C::批量兑换返回处理(Reply reply) {
  // After a failure the picks stay, and the same batch can be confirmed again.
  if (!显示兑换所得(reply)) return;
  批量兑换id.clear();
  当前列表().刷新页面_刷新翻页();
}

// The exchanged manuals leave the list when the store reads it again.
bool 秘诀兑换C::显示兑换所得(Reply& reply) {
  if (!回复成功(reply)) return false;
  const int 秘诀令 = reply.i32();
  // Raised before the callers refresh the list, because it is the store's counting that acts on
  // it.
  秘诀数据C::需要重新读取秘诀list = true;
  text("兑换所得").set("秘诀令:{}", 秘诀令);
  panel("兑换结果").show();
  return true;
}
