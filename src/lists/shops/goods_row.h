// What the rows of the exchange shops have in common: the goods, and the texts that name and describe them.
#pragma once

#include <string>

#include "core/net/reward.h"
#include "core/ui/data_source.h"

struct 兑换商品行 : 运行data {
  int 兑换序号 = 0;  // Its place in the list, by which an exchange names it.
  int 兑换ID = 0;
  int 兑换类型 = 0;
  int 兑换数量 = 0;  // For a 武功秘诀, its bonus kind.

  奖励展示Data 商品() const { return {兑换类型, 兑换ID, 兑换数量}; }

  // What that many exchanges bring: `多次所得` of the goods.
  奖励列表 所得(int 次数) const;

  // Goods that their table lacks have no description.
  virtual std::string 兑换物名字() const;  // "名字 x3"
  virtual std::string T简介() const;
  virtual std::string 真气描述文字() const;
  std::string 秘诀加成文字() const;

  const engine::Properties& properties() const override;
};

// Gives the rows their 兑换序号.
void 编排兑换序号(const auto& 各行) {
  for (int 序号 = 0; const auto& 行 : 各行) 行->兑换序号 = 序号++;
}
