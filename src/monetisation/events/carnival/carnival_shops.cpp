/*
 * Runs the carnival's three exchanges on one base class; each derived class supplies its loader,
 * row getter, subcommand and control names, and paints its own stock. A press on a row picks the
 * good and opens the quantity panel. Confirming checks the limit and every cost, then sends the
 * request. On success the handler books the goods, deducts the costs from the local counts and
 * refreshes the list.
 */
#include "monetisation/events/carnival/carnival_shops.h"

#include "activities/activity_registry.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_wording.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "monetisation/events/carnival/carnival_screen.h"
#include "shell/player/resources.h"

namespace {

// Gives each source a getter of the same signature, so that the base class can hold any of them
// and work on 狂欢商品行 alone.
template <class Source>
std::shared_ptr<狂欢商品行> 取行(int 序号) {
  return GameMainData::行<Source>(序号);
}

// The character's count, or null for an id that names none of the four.
int* 字库存(int id) { return id >= 1 && id <= 4 ? &狂欢活动C::字数量.at(id - 1) : nullptr; }

}  // namespace

// The class must declare 数量面板 before 成员_: members are initialised in the order of their
// declaration, and the move may empty the parameter that 数量面板 reads.
狂欢兑换C::狂欢兑换C(成员 成员_) : 数量面板(*this, 成员_.数量面板), 成员_(std::move(成员_)) {}

void 狂欢兑换C::数据填充() {
  成员_.加载();
  初始化页面();
}

void 狂欢兑换C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The quantity panel is offered the press first; one it handles goes no further.
  if (数量面板.点击(name)) return;
  if (name == 成员_.关闭按钮) 关闭页面();
  else if (name == "确定兑换按钮") 兑换商品();
}

void 狂欢兑换C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  if (操作序号 != 0) return;
  商品Data = 成员_.取行(ID);
  // The panel is given the number still to be had, and the name is set only if it opens.
  if (数量面板.打开(商品Data->剩余兑换数量())) text("T所选商品").set(商品Data->兑换物名字());
}

bool 狂欢兑换C::验证所需兑换物是否满足(const 兑换所需Data& 所需, int 兑换商品数量) {
  // The cost is per good: 5 tokens each for 3 goods makes 15.
  const int 需要 = 所需.所需数量 * 兑换商品数量;
  switch (所需.所需类型) {
    case 兑换所需::令: return 狂欢活动C::令数量 >= 需要;
    case 兑换所需::金令: return 狂欢活动C::金令数量 >= 需要;
    case 兑换所需::字: {
      const int* 库存 = 字库存(所需.所需id);
      // An id that names no character has no stock, so the cost counts as unmet.
      return 库存 && *库存 >= 需要;
    }
    case 兑换所需::灵石: return 资源管理器::判断金叶子与元宝是否满足(需要);
    // An unknown kind of cost counts as unmet, which keeps its good from being exchanged.
    default: return false;
  }
}

void 狂欢兑换C::兑换商品() {
  // With a limit of 10 and 8 already exchanged, 2 more pass and 3 are refused, as 11 > 10.
  if (商品Data->已兑换数量 + 数量面板.数量() > 商品Data->可兑换数量) return toast("剩余兑换次数不足");
  // Every cost must pass before the request goes out; the first that fails ends the attempt.
  for (const auto& 所需 : 商品Data->所需兑换物list) {
    if (!验证所需兑换物是否满足(所需, 数量面板.数量())) return toast("所需兑换物不足");
  }
  兑换商品返回处理(
      服务器请求C::提交byte(Frame(255, 成员_.兑换子命令).i16(商品Data->兑换序号).i16(数量面板.数量()).u8(0)));
}

bool 狂欢兑换C::兑换商品返回处理(const Reply& reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return false;
  const int 数量 = 数量面板.数量();
  toast("兑换成功");
  // Raised by the whole quantity, so that the limit check and the refreshed list count this
  // exchange.
  商品Data->已兑换数量 += 数量;
  UIManager::instance->通用奖励弹出(商品Data->所得(数量));
  数量面板.关闭();
  // The costs are deducted here because no balances are read from the reply.
  for (const auto& 所需 : 商品Data->所需兑换物list) 消耗所需兑换物(所需);
  list().刷新页面();
  return true;
}

// 灵石 go from the local stores as the server spends them, 金叶子 first.
void 狂欢兑换C::消耗所需兑换物(const 兑换所需Data& 所需) {
  const int 花费 = 所需.所需数量 * 数量面板.数量();
  switch (所需.所需类型) {
    case 兑换所需::令: 狂欢活动C::令数量 -= 花费; break;
    case 兑换所需::金令: 狂欢活动C::金令数量 -= 花费; break;
    case 兑换所需::字:
      if (int* 库存 = 字库存(所需.所需id)) *库存 -= 花费;
      break;
    case 兑换所需::灵石: 资源管理器::消耗金叶子与元宝(花费); break;
    default: break;
  }
  // Repaints the stock through the derived class, once for each cost.
  初始化页面();
}

// The members.

namespace {

// The theme in force picks the token's name; the count is the same whatever the theme.
std::string 金令文字() {
  return fmt::format("{}:{}", 活动工具C::狂欢活动金令名字.at(奖励措辞::狂欢主题()), 狂欢活动C::金令数量);
}

std::string 令文字() {
  return fmt::format("{}:{}", 活动工具C::狂欢活动令名字.at(奖励措辞::狂欢主题()), 狂欢活动C::令数量);
}

}  // namespace

// The five values are the loader, the row getter, the exchange's subcommand, the quantity panel's
// name and the close button's name. The other two exchanges differ from this one only in these and
// in the stock they paint.
狂欢福利兑换C::狂欢福利兑换C()
    : 狂欢兑换C({GameMainData::狂欢福利兑换初始化数据, 取行<狂欢福利兑换数据>, 248, "兑换面板_福利", "关闭福利兑换"}) {}

void 狂欢福利兑换C::初始化页面() const {
  text("T福利库存金令").set(金令文字());
  text("T福利库存令").set(令文字());
}

狂欢豪华兑换C::狂欢豪华兑换C()
    : 狂欢兑换C({GameMainData::狂欢豪华兑换初始化数据, 取行<狂欢豪华兑换数据>, 246, "兑换面板_豪华", "关闭豪华兑换"}) {}

void 狂欢豪华兑换C::初始化页面() const {
  text("T豪华库存金令").set(金令文字());
  text("T豪华库存令").set(令文字());
}

狂欢集字兑换C::狂欢集字兑换C()
    : 狂欢兑换C({GameMainData::狂欢集字兑换初始化数据, 取行<狂欢集字兑换数据>, 250, "兑换面板_集字", "关闭集字兑换"}) {}

void 狂欢集字兑换C::初始化页面() const {
  // Split into characters because a Chinese character takes several bytes in UTF-8, so indexing
  // the string itself would cut it. Character i then pairs with count i, which needs at least four
  // characters in every theme's word.
  const auto 集字 = engine::characters(活动工具C::狂欢活动集字.at(奖励措辞::狂欢主题()));
  for (int i = 0; i < engine::count(狂欢活动C::字数量); ++i)
    text("T库存集字" + std::to_string(i)).set("{}:{}", 集字.at(i), 狂欢活动C::字数量.at(i));
}
