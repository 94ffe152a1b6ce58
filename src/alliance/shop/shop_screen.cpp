/*
 * Runs the alliance shop, where goods are paid for from one of three balances in 联盟商店Data. Row
 * action 0 stores the goods in 商品Data and opens the exchange panel; the quantity buttons and 兑换商品
 * then work on that row. An accepted exchange lowers the stock and the balance on the client
 * without another read. The token page passes the chosen token to the workshop through 打造令牌ID.
 */
#include "alliance/shop/shop_screen.h"

#include <algorithm>
#include <limits>

#include "alliance/tokens/token_store.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"

namespace {

using 商品 = 联盟商店数据::运行data_;

constexpr int 不限次数 = -1;
// The request carries the quantity in two bytes.
constexpr int 最多数量 = std::numeric_limits<std::int16_t>::max();

struct 货币 {
  // A reference to the shared balance, so that the subtraction in 兑换商品 changes the figure that the
  // page shows.
  int& 余额;
  const char* 不足;
};

货币 所付货币(const 商品& 行) {
  using namespace 联盟商店Data;
  if (行.兑换货币 == 0) return {当前贡献点, "剩余贡献点不足"};
  if (行.兑换货币 == 1) return {当前功勋点, "剩余功勋点不足"};
  // Any code other than 0 and 1 is paid in 金属碎片.
  return {当前金属碎片, "剩余金属碎片不足"};
}

engine::Picture 开关图(bool 开) { return 图集C::获取按钮开关图(开 ? 0 : 1); }

}  // namespace

void 联盟商店C::created() {
  UI基类::created();
  instance = this;
  observe(*this, "打造令牌按钮", [this](int 序号) { 打造令牌按钮(序号); });
}

void 联盟商店C::数据填充() {
  GameMainData::联盟商店初始化数据();
  联盟令牌数据::最新令牌列表();
  list("商品列表").刷新页面();
  初始化商店页面();
}

void 联盟商店C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "商店tab") 切换分页(false);
  else if (name == "令牌tab") 联盟令牌数据::最新令牌列表(), 切换分页(true);
  else if (name == "兑换jianB") 设置数量(兑换商品数量 - 1);
  else if (name == "兑换jiaB") 加数量(1);
  else if (name == "兑换jia10B") 加数量(10);
  else if (name == "确定兑换按钮") 兑换商品();
  else if (name == "取消兑换按钮") panel("兑换面板").hide();
  else if (name == "关闭积分商城") panel("积分商城面板").hide();
}

void 联盟商店C::初始化商店页面() const {
  using namespace 联盟商店Data;
  text("T当前贡献点").set(当前贡献点);
  text("T当前功勋点").set(当前功勋点);
  text("T金属碎片").set(当前金属碎片);
  button("商店tab").image().set(开关图(true));
  button("令牌tab").image().set(开关图(false));
  button("宝物tab").image().set(开关图(false));
}

void 联盟商店C::切换分页(bool 令牌页) const {
  button("商店tab").image().set(开关图(!令牌页));
  button("令牌tab").image().set(开关图(令牌页));
  button("宝物tab").image().set(开关图(false));
  令牌页 ? panel("令牌页面").show() : 收起面板("令牌页面");
  if (令牌页) list("令牌列表").刷新页面();
}

void 联盟商店C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  if (操作序号 != 0) return;
  商品Data = GameMainData::行<联盟商店数据>(ID);
  打开兑换面板();
}

void 联盟商店C::打开兑换面板() {
  if (商品Data->可兑换次数 != 不限次数 && 商品Data->可兑换次数 <= 0) return toast("剩余兑换次数不足");
  panel("兑换面板").show();
  text("T所选商品").set(商品Data->物品名());
  设置数量(1);
}

void 联盟商店C::设置数量(int 数量) {
  // Keeps the quantity from 1 to 32767, so the minus button has no effect at 1.
  兑换商品数量 = std::clamp(数量, 1, 最多数量);
  text("兑换数量").set(兑换商品数量);
}

// Up to what the row has left, or without a bound of the row's for unlimited goods.
void 联盟商店C::加数量(int 增量) {
  const int 剩余 = 商品Data->可兑换次数;
  if (剩余 == 不限次数) return 设置数量(兑换商品数量 + 增量);
  if (兑换商品数量 >= 剩余) return;
  // With 7 left and 1 chosen, adding 10 gives min(11, 7) = 7.
  设置数量(std::min(兑换商品数量 + 增量, 剩余));
}

void 联盟商店C::兑换商品() {
  const auto 付 = 所付货币(*商品Data);
  // Multiplied in 64 bits: a price of 100000 times 32767 is 3276700000, more than an int holds.
  const std::int64_t 总价 = std::int64_t{商品Data->兑换价格} * 兑换商品数量;
  if (付.余额 < 总价) return toast("{}", 付.不足);

  const auto reply = 服务器请求C::提交byte(Frame(255, 191).i16(商品Data->序号).i16(兑换商品数量).u8(0));
  if (!回复成功(reply, "兑换商品失败", 静默)) return;

  toast("兑换成功");
  const 奖励列表 所得{{商品Data->商品类型, 商品Data->商品ID, 兑换商品数量}};
  // Unlimited goods must keep their -1; subtracting from it would turn them into goods with
  // nothing left.
  if (商品Data->可兑换次数 != 不限次数) 商品Data->可兑换次数 -= 兑换商品数量;
  UIManager::instance->通用奖励弹出(所得);
  panel("兑换面板").hide();
  付.余额 -= static_cast<int>(总价);  // No more than the balance, which is an int.
  list("商品列表").刷新页面();
  初始化商店页面();
}

void 联盟商店C::打造令牌按钮(int 序号) {
  const auto 令牌 = 联盟令牌数据::通过序号获取令牌(序号);
  if (!令牌) return;
  // Set before the workshop opens, since its screens look the token up by this id.
  打造令牌ID = 令牌->唯一ID;
  UIManager::instance->OpenUI_不关闭其他UI("联盟令牌打造");
}
