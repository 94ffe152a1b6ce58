/*
 * Smelts equipment singly, as a ticked batch, or by quality after a rewarded ad. The first two
 * share one confirmation dialog, and 批量熔炼 decides which request its button sends. Ticks are kept
 * twice, as ids in the store's 批量熔炼id for the request and as records in 已勾选装备 for the count and
 * the gold warning, so the two must change together. A single smelt removes its piece from the
 * store directly, while the other two ways mark the store's list for rereading.
 */
#include "equipment/workshop/smelt_screen.h"

#include "core/net/answer.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/workshop/recasting.h"
#include "equipment/workshop/workshop.h"
#include "monetisation/ads/rewarded_ads.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

using 新装备数据C::批量熔炼id;

namespace {

constexpr int 一键熔炼广告 = 10;
constexpr int 批量上限 = 255;  // The count travels in one byte.

// On this screen a piece counts as cultivated from level 2.
bool 培养过(const 装备newData& 装备) { return 装备.等级 > 1; }
bool 是金装备(const std::shared_ptr<装备newData>& 装备) { return 装备->品质() == 品质::金色; }

bool 有闲置装备(品质 成色) {
  return std::ranges::any_of(新装备数据C::拥有装备List, [&](const auto& 装备) {
    return 装备->品质() == 成色 && !装备->已穿戴() && !培养过(*装备);
  });
}

constexpr std::string_view 熔炼未成功提示 = "网络波动,装备熔炼未成功,请稍后重试!";

struct 一键熔炼所得 {
  int 炼形铁, 锻意钢, 淬精金;
  int 普通精炼材料, 高级精炼材料, 稀有精炼材料;
  std::int64_t 银两;

  static 一键熔炼所得 读取(Reply& reply) {
    // Braces evaluate from left to right, so the reply is read in the order in which the fields
    // are declared: six 16-bit counts, then 银两 in 64 bits. Reordering the fields would mix up the
    // amounts.
    return {reply.i16(), reply.i16(), reply.i16(), reply.i16(), reply.i16(), reply.i16(), reply.i64()};
  }

  // The reply does not say for which kind of equipment the refine materials are, so they are only shown.
  void 入账() const {
    背包config::物品放入背包(装备重铸::炼形.材料, 炼形铁);
    背包config::物品放入背包(装备重铸::锻意.材料, 锻意钢);
    背包config::物品放入背包(装备重铸::淬精.材料, 淬精金);
    资源管理器::add银两(银两);
  }

  std::string 文字() const {
    // An amount of zero leaves no text: 3 炼形铁, no 锻意钢 and 2 淬精金 read 炼形铁3个 淬精金2个.
    const auto 一项 = [](const char* 名字, std::int64_t 数量) {
      return 数量 > 0 ? fmt::format("{}{}个", 名字, 数量) : "";
    };
    return 一项("炼形铁", 炼形铁) + 一项(" 锻意钢", 锻意钢) + 一项(" 淬精金", 淬精金) +
           一项(" 普通精炼材料", 普通精炼材料) + 一项(" 高级精炼材料", 高级精炼材料) +
           一项(" 稀有精炼材料", 稀有精炼材料) + 一项(" 碧玉", 银两);
  }
};

}  // namespace

void 装备熔炼C::created() {
  UI基类::created();
  observe(*this, "点击熔炼按钮", [this](int 序号) { 询问单个熔炼(序号); });
}

void 装备熔炼C::enabled() {
  UI基类::enabled();
  批量熔炼 = false;
  显示模式("批量熔炼");
}

void 装备熔炼C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "切换模式") 切换熔炼模式();
  else if (name == "确认熔炼按钮") 询问批量熔炼();
  else if (name == "BTN确定熔炼") 确认熔炼();
  else if (name == "BTN取消熔炼") panel("确认熔炼提示").hide();
  else if (name == "确定熔炼结果按钮") panel("熔炼结果").hide();
  else if (name == "一键熔炼按钮") 选择一键品级(false, false);
  else if (name == "一键_乙级按钮") 选择一键品级(!一键熔炼乙, 一键熔炼丙);
  else if (name == "一键_丙级按钮") 选择一键品级(一键熔炼乙, !一键熔炼丙);
  else if (name == "关闭一键熔炼操作面板") panel("一键熔炼操作面板").hide();
  else if (name == "确定一键熔炼按钮") 开始一键熔炼();
  else if (name == "关闭按钮") 装备工坊::刷新装备列表();
}

void 装备熔炼C::切换熔炼模式() {
  批量熔炼 = !批量熔炼;
  显示模式(批量熔炼 ? "确认批量熔炼" : "单个熔炼");
  button("一键熔炼按钮").hide();
}

void 装备熔炼C::显示模式(std::string_view 文字) {
  // No tick survives a change of mode or a reopening of the page.
  清空勾选();
  // The batch list is built the first time it is chosen. Each list starts from its first page when it is shown.
  if (批量熔炼) {
    熔炼列表().当前翻页数 = 0;
    panel("装备列表多选").show();
  } else {
    单选熔炼列表().当前翻页数 = 0;
    收起面板("装备列表多选");
  }
  panel("装备列表单选").show(!批量熔炼);
  node().setLook("batch", 批量熔炼);
  text("T切换模式").set(文字);
}

// The index counts within the store's smeltable pieces. Operation 0 ticks the row and 1 unticks
// it.
void 装备熔炼C::操作数据源单行(int ID, int 操作序号) {
  const auto 装备 = 新装备数据C::根据序号获取可熔炼装备(ID);
  if (!装备) return;
  if (操作序号 == 0) 勾选(装备);
  else if (操作序号 == 1) 取消勾选(*装备);
}

void 装备熔炼C::勾选(const std::shared_ptr<装备newData>& 装备) {
  if (培养过(*装备)) return toast("培养过的装备不能批量熔炼!");
  if (装备->已穿戴()) return toast("穿戴中的装备不能熔炼!");
  if (装备->已选熔炼()) return;
  if (engine::count(批量熔炼id) >= 批量上限) return toast("一次最多熔炼{}件装备!", 批量上限);
  批量熔炼id.push_back(装备->唯一ID);
  已勾选装备.push_back(装备);
  熔炼列表().刷新页面();
}

void 装备熔炼C::取消勾选(const 装备newData& 装备) {
  std::erase(批量熔炼id, 装备.唯一ID);
  std::erase_if(已勾选装备, [&](const auto& 已选) { return 已选->唯一ID == 装备.唯一ID; });
  熔炼列表().刷新页面();
}

void 装备熔炼C::清空勾选() {
  批量熔炼id.clear();
  已勾选装备.clear();
}

void 装备熔炼C::询问单个熔炼(int 序号) {
  // Held as a record instead of an index, so the confirmation still means this piece if the list
  // changes in the meantime.
  待熔炼装备 = 新装备数据C::根据序号获取可熔炼装备(序号);
  if (!待熔炼装备) return;
  if (待熔炼装备->已穿戴()) return toast("穿戴中的装备不能熔炼!");
  询问(待熔炼装备->名字_进阶(), 是金装备(待熔炼装备));
}

void 装备熔炼C::询问批量熔炼() {
  if (已勾选装备.empty()) return toast("还未选择要熔炼的装备");
  询问(fmt::format("选中的{}件装备", 已勾选装备.size()), std::ranges::any_of(已勾选装备, 是金装备));
}

void 装备熔炼C::询问(const std::string& 对象, bool 含金装备) {
  text("T熔炼对象").set(对象);
  // Set to nothing when there is no gold piece, or the warning of an earlier question would
  // remain.
  text("T含有甲装备提示").set(含金装备 ? "（本次熔炼包含金装备）" : "");
  panel("确认熔炼提示").show();
}

void 装备熔炼C::确认熔炼() {
  panel("确认熔炼提示").hide();
  if (批量熔炼) 向服务器发送批量熔炼();
  else if (待熔炼装备) 向服务器发送熔炼();
}

void 装备熔炼C::向服务器发送熔炼() {
  单个熔炼返回处理(服务器请求C::提交byte(Frame(220).i64(待熔炼装备->唯一ID).i16(待熔炼装备->Id).u8(0)));
}

void 装备熔炼C::单个熔炼返回处理(Reply reply) {
  if (!回复成功(reply, 熔炼未成功提示)) return;
  领取奖励(reply);
  // The record is dropped from the store before the list is redrawn. That can leave the current
  // page past the end, hence the refresh that copes with it.
  新装备数据C::删除装备(待熔炼装备);
  单选熔炼列表().刷新页面_越界回首页();
}

void 装备熔炼C::向服务器发送批量熔炼() {
  auto 请求 = Frame(221).u8(engine::count(批量熔炼id));
  for (const auto 唯一ID : 批量熔炼id) 请求.i64(唯一ID);
  批量熔炼返回处理(服务器请求C::提交byte(请求.u8(0)));
}

void 装备熔炼C::批量熔炼返回处理(Reply reply) {
  if (!回复成功(reply, 熔炼未成功提示)) return;
  领取奖励(reply);
  重读装备列表();
}

void 装备熔炼C::重读装备列表() {
  新装备数据C::需要重新读取装备list = true;
  // The ticks may name pieces that have just been smelted, so they go before the list is shown
  // again.
  清空勾选();
  (批量熔炼 ? 熔炼列表() : 单选熔炼列表()).刷新页面_刷新翻页();
}

// Both choices pass through here. Opening the panel clears them, and each quality button passes
// its own flag reversed and the other unchanged.
void 装备熔炼C::选择一键品级(bool 乙, bool 丙) {
  一键熔炼乙 = 乙;
  一键熔炼丙 = 丙;
  button("一键_乙级按钮").child(0).show(乙);
  button("一键_丙级按钮").child(0).show(丙);
  panel("一键熔炼操作面板").show();
}

void 装备熔炼C::开始一键熔炼() {
  if (!一键熔炼乙 && !一键熔炼丙) return toast("未选择需要熔炼的类型");
  // 乙 looks for purple pieces and 丙 for blue ones, and a piece counts only if it is not worn and
  // still at level 1. Asking before the ad spares the player from watching it for nothing.
  const bool 有可熔炼 = (一键熔炼乙 && 有闲置装备(品质::紫色)) || (一键熔炼丙 && 有闲置装备(品质::蓝色));
  if (!有可熔炼) return toast("没有可熔炼的装备");
  奖励C::调用奖励([this] { 广告看完返回(); }, 一键熔炼广告);
}

void 装备熔炼C::广告看完返回() {
  // The two choices go along as separate arguments, 乙 ahead of the reply handler and 丙 after it.
  奖励C::看完广告接口(
      一键熔炼广告, 一键熔炼乙, [this](Reply reply) { 广告确认接口返回(reply); }, 一键熔炼丙);
}

void 装备熔炼C::广告确认接口返回(Reply reply) {
  const auto 所得 = 一键熔炼所得::读取(reply);
  // Reads on from the same reply, so it must come after the smelting amounts have been taken out.
  奖励C::领取岚誉点(reply);
  所得.入账();
  ++新装备数据C::今日一键熔炼次数;

  panel("一键熔炼操作面板").hide();
  panel("熔炼结果").show();
  text("熔炼所得").set(所得.文字());
  button("一键熔炼按钮").hide();
  重读装备列表();
}
