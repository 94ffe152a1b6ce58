// Using an item from the bag: the six requests, and what their replies change. The bag screen chooses among them.
// Each tells whether the item was used.
#pragma once

#include "core/net/reply.h"

class 道具使用 {
 public:
  int 当前使用道具id = 0;
  int 使用道具num = 1;
  int 选择的道具序号 = 0;  // Among a choice box's options.

  bool 向服务器发送使用礼包() const;
  bool 使用礼包返回处理(Reply reply) const;

  // Whatever restores a pool or adds 功力.
  bool 向服务器发送使用鸡丹精() const;
  bool 使用鸡丹精返回处理(Reply reply) const;

  bool 向服务器发送使用材料包() const;
  bool 使用材料包返回处理(Reply reply) const;

  // Each chest takes a key, whichever of the two was chosen.
  bool 向服务器发送使用金钥匙箱子() const;
  bool 使用金钥匙箱子返回处理(Reply reply) const;

  bool 向服务器发送使用盒子() const;
  bool 使用盒子返回处理(Reply reply) const;

  bool 向服务器发送使用选择道具() const;
  bool 使用选择道具返回处理(Reply reply) const;
};
