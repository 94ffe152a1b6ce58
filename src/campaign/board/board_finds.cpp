/*
 * Sends the requests for chests and special events, and brings the local state in line with the
 * replies. For events the path runs from the list through 获取事件信息接口, which makes one of them 查看事件,
 * to the acting methods, which send that event's id by way of 事件请求. These change local state only
 * after the server has agreed, and a finished event leaves the list and, for most kinds, counts
 * towards a goal of the board.
 */
#include "campaign/board/board_finds.h"

#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/constants.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

using namespace 解析返回字节工具;

constexpr int 没有开启的宝箱 = 133;

奖励列表 读取三选一(Reply& reply) { return reply.list(3, 读取奖励); }

神秘商品Data 读取商品(Reply& reply) {
  // The offer's limit, which lies before the price, is always taken to be one.
  return {读取奖励(reply), reply.skip(1).i32(), reply.u8()};
}

// The count stops at the goal: at 4 of 5 it becomes 5, and at 5 it stays.
void 计入(int& 完成次数, int 目标) {
  if (完成次数 < 目标) ++完成次数;
}

}  // namespace

void 副本宝箱::获取宝箱列表接口() {
  auto reply = 服务器请求C::提交byte(Frame(103, 31).padTo(13));
  // This status is tested before 回复成功, so it clears the choices without a failure toast. Other
  // failures leave the old choices standing.
  if (reply.status() == 没有开启的宝箱) return 宝箱奖励list.clear();
  if (!回复成功(reply, "获取宝箱奖励失败!")) return;
  宝箱奖励list = 读取三选一(reply);
}

void 副本宝箱::开启宝箱接口() {
  if (auto reply = 成功回复(Frame(103, 32).u8(0), "开启宝箱失败!")) 宝箱奖励list = 读取三选一(*reply);
}

bool 副本宝箱::选择宝箱奖励接口(int index) {
  auto reply = 成功回复(Frame(103, 33).u8(index).u8(0), "选择宝箱奖励失败!");
  if (!reply) return false;
  const auto 所选 = 读取奖励(*reply);
  // The flag after the chosen reward tells whether three more choices follow; unless it is 1, the
  // list is emptied.
  宝箱奖励list = reply->u8() == 1 ? 读取三选一(*reply) : 奖励列表{};
  --棋盘.宝箱数量;
  UIManager::instance->通用奖励弹出({所选});
  return true;
}

bool 副本事件::获取事件列表接口() {
  auto reply = 成功回复(Frame(103, 17).padTo(13), "获取事件列表失败!");
  if (!reply) return false;
  特殊事件List = reply->list(reply->i16(), [](Reply& in) { return 特殊事件Data{in.i64(), in.u8()}; });
  return true;
}

std::optional<Reply> 副本事件::事件请求(int 子命令, const std::string& 失败提示) const {
  return 成功回复(Frame(103, 子命令).i64(查看事件.事件唯一ID).u8(0), 失败提示);
}

bool 副本事件::获取事件信息接口(std::int64_t 唯一ID) {
  const auto 事件 = std::ranges::find(特殊事件List, 唯一ID, &特殊事件Data::事件唯一ID);
  if (事件 == 特殊事件List.end()) return false;
  // This must come before the request, which takes its id from 查看事件. The selection stays changed
  // even if the request fails.
  查看事件 = *事件;
  auto reply = 事件请求(20, "获取事件信息失败!");
  if (!reply) return false;

  // A master's details show nowhere.
  if (const int 类型 = reply->u8(); 类型 == 特殊事件Data::乞丐) {
    查看事件.需求物品ID = reply->i16();
    查看事件.需求物品数量 = reply->i16();
  } else if (类型 == 特殊事件Data::神秘商店) {
    查看事件.商品list = reply->list(reply->u8(), 读取商品);
  }
  return true;
}

bool 副本事件::乞丐赠与方法() {
  if (背包config::获取道具数量(查看事件.需求物品ID) < 查看事件.需求物品数量) return 失败("所需物品不足!");
  auto reply = 事件请求(21, "赠与失败!");
  if (!reply) return false;
  const auto 回礼 = 通用奖励list返回处理(*reply);

  背包config::消耗物品(查看事件.需求物品ID, 查看事件.需求物品数量);
  UIManager::instance->通用奖励弹出(回礼);
  完成事件清理();
  计入(棋盘.事件完成次数, 主副本Data::事件目标);
  return true;
}

// True means that the event is finished, not that the purchase went through: buying while other
// offers remain returns false.
bool 副本事件::购买神秘商品方法(int 购买神秘商品序号) {
  auto& 商品 = 查看事件.商品list.at(购买神秘商品序号);
  if (商品.已购买次数 >= 1) return 失败("剩余购买次数不足!");
  if (!资源管理器::判断金叶子与元宝是否满足(商品.出售商品价格)) return 失败(GameConfig::元宝不足提示);
  // The request names only the event: the server picks the offer.
  auto reply = 事件请求(22, "购买失败!");
  if (!reply) return false;
  // The balances, the goods and the sold-out flag are read in the order of the reply, before any
  // of them is applied.
  const int 元宝 = reply->i32();
  const int 金叶子 = reply->i32();
  const auto 所得 = 通用奖励list返回处理(*reply);
  const bool 售罄 = reply->u8() == 1;

  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  UIManager::instance->通用奖励弹出(所得);
  商品.已购买次数 = 1;
  if (!售罄) return false;
  完成事件清理();
  计入(棋盘.事件完成次数, 主副本Data::事件目标);
  return true;
}

bool 副本事件::挑战高手完成接口() {
  if (!事件请求(23, "挑战失败!")) return false;
  完成事件清理();
  计入(棋盘.特殊对战完成次数, 主副本Data::特殊对战目标);
  return true;
}

// Unlike the other kinds, this one adds to neither of the board's completion counts.
bool 副本事件::开启大宝接口() {
  auto reply = 事件请求(39, "开启失败!");
  if (!reply) return false;
  领取奖励(*reply);
  完成事件清理();
  return true;
}

void 副本事件::完成事件清理() {
  // 查看事件 is a copy, so it outlives the removal of its entry and its id stays valid here.
  std::erase_if(特殊事件List, [this](const auto& 事件) { return 事件.事件唯一ID == 查看事件.事件唯一ID; });
  棋盘.事件数量 = engine::count(特殊事件List);
}

std::optional<今日得宝Data> 副本事件::获取今日得宝接口() const {
  auto reply = 事件请求(24, "获取今日得宝失败!");
  if (!reply) return {};
  return 今日得宝Data{reply->i32(), reply->i64(), reply->i32(), reply->i32(), reply->i32()};
}
