// The qi store's four paged reads.
#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "qi/qi_store.h"

namespace 真气数据 {
namespace {

enum class 读取 { 真气列表 = 25, 锁定状态 = 113, 进阶等级 = 189, 碎片列表 = 208 };

// All four ask for one page in the same frame, from the index that the page before named.
Reply 读取一页(读取 内容, int 读取序号) {
  return 服务器请求C::提交byte(Frame(255, static_cast<int>(内容)).i32(读取序号).u8(0));
}

// The pages of qi, locks and advance levels end at 0; a negative index is another page.
NextPage 下一页(Reply& reply) {
  const int 读取序号 = reply.i32();
  return 读取序号 == 0 ? NextPage::none() : NextPage::at(读取序号);
}

NextPage 真气列表返回处理(Reply reply, std::vector<真气>& 已读) {
  if (!回复成功(reply)) return NextPage::failed();
  for (int 剩余 = reply.i16(); 剩余 > 0; --剩余) {
    已读.push_back(std::make_shared<真气运行Data>(真气运行Data{reply.i64(), reply.u8(), reply.u8(), reply.u8()}));
  }
  return 下一页(reply);
}

// Locks and advance levels both come as an id and one byte. An id that is not in the list is skipped.
NextPage 写入字段(Reply& reply, int 真气运行Data::*字段, const std::vector<真气>& 列表) {
  if (!回复成功(reply)) return NextPage::failed();
  for (int 剩余 = reply.i16(); 剩余 > 0; --剩余) {
    const auto 位置 = std::ranges::find(列表, reply.i64(), &真气运行Data::唯一ID);
    const int 值 = reply.u8();
    if (位置 != 列表.end()) (**位置).*字段 = 值;
  }
  return 下一页(reply);
}

NextPage 真气锁定状态返回处理(Reply reply, const std::vector<真气>& 列表) {
  return 写入字段(reply, &真气运行Data::锁定状态, 列表);
}

NextPage 真气进阶等级返回处理(Reply reply, const std::vector<真气>& 列表) {
  return 写入字段(reply, &真气运行Data::真气进阶等级, 列表);
}

// Unlike the others, the fragment pages end at any index below 1.
NextPage 真气碎片列表返回处理(Reply reply, std::vector<真气碎片data>& 已读) {
  if (!回复成功(reply)) return NextPage::failed();
  for (int 剩余 = reply.i16(); 剩余 > 0; --剩余) 已读.push_back({reply.i16(), reply.i32()});
  const int 读取序号 = reply.i32();
  return 读取序号 < 1 ? NextPage::none() : NextPage::at(读取序号);
}

bool 向服务器读取真气锁定状态(const std::vector<真气>& 列表) {
  return readPages(0, [&](int 读取序号) { return 真气锁定状态返回处理(读取一页(读取::锁定状态, 读取序号), 列表); });
}

bool 向服务器读取金色真气进阶等级(const std::vector<真气>& 列表) {
  return readPages(0, [&](int 读取序号) { return 真气进阶等级返回处理(读取一页(读取::进阶等级, 读取序号), 列表); });
}

}  // namespace

bool 向服务器读取真气列表() {
  std::vector<真气> 列表;
  const bool 读完 =
      readPages(0, [&](int 读取序号) { return 真气列表返回处理(读取一页(读取::真气列表, 读取序号), 列表); }) &&
      向服务器读取真气锁定状态(列表) && 向服务器读取金色真气进阶等级(列表);
  if (!读完) return false;

  真气列表 = std::move(列表);
  真气排序方法();
  初始筛选真气List();
  return true;
}

bool 向服务器读取真气碎片列表() {
  std::vector<真气碎片data> 列表;
  const auto 读一页 = [&](int 读取序号) { return 真气碎片列表返回处理(读取一页(读取::碎片列表, 读取序号), 列表); };
  if (!readPages(0, 读一页)) return false;

  真气碎片列表.clear();
  for (const auto& 碎片 : 列表) 更新真气碎片(碎片.id, 碎片.数量);
  return true;
}

}  // namespace 真气数据
