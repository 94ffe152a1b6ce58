// The "测试" tab: a start and a stop button for each test component, which is attached at its start and taken off
// at its stop; nothing runs before its start.
#pragma once

#include <map>
#include <memory>

#include "core/ui/screen.h"

class 测试台C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;

 protected:
  void destroyed() override;

 private:
  template <class T>
  T& 开始(const std::string& 名字);
  void 停止(const std::string& 名字);
  template <class T>
  T* 已开始(const std::string& 名字);

  std::map<std::string, std::shared_ptr<engine::Component>> 组件;
};
