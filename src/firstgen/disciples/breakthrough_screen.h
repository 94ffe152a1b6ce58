// The breakthrough of one first-generation disciple, whose id comes as the info text: this layer beside the next,
// and the souls that the next one costs. A second page shows the martial realm.
#pragma once

#include "core/ui/older/older_screen.h"
#include "firstgen/disciples/disciple_record.h"

class 突破UIBase : public UIBase {
 protected:
  void created() override;
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 打开页面(int page);
  void 刷新页面(int page);
  void 刷新突破页();
  void 刷新当前突破属性();
  void 刷新下层突破属性();
  void 突破();
  int 所需魂魄() const;

  engine::Node 突破父物体obj, 武学境界父物体obj, 突破当前属性Grid, 突破下层属性Grid;
  弟子Ptr 弟子 = std::make_shared<弟子Data>();
  int id当前弟子 = 0;
  int 当前页 = 0;
};
