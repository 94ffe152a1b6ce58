/*
 * Computes what each step costs and carries out the growth requests on the disciple's record.
 * Single and one-press requests share a reply handler and differ in how the bonuses are laid out,
 * which 步数 tells. The handlers read the reply strictly in its field order, with 结算 taking over
 * after the leading counts. Growth replies add their bonuses to the record, whereas the
 * information reply replaces the totals, so reading it again counts nothing twice.
 */
#include "disciples/meridians/meridians.h"

#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "disciples/meridians/meridian_table.h"
#include "shell/player/resources.h"

namespace 弟子经脉 {
namespace {

using 服务器请求C::提交byte;
using 加成组 = std::array<int, 10>;

// One step names the stat that it raises; a whole meridian or cycle lists all ten.
enum class 步数 { 一步, 一键 };

// Both fields of a single step are read before the index is tested. An index of 10 or more leaves
// ten zeros, so nothing is added.
加成组 读取加成(Reply& reply, 步数 步) {
  加成组 加成{};
  if (步 == 步数::一键) {
    for (int& 值 : 加成) 值 = reply.i32();
  } else if (const int 序号 = reply.u8(), 值 = reply.i32(); 序号 < engine::count(加成)) {
    加成.at(序号) = 值;
  }
  return 加成;
}

// How every reply of growth ends.
void 结算(弟子newData& 弟子, Reply& reply, 步数 步) {
  // The acupoint count and the power arrive as new totals and overwrite the old ones; the bonuses
  // are increments.
  const int 穴 = reply.u8(), 功力 = reply.i32();
  const auto 加成 = 读取加成(reply, 步);

  弟子.当前已经激活穴位num = 穴;
  资源管理器::功力num = 功力;
  for (int i = 0; int* 总值 : 弟子.经脉加成()) *总值 += 加成.at(i++);
  阵容数据::需要重新读取面板数据 = true;
}

bool 冲穴返回处理(弟子newData& 弟子, Reply reply, 步数 步) {
  if (!回复成功(reply, "网络波动,冲穴未成功,请稍后重试!")) return false;
  const int 重 = reply.u8(), 脉 = reply.u8();
  结算(弟子, reply, 步);

  // The name is taken and the counts compared while the record still holds the old 重 and 脉;
  // storing the new ones first would make both comparisons false.
  const auto 脉名 = 弟子.当前已经激活小经脉名称();
  auto& ui = *UIManager::instance;
  if (重 > 弟子.已经激活大经脉num) ui.弹窗提示慢(fmt::format("{} 已经充盈, 第{}重经脉全部打通!", 脉名, 重));
  else if (步 == 步数::一键 || 脉 > 弟子.已经激活小经脉num) ui.弹窗提示慢(脉名 + " 已经充盈,激活下一条经络");
  弟子.已经激活大经脉num = 重;
  弟子.已经激活小经脉num = 脉;
  return true;
}

bool 冲周天返回处理(弟子newData& 弟子, Reply reply, 步数 步) {
  if (!回复成功(reply, "网络波动,冲周天未成功,请稍后重试!")) return false;
  const int 周天 = reply.u8();
  结算(弟子, reply, 步);

  if (周天 > 弟子.当前周天num) UIManager::instance->弹窗提示慢(fmt::format("当前运转周天层数达到{}", 周天));
  弟子.当前周天num = 周天;
  return true;
}

void 甲弟子经脉信息返回处理(弟子newData& 弟子, Reply reply) {
  if (!回复成功(reply, 静默)) return;
  const int 重 = reply.u8(), 脉 = reply.u8(), 穴 = reply.u8();
  const auto 加成 = 读取加成(reply, 步数::一键);
  // 周天 follows the ten bonuses in this reply, so it cannot be read together with the other three
  // counts.
  弟子.当前周天num = reply.u8();

  弟子.已经激活大经脉num = 重;
  弟子.已经激活小经脉num = 脉;
  弟子.当前已经激活穴位num = 穴;
  for (int i = 0; int* 总值 : 弟子.经脉加成()) *总值 = 加成.at(i++);
}

}  // namespace

// Integer division makes neighbouring acupoints cost the same: a fresh disciple pays 8, 8, 9, 9
// and so on. In the cycles each step costs 30 plus the cycles completed.
int 下一步功力(进度 当前) { return 当前.重 >= 重数 ? 当前.周天 + 30 : (6 * 当前.重 + 3 * 当前.脉 + 当前.穴 + 16) / 2; }

int 冲满功力(进度 当前) {
  int 合计 = 0;
  // Advances a copy of the progress. From the very start the thirty steps cost 8 to 22, each
  // twice, 450 together; a whole first cycle costs 30 * 30 = 900.
  for (; 当前.穴 < 经脉config::每脉穴位数; ++当前.穴) 合计 += 下一步功力(当前);
  return 合计;
}

bool 向服务器发送冲穴(弟子newData& 弟子) {
  return 冲穴返回处理(弟子, 提交byte(Frame(199).i16(弟子.唯一ID).u8(0)), 步数::一步);
}

bool 向服务器发送一键冲穴(弟子newData& 弟子) {
  return 冲穴返回处理(弟子, 提交byte(Frame(200).i16(弟子.唯一ID).u8(0)), 步数::一键);
}

bool 向服务器发送冲周天(弟子newData& 弟子) {
  return 冲周天返回处理(弟子, 提交byte(Frame(255, 185).i16(弟子.唯一ID).u8(0)), 步数::一步);
}

bool 向服务器发送一键冲周天(弟子newData& 弟子) {
  return 冲周天返回处理(弟子, 提交byte(Frame(255, 186).i16(弟子.唯一ID).u8(0)), 步数::一键);
}

void 向服务器读取甲弟子经脉信息(int 弟子ID) {
  if (!新弟子数据C::甲弟子容器.contains(弟子ID)) return;
  甲弟子经脉信息返回处理(*新弟子数据C::甲弟子容器.at(弟子ID), 提交byte(Frame(236).i16(弟子ID).u8(0)));
}

}  // namespace 弟子经脉
