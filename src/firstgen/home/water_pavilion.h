// The water pavilion of the first generation: manual pages on offer, and the manual boxes that can be bought each
// day. Nothing stocks its exchange, so its list stays empty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "core/ui/older/scroll_data.h"
#include "engine/calendar.h"
#include "engine/checked.h"

struct 水阁兑换物data {
  int id = 0;
  int 秘诀id = 0;
  bool 是否兑换 = false;
  int 需要水阁令数量 = 0;
};

class 水阁Model : public engine::Component {
 public:
  static inline engine::Instance<水阁Model> instance;

  // The manual pages on offer.
  std::array<int, 15> all所有水阁兑换物{1070000, 1070001, 1070002, 1070003, 1070004, 1070010, 1070011, 1070012,
                                        1070013, 1070014, 1070020, 1070021, 1070022, 1070023, 1070024};

  // num different pages, in random order; num is at most 15.
  std::vector<int> 随机水阁兑换列表(int num) const;
  // The rows of "水阁兑换列表".
  std::vector<ScrollData> 返回水阁列表List() const { return {}; }

 protected:
  void created() override;
};

class 水阁管理器 : public engine::Component {
 public:
  static inline engine::Instance<水阁管理器> instance;

  std::optional<engine::DateTime> 打开水阁时间;  // Never, until the day's count is first looked at.
  engine::DateTime 记录刷新时间{}, 保存下次刷新时间{};
  float 刷新时间 = 30;  // Seconds between refreshes.
  int 秘诀匣购买Max = 3;
  int 今日秘诀匣购买次数 = 0;
  std::array<int, 3> 秘诀匣需要元宝数{0, 25, 100};  // The first, second and third box of a day.

  bool 判断现在时间是否大于下次刷新时间() const;
  engine::DateTime 返回下次刷新时间() const { return 保存下次刷新时间; }
  void 记录刷新时间和下次刷新时间();

  // A whole day since the count was last looked at starts it again. Every look counts from itself.
  void 判断是否过了一天();
  void add今日秘诀匣购买次数(int num) { 今日秘诀匣购买次数 += num; }
  bool 返回当日已达购买上限() const { return 今日秘诀匣购买次数 >= 秘诀匣购买Max; }

  // Pays for the next box when the 元宝 cover it. After the day's last box there is none to pay for.
  bool 判断元宝是否可购买() const;
  bool 返回当前是否可购买() const { return 判断元宝是否可购买(); }

  std::string 返回当前使用元宝显示() const;
  std::string 返回当前购买次数显示() const;
  std::string 返回当前拥有水阁令显示() const { return "水阁令:"; }
  std::string 返回当前拥有水阁刷新令显示() const { return "水阁刷新令:"; }

  // Tokens have no store in the first generation: nothing can be exchanged or refreshed with them.
  bool 是否可使用水阁刷新令刷新兑换列表() const { return false; }
  bool 返回当前水阁令是否足够兑换(int /*id*/) const { return false; }

 protected:
  void created() override;

 private:
  engine::DateTime::Milliseconds 刷新间隔() const;
};

// The pavilion's screen: its template, with what the older base does.
class 水阁UIBase : public UIBase {};
