// The older roster of the owned disciples, with its six tabs; the recruitment screen that turns souls into
// disciples; and the tavern, where gold buys one or ten draws and each draw's yield is listed line by line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"

class 弟子UIBaseNew : public UIBase {
 public:
  static constexpr std::array<const char*, 6> 弟子页面UI{"招募", "培养", "丹药", "突破", "武学", "经脉"};

  int id当前弟子 = -1;

 protected:
  void created() override;
  void 初始化() override;

 private:
  void 选择当前弟子(int id);
  void 打开页面(int i);

  std::vector<engine::Button> btn弟子按钮Array;
};

class 招募UIBaseNew : public UIBase {
 public:
  int 当前弟子id = 0;

 protected:
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 招募弟子(int id);
};

class 酒馆UIBaseNew : public UIBase {
 public:
  static constexpr int 获得行编号 = 1;  // The result lines' number in the object pool.

  std::vector<int> 当前活动弟子id;

 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 刷新活动();
  void 回收();
  void 寻侠(int 次数);
  void 显示获得();

  engine::Node 酒馆活动, 获得显示父物体, text酒馆获得;
  std::vector<engine::Text> text活动弟子array;
};

// One line of the tavern's yield; it goes back to the pool when the tavern clears its lines.
class text酒馆获得C : public engine::Component {
 public:
  void 显示获得(std::string_view text) const;

 protected:
  void created() override;
};
