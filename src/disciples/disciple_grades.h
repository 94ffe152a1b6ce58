// The three grades seen alike, for the files of the disciple store.
#pragma once

#include "disciples/disciple_store.h"

namespace 新弟子数据C {

struct 品级 {
  int 编号;  // As the server numbers it.
  std::map<int, 弟子指针>& 容器;
  弟子组& 列表;
  bool& 读取完了;

  弟子指针 查找(int 唯一ID) const;           // Null when the grade does not hold it.
  弟子newData& 获取(int 唯一ID) const;       // Throws instead.
  void 收录(const 弟子newData& 弟子) const;  // Throws when it holds that id already.
};

inline constexpr 品级 甲级{0, 甲弟子容器, 甲弟子列表, 甲弟子读取完了};
inline constexpr 品级 乙级{1, 乙弟子容器, 乙弟子列表, 乙弟子读取完了};
inline constexpr 品级 丙级{2, 丙弟子容器, 丙弟子列表, 丙弟子读取完了};

// The grade of that kind's quality.
const 品级& 所属品级(int 唯一ID);

void 排序(弟子组& 列表);

}  // namespace 新弟子数据C
