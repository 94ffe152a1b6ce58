// Five small tables: choice chests, mastery sets, the 侠客行 rewards, master teaching and boat-trip souls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/net/reward.h"

struct 武林意志data {
  std::string 名字;
  std::vector<int> ID组;  // Member disciples, in display order.
  int 攻加成 = 0;
  int 防加成 = 0;
  int 血加成 = 0;
  int 内加成 = 0;
  int 气势加成 = 0;
  int 暴击加成 = 0;
  int 防暴加成 = 0;
  int 格挡加成 = 0;
  int 破招加成 = 0;
  int 命中加成 = 0;
  int 闪避加成 = 0;
};

struct 高人传授Data {
  int ID = 0;
  int 所需女儿红 = 0;  // The 仙酿 that one teaching costs.
};

namespace GameConfig {

// Chest item id → its options. The server is told the chosen option's position.
inline std::map<int, 奖励列表> 可选择道具Dic;
inline std::vector<武林意志data> 武林意志配置;
inline 奖励列表 侠客行奖励List;
inline std::vector<高人传授Data> 高人传授元数据;
inline std::map<std::string, std::string> 行舟config;

void 初始化可选择道具();
void 初始化武林意志配置();
void 奇遇_初始化侠客行奖励();
void 初始化_高人传授数据();
void 初始化行舟配置();

// The soul id that stands for a disciple id on a boat trip; most stand for themselves.
int get行舟魂魄id(const std::string& id);

}  // namespace GameConfig
