/*
 * Sends the campaign's requests to the server and folds the replies into the two chapter maps.
 * Each request function passes its reply straight to a handler, which checks the status, reads the
 * fields in wire order and then changes state. A chapter's detail has to be read before its stages
 * are fought, since the challenge functions work on a 副本信息 the caller already holds. Wins and
 * claimed chests go into that detail first, and the map's summary is worked out from it.
 */
#include "campaign/main/campaign_store.h"

#include <algorithm>
#include <numeric>

#include "activities/tasks/task_store.h"
#include "battle/replay/battle_reply.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "engine/log.h"
#include "monetisation/notices/announcements_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/chat/world_chat.h"
#include "shell/player/resources.h"

namespace 主线副本Data {
namespace {

constexpr int 普通关上限 = 99, 每档上限 = 30;
constexpr int 主线任务 = 1;

engine::DateTime 副本信息日期;

Reply 提交(int 子命令, const 副本信息& 副本, int 序号) {
  return 服务器请求C::提交byte(Frame(103, 子命令).i16(副本.副本id).u8(序号).u8(0));
}

constexpr std::string_view 读取未成功 = "网络波动,读取副本信息未成功,请稍后重试!";

void 更新大副本状态(const 副本信息& 副本) {
  大副本信息Dic[副本.副本id] = {副本.总得星(), 副本.宝箱可领取(0) || 副本.宝箱可领取(1) || 副本.宝箱可领取(2)};
}

// Bumping 大副本进度 moves the frontier: with 2 chapters cleared, beating chapter 3's boss makes it 3
// and gives chapter 4 an empty summary. The flag is true only if the table has that chapter.
void 解锁新副本() {
  ++大副本进度;
  大副本信息Dic[大副本进度 + 1] = {};
  解锁了新的副本 = 主线副本Config::江湖配置.contains(大副本进度 + 1);
}

// Only the first win of the frontier stage moves progress, because 副本进度 is also that stage's
// index. A replay just adds an attempt and may raise the stars.
void 记录胜利(副本信息& 副本, int 关卡, int 得星) {
  副本.关卡得星.at(关卡) = std::max(副本.关卡得星.at(关卡), 得星);
  ++副本.今日挑战次数.at(关卡);
  if (副本.副本id == 大副本进度 + 1 && 关卡 == 副本.副本进度) {
    ++副本.副本进度;
    if (副本.是Boss(关卡)) 解锁新副本();
  }
  更新大副本状态(副本);
}

// What one challenge and ten have in common, once their replies have been read.
void 记一次挑战() {
  每日任务Data::做任务(主线任务);
  公告C::添加充值判断积分(1);
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::关卡;
}

bool 闯江湖返回处理(副本信息& 副本, int 关卡, Reply reply) {
  if (!有回复(reply, "网络波动,读取挑战关卡未成功,请稍后重试!")) return false;
  if (reply.status() == 101) return 失败("体力不足");
  if (reply.status() == 104) return 失败("宗主,点太快会伤及屏幕哦");
  if (reply.status() == 110) return 失败("关卡未解锁,无法挑战");
  if (reply.status() == 111) return 失败("关卡剩余挑战次数不足");
  if (!回复成功(reply, 静默)) return false;

  解析返回字节工具::战斗返回处理(reply);
  记一次挑战();
  // Judged on the stars from before this battle, so it has to come ahead of 记录胜利.
  战斗结算管理器C::设置跳过按钮开关(副本.关卡得星.at(关卡) == 满星);
  // A 战斗结果类型 of 0 gives 3 stars, and 2 gives 1.
  if (const auto 结算 = 战斗结算管理器C::本场战斗结算; 结算->胜利()) 记录胜利(副本, 关卡, 满星 - 结算->战斗结果类型);
  资源管理器::体力元气精力恢复接口(资源管理器::恢复体力);
  return true;
}

bool 十连挑战返回(副本信息& 副本, int 关卡, Reply reply) {
  if (!回复成功(reply, 静默)) return engine::warn("挑战失败"), false;
  auto 结算 = 解析返回字节工具::读取战斗结算(reply);
  const int 场数 = reply.u8();
  const bool 掉落高人传授 = reply.u8() == 1;

  战斗结算管理器C::接收战斗结算(std::move(结算));
  记一次挑战();
  战斗结算管理器C::战斗结束打开战斗结算(false);
  副本.今日挑战次数.at(关卡) += 场数;
  if (掉落高人传授) 世界消息C::instance->高人传授掉落提示();
  资源管理器::体力元气精力恢复接口(资源管理器::恢复体力);
  return true;
}

bool 增加挑战次数返回(副本信息& 副本, int 关卡, Reply reply) {
  if (!回复成功(reply, 静默)) return engine::warn("增加挑战次数失败"), false;
  背包config::修改物品数量(行动令, reply.i32());
  // A normal stage has no slot, and its index of −1 would make at() throw.
  if (!副本.是普通关(关卡)) ++副本.上限增加次数.at(副本.上限序号(关卡));
  return true;
}

bool 领取副本宝箱返回处理(副本信息& 副本, int 星级, Reply reply) {
  if (!有回复(reply, 领取失败提示)) return false;
  if (reply.status() == 112) return 失败("宝箱已经领取过了");
  if (reply.status() == 113) return 失败("宝箱所需星不足");
  if (!回复成功(reply, 静默)) return false;

  领取奖励(reply);
  副本.宝箱领取情况.at(星级) = true;
  更新大副本状态(副本);
  return true;
}

}  // namespace

int 副本信息::上限序号(int 关卡) const {
  // With two elite stages, they take slots 0 and 1 and the boss takes slot 2.
  return 是Boss(关卡) ? engine::count(配置().精英位置) : 主线副本Config::判断关卡是否为精英关卡(副本id, 关卡);
}

int 副本信息::挑战上限(int 关卡) const {
  // An elite stage raised twice allows 30 × (1 + 2) = 90 attempts.
  return 是普通关(关卡) ? 普通关上限 : 每档上限 * (1 + 上限增加次数.at(上限序号(关卡)));
}

bool 副本信息::未解锁(int 关卡) const { return 副本id == 大副本进度 + 1 && 关卡 > 副本进度; }

int 副本信息::总得星() const { return std::reduce(关卡得星.begin(), 关卡得星.end()); }

void 丢弃隔日的副本信息() {
  const auto 今天 = QRTM::数学工具::获取当前DateTime().date();
  // The exchange stores today and hands back the former date, so one call both tests and updates
  // it. Clearing invalidates any reference still held into the map.
  if (std::exchange(副本信息日期, 今天) != 今天) 副本信息Dic.clear();
}

void 读取副本大进度接口() { 读取副本大进度返回处理(服务器请求C::提交byte(Frame(103, 40).u8(0))); }

void 读取副本大进度返回处理(Reply reply) {
  if (!回复成功(reply, 读取未成功, 静默)) return;
  const int 进度 = reply.i16();
  const int 剧情触发 = reply.u8();
  std::map<int, 大副本信息> 各章;
  for (int id = 1; id <= 进度 + 1; ++id) 各章[id] = {reply.u8(), reply.u8() == 1};
  有开区冲关活动 = reply.u8() == 1;

  大副本进度 = 进度;
  第二章结束剧情触发 = 剧情触发;
  大副本信息Dic = std::move(各章);
}

bool 读取副本关卡信息接口(int 副本ID) {
  return 读取副本关卡信息返回处理(副本ID, 服务器请求C::提交byte(Frame(103, 41).i16(副本ID).u8(0)));
}

bool 读取副本关卡信息返回处理(int 副本ID, Reply reply) {
  if (!回复成功(reply, 读取未成功, 静默)) return false;
  副本信息 副本{.副本id = 副本ID, .副本进度 = reply.u8()};
  for (bool& 已领取 : 副本.宝箱领取情况) 已领取 = reply.u8() == 1;

  // Only the cleared stages are listed.
  const int 关卡数 = 副本.配置().关卡数(), 已通关 = std::min(关卡数, 副本.副本进度);
  副本.关卡得星 = reply.list(已通关, &Reply::u8);
  副本.今日挑战次数 = reply.list(已通关, &Reply::i16);
  副本.上限增加次数 = reply.list(engine::count(副本.配置().精英位置) + 1, &Reply::u8);
  // The lists stop at the last cleared stage; zeros fill the rest so that at() works for the whole
  // chapter.
  副本.关卡得星.resize(关卡数);
  副本.今日挑战次数.resize(关卡数);

  副本信息Dic[副本ID] = std::move(副本);
  return true;
}

bool 闯江湖接口(副本信息& 副本, int 关卡) { return 闯江湖返回处理(副本, 关卡, 提交(42, 副本, 关卡)); }
bool 领取副本宝箱接口(副本信息& 副本, int 星级) { return 领取副本宝箱返回处理(副本, 星级, 提交(43, 副本, 星级)); }
bool 十连挑战接口(副本信息& 副本, int 关卡) { return 十连挑战返回(副本, 关卡, 提交(63, 副本, 关卡)); }
bool 增加挑战次数接口(副本信息& 副本, int 关卡) { return 增加挑战次数返回(副本, 关卡, 提交(64, 副本, 关卡)); }

}  // namespace 主线副本Data
