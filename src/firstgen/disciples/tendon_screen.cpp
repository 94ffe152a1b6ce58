/*
 * Shows a disciple's eight stages and previews training before it is carried out. 刷新弟子易筋界面 loads
 * the disciple and selects a stage; the other refreshes read what it loaded, so it must run first.
 * Items put aside are held by 弟子Model, not by the screen. Adding or removing one recomputes only
 * the add_ fields, starting from the real progress. The disciple's record changes when BTN_易筋修炼
 * passes the total experience to 易筋修炼弟子, after which the list is emptied and everything is
 * redrawn.
 */
#include "firstgen/disciples/tendon_screen.h"

#include <fmt/core.h>

#include "core/ui/older/item_row.h"
#include "core/ui/older/tip.h"
#include "core/util/notifications.h"
#include "data/firstgen/items.h"
#include "data/item_table.h"
#include "engine/checked.h"
#include "firstgen/disciples/old_rules.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/disciples/tendon_training.h"
#include "shell/bag/bag_store.h"

namespace {

using 弟子管理器::易筋层阈值;

// The training pill's row in the item table: the batch panel shows its stock, so it names it.
constexpr int 培养丹 = 3;

// The text at child k → child 0 → child 1 of a grid.
engine::Text 格(const engine::Node& grid, int k) { return grid.child(k).child(0).child(1).text(); }

std::string 数(float value) { return fmt::format("{}", value); }

}  // namespace

void 易筋UIBase::created() {
  UIBase::created();
  易筋解锁Grid = node().descendant("易筋解锁Grid");
  一级属性Grid = node().descendant("一级属性Grid");
  招式领悟obj = node().descendant("招式领悟obj");
  招式满足条件Grid = node().descendant("招式满足条件Grid");
  // Picture files count from 1 and stages from 0: stage 0 shows 易筋图/1.
  for (int k = 0; k < 8; ++k) 易筋图.at(k) = {fmt::format("pic/易筋图/{}", k + 1)};
}

void 易筋UIBase::初始化(const std::string& info) {
  observe(*this, "监听添加易筋道具", [this](int id) { 监听添加易筋道具(id); });
  observe(*this, "监听减少易筋道具", [this](int id) { 监听减少易筋道具(id); });
  // Info text that is not a number selects disciple 0.
  id当前弟子 = engine::tryParseInt(info).value_or(0);
  const auto stages = 易筋解锁Grid.children();
  for (int k = 0; k < std::min(8, static_cast<int>(stages.size())); ++k)
    stages.at(k).button().setOnClick([this, k] { 刷新弟子易筋界面(k); });
  // This call comes first because it loads 弟子, which the next two read.
  刷新弟子易筋界面(0);
  刷新易筋图();
  刷新弟子易筋数值提升();
}

void 易筋UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_打开易筋修炼") OnClickBTN_打开易筋修炼();
  else if (name == "BTN_招式修炼返回") 修炼面板().hide();
  else if (name == "BTN_易筋修炼") OnClickBTN_易筋修炼();
  else if (name == "BTN_易筋一键修炼") OnClickBTN_易筋一键修炼();
  else if (name == "BTN_关闭一键修炼面板") 部分("一键修炼面板").hide();
  else if (name == "BTN_加一物品数量") OnClickBTN_加一物品数量();
  UIBase::点击按钮(btn);
}

// The training panel is built when it is first opened; its list and the row that it copies are taken then.
engine::Node 易筋UIBase::修炼面板() {
  if (!招式修炼obj) {
    招式修炼obj = 部分("招式修炼obj");
    content = 招式修炼obj.descendant("content");
    修炼Item = 招式修炼obj.descendant("修炼Item");
  }
  return 招式修炼obj;
}

// Returns a reference into the disciple's own record, so progress written by training is seen at
// the next read. at() throws if the disciple has no stage at 当前易筋index.
易筋data& 易筋UIBase::当前易筋() const { return 弟子->弟子易筋数据.at(当前易筋index); }

// Everything that depends on the stage's state is hidden first, so each case below shows only what
// it needs and nothing is left from the stage viewed before. The disciple is fetched again at each
// call, which also brings in the results of training.
void 易筋UIBase::刷新弟子易筋界面(int index) {
  当前易筋index = index;
  弟子 = 弟子Model::getId获取当前已有弟子(id当前弟子);
  const auto& stage = 当前易筋();
  panel("IMG_修炼完成").hide();
  button("BTN_打开易筋修炼").hide();
  招式领悟obj.hide();
  const auto 图 = 易筋解锁Grid.child(index).image();
  switch (stage.易筋修炼情况) {
    case 易筋满足枚举::已修炼完成: panel("IMG_修炼完成").show(); break;
    case 易筋满足枚举::领悟:
      图.set(易筋图.at(index));
      button("BTN_打开易筋修炼").show();
      text("TEXT_易筋状态").set("修炼");
      break;
    case 易筋满足枚举::未领悟: {
      图.set(易筋未领取图);
      button("BTN_打开易筋修炼").show();
      text("TEXT_易筋状态").set("未领悟");
      招式领悟obj.show();
      text("TEXT_招式领悟").set("领悟" + stage.易筋name.at(0));
      const auto rows = 招式满足条件Grid.children();
      // Stages differ in their number of conditions: the first has two, the others three. Rows
      // beyond them are blanked, or they would keep the text of the stage shown before. Green
      // marks a condition that is met.
      for (std::size_t j = 0; j < rows.size(); ++j) {
        const auto words = rows.at(j).text();
        if (j < stage.满足数值介绍.size()) {
          words.set(stage.满足数值介绍.at(j));
          words.setColor(stage.是否满足条件.at(j) ? engine::Color::green : engine::Color::red);
        } else {
          words.set("");
        }
      }
      break;
    }
  }
}

void 易筋UIBase::刷新易筋图() {
  const auto& stages = 弟子->弟子易筋数据;
  for (int k = 0; k < std::min(8, static_cast<int>(stages.size())); ++k)
    易筋解锁Grid.child(k).image().set(stages.at(k).易筋修炼情况 == 易筋满足枚举::未领悟 ? 易筋未领取图 : 易筋图.at(k));
}

// The order atk, def, hp, neili must match the grid's children; it is not the order of 增加属性枚举,
// which starts with Hp.
void 易筋UIBase::刷新弟子易筋数值提升() {
  const std::array 值{弟子->atk易筋, 弟子->def易筋, 弟子->hp易筋, 弟子->neili易筋};
  for (int k = 0; k < 4; ++k) 格(一级属性Grid, k).set(fmt::format("+{}", 值.at(k)));
}

void 易筋UIBase::OnClickBTN_打开易筋修炼() {
  // The same button is also visible on a locked stage, so the state is checked here before the
  // panel opens.
  if (当前易筋().易筋修炼情况 != 易筋满足枚举::领悟) return;
  修炼面板().show();
  Max经验 = 弟子管理器::返回弟子易筋满级经验(当前易筋());
  刷新易筋修炼面板();
  刷新修炼添加列表();
}

// A completed stage has no next layer: its panel closes.
void 易筋UIBase::刷新易筋修炼面板() {
  const auto& stage = 当前易筋();
  // This test also protects the lookup below: 提升属性 holds eight entries, indexed by the layers
  // already gained, and a complete stage would read past the last.
  if (stage.Now易筋等级 >= stage.Max易筋等级) {
    修炼面板().hide();
    return;
  }
  text("TEXT_易筋招式").set(stage.易筋name.at(1));
  const auto& [amount, stat] = stage.提升属性.at(stage.Now易筋等级);
  text("TEXT_易筋招式条件").set(fmt::format("修炼满进度可增加{}{}点", 弟子管理器::返回属性str(stat), amount));
  // The preview starts level with the real progress, so both bars have the same fill until an item
  // is added.
  当前层数 = add_当前层数 = stage.Now易筋等级;
  当前进度 = add_当前进度 = static_cast<float>(stage.Now_修炼进度);
  max进度 = add_max进度 = static_cast<float>(易筋层阈值(stage, 当前层数));
  image("IMG_修炼进度").setFill(当前进度 / max进度);
  text("TEXT_修炼进度").set(数(当前进度) + "/" + 数(max进度));
  image("IMG_添加修炼进度").setFill(当前进度 / max进度);
  text("TEXT_易筋招式层次").set(fmt::format("层次:{}", 当前层数));
  // Training is priced at 2000 silver per point of experience, so one item of 5 points shows
  // 10000.
  text("TEXT_易筋消耗银两").set(弟子Model::get易筋道具经验加成() * 2000);
}

// One row for each item that can be put aside; its buttons add and remove one.
void 易筋UIBase::刷新修炼添加列表() {
  // Sent before the cloning, so that only the rows of the previous filling can answer it.
  notify("删除道具item");
  // Called for its side effect: content and 修炼Item are empty nodes until the panel has been taken.
  修炼面板();
  for (const auto& item : 易筋Config::返回易筋可提升道具数据()) {
    const auto row = 修炼Item.clone(content);
    row.show();
    const auto 名字 = 物品Config::get旧版道具Data(item.id道具).名字;
    row.descendant("名字").text().set(名字.empty() ? "易筋锻骨丸" : 名字);
    row.descendant("经验").text().set(fmt::format("每个可得经验{}", item.提升数值));
    // The buttons post a notification with the id, copied into the lambda since item lasts only
    // for this pass of the loop. The observers set in 初始化 answer it.
    row.descendant("加").button().setOnClick([id = item.id道具] { notify("监听添加易筋道具", id); });
    row.descendant("减").button().setOnClick([id = item.id道具] { notify("监听减少易筋道具", id); });
    auto& render = row.get<道具ItemC>();
    render.NowNum = 弟子Model::getId易筋添加某道具(item.id道具).总数量;
    render.初始化传送道具(item.id道具);
  }
}

// Updates the counts in the existing rows without rebuilding them. Children that lack a 道具ItemC
// are passed over.
void 易筋UIBase::刷新道具数量() {
  修炼面板();
  for (const auto& row : content.children()) {
    if (auto* render = row.find<道具ItemC>()) {
      render->NowNum = 弟子Model::getId易筋添加某道具(render->id易筋道具).总数量;
      render->刷新item显示();
    }
  }
}

// Works out where the items put aside would lead, without touching the record. With 340 of 350 at
// layer 0 and three items worth 5 each, p is 355: layer 0 is passed and 5 of 375 shows at layer 1.
// The loop follows the same rule as 易筋修炼弟子, so the two must be changed together or the preview
// will differ from the result.
void 易筋UIBase::刷新add经验显示() {
  const auto& stage = 当前易筋();
  float p = 当前进度 + static_cast<float>(弟子Model::get易筋道具经验加成());
  int L = 当前层数;
  while (L < stage.Max易筋等级 && p >= static_cast<float>(易筋层阈值(stage, L)))
    p -= static_cast<float>(易筋层阈值(stage, L++));
  add_当前进度 = p;
  add_当前层数 = L;
  add_max进度 = static_cast<float>(易筋层阈值(stage, L));
  if (L >= stage.Max易筋等级) notify("通知不可添加道具");
  text("TEXT_修炼进度").set(数(add_当前进度) + "/" + 数(add_max进度));
  image("IMG_添加修炼进度").setFill(add_当前进度 / add_max进度);
  text("TEXT_易筋招式层次").set(fmt::format("层次:{}", add_当前层数));
  text("TEXT_易筋消耗银两").set(弟子Model::get易筋道具经验加成() * 2000);
  刷新道具数量();
}

void 易筋UIBase::监听添加易筋道具(int id) {
  using namespace std::chrono_literals;
  // Remembered before the checks: the batch panel works on the item last clicked, even if this
  // click adds nothing.
  当前点击道具id = id;
  if (add_当前层数 >= 当前易筋().Max易筋等级) return;
  if (!弟子管理器::返回易筋修炼_银两是否满足(id, 1)) return UI提示C::instance->UI通用提示(1s, "银两不足");
  弟子Model::Add易筋添加道具(id, 1);
  刷新add经验显示();
}

void 易筋UIBase::监听减少易筋道具(int id) {
  当前点击道具id = id;
  if (add_当前层数 == 当前层数 && add_当前进度 <= 0) return;
  // For an item that is not put aside this does nothing, and the redraw gives the same figures.
  弟子Model::del易筋添加道具(id, 1);
  刷新add经验显示();
}

// Training a completed stage does nothing.
void 易筋UIBase::OnClickBTN_易筋修炼() {
  if (当前易筋().易筋修炼情况 == 易筋满足枚举::已修炼完成) return;
  // The total is taken before the list is cleared, or the training would get 0. The stage is then
  // read again, the panel closes itself if the stage is now complete, and the rows are rebuilt
  // with counts of zero.
  弟子管理器::易筋修炼弟子(id当前弟子, 当前易筋index, 弟子Model::get易筋道具经验加成());
  弟子Model::Clear易筋添加道具();
  刷新弟子易筋界面(当前易筋index);
  刷新易筋图();
  刷新易筋修炼面板();
  刷新修炼添加列表();
  刷新弟子易筋数值提升();
}

void 易筋UIBase::OnClickBTN_易筋一键修炼() {
  部分("一键修炼面板").show();
  // Counting starts from what is already put aside, so the plus button adds to it.
  修改当前道具添加数量 = 当前道具添加数量 = 弟子Model::getId易筋添加某道具(当前点击道具id).总数量;
  Max道具添加数量 = 背包config::获取培养丹数量();
  text("TEXT_拥有数量").set(fmt::format("拥有{}:{}", GameConfig::get道具元Data(培养丹).名字, Max道具添加数量));
  text("TEXT_物品数量").set(当前道具添加数量);
}

void 易筋UIBase::OnClickBTN_加一物品数量() {
  using namespace std::chrono_literals;
  if (是否满级) return;
  int count = 0;
  const int 拥有 = 物品Config::get旧版道具Data(当前点击道具id).道具数量;
  for (int i = 1; i <= 10; ++i) {
    // The chosen number may not pass the stock: with 4 chosen and 7 held, i = 4 ends the loop, and
    // at most 3 are added.
    if (修改当前道具添加数量 + i > 拥有) break;
    if (弟子管理器::返回易筋修炼_银两是否满足(当前点击道具id, 1)) {
      ++count;
      if (弟子管理器::返回是否修炼满级(Max经验, 当前点击道具id, 1)) {
        是否满级 = true;
        break;
      }
    } else {
      UI提示C::instance->UI通用提示(1s, "银两不足");
    }
  }
  修改当前道具添加数量 += count;
  text("TEXT_物品数量").set(修改当前道具添加数量);
  // A count of 0 is not passed on, since it could create an entry with no items in the list.
  if (count > 0) 弟子Model::Add易筋添加道具(当前点击道具id, count);
  刷新add经验显示();
}
