// Whether the entries that lead to paying are shown, and the day's play points that can open them.
#include "activities/activity_registry.h"
#include "core/account.h"
#include "core/util/math_tools.h"
#include "engine/save.h"
#include "monetisation/notices/announcements_screen.h"
#include "shell/player/resources.h"

using namespace std::chrono_literals;

namespace {

enum 开放模式 { 全部开放 = 1, 按时段开放 = 2, 仅限赞助者 = 3 };

std::string 今日积分键() { return QRTM::数学工具::获取今日系统时间字符串() + 当前角色().发送账号() + "充值判断积分"; }

int 今日积分() { return engine::save::load(今日积分键(), 0); }

bool 是赞助者() { return 资源管理器::Vip等级 > 1 || 资源管理器::领取过神秘码 == 1; }

bool 本时段开放() {
  const auto 现在 = QRTM::数学工具::获取当前DateTime();
  const auto 时刻 = 现在 - 现在.date();
  if (时刻 >= 22h + 30min || 时刻 < 9h) return true;
  const bool 闲暇 = (时刻 >= 20h && 时刻 < 22h) || (时刻 >= 12h + 5min && 时刻 < 13h + 30min);
  return 闲暇 ? 公告C::宽松判断() : 公告C::严格判断();
}

}  // namespace

bool 公告C::根据时间判断赞助开放状态() {
  switch (活动工具C::赞助开放状态) {
    case 全部开放: return true;
    case 按时段开放: return 是赞助者() || 本时段开放();
    case 仅限赞助者: return 是赞助者();
    default: return false;
  }
}

bool 公告C::宽松判断() { return 今日积分() > 11; }

bool 公告C::严格判断() { return 今日积分() > 21; }

void 公告C::添加充值判断积分(int 积分) { engine::save::store(今日积分键(), 今日积分() + 积分); }

bool 公告C::赞助活动开放开关(int 活动ID) {
  const bool 赞助活动 = 活动ID == 700 || 活动ID == 1400 || 活动ID == 1600 || 活动ID == 2000;
  return !赞助活动 || 根据时间判断赞助开放状态();
}
