/*
 * Shows the account and keeps its switches. Four of them go through 应用开关, which updates the
 * account record, saves it and marks the buttons; the battle speed-up has its own key in the
 * device's save. Filling the page runs the same setters as a press does.
 */
#include "shell/settings/settings_screen.h"

#include "core/account.h"
#include "core/ui/sound.h"
#include "engine/application.h"
#include "engine/markup.h"
#include "engine/save.h"
#include "shell/home/gift_code.h"
#include "shell/home/home_screen.h"

namespace {

constexpr auto 加速存档键 = "buff加速";
constexpr auto 兑换间隔 = 5s;

}  // namespace

void 设置UI::数据填充() {
  const auto& 角色 = 当前角色();
  text("T玩家ID").set(engine::literal(角色.账号));
  text("T区服").set("{}区", 角色.区服);
  text("T版本号").set("V1.{}", engine::versionCode());

  标记开关("战斗buff加速", engine::save::load(加速存档键, 0));
  // On the first fill the shown value is -1, so the stored setting differs from it and is really
  // applied. Later fills find no change and do nothing.
  set音乐(角色.音乐音量);
  set音效(角色.音效音量);
  set天气特效(角色.天气特效开关);
  set战斗角色描边(角色.战斗角色描边);
}

void 设置UI::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // Means something just for the on and off buttons; the branches for gift codes ignore it.
  const int 值 = name.starts_with("开启") ? 1 : 0;
  if (name == "开启音乐按钮" || name == "关闭音乐按钮") set音乐(值);
  else if (name == "开启音效按钮" || name == "关闭音效按钮") set音效(值);
  else if (name == "开启天气特效按钮" || name == "关闭天气特效按钮") set天气特效(值);
  else if (name == "开启战斗buff加速" || name == "关闭战斗buff加速") set战斗buff加速(值);
  else if (name == "开启战斗角色描边" || name == "关闭战斗角色描边") set战斗角色描边(值);
  else if (name == "兑换码按钮") panel("兑换码页面").show();
  else if (name == "兑换按钮") 点击兑换按钮();
  else if (name == "关闭兑换码页面按钮") 关闭兑换页面();
}

void 设置UI::set音乐(int 值) {
  if (应用开关("音乐按钮", 音乐音量, 当前角色().音乐音量, 值)) 音乐音效管理器::静音音乐(值 == 0);
}

void 设置UI::set音效(int 值) {
  if (应用开关("音效按钮", 音效音量, 当前角色().音效音量, 值)) 音乐音效管理器::静音音效(值 == 0);
}

void 设置UI::set天气特效(int 值) {
  if (!应用开关("天气特效按钮", 天气特效开关, 当前角色().天气特效开关, 值)) return;
  // Either way the main page does the work, so it has to exist by now.
  if (值 == 1) 主页面C::instance->开启下雨特效();
  else 主页面C::instance->关闭下雨特效();
}

void 设置UI::set战斗角色描边(int 值) { 应用开关("战斗角色描边", 战斗角色描边, 当前角色().战斗角色描边, 值); }

void 设置UI::set战斗buff加速(int 值) {
  engine::save::store(加速存档键, 值);
  标记开关("战斗buff加速", 值);
}

bool 设置UI::应用开关(const std::string& 开关, int& 已显示, int& 记录, int 值) {
  if (值 == 已显示) return false;
  // 记录 refers to the account record itself, so it must be written before the save that follows.
  已显示 = 记录 = 值;
  存档控制器::Instance().存档();
  标记开关(开关, 值);
  return true;
}

void 设置UI::标记开关(const std::string& 开关, int 值) {
  // The switch name completes the button names: 音乐按钮 gives 开启音乐按钮 and 关闭音乐按钮. Child 1 of each is
  // its mark.
  button("开启" + 开关).child(1).show(值 == 1);
  button("关闭" + 开关).child(1).show(值 == 0);
}

void 设置UI::点击兑换按钮() {
  // The stamp starts at -5, so even a press at time 0 is let through. Being static, it also
  // outlasts a reopening of the page.
  if (engine::time::real() - 上次观看视频time < 兑换间隔) return toast("操作繁忙，请稍后再试。");
  上次观看视频time = engine::time::real();
  兑换礼包码(input("Input兑换码").get());
}
