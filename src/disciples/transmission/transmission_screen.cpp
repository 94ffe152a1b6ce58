/*
 * Resets a disciple in exchange for what was invested in it. The player can first fetch a preview,
 * and the reset itself goes through a confirmation panel and local checks before the request is
 * sent.
 */
#include "disciples/transmission/transmission_screen.h"

#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "disciples/stale_lineup.h"
#include "shell/bag/bag_store.h"

constexpr int 资源返还草 = 72;

void 弟子传功C::数据填充() {
  填充弟子();
  text("弟子等级").set("等级:{}", 弟子_->弟子等级);
  text("返还草数量").set(背包config::获取道具数量(资源返还草));
}

void 弟子传功C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "还原预览") 还原预览方法();
  else if (name == "关闭预览") panel("还原预览详情页面").hide();
  else if (name == "还原") panel("传功确认提示").show();
  else if (name == "确认传功按钮") 确认传功();
  else if (name == "关闭传功提示按钮") panel("传功确认提示").hide();
}

void 弟子传功C::还原预览方法() {
  if (!新弟子数据C::向服务器获取传功弟子(弟子_->唯一ID)) return;
  text("传功弟子贡献").set("{}还原经验值:", 弟子_->弟子名字());
  // The lookup throws if the ID is absent, so it relies on the successful request above having
  // stored the preview.
  执行填充(*新弟子数据C::传功弟子容器.at(弟子_->唯一ID));
  panel("还原预览详情页面").show();
}

void 弟子传功C::确认传功() {
  // These checks run before the request, so a disciple in the lineup, at level 1, or without the
  // herb costs no round trip.
  if (阵容数据::弟子上阵中(弟子_->唯一ID)) toast("上阵中的灵兽不可还原");
  else if (弟子_->弟子等级 <= 1) toast("1级灵兽不可还原");
  else if (背包config::获取道具数量(资源返还草) <= 0) toast("资源返还草不足。");
  else 向服务器发送传功();
}

void 弟子传功C::向服务器发送传功() { 传功返回处理(服务器请求C::提交byte(Frame(255, 52).i16(弟子_->唯一ID).padTo(15))); }

void 弟子传功C::传功返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,还原未成功,请稍后重试!")) return;
  const auto 返还 = 解析返回字节工具::通用奖励list返回处理(reply);
  // The remaining count follows the reward list, so it can only be read after it.
  const int 剩余返还草 = reply.i32();

  新弟子数据C::弟子散功(弟子_->唯一ID);
  背包config::修改物品数量(资源返还草, 剩余返还草);
  // One in a seven-star slot may be reset, and the lineup's values draw on it.
  标记阵容属性过期(*弟子_);
  // The reply handled here brings no base values, so they are asked for separately.
  新弟子数据C::向服务器读取指定弟子组基础属性({弟子_->唯一ID});
  关闭页面();
  UIManager::instance->通用奖励弹出(返还);
}
