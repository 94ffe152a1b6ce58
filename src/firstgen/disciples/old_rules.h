// The rules of the first generation's disciples: recruiting from souls, what a search finds, activity souls,
// moving potential between the base stats, bone levels and breakthroughs. They change the store 弟子Model, tell the
// player nothing, and refuse with false: the calling screen says why.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/picture.h"
#include "firstgen/disciples/old_store.h"

// The eight disciples that a search draws from. Its grades and recruit states are its own, apart from the store's.
namespace 所有弟子魂魄Config {

enum class 弟子品质 { 甲, 乙, 丙 };
enum class 招募情况 { 可招募, 已招募, 未达标 };

struct 魂魄data {
  int id = 0;
  std::string 名字{};
  std::string 简介{};  // Empty for an id that the table lacks.
  int 魂魄数 = 0;
  弟子品质 品质 = 弟子品质::甲;
  int 身价 = 0;
  int 等级 = 0;
  所有弟子魂魄Config::招募情况 招募情况 = 所有弟子魂魄Config::招募情况::可招募;
  int Hp = 0, Atk = 0, Def = 0, NeiL = 0;
  std::string 武功id{};
  std::vector<engine::Picture> List魂魄icon{};
};

魂魄data get弟子魂魄data(int id);

}  // namespace 所有弟子魂魄Config

namespace 弟子管理器 {

// The last search's find, as decimal ids, until the search screen has shown it.
inline std::optional<std::string> 寻访弟子id, 寻访弟子魂魄id;

// Souls that recruiting or finding one again takes or gives, by grade.
int 所需魂魄(弟子品质 品质);

bool 返回是否可招募(int 弟子id);  // Not owned, and 30 souls.
void 招募弟子(int 弟子id);
bool 弟子招募方法(const std::string& ID);                    // By the grade's souls: 30, 15 or 5.
void 寻访弟子方法(const 所有弟子魂魄Config::魂魄data& row);  // Its souls instead, when it is owned.
void 通过id获得活动魂魄方法(const std::string& id);          // 1 to 4 souls.

// Adds moved + spent to the raised stat and takes moved from the lowered one (1 hp, 2 attack, 3 defence, 4 inner
// force); the caller pays the potential.
void 培养弟子方法(int 弟子id, int 增加, int 减少, int 总平移数量, int 总潜力消耗数量);
void 减少潜力值(const std::string& id, int 数量);

bool 添加根骨经验_返回是否升级(int 弟子id, bool 是否随机);
void 增加弟子根骨属性(int 弟子id);
void 弟子根骨升级增加属性(int 弟子id);

// Breaks through when the disciple has the souls that the caller worked out, and spends them.
bool 返回是否可突破(int 弟子id, int 所需魂魄);

std::string 返回属性str(增加属性枚举 属性);

// Not settled yet: training at once changes nothing, and these refuse.
void 一键修炼根骨(int 弟子id, int 根骨石id);
bool 弟子潜力是否能培养(const std::string& id, int 数量, int 倍数);
bool 服用丹药方法(int 弟子id, int 丹药id);
bool 根骨是否可修炼修炼_使用道具(int 弟子id, int 根骨石id);

// Builds the store's level table and the tendon items at the start.
class 启动 : public engine::Component {
 protected:
  void created() override;
};

}  // namespace 弟子管理器
