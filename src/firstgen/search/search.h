// The disciple search of the first generation: three pages that find a disciple, now and then for free and
// otherwise for 元宝, or its souls when it is owned. A short activity after the start adds souls of one featured
// disciple on two of the pages. It lives on the client alone and is never saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/older/scroll_data.h"
#include "engine/component.h"
#include "firstgen/disciples/old_rules.h"

class 寻访管理器 : public engine::Component {
 public:
  enum class 寻侠状态 { 免费倒计时, 当日免费次数已过, 可免费寻侠 };

  static inline engine::Instance<寻访管理器> instance;

  static inline std::vector<所有弟子魂魄Config::魂魄data> List弟子魂魄;
  static inline std::int64_t 活动开始时间 = 0, 活动结束时间 = 0;

  static inline int 市井免费次数 = 5;
  static inline float 市井周期时间 = 10, 林间周期时间 = 60, 巅峰周期时间 = 180;
  static inline int 市井乙概率 = 36;
  static inline int 林间甲概率 = 6, 林间乙概率 = 36;
  static inline int 巅峰乙概率 = 68;
  static inline 寻侠状态 市井寻侠 = 寻侠状态::可免费寻侠, 林间寻侠 = 寻侠状态::可免费寻侠,
                         巅峰寻侠 = 寻侠状态::可免费寻侠;
  static inline std::optional<std::string> 当前林间活动魂魄id, 当前巅峰活动魂魄id;
  static inline std::vector<std::int64_t> 市井免费寻侠List, 林间免费寻侠List, 巅峰免费寻侠List;

  // Seconds since 1970 on the device's wall clock.
  static std::int64_t 现在();

  // Whether this search is free; a free answer records it.
  static bool 市井是否免费寻侠();
  static bool 林间是否免费寻侠();
  static bool 巅峰是否免费寻侠();

  static void 市井寻侠方法();
  static void 林间寻侠方法();
  static void 巅峰寻侠方法();

  // The page's period less the time since its latest free search.
  static float 返回市井倒计时时间();
  static float 返回林间倒计时时间();
  static float 返回巅峰倒计时时间();

  static bool 判断是否隔天();
  static float 刷新活动时间();      // Until the activity starts, else −1.
  static float 返回活动结束时间();  // Until it ends, while it is on, else −1.
  static bool 活动进行中();

  // Grants the page's featured souls while the activity is on.
  static bool 当前是否在活动时间(std::string_view 按钮名);

  // The featured disciples, drawn at their first need inside the window.
  static std::optional<std::string> 林间活动魂魄id();
  static std::optional<std::string> 巅峰活动魂魄id();
  static std::string 返回林间活动魂魄id();
  static std::string 返回巅峰活动魂魄id();

  static std::vector<ScrollData> 转化甲弟子列表();
  static std::vector<ScrollData> 转化乙弟子列表();
  static std::vector<ScrollData> 转化丙弟子列表();

  // An id of the grade, uniform over the table's rows of it.
  static int 抽取弟子id(所有弟子魂魄Config::弟子品质 品质);

  // Back to the values of a fresh start, with the window starting from now.
  static void 重新开始();

 protected:
  void created() override;
};
