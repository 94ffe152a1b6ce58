/*
 * Shows the ascension tier of the selected disciple and raises it. Filling the page asks the
 * server for the tier and then paints from the disciple's record. The button checks tier,
 * breakthroughs and relics locally before sending the request, and a successful reply updates the
 * bag and the tier here, then asks for the new attributes.
 */
#include "disciples/ascension/ascension_screen.h"

#include "core/net/gateway.h"
#include "data/constants.h"
#include "data/disciple_table.h"
#include "disciples/stale_lineup.h"
#include "shell/bag/bag_store.h"

using 服务器请求C::提交byte;

namespace {

constexpr int 舍利子 = 77;
constexpr int 最高重数 = 4;

// By the tiers already reached.
constexpr std::array<int, 最高重数> 突破数需求{10, 15, 20, 25}, 舍利子需求{30, 60, 120, 200};

// By the growth tag, from 1.
constexpr std::array<std::pair<const char*, const char*>, 3> 三重成长{{
    {"攻击成长+", " 血量成长+"},
    {"防御成长+", " 法力成长+"},
    {"血量成长+", " 法力成长+"},
}};

}  // namespace

void 弟子飞升C::数据填充() {
  // If this fails, 飞升重数 is unchanged and the page is painted with the tier known so far.
  向服务器读取弟子飞升信息();
  执行填充(*弟子_);
  初始化页面();
}

void 弟子飞升C::初始化页面() const {
  const int 标签 = GameConfig::get弟子基础成长Data(弟子_->唯一ID).攻防内标签;
  if (标签 >= 1 && 标签 <= engine::count(三重成长)) {
    const auto& [前, 后] = 三重成长.at(标签 - 1);
    text("加成描述_三重").set("{}{}{}{}", 前, GameConfig::飞升增加攻成长, 后, GameConfig::飞升增加血成长);
  }
  const int 重数 = 弟子_->飞升重数;
  text("突破等级").set("+{}", 弟子_->突破数);
  text("T飞升重数").set("{}重", 重数);
  node().setLook("reached", 重数);
  panel("满飞升面板").show(重数 >= 最高重数);
  panel("可飞升面板").show(重数 < 最高重数);
  // At the top tier the requirement arrays have no entry, and at() would throw.
  if (重数 >= 最高重数) return;
  text("T舍利子需求").set("{}/{}", 背包config::获取道具数量(舍利子), 舍利子需求.at(重数));
  text("T突破要求").set("达到{}", 突破数需求.at(重数));
}

void 弟子飞升C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "飞升按钮") 飞升方法();
  else if (name == "查看飞升说明按钮") panel("飞升说明详情").show();
  else if (name == "关闭飞升说明详情按钮") panel("飞升说明详情").hide();
}

void 弟子飞升C::飞升方法() {
  const int 重数 = 弟子_->飞升重数;
  // The tier is tested first because the next two tests use it as an index. At tier 2 they ask for
  // 20 breakthroughs and 120 relics.
  if (重数 >= 最高重数) toast("灵兽飞升重数已达上限，无法飞升");
  else if (弟子_->突破数 < 突破数需求.at(重数)) toast("灵兽突破数不足，无法飞升");
  else if (背包config::获取道具数量(舍利子) < 舍利子需求.at(重数)) toast("舍利子不足，无法飞升");
  else if (弟子飞升接口()) 初始化页面();
}

bool 弟子飞升C::向服务器读取弟子飞升信息() {
  return 弟子飞升信息返回处理(提交byte(Frame(255, 183).i16(弟子_->唯一ID).u8(0)));
}

bool 弟子飞升C::弟子飞升信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  弟子_->飞升重数 = reply.u8();
  return true;
}

bool 弟子飞升C::弟子飞升接口() { return 飞升返回处理(提交byte(Frame(255, 184).i16(弟子_->唯一ID).u8(0))); }

bool 弟子飞升C::飞升返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  toast("飞升成功!");
  // The cost belongs to the tier being left, so it is taken before the increment: going from 1 to
  // 2 costs 60. Afterwards it would be 120, and the step to tier 4 would index past the end.
  背包config::消耗物品(舍利子, 舍利子需求.at(弟子_->飞升重数));
  ++弟子_->飞升重数;
  标记阵容属性过期(*弟子_);
  新弟子数据C::向服务器读取指定弟子基础属性(弟子_->唯一ID);
  return true;
}
