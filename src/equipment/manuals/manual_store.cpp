/*
 * Reads the manuals page by page, sorts them, and serves them to lists as a count and a row at a
 * time. The counts and 初始指定武功秘诀List act on the reread flag while the row functions do not, so a
 * list has to count before it asks for rows.
 */
#include "equipment/manuals/manual_store.h"

#include <tuple>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "engine/checked.h"

namespace 秘诀数据C {
namespace {

NextPage 秘诀列表返回处理(Reply reply, 秘诀列表& 已读) {
  if (!回复成功(reply, 静默)) return NextPage::failed();
  const int 下一页 = owned::readPage(reply, 已读);
  // A reply that names page 2 leads on to it; 0 or less ends the reading.
  return 下一页 > 0 ? NextPage::at(下一页) : NextPage::none();
}

秘诀列表 某品质秘诀(品质 秘诀品质) {
  return owned::where(拥有秘诀List, [&](const 拥有秘诀Data& 秘诀) { return 秘诀.品质 == 秘诀品质; });
}

void 按需重读() {
  需要重新读取秘诀list.refresh([] { return 向服务器读取秘诀列表(); });
}

// Takes the view as a function so that it is filtered after the reread, not out of the old list.
int 最新数量(秘诀列表 (*视图)()) {
  按需重读();
  return engine::count(视图());
}

bool CompareTo秘诀(const std::shared_ptr<拥有秘诀Data>& a, const std::shared_ptr<拥有秘诀Data>& b) {
  // Compares downwards. The first key is the wearing art's id, so manuals worn by one art stand
  // together and unworn ones, at −1, come after them: 12, 7, −1.
  return std::tuple(a->秘诀装备的武功ID, a->拥有武功(), a->品质) >
         std::tuple(b->秘诀装备的武功ID, b->拥有武功(), b->品质);
}

}  // namespace

bool 向服务器读取秘诀列表(int 读取序号) {
  const auto 请求 = [](int 页) { return Frame(255, 102).i32(页).u8(0); };
  if (!owned::readAll(拥有秘诀List, 读取序号, 请求, 秘诀列表返回处理)) return 失败("网络波动,请稍后重试");
  秘诀排序方法();
  return true;
}

秘诀列表 拥有甲秘诀list() { return 某品质秘诀(品质::金色); }
秘诀列表 拥有乙秘诀list() { return 某品质秘诀(品质::紫色); }
秘诀列表 拥有丙秘诀list() { return 某品质秘诀(品质::蓝色); }

int 获得拥有秘诀数量() {
  return 最新数量([] { return 拥有秘诀List; });
}
int 获得甲秘诀数量() { return 最新数量(拥有甲秘诀list); }
int 获得乙秘诀数量() { return 最新数量(拥有乙秘诀list); }
int 获得丙秘诀数量() { return 最新数量(拥有丙秘诀list); }

void 初始指定武功秘诀List(int 当前武功ID) {
  按需重读();
  指定武功秘诀list_ = owned::where(拥有秘诀List, [&](const 拥有秘诀Data& 秘诀) { return 秘诀.武功ID == 当前武功ID; });
}

int 获得指定武功秘诀数量() { return engine::count(指定武功秘诀list_); }

std::shared_ptr<拥有秘诀Data> 根据序号获得秘诀data(int 序号) { return owned::row(拥有秘诀List, 序号); }
std::shared_ptr<拥有秘诀Data> 根据序号获得甲秘诀data(int 序号) { return owned::row(拥有甲秘诀list(), 序号); }
std::shared_ptr<拥有秘诀Data> 根据序号获得乙秘诀data(int 序号) { return owned::row(拥有乙秘诀list(), 序号); }
std::shared_ptr<拥有秘诀Data> 根据序号获得丙秘诀data(int 序号) { return owned::row(拥有丙秘诀list(), 序号); }
std::shared_ptr<拥有秘诀Data> 根据序号获得指定武功秘诀data(int 序号) { return owned::row(指定武功秘诀list_, 序号); }

std::shared_ptr<拥有秘诀Data> 根据唯一ID获得秘诀data(std::int64_t 唯一ID) {
  return owned::first(拥有秘诀List, [&](const 拥有秘诀Data& 秘诀) { return 秘诀.唯一ID == 唯一ID; });
}

void 秘诀排序方法() { std::ranges::stable_sort(拥有秘诀List, CompareTo秘诀); }

}  // namespace 秘诀数据C
