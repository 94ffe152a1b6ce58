// What can be said in the world chat, and how a line of its feed is drawn. A line is plain text, in which "#3^"
// stands for emoji 3.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/net/reply.h"
#include "engine/vec2.h"

namespace 聊天 {

inline constexpr int 表情数量 = 12;  // Numbered from 1.
inline constexpr int 千里传音令 = 31;

enum 发言类型 { 固定发言, 表情发言 };

// By their number on the wire.
extern const std::vector<std::string_view> 可选固定聊天;

bool 内容过长(std::string_view 内容);
Reply 发送自由发言(std::string_view 内容);

// The lines of a successful poll. A phrase that this version does not know is left out.
std::vector<std::string> 读取传音(Reply& reply);

struct 排好的行 {
  struct 表情 {
    int 序号 = 0;
    engine::Vec2 位置;  // From the row's centre.
  };
  std::string 文字;  // With gaps for the pictures.
  std::vector<表情> 表情组;
};
排好的行 文本转换(std::string_view 行);

// The line for a row that draws no pictures.
std::string 纯文本(std::string_view 行);

}  // namespace 聊天
