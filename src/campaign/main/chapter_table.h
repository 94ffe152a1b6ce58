// The main campaign's chapters, with what their stages give. Stages are counted from 0; the last is the boss.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/net/reward.h"

namespace 主线副本Config {

// The value is the number of stages.
enum class 地图规模 { 小 = 9, 中 = 15, 大 = 25 };

struct 江湖副本Info {
  int ID = 0;
  地图规模 规模{};
  std::string 名字;
  int 弟子经验 = 0;
  int 关卡银两 = 0;
  std::vector<int> 精英位置;
  std::vector<int> 精英掉落物ID;  // In the order of 精英位置, but sometimes shorter.
  int Boss掉落物ID = 0;
  std::string Boss对话;

  int 关卡数() const { return static_cast<int>(规模); }
};

// All by chapter id.
inline std::map<int, 江湖副本Info> 江湖配置;
inline std::map<int, std::array<奖励列表, 3>> 首次通关奖励配置;
inline std::map<int, 奖励列表> 区服首通奖励配置;

// Builds the drops and the monsters too.
void 初始化();

// Which of its chapter's elite stages this is, or −1.
int 判断关卡是否为精英关卡(int 副本ID, int 关卡);

// The key in 精英掉落物配置 of what a stage may drop; most stages have none.
std::optional<int> 获取关卡掉落物ID(int 副本ID, int 关卡);

int 获取关卡经验值(int 副本ID, int 关卡ID);

}  // namespace 主线副本Config
