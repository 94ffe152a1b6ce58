// The qi store's four paged reads.
#include <algorithm>

#include "core/net/gateway.h"
#include "qi/qi_store.h"

namespace 真气数据 {
namespace {

enum class 读取 { 真气列表 = 25, 锁定状态 = 113, 进阶等级 = 189, 碎片列表 = 208 };

// Every page is a count, that many records, and the index of the next page.
bool 读取全部页(读取 内容, const std::function<void(Reply&)>& 读取一条) {
  return readPages(0, [&](int 读取序号) {
    auto reply = 服务器请求C::提交byte(Frame(255, static_cast<int>(内容)).i32(读取序号).u8(0));
    if (!reply.ok()) {
      网络波动();
      return NextPage::failed();
    }
    for (int 剩余 = reply.i16(); 剩余 > 0; --剩余) 读取一条(reply);
    const int 下一页 = reply.i32();
    const bool 读完 = 内容 == 读取::碎片列表 ? 下一页 < 1 : 下一页 == 0;
    return 读完 ? NextPage::none() : NextPage::at(下一页);
  });
}

bool 读取真气(std::vector<真气>& 列表) {
  return 读取全部页(读取::真气列表, [&](Reply& reply) {
    列表.push_back(std::make_shared<真气运行Data>(真气运行Data{reply.i64(), reply.u8(), reply.u8(), reply.u8()}));
  });
}

// Locks and advance levels both come as an id and one byte. An id that is not in the list is skipped.
bool 读取字段(读取 内容, int 真气运行Data::*字段, const std::vector<真气>& 列表) {
  return 读取全部页(内容, [&](Reply& reply) {
    const auto 位置 = std::ranges::find(列表, reply.i64(), &真气运行Data::唯一ID);
    const int 值 = reply.u8();
    if (位置 != 列表.end()) (**位置).*字段 = 值;
  });
}

}  // namespace

bool 向服务器读取真气列表() {
  std::vector<真气> 列表;
  const bool 读完 = 读取真气(列表) && 读取字段(读取::锁定状态, &真气运行Data::锁定状态, 列表) &&
                    读取字段(读取::进阶等级, &真气运行Data::真气进阶等级, 列表);
  if (!读完) return false;

  真气列表 = std::move(列表);
  真气排序方法();
  初始筛选真气List();
  return true;
}

bool 向服务器读取真气碎片列表() {
  std::vector<真气碎片data> 列表;
  if (!读取全部页(读取::碎片列表, [&](Reply& reply) { 列表.push_back({reply.i16(), reply.i32()}); })) return false;

  真气碎片列表.clear();
  for (const auto& 碎片 : 列表) 更新真气碎片(碎片.id, 碎片.数量);
  return true;
}

}  // namespace 真气数据
