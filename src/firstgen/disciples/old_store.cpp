/*
 * Keeps the owned disciples and held souls in shared in-memory lists and carries out the
 * operations on them. Most work starts from a private search that gives null for a missing id:
 * setters then do nothing, while the record lookups hand out a default record instead. Recruit
 * states are stored with the souls, so they must be recomputed when a count or the ownership
 * changes. Experience feeds level-ups, which raise stats and potential, note the gain for later
 * display and finally report the level to the tendon stages. The level table has to be built
 * before a disciple is added.
 */
#include "firstgen/disciples/old_store.h"

#include <algorithm>
#include <cmath>

#include "engine/checked.h"
#include "engine/log.h"
#include "firstgen/campaign/fate_experience.h"
#include "firstgen/disciples/fates.h"
#include "firstgen/disciples/old_ids.h"
#include "firstgen/equipment/equipment_manager.h"

namespace 弟子Model {
namespace {

// Flat for every level: going from 1 to 300 takes 299 steps, so 29900 experience, and brings 4485
// potential.
constexpr int 每级经验 = 100, 每级潜力 = 15;

// Null tells a missing disciple apart from a default record, which the public lookup cannot do.
弟子Ptr 首个(int id) {
  const auto found = std::ranges::find(弟子List, id, &弟子Data::id);
  return found == 弟子List.end() ? nullptr : *found;
}

魂魄Ptr 首个魂魄(int id) {
  const auto found = std::ranges::find(弟子魂魄List, id, &弟子魂魄Data::id);
  return found == 弟子魂魄List.end() ? nullptr : *found;
}

// Ownership is asked first, so 35 souls of an owned disciple are still 已招募. Otherwise 29 are 未达标
// and 30 are 可招募, at the default threshold.
招募情况 招募状态(const 弟子魂魄Data& 魂魄) {
  if (is拥有弟子(魂魄.id)) return 招募情况::已招募;
  return 魂魄.魂魄数 < 招募数量 ? 招募情况::未达标 : 招募情况::可招募;
}

// An item that is not owned counts as a weapon, as a default record is.
装备品种 品种(int 装备唯一ID) { return 装备管理器::根据唯一ID返回装备(装备唯一ID).主属性; }

// Returns a reference to the field itself, so reading and equipping share one mapping from kind to
// slot.
int& 槽(弟子Data& d, 装备品种 kind) {
  switch (kind) {
    case 装备品种::武器: return d.武器唯一ID;
    case 装备品种::衣服: return d.衣服唯一ID;
    case 装备品种::饰品: return d.饰品唯一ID;
  }
  engine::fail("no such kind of equipment");
}

// An id that is not owned looks like a disciple with an empty slot.
int 槽位(int 弟子id, 装备品种 kind) {
  const auto d = 首个(弟子id);
  return d ? 槽(*d, kind) : 空槽;
}

bool 已穿戴(int 弟子id, 装备品种 kind) {
  return std::ranges::any_of(弟子List, [&](const 弟子Ptr& d) { return d->id == 弟子id && 槽(*d, kind) != 空槽; });
}

// Overwrites the slot and does not take the item from a previous wearer; 判断装备是否装备弟子并解绑 does that.
void 穿戴(int 装备唯一ID, int 弟子id, 装备品种 kind) {
  if (const auto d = 首个(弟子id)) 槽(*d, kind) = 装备唯一ID;
}

using 装备总值 = float (*)(std::int64_t 唯一ID);

// Adds the base, three equipment values and the fates' share of the base. With a base of 200,
// items worth 30 and a fate rate of 0.1 the total is 200 + 30 + 20 = 250.
float 总值(int id弟子, float 弟子Data::*基础, 装备总值 装备, 缘分加成类型 类型, const char* 诊断) {
  const auto r = getId获取当前已有弟子(id弟子);
  float s = 0 + (*r).*基础;
  // An empty slot adds 0.
  s += 装备(r->武器唯一ID);
  s += 装备(r->饰品唯一ID);
  s += 装备(r->衣服唯一ID);
  // The rate applies to the base alone, not to the equipment.
  s += (*r).*基础 * 缘分Model::通过弟子id返回加成类型提升数值(id弟子, 类型);
  // A flat amount, which the rate does not multiply.
  if (类型 == 缘分加成类型::hp) s += 计算弟子仙缘增加血量(*r);
  engine::log("{}{}", 诊断, s);
  return s;
}

// Whole points for the base stats; nothing goes below 0.
void 加整数(int& field, float num) { field = std::max(0, field + static_cast<int>(num)); }
// Keeps the fraction that 加整数 cuts off: adding 2.7 gives 2.7 here and 2 there.
void 加小数(float& field, float num) { field = std::max(0.0f, field + num); }

// Visits every entry with the id, unlike the operations that stop at the first.
template <class F>
void 遍历同id(int id, F&& f) {
  for (const auto& d : 弟子List)
    if (d->id == id) f(*d);
}

}  // namespace

// Replaces the whole table, so building it again does no harm.
void 赋值等级需要的个数() { 等级升级经验.assign(最高等级, 每级经验); }

// Level 1 is at index 0. Level 0 turns into a huge index, which the bounds check rejects.
int 根据等级返回当前Max_经验(int 等级) { return 等级升级经验.at(等级 - 1); }

// Callers can use the result without a null check, but what they write to a default record is
// lost.
弟子Ptr getId获取当前已有弟子(int id) {
  auto d = 首个(id);
  return d ? d : std::make_shared<弟子Data>();
}

std::string 已有弟子名字(int id) {
  const auto d = 首个(id);
  return d ? d->名字 : get弟子Data(id)->名字;
}

弟子Ptr getId获取当前已有弟子(const std::string& id) {
  const auto number = engine::tryParseInt(id);
  return number ? getId获取当前已有弟子(*number) : std::make_shared<弟子Data>();
}

魂魄Ptr getId获取当前已有魂魄(int id) {
  auto s = 首个魂魄(id);
  return s ? s : std::make_shared<弟子魂魄Data>();
}

魂魄Ptr getId获取当前已有魂魄(const std::string& id) {
  const auto number = engine::tryParseInt(id);
  return number ? getId获取当前已有魂魄(*number) : std::make_shared<弟子魂魄Data>();
}

bool is拥有弟子(int id弟子) { return 首个(id弟子) != nullptr; }

int get弟子格子数量(int id弟子) {
  const auto d = 首个(id弟子);
  return d ? d->弟子格数 : -1;
}

int get弟子等级(int id弟子) {
  const auto d = 首个(id弟子);
  return d ? d->等级 : -1;
}

std::string get弟子经验显示(int id弟子) {
  const auto d = 首个(id弟子);
  return d ? fmt::format("{}/{}", d->Now_经验, d->max_经验) : "";
}

float get弟子潜力值(int id弟子) { return float(getId获取当前已有弟子(id弟子)->潜力值); }
std::string get弟子name(int id弟子) { return getId获取当前已有弟子(id弟子)->名字; }

std::vector<弟子Ptr> get所需格数弟子(int 格数) {
  std::vector<弟子Ptr> list;
  for (const auto& d : 弟子List)
    if (d->弟子格数 == 格数 && d->上阵情况 == 上阵情况::未上阵) list.push_back(d);
  return list;
}

std::vector<弟子Ptr> 根据弟子品质返回弟子数据(弟子品质 品质) {
  std::vector<弟子Ptr> list;
  for (const auto& d : 弟子List)
    if (d->品质 == 品质) list.push_back(d);
  return list;
}

// This and the next three differ only in the field, equipment sum, fate type and log text; the
// four arguments must name the same stat.
float 计算弟子攻击力(int id弟子) {
  return 总值(id弟子, &弟子Data::Atk总, 装备管理器::get装备总atk, 缘分加成类型::atk, "计算得出 atk == ");
}
float 计算弟子防御(int id弟子) {
  return 总值(id弟子, &弟子Data::Def总, 装备管理器::get装备总def, 缘分加成类型::def, "计算得出 def == ");
}
float 计算弟子内力(int id弟子) {
  return 总值(id弟子, &弟子Data::NeiL总, 装备管理器::get装备总neili, 缘分加成类型::neili, "计算得出 neili == ");
}
float 计算弟子血量(int id弟子) {
  return 总值(id弟子, &弟子Data::Hp总, 装备管理器::get装备总hp, 缘分加成类型::hp, "计算得出 hp == ");
}

float 计算弟子仙缘增加血量(const 弟子Data& data弟子) {
  const int L = data弟子.仙缘等级;
  // The integer division comes first, so the bonus of 1000 arrives once per ten full levels: level
  // 9 gives 900, level 10 gives 2000, level 25 gives 2500 + 2000 = 4500.
  return float(L * 100) + float(L / 10 * 1000);
}

float 根据丹药加成类型返回弟子加成数值(int /*id弟子*/, 丹药加成类型 /*类型*/) { return 0; }

// One pass marks the chosen disciple and unmarks the others; an id that is not owned clears every
// mark.
void 更改弟子阵容点击选择(int id弟子) {
  for (const auto& d : 弟子List) d->是否选择格子 = d->id == id弟子;
}

// Stops at the first mark, which is enough because choosing leaves one id marked.
void 清除阵容选择选中弟子数据() {
  const auto found = std::ranges::find(弟子List, true, &弟子Data::是否选择格子);
  if (found != 弟子List.end()) (*found)->是否选择格子 = false;
}

void 更改弟子UI弟子选择数据(int id弟子) {
  for (const auto& d : 弟子List) d->弟子页面是否选择 = d->id == id弟子;
}

void 清除弟子UI弟子选择数据() {
  const auto found = std::ranges::find(弟子List, true, &弟子Data::弟子页面是否选择);
  if (found != 弟子List.end()) (*found)->弟子页面是否选择 = false;
}

void set让弟子上阵(int id弟子) {
  if (const auto d = 首个(id弟子)) d->上阵情况 = 上阵情况::已上阵;
}

void set让弟子下阵(int id弟子) {
  if (const auto d = 首个(id弟子)) d->上阵情况 = 上阵情况::未上阵;
}

// Adds to the entry already held, or makes one from the roster's record. With 25 held of a
// disciple not owned, 5 more reach the default threshold and the state turns to 可招募.
void add弟子魂魄(int id, int num) {
  if (const auto 魂魄 = 首个魂魄(id)) {
    魂魄->魂魄数 += num;
    魂魄->招募情况 = 招募状态(*魂魄);
    return;
  }
  const auto r = get弟子Data(id);
  if (r->id != id) return;  // The roster lacks it: there is no such soul.
  auto 魂魄 = std::make_shared<弟子魂魄Data>(弟子魂魄Data{.id = r->id,
                                                          .名字 = r->名字,
                                                          .魂魄数 = num,
                                                          .品质 = r->品质,
                                                          .初始血 = r->初始血,
                                                          .初始攻 = r->初始攻,
                                                          .初始防 = r->初始防,
                                                          .初始内 = r->初始内});
  // Set after construction because the state depends on the finished id and count.
  魂魄->招募情况 = 招募状态(*魂魄);
  弟子魂魄List.push_back(魂魄);
}

// Pays all or nothing: with too few souls it returns false and changes nothing. Paying 30 of 32
// leaves 2 and a fresh state, paying 30 of 30 removes the entry.
bool useid当前已有魂魄(int id, int num) {
  const auto 魂魄 = 首个魂魄(id);
  if (!魂魄 || 魂魄->魂魄数 < num) return false;
  魂魄->魂魄数 -= num;
  if (魂魄->魂魄数 < 1) std::erase(弟子魂魄List, 魂魄);
  else 魂魄->招募情况 = 招募状态(*魂魄);
  return true;
}

// Needed after the ownership changes, since adding a disciple does not touch the soul entries.
void 刷新魂魄招募数据() {
  for (const auto& 魂魄 : 弟子魂魄List) 魂魄->招募情况 = 招募状态(*魂魄);
}

// A single soul of a disciple not owned is enough to be listed; the recruiting threshold is not
// applied here.
std::vector<魂魄Ptr> 返回满足条件的招募魂魄() {
  std::vector<魂魄Ptr> list;
  for (const auto& 魂魄 : 弟子魂魄List)
    if (!is拥有弟子(魂魄->id) && 魂魄->魂魄数 > 0) list.push_back(魂魄);
  return list;
}

int get穿戴武器唯一ID(int 弟子id) { return 槽位(弟子id, 装备品种::武器); }
int get穿戴衣服唯一ID(int 弟子id) { return 槽位(弟子id, 装备品种::衣服); }
int get穿戴饰品唯一ID(int 弟子id) { return 槽位(弟子id, 装备品种::饰品); }
bool 是否穿戴武器(int 弟子id) { return 已穿戴(弟子id, 装备品种::武器); }
bool 是否穿戴衣服(int 弟子id) { return 已穿戴(弟子id, 装备品种::衣服); }
bool 是否穿戴饰品(int 弟子id) { return 已穿戴(弟子id, 装备品种::饰品); }
void 改变武器穿戴id(int 装备唯一ID, int 弟子id) { 穿戴(装备唯一ID, 弟子id, 装备品种::武器); }
void 改变衣服穿戴id(int 装备唯一ID, int 弟子id) { 穿戴(装备唯一ID, 弟子id, 装备品种::衣服); }
void 改变饰品穿戴id(int 装备唯一ID, int 弟子id) { 穿戴(装备唯一ID, 弟子id, 装备品种::饰品); }

// The item only selects the slot by its kind. The result is whatever is worn there, which may be
// another item.
int 返回当前弟子穿戴装备的唯一ID(int 装备唯一ID, int 弟子id) { return 槽位(弟子id, 品种(装备唯一ID)); }
// True for anything worn in the slot of that kind, not just for this item.
bool 判断该弟子是否穿戴装备(int 装备唯一ID, int 弟子id) { return 已穿戴(弟子id, 品种(装备唯一ID)); }
void 根据装备唯一ID装备弟子(int 装备唯一ID, int 弟子id) { 穿戴(装备唯一ID, 弟子id, 品种(装备唯一ID)); }

int 判断装备是否装备弟子并解绑(int 装备唯一ID) {
  for (const auto& d : 弟子List) {
    // Pointers to the fields, so that emptying a slot changes the record. The search ends at the
    // first match, on the premise that an item is worn in one place.
    for (int* slot : {&d->武器唯一ID, &d->衣服唯一ID, &d->饰品唯一ID}) {
      if (*slot != 装备唯一ID) continue;
      *slot = 空槽;
      return d->id;
    }
  }
  return -1;
}

bool 判断弟子武功槽位是否装备(int index武功槽位, int id弟子) {
  // Art slots are numbered 0 to 2; the range is tested first because the access below throws
  // outside it.
  if (index武功槽位 < 0 || index武功槽位 > 2) return false;
  return std::ranges::any_of(
      弟子List, [&](const 弟子Ptr& d) { return d->id == id弟子 && d->武功槽位id.at(index武功槽位) != 空槽; });
}

void set弟子武功槽位(int index武功槽位, int id弟子, int 武功唯一ID) {
  const auto d = 首个(id弟子);
  if (d && index武功槽位 >= 0 && index武功槽位 <= 2) d->武功槽位id.at(index武功槽位) = 武功唯一ID;
}

// Frees the first slot holding this art and returns the disciple's id, or −1 when nobody has it.
int 判断武功是否装备弟子并解绑(int 武功唯一ID) {
  for (const auto& d : 弟子List) {
    for (auto& slot : d->武功槽位id) {
      if (slot != 武功唯一ID) continue;
      slot = 空槽;
      return d->id;
    }
  }
  return -1;
}

// Does not ask whether the disciple is owned, so the caller must: a second entry would be added,
// and lookups by id would still find the first.
void add弟子(int id) {
  const auto d = get弟子Data(id);
  // The roster answers an unknown id with a record of id −1, which is caught here.
  if (d->id != id) return;
  engine::log("data.max_经验 == {}", d->max_经验);
  d->max_经验 = 根据等级返回当前Max_经验(d->等级);
  engine::log("data.max_经验 == {}   data.等级{}", d->max_经验, d->等级);
  d->max仙缘经验 = Tool仙缘经验处理::返回仙缘的max仙缘经验(d->仙缘等级);
  // The roster builds a new record at every call, so the stored one is shared with no other entry.
  弟子List.push_back(d);
}

void add弟子属性(int id弟子, 增加属性枚举 属性, float num) {
  const auto d = 首个(id弟子);
  if (!d) return;
  using E = 增加属性枚举;
  // The base stats are floats but move by whole points, cut towards zero: 12.9 adds 12 and −12.9
  // takes 12.
  const auto 整数 = [&](float& field) { field = std::max(0.0f, field + std::trunc(num)); };
  switch (属性) {
    case E::Hp: return 整数(d->Hp总);
    case E::ATK: return 整数(d->Atk总);
    case E::Def: return 整数(d->Def总);
    case E::NeiLi: return 整数(d->NeiL总);
    case E::破招: return 加整数(d->破招, num);
    case E::躲闪: return 加整数(d->躲闪, num);
    case E::暴击: return 加整数(d->暴击, num);
    case E::格挡: return 加整数(d->格挡, num);
    case E::命中: return 加整数(d->命中, num);
    case E::防暴: return 加整数(d->防暴, num);
    case E::攻击透击: return 加小数(d->攻击透击, num);
    case E::内力透击: return 加小数(d->内力透击, num);
    case E::防御透击: return 加小数(d->防御透击, num);
    case E::耐攻透: return 加小数(d->耐攻透, num);
    case E::耐内透: return 加小数(d->耐内透, num);
    case E::耐防透: return 加小数(d->耐防透, num);
    case E::血透: return 加小数(d->血透, num);
    case E::血穿: return 加小数(d->血穿, num);
    case E::天攻: return 加整数(d->天攻, num);
    case E::地攻: return 加整数(d->地攻, num);
    case E::人攻: return 加整数(d->人攻, num);
    case E::天防: return 加整数(d->天防, num);
    case E::地防: return 加整数(d->地防, num);
    case E::人防: return 加整数(d->人防, num);
    case E::精妙: return 加整数(d->精妙, num);
    case E::急迅: return 加整数(d->急迅, num);
    case E::劲力: return 加整数(d->劲力, num);
    case E::拆招: return 加整数(d->拆招, num);
    case E::勘破: return 加整数(d->勘破, num);
    case E::卸力: return 加整数(d->卸力, num);
    case E::潜力值: return 加整数(d->潜力值, num);
  }
}

void 记录弟子消耗记录(int id弟子, 消耗枚举 消耗, int mum) {
  遍历同id(id弟子, [&](弟子Data& d) {
    auto& c = d.消耗;
    switch (消耗) {
      case 消耗枚举::培养丹: c.培养丹 += mum; break;
      case 消耗枚举::潜力值: c.潜力值 += mum; break;
      case 消耗枚举::小还丹: c.小还丹 += mum; break;
      case 消耗枚举::大还丹: c.大还丹 += mum; break;
      case 消耗枚举::固元丹: c.固元丹 += mum; break;
      case 消耗枚举::根骨石: c.根骨石 += mum; break;
      case 消耗枚举::魂魄: c.num_武学消耗弟子魂魄 += mum; break;
      // These two kinds leave no count here.
      case 消耗枚举::无:
      case 消耗枚举::易筋: break;
    }
  });
}

// At the last level the table has no next threshold: the level stays, and the experience stays in hand.
void add弟子经验值(int id, int exp) {
  const auto d = 首个(id);
  if (!d) return;
  // The running total only gathers; level-ups are paid from Now_经验 alone.
  d->总经验值 += exp;
  d->Now_经验 += exp;
  // One gain can bring several levels: 250 experience at level 1 with nothing in hand leads to
  // level 3, with 50 left and 30 potential gained. The level test also keeps the lookup below
  // inside the table.
  while (d->Now_经验 >= d->max_经验 && d->等级 < 最高等级) {
    add弟子升级记录(id);
    // The old threshold must be subtracted before the next level's replaces it.
    d->Now_经验 -= d->max_经验;
    ++d->等级;
    d->max_经验 = 根据等级返回当前Max_经验(d->等级);
    d->Hp总 += d->血量成长;
    d->Atk总 += d->攻击成长;
    d->Def总 += d->防御成长;
    d->NeiL总 += d->内力成长;
    d->潜力值 += 每级潜力;
  }
  // One report after the loop is enough: conditions are met by reaching a value or passing it, so
  // levels skipped on the way count too.
  更新当前易筋领悟状态(id, 易筋更新枚举::弟子等级, float(d->等级));
}

// Called once per level gained, so the count adds up over several gains until 重置记录升级.
void add弟子升级记录(int id弟子_) {
  const auto found = std::ranges::find(记录升级, id弟子_, &弟子升级记录::id弟子);
  if (found == 记录升级.end()) return 记录升级.push_back({id弟子_, 1, true});
  found->是否升级 = true;
  ++found->一次升几级;
}

// Returns a copy; a disciple without an entry reads as 0 levels and no level-up.
弟子升级记录 get弟子升级记录(int id弟子_) {
  const auto found = std::ranges::find(记录升级, id弟子_, &弟子升级记录::id弟子);
  return found == 记录升级.end() ? 弟子升级记录{} : *found;
}

void 重置记录升级() { 记录升级.clear(); }

void 更新当前易筋领悟状态(int id弟子, 易筋更新枚举 kind, float value) {
  const auto d = 首个(id弟子);
  if (!d) return;
  for (auto& stage : d->弟子易筋数据) {
    // The condition's kind, its threshold and its met flag share the index i, so the three lists
    // must stay equally long.
    for (std::size_t i = 0; i < stage.满足条件类型.size(); ++i) {
      // Flags are set and never cleared here. A stage asking for level 20 and layer 2 keeps the
      // first flag while it waits for the second.
      if (stage.满足条件类型.at(i) == kind && value >= stage.满足数值.at(i)) stage.是否满足条件.at(i) = true;
    }
    // Only a stage still 未领悟 is moved, so later reports cannot set back one that has gone further.
    if (stage.易筋修炼情况 == 易筋满足枚举::未领悟 && 更新领悟状态(stage)) stage.易筋修炼情况 = 易筋满足枚举::领悟;
  }
}

// Only tests the flags and changes nothing. A stage without conditions passes, as all_of is true
// for an empty list.
bool 更新领悟状态(const 易筋data& stage) { return std::ranges::all_of(stage.是否满足条件, std::identity{}); }

void add当前属性(培养data data) { 培养属性List.push_back(data); }
bool 返回是否有当前属性(培养data data) { return std::ranges::find(培养属性List, data) != 培养属性List.end(); }

// Matches both stats in their roles, so {1, 2} does not remove {2, 1}. Only the first equal pair
// goes.
void 自动培养清除当前属性(培养data data) {
  const auto found = std::ranges::find(培养属性List, data);
  if (found != 培养属性List.end()) 培养属性List.erase(found);
}

void clear培养属性数据() { 培养属性List.clear(); }

// An unknown code reads as 0, which 判断当前是否培养完成 takes as a stat with nothing left to pay.
float 根据培养num返回弟子攻防血内(int id, int num_) {
  const auto d = getId获取当前已有弟子(id);
  switch (num_) {
    case 1: return d->Hp总;
    case 2: return d->Atk总;
    case 3: return d->Def总;
    case 4: return d->NeiL总;
    default: return 0;
  }
}

// A remainder below 1 cannot pay, because base stats move by whole points. With no pairs chosen
// the answer is true.
bool 判断当前是否培养完成(int id弟子) {
  return std::ranges::none_of(
      培养属性List, [&](const 培养data& pair) { return 根据培养num返回弟子攻防血内(id弟子, pair.减少属性) >= 1; });
}

int 根据丹药id返回服用数量(int /*id弟子*/, int /*id丹药*/) { return 0; }
int 根据丹药id返回服用上限(int /*id弟子*/, int /*id丹药*/) { return 0; }
std::string 根据丹药id返回服用列表显示(int /*id弟子*/, int /*id丹药*/) { return ""; }
bool 丹药是否超过上限(int /*id弟子*/, int /*id丹药*/) { return false; }
void 服用记录丹药(int /*id弟子*/, int /*id丹药*/) {}

void 创建主角(int /*性别*/, int /*武功*/, const std::string& /*名字*/) {}

// The keys still name their disciples in the older numbering.
void add测试魂魄() {
  add弟子魂魄(换算旧弟子id(10006), 2);
  add弟子魂魄(换算旧弟子id(10007), 5);
}

void add测试魂魄1() {
  add弟子魂魄(换算旧弟子id(10052), 2);
  add弟子魂魄(换算旧弟子id(10069), 5);
}

void 测试所有弟子增加经验() {
  // Walks a copy of the pointers, so the loop does not depend on the list staying unchanged. At
  // 100 a level, 1000 experience is ten levels for a disciple up to level 290.
  for (const auto& d : std::vector(弟子List)) add弟子经验值(d->id, 1000);
}

}  // namespace 弟子Model
