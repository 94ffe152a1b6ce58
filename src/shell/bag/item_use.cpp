/*
 * Sends the requests that use an item and applies their replies to the bag, the resources and the
 * reward popup. The senders build a frame from the id and amount that the screen has set, and hand
 * the reply to their handler, which reads the same fields again, so these must not change in
 * between. A handler that meets a failure returns false before it touches the bag.
 */
#include "shell/bag/item_use.h"

#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/net/reward.h"
#include "core/ui/ui_manager.h"
#include "data/item_table.h"
#include "data/minor_tables.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

using 服务器请求C::提交byte;
using 解析返回字节工具::通用奖励list返回处理;

namespace {

constexpr int 葡萄 = 4, 元气丹 = 5, 金箱子 = 6, 金钥匙 = 7, 精力丹 = 54;

bool 是玄蛇胆(int id) { return id >= 51 && id <= 53; }
bool 是菜肴(int id) { return id >= 85 && id <= 101; }

constexpr std::string_view 未成功提示 = "网络波动,使用道具未成功,请稍后重试";

// A refusal is silent; only silence from the server is reported.
bool 已接受(const Reply& reply) { return 回复成功(reply, 未成功提示, 静默); }

// Manuals stay apart: their amount is their bonus kind.
奖励列表 合并同类(const 奖励列表& 奖励) {
  // Two entries of one type and id, with 2 and 3, become one of 5 at the place of the first.
  奖励列表 合并;
  for (const auto& 项 : 奖励) {
    const auto 同类 = std::ranges::find_if(
        合并, [&](const auto& 已有) { return 已有.奖励类型 == 项.奖励类型 && 已有.奖励id == 项.奖励id; });
    if (同类 == 合并.end() || 项.类型() == 奖励类型::武功秘诀) 合并.push_back(项);
    else 同类->奖励num += 项.奖励num;
  }
  return 合并;
}

// 元气 and 精力 are assigned, not added to, so the reply's values are new totals. The ids must cover
// those of 是恢复道具 in the bag screen; another id would change no pool and show no message.
void 服用生效(int id, int 第一值, int 第二值) {
  if (id == 葡萄) {
    资源管理器::更新体力(第一值);
    toast("使用葡萄成功！体力恢复");
  } else if (id == 元气丹) {
    资源管理器::元气 = 第一值;
    toast("使用元气丹成功！元气恢复");
  } else if (是玄蛇胆(id)) {
    资源管理器::更新功力(第一值);
    toast("使用{}成功！功力增加", GameConfig::get道具元Data(id).名字);
  } else if (id == 精力丹) {
    资源管理器::精力 = 第一值;
    toast("使用精力丹成功！精力恢复");
  } else if (是菜肴(id)) {
    资源管理器::更新体力(第一值);
    资源管理器::元气 = 第二值;
    toast("使用{}成功！体力元气恢复", GameConfig::get道具元Data(id).名字);
  }
}

}  // namespace

bool 道具使用::向服务器发送使用礼包() const {
  return 使用礼包返回处理(提交byte(Frame(228).u8(当前使用道具id).i32(使用道具num).u8(0)));
}

bool 道具使用::使用礼包返回处理(Reply reply) const {
  if (!回复成功(reply, 未成功提示)) return false;
  UIManager::instance->通用奖励弹出(合并同类(通用奖励list返回处理(reply)));
  // This reply carries no remaining count, so the amount asked for is subtracted here.
  背包config::消耗物品(当前使用道具id, 使用道具num);
  return true;
}

bool 道具使用::向服务器发送使用鸡丹精() const {
  return 使用鸡丹精返回处理(提交byte(Frame(237).u8(当前使用道具id).i32(使用道具num).u8(0)));
}

bool 道具使用::使用鸡丹精返回处理(Reply reply) const {
  if (!回复成功(reply, 静默)) return false;
  const int 剩余 = reply.i32();
  const int 第一值 = reply.i32();
  // Only a dish restores two pools.
  const int 第二值 = 是菜肴(当前使用道具id) ? reply.i32() : 0;

  服用生效(当前使用道具id, 第一值, 第二值);
  // The server's remaining count replaces the client's own.
  背包config::修改物品数量(当前使用道具id, 剩余);
  资源管理器::刷新顶栏();
  return true;
}

bool 道具使用::向服务器发送使用材料包() const {
  return 使用材料包返回处理(提交byte(Frame(255, 61).u8(当前使用道具id).i32(使用道具num).u8(0)));
}

bool 道具使用::使用材料包返回处理(Reply reply) const {
  if (!回复成功(reply, 静默)) return false;
  // The count stands before the rewards in the reply and must be read first.
  const int 剩余 = reply.i32();
  const auto 奖励 = 通用奖励list返回处理(reply);

  背包config::修改物品数量(当前使用道具id, 剩余);
  UIManager::instance->通用奖励弹出(奖励);
  return true;
}

bool 道具使用::向服务器发送使用金钥匙箱子() const {
  // The frame names no item, since chest and key are spent in equal numbers.
  return 使用金钥匙箱子返回处理(提交byte(Frame(248).i32(使用道具num).u8(0)));
}

bool 道具使用::使用金钥匙箱子返回处理(Reply reply) const {
  if (!已接受(reply)) return false;
  领取奖励(reply);
  背包config::消耗物品(金钥匙, 使用道具num);
  背包config::消耗物品(金箱子, 使用道具num);
  return true;
}

bool 道具使用::向服务器发送使用盒子() const {
  // The id takes 16 bits: box ids reach 262, and a byte ends at 255.
  return 使用盒子返回处理(提交byte(Frame(255, 118).i16(当前使用道具id).i32(使用道具num).u8(0)));
}

// The first check keeps a refusal silent; an accepted reply then has the same form as a pack's.
bool 道具使用::使用盒子返回处理(Reply reply) const { return 已接受(reply) && 使用礼包返回处理(std::move(reply)); }

bool 道具使用::向服务器发送使用选择道具() const {
  return 使用选择道具返回处理(提交byte(Frame(255, 187).i16(当前使用道具id).u8(选择的道具序号).i32(使用道具num).u8(0)));
}

bool 道具使用::使用选择道具返回处理(Reply reply) const {
  if (!已接受(reply)) return false;
  // A copy, so that multiplying leaves the table as it was. An option of 2 taken 3 times shows 6.
  auto 奖励 = GameConfig::可选择道具Dic.at(当前使用道具id).at(选择的道具序号);
  奖励.奖励num *= 使用道具num;

  UIManager::instance->通用奖励弹出({奖励});
  背包config::消耗物品(当前使用道具id, 使用道具num);
  return true;
}
