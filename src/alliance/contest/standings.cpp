/*
 * Fetches the contest's lists from the server and turns them into rows that the page can show. A
 * request method sends its frame and hands the answer to its handler, which leaves the stored data
 * alone if the answer reports failure. The handlers that read lists take the fields in wire order
 * into locals and store them only at the end. The page must set the chosen alliance's ID and row
 * before it calls the prediction or member requests. Rows give their values to the lists by name
 * through their property tables.
 */
#include "alliance/contest/standings.h"

#include "alliance/alliance_store.h"
#include "battle/replay/battle_reply.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/source_registry.h"
#include "core/ui/ui_manager.h"
#include "engine/checked.h"
#include "engine/markup.h"
#include "lists/events/alliance_guess_source.h"
#include "shell/player/resources.h"

namespace {

using 服务器请求C::提交byte;

// Each member carries this many 16-bit places in the reply, so a different count would shift every
// field after them.
constexpr int 阵容位数 = 7;

// The server tells a left and a right win apart; the player's side turns that into won or lost.
constexpr int 左胜 = 1, 右胜 = 2;

// Reads one board: a count byte, then a name and a level for each row. The reply is taken by
// reference, so the next call goes on where this one stopped.
template <class Row>
std::vector<std::shared_ptr<Row>> 读取榜单(Reply& reply) {
  std::vector<std::shared_ptr<Row>> 榜单;
  for (int 剩余 = reply.u8(); 剩余 > 0; --剩余) {
    auto 行 = std::make_shared<Row>();
    行->名字 = reply.text8();
    行->等级 = reply.u8();
    // The place is not sent but follows from the order: the first row gets 0 + 1, the third 2 + 1.
    行->排名 = engine::count(榜单) + 1;
    榜单.push_back(std::move(行));
  }
  return 榜单;
}

// Adds to the board and does not replace it, so a second successful read would double the rows.
// 读取过排行榜数据 on the page prevents that.
template <class Row>
void 追加(std::vector<std::shared_ptr<Row>>& 榜单, std::vector<std::shared_ptr<Row>> 新行) {
  for (auto& 行 : 新行) 榜单.push_back(std::move(行));
}

}  // namespace

// One table is built on first use and shared by all rows. T排名 is virtual, so personal rows show
// their own wording through it.
const engine::Properties& 紫禁之巅榜单行::properties() const {
  static const auto table = engine::propertiesOf<紫禁之巅榜单行>({
      {"名字", [](const 紫禁之巅榜单行& 行) { return engine::literal(行.名字); }},
      {"等级", &紫禁之巅榜单行::等级},
      {"排名", &紫禁之巅榜单行::排名},
      {"T排名", &紫禁之巅榜单行::T排名},
  });
  return table;
}

// Places 1 and 2 stay numbers, 3 and 4 become 4强, and 5 or later becomes 8强.
std::string 紫禁之巅个人排行榜Data::T排名() const {
  if (排名 == 3 || 排名 == 4) return "4强";
  if (排名 >= 5) return "8强";
  return std::to_string(排名);
}

// Side 1 is the left one: the player's sect when 我方在左还是右 is 0, the opponent when it is 1.
std::string 紫禁之巅战斗数据Data::战斗方1() const {
  return engine::literal(我方在左还是右 != 0 ? 对手名字 : 资源管理器::门派名字);
}

std::string 紫禁之巅战斗数据Data::战斗方2() const {
  return engine::literal(我方在左还是右 == 1 ? 资源管理器::门派名字 : 对手名字);
}

// 战斗结果 is told from the player's view, so it is turned back into sides here. A player on the right
// with result 1 makes side 2 the winner.
bool 紫禁之巅战斗数据Data::战斗方1胜利() const { return 我方在左还是右 != 0 ? 战斗结果 != 1 : 战斗结果 == 1; }
bool 紫禁之巅战斗数据Data::战斗方2胜利() const { return 我方在左还是右 != 0 ? 战斗结果 == 1 : 战斗结果 != 1; }

const engine::Properties& 紫禁之巅战斗数据Data::properties() const {
  using 行 = 紫禁之巅战斗数据Data;
  static const auto table = engine::propertiesOf<行>({
      {"战斗方1", &行::战斗方1},
      {"战斗方2", &行::战斗方2},
      {"战斗方1胜利", &行::战斗方1胜利},
      {"战斗方2胜利", &行::战斗方2胜利},
  });
  return table;
}

bool 宗盟赛榜单::预测冠军接口() { return 预测冠军返回处理(提交byte(Frame(255, 74).i32(预测的联盟id).u8(0))); }

bool 宗盟赛榜单::预测冠军返回处理(const Reply& reply) {
  if (!回复成功(reply, "预测冠军失败!")) return false;
  // The server has accepted the choice. Setting 竞猜联盟ID stops a second one in 支持按钮, and the
  // supporter count is raised locally so that the list shows it without another read.
  const auto 行 = GameMainData::行<联盟16强数据>(预测联盟序号);
  联盟Data::竞猜联盟ID = 预测的联盟id;
  ++行->支持人数;
  return true;
}

void 宗盟赛榜单::获取支持联盟成员信息接口() {
  支持联盟成员信息返回处理(提交byte(Frame(255, 83).i32(查看支持联盟详情ID).u8(0)));
}

void 宗盟赛榜单::支持联盟成员信息返回处理(Reply reply) {
  if (!回复成功(reply, "获取信息失败!")) return;
  std::vector<支持联盟成员Data> 成员们;
  for (int 剩余 = reply.u8(); 剩余 > 0; --剩余) {
    auto& 成员 = 成员们.emplace_back();
    成员.成员name = reply.text8();
    成员.等级 = reply.i16();
    for (int 位 = 0; 位 < 阵容位数; ++位) 成员.阵容ary.at(位) = reply.i16();
  }
  // Stored only after the whole list was read. After a failed request the ID stays absent, and
  // 详情按钮 asks again.
  联盟Data::支持联盟成员详情Dic[查看支持联盟详情ID] = std::move(成员们);
}

bool 宗盟赛榜单::查询紫禁之巅排行榜接口() { return 紫禁之巅排行榜返回处理(提交byte(Frame(255, 159).u8(0))); }

bool 宗盟赛榜单::紫禁之巅排行榜返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  // The boards follow each other in the reply as alliances, persons and rookies, so these three
  // lines must keep their order.
  auto 联盟榜 = 读取榜单<紫禁之巅排行榜Data>(reply);
  auto 个人榜 = 读取榜单<紫禁之巅个人排行榜Data>(reply);
  auto 新秀榜 = 读取榜单<紫禁之巅个人排行榜Data>(reply);

  追加(联盟榜List, std::move(联盟榜));
  追加(个人榜List, std::move(个人榜));
  追加(新秀榜List, std::move(新秀榜));
  return true;
}

bool 宗盟赛榜单::向服务器读取本阶段战斗数据() { return 阶段战斗数据返回处理(提交byte(Frame(255, 18).u8(0))); }

bool 宗盟赛榜单::阶段战斗数据返回处理(Reply reply) {
  if (!回复成功(reply, "获取失败!", "资源获取失败!")) return false;
  std::vector<std::shared_ptr<紫禁之巅战斗数据Data>> 战斗们;
  for (int 剩余 = reply.u8(); 剩余 > 0; --剩余) {
    auto 战斗 = std::make_shared<紫禁之巅战斗数据Data>();
    战斗->我方在左还是右 = reply.u8();
    战斗->对手名字 = reply.text8();
    const int 结果 = reply.u8();
    // On the right, a right win (2) becomes 1, won, and a left win (1) becomes 2, lost. On the
    // left the server's number already has that meaning.
    战斗->战斗结果 = 战斗->我方在左还是右 == 1 ? (结果 == 右胜 ? 左胜 : 右胜) : 结果;
    战斗->胜利级别 = reply.u8();
    战斗们.push_back(std::move(战斗));
  }
  const int 血量 = reply.u8();
  auto 第一名 = reply.text8();
  auto 第二名 = reply.text8();

  // The battles are replaced as a whole, and the health overwrites the value that the contest page
  // also shows.
  本阶段战斗数据List = std::move(战斗们);
  剩余血量百分比 = 血量;
  第一名联盟名字 = std::move(第一名);
  第二名联盟名字 = std::move(第二名);
  return true;
}

// 序号 is the row in 本阶段战斗数据List. It goes to the server as one byte and picks the stored battle when
// the answer comes.
void 宗盟赛榜单::战斗回放(int 序号) { 战斗回放返回处理(提交byte(Frame(255, 64).u8(序号).u8(0)), 序号); }

// The reply settles the battle again, without a report to replay.
void 宗盟赛榜单::战斗回放返回处理(const Reply& reply, int 序号) {
  if (!回复成功(reply, 静默)) return;
  const auto& 战斗 = *本阶段战斗数据List.at(序号);
  // Result and type come from the stored row, and experience and level are the player's present
  // ones.
  战斗结算管理器C::接收战斗结算({
      .战斗结果 = 战斗.战斗结果,
      .战斗结果类型 = 战斗.胜利级别,
      .最新门派经验 = engine::toInt(资源管理器::当前门派经验),
      .最新门派等级 = 资源管理器::等级,
  });
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::回放;
}
