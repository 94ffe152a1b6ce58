/*
 * Paints the martial art pop-up from the static fields that the caller writes before opening it.
 * 展示初始化 first has 确定武功 turn the mode into a kind, a level and a refinement level, and then fills
 * the header, buttons, bonds and values from those. For the player's own arts 确定武功 also sets
 * 武功Data, which the manual lines read and the buttons pass on to the next screen, so it has to run
 * before them.
 */
#include "details/art_detail.h"

#include <span>

#include "battle/lineup/lineup_screen.h"
#include "core/ui/quality_icon.h"
#include "data/art_table.h"
#include "data/bond_table.h"
#include "details/bond_strip.h"
#include "equipment/art_growth/comprehension_screen.h"
#include "equipment/art_growth/decomposition_screen.h"
#include "equipment/art_growth/refinement_screen.h"
#include "equipment/arts/art_store.h"
#include "equipment/manuals/manual_store.h"
#include "equipment/manuals/slots_screen.h"

namespace {

// Positions are the attribute codes, and the two tables use different codes: 4 is 暴击 in the first
// and 破招 in the second. A code must be looked up in the table it belongs to.
constexpr const char* 属性名[] = {"攻击", "防御", "血量", "法力", "暴击", "防暴", "命中", "闪避", "格挡", "破招"};
constexpr const char* 二级属性名[] = {"暴击", "防暴", "命中", "闪避", "破招", "格挡"};

// A code outside the table gives an empty name instead of a read past its end.
std::string 取名(std::span<const char* const> 名字表, int 序号) {
  return 序号 >= 0 && 序号 < engine::count(名字表) ? 名字表[序号] : "";
}

std::string 带成长(int 数值, int 每级) { return fmt::format("{}(每级+{})", 数值, 每级); }

bool 查看自己的() {
  return 查看武功详情C::查看类型 == 查看武功详情C::已上阵 || 查看武功详情C::查看类型 == 查看武功详情C::已拥有;
}

}  // namespace

std::string 查看武功详情C::根据类型获取属性str(int 属性) { return 取名(属性名, 属性); }
std::string 查看武功详情C::根据类型获取二级属性str(int 属性) { return 取名(二级属性名, 属性); }

void 查看武功详情C::查看图鉴(int 武功ID) {
  // The mode is static and outlives the pop-up, so it has to be set for each opening or the
  // previous one still applies.
  查看类型 = 图鉴;
  查看武功ID = 武功ID;
  UIManager::instance->OpenUI_不关闭其他UI("通用武功详情");
}

void 查看武功详情C::created() {
  UI基类::created();
  instance = this;
  operation("打开秘诀槽", [this] { 打开秘诀槽(); });
}

void 查看武功详情C::打开秘诀槽() const {
  武功装备秘诀C::data = 武功Data;
  UIManager::instance->OpenUI_不关闭其他UI("武功装备秘诀");
}

void 查看武功详情C::展示初始化() {
  const auto 武功 = 确定武功();
  // The resolved kind is written back because the lookups below go by 查看武功ID, which the caller
  // need not have set when it gave a unique id or a slot.
  查看武功ID = 武功.元ID;

  icon("武功图标").初始化(通用品质图显示::武功, 查看武功ID);
  text("武功名字").set(武功Config::获取武功_名字带颜色(查看武功ID));
  text("T武功等级").set("{}/100", 武功.等级);
  text("T精研等级").set("{}/25", 武功.精研等级);
  const auto& 简介 = 武功Config::查看元数据(查看武功ID).简介;
  text("T简介").set(简介);
  text("T简介").show(!简介.empty());
  填充操作区();
  填充缘分条(*this, "品质图", GameConfig::get武功可激活弟子缘分list(查看武功ID));
  填充数值(武功);
}

// An owned art is looked up by its unique id, and another sect's art is taken from its slot, 0 to
// 2. The catalogue, or a slot outside that range, falls through to 查看武功ID with the default levels
// of 1.
查看武功详情C::武功概况 查看武功详情C::确定武功() {
  if (查看自己的()) {
    武功Data = 武功数据C::根据唯一ID获得一个武功data(查看武功唯一ID);
    return {武功Data->Id, 武功Data->武功等级, 武功Data->now精研等级};
  }
  if (查看类型 == 他人阵容 && 玩家武功槽位 >= 0 && 玩家武功槽位 < engine::count(玩家阵容详情))
    return 玩家阵容详情.at(玩家武功槽位);
  return {查看武功ID};
}

void 查看武功详情C::填充操作区() const {
  for (const auto* 名字 : {"参悟按钮", "精研按钮", "分解按钮"}) button(名字).show(查看自己的());
  for (const auto* 名字 : {"卸下按钮", "更换按钮"}) button(名字).show(查看类型 == 已上阵);
  button("秘诀按钮").hide();
  panel("秘诀加成").show(查看自己的());
  // In the other two modes 武功Data is not refreshed and may be null or belong to an art seen
  // earlier, so the manuals must not be read from it.
  if (查看自己的()) 填充秘诀();
}

void 查看武功详情C::填充秘诀() const {
  bool 有秘诀 = false;
  // The counter moves on for empty slots too, which keeps each text row tied to the slot of the
  // same number. An id below 1 is an empty slot and is not looked up.
  for (int i = 0; const auto 唯一ID : 武功Data->秘诀唯一ID) {
    const auto 秘诀 = 唯一ID >= 1 ? 秘诀数据C::根据唯一ID获得秘诀data(唯一ID) : nullptr;
    const auto 行 = text(fmt::format("T秘诀加成{}", i++));
    行.show(秘诀 != nullptr);
    if (秘诀) 行.set(秘诀->T秘诀加成());
    有秘诀 |= 行.shown();
  }
  // Until the manual-slot screen has read an art's slots, nothing is known of them, so nothing is said.
  text("T无秘诀").show(!有秘诀 && 武功Data->读取过秘诀);
  if (!有秘诀 && !武功Data->读取过秘诀) panel("秘诀加成").hide();
}

void 查看武功详情C::填充数值(const 武功概况& 武功) const {
  // The values may have to be fetched. Should that fail, the last art's must not stand under this one's name.
  for (const auto* 行 : {"T一级面板属性", "T二级面板属性", "T百分比属性"}) 填充属性行(行, false);
  text("T基础属性类型").set("");
  text("T基础属性值").set("");
  const auto 值 = 武功Config::get武功数值Data(武功.元ID);

  // The catalogue shows values without refinement, so the default level of 1 is replaced by 0
  // there.
  const int 精研 = 查看自己的() || 查看类型 == 他人阵容 ? 武功.精研等级 : 0;
  // Art levels count from 1 and refinement from 0. With a start of 100 and 8 per level, art level
  // 5 gives 100 + 8 * 4 = 132, while refinement level 5 would give 100 + 8 * 5 = 140.
  const int 基础 = 值.基础一级属性初始值 + 值.基础一级属性每级增加值 * (武功.等级 - 1);
  const int 一级 = 值.面板一级属性初始值 + 值.面板一级属性每级增加值 * 精研;
  const int 二级 = 值.面板二级属性初始值 + 值.面板二级属性每级增加值 * 精研;
  const float 百分比 = 值.百分比一级属性初始值 + 值.百分比一级属性每级增加值 * 精研;

  text("T基础属性类型").set("基础{}:", 根据类型获取属性str(值.基础一级属性类型));
  text("T基础属性值").set(带成长(基础, 值.基础一级属性每级增加值));
  填充属性行("T一级面板属性", 一级 >= 1, 根据类型获取属性str(值.面板一级属性类型) + ":",
             带成长(一级, 值.面板一级属性每级增加值));
  填充属性行("T二级面板属性", 二级 >= 1, 根据类型获取二级属性str(值.面板二级属性类型) + ":",
             带成长(二级, 值.面板二级属性每级增加值));
  填充属性行("T百分比属性", 百分比 > 0, 根据类型获取属性str(值.百分比一级属性类型),
             fmt::format("{}%(每级+{})", engine::toText(百分比), engine::toText(值.百分比一级属性每级增加值)));
}

// A row is two texts, the label and one with "值" added to its name. Leaving out the last two
// arguments clears both, so a hidden row keeps no old words.
void 查看武功详情C::填充属性行(const std::string& 行, bool 显示, const std::string& 名称,
                               const std::string& 数值) const {
  text(行).show(显示);
  text(行).set(名称);
  text(行 + "值").show(显示);
  text(行 + "值").set(数值);
}

// The art is written to the next screen's static field before that screen is opened. 分解 and 更换
// then close this pop-up, while 参悟 and 精研 leave it open.
void 查看武功详情C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  auto& ui = *UIManager::instance;
  if (name == "参悟按钮") {
    参悟C::data = 武功Data;
    ui.OpenUI_不关闭其他UI("武功参悟");
  } else if (name == "精研按钮") {
    精研C::data = 武功Data;
    ui.OpenUI_不关闭其他UI("武功精研");
  } else if (name == "秘诀按钮") {
    打开秘诀槽();
  } else if (name == "分解按钮") {
    武功分解C::data = 武功Data;
    ui.OpenUI_不关闭其他UI("武功分解");
    关闭页面();
  } else if (name == "更换按钮") {
    新阵容C::instance->更换武功方法();
    关闭页面();
  } else if (name == "卸下按钮") {
    新阵容C::instance->卸下武功方法();
  }
}
