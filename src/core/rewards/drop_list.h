// The plain list of what a first-generation stage has dropped. It only shows; the drop manager credits.
#pragma once

#include <vector>

#include "engine/component.h"

struct 奖励元 {
  int 图标ID = 0;
  int 物品ID = 0;
  int 获得num = 0;
};

class 奖励展示C : public engine::Component {
 public:
  static inline engine::Instance<奖励展示C> instance;

  void 打开奖励面板(const std::vector<奖励元>& temp) const;  // In place of the earlier rows.
  void 展示奖励内容(const std::vector<奖励元>& v) const;     // Behind them.
  void 关闭奖励面板() const { 奖励面板.hide(); }

 private:
  void created() override;
  void keyPressed(std::string_view key) override;

  engine::Node 奖励面板, 奖励Content, 项;
};
