// The pieces that a reward's name and its cell have in common.
#pragma once

#include <string>
#include <string_view>

#include "data/quality.h"

namespace 奖励措辞 {

std::string 亮色(品质 品质_, std::string_view 文字);
std::string 深色(品质 品质_, std::string_view 文字);

// An id that the table lacks reads "无", as with disciples and equipment.
std::string 丹药名(int id);
std::string 果实名(int id);

struct 真气名 {
  std::string 名字, 品级, 颜色;

  explicit 真气名(int id);
  std::string 带颜色() const;
};

// A manual's id is its art's × 10 + its quality. This is the part that follows the art's name.
std::string 秘诀标签(int id, int 加成类型, std::string_view 后缀);

// The carnival's tokens and characters are named by its current theme.
// The carnival's theme. One that this version has no names for shows theme 0's.
int 狂欢主题();
std::string 狂欢金令名();
std::string 狂欢令名();
std::string 狂欢集字(int id);

}  // namespace 奖励措辞
