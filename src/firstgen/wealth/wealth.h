// The first generation's god of wealth: a ladder of seven offerings of ingots, each bigger than the one before and
// each paid with a drop of its own. A countdown tells when the god leaves, two days after the account was made.
// The ladder is climbed once while the game runs and is never saved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/component.h"

struct 财神Data {
  int 投入金额 = 0;            // Ingots offered,
  std::string 供奉财神编号{};  // and the drop that they bring.
};

class 迎财神管理器 : public engine::Component {
 public:
  static inline std::vector<std::shared_ptr<财神Data>> 财神List;
  static inline int 投入次数 = 0;  // Offerings made, and so the index of the next.
  static inline engine::DateTime 财神倒计时时间{};

  static void 财神数据();  // Appends the ladder.
  static void 财神倒计时时间赋值();
  static std::string 返回投入数量展示();
  static bool 判断投入是否超过上限();
  static bool 判断当前元宝是否可以供奉财神();  // A yes has spent the ingots.
  static void 迎财神掉落();

 protected:
  void created() override { 财神数据(); }
};
