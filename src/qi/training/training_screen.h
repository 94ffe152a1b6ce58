// The qi-training tab of the encounter hub: practise in runs, push one further for 灵石 or a luck pill, and
// collect the power gathered.
#pragma once

#include <string>

#include "core/ui/screen.h"
#include "qi/training/training_store.h"

class 练功C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 向服务器读取资源信息();
  void 刷新页面数据();
  void 延迟开启按钮(int 序列);
  Routine 开启按钮(std::vector<std::string> 开启);
  void 练功();
  void 收功();
  void 玉蜂蜜练功();
  bool 判断练功元宝是否足够() const;
  Routine 球射到功力图(int 序号);

  bool 首次进入读取资源 = true;
  练功数据::练功状态 状态;
  bool 是否使用蜂蜜 = false;
};
