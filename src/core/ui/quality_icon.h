// A beast, a piece of equipment, an art or an item in the frame of its quality. A tap opens its details.
#pragma once

#include <string_view>

#include "data/quality.h"
#include "engine/component.h"

class 通用品质图显示 : public engine::Component {
 public:
  enum 种类 { 弟子, 装备, 武功, 道具, 地图格, 天赋武功, 果实, 参悟经验, 天梯币, 银两, 金叶子, 元宝 };

  // `格子类型` is the kind of a board cell, and is read only for those.
  void 初始化(int 类型_, int id, int 格子类型 = 0);

  // From a bound property: one digit for the kind, then the id. Empty leaves the icon as it is.
  void 按文本初始化(std::string_view 文本);

  void 通用点击查看方法() const;

  int 类型 = 0;
  int ID = 0;
  ::品质 品质 = ::品质::蓝色;

 private:
  void created() override;
  void started() override;

  void 显示(::品质 品质_, const engine::Picture& 图);
  void 显示(const engine::Picture& 框, const engine::Picture& 图) const;
  void 显示未知() { 显示(::品质::蓝色, 模板图); }
  void 显示道具() const;
  bool 心得处理(int id) const;
  void 显示地图格(int 格子类型) const;

  engine::Image 品质图, 角色图;
  engine::Node 角色叠加图;
  engine::Picture 模板图;
};

// Lets a template open a pop-up from any button: it declares `detailKind` and `detailId`, and calls "查看详情".
class 查看物品详情 : public engine::Component {
 public:
  enum 种类 { 装备, 武功, 弟子 };  // Not the quality icon's numbering.

  int 类型 = -1;
  int ID = -1;

  void 查看详情() const;

 private:
  void created() override;
};
