// The controls of a screen or of a list's row, filed by name, and filled from a record's properties of those names.
#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "engine/component.h"
#include "engine/controls.h"
#include "engine/properties.h"

class 通用品质图显示;

class BoundControls : public engine::Component {
 public:
  // Each throws for a name that is not filed. Of two controls with one name, the first is filed.
  engine::Button button(const std::string& name) const { return filed(按钮容器, name); }
  engine::Text text(const std::string& name) const { return filed(文本容器, name); }
  engine::Image image(const std::string& name) const { return filed(图容器, name); }
  engine::Slider slider(const std::string& name) const { return filed(Slider容器, name); }
  engine::Input input(const std::string& name) const { return filed(输入框容器, name); }
  engine::Node panel(const std::string& name) const { return filed(面板容器, name); }
  engine::DropDown dropDown(const std::string& name) const { return filed(下拉容器, name); }
  通用品质图显示& icon(const std::string& name) const;
  // A panel in a deferred part is hidden while the part waits: these two build nothing to hide it or to learn that.
  void 收起面板(const std::string& name) const;
  bool 面板显示中(const std::string& name) const;

  // Every filed button comes here.
  virtual void 点击按钮(engine::Button btn) = 0;

 protected:
  // Files the tagged nodes below this one, and routes the buttons. It does not look below the tag "UI不检查",
  // nor into a nested screen or a row, which file their own. A part that the template defers is filed as it is built,
  // and a name that is not filed builds every part still waiting before it is looked for again.
  void created() override;
  // After the controls of a deferred part are filed. The buttons that it added are those of 按钮容器 from 首个新按钮
  // on.
  virtual void 部分已绑定(std::size_t /*首个新按钮*/) {}

  // Sets each control that is named after one of the record's properties. Other properties are never read.
  void 按属性填充(const engine::Record& data);
  virtual void 填充文本(const engine::Text& 文本, const engine::Value& value) = 0;
  virtual void 填充图(const engine::Image& 图, const engine::Value& value);
  virtual bool 填充面板() const { return false; }
  // Whether a property with no control filed may be meant for a control in a part that waits, which is then built. A
  // screen whose deferred parts hold no control named after a property of the records that it fills says no.
  virtual bool 待建部分有填充控件() const { return true; }

  template <class Control>
  using 容器 = tsl::ordered_map<std::string, Control>;
  容器<engine::Button> 按钮容器;
  容器<engine::Text> 文本容器;  // Those with a gradient too.
  容器<engine::Image> 图容器;
  容器<engine::Slider> Slider容器;
  容器<engine::Input> 输入框容器;
  容器<engine::DropDown> 下拉容器;
  容器<engine::Node> 面板容器, 品质图容器;

 private:
  void 绑定可控元素(const engine::Node& parent);
  void 执行绑定(const engine::Node& child);
  void 绑定部分(const engine::Node& part);
  bool 建好待建部分() const;  // whether any was waiting
  bool 建好一个待建部分() const;
  bool 有待建部分() const;

  template <class Control>
  Control filed(const 容器<Control>& controls, const std::string& name) const {
    while (!controls.contains(name)) {
      if (!建好一个待建部分()) engine::fail("{} has no such control: {}", node().name(), name);
    }
    return controls.at(name);
  }

  std::vector<engine::Node> 有待建部分的节点;
};
