/*
 * Shows two monthly shops on one screen and exchanges their goods for 灵鳞 or 灵羽. 当前查看分页 decides
 * which shop's list, balance, row and request are used. Choosing a row stores it and opens a panel
 * where the quantity is set within the row's limit; confirming checks the price and sends the
 * request. A successful reply corrects the row and the balance here, without loading the shop
 * again.
 */
#include "lists/star_shops/star_shop_screen.h"

#include <limits>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

constexpr int 星辉页 = 0, 星尘页 = 1;
constexpr int 不限数量 = -1;
constexpr int 星辉兑换命令 = 67, 星尘兑换命令 = 68;
// The quantity travels in four bytes; ten below its top leaves room for one more +10.
constexpr int 最多数量 = std::numeric_limits<std::int32_t>::max() - 10;

}  // namespace

void 广告点商城C::数据填充() {
  // Both shops are loaded up front, because switching between them only changes which one the list
  // shows.
  GameMainData::星辉商店初始化数据();
  GameMainData::星尘商店初始化数据();
  当前查看分页 = 星辉页;
  list("商城列表").数据源序号 = 星辉商店数据::编号;
  list("商城列表").刷新页面_刷新翻页();
  初始化面板();
}

void 广告点商城C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "星辉商店tab") 切换商店(星辉页);
  else if (name == "星尘商店tab") 切换商店(星尘页);
  else if (name == "兑换jianB") 兑换数量jian();
  else if (name == "兑换jiaB") 兑换数量jia();
  else if (name == "兑换jia10B") 兑换数量jia10();
  else if (name == "确定兑换按钮") 确认兑换商品();
  else if (name == "取消兑换按钮") panel("兑换面板").hide();
  else if (name == "查看侠义商店规则") panel("侠义商店规则说明").show();
  else if (name == "关闭侠义商店详情按钮") panel("侠义商店规则说明").hide();
}

// Switching shows what was loaded with the screen; nothing is read again.
void 广告点商城C::切换商店(int 分页) {
  当前查看分页 = 分页;
  // The list has to be given its source number before it is redrawn.
  list("商城列表").数据源序号 = 分页 == 星尘页 ? 星尘商店数据::编号 : 星辉商店数据::编号;
  list("商城列表").刷新页面_刷新翻页();
  初始化面板();
}

void 广告点商城C::初始化面板() const {
  const bool 星尘 = 当前查看分页 == 星尘页;
  text("T库存灵鳞").show(!星尘);
  text("T库存灵羽").show(星尘);
  const int 货币ID = 星尘 ? 星尘商店数据::货币ID : 星辉商店数据::货币ID;
  // Only the label of the shop in view is filled; the other is hidden and gets its number when its
  // shop is opened.
  text(星尘 ? "T库存灵羽" : "T库存灵鳞").set(":{}", 背包config::获取道具数量(货币ID));
  text("T商店名").set(星尘 ? "灵羽商店" : "灵鳞商店");
  button("星辉商店tab").setLook("selected", !星尘);
  button("星尘商店tab").setLook("selected", 星尘);
}

void 广告点商城C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  if (操作序号 != 0) return;
  if (当前查看分页 == 星尘页) {
    星尘商品Data = GameMainData::行<星尘商店数据>(ID);
    兑换星尘商品();
  } else {
    星辉商品Data = GameMainData::行<星辉商店数据>(ID);
    兑换星辉商品();
  }
}

// Needs a row already chosen in the shop in view, as 操作数据源单行 does before it opens the panel; until
// then the pointer is null.
const 广告点商城C::商品& 广告点商城C::当前商品() const {
  return 当前查看分页 == 星尘页 ? *星尘商品Data : *星辉商品Data;
}

void 广告点商城C::兑换星辉商品() { 打开兑换面板(*星辉商品Data); }
void 广告点商城C::兑换星尘商品() { 打开兑换面板(*星尘商品Data); }

void 广告点商城C::打开兑换面板(const 商品& 行) {
  // With a limit of 5 and 5 taken nothing is left, and the panel does not open. A limit of -1
  // skips the test.
  if (行.兑换上限数量 > 0 && 行.兑换上限数量 - 行.已兑换数量 < 1) return toast("剩余兑换次数不足");
  panel("兑换面板").show();
  兑换商品数量 = 1;
  更新兑换数量();
}

void 广告点商城C::更新兑换数量() const { text("兑换数量").set(兑换商品数量); }

void 广告点商城C::兑换数量jian() {
  if (兑换商品数量 <= 1) return;
  --兑换商品数量;
  更新兑换数量();
}

void 广告点商城C::兑换数量jia() {
  const auto& 行 = 当前商品();
  const int 上限 = 行.兑换上限数量;
  const int 剩余 = 上限 - 行.已兑换数量;
  if (兑换商品数量 >= 最多数量) return;
  // With a limit of 5 and 2 taken, 3 are left, so the quantity stops at 3. Without a limit only
  // 最多数量 holds it.
  if (上限 < 1 || 兑换商品数量 < 剩余) {
    ++兑换商品数量;
    更新兑换数量();
  }
}

void 广告点商城C::兑换数量jia10() {
  const auto& 行 = 当前商品();
  const int 上限 = 行.兑换上限数量;
  if (上限 == 不限数量) {
    // Tested before adding: a quantity below 最多数量 can take 10 more without overflowing an int.
    if (兑换商品数量 >= 最多数量) return;
    兑换商品数量 += 10;
    return 更新兑换数量();
  }
  if (上限 <= 0) return;
  const int 剩余 = 上限 - 行.已兑换数量;
  if (兑换商品数量 >= 剩余) return;
  // The last step is cut to what is left: with 15 left, the quantity goes from 1 to 11 and then to
  // 15.
  兑换商品数量 = std::min(兑换商品数量 + 10, 剩余);
  更新兑换数量();
}

void 广告点商城C::确认兑换商品() {
  const bool 星尘 = 当前查看分页 == 星尘页;
  const int 货币ID = 星尘 ? 星尘商店数据::货币ID : 星辉商店数据::货币ID;
  // Multiplied in 64 bits, since a price of 100000 times 30000 is 3000000000, more than an int
  // holds.
  const std::int64_t 总价 = std::int64_t{当前商品().兑换积分} * 兑换商品数量;
  if (背包config::获取道具数量(货币ID) < 总价) return toast("{}", 星尘 ? "剩余灵羽不足" : "剩余灵鳞不足");
  if (星尘) 兑换星尘商品接口();
  else 兑换星辉商品接口();
}

void 广告点商城C::兑换星辉商品接口() {
  // The row is named by its place in the reply, so the ID sent must come from the load that is on
  // display.
  兑换星辉商品返回处理(
      服务器请求C::提交byte(Frame(103, 星辉兑换命令).i16(星辉商品Data->兑换ID).i32(兑换商品数量).u8(0)));
}

void 广告点商城C::兑换星尘商品接口() {
  兑换星尘商品返回处理(
      服务器请求C::提交byte(Frame(103, 星尘兑换命令).i16(星尘商品Data->兑换ID).i32(兑换商品数量).u8(0)));
}

// A refusal is the server's to explain; the panel stays.
void 广告点商城C::兑换星辉商品返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return;
  const int 余额 = reply.i32();
  兑换完成(*星辉商品Data, 星辉商店数据::货币ID, 余额);
}

void 广告点商城C::兑换星尘商品返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return;
  const int 余额 = reply.i32();
  资源管理器::广告积分 = 余额;
  兑换完成(*星尘商品Data, 星尘商店数据::货币ID, 余额);
}

void 广告点商城C::兑换完成(商品& 行, int 货币ID, int 新余额) {
  toast("兑换成功");
  // The rows are not loaded again, so the quantity just taken is added here. This has to come
  // before the list is redrawn, and the quantity must still be the one that was sent.
  行.已兑换数量 += 兑换商品数量;
  panel("兑换面板").hide();
  UIManager::instance->通用奖励弹出(多次所得(行.商品, 兑换商品数量));
  背包config::修改物品数量(货币ID, 新余额);
  list("商城列表").刷新页面();
  初始化面板();
}
