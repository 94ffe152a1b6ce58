/*
 * Shows how full the three pools are and when they recover, and lets the player buy or eat grapes.
 * Each reply is read completely, then goes into the player store and the bag, and the page is
 * redrawn from those.
 */
#include "shell/stamina/stamina_screens.h"

#include "core/net/gateway.h"
#include "core/util/countdown.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

// The item's id, shared by the bag and by both requests below.
constexpr int 葡萄 = 4;

// An overdue recovery reads 0:0:0.
std::string 倒计时(std::int64_t 时间戳) {
  const auto 剩余 = Countdown::until(时间戳);
  // Hours are totalled and not cut at a day, and nothing is padded: 26 hours, 5 minutes and 9
  // seconds read 26:5:9.
  return fmt::format("{}:{}:{}", 剩余.totalHours(), 剩余.minutes(), 剩余.seconds());
}

}  // namespace

void 体力详情C::刷新主页面() {
  using namespace 资源管理器;
  填充存量("体力", 体力, 体力Max, 体力恢复时间, 上次恢复体力时间戳);
  填充存量("元气", 元气, 元气Max, 元气恢复时间, 上次恢复元气时间戳);
  填充存量("精力", 精力, 精力Max, 精力恢复时间, 上次恢复精力时间戳);
  text("T侠义点").set(广告积分);
}

void 体力详情C::填充存量(const std::string& 名字, int 现有, int 上限, std::int64_t 恢复时间, std::int64_t 上次恢复) {
  const bool 已满 = 现有 >= 上限;
  text("T" + 名字).set("{}/{}", 现有, 上限);
  text("T下一点" + 名字 + "恢复").set(已满 ? "00:00:00" : 倒计时(上次恢复 + 恢复时间));
  // Every missing point takes one interval. At 27 of 30, with the last recovery at 1000 and an
  // interval of 1800, the next point is due at 2800 and the last at 6400.
  text("T全部" + 名字 + "恢复").set(已满 ? "00:00:00" : 倒计时(上次恢复 + 恢复时间 * (上限 - 现有)));
}

void 增加体力C::created() {
  UI基类::created();
  operation("购买叫花鸡", [this] { 购买叫花鸡(); });
}

void 增加体力C::刷新主页面() { text("T库存数量").set(背包config::获取道具数量(葡萄)); }

void 增加体力C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() != "使用道具按钮") return;
  // Checked against the local bag first, which spares a request when there is nothing to eat.
  if (背包config::获取道具数量(葡萄) < 1) toast("剩余葡萄不足");
  else 向服务器发送使用鸡();
}

void 增加体力C::向服务器发送使用鸡() { 使用鸡丹精返回处理(服务器请求C::提交byte(Frame(237).u8(葡萄).i32(1).u8(0))); }

void 增加体力C::使用鸡丹精返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  const int 剩余 = reply.i32();
  const int 体力 = reply.i32();

  资源管理器::更新体力(体力);
  toast("使用葡萄成功！体力恢复");
  // This reply carries the number left, so the count is replaced; the purchase reply has no count,
  // and one grape is added there.
  背包config::修改物品数量(葡萄, 剩余);
  刷新主页面();
}

// Unlike the merchant's purchase, this one names the item and not its place on the shelf.
void 增加体力C::购买叫花鸡() { 商贾购买返回处理(服务器请求C::提交byte(Frame(247).i16(葡萄).i16(1).u8(0))); }

void 增加体力C::商贾购买返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  const int 金叶子 = reply.i32();
  const int 元宝 = reply.i32();

  资源管理器::更新金叶子(金叶子);
  资源管理器::更新元宝(元宝);
  背包config::物品放入背包(葡萄, 1);
  ++资源管理器::购买体力次数;
  toast("购买成功");
  刷新主页面();
}
