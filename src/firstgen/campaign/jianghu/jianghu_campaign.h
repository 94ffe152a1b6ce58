// The first generation's jianghu campaign, kept on the device for as long as the game runs: a challenge clears the
// next stage of a dungeon for one stamina point; a cleared dungeon is swept instead, every stage's drop rolled again
// for a point each. A dungeon opens once the one before it is cleared.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/ui/older/scroll_data.h"
#include "engine/component.h"
#include "firstgen/campaign/jianghu/dungeon_table.h"

// What one clear granted, for the single-clear panel.
struct 副本奖励显示 {
  tsl::ordered_map<int, int> 弟子经验dic;  // Disciple id → experience.
  int 银两 = 0;
  std::string 武器;
  std::string 武功;
  std::string 弟子魂魄;
  int id门派经验 = 0;
};

// Made once with the scene; making it again starts the campaign afresh.
class 闯江湖Model : public engine::Component {
 public:
  void 初始化江湖副本();

  inline static std::vector<闯江湖副本Data> 闯江湖副本List;
  inline static std::vector<副本奖励显示> 副本奖励显示List;
  inline static int 扫荡次数 = 0;
  // The lines of each stage of the last sweep, in sweep order.
  inline static tsl::ordered_map<int, std::vector<std::string>> 弟子奖励str;

  // Gates. A dungeon that the table lacks has no predecessor to wait for, and counts as cleared.
  static bool 判断上一个副本是否通关(int id副本);
  static bool 判断该副本是否通关(int id副本);
  static bool is副本是否通关(const std::vector<副本关卡>& stages);

  static void 闯关当前副本(int id副本);
  static void 闯关一次更改数据(int id副本);
  static 副本关卡 get闯关关卡(int id副本);
  static void 扫荡副本(int id副本);

  static void 清除副本奖励显示List() { 副本奖励显示List.clear(); }
  static std::vector<副本奖励显示>& get副本奖励显示List() { return 副本奖励显示List; }
  static void 重置弟子奖励str() { 弟子奖励str.clear(); }

  // A row's texts of the current stage: the first that is not cleared, else the last.
  static std::string get当前关卡显示(const std::vector<副本关卡>& stages);
  static std::string get当前关卡经验显示(const std::vector<副本关卡>& stages);
  static std::string get当前关卡武功显示(const std::vector<副本关卡>& stages);
  static std::string get当前关卡装备显示(const std::vector<副本关卡>& stages);
  static std::string get当前关卡弟子魂魄显示(const std::vector<副本关卡>& stages);
  static std::string get当前关卡显示(const std::vector<副本关卡>& stages, const std::string& kind);

  // The rows of "闯江湖列表" and of "闯江湖奖励列表".
  static std::vector<ScrollData> 返回闯江湖List();
  static std::vector<ScrollData> 返回闯江湖奖励List();

  // Each grants one reward and writes it into the summary. A chance is in percent; an id of −1 never grants.
  static void 副本给门派经验(int exp, 副本奖励显示& summary);
  static void 副本给银两(int 银两, 副本奖励显示& summary);
  static void 副本给装备(int id装备, int 概率, 副本奖励显示& summary);
  static void 副本给武功残页(int id武功残页, int 概率, 副本奖励显示& summary);
  static void 副本给弟子魂魄(int id弟子魂魄, int 概率, 副本奖励显示& summary);
  static void 副本给上阵弟子经验(int exp, 副本奖励显示& summary);

  // Reward texts. An empty text stands for an absent one, which hides its part of a row.
  static std::vector<std::string> 字段排序(const std::vector<std::string>& texts);
  static std::string 返回闯江湖武器奖励(const std::string& name);
  static std::string 返回闯江湖武功残页奖励(const std::string& name);
  static std::string 返回闯江湖弟子魂魄奖励(const std::string& name);
  static std::string 返回闯江湖弟子奖励str(const tsl::ordered_map<int, int>& 经验);

 protected:
  void created() override { 初始化江湖副本(); }
};
