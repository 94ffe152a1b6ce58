/*
 * Keeps the tower's progress in static counters and answers what the screen asks between steps. A
 * climb starts with 血战, which moves the stage from 0 to 1; each 血战胜利 adds stars and moves one
 * stage on, and 血战失败 ends the climb. After a win the reward has to be tested and paid before
 * 判断是否闯关成功 is called, because that call clears the stage and the stars when the climb is over.
 */
#include "firstgen/tower/tower.h"

#include <fmt/core.h>

#include "core/util/random_tools.h"
#include "core/util/time_tools.h"
#include "firstgen/drops/drop_manager.h"

void 血战管理器::初始化弟子库() {
  三星弟子库.clear();
  二星弟子库.clear();
  一星弟子库.clear();
  for (int id = 30000; id <= 32999; ++id) {
    auto 库 = 血战弟子config::Get血战弟子库(id);
    if (库.id == -1) continue;
    // Ids 30000 to 30999 fill the one-star pool, 31000 to 31999 the two-star pool, and the rest
    // the three-star pool.
    auto& list = id < 31000 ? 一星弟子库 : id < 32000 ? 二星弟子库 : 三星弟子库;
    list.push_back(std::move(库));
  }
}

// A climb left running at midnight is dropped without counting.
void 血战管理器::判断是否重置当日血战数据() {
  if (时间管理脚本::DateDiff(上次血战时间, engine::calendar::now()) < 1) return;
  今日血战次数 = 0;
  今日得星个数 = 0;
  当前得星个数 = 0;
  当前关卡 = 0;
  今日最好关卡成绩 = 0;
}

bool 血战管理器::判断是否可以血战() { return 今日血战次数 < 每日血战次数上限; }

void 血战管理器::血战() {
  上次血战时间 = engine::calendar::now();
  当前关卡 += 1;
}

void 血战管理器::血战胜利(int num得星) {
  今日得星个数 += num得星;
  当前得星个数 += num得星;
  if (当前关卡 > 今日最好关卡成绩) 今日最好关卡成绩 = 当前关卡;
  当前关卡 += 1;
}

void 血战管理器::血战失败() {
  今日得星个数 = 0;
  当前得星个数 = 0;
  当前关卡 = 0;
  今日血战次数 += 1;
}

bool 血战管理器::判断是否闯关成功() {
  // Winning stage 30 leaves the stage at 31, and the climb then ends through 血战失败: the same reset,
  // and one more climb counted.
  if (当前关卡 <= 血战关卡上限) return false;
  血战失败();
  return true;
}

void 血战管理器::计算奖励元宝数给奖励() {
  const int s = 当前得星个数;
  // Five stages bring 15 stars at most, so every reward pays.
  if (s <= 15) 掉落管理器::instance->通用掉落方法(血战奖励元宝.at(s < 10 ? 0 : s < 15 ? 1 : 2), true);
  当前得星个数 = 0;
}

// C++'s remainder takes the dividend's sign, so no climb (stage 0) gives −1 and pays nothing.
bool 血战管理器::判断是否给奖励() { return (当前关卡 - 1) % 5 == 0; }

bool 血战管理器::判断当前是否打开战斗页() { return 当前关卡 > 0; }

std::string 血战管理器::返回通关成功显示() {
  if (今日血战次数 == 每日血战次数上限) return fmt::format("今日{}次爬塔已通关!!!", 每日血战次数上限);
  return fmt::format("还可以挑战{}次爬塔", 每日血战次数上限 - 今日血战次数);
}

std::string 血战管理器::返回血战失败显示() {
  if (今日血战次数 == 每日血战次数上限) return "本日爬塔结束";
  return fmt::format("本次爬塔失败,还有{}次爬塔机会!!!", 每日血战次数上限 - 今日血战次数);
}

std::string 血战管理器::返回今日血战次数显示() { return fmt::format("今日爬塔:{}/{}", 今日血战次数, 每日血战次数上限); }
std::string 血战管理器::返回今日血战关卡显示() { return fmt::format("第{}关", 当前关卡); }
std::string 血战管理器::返回今日血战得星显示() { return fmt::format("得星:{}", 今日得星个数); }
std::string 血战管理器::返回今日最好成绩显示() { return fmt::format("今日最好成绩:{}关", 今日最好关卡成绩); }

std::string 血战管理器::返回今日血战需要过关卡数() {
  // With stage 3 just won the stage stands at 4, so a is 3 and two more wins are needed; a is 0
  // when a pay is due.
  const int a = (当前关卡 - 1) % 5;
  return a == 0 ? "" : fmt::format("再打{}关可获得奖励", 5 - a);
}

血战弟子库 血战管理器::Get三星弟子() { return Tool处理Dic工具::getRandomOne(三星弟子库); }
血战弟子库 血战管理器::Get二星弟子() { return Tool处理Dic工具::getRandomOne(二星弟子库); }
血战弟子库 血战管理器::Get一星弟子() { return Tool处理Dic工具::getRandomOne(一星弟子库); }
