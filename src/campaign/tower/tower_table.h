// What both towers share: the opposing teams that the server's keys point into, and the enemies' levels.
#pragma once

#include <array>
#include <map>
#include <string>

namespace 血战Data {

struct 血战排行榜 {
  std::string 门派名字;
  int 最高闯关数 = 0;
  int 最高得星 = 0;
  int 难度 = 0;
  std::array<int, 8> 头像数据{};
  int 区服 = 0;
};

// The player's place in yesterday's ranking of this server; 0 until it is known.
inline int 昨日排行 = 0;

// The best layer that the player ever reached in the event tower.
inline int 历史最高闯关数 = 0;

// Teams of disciple ids, for each difficulty from hard (3星) to easy (1星). A team is shown by its first member.
// Some ids of difficulty 2, and 3038, have no row in the disciple table.
inline std::map<int, std::array<int, 6>> 血战对阵字典_3星, 血战对阵字典_2星, 血战对阵字典_1星;
inline std::map<int, std::array<int, 7>> 血战难度2对阵字典_3星, 血战难度2对阵字典_2星, 血战难度2对阵字典_1星;

// By floor, from 0.
inline std::array<int, 214> 血战关数与敌方等级对应关系_地磅{}, 血战关数与敌方等级对应关系_天磅{};

void 初始化血战对阵字典();

}  // namespace 血战Data
