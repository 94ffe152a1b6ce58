// An owned manual: one bonus for one kind of art, which can wear it in one of three slots.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/reply.h"
#include "data/manual_bonus.h"
#include "engine/properties.h"

struct 拥有秘诀Data : engine::Record {
  std::int64_t 唯一ID = 0;
  int 武功ID = 0;
  ::品质 品质{};
  秘诀加成 秘诀加成类型{};
  int 秘诀进阶数 = 0;                  // Above 1 counts as trained.
  std::int64_t 秘诀装备的武功ID = -1;  // The wearing art's unique id.

  static 拥有秘诀Data 读取(Reply& reply);

  bool 已穿戴() const { return 秘诀装备的武功ID > 0; }
  bool 拥有武功() const;
  bool 已选兑换() const;

  std::string 秘诀名字() const;
  std::string 水阁秘诀名字() const;  // On two lines.
  std::string T秘诀加成() const { return 秘诀数据C::加成描述(秘诀加成类型, 品质); }
  std::string T拥有仙法() const { return 拥有武功() ? "【拥有此仙法】" : ""; }
  std::string T装备于() const { return 已穿戴() ? "装备中" : ""; }
  std::string T秘诀令价格() const;

  const engine::Properties& properties() const override;
};
