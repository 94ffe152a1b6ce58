/*
 * Confirms a plain or an advanced restore, sends it, and then hands out what comes back. The first
 * click stores the mode in 本次还原类型 and opens the confirmation, whose button sends the stored mode.
 * After a successful reply the piece is not edited here: the store's list is marked for rereading
 * and the page returns to the equipment list.
 */
#include "equipment/workshop/restore_screen.h"

#include "core/net/answer.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/workshop/workshop.h"
#include "shell/player/resources.h"

namespace {

constexpr int 所需灵石 = 500;  // In either mode; what is taken is the server's to say.
constexpr auto 穿戴中提示 = "穿戴中的装备无法还原";

bool 有可还原(const 装备newData& 装备) {
  return 装备.炼形值 > 0 || 装备.进阶等级 > 0 || 装备.精炼等级 > 0 || 装备.now精炼值 > 0;
}

}  // namespace

void 装备还原C::enabled() {
  装备_ = 装备管理C::选中装备();
  if (!装备_) return 关闭页面();
  if (装备_->已穿戴()) return 装备工坊::拒绝进入(*this, 穿戴中提示);
  UI基类::enabled();
}

void 装备还原C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "普通还原按钮") 还原方法(普通还原);
  else if (name == "高级还原按钮") 还原方法(高级还原);
  else if (name == "确认还原按钮") 确认还原方法();
  else if (name == "取消还原按钮") panel("还原确认提示").hide();
  else if (name == "确认还原结果按钮") 回到装备列表();
}

void 装备还原C::还原方法(还原类型 类型) {
  本次还原类型 = 类型;
  if (装备_->已穿戴()) return toast(穿戴中提示);
  text("T确认还原标题").set(类型 == 普通还原 ? "使用普通还原" : "使用高级还原");
  panel("还原确认提示").show();
}

void 装备还原C::确认还原方法() {
  if (!有可还原(*装备_)) return toast("装备没有精炼、重铸、进阶，无需还原！");
  if (!资源管理器::判断金叶子与元宝是否满足(所需灵石)) return toast("所需灵石不足！");
  向服务器发送还原();
}

void 装备还原C::向服务器发送还原() {
  // The mode travels as its enum value, 0 for 普通还原 and 1 for 高级还原, so the order of the enumerators
  // matters.
  还原返回处理(服务器请求C::提交byte(Frame(255, 134).i64(装备_->唯一ID).u8(本次还原类型).u8(0)));
}

void 装备还原C::还原返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,装备还原未成功,请稍后重试!")) return;
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const auto 奖励 = 解析返回字节工具::通用奖励list返回处理(reply);

  panel("还原确认提示").hide();
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  UIManager::instance->通用奖励弹出(奖励);
  // Set before 回到装备列表 refreshes the list, so that the mark is already there when it does.
  新装备数据C::需要重新读取装备list = true;
  回到装备列表();
}

void 装备还原C::回到装备列表() {
  装备工坊::刷新装备列表();
  关闭页面();
}
