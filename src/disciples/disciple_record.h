// One disciple that the player owns, and the souls held of one kind of disciple.
#pragma once

#include <array>
#include <map>
#include <string>

#include "data/disciple_fruit_table.h"
#include "disciples/lineup_state.h"
#include "engine/properties.h"

// The part of a disciple that the server can send anew in one piece.
struct 弟子基础属性 {
  int 唯一ID = 0;  // The kind's id: a player owns at most one of each.
  int 弟子等级 = 1;
  int 弟子经验值 = 0;  // Within the current level.
  int 弟子剩余潜力 = 0;
  int 突破数 = 0;
  float 基础攻 = 0, 基础防 = 0, 基础血 = 0, 基础内 = 0;
  float 武学攻 = 0, 武学防 = 0, 武学血 = 0, 武学内 = 0;
  float 突破攻 = 0, 突破防 = 0, 突破血 = 0, 突破内 = 0;
  int 已经激活大经脉num = 0;  // Completed layers of meridians.
};

// The final combat values, known only for disciples in the lineup.
struct 弟子面板属性 {
  int 面板攻击 = 0, 面板防御 = 0, 面板血量 = 0, 面板内力 = 0;
  int 面板暴击 = 0, 面板防暴 = 0, 面板命中 = 0, 面板闪避 = 0, 面板格挡 = 0, 面板破招 = 0;
};

// Whatever reads the growth row (max经验, 天赋武功ID, T天赋武功, T成长, T类型) may have to ask the server for it.
struct 弟子newData : engine::Record, 弟子基础属性, 弟子面板属性 {
  static constexpr std::array<int, 9> 闭关等级转闭关卷轴数{1, 2, 4, 8, 8, 8, 8, 16, 16};

  explicit 弟子newData(const 弟子基础属性& 基础 = {}) : 弟子基础属性(基础) {}

  int 资历 = 0;
  int 武学境界 = 0, 武学等级 = 0, 武学经验 = 0;
  int 闭关等级 = 0;
  int 天赋武功经验 = 0, 天赋武功等级 = 0;
  int 破招 = 0, 躲闪 = 0, 暴击 = 0, 格挡 = 0, 命中 = 0, 防暴 = 0;
  std::map<std::string, int> 服丹字典;  // Fruit id in decimal → number eaten. Empty until it is read.

  std::array<int, 7> 缘分激活{};
  bool 获取过缘分激活情况 = false;

  int 已经激活小经脉num = 0;    // The meridian being opened, from 0.
  int 当前已经激活穴位num = 0;  // Acupoints opened in it.
  int 当前周天num = 0;
  int 经脉加攻 = 0, 经脉加防 = 0, 经脉加血 = 0, 经脉加内 = 0;
  int 经脉加暴击 = 0, 经脉加防暴 = 0, 经脉加命中 = 0, 经脉加闪避 = 0, 经脉加格挡 = 0, 经脉加破招 = 0;

  int 天池转生状态 = 0;  // 0: not reborn
  bool 读取过声望信息 = false;
  int 声望星级 = 0, 声望等级 = 0;
  int 声望攻 = 0, 声望防 = 0, 声望血 = 0, 声望内 = 0;
  int 觉醒重数 = 0;
  int 飞升重数 = 0;
  int 命力等级 = 0;

  // The ten meridian bonuses, in the order in which the server lists and numbers them.
  std::array<int*, 10> 经脉加成();

  std::string 弟子名字() const;  // In its quality's colour.
  std::string 弟子名字_无颜色() const;
  int 品质() const;
  int 品质白字图() const { return 品质(); }
  std::string 品质头像() const;
  float max经验() const;
  std::string T成长() const;
  std::string T类型() const;
  int 天赋武功ID() const;
  std::string T天赋武功() const;
  std::string T闭关等级() const;
  std::string T所需闭关卷轴() const;

  // What the fruits eaten add to a stat.
  int 服丹加成(属性类型 属性) const;
  int 服丹血量() const { return 服丹加成(属性类型::血); }
  int 服丹攻击() const { return 服丹加成(属性类型::攻); }
  int 服丹防御() const { return 服丹加成(属性类型::防); }
  int 服丹内力() const { return 服丹加成(属性类型::内); }
  int 服丹破招() const { return 服丹加成(属性类型::破招); }
  int 服丹躲闪() const { return 服丹加成(属性类型::躲闪); }
  int 服丹暴击() const { return 服丹加成(属性类型::暴击); }
  int 服丹格挡() const { return 服丹加成(属性类型::格挡); }
  int 服丹命中() const { return 服丹加成(属性类型::命中); }
  int 服丹防暴() const { return 服丹加成(属性类型::防暴); }

  // In a lineup slot or a seven-star slot.
  bool 已上阵() const;
  ::上阵情况 上阵情况() const { return 已上阵() ? ::上阵情况::已上阵 : ::上阵情况::未上阵; }
  std::string T上阵情况() const { return 已上阵() ? "上阵中" : ""; }

  std::string 当前已经激活小经脉名称() const;
  std::string 已经激活穴位名() const;
  std::string 下个激活的穴位名() const;
  std::string 上个激活的穴位名() const;

  // A breakthrough may be possible.
  bool 红点() const;

  const engine::Properties& properties() const override;
};

struct 弟子魂魄newData : engine::Record {
  弟子魂魄newData(int id, int num) : 唯一ID(id), 数量(num) {}

  int 唯一ID;
  int 数量;

  std::string 弟子名字() const;
  std::string 弟子名字_无颜色() const;
  std::string 魂魄数量() const { return std::to_string(数量); }
  int 品质白字图() const;

  bool 满足招募条件() const;
  bool 招募情况() const;  // The disciple is owned.
  bool 已招募开关() const { return 招募情况(); }
  bool 招募按钮开关() const { return !招募情况() && 满足招募条件(); }
  bool 招募不足开关() const { return !招募情况() && !满足招募条件(); }
  std::string T招募还差() const;

  const engine::Properties& properties() const override;
};
