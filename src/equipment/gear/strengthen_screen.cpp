/*
 * Strengthens the piece picked in the equipment list, one step per press. Filling the page takes
 * the piece; the button checks silver and level here before it asks the server, and the reply is
 * written into that same shared record before the page is drawn again.
 */
#include "equipment/gear/strengthen_screen.h"

#include "activities/tasks/task_store.h"
#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "equipment/gear/equipment_screen.h"
#include "equipment/gear/strengthening.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

using 装备强化::根据当前装备等级返回强化消耗银两;

namespace {

constexpr int 强化任务 = 2;

std::string 结果文字(int 结果) {
  switch (static_cast<强化暴击类型>(结果)) {
    case 强化暴击类型::锤炼成功: return "锤炼成功";
    case 强化暴击类型::暴击锤炼: return "暴击锤炼";
    case 强化暴击类型::超暴击锤炼: return "超暴击锤炼";
  }
  return std::to_string(结果);
}

}  // namespace

void 装备打造C::数据填充() {
  装备_ = 装备管理C::选中装备();
  if (!装备_) return;
  显示装备();
  Guidance::到达步骤(13);
}

void 装备打造C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "强化按钮" && 装备_) 执行强化();
}

void 装备打造C::显示装备() {
  执行填充(*装备_);
  text("需要银两").set(根据当前装备等级返回强化消耗银两(装备_->等级));
}

void 装备打造C::执行强化() {
  if (资源管理器::银两 < 根据当前装备等级返回强化消耗银两(装备_->等级)) return toast("碧玉不够,无法锤炼装备");
  // At 资源管理器::等级 20 a piece at level 60 still passes and one at 61 is stopped.
  if (装备_->等级 > 装备强化::等级倍数 * 资源管理器::等级) return toast("装备等级已经大于训练师等级的3倍");
  每日任务Data::做任务(强化任务);
  向服务器发送强化();
}

void 装备打造C::向服务器发送强化() {
  强化返回处理(服务器请求C::提交byte(Frame(182).i16(装备_->Id).i64(装备_->唯一ID).u8(0)));
}

void 装备打造C::强化返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,装备强化未成功,请稍后重试!")) return;
  const int 等级 = reply.u16();
  const int 结果 = reply.u8();
  const auto 银两 = reply.i64();
  const auto 唯一ID = reply.i64();

  装备_->等级 = 等级;
  // Uncultivated pieces share one id, so the first step gives this one its own; a piece that has
  // its own keeps it.
  if (装备_->唯一ID == 装备newData::未培养) 装备_->唯一ID = 唯一ID;
  if (装备_->已穿戴()) 阵容数据::需要重新读取面板数据 = true;
  资源管理器::更新银两(银两);
  toast("{}", 结果文字(结果));
  Guidance::到达步骤(14);
  显示装备();
  node().trigger("锤炼");
}
