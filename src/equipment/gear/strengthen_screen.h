// Strengthens the piece picked in the equipment list, a step at a time, for silver.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/gear/equipment_record.h"

class 装备打造C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 显示装备();
  void 执行强化();
  void 向服务器发送强化();
  void 强化返回处理(Reply reply);

  std::shared_ptr<装备newData> 装备_;
};
