// What a disciple would give back if it were reset.
#pragma once

#include <cstdint>

#include "engine/properties.h"

class Reply;

struct 弟子传功Data : engine::Record {
  // Reads every amount from a successful reply.
  弟子传功Data(int id, Reply& reply);

  const engine::Properties& properties() const override;

  int 弟子ID = 0;
  std::int64_t 传功弟子贡献经验 = 0;
  std::int64_t 高人指点经验 = 0;
  int 升级卷_10级 = 0;
  int 获得魂魄 = 0;
  int 魂魄精华 = 0;
  int 修为精华 = 0;
  int 舍利子 = 0;
  int 获得培养丹 = 0;
  int 获得功力点 = 0;
  int 武学心得 = 0;
  int 闭关卷轴 = 0;
  int 丹药 = 0;
  int 喝茶潜力 = 0;
  int 扬善令 = 0;
  int 惩恶令 = 0;
  int 熟练度 = 0;
  int 行侠令 = 0;
  int 根骨石 = 0;
  int 返茶丹 = 0;
  int 声望贴 = 0;
  std::int64_t 银两 = 0;
  int 阅历 = 0;
  int 易筋断骨丸 = 0;
  int 血召旗 = 0;
  int 阴阳续脉丹 = 0;
  int 闭关卷轴碎片 = 0;
  int 闭关心得 = 0;
  int 经脉进阶石 = 0;
  int 觉醒令 = 0;
  int 闭关手记 = 0;
  int 五行修为 = 0;
  int 威望令 = 0;
  int 传记令 = 0;
  int 升级卷_11级 = 0;
  int 阵法心得 = 0;
  int 淬阵精华 = 0;
  int 获得阅历 = 0;
  int 获得参悟经验 = 0;
};
