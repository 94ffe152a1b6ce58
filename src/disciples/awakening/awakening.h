// One disciple's awakening: the entries of its nature, activated in turn with tokens that only the server counts.
#pragma once

#include <array>
#include <map>

#include "core/net/reply.h"

class 弟子觉醒 {
 public:
  static constexpr std::array 觉醒令需求{10, 20, 20};
  static constexpr std::array 词条标题{"一重·初醒", "二重·通灵", "三重·归真"};

  // The disciple need not be owned. Where it is, its record follows.
  explicit 弟子觉醒(int 弟子ID);

  bool 向服务器读取弟子觉醒信息();

  // Entries count from 1. Toasts why not.
  bool 激活词条方法(int 词条);

  // Disciple id → entries activated. A failure leaves the map as it was.
  static bool 向服务器读取觉醒信息(int 弟子ID, std::map<int, int>& 弟子觉醒情况);

  int 弟子ID;
  int 弟子觉醒重数 = 0;
  int 弟子觉醒令num = 0;

 private:
  static bool 觉醒信息返回处理(Reply reply, std::map<int, int>& 弟子觉醒情况);
  bool 弟子觉醒信息返回处理(Reply reply);
  bool 弟子觉醒接口();
  bool 觉醒返回处理(Reply reply);
  void 记下重数(int 重数);
};
