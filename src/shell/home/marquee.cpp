/*
 * Supplies the marquee with its next line. A query turns the server's records into sentences and
 * appends them to a queue; 下一条 walks that queue or, while it is empty, the built-in tips, with one
 * index serving both. News is counted as played at the end of a pass and leaves the queue after
 * three passes.
 */
#include "shell/home/marquee.h"

#include <array>
#include <map>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/art_table.h"
#include "data/game_config.h"
#include "engine/markup.h"

namespace {

constexpr int 每条播放次数 = 3;

constexpr std::array 跑马灯List{
    "澜墟精英关卡和boss关卡可以刷到物品,点击关卡图标可查看!",
    "每天可关注奇遇页面,许多精彩玩法尽在其中!",
    "澜墟后面的关卡会产出高品质的兵器和服装!",
    "灵兽进化需要消耗相同的灵兽(魂魄),大幅度提升属性和激活天性技能!",
    "官方群不定期推出活动,参与可获得奖励物品!",
    "只有金色灵兽进化后才能解锁天性词条,非常给力!",
    "三星通过的小关卡可以进行十连闯,点击关卡图标查看!",
    "首次三星通过的小关卡,可获得三倍经验值!",
    "多吃葡萄,多吃葡萄,多吃葡萄!",
    "培养丹是重要的战略资源,无论怎么消耗,都可以通过资源返还草返还!",
    "功力是重要的战略资源,无论怎么消耗,都可以通过资源返还草返还!",
    "使用培养丹培养灵兽,注意根据羁绊来决定培养方向!",
    "极限培养的灵兽,一般强于均衡培养的灵兽,毕竟潜力有限!",
    "练功、服用蛇胆等,都会获得功力,可以在阵容-经脉里为灵兽激活隐藏技能哦!",
    "法术型灵兽比物理型灵兽更依赖天赋技能等级!",
    "前排会挡住更多攻击,但也会更容易被集火,请仔细斟酌排兵布阵!",
    "遇到问题,群客服永远是你的最可靠保障!",
    "带领你的灵兽,冲冲冲!",
};

// How a piece of equipment or an art was come by.
const std::map<int, std::string> 来源表{
    {1, "训练师通过合成碎片获得"},    {3, "训练师在大理皇宫活动中获得"}, {4, "训练师挑战澜墟掉落"},
    {5, "训练师在签到活动中获得"},    {6, "训练师通过打开礼包获得"},     {7, "训练师开启玄兵机甲盒获得"},
    {8, "训练师开启光明宝匣获得"},    {9, "训练师开启金箱子获得"},       {10, "训练师在累计消费活动中获得"},
    {11, "训练师在天梯商店兑换获得"},
};

// An argument below 1 means that gift is absent, and the sentence names only the other.
std::string 祈福收获(int 七星令, int 装备id) {
  if (七星令 < 1) return "训练师成功参拜获得" + GameConfig::获取装备_名字带颜色(装备id);
  if (装备id < 1) return "训练师成功参拜获得七星令";
  return "训练师成功祈雨获得七星令、" + GameConfig::获取装备_名字带颜色(装备id);
}

std::string 仙岛收获(int 种类, int id) {
  if (种类 == 0) return GameConfig::get道具元Data(id).名字;
  return 种类 == 2 ? 武功Config::获取武功_名字带颜色(id) : "";
}

// What follows the player's name; empty for news that this client does not know.
std::string 事迹(int 类型, int 值, int id) {
  const std::string 结语 = ",即将笑傲澜墟!";
  // 值 and id change meaning with the type: for 1 and 2 值 is the item and id its source, for 4 they
  // are the two arguments of 祈福收获, and for 12 值 is the kind and id the item.
  switch (类型) {
    case 0: return "训练师捕捉到灵兽" + GameConfig::获取弟子元数据_名字带颜色(值) + 结语;
    case 1: return 来源表.contains(id) ? 来源表.at(id) + "装备" + GameConfig::获取装备_名字带颜色(值) + 结语 : "";
    case 2: return 来源表.contains(id) ? 来源表.at(id) + "仙法" + 武功Config::获取武功_名字带颜色(值) + 结语 : "";
    case 3: return "训练师购买" + GameConfig::get道具元Data(值).名字 + 结语;
    case 4: return 祈福收获(值, id) + 结语;
    case 5: return "训练师在闯王宝库中获得闭关卷轴，即将笑傲澜墟!";
    case 9: return "训练师通过拼合残章获得仙法" + 武功Config::获取武功_名字带颜色(值) + 结语;
    case 10: return fmt::format("训练师迎财神获得了{}碧玉,即将笑傲澜墟!", 值);
    case 12: return "训练师在仙岛领取了" + 仙岛收获(值, id) + 结语;
    case 13: return "在本次大师赛中获得个人榜冠军,笑傲三界!";
    default: return "";
  }
}

std::string 读取消息(Reply& reply) {
  const auto 名字 = reply.text8();
  // The remaining fields are read whatever the type, so that after an unknown one the reply still
  // stands at the start of the next record.
  const int 类型 = reply.u8();
  const int 值 = reply.i32();
  const int id = reply.i32();
  const auto 内容 = 事迹(类型, 值, id);
  return 内容.empty() ? "" : engine::literal(名字) + 内容;
}

}  // namespace

void 跑马灯::查询跑马灯接口() { 查询跑马灯返回处理(服务器请求C::提交byte(Frame(249).u8(0))); }

void 跑马灯::查询跑马灯返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, "网络波动,请稍后重试!!")) return;
  const auto 消息 = reply.list(reply.i32(), 读取消息);

  // Until now the index has counted tips.
  if (读取到的跑马灯List.empty() && !消息.empty()) 跑马灯index = -1;
  for (const auto& 内容 : 消息) 读取到的跑马灯List.push_back({内容});
}

std::optional<std::string> 跑马灯::下一条() {
  // With two pieces of news the index goes 0, 1, then 2, which ends the pass and returns it to 0.
  // After the third pass both are gone and nothing is returned; the index stays at 0, so the next
  // call, if no news has come, gives tip 1.
  ++跑马灯index;
  if (读取到的跑马灯List.empty()) {
    if (跑马灯index >= engine::count(跑马灯List)) 跑马灯index = 0;
    return 跑马灯List.at(跑马灯index);
  }
  if (跑马灯index >= engine::count(读取到的跑马灯List)) {
    跑马灯信息清理();
    跑马灯index = 0;
  }
  if (读取到的跑马灯List.empty()) return std::nullopt;
  return 读取到的跑马灯List.at(跑马灯index).内容;
}

void 跑马灯::跑马灯信息清理() {
  // News that arrives during a pass is appended and plays before the pass ends, so it has had its
  // turn when it is counted here.
  for (auto& 消息 : 读取到的跑马灯List) ++消息.已播放次数;
  std::erase_if(读取到的跑马灯List, [](const auto& 消息) { return 消息.已播放次数 >= 每条播放次数; });
}
