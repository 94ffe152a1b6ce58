// Recasts a stage of the piece picked in the equipment list, or rolls a stage's affix anew.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/gear/equipment_record.h"

class 装备重铸C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void enabled() override;
  // The piece's record fills the page; the deferred dialogs are filled by name.
  bool 待建部分有填充控件() const override { return false; }
  void 初始化页面数据();
  void 显示变化();
  void 显示材料() const;
  void 初始化词条() const;
  void 选择阶段(int 所选) const;

  void 点击阶段按钮(const std::string& name, int 序号);
  void 点击提醒按钮(const std::string& name);

  void 向服务器发送重铸(int 序号);
  void 重铸返回处理(Reply reply);

  void 刷新词条方法(int 序号);
  void 刷新词条接口();
  void 刷新词条返回处理(Reply reply);

  std::shared_ptr<装备newData> 装备_;
  int 当前刷新词条 = 0;
  int 重铸前的值 = 0;
};
