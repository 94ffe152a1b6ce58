/*
 * Runs a rebirth in two exchanges with the server: a preview of what the disciple gives back, then
 * the rebirth itself. Picking a row asks for the preview, and its successful reply sets 选择转生弟子ID,
 * which the rebirth button needs. Closing the preview, hiding the screen or completing a rebirth
 * clears that ID again. The result is then credited locally and the disciple's base stats are read
 * anew.
 */
#include "disciples/rebirth/rebirth_screen.h"

#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"

using 服务器请求C::提交byte;

namespace {

constexpr int 培养丹ID = 3;

}  // namespace

void 天池转生C::created() {
  UI基类::created();
  // The event carries a row's index in 天池转生弟子列表, not a disciple's ID.
  observe(*this, "选择转生弟子", [this](int 序号) { 选择转生弟子(序号); });
}

void 天池转生C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "选择弟子按钮") panel("选择转生弟子页面").show();
  else if (name == "退出选择转生弟子页面") panel("选择转生弟子页面").hide();
  else if (name == "转生按钮") 转生接口();
  else if (name == "关闭可获得页面") 关闭预览页面();
  else if (name == "关闭转生结果按钮") panel("转生结果页面").hide();
  else if (name == "查看天池转生说明按钮") panel("天池转生说明详情").show();
  else if (name == "关闭天池转生说明详情按钮") panel("天池转生说明详情").hide();
}

void 天池转生C::选择转生弟子(int 序号) { 转生预览接口(新弟子数据C::天池转生弟子列表().at(序号)->唯一ID); }

void 天池转生C::转生预览接口(int 弟子ID) { 转生预览返回处理(弟子ID, 提交byte(Frame(255, 121).i16(弟子ID).u8(0))); }

// The choice moves only with the preview, so that the one reborn is always the one on show.
void 天池转生C::转生预览返回处理(int 弟子ID, Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return;
  // 读取返还 consumes two 32-bit values and one 64-bit value in that order, since braces evaluate from
  // left to right.
  const auto 预览 = 读取返还(reply);
  选择转生弟子ID = 弟子ID;
  打开预览页面(预览);
}

void 天池转生C::打开预览页面(const 返还& 预览) const {
  panel("选择转生弟子页面").hide();
  panel("可获得页面").show();
  text("T转生弟子").set(GameConfig::获取弟子元数据_名字带颜色(选择转生弟子ID));
  text("T潜力").set("潜力{}", 预览.潜力);
  text("T培养丹").set(预览.培养丹);
  text("T指点经验").set("指点经验{}", 预览.指点经验);
}

void 天池转生C::关闭预览页面() {
  panel("可获得页面").hide();
  // Clearing the choice makes a later press of 转生按钮 answer with a toast instead of a request.
  选择转生弟子ID = 未选择;
}

void 天池转生C::转生接口() {
  if (选择转生弟子ID == 未选择) return toast("还未选择天池转生灵兽");
  转生接口返回处理(提交byte(Frame(255, 122).i16(选择转生弟子ID).u8(0)));
}

void 天池转生C::转生接口返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,转生未成功,请稍后重试!", 静默)) return;
  // The ID comes from the reply and is kept in a local, because 关闭预览页面 below resets the chosen one
  // before the record is updated.
  const int id = reply.i16();
  const auto 所得 = 读取返还(reply);
  // A disciple that is not ours is refused before anything is shown or credited.
  auto& 弟子 = 新弟子数据C::已拥有弟子(id);

  toast("转生成功!");
  关闭预览页面();
  显示结果(所得);
  弟子.天池转生状态 = 1;
  背包config::物品放入背包(培养丹ID, 所得.培养丹);
  新弟子数据C::向服务器读取指定弟子基础属性(id);
  // Set whether or not the disciple stands in the lineup.
  阵容数据::需要重新读取面板数据 = true;
}

void 天池转生C::显示结果(const 返还& 所得) const {
  panel("转生结果页面").show();
  text("T获得潜力").set("潜力:{}", 所得.潜力);
  text("T获得培养丹").set("培养丹:{}", 所得.培养丹);
  text("T获得指点").set("指点经验:{}", 所得.指点经验);
}
