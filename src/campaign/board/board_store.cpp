/*
 * Turns the board's requests into changes of 主副本Data and into steps for the screen to play.
 * Replies are read through a moving cursor, so the order of the reads is the layout of the message
 * and cannot be shuffled. A roll, a ten-explore and a teleport all end in 记下落点, which marks the
 * landed cells at once. The piece's position, the rewards and the event count are left to the
 * screen, which books them as the steps are played.
 */
#include "campaign/board/board_store.h"

#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_data.h"
#include "core/ui/screen.h"
#include "engine/log.h"
#include "monetisation/cards/card_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

using namespace 解析返回字节工具;
using enum 格子事件;

constexpr int 宝箱未领 = 110, 未解锁 = 111, 体力不足 = 112;
constexpr int 经验位数 = 6, 十连次数 = 10, 十连每步字节 = 38;

bool 探索成功(const Reply& reply, std::string_view 无回应提示) {
  return 回复成功(reply, 无回应提示, reply.status() == 体力不足 ? "体力不足!" : 静默);
}

探索走格子Data 读取落点(Reply& reply) {
  // Braced initialisers are evaluated from left to right, so the fields are read in the order
  // written here. The same holds in 读取经验.
  return {.移动步数 = reply.u8(),
          .落点 = reply.u8(),
          .藏宝图所在格 = reply.i16(),
          .格子事件类型 = static_cast<格子事件>(reply.u8())};
}

战斗结算 读取经验(Reply& reply) {
  战斗结算 经验{.最新门派经验 = reply.i32(),
                .最新门派等级 = reply.i16(),
                .add门派经验 = reply.i16(),
                .弟子获得经验值 = reply.i32()};
  for (int i = 0; i < 经验位数; ++i) {
    经验.弟子最新经验List.push_back(reply.i32());
    经验.弟子最新等级List.push_back(reply.i16());
  }
  return 经验;
}

// These outcomes are laid out alike in both kinds of reply.
void 读取格子奖励(Reply& reply, 探索走格子Data& 步) {
  if (步.格子事件类型 == 单格奖励) {
    步.奖励list = {读取奖励(reply)};
  } else if (步.格子事件类型 >= 两格奖励 && 步.格子事件类型 <= 四格奖励) {
    // The enum value doubles as the count: 两格奖励 is 2, 三格奖励 3 and 四格奖励 4. Reordering the enum would
    // misread the reply.
    const int 格数 = static_cast<int>(步.格子事件类型);
    步.随机奖励格 = reply.list(格数, &Reply::u8);
    步.奖励list = reply.list(格数, 读取奖励);
  }
}

探索走格子Data 探索返回处理(Reply reply) {
  auto 步 = 读取落点(reply);
  // The copy keeps the cursor where the battle begins, so the fight can be read when the piece
  // lands. A battle or a boss carries no experience block at this point.
  if (步.格子事件类型 == 战斗) 步.战斗返回串 = reply;
  else if (步.格子事件类型 != 激活Boss) 步.经验 = 读取经验(reply);

  if (步.格子事件类型 == 三连格) {
    步.奖励list = reply.list(3, 读取奖励);
    步.最新三连格初始位置 = reply.u8();
  } else if (步.格子事件类型 == 藏宝图) {
    步.大宝特殊事件激活 = reply.u8() == 1;
  } else {
    读取格子奖励(reply, 步);
  }
  return 步;
}

std::vector<探索走格子Data> 十连探索返回处理(Reply reply) {
  std::vector<探索走格子Data> 十连走格子List;
  for (int i = 0; i < 十连次数; ++i) {
    // Steps start at fixed offsets: 1, 39, 77 and so on up to 343. Jumping there means that a step
    // whose outcome fills fewer bytes does not shift the next one.
    auto 步 = 读取落点(reply.at(1 + 十连每步字节 * i));
    const auto 事件 = 步.格子事件类型;
    if (事件 == 宝箱) 步.奖励list = {读取奖励(reply)};
    else if (事件 == 三连格 || 事件 == 藏宝图 || 事件 == 传送) 步.奖励list = 通用奖励list返回处理(reply);
    else 读取格子奖励(reply, 步);
    if (事件 == 三连格) 步.最新三连格初始位置 = reply.u8();
    engine::log("走格子data.移动步数  ******   {}", 步.移动步数);
    engine::log("移动后格子 ******   {}", 步.落点);
    engine::log("走格子data.格子事件类型 ******   {}", static_cast<int>(事件));
    十连走格子List.push_back(std::move(步));
  }
  return 十连走格子List;
}

}  // namespace

void 战斗事件处理(Reply 战斗返回串) {
  战斗返回处理(战斗返回串);
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::关卡;
  战斗结算管理器C::设置跳过按钮开关(false);
}

bool 主副本Data::向服务器读取资源信息() {
  auto reply = 服务器请求C::提交byte(Frame(103, 13).u8(0));
  if (!回复成功(reply, "网络波动,读取副本信息未成功,请稍后重试!", 静默)) return false;

  // Filled as a copy and assigned at the end, so that a read breaking off halfway leaves the board
  // as it was.
  auto 新 = *this;
  bool 传送待用 = false;
  新.大副本进度 = reply.i16();
  新.当前所在副本ID = reply.i16();
  // With no map open the reply is read no further, and the remaining fields keep their former
  // values.
  if (新.当前所在副本ID >= 1) {
    新.当前所在格子 = reply.u8();
    新.三连格初始位置 = reply.u8();
    新.读取激活情况(reply);
    新.Boss激活情况 = reply.u8();
    新.藏宝图所在格 = reply.i16();
    新.事件数量 = reply.skip(1).i16();  // Whether the boss is beaten shows nowhere.
    新.读取完成次数(reply);
    新.宝箱数量 = reply.i16();
    新.今日已挑战BOSS次数 = reply.u8();
    传送待用 = reply.u8() == 1;
  }
  *this = 新;
  return 传送待用;
}

void 主副本Data::开启副本接口(int 选择副本ID) {
  auto reply = 服务器请求C::提交byte(Frame(103, 14).i16(选择副本ID).u8(0));
  if (!有回复(reply, "开启副本失败!")) return;
  if (reply.status() == 未解锁) return toast("副本未解锁，请先通关上个副本!");
  if (reply.status() == 宝箱未领) return toast("请领取完宝箱后前往!");
  if (!回复成功(reply, 静默)) return;

  // 大副本进度, 事件数量 and 宝箱数量 carry over from the copy, since this reply does not bring them.
  auto 新 = *this;
  新.当前所在副本ID = 选择副本ID;
  新.当前所在格子 = 0;
  新.藏宝图所在格 = -1;
  新.三连格初始位置 = reply.u8();
  新.Boss激活情况 = reply.u8();
  新.读取激活情况(reply.skip(1));
  新.读取完成次数(reply);
  新.今日已挑战BOSS次数 = reply.u8();
  *this = 新;
}

void 主副本Data::读取激活情况(Reply& reply) {
  // The starting cell counts as landed on from the outset; the reply holds only the other 27.
  副本格激活情况.front() = 1;
  for (int 格子 = 1; 格子 < 主副本Config::格子数; ++格子) 副本格激活情况.at(格子) = reply.u8();
}

void 主副本Data::读取完成次数(Reply& reply) {
  藏宝图完成次数 = reply.u8();
  事件完成次数 = reply.u8();
  特殊对战完成次数 = reply.u8();
}

std::vector<探索走格子Data> 主副本Data::探索接口() {
  const auto reply = 服务器请求C::提交byte(Frame(103, 15).padTo(13));
  if (!探索成功(reply, "探索失败!")) return {};
  return 记下落点({探索返回处理(reply)});
}

std::vector<探索走格子Data> 主副本Data::十连探索接口() {
  const auto reply = 服务器请求C::提交byte(Frame(103, 25).padTo(13));
  if (!探索成功(reply, "十连探索失败!")) return {};
  return 记下落点(十连探索返回处理(reply));
}

std::vector<探索走格子Data> 主副本Data::传送接口(int 格子) {
  const auto reply = 成功回复(Frame(103, 34).u8(格子).padTo(13), "传送失败!");
  if (!reply) return {};
  return 记下落点({探索返回处理(*reply)});
}

std::vector<探索走格子Data> 主副本Data::记下落点(std::vector<探索走格子Data> 各步) {
  // Every landing is checked before any cell is marked.
  auto 激活情况 = 副本格激活情况;
  for (const auto& 步 : 各步) 激活情况.at(步.落点) = 1;
  // The whole batch is marked before the piece sets out, so the completion shown at the start of a
  // walk already includes it. 当前所在格子 is not touched here: the walk moves it.
  副本格激活情况 = 激活情况;
  资源管理器::体力元气精力恢复接口(资源管理器::恢复精力);
  return 各步;
}

bool 主副本Data::传送转化接口() const {
  // Checked before the request, so without a card nothing is sent. The token is added only after
  // the server agrees.
  if (月卡数据::月卡剩余天数 < 1) {
    toast("非月卡用户无法转化");
    return false;
  }
  if (!成功回复(Frame(103, 35).padTo(13), "传送转化失败!")) return false;
  背包config::物品放入背包(传送令, 1);
  return true;
}

bool 主副本Data::挑战boss接口() {
  const auto reply = 成功回复(Frame(103, 37).i16(当前所在副本ID).u8(0), "挑战守护者失败!");
  if (!reply) return false;
  战斗事件处理(*reply);
  // An attempt counts whether it is won or lost.
  ++今日已挑战BOSS次数;
  // Progress rises only on a first win: beating map 3 at progress 2 makes it 3, while beating map
  // 2 again changes nothing. The result is read after 战斗事件处理 has worked through the reply.
  if (战斗结算管理器C::本场战斗结算->胜利() && 当前所在副本ID > 大副本进度) ++大副本进度;
  return true;
}

int 主副本Data::已激活格数() const { return static_cast<int>(std::ranges::count(副本格激活情况, 1)); }

void 主副本Data::收下(const 奖励列表& 奖励list) {
  auto 其余 = 奖励list;
  // erase_if returns how many entries it removed, so one pass both counts the chests and keeps
  // them out of the general crediting below. It works on a copy because the caller still lists the
  // rewards.
  宝箱数量 += static_cast<int>(std::erase_if(其余, [](const auto& 奖励) { return 奖励.类型() == 奖励类型::澜墟宝箱; }));
  奖励Data::通用奖励获得(其余);
}
