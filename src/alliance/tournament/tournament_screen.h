// The weekly cross-server tournament: sign-up with a track, the first day's screening, the brackets of the five
// rounds, and on them bets, bet rewards, promotion rewards, worship of the champion, lineups and replays.
#pragma once

#include <array>
#include <map>

#include "alliance/tournament/tournament_records.h"
#include "core/ui/screen.h"

class 紫禁之巅C : public UI基类 {
 public:
  using 对阵场次Data = ::对阵场次Data;

  void 初始化(int ID) override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;

  int 报名情况 = 0;
  int 当前阶段 = 0;
  int 第一阶段选择的加成 = 0;
  int 选择的赛道 = 0;
  std::int64_t 距离紫禁之巅比赛开始时间戳 = 0;
  bool 开始倒计时 = false;
  std::vector<对阵场次Data> 对阵场次32进16, 对阵场次16进8, 对阵场次8进4, 对阵场次4进2, 对阵场次决赛;
  int 当前查看轮次 = 32;
  int 当前轮次押注次数 = 0;

  std::array<int, 6> 奖励领取资格{}, 奖励领取情况{};
  std::string 参拜训练师名字;
  int 参拜训练师头像 = 0;
  int 今日参拜情况 = 0;

 private:
  void created() override;
  void fixedStep() override;

  // The state, sign-up and the pages.
  void 读取紫金之巅信息();
  void 初始化页面();
  void 点击报名按钮();
  void 报名方法();
  bool 报名紫禁之巅接口();
  void 选择赛道(int 赛道);
  void 点击赛程按钮();
  void 根据阶段初始化比赛页面();
  void 倒计时文字显示(int 小时, int 分钟, int 秒) const;
  void 初始化对阵场次页面();
  void 打开轮次分页(int 轮次);
  void 读取对阵场次信息(int 轮次);
  void 初始化轮次面板(int 轮次);
  void 填充对阵场次(const Node& 行, int i, const 对阵场次Data& 场次, int 回放周几);
  std::vector<对阵场次Data>& 轮次列表(int 轮次);

  // Bets, rewards, worship, lineups and replays.
  std::vector<对阵场次Data>* 押注轮次列表();
  void 刷新奖励红点方法();
  bool 读取奖励领取情况接口();
  bool 读取奖励领取情况返回处理(Reply reply);
  void 点击押注方法(int i, int 方向);
  void 押注(int 类型);
  void 押注接口();
  void 押注返回处理(Reply reply);
  void 点击领取押注奖励方法(int i);
  void 领取押注奖励接口();
  void 领取押注奖励返回处理(Reply reply);
  void 点击查看奖励按钮();
  void 领取奖励(int 序号);
  void 领取奖励接口(int 档位);
  void 领取奖励返回处理(Reply reply, int 档位);
  void 点击参拜领奖按钮();
  bool 读取参拜信息接口();
  bool 读取参拜信息返回处理(Reply reply);
  void 参拜();
  void 参拜冠军接口();
  void 参拜冠军返回处理(Reply reply);
  void 查看对阵者阵容(int i, int 方向);
  void 查看战斗回放方法(int i);
  std::map<int, engine::Bytes>& 回放缓存();
  std::map<int, engine::Bytes>& 回放缓存(int 轮次);
  void 查看战斗回放接口();
  void 查看战斗回放返回处理(Reply reply);
  void 播放回放(Reply 回放);

  int 当前押注id = 0;
  int 当前押注方向 = 0;
  int 押注类型 = 0;
  int 当前查看回放id = 0;
  // By round (32, 16, 8, 4, 2), then by match: the whole reply, kept only once its report has been read, and
  // dropped when the round's matches are read again, since a match index names another fight next week.
  std::map<int, std::map<int, engine::Bytes>> 战斗回放Dic;
};

// Offered on Mondays from the home button: it leads to the alliance and the tournament's sign-up.
class 紫禁之巅报名提示 : public UI基类 {
 public:
  void 点击按钮(Button btn) override;
};
