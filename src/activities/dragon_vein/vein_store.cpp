/*
 * Requests the dragon-vein hunts and books their replies into the shared variables of 龙脉数据. Each
 * request function sends one frame and hands the reply to its paired handler. The handler reads
 * the fields in wire order into locals and checks the cell and map numbers, then writes state.
 * Whether a chamber opens depends on that same state, so the test has to run before the writes
 * that would change its answer.
 */
#include "activities/dragon_vein/vein_store.h"

#include "activities/hub/hub_store.h"
#include "core/net/gateway.h"
#include "engine/checked.h"
#include "shell/player/resources.h"

namespace 龙脉数据 {
namespace {

// Both are exclusive upper bounds: cells run from 0 to 19 and maps from 0 to 99.
constexpr int 格子数 = 20, 地图数 = 100;

// A number that the boards cannot show abandons the reply before anything is kept.
int 格子(int 值) {
  if (值 < 0 || 值 >= 格子数) engine::fail("no such cell on the dragon vein: {}", 值);
  return 值;
}
int 地图(int 值) {
  if (值 < 0 || 值 >= 地图数) engine::fail("no such dragon-vein map: {}", 值);
  return 值;
}

// At no steps left, a chamber opens while the day allows and none stands open. Only then is its map number read.
bool 密室将开启(int 剩余步数) { return 剩余步数 == 0 && 密室内外 == 0 && 今日还可触发密室次数 >= 1; }

// The steps left before a chamber opens.
bool 走近密室(int 剩余步数, int 密室地图) {
  // Asked before the writes below, because an opening changes 密室内外 and 今日还可触发密室次数, which the test
  // reads.
  const bool 开启 = 密室将开启(剩余步数);
  距离进入密室步数 = 剩余步数;
  if (!开启) return false;
  密室内外 = 1;
  密室宝物列表编号 = 密室地图;
  当前密室所在格子 = 0;
  --今日还可触发密室次数;
  return true;
}

// Takes the reply by reference so that reading goes on where the caller stopped. The reward list
// has to be consumed first, as the three bytes follow it.
void 读取奖励与尾字节(Reply& reply, 探宝结果& 结果) {
  结果.奖励list = 解析返回字节工具::通用奖励list返回处理(reply);
  结果.获得闯王令箭 = reply.u8();
  结果.获得闯王密令 = reply.u8();
  结果.获得三倍 = reply.u8();
}

}  // namespace

bool 向服务器读取龙脉信息() {
  const 奇遇状态::加载期间 加载中;
  return 龙脉信息返回处理(服务器请求C::提交byte(Frame(217).u8(0)));
}

bool 龙脉信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const int 令箭 = reply.i32();
  const int 秘令 = reply.i16();
  const int 密室次数 = reply.u8();
  const int 所在 = 格子(reply.u8());
  const int 密室所在 = 格子(reply.u8());
  const int 进入步数 = reply.u8();
  const int 崩塌步数 = reply.u8();
  const int 外图 = 地图(reply.u8());
  const int 内外 = reply.u8();
  const int 密图 = 地图(reply.u8());

  羊皮纸数量 = 令箭;
  牛皮纸数量 = 秘令;
  今日还可触发密室次数 = 密室次数;
  当前所在格子 = 所在;
  当前密室所在格子 = 密室所在;
  距离进入密室步数 = 进入步数;
  距离密室崩塌步数 = 崩塌步数;
  当前宝物列表编号 = 外图;
  密室内外 = 内外;
  密室宝物列表编号 = 密图;
  return true;
}

std::optional<探宝结果> 探宝接口() { return 探宝返回处理(服务器请求C::提交byte(Frame(218).u8(0))); }

std::optional<探宝结果> 探宝返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return std::nullopt;
  探宝结果 结果;
  const int 令箭 = reply.u8();
  结果.步数 = reply.u8();
  const int 所在 = 格子(reply.u8());
  reply.skip(2);
  const int 新外图 = reply.u8();
  const int 进入步数 = reply.u8();
  const int 密图 = reply.u8();
  const int 元宝 = reply.i32();
  读取奖励与尾字节(reply, 结果);
  // Only a stop on the first cell lays out a new map.
  if (所在 == 0) 地图(新外图);
  // The same test that 走近密室 repeats below, made while nothing is written yet. With 0 steps, no
  // chamber open and 1 opening left, the map is checked here; then the chamber opens and 0
  // openings remain.
  if (密室将开启(进入步数)) 地图(密图);

  羊皮纸数量 = 令箭;
  结果.开启密室 = 走近密室(进入步数, 密图);
  资源管理器::更新元宝(元宝);
  当前所在格子 = 所在;
  if (所在 == 0) 当前宝物列表编号 = 新外图;
  return 结果;
}

std::optional<探宝结果> 密室探宝接口() { return 密室探宝返回处理(服务器请求C::提交byte(Frame(219).u8(0))); }

std::optional<探宝结果> 密室探宝返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return std::nullopt;
  探宝结果 结果;
  const int 秘令 = reply.u8();
  结果.步数 = reply.u8();
  const int 所在 = 格子(reply.u8());
  reply.skip(2);
  const int 新密图 = reply.u8();
  const int 崩塌步数 = reply.u8();
  const int 元宝 = reply.i32();
  读取奖励与尾字节(reply, 结果);
  if (所在 == 0) 地图(新密图);

  牛皮纸数量 = 秘令;
  当前密室所在格子 = 所在;
  // Only stores the count. Even at 0 the chamber stays open here; closing it is left to 密室崩塌.
  距离密室崩塌步数 = 崩塌步数;
  资源管理器::更新元宝(元宝);
  if (所在 == 0) 密室宝物列表编号 = 新密图;
  return 结果;
}

std::optional<奖励列表> 十连探宝接口() { return 十连探宝返回处理(服务器请求C::提交byte(Frame(234).u8(0))); }

std::optional<奖励列表> 十连探宝返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return std::nullopt;
  const int 令箭 = reply.u8();
  const int 所在 = 格子(reply.u8());
  // Unlike a single hunt, this map number is checked and kept whatever the cell.
  const int 外图 = 地图(reply.u8());
  const int 进入步数 = reply.u8();
  const int 密图 = reply.u8();
  const int 元宝 = reply.i32();
  auto 奖励 = 解析返回字节工具::通用奖励list返回处理(reply);
  if (密室将开启(进入步数)) 地图(密图);

  羊皮纸数量 = 令箭;
  当前所在格子 = 所在;
  当前宝物列表编号 = 外图;
  走近密室(进入步数, 密图);
  资源管理器::更新元宝(元宝);
  return 奖励;
}

std::optional<今日得宝> 向服务器读取今日得宝信息() {
  return 今日得宝信息返回处理(服务器请求C::提交byte(Frame(244).u8(0)));
}

std::optional<今日得宝> 今日得宝信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return std::nullopt;
  今日得宝 得宝;
  得宝.金叶子 = reply.i32();
  // The one 64-bit field. Reading it as 32 bits would shift each later field by four bytes.
  得宝.银两 = reply.i64();
  得宝.闭关卷轴 = reply.i32();
  得宝.行舟令 = reply.i32();
  得宝.参悟经验 = reply.i32();
  得宝.普通精炼材料包 = reply.i32();
  得宝.高级精炼材料包 = reply.i32();
  得宝.稀有精炼材料包 = reply.i32();
  return 得宝;
}

void 密室崩塌() {
  当前密室所在格子 = 0;
  // While this stayed 1, 密室将开启 would refuse to open another chamber.
  密室内外 = 0;
  距离进入密室步数 = 35;
  距离密室崩塌步数 = 35;
}

}  // namespace 龙脉数据
