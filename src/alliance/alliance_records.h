// The rows of the alliance lists. Their texts are kept as the server sent them, and bound to controls literally.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/properties.h"

// What both lists of alliances know of one.
struct 联盟概况 : engine::Record {
  int 联盟id = 0;  // −1: cannot be applied to.
  int 联盟等级 = 0;
  std::string 联盟name;
  int 联盟人数 = 0;

  std::string 联盟人数上限() const;

  const engine::Properties& properties() const override;
};

struct 联盟列表newData : 联盟概况 {
  std::string 盟主名字;
  int 盟主等级 = 0;
  int 盟主VIP等级 = 0;
  std::string 联盟宣言;
  bool npc = false;

  bool 已申请() const;

  const engine::Properties& properties() const override;
};

// Of the older list, which allowed one application at a time.
struct 联盟列表Data : 联盟概况 {
  bool 已申请() const;

  const engine::Properties& properties() const override;
};

struct 联盟申请列表Data : engine::Record {
  std::int64_t 申请人id = 0;
  int 申请人等级 = 0;
  std::string 申请人name;

  const engine::Properties& properties() const override;
};

struct 联盟成员Data : engine::Record {
  std::int64_t 成员id = 0;
  int 成员等级 = 0;
  int 成员贡献 = 0;
  int 论剑排名 = 0;
  std::string 成员名字;

  std::string 成员论剑排名() const;

  // Which of its four buttons the row offers to the player.
  bool 解散() const;
  bool 退出() const;
  bool 除名() const;
  bool 弹劾() const;

  const engine::Properties& properties() const override;
};

// A member of an alliance in the contest.
struct 支持联盟成员Data {
  std::string 成员name;
  int 等级 = 0;
  std::array<int, 7> 阵容ary{};  // Disciple ids; 0 is an empty slot.
};
