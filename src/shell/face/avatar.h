// A player's drawn face. The kit's Avatar carries it: `row.descendant("玩家头像").get<玩家头像C>()`.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/component.h"

class 玩家头像C : public engine::Component {
 public:
  static constexpr int 男 = 1, 女 = 2, 随机 = -1;
  static constexpr std::array<std::string_view, 7> 部位名{"脸型", "眼睛", "眉毛", "头发", "鼻子", "嘴巴", "胡子"};

  // The sex, then a variant for each part. A sex of 随机 draws everything by lot; any other but 男 is female.
  using 头像数据 = std::array<int, 8>;
  static 头像数据 自己的头像();
  static std::string 性别名(int 性别) { return 性别 == 男 ? "男" : "女"; }

  // A variant that the template lacks shows as the first.
  void 设置头像数据(头像数据 数据) const;

  int 随机样式(int 性别, int 部位) const;

 private:
  engine::Node 样式组(int 性别, int 部位) const;
};
