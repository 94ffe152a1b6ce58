/*
 * Sells the pavilion's offers and refreshes them. Each load of the offers also brings the time of
 * the next free refresh, which fixedStep turns into a countdown. A purchase or a refresh is first
 * checked against the balances held here, then sent; its reply brings new balances, and the offers
 * are loaded again.
 */
#include "lists/qi_pavilion/qi_pavilion_screen.h"

#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "engine/log.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

void 灵气阁C::数据填充() {
  GameMainData::灵气阁初始化数据();
  初始化页面();
  // Cleared only after the load, so that the countdown does not start from a time that has not
  // been asked for yet.
  读取服务器信息中 = false;
}

void 灵气阁C::初始化页面() const { text("T剩余灵珠碎片").set("剩余灵珠碎片:{}", 背包config::获取道具数量(灵珠碎片ID)); }

void 灵气阁C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "刷新灵珠按钮") 刷新灵气阁方法();
}

void 灵气阁C::操作数据源单行(int ID, int 操作序号) {
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  if (操作序号 != 0) return;
  // The row is kept in a member because the check, the request and the price test all read it
  // after this call.
  灵气阁Data = GameMainData::行<灵气阁数据>(ID);
  购买灵气阁商品();
}

// A row that shows "已购买" for any value but 0 is still offered to the server unless it is exactly 1.
void 灵气阁C::购买灵气阁商品() {
  if (灵气阁Data->购买情况 == 1) return toast("已购买！无法重复购买");
  // Currency 0 is paid in 灵石 and skips this branch; any other value is paid in fragments.
  if (灵气阁Data->货币类型 != 0) {
    if (背包config::获取道具数量(灵珠碎片ID) >= 灵气阁Data->售价) return 购买灵气阁商品接口();
    return toast("灵珠碎片不足");
  }
  if (资源管理器::判断金叶子与元宝是否满足(灵气阁Data->售价)) return 购买灵气阁商品接口();
  toast("灵石不足");
}

void 灵气阁C::购买灵气阁商品接口() {
  购买灵气阁商品返回处理(服务器请求C::提交byte(Frame(255, 161).u8(灵气阁Data->序号).u8(0)));
}

void 灵气阁C::购买灵气阁商品返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,购买未成功,请稍后重试!")) return;
  // The reward comes before the three balances, so it has to be read first even though it is shown
  // later.
  const 奖励展示Data 所得 = 解析返回字节工具::读取奖励(reply);
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const int 灵珠碎片 = reply.i32();

  toast("购买成功");
  UIManager::instance->通用奖励弹出({所得});
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  背包config::修改物品数量(灵珠碎片ID, 灵珠碎片);
  GameMainData::灵气阁初始化数据();
  初始化页面();
}

// The server decides whether the free turn, a token or the price pays for it.
void 灵气阁C::刷新灵气阁方法() {
  // The turn is free from the very second it falls due: a time of 1000 is free at 1000, but not at
  // 999.
  const bool 免费 = 下次免费刷新时间戳 - QRTM::数学工具::获取系统时间戳() <= 0;
  if (免费 || 背包config::获取道具数量(刷新令ID) >= 1 || 资源管理器::判断金叶子与元宝是否满足(灵气阁刷新价格))
    return 刷新灵气阁接口();
  toast("灵石不足，无法刷新");
}

void 灵气阁C::刷新灵气阁接口() { 刷新灵气阁返回处理(服务器请求C::提交byte(Frame(255, 162).u8(0))); }

void 灵气阁C::刷新灵气阁返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,刷新未成功,请稍后重试!")) return;
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const int 刷新令 = reply.i32();

  toast("刷新成功");
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  背包config::修改物品数量(刷新令ID, 刷新令);
  GameMainData::灵气阁初始化数据();
  // The refresh has replaced the offers, so the list is redrawn after the load, not before it.
  list().刷新页面();
  初始化页面();
}

void 灵气阁C::fixedStep() {
  if (读取服务器信息中) return;
  const auto 剩余 = 下次免费刷新时间戳 - QRTM::数学工具::获取系统时间戳();
  if (剩余 <= 0) return text("T刷新免费倒计时").set("本次刷新免费");
  // With 3725 seconds left this gives 1 hour, 2 minutes (125 / 60) and 5 seconds.
  刷新剩余小时 = static_cast<int>(剩余 / 3600);
  刷新剩余分钟 = static_cast<int>(剩余 % 3600 / 60);
  刷新剩余秒 = static_cast<int>(剩余 % 60);
  text("T刷新免费倒计时").set("{}小时{}分{}秒后可免费刷新", 刷新剩余小时, 刷新剩余分钟, 刷新剩余秒);
}
