// The second water pavilion: up to eight manual boxes a day for spirit stones, and four exchange slots that change
// every three hours, or at once for a refresh token.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ui/screen.h"

class 西施水阁C : public UI基类 {
 public:
  struct 水阁兑换 {
    int 类型 = 0;  // 1 a first-generation manual, anything else water-pavilion tokens.
    int id = 0;
    int num = 0;
    int 价格 = 0;
    int 已兑换 = 0;
  };

  static constexpr int 水阁令ID = 13, 水阁刷新令ID = 14, 秘诀匣ID = 15;
  // The older manuals are numbered from here, beyond what a slot's 16 bits hold, so a slot names one by its offset.
  static constexpr int 首个秘诀ID = 1070000;
  static constexpr int 每日最大购买次数 = 8;
  static constexpr std::array 购买秘诀匣所需元宝 = {0, 25, 50, 75, 100, 125, 150, 175};
  static constexpr std::int64_t 自动刷新倒计时 = 10800;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void fixedStep() override;

  static 水阁兑换 读取兑换(Reply& reply);
  static std::vector<水阁兑换> 读取四格(Reply& reply);

  void 向服务器读取水阁信息();
  void 水阁信息返回处理(Reply reply);
  void 购买水阁秘诀匣接口();
  void 购买水阁秘诀匣返回处理(Reply reply);
  void 使用水阁刷新令();
  void 水阁刷新接口(int 使用刷新令);
  void 水阁刷新返回处理(Reply reply);
  void 兑换水阁道具接口();
  void 兑换水阁道具返回处理(Reply reply);

  void 刷新页面数据() const;
  void 刷新水阁兑换列表() const;

  bool 首次进入页面读取资源 = false;
  int 今日已购买次数 = 0;
  std::int64_t 上次自动刷新时间戳 = 0;
  std::vector<水阁兑换> 水阁兑换道具List;
  int 水阁剩余小时 = 0, 水阁剩余分钟 = 0, 水阁剩余秒 = 0;
  int 当前兑换index = 0;
};
