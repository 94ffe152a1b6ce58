// The qi-fragment workshop: six offers of one qi's fragments for another's, refreshed for free a few times a day, and
// the 玲珑王, whose anger the exchanges raise until he asks for a game of hammer, scissors and cloth.
#pragma once

#include <memory>

#include "core/ui/screen.h"
#include "lists/events/fragment_workshop_source.h"

class 碎片坊C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void 初始化页面();
  void 初始化玲珑王猜拳页面();
  void 切换猜拳显示() const;
  void 选择出拳(int 出拳);

  void 兑换碎片方法();
  void 刷新方法();
  void 确认出拳方法();
  void 增加杠杆方法();
  void 广告看完返回();
  void 广告确认接口返回(Reply reply);

  int 刷新次数上限 = 5;
  int 元宝刷新所需 = 100;
  std::shared_ptr<碎片坊数据::运行data_> 兑换Data;
  int 当前选择出拳 = 0;
};
