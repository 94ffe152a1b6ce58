/*
 * Keeps the list of owned arts in step with the server, answers lookups on it, and counts insight
 * points as bag items. A count goes through 最新数量, which gives a raised reread flag the chance to
 * fetch the list again, while the row and id lookups take the list as it stands. Screens therefore
 * ask for a count first and for rows after it. Local gains raise the flag, and local removals edit
 * the list directly.
 */
#include "equipment/arts/art_store.h"

#include <tuple>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "engine/checked.h"
#include "shell/bag/bag_store.h"

namespace 武功数据C {
namespace {

using 武功Config::心得类型;

struct 心得道具 {
  心得类型 类型;
  int 金色, 紫色, 蓝色;
};

// The same item as the gold 攻 entry below, used when a type has no entry in the table.
constexpr int 默认心得id = 9;
constexpr 心得道具 心得道具表[] = {
    {心得类型::攻, 9, 263, 269},     //
    {心得类型::防, 10, 264, 270},    //
    {心得类型::内, 11, 265, 271},    //
    {心得类型::内血, 48, 266, 272},  //
    {心得类型::攻血, 49, 267, 273},  //
    {心得类型::防血, 50, 268, 274},
};

constexpr std::string_view 读取失败提示 = "网络波动,读取仙法列表未成功,请稍后重试";

// A next page of 0 or less ends the reading. Failure is passed up as a page result, and 向服务器读取武功列表
// then reports it once for the whole read.
NextPage 武功列表返回处理(Reply reply, 武功列表& 已读) {
  if (!回复成功(reply, 静默)) return NextPage::failed();
  const int 下一页 = owned::readPage(reply, 已读);
  return 下一页 > 0 ? NextPage::at(下一页) : NextPage::none();
}

bool 已抽出武功列表返回处理(Reply reply) {
  if (!回复成功(reply, 读取失败提示)) return false;
  已获得武功列表 = owned::readKinds(reply);
  return true;
}

bool 指定武功数值属性返回处理(Reply reply) {
  if (!回复成功(reply, 读取失败提示)) return false;
  const int id = reply.i16();
  // The braces matter: they fix the reads to run left to right, in the order of the reply. As
  // arguments in parentheses they could run in any order and mix up the fields.
  const 武功Config::武功数值数据 数值{
      reply.u8(), reply.i32(), reply.i32(),  // Base
      reply.u8(), reply.i32(), reply.i32(),  // Panel, primary
      reply.u8(), reply.i32(), reply.i32(),  // Panel, secondary
      reply.u8(), reply.f32(), reply.f32(),  // Percentage
  };
  武功Config::添加武功数值配置项(std::to_string(id), 数值);
  return true;
}

void 指定武功秘诀返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,读取仙法秘诀未成功,请稍后重试")) return;
  // The reply names its art, so the record is looked up by that id and may be null if the art has
  // left the list.
  const auto 武功 = 通过唯一ID返回武功运行Data(reply.i64());
  const std::array 秘诀{reply.i64(), reply.i64(), reply.i64()};

  if (!武功) return;
  武功->秘诀唯一ID = 秘诀;
  武功->读取过秘诀 = true;
}

武功列表 某品质武功(品质 武功品质) {
  return owned::where(拥有武功List, [&](const 武功运行Data& 武功) { return 武功.品质() == 武功品质; });
}

// Takes the view as a function, not as a finished list, so that the filter runs after the refresh
// and counts the new records.
int 最新数量(武功列表 (*视图)()) {
  需要重新读取武功list.refresh([] { return 向服务器读取武功列表(); });
  return engine::count(视图());
}

// 列表选中行 is a row of this same filtered list. With one unworn level-1 art at row 0, a selected row
// of 0 gives false and −1 gives true.
bool 有可转化武功(const 武功列表& 列表, int 列表选中行) {
  for (int 行 = 0; 行 < engine::count(列表); ++行) {
    const auto& 武功 = *列表.at(行);
    if (行 != 列表选中行 && 武功.武功等级 == 1 && !武功.已穿戴()) return true;
  }
  return false;
}

bool CompareTo武功(const std::shared_ptr<武功运行Data>& a, const std::shared_ptr<武功运行Data>& b) {
  // The levels are swapped between the two sides to put the higher first: for levels 5 and 3 in
  // the same slot and quality, 3 < 5 places the level-5 art ahead.
  return std::tuple(a->装备的阵容位置, a->品质(), b->武功等级) < std::tuple(b->装备的阵容位置, b->品质(), a->武功等级);
}

}  // namespace

bool 向服务器读取武功列表(int 读取序号) {
  const auto 请求 = [](int 页) { return Frame(188).i32(页).u8(0); };
  if (!owned::readAll(拥有武功List, 读取序号, 请求, 武功列表返回处理)) return 失败(读取失败提示);
  // Rows are looked up by position, so the new list is sorted before a caller can ask for one.
  武功排序方法();
  return true;
}

bool 向服务器读取已抽出武功列表() { return 已抽出武功列表返回处理(服务器请求C::提交byte(Frame(255, 59).u8(0))); }

// A failed reply adds no row, and get武功数值Data then fails on the missing key.
void 向服务器读取指定武功数值(int 武功ID) {
  指定武功数值属性返回处理(服务器请求C::提交byte(Frame(255, 82).i16(武功ID).u8(0)));
}

void 向服务器读取指定武功秘诀(std::int64_t 唯一ID) {
  指定武功秘诀返回处理(服务器请求C::提交byte(Frame(255, 103).i64(唯一ID).u8(0)));
}

武功列表 拥有甲武功list() { return 某品质武功(品质::金色); }
武功列表 拥有乙武功list() { return 某品质武功(品质::紫色); }
武功列表 拥有丙武功list() { return 某品质武功(品质::蓝色); }

int 获得拥有武功数量() {
  return 最新数量([] { return 拥有武功List; });
}
int 获得甲武功数量() { return 最新数量(拥有甲武功list); }
int 获得乙武功数量() { return 最新数量(拥有乙武功list); }
int 获得丙武功数量() { return 最新数量(拥有丙武功list); }

std::shared_ptr<武功运行Data> 根据序号获得一个武功data(int 序号) { return owned::row(拥有武功List, 序号); }
std::shared_ptr<武功运行Data> 根据序号获得甲武功data(int 序号) { return owned::row(拥有甲武功list(), 序号); }
std::shared_ptr<武功运行Data> 根据序号获得乙武功data(int 序号) { return owned::row(拥有乙武功list(), 序号); }
std::shared_ptr<武功运行Data> 根据序号获得丙武功data(int 序号) { return owned::row(拥有丙武功list(), 序号); }

std::shared_ptr<武功运行Data> 通过唯一ID返回武功运行Data(std::int64_t 唯一ID) {
  return owned::first(拥有武功List, [&](const 武功运行Data& 武功) { return 武功.唯一ID == 唯一ID; });
}

// The blank record is not in the list, so changes to it are lost. Its defaults are unworn with
// empty slots, which lets the two checks on wearing below do without a null test.
std::shared_ptr<武功运行Data> 根据唯一ID获得一个武功data(std::int64_t 唯一ID) {
  const auto 武功 = 通过唯一ID返回武功运行Data(唯一ID);
  return 武功 ? 武功 : std::make_shared<武功运行Data>();
}

int 根据唯一ID返回武功品质(std::int64_t 唯一ID) {
  const auto 武功 = 通过唯一ID返回武功运行Data(唯一ID);
  return 武功 ? static_cast<int>(武功->品质()) : -1;
}

std::string 根据唯一ID返回武功名字(std::int64_t 唯一ID) {
  const auto 武功 = 通过唯一ID返回武功运行Data(唯一ID);
  return 武功 ? 武功Config::查看元数据(武功->Id).武功名字 : "";
}

int 根据唯一ID返回武功等级(std::int64_t 唯一ID) {
  const auto 武功 = 通过唯一ID返回武功运行Data(唯一ID);
  return 武功 ? 武功->武功等级 : -1;
}

int 根据武功唯一IDGet武功id(std::int64_t 唯一ID) {
  const auto 武功 = 通过唯一ID返回武功运行Data(唯一ID);
  return 武功 ? 武功->Id : -1;
}

bool 判断武功是否穿戴(std::int64_t 唯一ID) { return 根据唯一ID获得一个武功data(唯一ID)->已穿戴(); }

bool 判断武功是否穿戴秘诀(std::int64_t 唯一ID) {
  // One filled slot is enough to differ from the three empty ones.
  return 根据唯一ID获得一个武功data(唯一ID)->秘诀唯一ID != 武功Config::初始化秘诀id();
}

bool 判断武功是否拥有(int 武功ID) {
  return std::ranges::any_of(拥有武功List, [&](const auto& 武功) { return 武功->Id == 武功ID; });
}

bool 是否可以转化全部1级丙武功(int 列表选中行) { return 有可转化武功(拥有丙武功list(), 列表选中行); }
bool 是否有可以转化的1级紫武功(int 列表选中行) { return 有可转化武功(拥有乙武功list(), 列表选中行); }

void add武功(int id武功) {
  需要重新读取武功list = true;
  owned::noteKind(已获得武功列表, id武功);
}

// One noted kind and one raised flag cover a gain of any size, so the number is not needed.
void add一定数量武功(int id武功, int /*num*/) { add武功(id武功); }

// An id that is not owned looks up as null, which matches no record, so nothing is removed.
void 通过id去除武功(std::int64_t 唯一ID) { std::erase(拥有武功List, 通过唯一ID返回武功运行Data(唯一ID)); }
void 分解武功(const 武功运行Data& data武功) { 通过id去除武功(data武功.唯一ID); }

void 分解白板武功(int 武功id) {
  const auto 是白板 = [&](const 武功运行Data& 武功) { return 武功.Id == 武功id && 武功.武功等级 < 2; };
  // Levels 0 and 1 both qualify, and the first match in list order goes.
  std::erase(拥有武功List, owned::first(拥有武功List, 是白板));
}

void 武功排序方法() { std::ranges::stable_sort(拥有武功List, CompareTo武功); }

// For example, 防 in purple gives 264. A quality that is neither gold nor purple takes the blue
// column.
int 根据类型品质获得心得id(心得类型 类型, 品质 武功品质) {
  const auto 行 = std::ranges::find(心得道具表, 类型, &心得道具::类型);
  if (行 == std::end(心得道具表)) return 默认心得id;
  if (武功品质 == 品质::金色) return 行->金色;
  return 武功品质 == 品质::紫色 ? 行->紫色 : 行->蓝色;
}

// 更新心得 takes the new total, not the change: with 5 held and 3 gained it is given 8.
void add心得(心得类型 类型, 品质 武功品质, int num) {
  更新心得(类型, 武功品质, 背包config::根据ID获取背包道具数量(根据类型品质获得心得id(类型, 武功品质)) + num);
}

void 更新心得(心得类型 类型, 品质 武功品质, int num) {
  背包config::修改物品数量(根据类型品质获得心得id(类型, 武功品质), num);
}

bool 判断心得是否满足(心得类型 类型, 品质 武功品质, int 消耗数量) {
  return 背包config::根据ID获取背包道具数量(根据类型品质获得心得id(类型, 武功品质)) >= 消耗数量;
}

}  // namespace 武功数据C
