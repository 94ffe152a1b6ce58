// The player's place in an alliance, and the requests that change it. Each toasts its own failure, and returns
// whether it changed anything that the screen shows.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/reply.h"

class 所在联盟 {
 public:
  int 联盟ID = 0;                  // Below 1: none.
  std::string 联盟名字, 联盟公告;  // As their authors typed them.
  int 联盟等级 = 0;
  int 联盟经验 = 0;
  int 联盟人数 = 0;
  int 紫禁之巅开放 = 0;
  int 今日参拜盟主次数 = 0;
  int 今日是否点睛 = 0;

  bool 已入盟() const { return 联盟ID >= 1; }
  static int 获取联盟人数上限(int 等级) { return 等级 * 6 + 6; }

 protected:
  enum class 审批同意拒绝 { 同意 = 1, 拒绝 = 2 };

  void 向服务器读取资源信息();
  bool 查询审批结果();

  // Without an alliance.
  bool 向服务器创建联盟(const std::string& 名字);
  bool 向服务器读取联盟列表_new();
  static bool 向服务器读取联盟列表();
  static bool 向服务器申请联盟(int 联盟id);
  bool 读取过联盟列表 = false;

  // As a member.
  static bool 向服务器读取联盟成员列表();
  bool 向服务器退出联盟();
  static bool 向服务器弹劾盟主();

  // As the leader.
  static void 向服务器读取联盟申请列表();
  bool 审批联盟申请(std::int64_t 申请人id, 审批同意拒绝 决定);
  bool 向服务器除名成员(std::int64_t 成员id);
  bool 向服务器修改公告(const std::string& 公告);
  bool 向服务器解散联盟();

 private:
  static bool 联盟列表返回处理(Reply reply);
  bool 联盟列表new返回处理(Reply reply);
  static bool 申请联盟返回处理(const Reply& reply, int 联盟id);
  static bool 联盟成员列表返回处理(Reply reply);
  bool 退出联盟返回处理(const Reply& reply);
  static bool 弹劾返回处理(Reply reply);
  static void 联盟申请列表返回处理(Reply reply);
  bool 除名成员返回处理(const Reply& reply, std::int64_t 成员id);
  bool 修改联盟公告返回处理(const Reply& reply, const std::string& 公告);
  bool 解散联盟返回处理(const Reply& reply);
  void 资源返回处理(Reply reply);
  bool 查询审批结果返回处理(Reply reply);
  bool 创建联盟返回处理(Reply reply, const std::string& 名字);
  bool 联盟审批返回处理(const Reply& reply, std::int64_t 申请人id, 审批同意拒绝 决定);
};
