// Rebirth at the heavenly pool: once in its life, a gold disciple of level 180 gives back what was spent on it.
// No button leads here at present.
#pragma once

#include <cstdint>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 天池转生C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;

 private:
  struct 返还 {
    int 潜力, 培养丹;
    std::int64_t 指点经验;
  };
  static constexpr int 未选择 = -1;

  static 返还 读取返还(Reply& reply) { return {reply.i32(), reply.i32(), reply.i64()}; }

  void created() override;
  void disabled() override { 选择转生弟子ID = 未选择; }

  void 选择转生弟子(int 序号);
  void 转生预览接口(int 弟子ID);
  void 转生预览返回处理(int 弟子ID, Reply reply);
  void 打开预览页面(const 返还& 预览) const;
  void 关闭预览页面();

  void 转生接口();
  void 转生接口返回处理(Reply reply);
  void 显示结果(const 返还& 所得) const;

  int 选择转生弟子ID = 未选择;
};
