// The viewing hall: six of the ten offers a day, each paid for watching an advertisement up to its daily cap, a
// dragon egg that every view brings nearer to hatching, and one redraw of the offers a day.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "core/net/reply.h"
#include "core/net/reward.h"
#include "core/ui/screen.h"

class 观影堂C : public UI基类 {
 public:
  static constexpr int 位置数 = 6;
  static constexpr int 孵化满值 = 90;
  static constexpr std::int64_t 观影冷却时间 = 30;
  static constexpr std::array 可孵化灵兽ID{1008, 1009, 1010, 1011, 1012, 1013, 1014};

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 读取资源返回处理(Reply reply);
  void 广告确认接口返回(Reply reply);
  void 刷新接口返回(Reply reply);

  void 点击观看广告(int 观影ID);
  void 点击刷新方法();

  // The kind and id of the quality icon that shows a reward.
  static std::pair<int, int> 图标(const 奖励展示Data& 奖励);

  int 今日已刷新次数 = 0;
  int 孵化率 = 0;
  int 孵化情况 = 0;
  std::array<int, 位置数> 观影ID列表{-1, -1, -1, -1, -1, -1};  // Blank cells until the first read.
  std::array<int, 位置数> 当前观影次数{};
  int 当前观影ID = 0;
  std::int64_t 上次观影time = 0;

 private:
  void frame() override;

  bool 读取资源接口();
  void 初始化观影堂页面();
  void 观影冷却页面显示();
  void 广告看完返回();
  void 刷新广告看完返回();
  void 龙蛋奖励预览();
  bool 冷却已过() const;
  void 等待提示() const;

  bool 读取过服务器数据 = false;
  int 上次读取datetime = 0;
  bool 观影冷却中 = false;
};
