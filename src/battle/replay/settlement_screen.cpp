/*
 * Draws a battle's outcome, adds its gains to the player's stores and handles the buttons that
 * lead on. Receiving a record runs it all in one pass, with booking in the middle, because the
 * buttons and the disciple rows read the reward flag and growth list that booking leaves behind.
 * Presses are told apart by the button's name.
 */
#include "battle/replay/settlement_screen.h"

#include "battle/replay/battle_screen.h"
#include "campaign/main/campaign_screen.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "data/constants.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

namespace {

constexpr int 星星数 = 3;

void 弹入(const Node& 物体, engine::Seconds 延迟, Ease 缓动) {
  // A tween still running from an earlier showing would go on changing the scale after the reset
  // to 0.
  物体.killTweens();
  物体.setScale(0);
  物体.scaleTo(1, 0.2s).ease(缓动).delay(延迟);
}

}  // namespace

void 战斗结算C::接收本场战斗结算(std::shared_ptr<const 战斗结算> 结算, bool 重播开启) {
  重播是否开启 = 重播开启;
  // Compares the pointers, not their contents, and must do so before the move replaces the stored
  // one. An equal copy in a new object would be booked again.
  const bool 新的结算 = 结算 != 本场战斗结算;
  本场战斗结算 = std::move(结算);
  初始化结算(新的结算);
}

// A replay shows the same record again; only a record not seen before goes into the stores. A result or grade
// without its pictures stops here, before anything is booked.
void 战斗结算C::初始化结算(bool 入账一次) {
  显示胜负();
  if (入账一次) 入账();
  显示按钮();
  text("T回合数").set(重播是否开启 ? std::to_string(战斗结算管理器C::本场战斗回合) : "");
  text("T银两获得").set(本场战斗结算->add银两);
  text("T威望获得").set(本场战斗结算->add门派经验);
  显示弟子经验();
}

void 战斗结算C::入账() {
  const auto& 结算 = *本场战斗结算;
  弟子成长组 = 经验入账(结算);
  资源管理器::add银两(结算.add银两);
  奖励待领取 = !结算.奖励list.empty();
}

void 战斗结算C::显示胜负() const {
  const auto& 结算 = *本场战斗结算;
  node().setLook("won", 结算.胜利());
  image("战斗结果底").set(图集C::获取胜利失败图(结算.战斗结果 - 1));
  image("战斗结果背景").set(图集C::获取胜利背景图(结算.战斗结果 - 1));
  image("战斗结果文字").set((结算.胜利() ? 图集C::胜利文字图 : 图集C::失败文字图).at(结算.战斗结果类型));
  弹入(image("战斗结果文字"), 0.05s, Ease::OutBack);

  for (int i = 0; i < 星星数; ++i) {
    const auto 星星 = panel(fmt::format("星星{}", i));
    // On a win, type 0 lights all three stars and type 2 only the first. A loss lights none.
    星星.show(结算.胜利() && i < 星星数 - 结算.战斗结果类型);
    弹入(星星, 0.25s + i * 0.15s, Ease::OutBack);
  }

  const auto 失败提示语 = node().descendant("失败提示语");
  失败提示语.show(!结算.胜利());
  弹入(失败提示语, 0.55s, Ease::OutQuad);
}

void 战斗结算C::显示弟子经验() const {
  const auto 父物体 = panel("弟子经验父物体");
  // Rows are reused, so those filled for a longer list must be hidden first.
  for (const auto& 行 : 父物体.children()) 行.hide();
  for (int 行号 = 0; const auto& [id, 原等级, 新等级] : 弟子成长组) {
    const auto 行 = 父物体.child(行号++);
    const bool 升级 = 原等级 < 新等级;
    行.child("品质图").get<通用品质图显示>().初始化(通用品质图显示::弟子, id);
    行.text("exp").set(本场战斗结算->弟子获得经验值);
    行.child("levelup").show(升级);
    行.text("level").set(升级 ? std::to_string(原等级) : "");
    行.text("level_new").set(升级 ? std::to_string(新等级) : "");
    行.show();
  }
}

// While rewards wait, taking them is the only way on.
void 战斗结算C::显示按钮() const {
  button("重播按钮").show(重播是否开启);
  button("查看奖励").show(奖励待领取);
  button("关闭按钮").show(!奖励待领取);
}

void 战斗结算C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "查看奖励") 查看奖励方法();
  else if (name == "重播按钮") 重播方法();
  else if (name == "关闭按钮") 关闭之后();
}

void 战斗结算C::查看奖励方法() {
  // Cleared before the buttons are redrawn, which swaps the reward button for the close button. A
  // replay skips booking and so does not set it again.
  奖励待领取 = false;
  显示按钮();
  UIManager::instance->通用奖励弹出(本场战斗结算->奖励list);
}

void 战斗结算C::重播方法() const {
  if (!GameConfig::战斗测试版本) return;
  UIManager::instance->OpenUI_不关闭其他UI(GameConfig::战斗模块字符串);
  战斗UICnew::instance->遍历战报并播放();
  战斗UICnew::instance->设置跳过按钮开关(true);
}

void 战斗结算C::关闭之后() const {
  Guidance::到达步骤(6);
  Guidance::到达步骤(21);
  主线副本C::展示新解锁的副本();
  notify(战斗结算管理器C::结算已关闭);
}
