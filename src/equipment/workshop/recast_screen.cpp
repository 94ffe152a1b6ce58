/*
 * Drives the recast page from two parallel tables, 各阶段 for a stage's material and costs and 各字段
 * for where the piece keeps its value and affix. One stage index, 0 to 2, serves both tables, the
 * server requests and the reminders. A recast is sent from the stage's own button or from a
 * reminder's confirm button, while a new affix is asked about in its own dialog first. Both
 * replies end in the part that 存入材料与词条 reads; after that a recast redraws the whole page, and a
 * new affix only the affixes and materials.
 */
#include "equipment/workshop/recast_screen.h"

#include "core/net/answer.h"
#include "equipment/workshop/recasting.h"
#include "equipment/workshop/workshop.h"
#include "shell/bag/bag_store.h"

using namespace 装备重铸;

namespace {

constexpr int 阶段数 = 各阶段.size();
// Equals no stage index, so 选择阶段 shows every stage's choosing button and hides every recast
// button.
constexpr int 未选阶段 = -1;

// Where a piece keeps each stage.
struct 阶段字段 {
  int 装备newData::*值;
  int 装备newData::*词条;
  int 装备newData::*词条品质;
};

// The rows must stay in the order of 各阶段, since the same index is used for both.
constexpr std::array<阶段字段, 阶段数> 各字段{{
    {&装备newData::炼形值, &装备newData::炼形词条, &装备newData::炼形词条品质},
    {&装备newData::锻意值, &装备newData::锻意词条, &装备newData::锻意词条品质},
    {&装备newData::淬精值, &装备newData::淬精词条, &装备newData::淬精词条品质},
}};

struct 提醒 {
  const char *面板, *确定, *取消;
  int 阶段;
};

constexpr 提醒 各提醒[] = {
    {"重新炼形提醒", "BTN确定炼形", "BTN取消炼形", 0},
    {"首次锻意提醒", "BTN确定锻意", "BTN取消锻意", 1},
    {"重新锻意提醒", "BTN确定重新锻意", "BTN取消重新锻意", 1},
    {"首次淬精提醒", "BTN确定淬精", "BTN取消淬精", 2},
};

// Toasts when it is not.
bool 材料足够(const 阶段& 本段, int 数量) {
  if (背包config::获取道具数量(本段.材料) >= 数量) return true;
  toast("{}数量不足!", 本段.材料名字);
  return false;
}

// How both replies end: the three materials left, then each stage's affix and its quality.
void 存入材料与词条(Reply& reply, 装备newData& 装备) {
  const auto 剩余 = reply.list(阶段数, &Reply::i32);
  // Braces evaluate from left to right, so the affix byte is read before the quality byte.
  const auto 词条 = reply.list(阶段数, [](Reply& 行) { return std::pair{行.u8(), 行.u8()}; });
  for (int i = 0; i < 阶段数; ++i) {
    // The reply gives what is left, not what was spent, so the bag's count is overwritten.
    背包config::修改物品数量(各阶段.at(i).材料, 剩余.at(i));
    std::tie(装备.*各字段.at(i).词条, 装备.*各字段.at(i).词条品质) = 词条.at(i);
  }
  装备工坊::属性已变(装备);
}

std::string 词条文字(int 词条, int 成色) {
  // Numbers beyond the tables give a fallback text instead of making at() throw. Affix 1 with
  // quality 2 reads 暴击增加500 in #2276F4.
  if (词条 >= engine::count(词条对应属性) || 成色 >= engine::count(词条品质数值)) return "未知词条";
  return fmt::format("<color={}>{}增加{}</color>", 品质对应颜色.at(成色), 词条对应属性.at(词条), 词条品质数值.at(成色));
}

}  // namespace

void 装备重铸C::enabled() {
  // Zero stands for no earlier value, which keeps the change hidden when the page is first filled.
  重铸前的值 = 0;
  装备_ = 装备管理C::选中装备();
  if (!装备_ || 装备_->唯一ID < 0) return 装备工坊::拒绝进入(*this, "请先强化装备!");
  UI基类::enabled();
}

void 装备重铸C::数据填充() {
  选择阶段(未选阶段);
  初始化页面数据();
}

void 装备重铸C::初始化页面数据() {
  执行填充(*装备_);
  for (int i = 0; i < 阶段数; ++i) {
    const std::string 名字 = 各阶段.at(i).名字;
    const int 值 = (*装备_).*各字段.at(i).值;
    // The bar is measured against the stage's own maximum and the text is not: a 炼形值 of 11 fills
    // 11/55, a fifth of the bar, and reads 11%.
    image(名字 + "底").setFill(static_cast<float>(值) / 各阶段.at(i).满值);
    text(名字 + "值").set("{}%", 值);
  }
  显示材料();
  显示变化();
  初始化词条();
}

void 装备重铸C::显示变化() {
  const int 现值 = 装备_->主数值();
  const bool 提升 = 现值 > 重铸前的值;
  text("T变化").show(重铸前的值 != 0);
  text("T变化").set(提升 ? "+" : "-");
  text("T变化").setLook("gain", 提升);
  text("T变化值").set(std::abs(现值 - 重铸前的值));
  // Each call compares with the one before: going from 1000 to 1050 shows + and 50, and the next
  // change is counted from 1050.
  重铸前的值 = 现值;
}

void 装备重铸C::显示材料() const {
  for (const auto& 本段 : 各阶段) text(fmt::format("T{}", 本段.材料名字)).set(背包config::获取道具数量(本段.材料));
}

void 装备重铸C::初始化词条() const {
  for (int i = 0; i < 阶段数; ++i) {
    const auto 编号 = std::to_string(i + 1);
    const int 词条 = (*装备_).*各字段.at(i).词条;
    const bool 已激活 = 词条 > 0;
    button("刷新" + 编号).show(已激活);
    text("L激活条件" + 编号).show(!已激活);
    text("T词条" + 编号).show(已激活);
    if (已激活) text("T词条" + 编号).set(词条文字(词条, (*装备_).*各字段.at(i).词条品质));
  }
}

void 装备重铸C::选择阶段(int 所选) const {
  for (int i = 0; i < 阶段数; ++i) {
    const std::string 名字 = 各阶段.at(i).名字;
    button(名字 + "按钮").show(i != 所选);
    button(名字 + "重铸按钮").show(i == 所选);
  }
}

void 装备重铸C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "查看重铸说明按钮") panel("重铸说明详情").show();
  else if (name == "关闭重铸说明详情按钮") panel("重铸说明详情").hide();
  else if (name == "取消刷新词条") panel("确认刷新词条面板").hide();
  else if (name == "确认刷新词条") 刷新词条接口();
  for (int i = 0; i < 阶段数; ++i) 点击阶段按钮(name, i);
  点击提醒按钮(name);
}

void 装备重铸C::点击阶段按钮(const std::string& name, int 序号) {
  const auto& 本段 = 各阶段.at(序号);
  if (name == fmt::format("{}按钮", 本段.名字)) 选择阶段(序号);
  else if (name == fmt::format("刷新{}", 序号 + 1)) 刷新词条方法(序号);
  else if (name == fmt::format("{}重铸按钮", 本段.名字) && 材料足够(本段, 1)) 向服务器发送重铸(序号);
}

void 装备重铸C::点击提醒按钮(const std::string& name) {
  for (const auto& 一条 : 各提醒) {
    if (name == 一条.确定) 向服务器发送重铸(一条.阶段);
    // Confirming and cancelling both close the reminder; only confirming sends the recast.
    if (name == 一条.确定 || name == 一条.取消) panel(一条.面板).hide();
  }
}

void 装备重铸C::向服务器发送重铸(int 序号) {
  重铸返回处理(服务器请求C::提交byte(Frame(184).i64(装备_->唯一ID).u8(序号).u8(0)));
}

void 装备重铸C::重铸返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,装备重铸未成功,请稍后重试!")) return;
  // The stage values stand ahead of the shared ending, so they have to be read out first.
  const auto 各值 = reply.list(阶段数, &Reply::u8);
  存入材料与词条(reply, *装备_);
  for (int i = 0; i < 阶段数; ++i) (*装备_).*各字段.at(i).值 = 各值.at(i);
  初始化页面数据();
}

void 装备重铸C::刷新词条方法(int 序号) {
  // Kept for the dialog's confirm button, which carries no stage of its own. For stage 0 the
  // question names 8 炼形铁 and affix 1.
  当前刷新词条 = 序号;
  const auto& 本段 = 各阶段.at(序号);
  text("T刷新文字").set("确认消耗{}个{}获得新的词条{}吗？", 本段.刷新消耗, 本段.材料名字, 序号 + 1);
  panel("确认刷新词条面板").show();
}

void 装备重铸C::刷新词条接口() {
  const auto& 本段 = 各阶段.at(当前刷新词条);
  // The stock is checked on confirming, so the dialog opens even when the material is short.
  if (!材料足够(本段, 本段.刷新消耗)) return;
  刷新词条返回处理(服务器请求C::提交byte(Frame(189).i64(装备_->唯一ID).u8(当前刷新词条).u8(0)));
}

void 装备重铸C::刷新词条返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,洗练词条未成功,请稍后重试!")) return;
  存入材料与词条(reply, *装备_);
  panel("确认刷新词条面板").hide();
  初始化词条();
  显示材料();
}
