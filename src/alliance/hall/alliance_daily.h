// What a member does each day in the alliance: worship a leader whom the server names, run the alliance's affairs,
// and play the guessing game against other members. The server decides; these hold what it last said.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "alliance/hall/membership.h"
#include "engine/calendar.h"

class 联盟日常 : public 所在联盟 {
 public:
  // One game of the guessing history. B is empty when nobody answered A's throw.
  struct 猜拳战绩 {
    enum 结局 { A获胜 = 1, B获胜 = 2, 平局 = 3, 无人应对 = 4 };

    std::string A;
    int A出拳 = 0;
    std::string B;
    int B出拳 = 0;
    int 结果 = 0;

    std::string 显示文字() const;  // Empty for a result that it does not know.
  };

  // The result of a play: nobody was waiting yet, won, or anything else for lost.
  enum 猜拳结果 { 无对手 = 0, 胜利 = 1 };

  static constexpr int 每日猜拳次数 = 2;
  static constexpr int 应对时限 = 1800;  // Seconds that a throw waits for an answer.
  static constexpr std::int64_t 猜拳奖励银两 = 42000;
  static constexpr int 猜拳奖励道具 = 3, 猜拳奖励道具数量 = 10;

  static std::string 拳名(int 出拳);
  // The Monday 00:00 strictly after the day of that moment, as a time stamp.
  static std::int64_t 下周一零点(engine::DateTime 现在);

  std::string 参拜盟主盟主名字, 参拜盟主联盟名字;  // As the server sent them.
  int 参拜盟主一号位弟子ID = 0;                    // Below 1: none.

  std::int64_t 上次猜拳结束时间戳 = 0;
  std::int64_t 守方出拳时间戳 = 0;
  std::string 守方名字;  // Empty while nobody waits. As typed.
  int 今日猜拳次数 = 0;
  std::vector<猜拳战绩> 联盟猜拳战绩List;
  int 猜拳胜负结果 = 无对手;

 protected:
  // Each toasts its own failure and returns whether the reply was accepted.
  bool 向服务器读取参拜盟主信息();
  bool 参拜盟主接口(int& 获得灵石);
  bool 向服务器点睛(int 点睛类型);
  // The result of a game still to be reported to the player, when the read succeeds.
  bool 读取猜拳信息接口(int& 待报结果);
  bool 向服务器出拳(int 出拳);

 private:
  bool 参拜盟主信息返回处理(Reply reply);
  bool 参拜盟主返回处理(Reply reply, int& 获得灵石);
  bool 点睛返回处理(Reply reply);
  bool 读取猜拳信息返回处理(Reply reply, int& 待报结果);
  bool 猜拳返回处理(Reply reply);
};
