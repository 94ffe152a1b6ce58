// The seclusion tab of the encounter hub: one disciple trains behind closed doors, counted down to the second.
#pragma once

#include <cstdint>

#include "core/ui/screen.h"
#include "qi/seclusion/seclusion_store.h"

class 闭关C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void fixedStep() override;

  void 向服务器读取资源信息();
  void 刷新页面数据() const;
  void 刷新倒计时();
  void 选择闭关弟子(int 序号);
  void 打开破关页面() const;
  void 确认破关();
  void 出关接口();
  void 显示出关结果(const 闭关数据::出关结果& 结果) const;
  int 破关价格() const;

  bool 首次进入读取资源 = true;
  int 碎片 = 0;
  int 当前闭关弟子id = 0;
  std::int64_t 闭关开始时间戳 = 0;
  bool 闭关结束 = true;
  int 闭关剩余小时 = 0, 闭关剩余分钟 = 0, 闭关剩余秒 = 0;
  int 选择闭关弟子id = 0;
};
