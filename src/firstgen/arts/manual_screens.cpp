/*
 * Fits manuals into the slots of one art and composes manuals from their pages. A fitted manual is
 * recorded on both sides, as the manual's id in the art's slot and as the art's id in the manual,
 * so fitting and taking out must change the two together. Pressing a slot stores its index in
 * 点击当前index, then either asks about taking out what is there or lists the manuals to fit; the
 * press that follows acts on that index.
 */
#include "firstgen/arts/manual_screens.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/checked.h"
#include "engine/properties.h"
#include "equipment/arts/art_store.h"
#include "equipment/manuals/older_manual_store.h"
#include "firstgen/arts/art_screens.h"

namespace 旧版武功 {

std::string 秘诀加成文字(const 秘诀Config::秘诀data& r) {
  return r.介绍加成属性 + (r.是否百分比提升 ? engine::toText(r.提升比例) + "%" : "+" + engine::toText(r.提升数值));
}

std::vector<秘诀Config::秘诀data> 返回可装备的秘诀List() {
  std::vector<秘诀Config::秘诀data> 各行;
  for (const auto& 秘诀 : 秘诀管理器::武功秘诀List) {
    auto r = 秘诀Config::Get秘诀data(秘诀->id);
    // Get秘诀data is asked by table id alone, so the ids that belong to the owned manual are filled
    // in afterwards.
    r.唯一ID = static_cast<int>(秘诀->唯一ID);
    r.装备武功唯一ID = 秘诀->装备武功唯一ID;
    各行.push_back(std::move(r));
  }
  return 各行;
}

}  // namespace 旧版武功

namespace {

void 提示(const std::string& text) { UIManager::instance->弹窗提示(text); }

}  // namespace

void 武功秘诀UIBaseNew::created() {
  UIBase::created();
  for (int i = 0; i < 槽位数; ++i) {
    BTN点击秘诀.at(i) = node().descendant(fmt::format("秘诀槽{}", i)).button();
    装备显示obj.at(i) = panel(fmt::format("IMG_装备显示{}", i));
    T当前状态.at(i) = text(fmt::format("TEXT_当前状态{}", i));
    T秘诀名字.at(i) = text(fmt::format("TEXT_秘诀名字{}", i));
    T秘诀品质.at(i) = text(fmt::format("TEXT_秘诀品质{}", i));
    T秘诀描述.at(i) = text(fmt::format("TEXT_秘诀描述{}", i));
  }
  T武功名字 = text("TEXT_武功名字");
  T武功品质 = text("TEXT_武功品质");
  T武功精研等级 = text("TEXT_武功精研等级");
}

// An id that names no owned art leaves the page closed.
void 武功秘诀UIBaseNew::初始化(const std::string& info) {
  id武功获得 = engine::parseInt(info);
  const auto 武功 = 武功数据C::通过唯一ID返回武功运行Data(id武功获得);
  if (!武功) return node().hide();
  // Shares the store's record instead of copying it, so a change to a slot reaches the store at
  // once.
  data武功 = 武功;
  for (const auto* name : {"IMG_武功秘诀页", "IMG_回收"}) {
    if (const auto 页 = 已建部分(name)) 页.hide();
  }
  for (int i = 0; i < 槽位数; ++i) BTN点击秘诀.at(i).setOnClick([this, i] { 点击秘诀(i); });
  刷新秘诀槽();
  T武功名字.set(data武功->武功名字());
  T武功品质.set(旧版武功::品质名字(data武功->品质()));
  T武功精研等级.set(data武功->now精研等级);
}

// A slot whose manual is not in the store is shown filled, with nothing in it.
void 武功秘诀UIBaseNew::刷新秘诀槽() {
  for (int i = 0; i < 槽位数; ++i) {
    const auto 槽位 = data武功->秘诀唯一ID.at(i);
    const bool 空 = 槽位 == 武功Config::空秘诀槽;
    装备显示obj.at(i).show(!空);
    T当前状态.at(i).show(空);
    if (空) {
      T当前状态.at(i).set(i < data武功->now精研等级 + 3 ? "未装备" : "未解锁");
      continue;
    }
    const auto 秘诀 = 秘诀管理器::通过秘诀唯一ID返回秘诀(槽位);
    const auto r = 秘诀 ? 秘诀Config::Get秘诀data(秘诀->id) : 秘诀Config::秘诀data{};
    T秘诀名字.at(i).set(秘诀 ? r.名字 : "");
    T秘诀品质.at(i).set(秘诀 ? 旧版武功::品质名字(r.品质) : "");
    T秘诀描述.at(i).set(秘诀 ? 旧版武功::秘诀加成文字(r) : "");
  }
}

void 武功秘诀UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_武功秘诀页obj") 秘诀页().hide();
  else if (name == "BTN_回收obj" || name == "BTN_取消回收") 部分("IMG_回收").hide();
  else if (name == "BTN_确定回收") 确定回收();
  else if (name == "BTN_返回") {
    node().hide();
    UIManager::instance->判断UI是否打开("武功UI", "初始化刷新");
  }
}

// The page of manuals to fit is built when it is first opened, and its rows are wired then.
engine::Node 武功秘诀UIBaseNew::秘诀页() {
  if (!武功秘诀页obj) {
    武功秘诀页obj = 部分("IMG_武功秘诀页");
    for (int j = 0; j < 装备行数; ++j) {
      BTN秘诀装备.at(j) = 武功秘诀页obj.descendant(fmt::format("秘诀装备{}", j)).button();
      BTN秘诀装备.at(j).setOnClick([this, j] { 点击装备秘诀(j); });
    }
  }
  return 武功秘诀页obj;
}

void 武功秘诀UIBaseNew::点击秘诀(int i) {
  if (i - 3 >= data武功->now精研等级) return 提示("请精研当前武功解锁秘诀栏");
  const auto 槽位 = data武功->秘诀唯一ID.at(i);
  // Ends before 点击当前index moves, so a slot whose manual the store cannot find offers nothing to
  // take out.
  if (槽位 != 武功Config::空秘诀槽 && !秘诀管理器::通过秘诀唯一ID返回秘诀(槽位)) return;
  点击当前index = i;
  if (槽位 != 武功Config::空秘诀槽) {
    部分("IMG_回收").show();
    text("TEXT_回收秘诀").set("回收秘诀:" + 秘诀管理器::通过秘诀唯一ID返回秘诀name(槽位));
    return;
  }
  // Read afresh on each opening, so that row j and element j agree for 点击装备秘诀. With two manuals,
  // rows 0 and 1 show and 2 to 5 are hidden; a seventh manual has no row.
  可装备秘诀 = 旧版武功::返回可装备的秘诀List();
  秘诀页().show();
  text("TEXT_武功名字1").set(data武功->武功名字());
  for (int j = 0; j < 装备行数; ++j) {
    const auto 行 = BTN秘诀装备.at(j);
    行.show(j < std::ssize(可装备秘诀));
    if (j >= std::ssize(可装备秘诀)) continue;
    const auto& r = 可装备秘诀.at(j);
    // This wording is also state: 点击装备秘诀 compares the label with "回收" to choose its branch, so the
    // two texts must change together.
    行.child(0).text().set(r.装备武功唯一ID == -1 ? "装备" : "回收");
    行.child(1).text().set(旧版武功::秘诀加成文字(r));
    行.child(2).text().set(r.名字);
  }
}

void 武功秘诀UIBaseNew::点击装备秘诀(int j) {
  if (j >= std::ssize(可装备秘诀) || 点击当前index < 0) return;
  // A reference, so that the listed copy keeps up with the change made in the store.
  auto& r = 可装备秘诀.at(j);
  if (BTN秘诀装备.at(j).child(0).text().get() == "回收") {
    // Out of the slot of whichever art carries it, so that no manual sits in two.
    if (const auto 持有 = 武功数据C::通过唯一ID返回武功运行Data(r.装备武功唯一ID))
      秘诀管理器::回收武功秘诀(r.唯一ID, *持有);
    秘诀管理器::回收秘诀方法(r.唯一ID);
    r.装备武功唯一ID = -1;
    秘诀页().hide();
  } else if (秘诀管理器::判断武功的秘诀唯一ID是否包含(*data武功, r.id)) {
    提示("不能装备同类秘诀");
  } else {
    // The slot, the listed copy and the store's manual all take the link. The test for a manual of
    // the same kind has to come before this, as the slot would otherwise already hold the manual
    // being tested.
    data武功->秘诀唯一ID.at(点击当前index) = r.唯一ID;
    r.装备武功唯一ID = data武功->唯一ID;
    if (const auto 秘诀 = 秘诀管理器::通过秘诀唯一ID返回秘诀(r.唯一ID)) 秘诀->装备武功唯一ID = data武功->唯一ID;
    秘诀页().hide();
  }
  刷新秘诀槽();
}

void 武功秘诀UIBaseNew::确定回收() {
  if (点击当前index >= 0) {
    auto& 槽位 = data武功->秘诀唯一ID.at(点击当前index);
    // The slot is a reference, so it is emptied last; the other way round the call would get the
    // empty marker instead of the manual's id.
    秘诀管理器::回收秘诀方法(槽位);
    槽位 = 武功Config::空秘诀槽;
  }
  部分("IMG_回收").hide();
  刷新秘诀槽();
}

void 秘诀合成UIBaseNew::初始化() {
  observe(*this, "合成武功秘诀", [this](int id) { 合成武功秘诀(id); });
  observe(*this, "刷新列表", [this] { 刷新列表(); });
  if (const auto 合成提示 = 已建部分("IMG_合成提示")) 合成提示.hide();
  刷新列表();
}

void 秘诀合成UIBaseNew::刷新列表() {
  scrollView("VSCR_秘诀残本").show();
  list("VSCR_秘诀残本").Init();
}

void 秘诀合成UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_关闭合成提示" || name == "BTN_关闭合成提示1") 部分("IMG_合成提示").hide();
  UIBase::点击按钮(btn);
}

// The notice only follows a composition that the server granted.
void 秘诀合成UIBaseNew::合成武功秘诀(int id) {
  id合成当前残本 = id;
  if (!秘诀管理器::判断当前残本是否可合成(id)) return 提示("改残本数量不足,合成失败");
  if (秘诀管理器::合成武功秘诀(id)) {
    const auto r = 秘诀Config::Get秘诀data(id);
    部分("IMG_合成提示").show();
    text("TEXT_合成提示").set("合成武功秘诀残本\n" + r.名字 + "(" + 旧版武功::品质名字(r.品质) + ")");
  }
  // Runs whether or not the composition was granted; only the shortage above returns without it.
  刷新列表();
}
