/*
 * Holds the player's progress as cleared flags on a static copy of the dungeon table, and derives
 * gates, list rows and stage texts from those flags. A challenge takes stamina, rolls the drop and
 * then marks one stage. A sweep leaves the flags alone, walks a new table record and gathers its
 * drop lines in 弟子奖励str, from which the reward rows are built. The granting methods work apart
 * from this: each pays one kind of reward and notes it in the summary passed in.
 */
#include "firstgen/campaign/jianghu/jianghu_campaign.h"

#include <fmt/core.h>

#include "core/ui/atlas.h"
#include "engine/log.h"
#include "engine/random.h"
#include "equipment/arts/art_store.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/drops/drop_manager.h"
#include "firstgen/drops/drop_names.h"
#include "firstgen/equipment/equipment_manager.h"
#include "firstgen/equipment/local_equipment_table.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"

namespace {

// The table's dungeons stop at the first id that it lacks; the bound only guards against a table without an end.
constexpr int 最多副本数 = 10000;

// The index of the current stage: the first that is not cleared, else the last.
std::size_t 当前关卡(const std::vector<副本关卡>& stages) {
  // Stopping one short makes the last stage the answer when all are cleared. The list must not be
  // empty, as size() - 1 would wrap around; the callers below return early for that.
  for (std::size_t i = 0; i + 1 < stages.size(); ++i)
    if (!stages.at(i).是否闯关成功) return i;
  return stages.size() - 1;
}

掉落管理器::单项奖励数据 当前关卡奖励(const std::vector<副本关卡>& stages, const std::string& kind) {
  return 掉落管理器::instance->get返回单项奖励数据(stages.at(当前关卡(stages)).奖励id, kind);
}

// Points into the static list itself, so that marks made through it last. The pointer is good only
// until 初始化江湖副本 rebuilds the list.
闯江湖副本Data* 找副本(int id) {
  for (auto& d : 闯江湖Model::闯江湖副本List)
    if (d.id副本 == id) return &d;
  return nullptr;
}

// A chance in percent against a draw of 0 to 99.
bool 概率命中(int 概率) { return static_cast<float>(概率) > static_cast<float>(engine::random().range(0, 100)); }

std::string 可有(const std::string& head, const std::string& name) { return name.empty() ? "" : head + name; }

}  // namespace

// Clearing the list drops all progress. The ids run from 20000 to 20099; the lookup of 20100 gives
// −1 and ends the loop.
void 闯江湖Model::初始化江湖副本() {
  闯江湖副本List.clear();
  for (int id = 副本Config::首个副本id; id < 副本Config::首个副本id + 最多副本数; ++id) {
    if (副本Config::get副本Data(id).id副本 == -1) break;
    闯江湖副本List.push_back(副本Config::get副本Data(id));
  }
}

// Dungeon 20000 is open from the start because the table has no 19999; 20001 waits until all
// stages of 20000 are cleared.
bool 闯江湖Model::判断上一个副本是否通关(int id副本) {
  if (副本Config::get副本Data(id副本 - 1).id副本 == -1) return true;
  const auto* before = 找副本(id副本 - 1);
  return before == nullptr || is副本是否通关(before->关卡);
}

bool 闯江湖Model::判断该副本是否通关(int id副本) {
  const auto* d = 找副本(id副本);
  return d == nullptr || is副本是否通关(d->关卡);
}

bool 闯江湖Model::is副本是否通关(const std::vector<副本关卡>& stages) {
  return std::ranges::all_of(stages, &副本关卡::是否闯关成功);
}

// Checks neither stamina nor the gate, which is left to the caller. The stage is marked last, so
// get闯关关卡 still gives the stage being fought while the drop is rolled.
void 闯江湖Model::闯关当前副本(int id副本) {
  弟子Model::重置记录升级();
  资源管理器::use体力(1);
  engine::log("{}", id副本);
  掉落管理器::instance->闯江湖额外掉落(id副本);
  闯关一次更改数据(id副本);
}

// Marks the first uncleared stage and stops, so stages clear strictly in order, one a call. A
// dungeon cleared throughout stays as it is.
void 闯江湖Model::闯关一次更改数据(int id副本) {
  auto* d = 找副本(id副本);
  if (d == nullptr) return;
  for (auto& stage : d->关卡) {
    if (stage.是否闯关成功) continue;
    stage.是否闯关成功 = true;
    return;
  }
}

// A copy, so changing it does not touch the progress. An unknown or fully cleared dungeon gives a
// default stage with an empty 奖励id.
副本关卡 闯江湖Model::get闯关关卡(int id副本) {
  if (const auto* d = 找副本(id副本))
    for (const auto& stage : d->关卡)
      if (!stage.是否闯关成功) return stage;
  return {};
}

// The table's own record: how far the player got plays no part in a sweep.
void 闯江湖Model::扫荡副本(int id副本) {
  重置弟子奖励str();
  扫荡次数 = 0;
  for (const auto& stage : 副本Config::get副本Data(id副本).关卡) {
    弟子Model::重置记录升级();
    std::vector<std::string> lines;
    // Tested before each stage, so a sweep may end early: with 4 points it runs four stages, keyed
    // 0 to 3, and leaves 扫荡次数 at 4.
    if (资源管理器::体力 < 1) break;
    资源管理器::use体力(1);
    掉落管理器::instance->通用掉落方法(stage.奖励id, false, &lines);
    弟子奖励str[扫荡次数] = std::move(lines);
    ++扫荡次数;
  }
}

// Counts from 1: with three of fifteen stages cleared it reads "4/15", and with all cleared
// "15/15".
std::string 闯江湖Model::get当前关卡显示(const std::vector<副本关卡>& stages) {
  if (stages.empty()) return "";
  return fmt::format("{}/{}", 当前关卡(stages) + 1, stages.size());
}

std::string 闯江湖Model::get当前关卡经验显示(const std::vector<副本关卡>& stages) {
  if (stages.empty()) return "";
  return fmt::format("弟子经验:{}", 当前关卡奖励(stages, "弟子经验").数量);
}

std::string 闯江湖Model::get当前关卡武功显示(const std::vector<副本关卡>& stages) {
  return get当前关卡显示(stages, "武功");
}

std::string 闯江湖Model::get当前关卡装备显示(const std::vector<副本关卡>& stages) {
  if (stages.empty()) return "";
  return "概率获得装备:" + 所有装备Config::get装备(当前关卡奖励(stages, "装备").二级ID).名字;
}

std::string 闯江湖Model::get当前关卡弟子魂魄显示(const std::vector<副本关卡>& stages) {
  if (stages.empty()) return "";
  return "概率获得弟子魂魄:" + 掉落名字::弟子(当前关卡奖励(stages, "弟子魂魄").二级ID);
}

// An art's name, whatever the kind.
std::string 闯江湖Model::get当前关卡显示(const std::vector<副本关卡>& stages, const std::string& kind) {
  if (stages.empty()) return "";
  return fmt::format("概率获得{}:{}", kind, 掉落名字::武功(当前关卡奖励(stages, kind).二级ID));
}

// The texts are told apart by position alone, so their order matters. The last one names what a
// press will do, by the same test that 判断该副本是否通关 makes.
std::vector<ScrollData> 闯江湖Model::返回闯江湖List() {
  std::vector<ScrollData> rows;
  for (const auto& d : 闯江湖副本List) {
    const bool 通关 = is副本是否通关(d.关卡);
    rows.push_back({
        .id = d.id副本,
        .字段 = {d.name副本, get当前关卡显示(d.关卡), get当前关卡经验显示(d.关卡), "银两若干",
                 get当前关卡武功显示(d.关卡), get当前关卡装备显示(d.关卡), get当前关卡弟子魂魄显示(d.关卡),
                 通关 ? "扫荡" : "闯"},
        .icon = {通关 ? 阵容Model::instance->Sprite选中背景 : Sprite存储C::空白},
    });
  }
  return rows;
}

std::vector<ScrollData> 闯江湖Model::返回闯江湖奖励List() {
  constexpr std::size_t 行数 = 15;
  std::vector<ScrollData> rows;
  for (const auto& [k, lines] : 弟子奖励str) {
    ScrollData row{.id = -1, .字段 = {fmt::format("第{}次", k + 1)}};
    row.字段.insert(row.字段.end(), lines.begin(), lines.end());
    // A row is a heading and at least fifteen lines: four lines make five fields, padded with
    // empty ones to sixteen. A longer list keeps all its lines.
    if (lines.size() < 行数) row.字段.resize(1 + 行数);
    rows.push_back(std::move(row));
  }
  return rows;
}

void 闯江湖Model::副本给门派经验(int exp, 副本奖励显示& summary) {
  资源管理器::add门派经验(static_cast<float>(exp));
  summary.id门派经验 = exp;
}

void 闯江湖Model::副本给银两(int 银两, 副本奖励显示& summary) {
  资源管理器::add银两(银两);
  summary.银两 = 银两;
}

// The name is emptied first, so a miss never leaves an earlier one in a reused summary. An id of
// −1 returns before a number is drawn; a chance of 30 hits on draws 0 to 29, and 100 always hits.
void 闯江湖Model::副本给装备(int id装备, int 概率, 副本奖励显示& summary) {
  summary.武器.clear();
  if (id装备 == -1 || !概率命中(概率)) return;
  装备管理器::add装备(id装备);
  summary.武器 = 所有装备Config::get装备(id装备).名字;
}

void 闯江湖Model::副本给武功残页(int id武功残页, int 概率, 副本奖励显示& summary) {
  summary.武功.clear();
  if (id武功残页 == -1 || !概率命中(概率)) return;
  summary.武功 = 掉落名字::武功(id武功残页);
  engine::log("data显示.武功残页 == {}", summary.武功);
  武功数据C::add武功(id武功残页);
}

void 闯江湖Model::副本给弟子魂魄(int id弟子魂魄, int 概率, 副本奖励显示& summary) {
  summary.弟子魂魄.clear();
  if (id弟子魂魄 == -1 || !概率命中(概率)) return;
  // The soul is stored under the converted id, while the name below is looked up by the old one.
  弟子Model::add弟子魂魄(弟子Model::换算旧弟子id(id弟子魂魄), 1);
  summary.弟子魂魄 = 掉落名字::弟子(id弟子魂魄);
}

// Each disciple in the lineup gets the full amount; it is not shared out.
void 闯江湖Model::副本给上阵弟子经验(int exp, 副本奖励显示& summary) {
  summary.弟子经验dic.clear();
  for (const int id : 阵容Model::instance->返回上阵弟子idList()) {
    弟子Model::add弟子经验值(id, exp);
    summary.弟子经验dic[id] = exp;
  }
}

// Moves the filled texts to the front in their order, then adds as many empty ones as there were
// inputs: two filled out of three give 2 + 3 = 5 fields.
std::vector<std::string> 闯江湖Model::字段排序(const std::vector<std::string>& texts) {
  std::vector<std::string> sorted;
  for (const auto& t : texts)
    if (!t.empty()) sorted.push_back(t);
  sorted.resize(sorted.size() + texts.size());
  return sorted;
}

std::string 闯江湖Model::返回闯江湖武器奖励(const std::string& name) { return 可有("获得一个武器: ", name); }
std::string 闯江湖Model::返回闯江湖武功残页奖励(const std::string& name) { return 可有("获得一个武功残页: ", name); }
std::string 闯江湖Model::返回闯江湖弟子魂魄奖励(const std::string& name) { return 可有("获得魂魄: ", name); }

// Entries follow one another without a separator, in the order in which they were inserted.
std::string 闯江湖Model::返回闯江湖弟子奖励str(const tsl::ordered_map<int, int>& 经验) {
  std::string text;
  for (const auto& [id, exp] : 经验) text += fmt::format("{}+{}(exp)", 弟子Model::已有弟子名字(id), exp);
  return text;
}
