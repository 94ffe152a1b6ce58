#include "tools/test_bench.h"

#include "tools/load/load_tests.h"
#include "tools/tests/test_components.h"
#include "tools/udp/udp_probes.h"

template <class T>
T& 测试台C::开始(const std::string& 名字) {
  if (auto* running = 已开始<T>(名字)) return *running;
  auto component = std::make_shared<T>();
  // The skill tester places its effects beside its own object, on the page's effect stage. The others go on the
  // tools' page itself, which stays shown whichever tab is open, so that they go on working there.
  const auto host = 名字 == "技能测试" ? node().descendant("技能测试位") : node().parent();
  host.attach(component);
  组件[名字] = component;
  return *component;
}

template <class T>
T* 测试台C::已开始(const std::string& 名字) {
  const auto found = 组件.find(名字);
  return found == 组件.end() ? nullptr : dynamic_cast<T*>(found->second.get());
}

void 测试台C::停止(const std::string& 名字) {
  const auto found = 组件.find(名字);
  if (found == 组件.end()) return;
  const auto component = found->second;
  组件.erase(found);
  component->node().detach(*component);
}

void 测试台C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "技能测试开始") 开始<技能测试脚本>("技能测试");
  else if (name == "测试战斗开始") 开始<测试战斗C>("测试战斗");
  else if (name == "文字抓取开始") 开始<页面文本抓取工具>("文字抓取");
  else if (name == "测试发消开始") 开始<测试发消>("测试发消");
  else if (name == "注册压测开始") 开始<工具::登录注册C>("注册压测").开始压测();
  else if (name == "加密压测开始") 开始<工具::战斗管理器C>("加密压测").开始压测();
  else if (name == "性能测试开始") 开始<工具::test测试性能>("性能测试");
  else if (name == "UDP开始") 开始<UDPC>("UDP");
  else if (name.ends_with("停止")) 停止(name.substr(0, name.size() - std::string("停止").size()));
  else if (auto* 性能 = 已开始<工具::test测试性能>("性能测试")) {
    if (name == "异步请求按钮") 性能->向服务器发送请求();
    else if (name == "阻塞请求按钮") 性能->向服务器发送请求2();
    else if (name == "HttpPost按钮") 性能->HttpPost();
    else if (name == "清理按钮") 性能->清理();
  }
}

void 测试台C::destroyed() {
  while (!组件.empty()) 停止(组件.begin()->first);
}
