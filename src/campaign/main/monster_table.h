// The main campaign's enemies, by disciple id. Only for pictures: the server fights the battles.
#pragma once

#include <array>
#include <map>
#include <vector>

namespace 主线副本Config {

// The enemies of one stage.
struct 副本怪物Info {
  std::array<int, 6> 怪物ID{};  // 0: an empty position.
  int 等级 = 0;
};

// The faces of one chapter on its map.
struct 副本怪物表 {
  int BossID = 0;
  std::vector<int> 精英ID;
  std::vector<int> 小怪ID;
};

// By chapter id × 100 + stage, for chapters 1 to 22.
inline std::map<int, 副本怪物Info> 副本怪物配置;
// By chapter id.
inline std::map<int, 副本怪物表> 副本怪物配置表;

// Needs the chapters.
void 初始化怪物配置();
void 初始化怪物表配置();

// The stage's first monster, or −1. Throws for a stage without a row.
int 获取关卡头像ID(int ID);

}  // namespace 主线副本Config
