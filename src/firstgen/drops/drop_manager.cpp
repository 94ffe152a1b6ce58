/*
 * Turns a named event's reward table into drops: 通用掉落方法 copies the entries, rolls their amounts,
 * credits them and only then shows them, on the panel or in the caller's list. created must run
 * first, as it sets the random sources, the panel's nodes, the pool's template and both tables.
 * Panel lines are borrowed from the pool and go back when the panel closes. 闯江湖额外掉落 is a separate
 * path that puts one item into the bag and uses another reward display.
 */
#include "firstgen/drops/drop_manager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/rewards/drop_list.h"
#include "core/ui/older/object_pool.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "engine/random.h"
#include "equipment/arts/art_store.h"
#include "equipment/manuals/older_manual_store.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/equipment/equipment_manager.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/bag/bag_screen.h"
#include "shell/player/resources.h"

namespace {

// The panel's line, lent by the pool.
constexpr int 奖励行编号 = 7;

// What the roll draws for besides the items; any other kind keeps its table count.
const std::set<std::string, std::less<>> 掉落种类{"门派经验", "银两", "元宝",         "弟子经验", "装备",
                                                  "装备碎片", "武功", "武功秘诀残本", "弟子魂魄", "金箱子"};

}  // namespace

void 掉落管理器::created() {
  instance = this;
  // The engine's range leaves out its upper end, so one is added to make both ends possible. The
  // percentage roll and the last index of a list rely on this.
  随机整数 = [](int min, int max) { return engine::random().range(min, max + 1); };
  随机分数 = [] { return engine::random().between(0, 1); };
  奖励面板 = node().descendant("奖励面板");
  奖励Content = node().descendant("奖励Content");
  BTN关闭奖励 = node().descendant("BTN关闭奖励").button();
  物体池::登记模板(奖励行编号, node().descendant("奖励行"));
  配置闯江湖奖励();
  奖励字典配置();
}

void 掉落管理器::started() {
  关闭奖励面板();
  BTN关闭奖励.setOnClick([this] { 关闭奖励面板(); });
}

// An unknown event throws, whereas an ID missing from a known event gives get返回单项奖励数据 an empty
// record.
const std::vector<掉落管理器::单项奖励数据>& 掉落管理器::get奖励配置(const std::string& 掉落事件) const {
  const auto 找到 = 奖励配置字典.find(掉落事件);
  if (找到 == 奖励配置字典.end()) throw std::out_of_range("没有这个掉落事件: " + 掉落事件);
  return 找到->second;
}

掉落管理器::单项奖励数据 掉落管理器::get返回单项奖励数据(const std::string& 掉落事件, const std::string& ID) const {
  const auto& 列表 = get奖励配置(掉落事件);
  const auto 找到 = std::ranges::find(列表, ID, &单项奖励数据::ID);
  return 找到 == 列表.end() ? 单项奖励数据{} : *找到;
}

void 掉落管理器::通用掉落方法(const std::string& 掉落事件, bool 是否打开默认奖励页面,
                              std::vector<std::string>* 扫荡奖励str) {
  // Saved before anything is credited, because the sect experience line shows the difference.
  上次门派等级 = 资源管理器::等级;
  if (!是否打开默认奖励页面 && !扫荡奖励str) throw std::invalid_argument("掉落的文字没有地方放");

  // Working on copies keeps the table intact, since a roll overwrites the amount and, for a pile,
  // the ids too.
  std::vector<新单项奖励数据> 掉落;
  for (const auto& 表项 : get奖励配置(掉落事件)) 掉落.emplace_back(表项);

  for (auto& 项 : 掉落)
    if (项.是否从奖励堆掉落 || 掉落种类.contains(项.ID) || 是道具(项.ID)) 项.数量 = 掉落处理(项);
  // All drops are credited before any is shown, so that the lines can report the levels reached.
  for (const auto& 项 : 掉落) 掉落入账(项);

  if (是否打开默认奖励页面) 奖励面板.show();
  获取Text奖励并显示(掉落, 是否打开默认奖励页面, 扫荡奖励str);
}

// Returns the amount. An entry drawn from a pile also takes over the chosen item's ID and 二级ID,
// which crediting and display then use.
int 掉落管理器::掉落处理(新单项奖励数据& 掉落) {
  if (!掉落.是否从奖励堆掉落) {
    // At 30 percent, draws of 0 to 29 pass and 30 to 99 give 0.
    if (掉落.是否概率 && 随机整数(0, 99) >= 掉落.百分比概率) return 0;
    return 掉落.是否范围 ? 随机整数(掉落.范围数值.x, 掉落.范围数值.y) : 掉落.数量;
  }

  const auto& 堆 = *掉落.奖励堆;
  int 总权重 = 0;
  for (const auto& 项 : 堆) 总权重 += 项.权重;
  if (总权重 <= 0) throw std::logic_error("奖励堆没有可掉落的项");
  // Weights 2, 3 and 5 give r from 0 to 9. For r = 4 the running sum goes 2, then 5, so the second
  // entry is taken; an entry of weight 0 is never chosen.
  const int r = 随机整数(0, 总权重 - 1);
  int 累计 = 0;
  for (int index = 0; const auto& 项 : 堆) {
    累计 += 项.权重;
    if (累计 > r) {
      engine::log("拿到第 index == {}", index);
      掉落.ID = 项.ID;
      掉落.二级ID = 项.二级ID;
      return 随机整数(项.范围数值.x, 项.范围数值.y);
    }
    ++index;
  }
  throw std::logic_error("奖励堆的权重有误");
}

// What k refers to depends on the kind: equipment, an art, a disciple or a manual. Amounts of 0
// are skipped for those kinds but passed on for money and experience.
void 掉落管理器::掉落入账(const 新单项奖励数据& 掉落) {
  const auto& ID = 掉落.ID;
  const int n = 掉落.数量, k = 掉落.二级ID;
  if (ID == "银两") 资源管理器::add银两(n);
  else if (ID == "门派经验") 资源管理器::add门派经验(static_cast<float>(n));
  else if (ID == "元宝") 资源管理器::add元宝(n);
  else if (ID == "弟子经验") 阵容Model::instance->阵容给弟子经验值(n);
  else if (ID == "装备" && n != 0) 装备管理器::add一定数量装备(k, n);
  else if (ID == "武功" && n != 0) 武功数据C::add一定数量武功(k, n);
  else if (ID == "弟子魂魄" && n > 0) 弟子Model::add弟子魂魄(弟子Model::换算旧弟子id(k), n);
  else if (ID == "装备碎片" && n > 0) 装备管理器::add装备碎片(k, n);
  else if (ID == "武功秘诀残本" && n > 0) 秘诀管理器::add秘诀残页(k, n);
  // Food, pills, refining materials and the rest are shown, not kept.
}

void 掉落管理器::闯江湖额外掉落(int 关卡ID) {
  const auto 找到 = 闯江湖奖励字典.find(关卡ID);
  if (找到 == 闯江湖奖励字典.end()) return;
  const auto& 奖励 = 找到->second;
  // This chance is a fraction from 0 to 1, not a percentage: 0.25 passes on draws below 0.25, and
  // 0 never passes.
  if (奖励.掉落列表.empty() || static_cast<float>(随机分数()) >= 奖励.奖励掉落概率) return;
  // Each listed item is equally likely; no weights apply here.
  const auto& 项 = 奖励.掉落列表.at(随机整数(0, static_cast<int>(奖励.掉落列表.size()) - 1));
  背包C::物品放入背包(项.ID, 项.num);
  奖励展示C::instance->打开奖励面板({{0, 项.ID, 项.num}});
}

void 掉落管理器::回收Text奖励显示() {
  for (const auto& 行 : 奖励Content.children())
    if (行.shown()) 物体池::放回物体对象(奖励行编号, 行);
}

void 掉落管理器::关闭奖励面板() {
  回收Text奖励显示();
  奖励面板.hide();
}

std::vector<std::string> 掉落管理器::面板文字() const {
  std::vector<std::string> 文字;
  for (const auto& 行 : 奖励Content.children())
    if (行.shown()) 文字.push_back(行.text().get());
  return 文字;
}
