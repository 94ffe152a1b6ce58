// The first generation's built-in equipment: a fresh record for each kind id, which also serves as an owned item.
#pragma once

#include <string>
#include <vector>

#include "engine/picture.h"

enum class 装备品种 { 武器, 衣服, 饰品 };
enum class 装备品质 { 甲, 乙, 丙, 太甲 };
enum class 加成类型 { 攻, 防, 血, 内 };

struct 装备运行Data {
  int Id = 0;
  int 唯一ID = 0;
  std::string 名字;
  int 装备的弟子id = 0;  // The wearer in the server-backed disciple store.
  装备品种 主属性{};
  装备品质 品质{};
  std::string 介绍;
  int 身价 = 0;
  int 等级 = 0;
  int 打造使用银两 = 0;
  float 熔炼返回打造银两比例 = 0.7f;

  // The stats at level 1, and their gain with each level above.
  float atk_初始 = 0, hp_初始 = 0, def_初始 = 0, neili_初始 = 0;
  float each_atk = 0, each_hp = 0, each_def = 0, each_neili = 0;
  ::加成类型 加成类型{};
  int 加成 = 0;
  std::vector<engine::Picture> List装备Icon;

  int 装备弟子id = -1;  // The first-generation wearer; −1: nobody.
  bool 阵容弟子详情装备选择是否点击 = false;
  bool 装备UI选择是否点击 = false;

  int 精炼等级 = 0;
  int now精炼值 = 0;
  int 总精炼值 = 0;
  float 熔炼返回精炼值比例 = 0.7f;
  int 精炼加成数值 = 20;
  int 精炼每几级增加 = 10;

  int 进阶等级 = 0;
  float 进阶比例 = 0.2f;
  int 金色进阶石数量 = 0;  // Tied to the item; only the owned-list reply fills it.

  int max精炼值() const;
};

namespace 所有装备Config {

// An id outside the three ranges gives a blank record with Id 0; an unknown id inside one, a blank with Id −1.
装备运行Data get装备(int id);
装备运行Data get武器装备(int id);
装备运行Data get衣服装备(int id);
装备运行Data get饰品装备(int id);

}  // namespace 所有装备Config
