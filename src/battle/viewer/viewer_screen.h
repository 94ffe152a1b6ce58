// Shows the other sect's lineup that 通用阵容详情Data holds. It changes nothing.
#pragma once

#include "battle/viewer/viewed_lineup.h"
#include "core/ui/screen.h"

// Each opening redraws the page from the stored lineup through 数据填充; the screen itself sends no
// request for it.
class 通用阵容详情C : public UI基类 {
 public:
  void 数据填充() override { 页面初始化(); }
  void 点击按钮(Button btn) override;

 private:
  void created() override;

  void 页面初始化();
  void 切换分页(const std::string& tab) const;
  void 阳七星页面初始化() const;
  void 阴七星页面初始化() const;

  void 显示弟子详情(int 位置);
  void 显示形象() const;
  void 显示面板() const;
  void 显示缘分名字() const;
  void 查看装备仙法页面() const;
  void 显示图标(const std::string& 名字, int 种类, int id) const;

  void 初始化真气页面() const;
  void 查看缘分详情() const;
  void 查看装备详情(int 装备品种_) const;
  void 查看武功详情(int 查看武功槽位) const;

  // A copy of the slot last chosen, which the detail methods read. Its id stays 0 until an
  // occupied slot is chosen.
  通用阵容详情Data::通用阵容详情数据 弟子详情_;
};
