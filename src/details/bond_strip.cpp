#include "details/bond_strip.h"

#include "core/ui/bound_controls.h"
#include "core/ui/quality_icon.h"
#include "data/disciple_table.h"

void 填充缘分条(const BoundControls& 页面, const std::string& 模板名字, const std::vector<int>& 弟子ID组) {
  const auto 父物体 = 页面.panel("缘分父物体");
  父物体.destroyChildren();
  for (const int id : 弟子ID组) {
    if (!GameConfig::弟子config.contains(id)) continue;
    const auto 格 = 页面.panel(模板名字).clone(父物体);
    格.child("头像").get<通用品质图显示>().初始化(通用品质图显示::弟子, id);
    格.text("名字").set(GameConfig::获取弟子元数据_名字带颜色(id));
    格.show();
  }
  // A text, not a panel: the equipment pop-up fills before it is shown, and showing puts panels back.
  页面.text("T无缘分").show(父物体.childCount() == 0);
}
