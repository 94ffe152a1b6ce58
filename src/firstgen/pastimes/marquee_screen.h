// A strip that carries one text after another from right to left across the screen, and starts the series again
// after the last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"

class 走马灯UIBase : public UIBase {
 public:
  void 向服务器读取走马灯信息();
  // Nothing (a null text) keeps the series as it is.
  void 走马灯资源返回处理(const std::optional<std::string>& 返回字节);
  void 走马灯展示();

  const std::vector<std::string>& 走马灯texts() const { return 走马灯strAry; }
  int 下一个() const { return 走马灯index; }
  float 位置() const { return curX; }

 protected:
  void created() override;
  // Every showing loads the series afresh, the first with the opening.
  void 初始化() override {}
  void enabled() override;
  void frame() override;

 private:
  void 重新开始();
  float 半屏宽() const;

  bool 首次进入读取资源 = true;
  std::vector<std::string> 走马灯strAry;
  int 走马灯index = 0;
  float 走马灯倒计时 = 10;
  float 走马灯速度 = 270;
  float curX = 0;
  engine::Text 走马灯内容;
  engine::Node 走马灯背景;
};
