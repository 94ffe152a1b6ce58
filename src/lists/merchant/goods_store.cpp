/*
 * Holds the merchant's shelf, prices its goods, and sends the purchases of goods and gift packs.
 * Each reply goes straight to a handler, which returns false before it changes anything when the
 * request failed. Both kinds of purchase read the new balances and meet in 成交, which updates the
 * balances, the bag and the daily task.
 */
#include "lists/merchant/goods_store.h"

#include "activities/tasks/task_store.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/item_table.h"
#include "lists/merchant/gift_pack_source.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

int 商贾运行data::总价(int 数量) const {
  int 合计 = 0;
  // With 2 bought today and 3 wanted, this adds the prices at 2, 3 and 4 earlier purchases.
  for (int i = 0; i < 数量; ++i) 合计 += 元数据().售价(今日已购次数 + i);
  return 合计;
}

int 商贾运行data::剩余次数() const { return 元数据().剩余次数(资源管理器::Vip等级, 今日已购次数); }

std::string 商贾运行data::今日剩余次数() const {
  return 元数据().不限量() ? "（不限量）" : fmt::format("（今日还可购买{}次）", 剩余次数());
}

std::string 商贾运行data::物品名称() const { return GameConfig::get道具元Data(物品ID).名字; }

const engine::Properties& 商贾运行data::properties() const {
  using 商品 = 商贾运行data;
  static const auto table = engine::propertiesOf<商品>({
      {"售价", &商品::售价},
      {"剩余次数", &商品::剩余次数},
      {"今日剩余次数", &商品::今日剩余次数},
      {"T今日已购次数", [](const 商品& 行) { return fmt::format("（今日已购买{}次）", 行.今日已购次数); }},
      {"物品名称", &商品::物品名称},
      {"物品描述", [](const 商品& 行) { return GameConfig::get道具元Data(行.物品ID).描述; }},
      {"品质图", [](const 商品& 行) { return fmt::format("3{}", 行.物品ID); }},
  });
  return table;
}

namespace 商贾config {
namespace {

constexpr int 每日特惠礼包 = 251;
constexpr int 购买特惠礼包任务 = 10;

std::shared_ptr<商贾运行data> 读取商品(Reply& reply) {
  auto 行 = std::make_shared<商贾运行data>();
  行->商贾ID = reply.u8();
  行->物品ID = reply.i16();
  行->今日已购次数 = reply.i16();
  return 行;
}

bool 商贾信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // Replaces every row. A row that a screen still holds through its shared_ptr stays alive but is
  // no longer on the shelf.
  商贾运行list = reply.list(reply.u8(), 读取商品);
  return true;
}

// Unlike other features, the merchant reports 金叶子 before 元宝.
struct 余额 {
  int 金叶子, 元宝;
};

// The braces guarantee that the first number is read into 金叶子; ordinary function arguments would
// have no fixed order.
余额 读取余额(Reply& reply) { return {reply.i32(), reply.i32()}; }

void 成交(余额 新余额, int 物品ID, int 数量) {
  资源管理器::更新金叶子(新余额.金叶子);
  资源管理器::更新元宝(新余额.元宝);
  背包config::物品放入背包(物品ID, 数量);
  // Counts once per purchase, whatever the quantity.
  if (物品ID == 每日特惠礼包) 每日任务Data::做任务(购买特惠礼包任务);
}

bool 礼包购买返回处理(Reply reply, int 购买礼包ID, int 购买数量) {
  if (!回复成功(reply, 静默)) return false;
  成交(读取余额(reply), 购买礼包ID, 购买数量);
  // Fetches the packs' new remaining counts. Its result is ignored, since the purchase stands even
  // if this read fails.
  GameMainData::礼包初始化数据();
  toast("购买成功");
  return true;
}

bool 购买礼包(int 子命令, int 购买礼包ID, int 购买数量) {
  const auto 请求 = Frame(255, 子命令).i16(购买礼包ID).i16(购买数量).u8(0);
  return 礼包购买返回处理(服务器请求C::提交byte(请求), 购买礼包ID, 购买数量);
}

}  // namespace

bool 向服务器读取商贾信息() { return 商贾信息返回处理(服务器请求C::提交byte(Frame(246).u8(0))); }

bool 向服务器读取商贾购买(商贾运行data& 商品, int 购买数量) {
  return 商贾购买返回处理(服务器请求C::提交byte(Frame(247).u8(商品.商贾ID).i16(购买数量).i16(0)), 商品, 购买数量);
}

bool 商贾购买返回处理(Reply reply, 商贾运行data& 商品, int 购买数量) {
  if (!回复成功(reply, 静默)) return false;
  const auto 新余额 = 读取余额(reply);
  const auto 奖励 = reply.list(reply.i16(), 解析返回字节工具::读取奖励);

  成交(新余额, 商品.物品ID, 购买数量);
  // The next price and the remaining count both derive from this number, so the row is up to date
  // without reading the shelf again.
  商品.今日已购次数 += 购买数量;
  toast("{}购买成功", 商品.物品名称());
  if (!奖励.empty()) UIManager::instance->通用奖励弹出(奖励);
  return true;
}

bool 向服务器发送购买礼包(int 购买礼包ID, int 购买数量) { return 购买礼包(68, 购买礼包ID, 购买数量); }
bool 向服务器发送购买活动礼包(int 购买礼包ID, int 购买数量) { return 购买礼包(95, 购买礼包ID, 购买数量); }

}  // namespace 商贾config
