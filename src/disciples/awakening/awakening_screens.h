// The two screens that activate entries of a nature: one for an owned disciple, and a browser over all that have one.
#pragma once

#include <map>
#include <optional>

#include "core/ui/screen.h"
#include "disciples/awakening/awakening.h"

class 觉醒页面基类 : public UI基类 {
 public:
  void 初始化(int ID) override;
  void 点击按钮(Button btn) override;

 protected:
  // Shows 查看弟子ID as the server has it now.
  void 读取并显示();
  virtual void 初始化页面() = 0;

  int 查看弟子ID = -1;
  std::optional<弟子觉醒> 觉醒;
};

class 弟子觉醒C : public 觉醒页面基类 {
 public:
  void 数据填充() override;

 private:
  void 初始化页面() override;
};

class 弟子天性C : public 觉醒页面基类 {
 public:
  void 数据填充() override;

 private:
  void created() override;
  void 查看弟子天性();
  void 初始化页面() override;

  std::map<int, int> 弟子觉醒情况;
};
