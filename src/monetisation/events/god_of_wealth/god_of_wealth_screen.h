// Welcoming the god of wealth, an event of the encounter hub: up to five offerings of 紫灵石 a cycle, each dearer
// than the last, and each turned into 蓝灵石 that the server draws, shown as rolling digits.
#pragma once

#include <array>
#include <cstdint>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 财神到C : public UI基类 {
 public:
  // The cost of offerings 1 to 5, which the server books as well.
  static constexpr std::array 迎财神所需元宝{5, 28, 280, 2800, 28000};
  static constexpr int 每轮次数 = 5;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 财神到资源返回处理(Reply reply);
  bool 迎财神返回处理(Reply reply);
  void 迎财神方法();

  // "投入的5紫灵石变成了12蓝灵石!" for the offering just made.
  std::string 迎财神结果() const;

  int 已迎财神次数 = 0;
  int 所需元宝 = 0;
  std::int64_t 本次迎财神所得 = 0;
  bool 展示中 = false;

 private:
  void disabled() override;

  void 向服务器读取资源信息();
  void 刷新页面数据() const;
  Routine 迎财神进程();
  void 迎财神展示();
  void 显示数字(std::int64_t 个位, std::int64_t 十位, std::int64_t 百位, std::int64_t 千位, std::int64_t 万位) const;

  static constexpr engine::Seconds 时间 = 0.2s;
  std::int64_t 活动开始时间戳 = 0;
  int 次数 = 0;
};
