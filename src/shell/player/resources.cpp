/*
 * Changes the client's copy of the player's numbers and formats them for display. Totals from
 * replies go through the 更新 functions and differences through the add functions, several of which
 * build on them; spending goes through 扣除, which takes all or nothing. Most changes to a number in
 * the top bar end in 刷新顶栏, which does nothing while there is no main page.
 */
#include "shell/player/resources.h"

#include <algorithm>

#include "core/util/formulas.h"
#include "core/util/math_tools.h"
#include "core/util/time_tools.h"
#include "engine/checked.h"
#include "engine/properties.h"
#include "firstgen/daily/sign_in.h"
#include "shell/chat/world_chat.h"
#include "shell/home/home_screen.h"

namespace 资源管理器 {
namespace {

template <class Amount>
bool 扣除(Amount& 持有, int num) {
  if (持有 < num) return false;
  持有 -= num;
  return true;
}

// A full pool does not count time, so its interval starts with the first point spent.
void 扣除并计时(int& 持有, int 上限, std::int64_t& 时间戳, int num) {
  // Has to be noted before 扣除 lowers the amount. Going from 30 of 30 to 29 starts the interval
  // now; going from 29 to 28 leaves the running one alone.
  const bool 原本已满 = 持有 == 上限;
  if (扣除(持有, num) && 原本已满 && num > 0) 时间戳 = QRTM::数学工具::获取系统时间戳();
}

const std::string 无倒计时 = "0:0:0";

// The front entry is taken as the next point to return and 总倒计时 takes the back one as the last, so
// the lists must be kept in order of time.
std::string 单次倒计时(const std::vector<engine::DateTime>& 时间) {
  return 时间.empty() ? 无倒计时 : 时间管理脚本::get倒计时(时间.front());
}

std::string 总倒计时(const std::vector<engine::DateTime>& 时间) {
  return 时间.empty() ? 无倒计时 : 时间管理脚本::get倒计时(时间.back());
}

}  // namespace

void 刷新顶栏() {
  if (主页面C::instance) 主页面C::instance->刷新主页面();
}

void 更新元宝(int num) {
  元宝 = num;
  刷新顶栏();
}

void 更新金叶子(int num) {
  金叶子 = num;
  刷新顶栏();
}

void 更新银两(std::int64_t num) {
  银两 = num;
  刷新顶栏();
}

void 更新VIP(int num) {
  Vip等级 = num;
  刷新顶栏();
}

void 更新体力(int num) {
  体力 = num;
  刷新顶栏();
}

void 更新功力(int num) { 功力num = num; }

void 更新门派等级(int num) {
  等级 = num;
  刷新顶栏();
  if (主页面C::instance) 主页面C::instance->初始主页面按钮显示();
  // The two hints below belong to the chat, so without it the level is still stored and the main
  // page still updated.
  if (!世界消息C::instance) return;
  世界消息C::instance->升级后打造装备提示();
  世界消息C::instance->升级后打开礼包提示();
}

// Replaces the count and does not add to it. A count of 0 stays in the map as an entry.
void 更新丹药(const std::string& ID, int num) { 丹药库存.insert_or_assign(ID, num); }

void add元宝(int num) { 更新元宝(元宝 + num); }
void add金叶子(int num) { 更新金叶子(金叶子 + num); }
void add银两(std::int64_t num) { 更新银两(银两 + num); }
void add功力(int num) { 功力num += num; }
void add参悟经验(int num) { 参悟经验 += num; }
void add仙缘(int num) { 仙缘 += num; }
void add元气(int num) { 元气 += num; }

void add体力(int num) {
  // Points gained early no longer need their return times, so that many are dropped from the
  // front. The clamp covers both ends: 8 points against 5 entries drop 5, and a negative number
  // drops none.
  time使用体力.erase(time使用体力.begin(), time使用体力.begin() + std::clamp(num, 0, engine::count(time使用体力)));
  更新体力(体力 + num);
}

void add门派经验(float num) {
  当前门派经验 += num;
  // One gain can bring several levels, and the rest carries over. If the limits were 100 and then
  // 150, a gain of 260 from zero would raise two levels and leave 10.
  while (当前门派经验 >= 当前门派经验Max) {
    当前门派经验 -= 当前门派经验Max;
    当前门派经验Max = Config玩家经验::Get下一级门派经验(++等级);
  }
  刷新顶栏();
}

bool use银两(int num) {
  if (!扣除(银两, num)) return false;
  刷新顶栏();
  return true;
}

bool use参悟经验(int num) { return 扣除(参悟经验, num); }
bool use仙缘(int num) { return 扣除(仙缘, num); }
// Every caller is a screen of the first generation, which spends on the device: the top bar shows what is left.
bool 消耗元宝(int num) {
  if (!扣除(元宝, num)) return false;
  刷新顶栏();
  return true;
}

void use体力(int num) {
  扣除并计时(体力, 体力Max, 上次恢复体力时间戳, num);
  刷新顶栏();
}

void use元气(int num) { 扣除并计时(元气, 元气Max, 上次恢复元气时间戳, num); }

// Added in 64 bits, because the sum of two large int balances could overflow.
bool 判断金叶子与元宝是否满足(int num) { return std::int64_t{元宝} + 金叶子 >= num; }

bool 消耗金叶子与元宝(int num) {
  if (!判断金叶子与元宝是否满足(num)) return false;
  // With 30 金叶子 and 100 元宝, a price of 50 takes all 30 and then 20 元宝.
  const int 金叶子部分 = std::min(金叶子, num);
  金叶子 -= 金叶子部分;
  元宝 -= num - 金叶子部分;
  刷新顶栏();
  return true;
}

// Level 1 gives 1 * 13 + 12 = 25, and level 10 gives 10 * 85 + 12 = 862.
int 门派升级经验() { return 等级 * (8 * 等级 + 5) + 12; }

void 存储建号时间() {
  建号时间 = engine::calendar::now();
  签到管理器::重置是否签到数组();
  签到管理器::累积签到数据初始化();
  签到管理器::上次签到时间 = 建号时间;
}

std::string get体力显示() { return fmt::format("体力:{}/{}", 体力, 体力Max); }
std::string get元气显示() { return fmt::format("元气:{}/{}", 元气, 元气Max); }
std::string get银两显示() { return fmt::format("碧玉:{}", 银两); }
std::string get元宝显示() { return fmt::format("紫灵石:{}", 元宝); }
std::string get金叶子显示() { return fmt::format("蓝灵石:{}", 金叶子); }
std::string get玩家等级显示() { return fmt::format("等级:{}", 等级); }

std::string get经验显示() {
  // Looked up again here because the level may have been set without its limit, as 更新门派等级 does.
  当前门派经验Max = Config玩家经验::Get下一级门派经验(等级);
  return fmt::format("经验:{}/{}", engine::toText(当前门派经验), engine::toText(当前门派经验Max));
}

std::string 返回单次体力倒计时() { return 单次倒计时(time使用体力); }
std::string 返回体力总倒计时() { return 总倒计时(time使用体力); }
std::string 返回单次元气倒计时() { return 单次倒计时(time使用元气); }
std::string 返回元气总倒计时() { return 总倒计时(time使用元气); }

}  // namespace 资源管理器

// Integer division adds a point at every second level: levels 1 and 2 give 20, levels 3 and 4 give
// 21.
int Config玩家经验::门派名山获胜经验() { return (资源管理器::等级 - 1) / 2 + 20; }
