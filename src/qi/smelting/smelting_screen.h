// Turns unwanted qi into qi-sea points: one at a time, a ticked batch, or every spare blue and purple qi after a
// rewarded advertisement.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 真气分解C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;

  void 分解真气(int 序号);
  void 切换分解模式();
  void 确认批量分解() const;
  void 打开一键分解();
  void 切换一键选择(bool& 选择, const Button& btn) const;
  void 确定一键分解();
  void 确认分解();
  void 显示分解结果(std::int64_t 气海) const;
  void 广告看完返回();
  void 广告确认接口返回(Reply reply);
  void 关闭() const;

  bool 一键分解乙 = false;
  bool 一键分解甲 = false;
};
