// The items of the first-generation screens, which have ids of their own.
#pragma once

#include <string>
#include <vector>

enum class 旧版道具类型 { 叫花鸡, 补元丹, 材料, 盒子, 丹药, 令牌, 秘诀, 礼包, 元宝, 银两 };
enum class 消耗枚举 { 无, 培养丹, 潜力值, 小还丹, 大还丹, 固元丹, 根骨石, 魂魄, 易筋 };
enum class 列表显示类型 { 培养, 开启, 使用, 打开 };
enum class 丹药加成类型 { atk, def, hp, neiLi };
enum class 精炼材料类型 { 无, 武器, 衣服, 饰品 };
enum class 精炼材料品质 { 一级, 二级, 三级, 四级, 五级, 六级, 七级, 八级, 九级 };

struct 旧版道具Data {
  int Id = -1;
  旧版道具类型 类型{};
  std::string 名字{};
  std::string 道具描述{};
  int 道具数量 = 0;
  消耗枚举 消耗类型{};
  列表显示类型 显示类型{};  // What the item's button in a list does.
  std::string 打开UI{};
  std::string 奖励id{};  // The key of what opening it yields.
  int 限制打开最小等级 = 0;
  std::string 购买成功显示{};
  ::丹药加成类型 丹药加成类型{};
  ::精炼材料类型 精炼材料类型{};
  ::精炼材料品质 精炼材料品质{};
  float 丹药加成数值 = 0;
  bool 是否打开使用数量 = false;
  std::vector<std::string> 列表介绍{};
  std::vector<float> 数值{};
};

namespace 物品Config {

enum class 道具分类 { 装备材料, 丹药, 普通, 盒子, 令牌, 武功心得 };

struct 道具Info {
  int 总序号 = 0;  // Not the position: 3 is used twice.
  std::string 名字;
  道具分类 道具类型{};
};

inline std::vector<道具Info> 道具配置;

void 初始化配置();

// Ids run from 1060001 to 1060061; any other gives a record whose Id is −1.
旧版道具Data get旧版道具Data(int id);

}  // namespace 物品Config
