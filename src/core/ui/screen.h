// The base of a screen. It binds the template's controls, and handles the buttons that all screens have in common.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/ui/bound_controls.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"

// Screens speak these all the time.
using engine::Button;
using engine::Color;
using engine::Ease;
using engine::Node;
using engine::Routine;
using engine::Vec2;

class 翻页型列表基类;

class UI基类 : public BoundControls {
 public:
  // With the info number of an opening, before the screen is shown.
  virtual void 初始化(int /*ID*/) {}

  // Each time the screen is shown, after its panels are back as the template has them.
  virtual void 数据填充() {}

  // Handles the close, home, module and "打开面板_…" buttons. An override calls it first.
  void 点击按钮(Button btn) override;

  // Tells the lists beneath to refresh, and hides the screen.
  void 关闭页面();

  // What the rows of the screen's paged lists report.
  virtual void 打开操作列表(int 唯一ID);
  virtual void 设置列表选中唯一ID(int ID) { 列表选中唯一ID = ID; }
  virtual void 操作数据源单行(int ID, int /*操作序号*/) { 列表选中唯一ID = ID; }
  int 获取列表选中唯一ID() const { return 列表选中唯一ID; }
  std::int64_t 获取列表选中唯一ID_long() const { return 列表选中唯一ID_long; }

  // The paged list of that name, at any depth.
  翻页型列表基类& list(std::string_view name = "列表") const;

  // Whether the sect's level lets the player into that module; if not, says at which level it opens, as the module's
  // button does. For the ways in that are not that button.
  static bool 已开放(const std::string& 模块);

 protected:
  void created() override;
  void enabled() override;

  // Shows and locks the feature buttons by the sect's level, and from then on those of each part built later as it is
  // filed; with a record, then fills the controls from it.
  void 执行填充();
  void 执行填充(const engine::Record& data);

  void 红点刷新();

  int 列表选中唯一ID = -1;
  std::int64_t 列表选中唯一ID_long = -1;

 private:
  void 填充文本(const engine::Text& 文本, const engine::Value& value) override;
  void 部分已绑定(std::size_t 首个新按钮) override;
  void 刷新功能按钮(std::size_t 首个) const;

  std::map<std::string, bool> 面板容器初始状态;
  bool 功能按钮已刷新 = false;
};
