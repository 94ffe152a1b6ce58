// The base of the first-generation screens. A folder lists one with `screen<参悟UIBaseNew>("参悟UI", path, layer)`.
//
// It knows the controls that carry the tag "uiCompnent" or a name beginning BTN_, TEXT_, IMG_, VSCR_ or HSCR_. Those
// of a part that the template defers are known once it is built: a name not known yet builds the parts still waiting,
// one at a time, until it is.
#pragma once

#include <vector>

#include "core/ui/older/list_frame.h"
#include "engine/component.h"

// How the screen manager drives an older screen. Neither OpenUI shows it.
class IUIBase {
 public:
  virtual ~IUIBase() = default;

  virtual void OpenUI() = 0;
  virtual void OpenUI(const std::string& info) = 0;
  virtual void CloseUI() = 0;
  virtual void 置顶UI() = 0;
};

class UIBase : public engine::Component, public IUIBase {
 public:
  void OpenUI() final { 初始化(); }
  void OpenUI(const std::string& info) final { 初始化(info); }
  void CloseUI() final { node().hide(); }
  void 置顶UI() final { node().raise(); }

 protected:
  void created() override;

  // One of these runs at every opening. The first makes the screen observe "刷新列表".
  virtual void 初始化();
  virtual void 初始化(const std::string& /*info*/) {}
  virtual void 刷新列表() {}

  // Every button comes here. "BTN_返回" closes the screen, after posting 刷新页面 if that is given.
  virtual void 点击按钮(engine::Button btn);
  void 点击按钮(engine::Button btn, const std::string& 刷新页面);

  static void 弹窗提示(std::string str1, std::string str2 = "", std::string str3 = "", std::string str4 = "");

  // Each throws for a name that the screen lacks.
  engine::Button button(std::string_view name) const { return lookUp(Dic可操控按钮, name).button(); }
  engine::Text text(std::string_view name) const { return lookUp(Dic可操控文字, name).text(); }
  engine::Image image(std::string_view name) const { return panel(name).image(); }
  engine::Node panel(std::string_view name) const { return lookUp(Dic可操控图片, name); }
  engine::ScrollView scrollView(std::string_view name) const { return lookUp(Dic可操控滚动条, name).scrollView(); }
  Scroll框架& list(std::string_view name) const;
  // A node below the screen by name. A dialog stands on the screen itself, and is found there without building any
  // other part that waits.
  engine::Node 部分(std::string_view name) const;
  // The same if it is built already, or else an empty handle: a part that waits stays so.
  engine::Node 已建部分(std::string_view name) const;
  // Whether a control of that name is known, without building a part that waits for it.
  bool 已有(std::string_view name) const;

 private:
  using Controls = std::map<std::string, engine::Node, std::less<>>;

  void 绑定下方(const engine::Node& parent);
  void 绑定UI可操控元素(const engine::Node& control);
  engine::Node lookUp(const Controls& controls, std::string_view name) const;
  bool 建好一个待建部分() const;  // whether any was waiting

  std::vector<engine::Node> 有待建部分的节点;

  Controls Dic可操控按钮, Dic可操控文字, Dic可操控滚动条, Dic可操控横向滚动条, Dic可操控纵向滚动条;
  Controls Dic可操控图片;  // Panels too, which these screens name like images.
};
