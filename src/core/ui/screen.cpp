/*
 * Gives screens their common button handling, their filling and the state of their feature
 * buttons. A click is sorted by name first and by tag second; a button tagged "UI大功能按钮" must pass
 * the level check before UIManager opens its module. Each time a screen is enabled, its panels
 * return to their recorded state and 数据填充 runs. The first 执行填充 sets a flag, and from then on each
 * part bound later refreshes its own feature buttons.
 */
#include "core/ui/screen.h"

#include "core/ui/paged_list.h"
#include "core/ui/player_facts.h"
#include "core/ui/sound.h"
#include "core/util/math_tools.h"
#include "engine/log.h"
#include "engine/markup.h"

namespace {

constexpr auto 未开放模块颜色 = Color::rgb(178, 178, 178);

bool 是模块(const std::string& name) { return Config大功能::模块配置dic.contains(name); }

void 按主页() {
  UIManager::instance->点击主页();
  if (玩家状况::装备已满()) UIManager::instance->OpenUI("装备熔炼提示");
}

void 打开大功能(const std::string& name) {
  // Must come before the lookups below, which expect a configured name.
  if (!是模块(name)) {
    engine::reportFault(name + " 不存在于Config大功能配置");
    return toast("{} 不存在于Config大功能配置", name);
  }
  if (!UI基类::已开放(name)) return;
  auto& ui = *UIManager::instance;
  const auto& 模块 = Config大功能::模块(name);
  // Tested before the other cases, so while the equipment is full the prompt opens in place of the
  // module.
  if (玩家状况::装备已满()) ui.OpenUI("装备熔炼提示");
  else if (模块.不关闭其他页面) ui.OpenUI_不关闭其他UI(name);
  else if (name == "奇遇") ui.OpenUI(name, "0");
  else ui.OpenUI(name);
}

void 打开二级功能(const std::string& name) {
  const auto& 模块 = Config大功能::模块(name);
  // Only modules under "奇遇" have to wait for its resources; the others open at once.
  if (模块.父级 == "奇遇" && 玩家状况::奇遇加载中()) toast("训练师,点太快会伤及屏幕哦");
  else if (模块.不关闭其他页面) UIManager::instance->OpenUI_不关闭其他UI(name);
  else UIManager::instance->OpenUI(name);
}

// A feature button's second child says at which level it unlocks.
void 标注开放等级(const Button& btn, const 模块data& 模块) {
  if (btn.childCount() < 2 || !btn.child(1).is<engine::Text>()) return;
  // The empty text removes the mark once the level is reached: with 开放等级 30, level 29 shows "30级"
  // and level 30 nothing.
  btn.child(1).text().set(玩家状况::等级() < 模块.开放等级 ? fmt::format("{}级", 模块.开放等级) : "");
}

void 刷新大功能按钮(const Button& btn, const 模块data& 模块) {
  // Half of the accounts see the buttons before their time.
  btn.show(玩家状况::等级() >= 模块.显示等级 || QRTM::数学工具::获取账号倒数第三位() % 2 == 1);
  // Buttons with "未选中图" as first child, and those of modules with a red dot, are only shown or
  // hidden; their tint and second child stay as they are.
  if (!btn.shown() || btn.childCount() < 2 || btn.child(0).name() == "未选中图" || 模块.有红点) return;
  const auto 图 = btn.image();
  // Unlocking sets white at the image's present alpha, so the gray goes but the transparency
  // stays.
  图.setTint(玩家状况::等级() < 模块.开放等级 ? 未开放模块颜色 : Color::white.withAlpha(图.tint().a));
  标注开放等级(btn, 模块);
}

void 刷新二级功能按钮(const Button& btn, const 模块data& 模块) {
  btn.show(玩家状况::等级() >= 模块.显示等级);
  if (btn.shown()) 标注开放等级(btn, 模块);
}

}  // namespace

void UI基类::created() {
  BoundControls::created();
  // Passing the full size marks no button as new; the call serves to record the panels' states.
  部分已绑定(按钮容器.size());
}

void UI基类::部分已绑定(std::size_t 首个新按钮) {
  // try_emplace keeps the state recorded first, so a panel that is open when a later part is bound
  // does not become open by default.
  for (const auto& [name, 面板] : 面板容器) 面板容器初始状态.try_emplace(name, 面板.shown());
  // A part built after the feature buttons were refreshed, often by the fill that refreshed them, shows its own as
  // the others show theirs.
  if (功能按钮已刷新) 刷新功能按钮(首个新按钮);
}

void UI基类::enabled() {
  for (const auto& [name, 面板] : 面板容器) {
    // Undoes what was opened or closed during the last showing, before 数据填充 can change panels
    // again.
    if (面板) 面板.show(面板容器初始状态.at(name));
  }
  数据填充();
}

void UI基类::点击按钮(Button btn) {
  const auto name = btn.name(), tag = btn.tag();
  const bool 关闭 = name == "退出按钮" || name == "关闭按钮";
  const bool 离开 = 关闭 || name == "关闭小" || name == "主页";
  音乐音效管理器::播放音效(离开 ? 音乐音效管理器::关闭音效 : 音乐音效管理器::点击音效);

  // Names are tested before tags, so a button called "主页" goes home whatever its tag. For "打开面板_X"
  // the piece after the underscore names the panel, here "X".
  if (关闭) 关闭页面();
  else if (name == "关闭小") btn.parent().hide();
  else if (name == "主页") 按主页();
  else if (tag == "UI大功能按钮") 打开大功能(name);
  else if (tag == "UI二级功能按钮") 打开二级功能(name);
  else if (name.find("打开面板_") != name.npos) panel(engine::split(name, "_").at(1)).show();
}

void UI基类::关闭页面() {
  notify("刷新页面");
  node().hide();
}

void UI基类::打开操作列表(int 唯一ID) {
  列表选中唯一ID = 唯一ID;
  panel("操作面板").show();
}

翻页型列表基类& UI基类::list(std::string_view name) const { return node().descendant(name).get<翻页型列表基类>(); }

void UI基类::执行填充() {
  功能按钮已刷新 = true;
  刷新功能按钮(0);
}

// With 12 buttons filed and 首个 at 10, only the last two are refreshed. This relies on new buttons
// being added at the end.
void UI基类::刷新功能按钮(std::size_t 首个) const {
  for (auto it = 按钮容器.begin() + static_cast<std::ptrdiff_t>(首个); it != 按钮容器.end(); ++it) {
    const auto& [name, btn] = *it;
    if (!btn || !是模块(name)) continue;
    if (btn.tag() == "UI大功能按钮") 刷新大功能按钮(btn, Config大功能::模块(name));
    else if (btn.tag() == "UI二级功能按钮") 刷新二级功能按钮(btn, Config大功能::模块(name));
  }
}

void UI基类::执行填充(const engine::Record& data) {
  // The buttons come first, so whatever the record sets afterwards stands.
  执行填充();
  按属性填充(data);
}

void UI基类::填充文本(const engine::Text& 文本, const engine::Value& value) {
  // An absent value is still written as whatever text() gives, except to a text with a gradient,
  // which keeps its content.
  if (value.present() || !文本.hasGradient()) 文本.set(value.text());
}

bool UI基类::已开放(const std::string& 模块) {
  if (Config大功能::是否可跳转该功能(模块)) return true;
  toast("训练师等级需达到<color=red>{}</color>", Config大功能::模块(模块).开放等级);
  return false;
}

void UI基类::红点刷新() {
  for (const auto& [name, btn] : 按钮容器) {
    if (!btn || btn.tag() != "UI大功能按钮") continue;
    if (!是模块(name)) return;
    const auto& 模块 = Config大功能::模块(name);
    // These are the modules whose tint and level mark 刷新大功能按钮 leaves alone.
    if (模块.有红点) btn.child("红点").show(玩家状况::红点亮着(模块.数据编号));
  }
}
