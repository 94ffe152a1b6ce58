// The first generation's home list: its seven pages, and two developer keys that work while the home is shown.
#pragma once

#include <string>
#include <vector>

#include "core/ui/older/scroll_data.h"
#include "engine/checked.h"
#include "engine/component.h"

struct 主页data {
  int id = 0;
  std::string 页面名字{};
};

// Lives on the home's template, so its keys act only while the home is shown.
class 主页管理器 : public engine::Component {
 public:
  static inline engine::Instance<主页管理器> instance;
  static inline std::vector<主页data> 主页按钮List;

  // The rows of "主页按钮列表": each page's id and name, and no picture.
  static std::vector<ScrollData> 转化主页按钮list();

 protected:
  void created() override;
  void keyPressed(std::string_view key) override;

 private:
  static void 主页按钮数据();
};
