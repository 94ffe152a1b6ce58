// The lists around the contest: backing an alliance for the title and the members of those in the running, this
// week's boards, and the player's battles of the current stage.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "alliance/contest/brackets.h"
#include "engine/properties.h"

// A row of one of this week's boards. `排名` is its place, from 1.
struct 紫禁之巅榜单行 : engine::Record {
  std::string 名字;  // As its owner typed it.
  int 等级 = 0;
  int 排名 = 0;

  virtual std::string T排名() const { return std::to_string(排名); }
  const engine::Properties& properties() const override;
};

struct 紫禁之巅排行榜Data : 紫禁之巅榜单行 {};

// The personal and rookie boards call the places after the second by the round reached.
struct 紫禁之巅个人排行榜Data : 紫禁之巅榜单行 {
  std::string T排名() const override;
};

struct 紫禁之巅战斗数据Data : engine::Record {
  int 我方在左还是右 = 0;  // 0: the player fought on the left.
  std::string 对手名字;
  int 战斗结果 = 0;  // 1: the player won.
  int 胜利级别 = 0;

  std::string 战斗方1() const;
  std::string 战斗方2() const;
  bool 战斗方1胜利() const;
  bool 战斗方2胜利() const;

  const engine::Properties& properties() const override;
};

class 宗盟赛榜单 : public 宗盟赛对阵 {
 public:
  std::vector<std::shared_ptr<紫禁之巅排行榜Data>> 联盟榜List;
  std::vector<std::shared_ptr<紫禁之巅个人排行榜Data>> 个人榜List, 新秀榜List;
  bool 读取过排行榜数据 = false;
  int 上次查看排行榜 = 0;  // 0 alliances, 1 personal, 2 rookies.
  std::vector<std::shared_ptr<紫禁之巅战斗数据Data>> 本阶段战斗数据List;
  std::string 第一名联盟名字, 第二名联盟名字;
  int 预测联盟序号 = 0;
  int 预测的联盟id = 0;
  int 查看支持联盟详情ID = 0;

 protected:
  bool 预测冠军接口();
  void 获取支持联盟成员信息接口();
  bool 查询紫禁之巅排行榜接口();  // True when the boards were read.
  bool 向服务器读取本阶段战斗数据();
  void 战斗回放(int 序号);

 private:
  bool 预测冠军返回处理(const Reply& reply);
  void 支持联盟成员信息返回处理(Reply reply);
  bool 紫禁之巅排行榜返回处理(Reply reply);
  bool 阶段战斗数据返回处理(Reply reply);
  void 战斗回放返回处理(const Reply& reply, int 序号);
};
