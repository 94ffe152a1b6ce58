// Books the experience that a battle or a landing on the board brought, with the level-ups that follow from it.
#pragma once

#include <vector>

struct 战斗结算;

struct 弟子成长 {
  int id, 原等级, 新等级;
};

// Returns the disciples who gained experience. A sect that rose is paid its 元宝 and shown the level-up.
std::vector<弟子成长> 经验入账(const 战斗结算& 结算);
