// How far the player has come in the main campaign. The server keeps it; replies keep this copy current.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "campaign/main/chapter_table.h"
#include "core/net/reply.h"

namespace 主线副本Data {

// What the map shows of a chapter.
struct 大副本信息 {
  int 副本总得星 = 0;
  bool 是否有未领取宝箱 = false;
};

// The stages of one chapter.
struct 副本信息 {
  int 副本id = 0;
  int 副本进度 = 0;  // Stages cleared, and so the index of the next.
  std::array<bool, 3> 宝箱领取情况{};
  std::vector<int> 关卡得星{};
  std::vector<int> 今日挑战次数{};
  std::vector<int> 上限增加次数{};  // For each elite stage, then for the boss.

  const 主线副本Config::江湖副本Info& 配置() const { return 主线副本Config::江湖配置.at(副本id); }
  bool 是Boss(int 关卡) const { return 关卡 + 1 == 配置().关卡数(); }
  int 上限序号(int 关卡) const;  // The stage's place in 上限增加次数; −1 for a normal stage.
  bool 是普通关(int 关卡) const { return 上限序号(关卡) < 0; }
  int 挑战上限(int 关卡) const;
  int 剩余次数(int 关卡) const { return 挑战上限(关卡) - 今日挑战次数.at(关卡); }
  bool 未解锁(int 关卡) const;
  int 总得星() const;
  int 宝箱星要求(int 星级) const { return 配置().关卡数() * (星级 + 1); }
  bool 宝箱可领取(int 星级) const { return !宝箱领取情况.at(星级) && 总得星() >= 宝箱星要求(星级); }
};

inline constexpr int 满星 = 3;
inline constexpr int 行动令 = 254;  // The item that raises a stage's daily limit.

inline int 大副本进度 = 0;  // Chapters cleared; the next one is the frontier.
inline int 第二章结束剧情触发 = 0;
inline bool 解锁了新的副本 = false;  // Until the map has shown it.
inline bool 有开区冲关活动 = false;

// Both by chapter id. The second holds the chapters opened today.
inline std::map<int, 大副本信息> 大副本信息Dic;
inline std::map<int, 副本信息> 副本信息Dic;

// Attempts count by the day, so a new day has every chapter read again.
void 丢弃隔日的副本信息();

void 读取副本大进度接口();
void 读取副本大进度返回处理(Reply reply);

// These report their own failures, and return whether they succeeded.
bool 读取副本关卡信息接口(int 副本ID);
bool 读取副本关卡信息返回处理(int 副本ID, Reply reply);

bool 闯江湖接口(副本信息& 副本, int 关卡);
bool 十连挑战接口(副本信息& 副本, int 关卡);
bool 增加挑战次数接口(副本信息& 副本, int 关卡);
bool 领取副本宝箱接口(副本信息& 副本, int 星级);

}  // namespace 主线副本Data
