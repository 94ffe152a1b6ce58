// The main campaign: the map of chapters, a chapter's board of stages, and the zone's first-clear rewards.
#pragma once

#include "campaign/main/campaign_store.h"
#include "core/ui/lazy_rows.h"
#include "core/ui/screen.h"

class 主线副本C : public UI基类 {
 public:
  static inline engine::Instance<主线副本C> instance;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  // For the screens that close after a battle: if it opened a new chapter, goes back to the map and shows that.
  static void 展示新解锁的副本();

  void 刷新开区冲关红点();

 private:
  void created() override;

  // The map.
  void 初始化大关卡选择();
  void 滚动到最新副本();
  void 选择副本(int 副本ID);
  void 解锁副本动画展示();
  void 判断是否开启特殊剧情();
  void 打开精英副本();

  // The first-clear rewards.
  void 通关奖励红点控制();
  void 初始化首通奖励列表();
  void 点击领取区服首通奖励();
  void 退出通关奖励();

  // The board, in stage_board.cpp.
  主线副本Data::副本信息& 当前副本信息() const { return 主线副本Data::副本信息Dic.at(当前所在副本ID); }
  void 初始化副本关卡();
  void 生成关卡(int 关卡);
  void 更新副本关卡情况();
  void 更新星星宝箱();
  void 查看关卡详情方法(int 关卡);
  void 显示掉落(int 关卡);
  void 闯江湖方法(int 关卡);
  void 十连闯江湖方法();
  bool 关卡已解锁() const;
  bool 还有挑战次数();
  void 确认增加挑战上限次数();
  void 领取副本宝箱奖励(int 星级);

  按需行列表 各章;  // Of the map, the first chapter first.
  int 章数 = 0;
  int 当前所在副本ID = 0;
  int 当前挑战关卡 = 0;
};
