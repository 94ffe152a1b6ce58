/*
 * Passes a request from the dungeon list to the campaign model and shows what comes of it. 闯江湖
 * refuses or picks between challenge and sweep, then rebuilds the list; a sweep also opens the
 * reward screen, whose rows come from the model. The single-clear panel reads the model's summary
 * list and borrows its disciple rows from an object pool.
 */
#include "firstgen/campaign/jianghu/jianghu_screens.h"

#include <fmt/core.h>

#include "core/ui/older/object_pool.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/log.h"
#include "firstgen/campaign/jianghu/jianghu_campaign.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"

namespace {

constexpr std::string_view 副本列表 = "VSCR_闯江湖列表";
// The pool's key for the disciple row; registering, taking and putting back must use the same one.
constexpr int 经验行编号 = 6;

void 提示(const std::string& text) { UIManager::instance->弹窗提示(text); }

}  // namespace

void 江湖UIBaseNew::初始化() {
  UIBase::初始化();
  observe(*this, "闯江湖", [this](int id) { 闯江湖(id); });
}

// Every challenge and sweep moves a row on, so the rows are built again.
void 江湖UIBaseNew::刷新列表() { list(副本列表).Init(); }

void 江湖UIBaseNew::闯江湖(int id) {
  当前江湖id = id;
  if (资源管理器::体力 <= 0) return 提示("体力不够!!!");
  if (!阵容Model::instance->is阵容是否有弟子()) return 提示("阵容没有灵兽,请选择灵兽上阵");
  if (!闯江湖Model::判断上一个副本是否通关(当前江湖id)) return 提示("上一个副本还未通关,请通关上一个副本!!!");

  // Read before the run changes any flag: the attempt that clears the last stage is still a
  // challenge, and the next one sweeps.
  const bool 通关 = 闯江湖Model::判断该副本是否通关(当前江湖id);
  闯江湖Model::清除副本奖励显示List();
  通关 ? 扫荡副本成功() : 闯关副本成功();
  刷新列表();
}

void 江湖UIBaseNew::扫荡副本成功() {
  闯江湖Model::扫荡副本(当前江湖id);
  notify("首页刷新");
  UIManager::instance->OpenUI("闯江湖扫荡奖励UI");
}

void 江湖UIBaseNew::闯关副本成功() {
  闯江湖Model::闯关当前副本(当前江湖id);
  notify("首页刷新");
}

void 闯江湖扫荡奖励UIBaseNew::刷新列表() {
  // Back to the top, so that a new sweep is read from its first run.
  scrollView("VSCR_闯江湖奖励").setOffset(0);
  list("VSCR_闯江湖奖励").Init();
}

void 闯江湖单次奖励UIBaseNew::初始化() {
  // Rows of the last showing go back to the pool first, or the new ones would be added below them.
  回收();
  刷新单次奖励();
}

void 闯江湖单次奖励UIBaseNew::created() {
  UIBase::created();
  物体池::登记模板(经验行编号, node().descendant("弟子经验行"));
}

void 闯江湖单次奖励UIBaseNew::回收() {
  for (const auto& row : node().descendant("弟子经验Grid").children()) 物体池::放回物体对象(经验行编号, row);
}

void 闯江湖单次奖励UIBaseNew::刷新单次奖励() {
  const auto& list = 闯江湖Model::get副本奖励显示List();
  副本奖励显示 r;
  // Exactly one summary is expected; with none or several the panel shows zeros and no special
  // rewards.
  if (list.size() == 1) r = list.front();
  else engine::log("数据错误");

  text("TEXT_门派经验").set(fmt::format("门派经验+{}exp", r.id门派经验));
  text("TEXT_银两").set(fmt::format("银两+{}", r.银两));
  for (const auto& [id, exp] : r.弟子经验dic) {
    const auto row = 物体池::获取物体对象(经验行编号);
    row.setParent(node().descendant("弟子经验Grid"));
    row.child(0).text().set(弟子Model::已有弟子名字(id));
    row.child(1).text().set(fmt::format("等级:{}", 弟子Model::get弟子等级(id)));
    row.child(2).text().set(fmt::format("exp+{}", exp));
  }

  std::vector<std::string> lines;
  if (!r.武器.empty()) lines.push_back("获得一个武器:" + r.武器);
  if (!r.武功.empty()) lines.push_back("获得一个武功:" + r.武功);
  if (!r.弟子魂魄.empty()) lines.push_back("获得魂魄:" + r.弟子魂魄);
  const auto 特殊 = node().descendant("特殊奖励tran").children();
  // Lines fill the slots from the first without gaps, and slots left over are hidden: two lines
  // leave a third slot out of sight.
  for (std::size_t i = 0; i < 特殊.size(); ++i) {
    if (i < lines.size()) 特殊.at(i).text().set(lines.at(i));
    特殊.at(i).show(i < lines.size());
  }
}
