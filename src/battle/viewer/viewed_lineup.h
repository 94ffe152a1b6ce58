// The lineup of another sect, one at a time. A screen that lists sects shows one with:
//
//   通用阵容详情Data::查看门派(行.门派名字, 行.门派ID);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/net/reply.h"

namespace 通用阵容详情Data {

// In each of these an id of 0 is an empty place.
struct 所穿装备 {
  int 元ID = 0, 等级 = 0, 进阶等级 = 0, 精炼等级 = 0, 数值 = 0;
};

struct 所学武功 {
  int 元ID = 0, 等级 = 0, 精研等级 = 0;
};

struct 通用阵容详情数据 {
  int 弟子ID = 0;
  int 弟子等级 = 0;
  int 弟子经验值 = 0;
  int 突破等级 = 0;
  int 天赋武功等级 = 0;
  int 经脉重数 = 0;
  int 面板攻 = 0, 面板防 = 0, 面板血 = 0, 面板内 = 0;
  int 面板暴击 = 0, 面板防暴 = 0, 面板命中 = 0, 面板闪避 = 0, 面板破招 = 0, 面板格挡 = 0;
  std::array<int, 7> 缘分激活情况{};
  std::array<所穿装备, 3> 装备{};  // Weapon, clothes, ornament.
  std::array<所学武功, 3> 武功{};
  std::array<int, 8> 真气元ID组{}, 真气等级组{}, 真气进阶等级组{};
  int 弟子觉醒重数 = 0;

  // The first use of these for a kind of disciple asks the server.
  float max经验() const;
  int 天赋武功ID() const;
};

inline std::vector<通用阵容详情数据> 阵容详情List;  // The six slots, or nothing after a failed read.
inline std::array<int, 7> 阳七星ID数组{}, 阴七星ID数组{};
inline int 阳七星_攻 = 0, 阳七星_防 = 0, 阳七星_血 = 0, 阳七星_内 = 0;
inline int 气势 = 0;

inline std::int64_t 查询的门派ID = 0;
inline std::string 查询的门派名字;  // As its owner typed it.

void 向服务器读取门派阵容详情信息(bool 查看论剑阵容, int 论剑排名);
void 门派阵容详情信息返回处理(Reply reply);

// These read the lineup and open the viewer over the calling screen, whatever the read brought.
void 查看门派(const std::string& 名字, std::int64_t 门派ID);
void 查看论剑门派(const std::string& 名字, int 论剑排名);

}  // namespace 通用阵容详情Data
