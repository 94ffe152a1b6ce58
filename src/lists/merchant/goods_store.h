// The merchant's shelf as the server last sent it, and buying from it. A request that fails shows nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "engine/properties.h"
#include "lists/merchant/goods_table.h"

class 商贾运行data : public engine::Record {
 public:
  int 商贾ID = 0;  // The key into 商贾config::配置list.
  int 物品ID = 0;
  int 今日已购次数 = 0;

  int 售价() const { return 元数据().售价(今日已购次数); }
  int 总价(int 数量) const;  // Of the next so many, each at its own step of the ladder.
  int 剩余次数() const;
  std::string 今日剩余次数() const;
  std::string 物品名称() const;

  const engine::Properties& properties() const override;

 private:
  const 商贾config::商品结构& 元数据() const { return 商贾config::配置list.at(商贾ID); }
};

namespace 商贾config {

inline std::vector<std::shared_ptr<商贾运行data>> 商贾运行list;

bool 向服务器读取商贾信息();
bool 向服务器读取商贾购买(商贾运行data& 商品, int 购买数量);
bool 商贾购买返回处理(Reply reply, 商贾运行data& 商品, int 购买数量);

// An event's packs are sold under a request of their own. Either reads the packs again afterwards.
bool 向服务器发送购买礼包(int 购买礼包ID, int 购买数量);
bool 向服务器发送购买活动礼包(int 购买礼包ID, int 购买数量);

}  // namespace 商贾config
