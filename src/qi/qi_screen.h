// The qi page: practising for new qi, the qi owned, those that can be advanced, and the fragments.
#pragma once

#include "core/net/reading.h"
#include "core/ui/screen.h"
#include "qi/practice_store.h"
#include "qi/qi_filter.h"

class 真气C : public UI基类 {
 public:
  static inline engine::Instance<真气C> instance;

  enum 分页 { 练气页, 已有真气页, 进阶真气页, 真气碎片页 };
  int 上次选中的筛选是 = 练气页;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void fixedStep() override;

  void 点击分页(int 页);
  void 显示分页(int 页);

  void 初始化练气面板();
  void 刷新练气倒计时() const;
  void 选择练气方法(int 模式);
  void 练气方法();
  void 收气方法();
  void 跳过练气返回方法();
  void 广告确认接口返回(Reply reply);

  void 进出密室(bool 进入);
  void 初始化高级练气面板() const;
  void 刷新高级练气倒计时() const;
  void 高级练气方法();
  void 高级收气方法();
  void 减高级练气时间返回方法();
  void 广告确认接口返回2(Reply reply);

  void 打开筛选();
  void 确认筛选方法() const;
  void 锁定真气(int 序号) const;
  void 合成真气(int 序号) const;

  练气数据 练气;
  密室练气数据 密室;
  真气筛选 筛选;
  RereadFlag 首次进入页面;
  int 当前选择练气模式 = 1;
};
