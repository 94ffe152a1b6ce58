/*
 * Builds the table of kinds on demand and keeps the disciples of two grades made from it. A kind's
 * id is mapped to its roster number, the row is read and adjusted, and the result is cached; 新增
 * copies the start values from there into a new record, which the grade's map and list then share.
 * Levelling up reads the growths from the same cached kind. Souls are a plain count by id,
 * independent of the records.
 */
#include "firstgen/disciples/local_disciple_store.h"

#include <array>

#include <fmt/core.h>

#include "disciples/meridians/meridian_table.h"
#include "engine/log.h"
#include "firstgen/disciples/roster_rows.h"
#include "firstgen/equipment/equipment_manager.h"

namespace {

constexpr std::array 小经脉名称{"任脉", "冲脉", "带脉", "阴跷脉", "阳跷脉", "阴维脉", "阴维脉", "督脉"};

// 小经脉 counts from 0 and the table's keys from 1, so meridian 0 and acupoint 5 give the key "1_5".
std::string 穴位名(int 小经脉, int 穴位) {
  const auto 名 = 经脉config::经脉配置字典.find(fmt::format("{}_{}", 小经脉 + 1, 穴位));
  return 名 == 经脉config::经脉配置字典.end() ? "" : 名->second;
}

using 装备值 = float (*)(std::int64_t 唯一ID);

// Defence takes the items' levelled value alone, without refining or advancement.
int 面板(const 弟子运行Data& d, 装备值 装备, float 基础) {
  // The parts are added as floats and cut once at the end: an item of 10.6 on a base of 20.5 gives
  // 31, where cutting each part would give 30. Empty slots are passed on as −1, so the equipment
  // function must accept that.
  float s = 0.0f + 装备(d.武器唯一ID);
  s += 装备(d.饰品唯一ID);
  s += 装备(d.衣服唯一ID);
  return static_cast<int>(s + 基础);
}

}  // namespace

int 弟子运行Data::max经验() const { return 弟子数据C::根据等级返回当前Max_经验(弟子等级); }
int 弟子运行Data::天赋武功ID() const { return 弟子数据C::get弟子元Data(唯一ID).天赋武功id; }
int 弟子运行Data::面板攻击() const { return 面板(*this, 装备管理器::get装备总atk, 基础攻); }
int 弟子运行Data::面板防御() const { return 面板(*this, 装备管理器::get装备升级def, 基础防); }
int 弟子运行Data::面板血量() const { return 面板(*this, 装备管理器::get装备总hp, 基础血); }
int 弟子运行Data::面板内力() const { return 面板(*this, 装备管理器::get装备总neili, 基础内); }

std::string 弟子运行Data::当前已经激活小经脉名称() const {
  if (已经激活小经脉num < 0 || 已经激活小经脉num >= int(小经脉名称.size())) return "未知脉";
  return 小经脉名称.at(已经激活小经脉num);
}

std::string 弟子运行Data::已经激活穴位名() const {
  return 当前已经激活穴位num == 0 ? "" : 穴位名(已经激活小经脉num, 当前已经激活穴位num);
}

std::string 弟子运行Data::下个激活的穴位名() const {
  // A meridian has 30 acupoints, so with 30 opened there is no next one.
  return 当前已经激活穴位num + 1 >= 31 ? "" : 穴位名(已经激活小经脉num, 当前已经激活穴位num + 1);
}

std::string 弟子运行Data::上个激活的穴位名() const {
  // With one acupoint opened the previous would be number 0, which does not exist; with two it is
  // number 1.
  return 当前已经激活穴位num - 1 <= 0 ? "" : 穴位名(已经激活小经脉num, 当前已经激活穴位num - 1);
}

namespace 弟子数据C {
namespace {

constexpr int 每级潜力 = 20;

constexpr auto 等级升级经验 = [] {
  std::array<int, 最高等级> 表{};
  // Index i is the level less one, and the division drops its remainder: level 1 needs 55, level 2
  // needs 10 + 0 + 55 = 65, and level 3 needs 20 + 3 + 55 = 78.
  for (int i = 0; i < 最高等级; ++i) 表.at(i) = 10 * i + i * i * 4 / 5 + 55;
  return 表;
}();

// Where the table of kinds finds each character in the roster.
struct 编号映射 {
  int 起, 止, 名册起;
};
// Both ends of a range are included, and the ranges do not overlap.
constexpr std::array<编号映射, 9> 编号表{{
    {1000, 1001, 1000},
    {1002, 1002, 102},
    {1003, 1003, 1003},
    {1004, 1009, 104},
    {1010, 1040, 1010},
    {1059, 1099, 1059},
    {1100, 1126, 10100},
    {1201, 1209, 1041},
    {1250, 1258, 1050},
}};

// Id 1005 lies in the range from 1004, so it becomes 104 + 1 = 105; 1050 lies in none and gives
// −1.
int 名册编号(int id) {
  for (const auto& r : 编号表)
    if (id >= r.起 && id <= r.止) return r.名册起 + id - r.起;
  return -1;
}

// These read 甲 where the roster reads 神.
constexpr std::array 甲字介绍{1000, 1003, 1009, 1018, 1022, 1029, 1033, 1036, 1059, 1066, 1068,
                              1073, 1077, 1079, 1082, 1088, 1089, 1099, 1109, 1206, 1207};
constexpr std::array 甲字名字{1062, 1065, 1103, 1104};

std::string 神换甲(std::string text) {
  // The 3 is the length in bytes of 神 in UTF-8. The search goes on from the same place and still
  // ends, as 甲 does not match.
  for (auto at = text.find("神"); at != std::string::npos; at = text.find("神", at)) text.replace(at, 3, "甲");
  return text;
}

template <class Ids>
bool 列有(const Ids& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

std::map<int, 弟子Data> 弟子动态配置数据;

void 填入元数据(弟子Data& data, int id) {
  // An id without a roster row leaves the record untouched, with id 0 and no name.
  if (!弟子Model::填入名册行(data, 名册编号(id))) return;
  // The record carries the kind's id, not the roster's number: 1005 and not 105.
  data.id = id;
  if (id == 1009) data.名字 = "东方";
  if (列有(甲字名字, id)) data.名字 = 神换甲(data.名字);
  if (列有(甲字介绍, id)) data.弟子介绍 = 神换甲(data.弟子介绍);
  // Level 1 needs 55, so an each_经验 of 2 gives 110.
  data.max_经验 = 根据等级返回当前Max_经验(1) * data.each_经验;
  data.List弟子icon = {engine::Picture{"Player/" + std::to_string(id)}};
}

void 新增(int ID, std::map<int, std::shared_ptr<弟子运行Data>>& 容器,
          std::vector<std::shared_ptr<弟子运行Data>>& 列表) {
  if (容器.contains(ID)) return;
  const auto& 元 = get弟子元Data(ID);
  auto 记录 = std::make_shared<弟子运行Data>(弟子运行Data{.唯一ID = ID,
                                                          .弟子名字 = 元.名字,
                                                          .基础攻 = 元.初始攻,
                                                          .基础防 = 元.初始防,
                                                          .基础血 = 元.初始血,
                                                          .基础内 = 元.初始内});
  // Map and list must be filled together: one serves the lookup by id, the other the lookup by
  // position.
  容器[ID] = 记录;
  列表.push_back(记录);
}

std::shared_ptr<弟子运行Data> 在(const std::map<int, std::shared_ptr<弟子运行Data>>& 容器, int id) {
  const auto found = 容器.find(id);
  return found == 容器.end() ? nullptr : found->second;
}

std::shared_ptr<弟子运行Data> 第(const std::vector<std::shared_ptr<弟子运行Data>>& 列表, int 序号) {
  return 序号 >= 0 && 序号 < int(列表.size()) ? 列表.at(序号) : nullptr;
}

}  // namespace

弟子Data& get弟子元Data(int id) {
  if (const auto found = 弟子动态配置数据.find(id); found != 弟子动态配置数据.end()) return found->second;
  // The entry is made before it is filled, so an unknown id is cached too. A std::map does not
  // move its elements, so references handed out earlier stay valid as it grows.
  auto& data = 弟子动态配置数据[id];
  填入元数据(data, id);
  return data;
}

std::shared_ptr<弟子运行Data> 根据唯一ID获取弟子(int 唯一ID) {
  // The same kind may stand in both grades; its 乙 record is then reached only through the 乙
  // functions.
  if (auto 甲 = 在(甲弟子容器, 唯一ID)) return 甲;
  return 在(乙弟子容器, 唯一ID);
}

std::shared_ptr<弟子运行Data> 获取甲弟子运行数据(int id) { return 在(甲弟子容器, id); }
std::shared_ptr<弟子运行Data> 获取乙弟子运行数据(int id) { return 在(乙弟子容器, id); }
std::shared_ptr<弟子运行Data> 根据ID获取甲弟子(int 序号) { return 第(甲弟子列表, 序号); }
std::shared_ptr<弟子运行Data> 根据ID获取乙弟子(int 序号) { return 第(乙弟子列表, 序号); }
bool 查询乙弟子是否存在(int ID) { return 乙弟子容器.contains(ID); }

void 新增甲级弟子(int ID) { 新增(ID, 甲弟子容器, 甲弟子列表); }
void 新增乙级弟子(int ID) { 新增(ID, 乙弟子容器, 乙弟子列表); }

// Level 300 is the last index, 299. Level 0 turns into a huge index, so at throws for it as well.
int 根据等级返回当前Max_经验(int 等级) { return 等级升级经验.at(等级 - 1); }

// Raises one level and replaces the experience with what is left over: 60 points at level 1, which
// needs 55, call for 5 here. The caller repeats it for further levels and must stop at 最高等级, since
// max经验 throws beyond it.
void 根据唯一ID让弟子升1级(弟子运行Data& data, int 溢出经验值) {
  ++data.弟子等级;
  data.now经验 = 溢出经验值;
  data.潜力num += 每级潜力;
  const auto& 元 = get弟子元Data(data.唯一ID);
  data.基础攻 += 元.攻击成长;
  data.基础防 += 元.防御成长;
  data.基础血 += 元.血量成长;
  data.基础内 += 元.内力成长;
}

// The amounts are added, so negative ones take away, with no lower limit. An id in neither grade
// is ignored.
void 弟子修改属性相关(int 唯一ID, int 基础攻, int 基础防, int 基础血, int 基础内, int add潜力) {
  const auto 记录 = 根据唯一ID获取弟子(唯一ID);
  if (!记录) return;
  记录->潜力num += add潜力;
  记录->基础攻 += float(基础攻);
  记录->基础防 += float(基础防);
  记录->基础血 += float(基础血);
  记录->基础内 += float(基础内);
}

int 查询弟子魂魄数量byID(int ID) {
  const auto found = 弟子魂魄容器.find(ID);
  return found == 弟子魂魄容器.end() ? 0 : found->second;
}

// A kind not seen before starts from 0.
void 增加弟子魂魄(int ID, int num) { 弟子魂魄容器[ID] += num; }

void 消耗弟子魂魄(int ID, int num) {
  // Looks the kind up without creating it, so spending an unknown soul leaves no entry behind.
  const auto found = 弟子魂魄容器.find(ID);
  if (found == 弟子魂魄容器.end()) return engine::log("要减少的魂魄不存在{}", ID);
  found->second -= num;
  if (found->second < 0) engine::log("减少完魂魄数量为负数 {}", ID);
}

}  // namespace 弟子数据C
