// What the server last said of the alliances, and the two polls that run outside the alliance screen.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "alliance/alliance_records.h"
#include "core/net/reply.h"
#include "engine/time.h"

namespace 联盟Data {

inline std::vector<std::shared_ptr<联盟列表Data>> 联盟列表List;
inline std::vector<std::shared_ptr<联盟列表newData>> 联盟列表newList;
inline std::vector<std::shared_ptr<联盟申请列表Data>> 申请人List;
inline std::vector<std::shared_ptr<联盟成员Data>> 联盟成员List;

inline std::int64_t 联盟盟主ID = 0;
inline int 是否可弹劾 = 0;
inline int 当前申请的联盟id = 0;
inline std::vector<int> 当前申请的联盟list;

// Of the contest page.
inline std::map<int, std::vector<支持联盟成员Data>> 支持联盟成员详情Dic;  // By alliance id.
inline bool 已经读取过紫禁之巅对阵表 = false;
inline bool 已经读取过竞猜联盟列表 = false;
inline int 竞猜联盟ID = -1;

// The player's account number.
std::int64_t 我的ID();
bool 我是盟主();

// Null for an index outside the list.
std::shared_ptr<联盟列表newData> 根据序号获取联盟(int 序号);
std::shared_ptr<联盟申请列表Data> 根据序号获取申请人(int 序号);

void 联盟除名成员(std::int64_t 成员ID);

// Two questions that are put to the server now and then, at most once an interval, until an answer settles them.
// Each answers 1 for yes, 0 for no and −1 for "not this time".
inline bool 需要读取联盟申请红点 = true;
inline engine::Seconds 上次读取联盟申请红点time{-300};
inline constexpr engine::Seconds 读取联盟申请红点间隔{300};
inline bool 需要读取打开紫禁之巅面板 = true;
inline engine::Seconds 上次读取紫禁之巅time{-300};
inline constexpr engine::Seconds 读取紫禁之巅面板间隔{300};

// Whether anyone is waiting to join.
int 读取联盟申请红点方法();
Reply 读取联盟申请红点接口();
int 读取联盟申请红点返回处理(const Reply& reply);

// Whether to invite the player to sign up for the tournament: on Mondays before 19:00, and once only.
int 读取打开紫禁之巅报名面板方法();
Reply 读取紫禁之巅报名面板接口();
int 读取紫禁之巅报名面板返回处理(const Reply& reply);

}  // namespace 联盟Data
