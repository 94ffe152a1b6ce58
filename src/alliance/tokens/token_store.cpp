/*
 * Keeps the player's alliance tokens and turns their numbers into the values and texts that
 * screens show. A reader asks for the current list; when it is out of date the pages are requested
 * one after another, each decoded into records, and the list is sorted once the last has arrived.
 * Screens then read a token through its property table, which names the computed texts beside the
 * plain fields.
 */
#include "alliance/tokens/token_store.h"

#include <array>

#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/ui/ui_manager.h"
#include "data/disciple_table.h"
#include "data/quality.h"
#include "engine/markup.h"

namespace {

std::string 洗练文字(int 属性, int 属性品质) {
  static constexpr std::array 名字{"暴击", "防暴", "命中", "闪避", "格挡", "破招"};
  // An attribute of 0, an affix not there yet, ends here as empty text; the quality below counts
  // from 1 and the enum from 0.
  if (属性 < 1 || 属性 > engine::count(名字)) return "";
  return engine::colored(GameConfig::通过品质获取颜色参数(static_cast<品质>(属性品质 - 1)), 名字.at(属性 - 1));
}

}  // namespace

联盟令牌Data 联盟令牌Data::读取(Reply& reply) {
  // The reads follow the order of the reply, so a line moved or left out shifts every field after
  // it.
  联盟令牌Data 令牌;
  令牌.唯一ID = reply.i64();
  令牌.装备的阵容位置 = reply.u8();
  令牌.加固等级 = reply.i16();
  令牌.令牌强化属性 = reply.u8();
  令牌.令牌强化等级 = reply.i16();
  令牌.洗练属性1 = reply.u8();
  令牌.洗练属性品质1 = reply.u8();
  令牌.洗练属性2 = reply.u8();
  令牌.洗练属性品质2 = reply.u8();
  令牌.洗练属性3 = reply.u8();
  令牌.洗练属性品质3 = reply.u8();
  令牌.附法等级 = reply.i16();
  return 令牌;
}

int 联盟令牌Data::血量加成() const { return 联盟令牌数据::根据等级获取血量加成(加固等级); }

std::string 联盟令牌Data::T令符强化加成() const {
  return std::to_string(联盟令牌数据::根据等级获取令符加成(令牌强化等级));
}

// The atlas has its icons in another order than the server its attributes.
int 联盟令牌Data::攻防血内白字图() const {
  switch (令牌强化属性) {
    case 1: return 2;
    case 2: return 0;
    case 3: return 1;
    default: return 3;
  }
}

std::string 联盟令牌Data::T装备于() const {
  // Tested before the lineup is indexed, since an unworn token has no slot to look up.
  if (装备的阵容位置 == owned::未穿戴) return "";
  const int 弟子 = 阵容数据::阵容ID数组.at(装备的阵容位置);
  return fmt::format("装备于<b>{}</b>", 弟子 < 1 ? "空位" : GameConfig::获取弟子元数据_名字(弟子));
}

const engine::Properties& 联盟令牌Data::properties() const {
  using 行 = 联盟令牌Data;
  // Built on the first call and shared by every token, which is why the entries take the token as
  // an argument.
  static const auto table = engine::propertiesOf<行>({
      {"令牌name", &行::令牌name},
      {"加固等级", &行::加固等级},
      {"血量加成", &行::血量加成},
      {"T令符强化加成", &行::T令符强化加成},
      {"令符强化加成", [](const 行& 令牌) { return 令牌.令牌强化属性 > 0; }},
      {"令符强化无加成", [](const 行& 令牌) { return 令牌.令牌强化属性 < 1; }},
      {"攻防血内白字图", &行::攻防血内白字图},
      {"T洗练属性1", [](const 行& 令牌) { return 洗练文字(令牌.洗练属性1, 令牌.洗练属性品质1); }},
      {"T洗练属性2", [](const 行& 令牌) { return 洗练文字(令牌.洗练属性2, 令牌.洗练属性品质2); }},
      {"T洗练属性3", [](const 行& 令牌) { return 洗练文字(令牌.洗练属性3, 令牌.洗练属性品质3); }},
      {"T附法等级", [](const 行& 令牌) { return fmt::format("{}重", 令牌.附法等级); }},
      {"T装备于", &行::T装备于},
  });
  return table;
}

namespace 联盟令牌数据 {
namespace {

NextPage 令牌列表返回处理(Reply reply, owned::List<联盟令牌Data>& 已读) {
  if (!回复成功(reply, "读取联盟令牌失败", "读取令牌失败")) return NextPage::failed();
  const int 下一页 = owned::readPage(reply, 已读);
  // A next page of 0 marks the last one.
  return 下一页 == 0 ? NextPage::none() : NextPage::at(下一页);
}

}  // namespace

bool 向服务器读取令牌列表(int 读取序号) {
  const auto 请求 = [](int 序号) { return Frame(255, 193).i32(序号).u8(0); };
  if (!owned::readAll(联盟令牌List, 读取序号, 请求, 令牌列表返回处理)) return false;
  令牌排序方法();
  return true;
}

const owned::List<联盟令牌Data>& 最新令牌列表() {
  需要重新读取令牌.refresh([] { return 向服务器读取令牌列表(0); });
  return 联盟令牌List;
}

void 令牌排序方法() {
  // The negated level turns the rising sort into a falling one within a slot, and equal tokens
  // keep their order.
  std::ranges::stable_sort(联盟令牌List, {},
                           [](const auto& 令牌) { return std::pair(令牌->装备的阵容位置, -令牌->加固等级); });
}

std::shared_ptr<联盟令牌Data> 通过唯一ID获取令牌(std::int64_t 令牌ID) {
  const auto 找到 = owned::first(联盟令牌List, [&](const 联盟令牌Data& 令牌) { return 令牌.唯一ID == 令牌ID; });
  // Callers may use the result without a null check, but what they write to a blank token never
  // reaches the list.
  return 找到 ? 找到 : std::make_shared<联盟令牌Data>();
}

std::shared_ptr<联盟令牌Data> 通过序号获取令牌(int 序号) { return owned::row(联盟令牌List, 序号); }

// Each level adds one more than the level before: 2 gives 307, 3 gives 315, 4 gives 324. Of two
// neighbouring numbers one is even, so the halving is exact.
int 根据等级获取血量加成(int 等级) { return 等级 < 2 ? 300 : (等级 - 2) * (等级 - 3) / 2 + 8 * 等级 + 291; }

int 根据等级获取令符加成(int 等级) {
  int 加成 = 8;
  // A step grows by one every ten levels: level 2 gives 22, level 10 gives 134, and level 11 adds
  // 15 for 149. Level 1 and below stay at 8.
  for (int i = 1; i < 等级; ++i) 加成 += 14 + i / 10;
  return 加成;
}

}  // namespace 联盟令牌数据
