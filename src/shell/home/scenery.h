// The main page's landscape: three views side by side to swipe between, and the city behind the pasture.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

class 主页景色 : public engine::Component {
 public:
  void 切到牧场();

 protected:
  void created() override;
  void started() override;

 private:
  void 切换视图(int 方向);
  void 切到主城();
  void 接受滚动参数(float 位置);
  engine::ScrollView 视图(std::string_view 名字) const { return node().descendant(名字).scrollView(); }

  std::vector<std::string> 背景组;
  int index = 1;
};
