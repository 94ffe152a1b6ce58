// The sets of disciples that strengthen the whole lineup once every member has been obtained.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 掌握武林C : public UI基类 {
 public:
  void 数据填充() override;

 private:
  bool 向服务器读取武林意志信息();
  bool 武林意志信息返回处理(Reply reply);
  void 初始化列表();
  void 初始化激活情况() const;

  std::vector<Node> 各行;                 // One for each set of the table.
  std::array<std::int64_t, 11> 总加成{};  // In the order of the reply.
  int 读取时弟子数 = -1;                  // How many kinds had been obtained when the totals were last read.
};
