// The water pavilion: three manuals of the day for manual tokens, and the water-pavilion boxes that bring the tokens.
#pragma once

#include <array>
#include <cstdint>

#include "core/ui/screen.h"
#include "engine/checked.h"

class 水阁C : public UI基类 {
 public:
  static inline engine::Instance<水阁C> instance;

  static constexpr int 格数 = 3;
  static constexpr int 每日水阁匣次数 = 8;
  static constexpr int 水阁匣单价 = 25;  // times the boxes already bought today
  static constexpr int 水阁匣广告 = 12;
  // A server whose change time has already passed is asked again no sooner than this.
  static constexpr std::int64_t 自动读取间隔 = 10;

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  struct 秘诀位 {
    int 武功ID = 0;
    int 品质 = 0;
    int 加成类型 = 0;
    int 已兑换 = 0;
    int 兑换价格 = 0;
  };
  using 三格 = std::array<秘诀位, 格数>;

  void created() override;
  void fixedStep() override;

  static 秘诀位 读取秘诀位(Reply& reply);
  static 三格 读取三格(Reply& reply);
  void 放入三格(const 三格& 格);

  void 向服务器读取水阁信息();
  void 水阁信息返回处理(Reply reply);
  void 购买水阁匣方法();
  void 购买水阁匣接口();
  void 购买水阁匣返回处理(Reply reply);
  void 兑换秘诀方法(int 序号);
  void 兑换水阁秘诀接口();
  void 兑换水阁秘诀返回处理(Reply reply);
  void 刷新水阁方法();
  void 刷新水阁接口();
  void 刷新水阁返回处理(Reply reply);
  void 广告看完返回();
  void 广告确认接口返回(Reply reply);

  void 初始化水阁匣信息() const;
  void 初始化兑换秘诀() const;

  int 库存秘诀令 = 0;
  int 水阁匣今日已购买次数 = 0;
  std::int64_t 下次自动刷新时间戳 = 0;
  std::array<int, 格数> 秘诀武功ID{};
  std::array<int, 格数> 秘诀品质{};
  std::array<int, 格数> 秘诀加成类型{};
  std::array<int, 格数> 秘诀是否已兑换{};
  std::array<int, 格数> 秘诀兑换价格{};
  bool 读取服务器信息中 = true;
  static constexpr std::array 水阁位品质对应价格{1200, 600, 100};  // gold, purple, blue
  static constexpr int 水阁刷新价格 = 20;
  int 当前兑换序号 = 0;
  int 刷新剩余小时 = 0, 刷新剩余分钟 = 0, 刷新剩余秒 = 0;
  std::int64_t 上次自动读取时间戳 = 0;
};
