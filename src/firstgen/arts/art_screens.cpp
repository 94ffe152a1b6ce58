/*
 * Lists the owned arts, keeps the chosen one's unique id, and hands that id as text to the pages
 * that work on a single art. The comprehension page works in two steps: 自动添加 computes a preview
 * into the labels and the store's record of what would be used, and 参悟 reads the labels back into
 * the store's art and spends that record. The two pages meet through the store and the "初始化刷新"
 * notice, which drops the choice after a commit.
 */
#include "firstgen/arts/art_screens.h"

#include <array>

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/checked.h"
#include "equipment/arts/art_costs.h"
#include "equipment/arts/art_picking.h"
#include "shell/player/resources.h"

namespace 旧版武功 {

std::string 品质名字(品质 武功品质) {
  // The index is the enum's own value: 0 gives "金色", 3 gives "橙色", and 4 or above gives an empty
  // text instead of reading past the table.
  constexpr std::array<const char*, 4> 名字{"金色", "紫色", "蓝色", "橙色"};
  const auto i = static_cast<std::size_t>(武功品质);
  return i < 名字.size() ? 名字.at(i) : "";
}

std::vector<ScrollData> 转化武功UI列表() {
  const engine::Picture 选中{"pic/阵容选中背景"}, 未选中{"pic/阵容未选中背景"};
  std::vector<ScrollData> 各行;
  for (const auto& 武功 : 武功数据C::拥有武功List) {
    各行.push_back({static_cast<int>(武功->唯一ID),
                    {武功->武功名字(), 品质名字(武功->品质()), fmt::format("等级:{}", 武功->武功等级),
                     武功->已穿戴() ? "已装备" : ""},
                    {武功->武功UI列表是否选择 ? 选中 : 未选中}});
  }
  return 各行;
}

}  // namespace 旧版武功

namespace {

void 提示(const std::string& text) { UIManager::instance->弹窗提示(text); }

bool 是甲级Buff武功(const 武功运行Data& 武功) {
  return 武功.品质() == 品质::金色 && 武功.武功类别() == 武功Config::武功类别::Buff仙法;
}

}  // namespace

void 武功UIBaseNew::初始化() {
  observe(*this, "武功UI选择当前武功", [this](int id) { 武功UI选择当前武功(id); });
  observe(*this, "刷新列表", [this] { 刷新列表(); });
  observe(*this, "初始化刷新", [this] { 初始化刷新(); });
  for (const auto* name : {"IMG_分解提示", "IMG_分解结果"}) {
    if (const auto 页 = 已建部分(name)) 页.hide();
  }
  初始化刷新();
}

void 武功UIBaseNew::初始化刷新() {
  // -1 stands for no choice. The mark on the rows lives in the store's records, so both are
  // cleared together, or a row would stay lit with nothing chosen.
  id当前获得武功 = -1;
  武功数据C::清除武功UI列表选择();
  刷新列表();
}

void 武功UIBaseNew::刷新列表() {
  scrollView("VSCR_武功UI列表").show();
  list("VSCR_武功UI列表").Init();
}

void 武功UIBaseNew::武功UI选择当前武功(int id) {
  id当前获得武功 = id;
  武功数据C::清除武功UI列表选择();
  武功数据C::武功UI列表选择武功(id);
  刷新列表();
}

void 武功UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_参悟") 打开("参悟UI", false, "请选择一个武功", "");
  else if (name == "BTN_精研") 打开("精研UI", true, "请选择一个甲级Buff武功开始精研", "只有甲级Buff武功可以精研");
  else if (name == "BTN_进阶") 打开("武功进阶UI", true, "请选择一个武功", "只有甲级Buff武功可以进阶");
  else if (name == "BTN_秘诀") 打开("武功秘诀UI", false, "请选择一个武功", "");
  else if (name == "BTN_分解") 分解武功();
  else if (name == "BTN_确认分解") 确认分解武功();
  else if (name == "BTN_取消分解" || name == "BTN_关闭分解提示obj") 部分("IMG_分解提示").hide();
  else if (name == "BTN_关闭分解结果" || name == "BTN_关闭分解结果obj") 部分("IMG_分解结果").hide();
  UIBase::点击按钮(btn);
}

void 武功UIBaseNew::打开(const std::string& 页面, bool 只限甲级Buff, const std::string& 未选择,
                         const std::string& 不符合) {
  if (id当前获得武功 == -1) return 提示(未选择);
  if (只限甲级Buff) {
    const auto 武功 = 武功数据C::通过唯一ID返回武功运行Data(id当前获得武功);
    if (!武功 || !是甲级Buff武功(*武功)) return 提示(不符合);
  }
  // Art 17 travels as "17", which 参悟UIBaseNew::初始化 parses back to find the record.
  UIManager::instance->OpenUI(页面, std::to_string(id当前获得武功));
}

void 武功UIBaseNew::分解武功() {
  if (id当前获得武功 == -1) return 提示("请选择一个武功");
  const auto 武功 = 武功数据C::通过唯一ID返回武功运行Data(id当前获得武功);
  if (!武功 || !是甲级Buff武功(*武功)) return 提示("分解武功只能分解甲级Buff武功");
  if (武功数据C::判断武功是否穿戴秘诀(id当前获得武功)) return 提示("该武功装备秘诀,不可分解");
  if (武功->已穿戴()) return 提示("该武功弟子正在使用,不可以分解");
  部分("IMG_分解提示").show();
  text("TEXT_提示分解")
      .set("分解后武功该武功会消失\n返还70%消耗银两\n100%精研消耗的心得、100%参悟经验\n获得确定分解吗?");
}

// The art goes; nothing is refunded, so the result lists no line.
void 武功UIBaseNew::确认分解武功() {
  部分("IMG_分解提示").hide();
  if (const auto 武功 = 武功数据C::通过唯一ID返回武功运行Data(id当前获得武功)) 武功数据C::分解武功(*武功);
  部分("IMG_分解结果").show();
  for (const auto& 行 : panel("IMG_分解Content").children()) 行.hide();
  初始化刷新();
  notify("首页刷新");
}

void 参悟UIBaseNew::created() {
  UIBase::created();
  T武功名字 = text("TEXT_武功名字");
  T武功品质 = text("TEXT_武功品质");
  T武功等级 = text("TEXT_武功等级");
  T当前进度 = text("TEXT_当前进度");
  T升级需求 = text("TEXT_升级需求");
  T参悟银两 = text("TEXT_参悟银两");
  T已有参悟经验 = text("TEXT_已有参悟经验");
  Img经验条 = image("IMG_经验条");
  参悟武功Content = panel("IMG_参悟武功Content");
  参悟武功行 = 参悟武功Content.child("参悟武功行");
  参悟武功行.hide();
}

// An id that names no owned art leaves the page closed. A preview left uncommitted is dropped here, so that a
// commit spends only what was previewed for the art shown.
void 参悟UIBaseNew::初始化(const std::string& info) {
  id当前武功获得 = engine::parseInt(info);
  const auto 武功 = 武功数据C::通过唯一ID返回武功运行Data(id当前武功获得);
  if (!武功) return node().hide();
  // A copy for display; 参悟 looks up the store's record again to write to it.
  data武功 = *武功;
  刷新页面();
  放回参悟武功();
  武功数据C::清除记录参悟武功id();
  武功数据C::使用资源参悟经验 = 0;
  是否添加参悟武功 = false;
  add经验 = 0;
}

void 参悟UIBaseNew::刷新页面() {
  T武功名字.set(data武功.武功名字());
  T武功品质.set(旧版武功::品质名字(data武功.品质()));
  T武功等级.set(data武功.武功等级);
  T当前进度.set(data武功.now_参悟经验);
  T升级需求.set(data武功.max_参悟经验());
  // Divided as floats, so 30 of 120 fills a quarter of the bar; whole numbers would give 0.
  Img经验条.setFill(static_cast<float>(data武功.now_参悟经验) / static_cast<float>(data武功.max_参悟经验()));
  T参悟银两.set(0);
  T已有参悟经验.set(资源管理器::参悟经验);
}

void 参悟UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_参悟") 参悟();
  else if (name == "BTN_自动添加") 自动添加();
  else if (name == "BTN_返回") {
    node().hide();
    UIManager::instance->刷新打开UI中的列表();
  }
}

// The template row sits in this same content node and has to survive the clearing, because 自动添加
// clones it for each art it lists.
void 参悟UIBaseNew::放回参悟武功() { 参悟武功Content.destroyChildren(1); }

void 参悟UIBaseNew::自动添加() {
  const auto 没有可加 = [] { 提示("没有参悟经验或可添加参悟武功"); };
  if (资源管理器::参悟经验 <= 0 && 武功数据C::返回武功参悟的武功List(id当前武功获得).empty()) return 没有可加();
  if (是否添加参悟武功) return 提示("已添加参悟武功,参悟武功请点击参悟");
  add经验 = 0;
  // The labels are the working values here, so they must hold plain integers that parse.
  int now = engine::parseInt(T当前进度.get());
  int max = engine::parseInt(T升级需求.get());
  int level = engine::parseInt(T武功等级.get());
  const int add = 武功数据C::返回武功参悟经验值(now, max);
  // Nothing to add is no preview: the next press may try again, and a commit has nothing to spend.
  if (add <= 0 && 武功数据C::记录参悟武功id.empty()) return 没有可加();
  add经验 = add;
  now += add;
  // One addition can cross several levels, and each level brings its own max. With 8 of 10 and 7
  // added, now is 15: the level rises by one, 5 is left over, and the loop goes on only if the
  // next max is 5 or less.
  while (now >= max) {
    ++level;
    now -= max;
    max = Tool参悟max经验处理::根据等级返回当前max参悟值(level);
  }
  T武功等级.set(level);
  T当前进度.set(now);
  T升级需求.set(max);
  Img经验条.setFill(static_cast<float>(now) / static_cast<float>(max));
  // Only the label is lowered here; 参悟 calls for the real spending through 使用参悟已有经验.
  T已有参悟经验.set(engine::parseInt(T已有参悟经验.get()) - 武功数据C::使用资源参悟经验);
  放回参悟武功();
  for (const int id : 武功数据C::记录参悟武功id) {
    const auto 行 = 参悟武功行.clone(参悟武功Content);
    行.show();
    行.text().set(武功数据C::根据唯一ID返回武功名字(id));
    行.child(0).text().set(武功数据C::根据唯一ID返回武功等级(id));
  }
  是否添加参悟武功 = true;
}

void 参悟UIBaseNew::参悟() {
  if (武功数据C::使用资源参悟经验 < 1 && 武功数据C::记录参悟武功id.empty()) return 提示("请添加参悟武功");
  资源管理器::use银两(engine::parseInt(T参悟银两.get()));
  const auto 武功 = 武功数据C::通过唯一ID返回武功运行Data(id当前武功获得);
  if (!武功) return;
  const int 等级 = engine::parseInt(T武功等级.get());
  武功->now_参悟经验 = engine::parseInt(T当前进度.get());
  // Compared before the level is overwritten, or the rise could no longer be seen.
  if (武功->武功等级 < 等级) 提示(武功->武功名字() + "(升级)");
  武功->武功等级 = 等级;
  data武功 = *武功;
  放回参悟武功();
  武功数据C::清除参悟的武功();
  武功数据C::清除记录参悟武功id();
  武功数据C::使用参悟已有经验();
  // Follows the spending, because it reads the remaining experience from 资源管理器 and the art from
  // the refreshed copy.
  刷新页面();
  notify("首页刷新");
  notify("初始化刷新");
  是否添加参悟武功 = false;
}
