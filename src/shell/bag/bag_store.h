// The client's copy of the bag: a row for each item held. Nothing here spends on the server; handlers call the
// updates once it has agreed.
#pragma once

#include <string>
#include <vector>

#include "core/net/reply.h"
#include "data/equipment_table.h"
#include "engine/properties.h"

struct 背包运行data : engine::Record {
  int ID = 0;
  int num = 0;

  背包运行data() = default;
  背包运行data(int ID, int num) : ID(ID), num(num) {}

  bool 使用按钮开关() const;
  const engine::Properties& properties() const override;
};

// The three materials that refine one kind of equipment.
struct 精炼数据 : engine::Record {
  int 材料1num = 0, 材料2num = 0, 材料3num = 0;
  std::string 材料1名字, 材料2名字, 材料3名字;

  const engine::Properties& properties() const override;
};

namespace 背包config {

// In order of arrival; every count is at least 1.
inline std::vector<背包运行data> 背包列表;

// Merges the server's rows into the bag: an item that it does not list keeps its row.
bool 向服务器读取背包道具列表();
bool 背包道具列表返回处理(Reply reply);

void 物品放入背包(int ID, int num);
void 修改物品数量(int ID, int num);
void 消耗物品(int ID, int num);

// What is not there counts 0, and its row is the empty one.
int 获取道具数量(int ID);
inline int 根据ID获取背包道具数量(int id) { return 获取道具数量(id); }
背包运行data 通过id获取道具(int ID);

std::vector<背包运行data> 普通道具列表();
std::vector<背包运行data> 盒子道具列表();
std::vector<背包运行data> 令牌道具列表();
std::vector<背包运行data> 材料道具列表();

背包运行data 根据序号获取背包道具(int 序号);
背包运行data 根据序号获取背包普通道具(int 序号);
背包运行data 根据序号获取背包盒子道具(int 序号);
背包运行data 根据序号获取背包令牌道具(int 序号);
背包运行data 根据序号获取背包材料道具(int 序号);

精炼数据 返回精炼材料(装备类型 a);

// The bag holds none of the first generation's supplies.
inline int 获取培养丹数量() { return 0; }
inline int 拿到经验卷数量() { return 0; }
inline void 消耗培养丹(int /*num*/) {}
inline void 消耗经验卷(float /*num*/) {}
inline void use神秘武功页(int /*num*/) {}
// Using an item from the older bag leads nowhere yet.
inline void 道具使用转页面方法(const std::string& /*id*/) {}

}  // namespace 背包config
