// The sect master's six arts, fed with surplus disciple souls. Each level adds a fixed bonus to the lineup.
#pragma once

#include <array>
#include <string>

#include "core/net/reply.h"

struct 掌门诀Data {
  int 类型 = 0;  // 血, 攻, 防, 内, 抗, 伤: 0 to 5
  int 加成 = 0;  // 等级 × the art's bonus for each level
  int 魄力 = 0;  // Towards the next level.
  int 等级 = 0;
};

namespace 掌门诀数据 {

enum 字诀类型 { 血字诀, 攻字诀, 防字诀, 内字诀, 抗字诀, 伤字诀 };
inline constexpr std::array<const char*, 6> 字诀名{"血字诀", "攻字诀", "防字诀", "内字诀", "抗字诀", "伤字诀"};

// By 类型. Each knows its own kind before the first read, which the requirement of 抗字诀 depends on.
inline std::array<掌门诀Data, 6> 字诀组{{{血字诀}, {攻字诀}, {防字诀}, {内字诀}, {抗字诀}, {伤字诀}}};
inline int 今日一键升级次数 = 0;

int 每级加成(int 类型);
int 根据当前等级计算掌门决初级升级经验(int 等级);
int 根据当前等级计算掌门决抗升级经验(int 等级);
int 升级所需魄力(const 掌门诀Data& 字诀);

// A lost answer toasts; a refused one is silent. Either way the arts stay as they were.
bool 向服务器读取资源信息();
bool 资源返回处理(Reply reply);

// Feeds every soul of that disciple to the art. Toasts the outcome.
bool 升级字诀(int 类型, int 魂魄id);
bool 升级字诀返回处理(Reply reply, int 类型, int 魂魄id);

}  // namespace 掌门诀数据
