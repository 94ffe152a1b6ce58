// The first generation's tavern draw: a disciple from a weighted pool, or 30 of its souls when it is owned, and on
// featured days a few souls of each of the day's featured disciples. It keeps what the latest batch brought, so that
// the tavern can list it. It lives on the client alone and is never saved.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/calendar.h"
#include "engine/component.h"

class 抽卡Model : public engine::Component {
 public:
  struct 酒馆抽卡data {
    int id弟子 = 0;
    int 权重 = 0;
  };

  static inline engine::Instance<抽卡Model> instance;

  bool 是否首抽过 = false;
  std::vector<酒馆抽卡data> 首抽弟子List, 酒馆抽卡甲弟子List, 酒馆抽卡乙弟子List;
  std::vector<int> 活动弟子id;  // In rotation order.
  std::vector<int> 抽中弟子列表;
  // Souls by disciple id, in the order each id first came: the tavern lists them so.
  using 魂魄Dic = std::vector<std::pair<int, int>>;
  魂魄Dic 抽中魂魄Dic, 活动魂魄Dic;
  engine::DateTime 上线日期 = engine::DateTime::of(2023, 1, 1);
  std::vector<int> 活动日;  // Weekdays, 0 is Sunday.
  std::vector<int> 活动抽卡权重{5, 30, 30, 30, 5};
  std::vector<int> 活动抽卡数量{1, 2, 3, 4, 5};
  int 抽卡一次金额 = 300;

  抽卡Model();

  static void 设置权重(std::vector<酒馆抽卡data>& pool);  // A weight below 1 becomes 5.
  void 清除该次抽卡列表();
  static int 根据权重返回抽中弟子id(const std::vector<酒馆抽卡data>& pool);  // −1 for an empty pool.
  bool 判断今日是否活动日(engine::DateTime date) const;
  bool 判断元宝是否满足抽卡要求(int 次数) const;
  void 抽卡一次(const std::optional<std::vector<int>>& 活动);
  void 抽卡十次(const std::optional<std::vector<int>>& 活动);
  void 抽卡通用添加方法(int id);
  void 活动抽卡(const std::optional<std::vector<int>>& 活动);
  void 赋值魂魄字典(int id, int num);
  void 赋值活动魂魄字典(int id, int num);
  int 返回上线到今天有多少个活动日(engine::DateTime start, engine::DateTime end) const;
  std::optional<std::vector<int>> get今天的活动弟子idList() const;
  std::optional<std::vector<int>> get活动弟子idList(engine::DateTime now) const;

 protected:
  void created() override;
};
