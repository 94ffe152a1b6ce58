/*
 * Sends the board's four requests and turns the replies into the shared state that the screen
 * draws. Each request function hands its reply to a handler, which stops at a refusal and
 * otherwise reads the fields in the order they were sent. Replies to placements carry no new piece
 * count, so the handlers add 1 or 10 themselves.
 */
#include "activities/board_draw/board_draw_store.h"

#include <algorithm>
#include <tuple>

#include "activities/hub/hub_store.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "shell/player/resources.h"

namespace 棋局数据 {
namespace {

using 解析返回字节工具::读取奖励;

constexpr int 三档 = 3;

// One cell for each distinct reward, with the counts added up.
奖励列表 合并(const 奖励列表& 记录) {
  // Two records of the same type and id with counts 2 and 3 become one cell with 5, at the place
  // of the first.
  奖励列表 合并后;
  for (const auto& 一个 : 记录) {
    const auto 同种 = std::ranges::find_if(
        合并后, [&](const 奖励展示Data& 已有) { return 已有.奖励类型 == 一个.奖励类型 && 已有.奖励id == 一个.奖励id; });
    if (同种 == 合并后.end()) 合并后.push_back(一个);
    else 同种->奖励num += 一个.奖励num;
  }
  return 合并后;
}

}  // namespace

void 向服务器读取棋局信息() {
  // Named so that it lives until the reply is handled; an unnamed temporary would end on this
  // line.
  const 奇遇状态::加载期间 加载中;
  棋局信息返回处理(服务器请求C::提交byte(Frame(231).u8(0)));
}

bool 棋局信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const int 棋数 = reply.i16();
  std::array<奖励展示Data, 3> 奖励{};
  for (auto& 一档 : 奖励) 一档 = 读取奖励(reply);
  std::array<int, 3> 领取{};
  for (int& 一档 : 领取) 一档 = reply.u8();
  const int 银两次数 = reply.u8();

  已下棋数 = 棋数;
  固定奖励ary = 奖励;
  固定奖励领取情况 = 领取;
  今日已下银两次数 = 银两次数;
  已读取 = true;
  return true;
}

bool 下一子接口() { return 下一子返回处理(服务器请求C::提交byte(Frame(232).u8(0).u8(0))); }

bool 下一子返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const auto 银两 = reply.i64();
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const auto 奖励 = 读取奖励(reply);
  const int 银两次数 = reply.u8();

  奖励List = {奖励};
  UIManager::instance->通用奖励弹出(奖励List);
  资源管理器::更新银两(银两);
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  已下棋数 += 1;
  今日已下银两次数 = 银两次数;
  return true;
}

bool 下十子接口() { return 下十子返回处理(服务器请求C::提交byte(Frame(233).u8(0))); }

bool 下十子返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const auto 记录 = reply.list(reply.u8(), 读取奖励);

  奖励List = 合并(记录);
  UIManager::instance->通用奖励弹出(奖励List);
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  已下棋数 += 10;
  return true;
}

bool 领取固定奖励接口(int index) {
  // The handler receives only the reply, so the tier is left here for it.
  领取固定index = index;
  return 领取固定奖励返回处理(服务器请求C::提交byte(Frame(245).u8(index).u8(0)));
}

bool 领取固定奖励返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const auto 奖励 = 读取奖励(reply);

  固定奖励领取情况.at(领取固定index - 1) = 1;
  奖励List = {奖励};
  UIManager::instance->通用奖励弹出(奖励List);
  // The last tier closes the cycle: the count returns to 0 and all three tiers, including the one
  // just marked, can be earned again.
  if (领取固定index == 三档) {
    已下棋数 = 0;
    固定奖励领取情况 = {};
  }
  return true;
}

}  // namespace 棋局数据
