// Travel: ten disciples of the first generation's roster go down the mountain for ten, a hundred or a thousand days,
// and each comes back with travel experience. It all stays on the device.
#pragma once

#include <vector>

#include "engine/checked.h"
#include "engine/component.h"
#include "engine/picture.h"

struct 阅历data {
  int id = 0;  // The disciple's.
  engine::Picture sprite弟子头像{};
  int num阅历数量 = 0;
};

namespace 下山Model {

inline constexpr int 游历人数 = 10;

inline std::vector<阅历data> all所有弟子阅历;       // The pool: one entry for each disciple of the roster.
inline std::vector<阅历data> 获取游历弟子List;      // The travellers of the last draw.
inline std::vector<阅历data> 已有游历弟子阅历List;  // What has been brought back, one entry for each disciple.

// Every disciple of the roster from 1001 to 1099; an id that the roster skips is left out.
void 初始化所有弟子阅历();
// Ten different disciples of the pool, each with num experience.
void 随机取出游历弟子并赋值数量(int num);
const std::vector<阅历data>& get获取游历弟子List();
void 清除获取游历弟子数据();
void 添加到已有游历弟子List();
void add已有游历弟子阅历List(const 阅历data& data);

}  // namespace 下山Model

class 下山管理器 : public engine::Component {
 public:
  static inline engine::Instance<下山管理器> instance;

  int 下山使用元宝 = 500;  // For each unit of a travel.

  // Whether the pool holds ten to draw.
  static bool 游历人数足够();
  // Charges num × 下山使用元宝 and draws; false, charging nothing, when the 元宝 or the pool fall short.
  bool 是否可使用银两下山游历(int num) const;
  void 添加到已有阅历列表() const { 下山Model::添加到已有游历弟子List(); }

 protected:
  void created() override;
};
