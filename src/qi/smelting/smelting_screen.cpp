/*
 * Smelts qi singly, as a ticked batch, or by kind after an advertisement. The first two share one
 * confirmation panel and 确认分解, where 批量分解模式 decides what is sent; the third runs from 确定一键分解
 * through the advertisement to 广告确认接口返回. All of them finish in 显示分解结果. The ticked ids live in
 * 真气数据, outside the screen, so they have to be cleared explicitly.
 */
#include "qi/smelting/smelting_screen.h"

#include "core/ui/paged_list.h"
#include "monetisation/ads/rewarded_ads.h"
#include "qi/qi_changes.h"
#include "qi/qi_screen.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"

namespace {

constexpr int 一键分解广告 = 13;
constexpr int 一键分解上限 = 10;

// Sending 255 ids fills the byte that counts them.
constexpr int 批量上限 = 255;

// True means refused, with the reason already toasted. Callers must stop there without a toast of
// their own.
bool 拒绝分解(const 真气运行Data& 真气) {
  if (真气.锁定状态 != 0) {
    toast("已锁定的真气不能分解!");
    return true;
  }
  if (真气.装备的阵容位置 != 真气运行Data::未装备) {
    toast("穿戴中的真气不能分解!");
    return true;
  }
  return false;
}

bool 含有(std::int64_t ID) { return std::ranges::count(真气数据::批量分解id, ID) > 0; }

}  // namespace

void 真气分解C::created() {
  UI基类::created();
  observe(*this, "分解真气", [this](int 序号) { 分解真气(序号); });
}

// Batch mode and its selection never outlast a hiding.
void 真气分解C::数据填充() {
  真气数据::批量分解模式 = false;
  text("T切换模式").set("批量分解");
  button("一键分解按钮").hide();
  button("确认批量分解按钮").hide();
  真气数据::批量分解id.clear();
  list("真气列表").刷新页面_刷新翻页();
}

void 真气分解C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "确定分解按钮") {
    panel("确认分解提示").hide();
    确认分解();
  } else if (name == "取消分解按钮") panel("确认分解提示").hide();
  else if (name == "确认批量分解按钮") 确认批量分解();
  else if (name == "切换模式") 切换分解模式();
  else if (name == "一键分解按钮") 打开一键分解();
  else if (name == "一键_乙级按钮") 切换一键选择(一键分解乙, btn);
  else if (name == "一键_甲级按钮") 切换一键选择(一键分解甲, btn);
  else if (name == "关闭一键分解操作面板") panel("一键分解操作面板").hide();
  else if (name == "确定一键分解按钮") 确定一键分解();
  else if (name == "确定分解结果按钮") panel("分解结果").hide();
  else if (name == "关闭按钮") 关闭();
}

void 真气分解C::分解真气(int 序号) {
  // Holds the list index, not a unique id: 确认分解 passes it to 根据序号获取真气 once the player confirms.
  列表选中唯一ID = 序号;
  const auto 真气 = 真气数据::根据序号获取真气(序号);
  if (拒绝分解(*真气)) return;
  text("T含有甲真气提示").set(真气->品质() == 真气品质::紫 ? "（本次分解的是神级真气）" : "");
  panel("确认分解提示").show();
}

void 真气分解C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  const auto 真气 = 真气数据::根据序号获取真气(ID);
  auto& 已选 = 真气数据::批量分解id;
  // Operation 0 ticks a row and 1 unticks it. Ticking twice or unticking an unticked row does
  // nothing, so an id is held at most once.
  if (操作序号 == 0) {
    if (拒绝分解(*真气) || 含有(真气->唯一ID)) return;
    // With 255 ids held, the 256th is turned away.
    if (engine::count(已选) >= 批量上限) return toast("一次最多分解{}个真气", 批量上限);
    已选.push_back(真气->唯一ID);
    list("真气列表").刷新页面();
  } else if (操作序号 == 1 && 含有(真气->唯一ID)) {
    std::erase(已选, 真气->唯一ID);
    list("真气列表").刷新页面();
  }
}

// The caption names the mode that the button switches to.
void 真气分解C::切换分解模式() {
  // Cleared on switching either way, so ticks from an earlier batch cannot return unseen.
  真气数据::批量分解id.clear();
  auto& 批量 = 真气数据::批量分解模式;
  批量 = !批量;
  text("T切换模式").set(批量 ? "单个分解" : "批量分解");
  button("一键分解按钮").show(批量 && 真气数据::今日一键分解次数 < 一键分解上限);
  button("确认批量分解按钮").show(批量);
  list("真气列表").刷新页面();
}

// Opens the same panel as a single smelting. An id that no longer finds its qi is skipped when
// looking for purple ones.
void 真气分解C::确认批量分解() const {
  const bool 有神级 = std::ranges::any_of(真气数据::批量分解id, [](std::int64_t ID) {
    const auto 真气 = 真气数据::根据ID获取真气(ID);
    return 真气 && 真气->品质() == 真气品质::紫;
  });
  text("T含有甲真气提示").set(有神级 ? "（本次分解包含神级真气）" : "");
  panel("确认分解提示").show();
}

void 真气分解C::打开一键分解() {
  panel("一键分解操作面板").show();
  一键分解乙 = false;
  一键分解甲 = false;
  button("一键_乙级按钮").child(0).hide();
  button("一键_甲级按钮").child(0).hide();
}

// The flag comes in by reference, so one method serves both grades and keeps the mark on the
// button equal to it.
void 真气分解C::切换一键选择(bool& 选择, const Button& btn) const {
  选择 = !选择;
  btn.child(0).show(选择);
}

// Spare: worn by nobody, unlocked and not yet levelled.
void 真气分解C::确定一键分解() {
  // Both tests come before the advertisement, so nobody watches one with nothing chosen or nothing
  // to smelt.
  if (!一键分解乙 && !一键分解甲) return toast("未选择需要分解的类型");
  const bool 有可分解 = std::ranges::any_of(真气数据::真气列表, [this](const auto& 真气) {
    const bool 闲置 = 真气->装备的阵容位置 == 真气运行Data::未装备 && 真气->真气等级 <= 1 && 真气->锁定状态 == 0;
    const int 品质 = 真气->品质();
    return 闲置 && ((一键分解乙 && 品质 == 真气品质::蓝) || (一键分解甲 && 品质 == 真气品质::紫));
  });
  if (!有可分解) return toast("没有可分解的真气");
  奖励C::调用奖励([this] { 广告看完返回(); }, 一键分解广告);
}

void 真气分解C::确认分解() {
  const auto 气海 = 真气数据::批量分解模式 ? 真气数据::向服务器发送批量熔炼(真气数据::批量分解id)
                                           : 真气数据::向服务器发送熔炼(*真气数据::根据序号获取真气(列表选中唯一ID));
  // On a failure the ticks stay, and the batch can be confirmed again.
  if (!气海) return;
  显示分解结果(*气海);
}

void 真气分解C::显示分解结果(std::int64_t 气海) const {
  panel("分解结果").show();
  text("分解所得").set("气海:{}", 气海);
  // These ids have just been smelted; left in place they would go out again with the next batch.
  真气数据::批量分解id.clear();
  list("真气列表").刷新页面_刷新翻页();
}

void 真气分解C::广告看完返回() {
  const auto 回调 = [this](Reply reply) { 广告确认接口返回(std::move(reply)); };
  // Only the two choices are sent, blue first and purple after the callback, and no ids.
  奖励C::看完广告接口(一键分解广告, 一键分解乙 ? 1 : 0, 回调, 一键分解甲 ? 1 : 0, 0);
}

void 真气分解C::广告确认接口返回(Reply reply) {
  const auto 气海 = reply.i64();
  const auto 岚誉点 = 奖励C::读取岚誉点(reply);

  // Counted here so that the button below disappears after the tenth time without another read.
  ++真气数据::今日一键分解次数;
  资源管理器::气海 += 气海;
  // The list must be read again before 显示分解结果 redraws it.
  真气数据::熔炼后重读真气列表();
  panel("一键分解操作面板").hide();
  显示分解结果(气海);
  奖励C::入账岚誉点(岚誉点);
  button("一键分解按钮").show(真气数据::今日一键分解次数 < 一键分解上限);
}

// The base has closed the screen. The qi page's owned list starts again from its first page, since the smelted qi
// have left it.
void 真气分解C::关闭() const {
  if (真气C::instance && 真气C::instance->上次选中的筛选是 == 真气C::已有真气页)
    真气C::instance->list("真气列表").刷新页面_刷新翻页();
}
