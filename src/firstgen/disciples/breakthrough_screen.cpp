/*
 * Shows one disciple's breakthrough page and switches between it and the martial realm page.
 * Opening stores the id and goes through 打开页面, which sets the visible page and then refreshes it
 * from a newly fetched record. A breakthrough hands the id and the cost to 弟子管理器 and redraws on
 * success.
 */
#include "firstgen/disciples/breakthrough_screen.h"

#include <fmt/core.h>

#include "core/ui/older/tip.h"
#include "engine/checked.h"
#include "firstgen/disciples/old_rules.h"

namespace {

// Indexed by the value of 品质, so .at throws for a quality outside 0 to 2.
constexpr std::array 品质名{"甲", "乙", "丙"};

// Attack, defence, hit points and inner force, one text each.
void 填写(const engine::Node& grid, const std::array<int, 4>& 数值) {
  // Value i goes into direct child i, so the grid needs at least four children.
  const auto rows = grid.children();
  for (std::size_t i = 0; i < 数值.size(); ++i) rows.at(i).text().set(std::to_string(数值.at(i)));
}

}  // namespace

void 突破UIBase::created() {
  UIBase::created();
  突破父物体obj = node().descendant("突破页");
  武学境界父物体obj = node().descendant("武学境界页");
  突破当前属性Grid = node().descendant("突破当前属性Grid");
  突破下层属性Grid = node().descendant("突破下层属性Grid");
}

void 突破UIBase::初始化(const std::string& info) {
  id当前弟子 = engine::tryParseInt(info).value_or(0);
  打开页面(0);
}

void 突破UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_突破") 突破();
  else if (name == "BTN_打开突破页面") 打开页面(0);
  else if (name == "BTN_打开武学自悟界面") 打开页面(1);
  UIBase::点击按钮(btn);
}

void 突破UIBase::打开页面(int page) {
  // Refused before anything changes; otherwise both pages would be hidden.
  if (page != 0 && page != 1) return;
  当前页 = page;
  突破父物体obj.show(page == 0);
  武学境界父物体obj.show(page == 1);
  button("BTN_打开突破页面").setLook("selected", page == 0);
  button("BTN_打开武学自悟界面").setLook("selected", page == 1);
  刷新页面(page);
}

void 突破UIBase::刷新页面(int page) {
  // The record is replaced here before the drawing methods and 所需魂魄 read it.
  弟子 = 弟子Model::getId获取当前已有弟子(id当前弟子);
  if (page == 0) 刷新突破页();
}

// The cost rises by a fixed step per layer: with a base of 10 and a step of 5, layer 0 costs 10
// and layer 3 costs 25.
int 突破UIBase::所需魂魄() const { return 弟子->init_突破所需魂魄 + 弟子->突破等级 * 弟子->each_突破所需魂魄; }

// A disciple without a portrait shows none.
void 突破UIBase::刷新突破页() {
  const auto& r = *弟子;
  image("IMG_突破人物头像").set(r.List弟子icon.empty() ? engine::Picture{} : r.List弟子icon.front());
  text("TEXT_突破弟子名字").set(r.名字);
  text("TEXT_突破弟子品质").set(fmt::format("品质{}", 品质名.at(static_cast<int>(r.品质))));
  const int 魂魄数 = 弟子Model::getId获取当前已有魂魄(id当前弟子)->魂魄数;
  text("TEXT_突破弟子拥有数量").set(fmt::format("拥有{}魂魄:{}", r.名字, 魂魄数));
  text("TEXT_武学层次").set(fmt::format("层次:{}", r.突破等级));
  text("TEXT_当前潜力").set(fmt::format("潜力:{}", r.潜力值));
  text("TEXT_武学下级层次").set(fmt::format("层次:{}", r.突破等级 + 1));
  text("TEXT_当前下级潜力").set(fmt::format("潜力:{}", r.潜力值 + r.each_突破潜力));
  text("TEXT_所需魂魄").set(fmt::format("需要魂魄: {}", 所需魂魄()));
  刷新当前突破属性();
  刷新下层突破属性();
}

void 突破UIBase::刷新当前突破属性() {
  填写(突破当前属性Grid, {弟子->atk突破, 弟子->def突破, 弟子->hp突破, 弟子->neiLi突破});
}

void 突破UIBase::刷新下层突破属性() {
  // These are the each_ values as they stand, unlike the next layer's potential above, which is
  // shown as a sum.
  填写(突破下层属性Grid, {弟子->each_突破Atk, 弟子->each_突破Def, 弟子->each_突破Hp, 弟子->each_突破NeiLi});
}

void 突破UIBase::突破() {
  using namespace std::chrono_literals;
  // The cost comes from the record fetched at the last refresh. Redrawing after a success fetches
  // it again, so the next press is priced from the record as it then stands.
  if (弟子管理器::返回是否可突破(id当前弟子, 所需魂魄())) 刷新页面(0);
  else UI提示C::instance->UI通用提示(2s, "所需魂魄不足");
}
