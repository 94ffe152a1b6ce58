// The pictures that many screens share and choose by index. assets/art/atlas.tsv says what each looks like.
#pragma once

#include <string_view>

#include "engine/picture.h"

// The pictures "图集/<name>/0" and up.
class 图组 {
 public:
  constexpr 图组(std::string_view name, int size) : name_(name), size_(size) {}

  // Throws std::out_of_range for an index outside the array.
  engine::Picture at(int index) const;
  constexpr int size() const { return size_; }

 private:
  std::string_view name_;
  int size_;
};

namespace 图集C {

// By quality: 金色, 紫色, 蓝色, 橙色.
inline constexpr 图组 甲乙{"甲乙", 4};
inline constexpr 图组 品质框图{"品质框图", 4};
inline constexpr 图组 抽卡品质框图{"抽卡品质框图", 4};

// Attack, defence, health, mana.
inline constexpr 图组 攻防血内白字{"攻防血内白字", 4};
inline constexpr 图组 血战攻防血内图{"血战攻防血内图", 4};

// 0 is chosen or available, 1 is not.
inline constexpr 图组 选中{"选中", 2};
inline constexpr 图组 按钮开关{"按钮开关", 2};
inline constexpr 图组 参拜按钮图{"参拜按钮图", 2};
inline constexpr 图组 甲选中{"甲选中", 2};
inline constexpr 图组 乙选中{"乙选中", 2};
inline constexpr 图组 丙选中{"丙选中", 2};
inline constexpr 图组 装备全部{"装备全部", 2};
inline constexpr 图组 武器{"武器", 2};
inline constexpr 图组 服装{"服装", 2};
inline constexpr 图组 饰品{"饰品", 2};

// The other way round: 1 is the current tab.
inline constexpr 图组 tab页选中{"tab页选中", 2};

// Won, lost; the captions go by the result's grade.
inline constexpr 图组 胜利失败图{"胜利失败图", 2};
inline constexpr 图组 胜利失败背景图{"胜利失败背景图", 2};
inline constexpr 图组 胜利文字图{"胜利文字图", 3};
inline constexpr 图组 失败文字图{"失败文字图", 3};

// Not earned, ready, taken.
inline constexpr 图组 名山宝箱图{"名山宝箱图", 3};
inline constexpr 图组 宝箱1图{"宝箱1图", 3};
inline constexpr 图组 宝箱2图{"宝箱2图", 3};
inline constexpr 图组 宝箱3图{"宝箱3图", 3};
inline constexpr 图组 宝箱4图{"宝箱4图", 3};
inline constexpr 图组 宝箱5图{"宝箱5图", 3};

inline constexpr 图组 已签到{"已签到", 3};           // Signed, open, missed.
inline constexpr 图组 真气底图{"真气底图", 3};       // Gold, purple, any other.
inline constexpr 图组 真气加成图{"真气加成图", 17};  // The bonus type less one.
inline constexpr 图组 地图格品质图{"地图格品质图", 7};
inline constexpr 图组 累计赞助档位图{"累计赞助档位图", 20};

inline engine::Picture 转为白字甲乙(int ID) { return 甲乙.at(ID); }
inline engine::Picture 转为选中(int ID) { return 选中.at(ID); }
inline engine::Picture 转为白字攻防血内(int ID) { return 攻防血内白字.at(ID); }
inline engine::Picture 获取装备全部图(int id) { return 装备全部.at(id); }
inline engine::Picture 获取武器图(int id) { return 武器.at(id); }
inline engine::Picture 获取服装图(int id) { return 服装.at(id); }
inline engine::Picture 获取饰品图(int id) { return 饰品.at(id); }
inline engine::Picture 获取tab页选中图(int 序号) { return tab页选中.at(序号); }
inline engine::Picture 获取胜利失败图(int 序号) { return 胜利失败图.at(序号); }
inline engine::Picture 获取胜利背景图(int 序号) { return 胜利失败背景图.at(序号); }
inline engine::Picture 获取按钮开关图(int 序号) { return 按钮开关.at(序号); }

// Skill 1 to 8, unlit (0) or lit (1); no picture for any other skill.
engine::Picture 获取经脉技能图(int 序号, int 点亮);

}  // namespace 图集C

namespace Sprite存储C {

// A picture that shows nothing, for rows that have none.
inline const engine::Picture 空白{"图集/空白"};

}  // namespace Sprite存储C
