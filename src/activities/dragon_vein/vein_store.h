// The dragon-vein hunt as the server keeps it: the tokens held, where the player stands on the outer ring and in the
// secret chamber, and which maps are laid out. Each hunt's handler reads its whole reply before it changes a thing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/net/reply.h"
#include "core/net/reward.h"

namespace 龙脉数据 {

inline int 羊皮纸数量 = 0;  // 神王令箭
inline int 牛皮纸数量 = 0;  // 神王秘令
inline int 今日还可触发密室次数 = 0;
inline int 当前所在格子 = 0, 当前密室所在格子 = 0;
inline int 密室内外 = 0;  // 1 while a chamber stands open.
inline int 距离进入密室步数 = 0, 距离密室崩塌步数 = 0;
inline int 当前宝物列表编号 = 0, 密室宝物列表编号 = 0;

// What a walk announces once the token has arrived.
struct 探宝结果 {
  int 步数 = 0;
  奖励列表 奖励list;
  int 获得闯王令箭 = 0, 获得闯王密令 = 0, 获得三倍 = 0;
  bool 开启密室 = false;
};

// Raises the hub's loading flag meanwhile. False leaves everything as it was.
bool 向服务器读取龙脉信息();
bool 龙脉信息返回处理(Reply reply);

// Nothing when the hunt failed; the player is told nothing then.
std::optional<探宝结果> 探宝接口();
std::optional<探宝结果> 探宝返回处理(Reply reply);
std::optional<探宝结果> 密室探宝接口();
std::optional<探宝结果> 密室探宝返回处理(Reply reply);

// The gains of all ten hunts, not yet shown or credited.
std::optional<奖励列表> 十连探宝接口();
std::optional<奖励列表> 十连探宝返回处理(Reply reply);

struct 今日得宝 {
  int 金叶子 = 0;
  std::int64_t 银两 = 0;
  int 闭关卷轴 = 0, 行舟令 = 0, 参悟经验 = 0, 普通精炼材料包 = 0, 高级精炼材料包 = 0, 稀有精炼材料包 = 0;
};
std::optional<今日得宝> 向服务器读取今日得宝信息();
std::optional<今日得宝> 今日得宝信息返回处理(Reply reply);

// The collapse as the client books it, for the server has no word for it.
void 密室崩塌();

}  // namespace 龙脉数据
