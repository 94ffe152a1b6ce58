/*
 * Drives meridian practice: each button sends a frame, and its reply handler updates the shared
 * store 经脉资源 and switches the buttons to the next possible step. A session opens with a first
 * practice, can be continued or helped with honey, and is closed by 收功, which banks the pills. A
 * failed practice leads to 练功失败方法, except with honey.
 */
#include "firstgen/server_screens/meridian_screens.h"

#include <fmt/core.h>

#include "core/net/answer.h"
#include "core/net/older_request.h"
#include "shell/player/resources.h"

namespace {

constexpr std::string_view 读取失败 = "资源获取失败!";
constexpr std::string_view 练功失败 = "练功失败!";

// The hundreds digit marks success and the last two digits carry the multiplier hint, which 设置可能翻倍
// reads.
constexpr bool 练功成功(int 状态) { return 状态 >= 100 && 状态 <= 199; }

Reply 提交() { return 旧版请求::提交(旧版请求::普通帧()); }

}  // namespace

void 经脉资源::向服务器读取资源信息() { 经脉资源返回处理(提交()); }

// Three four-byte integers at 0, 4 and 8, then one byte each at 12 and 13, make the 14 bytes
// required. A shorter reply leaves the store untouched.
bool 经脉资源::经脉资源返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 14, 读取失败)) return false;
  const int 丹 = 旧版请求::整数(reply, 0), 蜜 = 旧版请求::整数(reply, 4), 脉丹 = 旧版请求::整数(reply, 8);
  const int 次数 = 旧版请求::字节(reply, 12), 上限 = 旧版请求::字节(reply, 13);

  练功丹 = 丹;
  蜂蜜 = 蜜;
  练脉丹 = 脉丹;
  已练功次数 = 次数;
  练功次数上限 = 上限;
  return true;
}

void 经脉UIBase::created() {
  UIBase::created();
  operation("练功方法", [this] { 练功方法(); });
  operation("继续练功方法", [this] { 继续练功方法(); });
  operation("玉蜂蜜练功", [this] { 玉蜂蜜练功(); });
  operation("收攻方法", [this] { 收攻方法(); });
  operation("御寒练功方法", [this] { 御寒练功方法(); });
  operation("调息祛寒方法", [this] { 调息祛寒方法(); });
  operation("CloseUI", [this] { CloseUI(); });
}

// The read only fills the store: the texts wait for the first reply to an action.
void 经脉UIBase::初始化() {
  if (首次进入读取资源) 经脉资源::向服务器读取资源信息();
}

void 经脉UIBase::收攻方法() { 收功返回处理(提交()); }
void 经脉UIBase::练功方法() { 首次练功返回处理(提交()); }
void 经脉UIBase::继续练功方法() { 继续练功返回处理(提交()); }
void 经脉UIBase::玉蜂蜜练功() { 玉蜂蜜练功返回处理(提交()); }
void 经脉UIBase::御寒练功方法() { 御寒练功返回处理(提交()); }

bool 经脉UIBase::收功返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 6, 练功失败) || !回复成功(reply, 静默)) return false;
  const int 次数 = 旧版请求::字节(reply, 1), 脉丹 = 旧版请求::整数(reply, 2);

  using namespace 经脉资源;
  已练功次数 = 次数;
  练脉丹 = 脉丹;
  text("TEXT_练脉丹").set(练脉丹);
  text("TEXT_练功剩余次数").set("{}/{}", 已练功次数, 练功次数上限);
  // The session is over, so its running gain starts again from zero.
  本次练功获得练脉丹 = 0;
  text("TEXT_本次练功获得练脉丹").set(本次练功获得练脉丹);
  // At the limit, say 5 of 5, normal practice gives way to the two other choices. The limit comes
  // from the first read, not from this reply.
  if (已练功次数 >= 练功次数上限) {
    button("BTN_练功").hide();
    button("BTN_去冲穴").show();
    button("BTN_御寒练功").show();
  } else {
    button("BTN_练功").show();
  }
  return true;
}

bool 经脉UIBase::首次练功返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 1, 练功失败)) return false;
  const int 状态 = 旧版请求::字节(reply, 0);
  if (!练功成功(状态)) {
    练功失败方法();
    return false;
  }
  // A session opens with 8 pills; later replies bring the new total themselves.
  经脉资源::本次练功获得练脉丹 = 8;
  button("BTN_继续练功").show();
  设置可能翻倍(状态);
  button("BTN_练功").hide();
  return true;
}

bool 经脉UIBase::继续练功返回处理(Reply reply) {
  // The full length is required even of a failure, so a shorter reply stops here and does not
  // reach 练功失败方法.
  if (!旧版请求::够长(reply, 9, 练功失败)) return false;
  const int 状态 = 旧版请求::字节(reply, 0);
  if (!练功成功(状态)) {
    练功失败方法();
    return false;
  }
  const int 所得 = 旧版请求::整数(reply, 1), 元宝 = 旧版请求::整数(reply, 5);

  设置可能翻倍(状态);
  经脉资源::本次练功获得练脉丹 = 所得;
  资源管理器::更新元宝(元宝);
  text("TEXT_本次练功获得练脉丹").set(所得);
  text("TEXT_元宝").set(元宝);
  return true;
}

// A failed honey practice changes nothing on the screen.
bool 经脉UIBase::玉蜂蜜练功返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 13, 练功失败)) return false;
  const int 状态 = 旧版请求::字节(reply, 0);
  if (!练功成功(状态)) return false;
  const int 所得 = 旧版请求::整数(reply, 1), 元宝 = 旧版请求::整数(reply, 5), 蜜 = 旧版请求::整数(reply, 9);

  设置可能翻倍(状态);
  经脉资源::本次练功获得练脉丹 = 所得;
  资源管理器::更新元宝(元宝);
  text("TEXT_本次练功获得练脉丹").set(所得);
  text("TEXT_元宝").set(元宝);
  经脉资源::蜂蜜 = 蜜;
  text("TEXT_蜂蜜货币").set(蜜);
  return true;
}

bool 经脉UIBase::御寒练功返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 5, 练功失败)) return false;
  const int 状态 = 旧版请求::字节(reply, 0);
  if (!练功成功(状态)) {
    练功失败方法();
    return false;
  }
  const int 丹 = 旧版请求::整数(reply, 1);

  // Undoes the choice that 收功返回处理 offered at the limit, then opens a session as a first practice
  // does.
  button("BTN_去冲穴").hide();
  button("BTN_御寒练功").hide();
  经脉资源::本次练功获得练脉丹 = 8;
  button("BTN_继续练功").show();
  设置可能翻倍(状态);
  button("BTN_练功").hide();
  经脉资源::练功丹 = 丹;
  text("TEXT_练功丹").set(丹);
  return true;
}

// 102 announces a possible doubling; any other success, such as 103, announces a possible
// tripling.
void 经脉UIBase::设置可能翻倍(int 状态) { text("TEXT_可能翻倍").set(状态 % 100 == 2 ? "可能翻倍" : "可能翻3倍"); }

void 经脉UIBase::练功失败方法() {
  button("BTN_调息祛寒").show();
  // The practice buttons go, so the player is left with 调息祛寒 as the way on.
  for (const auto* name : {"BTN_继续练功", "BTN_练功", "BTN_玉蜂蜜", "BTN_收攻"}) button(name).hide();
}

void 吃鸡UIBase::created() {
  UIBase::created();
  operation("CloseUI", [this] { CloseUI(); });
}

// The same read, whose content this screen leaves alone.
void 吃鸡UIBase::初始化() {
  if (首次进入读取资源) 旧版请求::够长(提交(), 14, 读取失败);
}
