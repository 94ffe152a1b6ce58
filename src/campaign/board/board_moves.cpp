// The piece's walk around the board, and what each landing brings.
#include <algorithm>

#include <fmt/format.h>

#include "battle/replay/experience.h"
#include "campaign/board/board_screen.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/sound.h"

namespace {

using 主副本Config::格子数;

constexpr engine::Seconds 随机奖励动画间隔 = 0.15s, 落定停顿 = 0.2s, 每步加快 = 0.0005s, 最短间隔 = 0.0001s;
constexpr int 见闻行数 = 4;
constexpr float 跳跃高度 = 46;

std::string 收获描述(const 奖励展示Data& 奖励) {
  return fmt::format("获得 {} ×{}", 奖励Data::名字(奖励), 奖励格::数量(奖励));
}

}  // namespace

void 主副本C::移动方法(std::vector<探索走格子Data> 各步, bool 十连) {
  if (各步.empty()) return;
  探索状态 = true;
  待走.assign(各步.begin(), 各步.end());
  刷新副本完成度();
  start(依次移动(十连));
}

Routine 主副本C::依次移动(bool 十连) {
  while (!待走.empty()) {
    const auto 步 = 待走.front();
    co_await 走格子(步.移动步数, 十连);
    if (十连) {
      co_await 落定停顿;
      移动动画间隔 = 初始移动动画间隔;
    }
    co_await 飞出奖励(步);
    待走.pop_front();
    探索状态 = !待走.empty();
    移动结束方法(步, 十连);
  }
}

// Each step is a little quicker than the one before. A single walk leaves the pace where it ended; ten walks
// start each walk afresh, and put out the last light before every step.
Routine 主副本C::走格子(int 移动步数, bool 十连) {
  panel("骰子").setLook("pips", 移动步数);
  if (!十连) {
    高亮(棋盘.当前所在格子).关闭终点选中图();
    co_await 移动动画间隔;
  }
  for (int 第几步 = 0; 第几步 < 移动步数; ++第几步) {
    if (十连) {
      高亮(棋盘.当前所在格子).关闭终点选中图();
      co_await 移动动画间隔;
    }
    棋盘.当前所在格子 = (棋盘.当前所在格子 + 1) % 格子数;
    跳到(棋盘.当前所在格子, 移动动画间隔);
    if (第几步 == 移动步数 - 1) 高亮(棋盘.当前所在格子).终点选中图();
    else 高亮(棋盘.当前所在格子).打开选中图();
    co_await 移动动画间隔;
    移动动画间隔 = std::max(移动动画间隔 - 每步加快, 最短间隔);
  }
  音乐音效管理器::播放音效(音乐音效管理器::点击音效);
  格子面板(棋盘.当前所在格子).setLook("landed", true);
  棋子.child(0).punchScale(0.25f, 落定停顿);
}

void 主副本C::跳到(int 格子, engine::Seconds 时长) const {
  棋子.killTweens();
  棋子.moveTo(格子面板(格子).position(), 时长).ease(Ease::InOutSine);
  const auto 身体 = 棋子.child(0);
  身体.killTweens();
  身体.setScale(1);
  身体.setPosition({});
  身体.moveYTo(跳跃高度, 时长 / 2).loops(2, engine::Loop::Yoyo);
}

Routine 主副本C::飞出奖励(探索走格子Data 步) {
  if (步.格子事件类型 == 格子事件::单格奖励) 物品飞出方法(棋盘.当前所在格子);

  for (const int 格子 : 步.随机奖励格) {
    co_await 随机奖励动画间隔;
    物品飞出方法(格子);
    co_await 随机奖励动画间隔;
  }

  if (步.格子事件类型 != 格子事件::三连格) co_return;
  for (int 格子 = 棋盘.三连格初始位置; 格子 < std::min(棋盘.三连格初始位置 + 3, 格子数); ++格子) {
    格子面板(格子).child("三连格").hide();
    物品飞出方法(格子);
    co_await 随机奖励动画间隔;
  }
}

void 主副本C::物品飞出方法(int 格子) const {
  if (格子 >= 格子数) return;
  const auto 图 = 格子面板(格子).descendant("角色图");
  图.killTweens();
  图.setPosition({});
  图.moveYTo(35, 0.1s).onEnd([图, 目标 = 飞行目标] {
    图.moveToWorld(目标.worldPosition(), 0.3s).ease(Ease::Linear).onEnd([图, 目标] {
      图.setPosition({});
      目标.killTweens();
      目标.setScale(1);
      目标.shakeScale(0.3f, 0.1s);
      音乐音效管理器::播放音效(音乐音效管理器::道具音效);
    });
  });
}

void 主副本C::移动结束方法(const 探索走格子Data& 步, bool 十连) {
  棋盘.藏宝图所在格 = 步.藏宝图所在格;
  棋盘.收下(步.奖励list);
  for (const auto& 奖励 : 步.奖励list) 记录见闻(收获描述(奖励));

  if (步.格子事件类型 == 格子事件::三连格) {
    棋盘.三连格初始位置 = 步.最新三连格初始位置;
  } else if (步.格子事件类型 == 格子事件::特殊事件) {
    ++棋盘.事件数量;
    记录见闻("途中遇上一桩特殊事件");
    button("事件按钮").punchScale(0.3f, 0.4s);
  } else if (步.格子事件类型 == 格子事件::激活Boss) {
    棋盘.Boss激活情况 = 1;
    打开挑战面板();
  } else if (!十连) {
    单次落点处理(步);
  }
  绘制标记();
  刷新计数();
  if (步.经验) 经验入账(*步.经验);
}

// In a ten-explore the server settles these at once, as rewards.
void 主副本C::单次落点处理(const 探索走格子Data& 步) {
  switch (步.格子事件类型) {
    case 格子事件::战斗: return 战斗事件处理(步.战斗返回串);
    case 格子事件::传送: return panel("传送面板").show();
    case 格子事件::宝箱: ++棋盘.宝箱数量; return panel("获取宝箱面板").show();
    case 格子事件::藏宝图:
      棋盘.藏宝图所在格 = -1;
      棋盘.藏宝图完成次数 = std::min(棋盘.藏宝图完成次数 + 1, 主副本Data::藏宝图目标);
      记录见闻("寻得一片藏宝图");
      if (!步.大宝特殊事件激活) return;
      ++棋盘.事件数量;
      return panel("大宝事件激活提示").show();
    default: return;
  }
}

void 主副本C::记录见闻(std::string 一行) {
  见闻.push_back(std::move(一行));
  if (engine::count(见闻) > 见闻行数) 见闻.pop_front();
  text("T见闻").set("{}", fmt::join(见闻, "\n"));
}

// Leaving stops the walk, but the server has paid for all of it. The board itself is read afresh at the next showing.
void 主副本C::补记未走完的收获() {
  for (auto& 步 : std::exchange(待走, {})) {
    // In the next frame, so that whatever the player left for is open beneath any pop-up.
    after(0s, [this, 步]() mutable {
      棋盘.收下(步.奖励list);
      if (步.经验) 经验入账(*步.经验);
      if (步.战斗返回串.missing()) return;
      解析返回字节工具::通用战斗结果返回处理(步.战斗返回串);
      战斗结算管理器C::战斗类型 = 战斗结算管理器C::关卡;
      战斗结算管理器C::战斗结束打开战斗结算(false);
    });
  }
}
