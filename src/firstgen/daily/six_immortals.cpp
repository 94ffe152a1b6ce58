/*
 * Runs the peach dice on static state: six faces, the day's counters and the fate on offer. A
 * throw or re-throw rolls, sorts the faces and works out the yield from the peaches; a harvest
 * pays it into the player's pool. Throws count themselves without testing the limits, so callers
 * ask the matching predicate first.
 */
#include "firstgen/daily/six_immortals.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "core/util/time_tools.h"
#include "engine/log.h"
#include "engine/random.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"

namespace {

using M = 桃谷六仙管理器;

// Fate by the number of peaches, 0 to 6.
constexpr std::array 仙缘表{0, 0, 0, 10, 30, 40, 60};

// The result indexes 六仙显示, so it has to stay within 0 to 4.
int 掷一面() { return engine::random().range(0, 5); }

}  // namespace

int 桃谷六仙管理器::桃的仙缘(int 桃数) { return 仙缘表.at(桃数); }

void 桃谷六仙管理器::新投掷() {
  ++当前投掷次数;
  上次投掷时间 = engine::calendar::now();
  for (auto& 面 : 六仙数值) 面 = 掷一面();
  // Peaches are face 0 and move to the front: 3,0,4,0,1,0 becomes 0,0,0,1,3,4, whose three peaches
  // yield 10.
  std::ranges::sort(六仙数值);
  判断获得仙缘值数量();
}

void 桃谷六仙管理器::继续投掷() {
  ++当前继续投掷次数;
  // Since peaches stay, their number cannot fall: going from three to five lifts the yield from 10
  // to 40.
  for (auto& 面 : 六仙数值)
    if (面 != 桃) 面 = 掷一面();
  std::ranges::sort(六仙数值);
  判断获得仙缘值数量();
}

void 桃谷六仙管理器::判断获得仙缘值数量() { 收获仙缘数量 = 桃的仙缘(返回桃的数量()); }

bool 桃谷六仙管理器::判断是否可以新投掷() { return 当前投掷次数 < 每日投掷次数上限; }
bool 桃谷六仙管理器::判断是否可以继续投掷() { return 当前继续投掷次数 < 继续投掷次数上限; }
bool 桃谷六仙管理器::判断六仙是否满桃() { return 返回桃的数量() == static_cast<int>(六仙数值.size()); }

int 桃谷六仙管理器::返回桃的数量() { return static_cast<int>(std::ranges::count(六仙数值, 桃)); }

std::array<std::string, 6> 桃谷六仙管理器::返回六仙显示() {
  std::array<std::string, 6> 面{};
  for (std::size_t i = 0; i < 六仙数值.size(); ++i) {
    engine::log("{}", 六仙数值.at(i));
    面.at(i) = 六仙显示.at(六仙数值.at(i));
  }
  return 面;
}

void 桃谷六仙管理器::收获仙缘() {
  资源管理器::add仙缘(收获仙缘数量);
  toast("收获仙缘:{}", 收获仙缘数量);
  // Without this, a second harvest of the same dice would pay again.
  收获仙缘数量 = 0;
}

bool 桃谷六仙管理器::判断是否重置() {
  // The time of the last throw is not changed here, so until the next new throw each call on a
  // later day resets again and returns true.
  if (时间管理脚本::DateDiff(上次投掷时间, engine::calendar::now()) < 1) return false;
  当前投掷次数 = 0;
  当前继续投掷次数 = 0;
  return true;
}

std::string 桃谷六仙管理器::返回投掷显示() { return fmt::format("{}/{}", 当前投掷次数, 每日投掷次数上限); }
std::string 桃谷六仙管理器::返回继续投掷显示() { return fmt::format("{}/{}", 当前继续投掷次数, 继续投掷次数上限); }

std::vector<ScrollData> 桃谷六仙管理器::转化弟子仙缘List() {
  std::vector<ScrollData> rows;
  for (const auto& 弟子 : 弟子Model::弟子List) {
    rows.push_back({
        .id = 弟子->id,
        .字段 = {弟子->名字, fmt::format("({}格)", 弟子->弟子格数), fmt::format("{}级", 弟子->等级),
                 fmt::format("仙缘等级:{}", 弟子->仙缘等级),
                 fmt::format("仙缘hp+{}", 弟子Model::计算弟子仙缘增加血量(*弟子)),
                 fmt::format("仙缘经验:{}/{}", 弟子->now仙缘经验, 弟子->max仙缘经验)},
        .icon = {弟子->弟子页面是否选择 ? 阵容Model::instance->Sprite选中背景 : 阵容Model::instance->Sprite未选中背景},
    });
  }
  return rows;
}
