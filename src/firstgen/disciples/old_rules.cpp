/*
 * Turns souls into disciples and strengthens those already owned, by changing the shared lists of
 * 弟子Model. A fixed table describes the disciples a search can find; a found row becomes a new
 * disciple or, when that one is owned, more souls. Recruiting by grade and searching build their
 * record through one helper, while 招募弟子 goes through the store's roster. A breakthrough raises the
 * stats, pays the souls and then reports the new layer to the store. 启动 has to run first, because
 * a new record reads the level table that it builds.
 */
#include "firstgen/disciples/old_rules.h"

#include <algorithm>

#include "engine/checked.h"
#include "engine/log.h"
#include "engine/random.h"
#include "firstgen/campaign/fate_experience.h"

namespace 所有弟子魂魄Config {
namespace {

struct 行 {
  int id;
  const char* 名字;
  弟子品质 品质;
  int 身价;
  const char* 武功id;
};

// The ids have gaps, so rows are found by searching for the id, never by position.
constexpr std::array<行, 8> 魂魄表{{
    {1001, "刀甲", 弟子品质::甲, 205, "1001"},
    {1002, "继业", 弟子品质::甲, 192, "1002"},
    {1003, "蟒叔", 弟子品质::甲, 260, "1002"},
    {1004, "圣僧", 弟子品质::甲, 252, "1001"},
    {1007, "护法", 弟子品质::甲, 201, "1001"},
    {2002, "狂父", 弟子品质::乙, 106, "2001"},
    {3002, "道姑", 弟子品质::丙, 36, "3001"},
    {3007, "野心家", 弟子品质::丙, 40, "3001"},
}};

}  // namespace

// Only name, grade, price and art come from the row; the four base stats are the same for all
// eight. An unknown id gives a default record whose id is 0, not the id asked for.
魂魄data get弟子魂魄data(int id) {
  const auto found = std::ranges::find(魂魄表, id, &行::id);
  if (found == 魂魄表.end()) return {};
  return {.id = id,
          .名字 = found->名字,
          .简介 = "暂时没有写",
          .魂魄数 = 1,
          .品质 = found->品质,
          .身价 = found->身价,
          .等级 = 1,
          .Hp = 130,
          .Atk = 135,
          .Def = 155,
          .NeiL = 130,
          .武功id = found->武功id};
}

}  // namespace 所有弟子魂魄Config

namespace 弟子管理器 {
namespace {

// The common shape of a held soul and a search row, so that both become a disciple in the same
// way.
struct 来源 {
  int id;
  std::string 名字;
  弟子品质 品质;
  float 血, 攻, 防, 内;
  std::vector<engine::Picture> icon;
  int 身价 = 0;
};

// Converts by position, so both enums must list their grades in the same order.
弟子品质 品质(所有弟子魂魄Config::弟子品质 品质) { return static_cast<弟子品质>(static_cast<int>(品质)); }
engine::Picture 画像(int id) { return {"Player/" + std::to_string(id)}; }

// A recruit starts from its source's values, and needs the level table's experience for its first level.
void 新弟子(来源 from) {
  auto d = std::make_shared<弟子Data>();
  d->id = from.id;
  d->名字 = std::move(from.名字);
  d->品质 = from.品质;
  d->等级 = 1;
  // Throws while the level table is still empty.
  d->max_经验 = 弟子Model::根据等级返回当前Max_经验(1);
  d->max仙缘经验 = Tool仙缘经验处理::返回仙缘的max仙缘经验(d->仙缘等级);  // As every other way into the roster.
  // The starting value and the running total begin equal; add弟子属性 later moves only the total.
  d->Hp总 = d->初始血 = from.血;
  d->Atk总 = d->初始攻 = from.攻;
  d->Def总 = d->初始防 = from.防;
  d->NeiL总 = d->初始内 = from.内;
  d->易筋 = 1;
  d->服用大还丹数max = 2;
  d->服用小还丹数max = 3;
  d->List弟子icon = std::move(from.icon);
  d->身价 = from.身价;
  弟子Model::弟子List.push_back(std::move(d));
}

// Collects every entry with the id, where the store's lookups stop at the first. The pointers are
// shared, so a change made through them reaches the store.
std::vector<魂魄Ptr> 同id魂魄(int id) {
  std::vector<魂魄Ptr> list;
  for (const auto& s : 弟子Model::弟子魂魄List)
    if (s->id == id) list.push_back(s);
  return list;
}

// Appends without looking for an entry of the same id, so callers check that first. The returned
// pointer is the stored entry, which lets the caller still set its fields.
魂魄Ptr 新魂魄(const 所有弟子魂魄Config::魂魄data& row, int 魂魄数) {
  auto s = std::make_shared<弟子魂魄Data>(弟子魂魄Data{.id = row.id,
                                                       .名字 = row.名字,
                                                       .魂魄数 = 魂魄数,
                                                       .品质 = 品质(row.品质),
                                                       .List弟子魂魄icon = {画像(row.id)},
                                                       .身价 = row.身价,
                                                       .初始血 = float(row.Hp),
                                                       .初始攻 = float(row.Atk),
                                                       .初始防 = float(row.Def),
                                                       .初始内 = float(row.NeiL)});
  弟子Model::弟子魂魄List.push_back(s);
  return s;
}

// Codes 1 to 4 become enum values 0 to 3, so the enum must begin with hit points, attack, defence
// and inner force: code 2 gives value 1, attack. Other codes change nothing.
void 加属性(int id, int code, float num) {
  if (code >= 1 && code <= 4) 弟子Model::add弟子属性(id, static_cast<增加属性枚举>(code - 1), num);
}

}  // namespace

int 所需魂魄(弟子品质 品质) {
  switch (品质) {
    case 弟子品质::甲: return 30;
    case 弟子品质::乙: return 15;
    case 弟子品质::丙: return 5;
  }
  return 0;
}

// Uses one threshold for all grades, unlike 弟子招募方法. With no souls held, the lookup's default
// record counts 0 and the answer is false.
bool 返回是否可招募(int 弟子id) {
  if (弟子Model::is拥有弟子(弟子id)) return false;
  return 弟子Model::getId获取当前已有魂魄(弟子id)->魂魄数 >= 弟子Model::招募数量;
}

// Checks nothing itself, so ask 返回是否可招募 first. The disciple is added before the souls are paid
// because paying recomputes the recruit state: 5 left of 35 are then marked 已招募, where the reverse
// order would leave them 未达标.
void 招募弟子(int 弟子id) {
  弟子Model::add弟子(弟子id);
  弟子Model::useid当前已有魂魄(弟子id, 弟子Model::招募数量);
}

bool 弟子招募方法(const std::string& ID) {
  engine::log("进入弟子招募{}", ID);
  const auto id = engine::tryParseInt(ID);
  if (!id) return false;
  if (弟子Model::is拥有弟子(*id)) {
    engine::log("失败返回");
    return false;
  }
  auto& 魂魄列表 = 弟子Model::弟子魂魄List;
  const auto found = std::ranges::find(魂魄列表, *id, &弟子魂魄Data::id);
  if (found == 魂魄列表.end()) return false;
  // A copy of the pointer keeps the entry alive and gives std::erase below a value outside the
  // list that it is shifting.
  const auto 魂魄 = *found;
  const int 需要 = 所需魂魄(魂魄->品质);
  if (魂魄->魂魄数 < 需要) return false;
  魂魄->魂魄数 -= 需要;
  新弟子({魂魄->id, 魂魄->名字, 魂魄->品质, 魂魄->初始血, 魂魄->初始攻, 魂魄->初始防, 魂魄->初始内,
          魂魄->List弟子魂魄icon});
  // An entry that is used up leaves the list: for grade 甲, 32 souls leave 2 and the entry stays,
  // while exactly 30 leave 0 and it goes.
  if (魂魄->魂魄数 < 1) std::erase(魂魄列表, 魂魄);
  return true;
}

void 寻访弟子方法(const 所有弟子魂魄Config::魂魄data& row) {
  engine::log("{} {}", 弟子Model::弟子List.size(), row.id);
  if (!弟子Model::is拥有弟子(row.id)) {
    新弟子({row.id,
            row.名字,
            品质(row.品质),
            float(row.Hp),
            float(row.Atk),
            float(row.Def),
            float(row.NeiL),
            {画像(row.id)},
            row.身价});
    寻访弟子id = std::to_string(row.id);
    return engine::log("{}", 弟子Model::弟子List.size());
  }
  // The lookup never returns null; a default record with id 0 stands for no entry. Comparing ids
  // tells a stored entry from that throwaway one, to which added souls would be lost.
  if (const auto 魂魄 = 弟子Model::getId获取当前已有魂魄(row.id); 魂魄->id == row.id) {
    魂魄->魂魄数 += 所需魂魄(魂魄->品质);
  } else {
    // This branch is reached only for an owned disciple, hence the state.
    新魂魄(row, 所需魂魄(品质(row.品质)))->招募情况 = 招募情况::已招募;
  }
  寻访弟子魂魄id = std::to_string(row.id);
  engine::log("{}", 弟子Model::弟子魂魄List.size());
}

void 通过id获得活动魂魄方法(const std::string& id) {
  const auto number = engine::tryParseInt(id);
  if (!number) return;
  const auto row = 所有弟子魂魄Config::get弟子魂魄data(*number);
  // The upper bound is excluded. The number is drawn once, so several entries with this id would
  // all grow by the same amount.
  const int n = engine::random().range(1, 5);
  const auto 已有 = 同id魂魄(*number);
  for (const auto& s : 已有) {
    engine::log("{} {}", s->魂魄数, s->魂魄数 + n);
    s->魂魄数 += n;
  }
  if (已有.empty()) 新魂魄(row, n);
}

// Moving 10 and spending 5 raises one stat by 15 and lowers the other by 10.
void 培养弟子方法(int 弟子id, int 增加, int 减少, int 总平移数量, int 总潜力消耗数量) {
  加属性(弟子id, 增加, float(总平移数量 + 总潜力消耗数量));
  加属性(弟子id, 减少, float(-总平移数量));
}

void 减少潜力值(const std::string& id, int 数量) {
  // For an id that is not owned this is a throwaway record, and the store stays as it was.
  const auto d = 弟子Model::getId获取当前已有弟子(id);
  engine::log("{}", d->潜力值);
  d->潜力值 -= 数量;
  engine::log("{}", d->潜力值);
}

// Gain and requirement both grow with the bone level, so the number of calls per level stays the
// same: with an each_根骨经验 of 100, level 3 gains 6 a call towards 300, which is 50 calls. The stats
// are left to 弟子根骨升级增加属性.
bool 添加根骨经验_返回是否升级(int 弟子id, bool 是否随机) {
  if (!弟子Model::is拥有弟子(弟子id)) return false;
  const auto d = 弟子Model::getId获取当前已有弟子(弟子id);
  d->now_根骨经验 += 2 * d->根骨等级;
  const int 需要 = d->each_根骨经验 * d->根骨等级;
  // Past 80% a random call has a 10% chance to level up early: 246 of 300 qualifies, 240 does not.
  // This is tested before the full requirement, and a lucky level-up drops the experience to 0
  // instead of carrying a surplus.
  if (是否随机 && float(d->now_根骨经验) / float(需要) > 0.8f && engine::random().fraction() < 0.1) {
    ++d->根骨等级;
    d->now_根骨经验 = 0;
    return true;
  }
  if (d->now_根骨经验 < 需要) return false;
  // The surplus counts towards the next level.
  d->now_根骨经验 -= 需要;
  ++d->根骨等级;
  return true;
}

void 增加弟子根骨属性(int 弟子id) {
  for (const auto& d : 弟子Model::弟子List) {
    if (d->id != 弟子id) continue;
    d->根骨hp += 10 * d->each_根骨血;
    d->根骨atk += 10 * d->each_根骨攻;
    d->根骨def += 10 * d->each_根骨防;
    d->根骨neili += 10 * d->each_根骨内;
  }
}

// Books the same gain twice: in the bone fields, which keep its share, and in the totals that the
// stat sums start from. The amounts here and in 增加弟子根骨属性 must stay equal.
void 弟子根骨升级增加属性(int 弟子id) {
  增加弟子根骨属性(弟子id);
  const auto d = 弟子Model::getId获取当前已有弟子(弟子id);
  弟子Model::add弟子属性(弟子id, 增加属性枚举::ATK, float(10 * d->each_根骨攻));
  弟子Model::add弟子属性(弟子id, 增加属性枚举::Def, float(10 * d->each_根骨防));
  弟子Model::add弟子属性(弟子id, 增加属性枚举::Hp, float(10 * d->each_根骨血));
  弟子Model::add弟子属性(弟子id, 增加属性枚举::NeiLi, float(10 * d->each_根骨内));
}

// Not a mere query: when the souls suffice, it carries out the breakthrough. A refusal comes
// before the first change, so it leaves everything untouched.
bool 返回是否可突破(int 弟子id, int 所需魂魄) {
  if (弟子Model::getId获取当前已有魂魄(弟子id)->魂魄数 < 所需魂魄) return false;
  const auto d = 弟子Model::getId获取当前已有弟子(弟子id);
  弟子Model::add弟子属性(弟子id, 增加属性枚举::潜力值, float(d->each_突破潜力));
  弟子Model::add弟子属性(弟子id, 增加属性枚举::ATK, float(d->each_突破Atk));
  弟子Model::add弟子属性(弟子id, 增加属性枚举::Def, float(d->each_突破Def));
  弟子Model::add弟子属性(弟子id, 增加属性枚举::Hp, float(d->each_突破Hp));
  弟子Model::add弟子属性(弟子id, 增加属性枚举::NeiLi, float(d->each_突破NeiLi));
  // Keeps the share of the totals that came from breakthroughs, so these amounts must match those
  // added above.
  d->atk突破 += d->each_突破Atk;
  d->def突破 += d->each_突破Def;
  d->hp突破 += d->each_突破Hp;
  d->neiLi突破 += d->each_突破NeiLi;
  弟子Model::useid当前已有魂魄(弟子id, 所需魂魄);
  ++d->突破等级;
  // Must follow the increment, since tendon conditions compare against the layer just reached.
  弟子Model::更新当前易筋领悟状态(弟子id, 易筋更新枚举::弟子突破等级, float(d->突破等级));
  return true;
}

std::string 返回属性str(增加属性枚举 属性) {
  constexpr std::array 名{"基础血量", "基础攻击力", "基础防御", "基础内力", "破招",     "躲闪",   "暴击",   "格挡",
                          "命中",     "防暴",       "攻击透击", "内力透击", "防御透击", "耐攻透", "耐内透", "耐防透",
                          "血透",     "血穿",       "天攻",     "地攻",     "人攻",     "天防",   "地防",   "人防",
                          "精妙",     "急迅",       "劲力",     "拆招",     "勘破",     "卸力",   "潜力值"};
  // The names stand in the order of the enum, so a new stat needs its name at the same position. A
  // value beyond the last name throws.
  return 名.at(static_cast<int>(属性));
}

void 一键修炼根骨(int 弟子id, int /*根骨石id*/) { 弟子Model::getId获取当前已有弟子(弟子id); }

bool 弟子潜力是否能培养(const std::string& /*id*/, int /*数量*/, int /*倍数*/) { return false; }
bool 服用丹药方法(int /*弟子id*/, int /*丹药id*/) { return false; }
bool 根骨是否可修炼修炼_使用道具(int /*弟子id*/, int /*根骨石id*/) { return false; }

void 启动::created() {
  // 新弟子 and the store's add弟子 read this table with a bounds check, so recruiting before this point
  // would throw.
  弟子Model::赋值等级需要的个数();
  易筋Config::初始化易筋可提升道具();
}

}  // namespace 弟子管理器
