/*
 * Lists the sets of disciples with their members, bonuses and achievement, above the totals the
 * server reports. A row's fixed content is filled once when the row is prepared, while its
 * achievement is worked out again on each fill from the disciples obtained so far. The totals are
 * fetched only when the number of obtained kinds has changed.
 */
#include "equipment/codex/sets_screen.h"

#include <ranges>

#include "core/net/gateway.h"
#include "core/ui/quality_icon.h"
#include "data/disciple_table.h"
#include "data/minor_tables.h"
#include "disciples/disciple_store.h"

namespace {

// Pairs a total with its label, so that reading the reply and writing the texts run over one
// table.
struct 总加成栏 {
  std::int64_t 掌握武林C::*总加成;
  const char* 文本;
};

// In the order of the reply.
constexpr std::array<总加成栏, 11> 各总加成{{
    {&掌握武林C::攻总加成, "攻加成"},
    {&掌握武林C::防总加成, "防加成"},
    {&掌握武林C::血总加成, "血加成"},
    {&掌握武林C::内总加成, "内加成"},
    {&掌握武林C::势总加成, "势加成"},
    {&掌握武林C::暴击总加成, "暴击加成"},
    {&掌握武林C::防暴总加成, "防暴加成"},
    {&掌握武林C::格挡总加成, "格挡加成"},
    {&掌握武林C::破招总加成, "破防加成"},
    {&掌握武林C::命中总加成, "命中加成"},
    {&掌握武林C::闪避总加成, "闪避加成"},
}};

constexpr int 显示成员数 = 8;  // A row has room for no more.

// In the order of a row's cells.
constexpr std::array 各加成{&武林意志data::血加成,   &武林意志data::攻加成,   &武林意志data::防加成,
                            &武林意志data::内加成,   &武林意志data::气势加成, &武林意志data::暴击加成,
                            &武林意志data::防暴加成, &武林意志data::格挡加成, &武林意志data::破招加成,
                            &武林意志data::命中加成, &武林意志data::闪避加成};

// The cells and the achievement test both go through this view, so they cover the same members.
// The view refers to the set's own id list and must not outlive it.
auto 成员(const 武林意志data& 意志) { return 意志.ID组 | std::views::take(显示成员数); }

void 填充行(const Node& 行, const 武林意志data& 意志) {
  行.text("名字").set(意志.名字);
  for (const int 弟子ID : 成员(意志)) {
    const auto 格 = 行.child("弟子/成员模板").clone();
    格.setName("成员");
    格.text("弟子名字").set(GameConfig::get弟子元Data(弟子ID).名字);
    格.child("品质图").get<通用品质图显示>().初始化(通用品质图显示::弟子, 弟子ID);
    格.show();
  }
  for (int i = 0; const auto& 格 : 行.child("加成").children()) {
    // The cells are matched to 各加成 by position, and at() throws if a row has more than eleven. A
    // bonus below 1 hides its cell.
    const int 数值 = 意志.*各加成.at(i++);
    格.show(数值 >= 1);
    格.text("数值").set(数值);
  }
}

// Relies on 填充行 having cloned the member cells: the prototype is child 0, so the first member is
// child 1. The Panel shows on members not yet obtained.
void 显示激活(const Node& 行, const 武林意志data& 意志) {
  // The members stand behind their prototype.
  for (int i = 1; const int 弟子ID : 成员(意志))
    行.child("弟子").child(i++).child("Panel").show(!新弟子数据C::已抽出(弟子ID));
  const bool 达成 = std::ranges::all_of(成员(意志), 新弟子数据C::已抽出);
  行.text("达成情况").set(达成 ? "已达成" : "未达成");
  行.setLook("achieved", 达成);
}

}  // namespace

void 掌握武林C::created() {
  UI基类::created();
  各行.准备(panel("掌握列表Content").scrollView(), panel("掌握列表Content").child("意志模板"),
            [](const Node& 行, int i) {
              const auto& 意志 = GameConfig::武林意志配置.at(i);
              行.setName(意志.名字);
              填充行(行, 意志);
              显示激活(行, 意志);
              行.show();
            });
}

void 掌握武林C::数据填充() {
  const int 弟子数 = engine::count(新弟子数据C::已抽出弟子列表);
  // The count is stored only after a successful read, so a failed one is tried again at the next
  // fill. The initial −1 matches no count and forces the first read.
  if (弟子数 != 读取时弟子数 && 向服务器读取武林意志信息()) 读取时弟子数 = 弟子数;
  各行.设数量(engine::count(GameConfig::武林意志配置));
  初始化激活情况();
}

bool 掌握武林C::向服务器读取武林意志信息() { return 武林意志信息返回处理(服务器请求C::提交byte(Frame(255, 31).u8(0))); }

bool 掌握武林C::武林意志信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // Reads one value for each entry of 各总加成, so the table's order and length must match the reply.
  const auto 读到 = reply.list(engine::count(各总加成), &Reply::u32);
  for (int i = 0; i < engine::count(各总加成); ++i) this->*各总加成.at(i).总加成 = 读到.at(i);
  return true;
}

void 掌握武林C::初始化激活情况() const {
  for (const auto& 栏 : 各总加成) text(栏.文本).set(this->*栏.总加成);
  各行.每行([](const Node& 行, int i) { 显示激活(行, GameConfig::武林意志配置.at(i)); });
}
