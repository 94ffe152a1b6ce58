// The player's lineup as the server keeps it: who stands where, and what each slot wears.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/net/reading.h"
#include "core/net/reply.h"

// Unique ids; 0 where nothing is worn.
struct 阵容装备武功Data {
  std::int64_t 武器唯一ID = 0;
  std::int64_t 衣服唯一ID = 0;
  std::int64_t 饰品唯一ID = 0;
  std::array<std::int64_t, 4> 武功槽位id{};
  std::int64_t 令牌唯一ID = 0;
};

struct 阵容真气Data {
  bool 已读取 = false;
  std::array<std::int64_t, 8> 真气id{};
};

namespace 阵容数据 {

inline constexpr int 槽位数 = 7;
template <class T>
using 每槽位 = std::array<T, 槽位数>;

// A seven-star slot holds one of these or a disciple's id.
inline constexpr int 七星未解锁 = 0, 七星空位 = 44;
constexpr bool 七星有弟子(int id) { return id > 七星未解锁 && id != 七星空位; }
// A slot's code is its index, plus one of these for a seven-star slot.
inline constexpr int 阳七星起始位置 = 10, 阴七星起始位置 = 20;
inline constexpr int 不在阵中 = -1;

inline 每槽位<int> 阵容ID数组{};  // Below 1: empty.
inline 每槽位<int> 阳七星ID数组{}, 阴七星ID数组{};
inline 每槽位<阵容装备武功Data> 阵容装备武功Ary{};
inline 每槽位<阵容真气Data> 阵容真气Ary{};

inline int 阳七星_攻 = 0, 阳七星_防 = 0, 阳七星_血 = 0, 阳七星_内 = 0;
inline 每槽位<int> 阳七星_各号位加成{};
inline 每槽位<int> 阳七星_加成系数{};
inline 每槽位<int> 阳七星_加成强化免费次数{};  // Used today, of one a day.

inline int 经验位功能解锁情况 = 0;  // 0: locked
// Here the lineup's slots count from 1, and the yang slots from 10 as elsewhere.
inline std::array<int, 6> 经验位阵容序号{};

inline RereadFlag 需要重新读取面板数据 = false;
inline RereadFlag 需要重新读取阳七星数据 = false;
inline RereadFlag 需要读取阴七星数据 = true;

bool 向服务器读取阵容信息();
bool 向服务器读取阵容弟子面板数据();
bool 向服务器读取阳七星信息();
bool 向服务器读取阴七星信息();
bool 获取经验位信息接口();

// For the replies to changes, which repeat the blocks of these reads. The yang block may end before its coefficients.
bool 阵容信息返回处理(Reply reply);
void 写入阳七星(Reply& reply, bool 含强化数据);
void 写入阴七星(Reply& reply);

// To be called after any change of who stands where or wears what.
void 变阵处理();

// The disciples who gain battle experience: the lineup's seven ids, or six once the experience slots are unlocked.
std::vector<int> 获取经验位阵容组();

// Whoever starts a battle refuses an empty lineup by this count, never by slot 0: the tutorial fills the
// front and back middle first.
int 获取当前上阵人数();
bool 弟子上阵中(int id);       // In the lineup proper.
int 获取弟子阵容位置(int id);  // The slot's code, or 不在阵中.

}  // namespace 阵容数据
