// The fruits: each raises one stat for good, and a disciple may eat only so many of a kind.
#pragma once

#include <map>
#include <string>

enum class 属性类型 { 攻, 防, 血, 内, 暴击, 防暴, 命中, 躲闪, 破招, 格挡 };

struct 丹药元数据 {
  std::string 丹药ID;
  std::string 丹药名字;
  属性类型 属性类型_{};
  int 功能数值 = 0;
  int 服用max = 0;
};

namespace 丹药元数据C {

// Keyed by the id in decimal. Every id has three digits, so the keys sort as the numbers do.
using 丹药字典 = std::map<std::string, 丹药元数据>;

inline 丹药字典 丹药config;

void 初始化();

丹药字典 攻击丹药字典();
丹药字典 防御丹药字典();
丹药字典 内力丹药字典();
丹药字典 血量丹药字典();
丹药字典 二级丹药字典();  // 暴击 to 格挡

}  // namespace 丹药元数据C
