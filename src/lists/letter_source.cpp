/*
 * Lists the letters in the server's reply, then adds the archived ones whose IDs the reply did not
 * contain. A server letter is worded on demand from its type and parameters, while an archived one
 * is rebuilt from its stored ID and text.
 */
#include "lists/letter_source.h"

#include <algorithm>

#include "monetisation/notices/letter_archive.h"

namespace {

using 传书 = 传书数据::运行data_;

std::shared_ptr<传书> 读取传书(Reply& reply) {
  auto 信 = std::make_shared<传书>();
  信->传书ID = reply.i64();
  信->传书类型 = reply.u8();
  信->传书奖励List = 解析返回字节工具::通用奖励list返回处理(reply);
  信->特殊参数List = reply.list(reply.u8(), &Reply::i16);
  信->特殊参数strList = reply.list(reply.u8(), &Reply::text8);
  return 信;
}

std::shared_ptr<传书> 还原旧传书(const 传书Data::传书存储data& 记录) {
  auto 信 = std::make_shared<传书>();
  信->传书ID = 记录.传书id;
  信->传书内容old = 记录.传书内容;
  // Marked as claimed and read, so a restored letter shows neither a red dot nor a claim button.
  信->传书领取情况 = 1;
  信->是否已阅 = 信->旧传书 = true;
  return 信;
}

}  // namespace

const engine::Properties& 传书::properties() const {
  static const auto table = engine::propertiesOf<传书>({
      {"红点开启", &传书::红点开启},
      {"领取按钮开关", &传书::领取按钮开关},
      {"已阅开关", [](const 传书& 信) { return !信.红点开启(); }},
      {"传书内容", &传书::传书内容},
  });
  return table;
}

void 传书数据::设置返回数据_(Reply& reply) {
  const auto 服务器传书 = reply.list(reply.u16(), 读取传书);
  运行list.assign(服务器传书.begin(), 服务器传书.end());

  // The server goes on listing a letter without rewards after it has been read, and so archived.
  for (const auto& 记录 : 传书Data::存储的传书List) {
    if (std::ranges::count(服务器传书, 记录.传书id, &传书::传书ID) == 0) 运行list.push_back(还原旧传书(记录));
  }
}
