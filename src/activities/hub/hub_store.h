// What the encounter hub keeps that its features read and change: whether one of them is reading, and the red dots.
#pragma once

struct 奇遇状态 {
  // The tabs refuse presses while it is raised.
  static inline bool 奇遇资源加载中 = false;

  // A feature holds one of these while it reads, so that the flag comes down however the read ends.
  struct 加载期间 {
    加载期间() { 奇遇资源加载中 = true; }
    加载期间(const 加载期间&) = delete;
    ~加载期间() { 奇遇资源加载中 = false; }
  };

  // 1 is lit.
  static inline int 参拜红点 = 0, 寻宝红点 = 0, 仙岛红点 = 0, 吃葡萄红点 = 0, 闭关红点 = 0;
  static bool 有红点();

  // After a claim: `奇遇状态::熄灭红点(奇遇状态::参拜红点)`. It also redraws the hub's dots.
  static void 熄灭红点(int& 红点);
};
