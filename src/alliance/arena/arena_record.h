// An opponent, as the rank arena and the robbing of fragments list it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

struct 论剑Data {
  std::int64_t 门派ID = 0;
  std::string 门派名字;  // As its owner typed it: show it through engine::literal.
  bool is机器人 = false;
  int 排名 = 0;
  int 等级 = 0;
  std::array<int, 7> 阵容{};  // Disciple ids; below 1 is an empty slot.
  std::array<int, 8> 头像数据{};
};

// The disciples' names in their colours, each behind two spaces.
std::string 阵容名单(std::span<const int> 阵容);
