// Advances the piece picked in the equipment list, a tier for each spare copy of it that is consumed.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/gear/equipment_record.h"

class 装备进阶C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;
  void enabled() override;
  // The result is filled from the piece too, but only once it is shown: it waits until the first advance.
  bool 待建部分有填充控件() const override { return false; }
  void 初始化页面();
  void 显示消耗装备() const;
  int 预估阶数() const;

  void 选择消耗装备方法();
  void 添加消耗装备(int index);
  void 删除消耗装备(int i);

  void 进阶按钮();
  void 向服务器发送进阶();
  void 进阶返回处理(Reply reply);

  std::shared_ptr<装备newData> 装备_;
};
