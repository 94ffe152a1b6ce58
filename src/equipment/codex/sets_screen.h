// The sets of disciples that strengthen the whole lineup once every member has been obtained.
#pragma once

#include <cstdint>

#include "core/net/reply.h"
#include "core/ui/lazy_rows.h"
#include "core/ui/screen.h"

class 掌握武林C : public UI基类 {
 public:
  void 数据填充() override;

 private:
  void created() override;
  bool 向服务器读取武林意志信息();
  bool 武林意志信息返回处理(Reply reply);
  void 初始化激活情况() const;

  按需行列表 各行;        // One for each set of the table.
  int 读取时弟子数 = -1;  // How many kinds had been obtained when the totals were last read.

 public:
  // What the achieved sets add up to, as the server counts them.
  std::int64_t 攻总加成 = 0, 防总加成 = 0, 血总加成 = 0, 内总加成 = 0, 势总加成 = 0, 暴击总加成 = 0, 防暴总加成 = 0,
               格挡总加成 = 0, 破招总加成 = 0, 命中总加成 = 0, 闪避总加成 = 0;
};
