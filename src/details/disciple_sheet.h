// What every screen about one disciple paints alike: its story, first values, talent art and bonds. The templates
// share DetailHeader.qml and DiscipleSheet.qml, which hold the controls.
#pragma once

#include <string_view>

#include "core/ui/screen.h"
#include "data/quality.h"

class 弟子资料页 : public UI基类 {
 public:
  // Opens and closes the bond panels.
  void 点击按钮(Button btn) override;

 protected:
  // The portrait, name, story, level-1 values, talent art and bond names of a kind. May ask the server.
  void 填充弟子资料(int 弟子ID);

  // A quality without a colour is white.
  static void 设置颜色(const engine::Text& text, 品质 品质_);

  // What the title of the bond panel calls bonds.
  virtual std::string_view 缘分称呼() const = 0;

 private:
  void 填充天赋武功(int 天赋武功id) const;
  void 填充缘分名字() const;
  void 查看缘分详情() const;

  int 所示弟子ID = -1;
};
