// The parts of UIManager that call up into the features.

#include "activities/activity_registry.h"
#include "activities/sign_in/sign_in_store.h"
#include "alliance/alliance_store.h"
#include "core/rewards/reward_panel.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "monetisation/cards/card_store.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"
#include "shell/tutorial/hint_screen.h"

namespace {

constexpr int 强制刷新间隔 = 120;
constexpr int 五级礼包 = 18;

struct 首次提示 {
  int 等级;
  std::string_view 引导ID;
};
// Tried from the top, and the first hint that shows ends the search: at level 9 the level 6 hint
// goes first, and the level 9 one follows only if that declines.
constexpr 首次提示 首次提示表[] = {{6, "首次引导去天梯"}, {9, "首次引导去宝典"}, {11, "首次引导去爬塔"}};

}  // namespace

void UIManager::通用奖励弹出(const 奖励列表& tlist) {
  OpenUI_不关闭其他UI("通用奖励页面");
  // The page is opened first so that its panel is there to be filled.
  已创建页面("通用奖励页面").get<展示奖励面板>().初始奖励(tlist);
}

void UIManager::通用奖励展示(const 奖励列表& tlist) {
  OpenUI_不关闭其他UI("通用奖励页面");
  已创建页面("通用奖励页面").get<展示奖励面板>().初始奖励(tlist, false);
}

void UIManager::点击主页() {
  // Comes first, or it would close the sign-up panel opened below.
  关闭所有UI();
  刷新主页红点与每日数据();
  if (联盟Data::读取打开紫禁之巅报名面板方法() == 1) OpenUI("紫禁之巅报名面板");
  Guidance::到达步骤(15);
  Guidance::到达步骤(24);
  主页面C::instance->初始化主页阵容();
  主页面C::instance->刷新页面充值开放();
  if (!主页推进引导()) 主页首次提示();
}

void UIManager::刷新主页红点与每日数据() {
  if (资源管理器::等级 > 2 && QRTM::数学工具::获取系统时间戳() - 上次获取成就时间戳 >= 强制刷新间隔) {
    主页面C::instance->刷新界面红点(true);
    上次获取成就时间戳 = QRTM::数学工具::获取系统时间戳();
  }

  const int 今日 = QRTM::数学工具::获取当前DateTime().day();
  // Only the day's number is compared, so going from 31 to 1 counts as a new day and fetches the
  // daily data once.
  const bool 新的一天 = 今日 != 上次拉取服务器日;
  if (新的一天) {
    签到数据::拉取签到服务器数据();
    月卡数据::向服务器读取资源();
    活动工具C::读取今日活动列表();
    上次拉取服务器日 = 今日;
  }
  // Runs at every visit, even right after the timed refresh above; the flag is true only on the
  // visit that fetched.
  主页面C::instance->刷新界面红点(新的一天);
}

// True when the tutorial has taken over.
bool UIManager::主页推进引导() {
  if (Guidance::到达步骤(37)) return true;
  if (!Guidance::已到第二段等级()) return false;
  // Step 32 is tried only when step 28 does not take over.
  return Guidance::持有道具时到达步骤(28, 五级礼包) || Guidance::到达步骤(32);
}

void UIManager::主页首次提示() {
  for (const auto& [等级, 引导ID] : 首次提示表) {
    if (资源管理器::等级 >= 等级 && 非强制引导C::首次提示(std::string(引导ID))) return;
  }
}
