/*
 * Runs the comprehension page in two modes: for the owned art in the shared record, or for a
 * disciple's talent art, found through the disciple's ID. Each request hands its answer straight
 * to a handler, which writes the new values into the local stores before the page is filled again.
 * Reading the art list again replaces the records, so an owned art is looked up by its unique ID
 * before experience is spent on it and before the page is redrawn after an answer. Both modes
 * spend the same pool of experience, and converting spare arts adds to it.
 */
#include "equipment/art_growth/comprehension_screen.h"

#include "activities/tasks/task_store.h"
#include "battle/lineup/disciple_detail.h"
#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "details/art_detail.h"
#include "disciples/roster/detail_screen.h"
#include "engine/log.h"
#include "equipment/art_growth/bonus_panels.h"
#include "equipment/arts/art_costs.h"
#include "equipment/arts/art_store.h"
#include "equipment/arts/arts_screen.h"
#include "shell/player/resources.h"
#include "shell/tutorial/hint_screen.h"

namespace {

constexpr int 武功满级 = 100, 天赋武功满级 = 9;
constexpr int 参悟任务 = 3;
constexpr int 无可转化武功 = 101;

// The art selected in the list, for the conversion checks; -1 if the list screen has no instance.
int 武功列表选中行() { return 武功UIC::instance ? 武功UIC::instance->获取列表选中唯一ID() : -1; }

bool 重读武功() {
  return 武功数据C::需要重新读取武功list.refresh([] { return 武功数据C::向服务器读取武功列表(); });
}

constexpr std::string_view 参悟未成功提示 = "网络波动,参悟未成功,请稍后重试!";

}  // namespace

void 参悟C::打开天赋武功(int 弟子ID) {
  // Without this, the page would first fill itself with the owned art shown last.
  data = nullptr;
  UIManager::instance->OpenUI_不关闭其他UI("武功参悟");
  UIManager::instance->已创建页面("武功参悟").get<参悟C>().set天赋武功参悟(弟子ID);
}

void 参悟C::enabled() {
  // Each showing starts in the owned-art mode, so set天赋武功参悟 has to run after the page has opened;
  // set earlier, the flag would be lost here.
  天赋武功参悟 = false;
  UI基类::enabled();
}

void 参悟C::set天赋武功参悟(int id) {
  天赋武功参悟 = true;
  弟子id = id;
  重读武功();
  初始化页面();
}

void 参悟C::数据填充() {
  if (天赋武功参悟 || data) 初始化页面();
}

void 参悟C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "参悟按钮") 执行参悟();
  else if (name == "获取经验按钮") panel("分解面板").show();
  else if (name == "自动转化") 询问转化(蓝色);
  else if (name == "神级自动转化") 询问转化(紫色);
  else if (name == "确认转化") 当前选择转化品质 == 紫色 ? 一键转化紫色() : 自动转化();
  else if (name == "取消转化") panel("确认分解面板").hide();
  else if (name == "关闭转化按钮") 关闭转化面板();
  else if (name == "自动转化问号") panel("自动转化说明详情").show();
  else if (name == "关闭自动转化说明详情按钮") panel("自动转化说明详情").hide();
  else if (name == "关闭按钮" && !天赋武功参悟) 刷新武功详情();
}

void 参悟C::刷新武功详情() {
  if (找回武功() && 查看武功详情C::instance) 查看武功详情C::instance->展示初始化();
}

void 参悟C::初始化页面() {
  text("T已有参悟经验").set(资源管理器::参悟经验);
  for (const auto* 名字 : {"当前武功强度", "满级武功强度", "下一级武功强度"}) text(名字).show(天赋武功参悟);
  // A talent art has no record of this type, and null hides all the attribute lines.
  显示加成面板(*this, 天赋武功参悟 ? nullptr : data.get(), 一级加成面板, {"", "1", "2"});
  if (天赋武功参悟) 填充天赋武功();
  else 填充武功();
  非强制引导C::首次提示("首次进入参悟");
}

void 参悟C::填充武功() {
  执行填充(*data);
  // These two belong to talent arts and would otherwise keep the text of the last one shown.
  text("目标数").set("");
  text("释放率").set("");
  text("T武功描述").set("武功描述: {}", data->简介());
  text("T武功描述").show(!data->简介().empty());
  填充进度(data->武功等级, 武功满级, data->now_参悟经验, data->max_参悟经验());
}

void 参悟C::填充天赋武功() {
  const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(弟子id);
  if (!弟子) return;
  const int 天赋武功id = 弟子->天赋武功ID();
  // 执行参悟 checks the level cap against this copy, so each raise has to come back through here.
  天赋武功等级 = 弟子->天赋武功等级;

  const auto& 天赋 = 武功Config::查看天赋武功元数据(天赋武功id);
  icon("品质头像").初始化(通用品质图显示::天赋武功, 天赋武功id);
  text("武功名字").set(天赋.武功名字);
  text("T武功描述").set("武功描述: {}", 天赋.简介);
  text("T武功描述").show();
  text("目标数").set("目标数:{}", 天赋.武功范围);
  text("释放率").set(武功Config::获取发动概率(天赋武功id));

  // Level 1 has the starting strength. With a start of 100 and a growth of 20, level 3 gives 100 +
  // 20 * 2 = 140.
  const auto 强度 = [&](int 等级) { return engine::toText(天赋.初始强度 + 天赋.成长强度 * (等级 - 1)); };
  text("当前武功强度").set(强度(天赋武功等级));
  text("满级武功强度").set(强度(天赋武功等级));
  text("下一级武功强度").set(强度(天赋武功等级 + 1));
  填充进度(天赋武功等级, 天赋武功满级, 弟子->天赋武功经验,
           Tool参悟max经验处理::根据等级返回天赋武功当前max参悟值(天赋武功等级));
}

void 参悟C::填充进度(int 等级, int 满级, int 经验, int 经验上限) const {
  text("武功等级").set(等级);
  text("武功等级2").set(等级);
  text("武功下一个等级").set(等级 + 1);
  text("now_参悟经验").set(经验);
  text("max_参悟经验").set(经验上限);
  // The cast avoids integer division, which would leave the bar empty until the level is full: 4
  // of 16 has to give 0.25. The limits come from tables without a zero.
  image("经验条").setFill(static_cast<float>(经验) / 经验上限);
  panel("可升级面板").show(等级 < 满级);
  panel("满级面板").show(等级 >= 满级);
}

void 参悟C::执行参悟() {
  // The list may have been read again since the page was filled. If the art is gone, this has
  // already closed the page.
  if (!天赋武功参悟 && !找回武功()) return;
  if (天赋武功参悟 && 天赋武功等级 >= 天赋武功满级) return toast("仙法已达到9级不可再用参悟经验升级");
  if (!天赋武功参悟 && data->武功等级 >= 武功满级) return toast("仙法已达到100级不可再用参悟经验升级");
  if (资源管理器::参悟经验 <= 0) return toast("训练师,参悟经验为0,先转化些吧");

  每日任务Data::做任务(参悟任务);
  if (天赋武功参悟) 向服务器发送天赋武功参悟();
  else 向服务器发送参悟();
}

void 参悟C::向服务器发送参悟() {
  参悟返回处理(服务器请求C::提交byte(Frame(191).i64(data->唯一ID).i16(data->Id).u8(0)));
}

void 参悟C::参悟返回处理(Reply reply) {
  if (!回复成功(reply, 参悟未成功提示)) return;
  const auto 唯一ID = reply.i64();
  const int 等级 = reply.i16();
  // The account's remaining experience comes before the art's own. Both are i32, so swapped reads
  // would still parse and store wrong values.
  const int 剩余经验 = reply.i32();
  const int 经验 = reply.i32();

  toast("参悟成功!");
  data->唯一ID = 唯一ID;
  data->武功等级 = 等级;
  data->now_参悟经验 = 经验;
  资源管理器::参悟经验 = 剩余经验;
  // Only a worn art counts towards the lineup's values.
  if (data->已穿戴()) 阵容数据::需要重新读取面板数据 = true;
  // This may read the arts again, so the new values are stored before it and the record is looked
  // up once more after it.
  if (武功UIC::instance) 武功UIC::instance->武功列表().刷新页面();
  if (找回武功()) 初始化页面();
}

void 参悟C::向服务器发送天赋武功参悟() {
  天赋武功参悟返回处理(服务器请求C::提交byte(Frame(255, 33).i16(弟子id).u8(0)));
}

void 参悟C::天赋武功参悟返回处理(Reply reply) {
  if (!回复成功(reply, 参悟未成功提示)) return;
  const int 等级 = reply.i16();
  const int 剩余经验 = reply.i32();
  const int 经验 = reply.i32();

  toast("参悟成功!");
  if (const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(弟子id)) {
    弟子->天赋武功等级 = 等级;
    弟子->天赋武功经验 = 经验;
  }
  资源管理器::参悟经验 = 剩余经验;
  // A refresh of its own: an answer to it cut short must not keep the page from showing the new level.
  engine::guarded("reading the lineup's values", [] { 阵容数据::向服务器读取阵容弟子面板数据(); });
  初始化页面();
  // A hidden one fills itself when it is next shown, and filling it now might open another screen.
  if (通用弟子详情C::instance && 通用弟子详情C::instance->node().shown()) 通用弟子详情C::instance->数据填充();
  if (弟子详情C::instance) 弟子详情C::instance->数据填充();
}

void 参悟C::询问转化(转化品质 品质_) {
  // One dialog serves both qualities; 确认转化 chooses the request by this value.
  当前选择转化品质 = 品质_;
  panel("确认分解面板").setLook("purple", 品质_ == 紫色);
  panel("确认分解面板").show();
}

void 参悟C::自动转化() {
  if (!武功数据C::是否可以转化全部1级丙武功(武功列表选中行())) return toast("可用蓝色仙法不足");
  向服务器发送转化();
}

void 参悟C::向服务器发送转化() { 转化返回处理(服务器请求C::提交byte(Frame(190).u8(0))); }

void 参悟C::一键转化紫色() {
  if (!武功数据C::是否有可以转化的1级紫武功(武功列表选中行())) return toast("可用紫色仙法不足");
  一键转化紫色武功();
}

void 参悟C::一键转化紫色武功() { 一键转化紫色武功返回处理(服务器请求C::提交byte(Frame(255, 128).u8(0))); }

void 参悟C::一键转化紫色武功返回处理(Reply reply) {
  // Checked first so that this status gets its own message; all others go through the handler
  // shared with the blue conversion.
  if (reply.status() == 无可转化武功) return toast("可用紫色仙法不足!");
  转化返回处理(std::move(reply));
}

void 参悟C::关闭转化面板() const {
  panel("确认分解面板").hide();
  panel("分解面板").hide();
}

void 参悟C::转化返回处理(Reply reply) {
  if (!回复成功(reply)) return;
  领取奖励(reply);
  关闭转化面板();

  // The conversion used up arts on the server. The mark has to be set before 重读武功, which refreshes
  // by it.
  武功数据C::需要重新读取武功list = true;
  if (重读武功() && 武功UIC::instance) 武功UIC::instance->武功列表().刷新页面_刷新翻页();
  // A talent art skips the lookup, which would return false because there is no record.
  if (天赋武功参悟 || 找回武功()) 初始化页面();
}

// Reading the arts again makes new records, and the list behind may do so at any time after a read that failed.
// Closes the art's screens if a conversion took it.
bool 参悟C::找回武功() {
  if (!data) return false;
  data = 武功数据C::通过唯一ID返回武功运行Data(data->唯一ID);
  if (data) return true;
  if (查看武功详情C::instance) 查看武功详情C::instance->node().hide();
  关闭页面();
  return false;
}
