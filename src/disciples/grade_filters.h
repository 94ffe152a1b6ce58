// The filter that the lists of one's disciples offer: all of them, or those of one grade. A filter's place in the
// table is what a screen saves of it.
#pragma once

#include <array>

#include "disciples/disciple_store.h"

namespace 新弟子数据C {

struct 品级筛选 {
  const char* 按钮;  // ticked while it is chosen
  int 数据源;        // the paged list's source
  const 弟子组& 列表;
  const char* 数量文本;  // where the roster shows how many it holds
};

inline constexpr std::array<品级筛选, 4> 品级筛选表{{
    {"查看全部", 3007, 弟子列表, "T弟子数量"},
    {"查看甲", 3001, 甲弟子列表, "T甲弟子数量"},
    {"查看乙", 3002, 乙弟子列表, "T乙弟子数量"},
    {"查看丙", 3003, 丙弟子列表, "T丙弟子数量"},
}};
inline constexpr int 筛选全部 = 0, 筛选丙 = 3;

}  // namespace 新弟子数据C
