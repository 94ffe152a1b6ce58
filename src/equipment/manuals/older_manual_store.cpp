/*
 * Keeps the manuals and the stacks of pages in memory and turns a full stack into a manual through
 * the server. A stack is found by its id, a manual by the 唯一ID it gets when added. An art's slot
 * holds that 唯一ID and the manual holds the art's in turn, so taking one off needs both 回收
 * functions.
 */
#include "equipment/manuals/older_manual_store.h"

#include "core/net/answer.h"
#include "core/ui/atlas.h"
#include "core/ui/ui_manager.h"
#include "engine/log.h"
#include "shell/bag/bag_store.h"

using 秘诀Config::秘诀残页;

std::string 秘诀残页::T进度() const { return fmt::format("{}/{}", 数量, 秘诀管理器::合成满足数量); }

const engine::Properties& 秘诀残页::properties() const {
  static const auto table = engine::propertiesOf<秘诀残页>({{"名字", &秘诀残页::名字}, {"T进度", &秘诀残页::T进度}});
  return table;
}

float 秘诀运行Data::提升比例() const {
  const auto 配置 = 秘诀Config::Get秘诀data(id);
  return 配置.提升比例 + 配置.升级提升;
}

std::string 秘诀运行Data::T效果加成() const {
  const auto 配置 = 秘诀Config::Get秘诀data(id);
  return "效果:" + 配置.介绍加成属性 + engine::toText(提升比例()) + (配置.是否百分比提升 ? "%" : "");
}

const engine::Properties& 秘诀运行Data::properties() const {
  static const auto table = engine::propertiesOf<秘诀运行Data>({
      {"秘诀名字", &秘诀运行Data::秘诀名字},
      {"进阶等级", &秘诀运行Data::进阶等级},
      {"提升比例", &秘诀运行Data::提升比例},
      {"T效果加成", &秘诀运行Data::T效果加成},
  });
  return table;
}

namespace 秘诀管理器 {
namespace {

std::shared_ptr<秘诀残页> Get残本(int id) {
  return owned::first(秘诀残页List, [&](const 秘诀残页& 残页) { return 残页.id == id; });
}

bool 合成返回处理(Reply reply, int id) {
  if (!回复成功(reply, "合成失败!")) return false;
  // The reply carries the pages left, which replace the local count. A failed request returns
  // above and changes neither list.
  更新秘诀残页(id, reply.i32());
  add武功秘诀(id);
  return true;
}

}  // namespace

// A missing stack counts as 0, so adding 5 makes a stack of 5, while a stack of 7 becomes 12.
void add秘诀残页(int id, int num) { 更新秘诀残页(id, Get残本数量(id) + num); }

void 更新秘诀残页(int id, int num) {
  auto 残页 = Get残本(id);
  // Creates the stack on first use, which keeps one stack per id. A stack set to 0 stays in the
  // list.
  if (!残页) 残页 = 秘诀残页List.emplace_back(std::make_shared<秘诀残页>());
  残页->id = id;
  残页->数量 = num;
}

int Get残本数量(int id) {
  const auto 残页 = Get残本(id);
  return 残页 ? 残页->数量 : 0;
}

bool 判断当前残本是否可合成(int id) { return Get残本数量(id) >= 合成满足数量; }

std::vector<ScrollData> 转化武功秘诀残本() {
  std::vector<ScrollData> 各行;
  for (const auto& 残页 : 秘诀残页List) {
    const bool 可合成 = 判断当前残本是否可合成(残页->id);
    各行.push_back({残页->id,
                    {残页->名字(), 残页->T进度(), 可合成 ? "合成" : ""},
                    {可合成 ? Sprite存储C::空白 : engine::Picture()}});
  }
  return 各行;
}

// The server tells the requests of command 142 apart by their length, so the id goes in 16 bits.
bool 合成武功秘诀(int id) { return 合成返回处理(服务器请求C::提交byte(Frame(142).i16(id).u8(0)), id); }

void add武功秘诀(int id) {
  auto 秘诀 = std::make_shared<秘诀运行Data>();
  秘诀->id = id;
  // The number is taken from the list before the new manual joins it.
  秘诀->唯一ID = owned::nextId(武功秘诀List);
  武功秘诀List.push_back(std::move(秘诀));
}

void add一定数量武功秘诀(int id, int num) {
  for (int i = 0; i < num; ++i) add武功秘诀(id);
}

std::shared_ptr<秘诀残页> 根据序号获得一个残页data(int 序号) { return owned::row(秘诀残页List, 序号); }
std::shared_ptr<秘诀运行Data> 根据序号获得一个秘诀data(int 序号) { return owned::row(武功秘诀List, 序号); }

std::shared_ptr<秘诀运行Data> 根据唯一ID获得一个秘诀data(std::int64_t 唯一ID) {
  return owned::first(武功秘诀List, [&](const 秘诀运行Data& 秘诀) { return 秘诀.唯一ID == 唯一ID; });
}

int 通过秘诀唯一ID返回秘诀id(std::int64_t 唯一ID) {
  const auto 秘诀 = 根据唯一ID获得一个秘诀data(唯一ID);
  return 秘诀 ? 秘诀->id : -1;
}

std::string 通过秘诀唯一ID返回秘诀name(std::int64_t 唯一ID) {
  return 秘诀Config::Get秘诀data(通过秘诀唯一ID返回秘诀id(唯一ID)).名字;
}

bool 判断武功的秘诀唯一ID是否包含(const 武功运行Data& data武功, int 秘诀id) {
  // Slots hold a 唯一ID, so each is resolved to its manual before the kinds are compared; one that
  // matches no manual counts as no match.
  return std::ranges::any_of(data武功.秘诀唯一ID, [&](std::int64_t 唯一ID) {
    const auto 秘诀 = 根据唯一ID获得一个秘诀data(唯一ID);
    return 秘诀 && 秘诀->id == 秘诀id;
  });
}

void 回收武功秘诀(std::int64_t 秘诀唯一ID, 武功运行Data& data武功) {
  const auto 槽位 = std::ranges::find(data武功.秘诀唯一ID, 秘诀唯一ID);
  // Clears the art's slot alone; the manual's own mark is left to 回收秘诀方法.
  if (槽位 == data武功.秘诀唯一ID.end()) engine::warn("回收失败  有错请查看");
  else *槽位 = 武功Config::空秘诀槽;
}

void 回收秘诀方法(std::int64_t 秘诀唯一ID) {
  if (const auto 秘诀 = 根据唯一ID获得一个秘诀data(秘诀唯一ID)) 秘诀->装备武功唯一ID = -1;
}

bool 判断进阶材料是否满足(int 进阶等级) {
  // Both must suffice: 30 and 1000 pass, 29 and 5000 do not.
  return 背包config::获取道具数量(武穆残卷id) >= get进阶所需武穆残卷(进阶等级) &&
         背包config::获取道具数量(水阁令id) >= get进阶所需水阁令(进阶等级);
}

}  // namespace 秘诀管理器
