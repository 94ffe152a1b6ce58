// The famous mountains: their bosses and drops, and the nine-cell grid that the newer screen lays over each.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace 名山Config {

struct 名山BossInfo {
  int 总序号 = 0;
  std::string 名字;
  int bossID = 0;  // Not every boss has a row in the disciple table.
  int boss等级 = 0;
  int boss天赋等级 = 0;
  int 弟子经验 = 0;
  int 固定银两 = 0;
  int 掉落物1 = 0;  // An art, often beyond the art table.
  int 掉落物1概率 = 0;
  int 掉落物2 = 0;  // A piece of equipment.
  int 掉落物2概率 = 0;
  int 精英掉落灵珠 = 0;  // An item.
  int 精英掉落灵珠的品质 = 0;
  std::string boss战前对话;
  std::string boss战后对话;
};

// By mountain number, from 0.
inline std::vector<名山BossInfo> 名山配置;

void 初始化配置();

}  // namespace 名山Config

namespace 新版名山Config {

// Cells are numbered row by row, 0 to 8.
struct 名山BossInfo : 名山Config::名山BossInfo {
  int 初始解锁位置 = 0;
  std::array<int, 9> 各位置解锁所需{};  // The wins that beat each cell.
  int 宝箱位置 = 0;
  std::array<int, 9> 各位置品质{};  // Each cell's frame, 0 to 2.
};

inline std::vector<名山BossInfo> 名山配置;

// Needs the mountains above.
void 初始化配置();

}  // namespace 新版名山Config
