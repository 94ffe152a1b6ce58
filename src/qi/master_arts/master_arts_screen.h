// The screen of the sect master's arts, with the soul picker that feeds one of them.
#pragma once

#include <vector>

#include "core/ui/screen.h"

class 掌门诀C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;

  void 刷新页面数据() const;
  void 打开魂魄选择页面();
  void 选择魂魄(int 魂魄序号, int 列表序号);
  void 升级抗字诀();
  void 升级伤字诀();
  void 升级字诀();
  void 打开一键使用();
  void 切换一键选择(bool& 选择, const std::string& 按钮) const;

  void 广告看完返回();
  void 广告确认接口返回(Reply reply);

  int 掌门诀选择类型 = 0;
  bool 一键使用乙 = false;
  bool 一键使用丙 = false;

  std::vector<int> 行魂魄序号;  // For each row of the picker, its place in the soul list.
  std::vector<Node> 魂魄选中List;
  int 选择魂魄id = -1;
  int 上次选择魂魄序号 = 0;
};
