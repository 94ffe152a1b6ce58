// The older cultivation screen of one owned disciple, opened from the roster with the disciple's id: the training of
// the disciple screen's page, on a screen of its own.
#pragma once

#include <string>

#include "firstgen/disciples/training_page.h"

class 培养UIBaseNew : public 培养页面 {
 public:
  培养UIBaseNew();

 protected:
  void created() override;
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;
  void 刷新弟子外观(const 弟子Data& d) override;
};
