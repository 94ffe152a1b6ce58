/*
 * Decides when a search is free, draws the disciple found and runs the short activity with its
 * featured souls. The state is static and shared by the three pages; 重新开始 sets it up and must run
 * before the activity window means anything. A search draws a grade by percent, then an id of that
 * grade, and hands its data to 弟子管理器. The free checks and the countdowns both rest on the lists of
 * past free searches.
 */
#include "firstgen/search/search.h"

#include <cmath>

#include "core/util/time_tools.h"
#include "engine/calendar.h"
#include "engine/log.h"
#include "engine/random.h"

namespace {

using 品 = 所有弟子魂魄Config::弟子品质;
using 状态 = 寻访管理器::寻侠状态;

int 百分() { return engine::random().range(1, 101); }

void 寻访(品 品质) { 弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(寻访管理器::抽取弟子id(品质))); }

std::vector<ScrollData> 按品质(品 品质) {
  std::vector<ScrollData> rows;
  for (const auto& row : 寻访管理器::List弟子魂魄) {
    if (row.品质 == 品质) rows.push_back({.id = row.id, .字段 = {""}, .icon = {engine::Picture{}}});
  }
  return rows;
}

// Needs at least one recorded search, as it reads the last stamp. With a period of 60 and a search
// 25 seconds ago it gives 35; after the period it falls below zero.
float 倒计时(const std::vector<std::int64_t>& stamps, float 周期) {
  return 周期 - static_cast<float>(寻访管理器::现在() - stamps.back());
}

}  // namespace

std::int64_t 寻访管理器::现在() { return 时间管理脚本::获取时间戳(engine::calendar::now()); }

void 寻访管理器::created() {
  instance = this;
  重新开始();
}

void 寻访管理器::重新开始() {
  // The window opens 20 seconds from now and lasts 160.
  活动开始时间 = 现在() + 20;
  活动结束时间 = 现在() + 180;
  // The list is static, so without the clearing a second start would add the eight rows again.
  List弟子魂魄.clear();
  for (const int id : {1001, 1002, 1004, 1003, 2002, 3002, 1007, 3007})
    List弟子魂魄.push_back(所有弟子魂魄Config::get弟子魂魄data(id));
  市井免费次数 = 5;
  市井寻侠 = 林间寻侠 = 巅峰寻侠 = 状态::可免费寻侠;
  当前林间活动魂魄id.reset();
  当前巅峰活动魂魄id.reset();
  市井免费寻侠List.clear();
  林间免费寻侠List.clear();
  巅峰免费寻侠List.clear();
}

// Asking uses up the free search, because a yes records the time; call it only for a real search.
// The count of five is checked before the wait, so after the fifth the answer stays no until 重新开始
// empties the list. With a period of 10, a search at 100 blocks up to and including 110.
bool 寻访管理器::市井是否免费寻侠() {
  if (!市井免费寻侠List.empty()) {
    if (市井免费寻侠List.size() >= 5) {
      市井寻侠 = 状态::当日免费次数已过;
      engine::log("当日免费次数已过");
      return false;
    }
    if (现在() - 市井免费寻侠List.back() <= 市井周期时间) {
      市井寻侠 = 状态::免费倒计时;
      engine::log("免费倒计时");
      return false;
    }
  }
  市井免费寻侠List.push_back(现在());
  市井寻侠 = 状态::可免费寻侠;
  engine::log("可免费寻侠");
  return true;
}

bool 寻访管理器::林间是否免费寻侠() {
  if (!林间免费寻侠List.empty() && 现在() - 林间免费寻侠List.back() <= 林间周期时间) {
    engine::log("正在林间寻侠倒计时");
    return false;
  }
  林间免费寻侠List.push_back(现在());
  return true;
}

bool 寻访管理器::巅峰是否免费寻侠() {
  if (!巅峰免费寻侠List.empty() && 现在() - 巅峰免费寻侠List.back() <= 巅峰周期时间) {
    巅峰寻侠 = 状态::免费倒计时;
    return false;
  }
  巅峰免费寻侠List.push_back(现在());
  巅峰寻侠 = 状态::可免费寻侠;
  return true;
}

int 寻访管理器::抽取弟子id(品 品质) {
  // Each grade has its own thousand: grade value 0 starts at 1001, value 1 at 2001.
  const int 起 = 1001 + 1000 * static_cast<int>(品质);
  for (;;) {
    const int id = engine::random().range(起, 起 + 9);
    // Ids without a 简介 are drawn again, which keeps the odds equal among the rest. A grade needs
    // at least one id with a 简介 in this range, or the loop never ends.
    if (!所有弟子魂魄Config::get弟子魂魄data(id).简介.empty()) return id;
  }
}

void 寻访管理器::市井寻侠方法() { 寻访(百分() <= 36 ? 品::乙 : 品::丙); }

void 寻访管理器::林间寻侠方法() {
  const int r = 百分();
  engine::log("{}", r);
  寻访(r >= 97 ? 品::甲 : r >= 65 ? 品::乙 : 品::丙);
}

// A draw up to 68 gives 乙, a higher one 甲; there is no 丙 here.
void 寻访管理器::巅峰寻侠方法() { 寻访(百分() <= 巅峰乙概率 ? 品::乙 : 品::甲); }

float 寻访管理器::返回市井倒计时时间() { return 倒计时(市井免费寻侠List, 市井周期时间); }
float 寻访管理器::返回林间倒计时时间() { return 倒计时(林间免费寻侠List, 林间周期时间); }
float 寻访管理器::返回巅峰倒计时时间() { return 倒计时(巅峰免费寻侠List, 巅峰周期时间); }

bool 寻访管理器::判断是否隔天() {
  const auto now = 现在();
  const auto 本地 = 时间管理脚本::时间戳换算成时间(now);
  const auto 中国 = 时间管理脚本::时间戳换算成时间2(now);
  engine::log("{} {}:{:02} {}:{:02}", now, 本地.hour(), 本地.minute(), 中国.hour(), 中国.minute());
  // The two converted times above serve the log only; the answer comes from the stamp.
  return 时间管理脚本::判断是否过当天(now);
}

float 寻访管理器::刷新活动时间() {
  const auto now = 现在();
  return now < 活动开始时间 ? static_cast<float>(活动开始时间 - now) : -1;
}

bool 寻访管理器::活动进行中() {
  const auto now = 现在();
  return 活动开始时间 < now && now < 活动结束时间;
}

float 寻访管理器::返回活动结束时间() { return 活动进行中() ? static_cast<float>(活动结束时间 - 现在()) : -1; }

std::string 寻访管理器::返回林间活动魂魄id() {
  auto id = std::to_string(抽取弟子id(品::甲));
  engine::log("{}", id);
  return id;
}

std::string 寻访管理器::返回巅峰活动魂魄id() {
  std::string id;
  // Draws until the id differs from the other page's, so grade 甲 must offer at least two. If the
  // other page has none yet, the first draw stands.
  do id = std::to_string(抽取弟子id(品::甲));
  while (id == 当前林间活动魂魄id);
  engine::log("{}", id);
  return id;
}

std::optional<std::string> 寻访管理器::林间活动魂魄id() {
  if (!活动进行中()) return std::nullopt;
  // Drawn once and then kept, so the featured disciple stays the same until 重新开始.
  if (!当前林间活动魂魄id) 当前林间活动魂魄id = 返回林间活动魂魄id();
  return 当前林间活动魂魄id;
}

std::optional<std::string> 寻访管理器::巅峰活动魂魄id() {
  if (!活动进行中()) return std::nullopt;
  林间活动魂魄id();  // The other page's is drawn first, so that the two differ.
  if (!当前巅峰活动魂魄id) 当前巅峰活动魂魄id = 返回巅峰活动魂魄id();
  return 当前巅峰活动魂魄id;
}

bool 寻访管理器::当前是否在活动时间(std::string_view 按钮名) {
  if (!活动进行中()) return false;
  if (按钮名 == "BTN_林间寻侠") 弟子管理器::通过id获得活动魂魄方法(*林间活动魂魄id());
  else if (按钮名 == "BTN_巅峰寻侠") 弟子管理器::通过id获得活动魂魄方法(*巅峰活动魂魄id());
  else return false;
  return true;
}

std::vector<ScrollData> 寻访管理器::转化甲弟子列表() { return 按品质(品::甲); }
std::vector<ScrollData> 寻访管理器::转化乙弟子列表() { return 按品质(品::乙); }
std::vector<ScrollData> 寻访管理器::转化丙弟子列表() {
  engine::log("{}", List弟子魂魄.size());
  return 按品质(品::丙);
}
