/*
 * Fetches another sect's lineup and keeps it in the namespace's variables, from which the viewer
 * draws. 查看 stores the name and id first, because the request is built from the stored id, then
 * waits for the read and opens the screen. The reply is a plain run of numbers, so the order of
 * the reads is the format and must not change.
 */
#include "battle/viewer/viewed_lineup.h"

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/disciple_table.h"

namespace 通用阵容详情Data {
namespace {

constexpr int 出战槽位数 = 6;

template <std::size_t 个数>
std::array<int, 个数> 读取一组(Reply& in, int (Reply::*读取)()) {
  std::array<int, 个数> 组;
  for (int& 值 : 组) 值 = (in.*读取)();
  return 组;
}

通用阵容详情数据 读取槽位(Reply& in) {
  const int 弟子ID = in.i16();
  // An empty slot is sent as its id alone; reading on would eat into the next slot.
  if (弟子ID == 0) return {};
  // Braces evaluate their initialisers from left to right, which keeps these reads in the order of
  // the reply.
  通用阵容详情数据 弟子{.弟子ID = 弟子ID,
                        .弟子等级 = in.i16(),
                        .弟子经验值 = in.i32(),
                        .突破等级 = in.i16(),
                        .天赋武功等级 = in.i16(),
                        .经脉重数 = in.u8()};
  for (int* 值 : {&弟子.面板攻, &弟子.面板防, &弟子.面板血, &弟子.面板内, &弟子.面板暴击, &弟子.面板防暴,
                  &弟子.面板命中, &弟子.面板闪避, &弟子.面板破招, &弟子.面板格挡})
    *值 = in.i32();
  弟子.缘分激活情况 = 读取一组<7>(in, &Reply::u8);
  for (auto& 装备 : 弟子.装备) 装备 = {in.i16(), in.i16(), in.i16(), in.i16(), in.i32()};
  for (auto& 武功 : 弟子.武功) 武功 = {in.i16(), in.i16(), in.i16()};
  弟子.真气元ID组 = 读取一组<8>(in, &Reply::i16);
  弟子.真气等级组 = 读取一组<8>(in, &Reply::i16);
  弟子.真气进阶等级组 = 读取一组<8>(in, &Reply::u8);
  弟子.弟子觉醒重数 = in.u8();
  return 弟子;
}

void 清空() {
  阵容详情List.clear();
  阳七星ID数组 = 阴七星ID数组 = {};
  阳七星_攻 = 阳七星_防 = 阳七星_血 = 阳七星_内 = 气势 = 0;
}

void 查看(const std::string& 名字, std::int64_t 门派ID, bool 查看论剑阵容, int 论剑排名) {
  查询的门派名字 = 名字;
  查询的门派ID = 门派ID;
  向服务器读取门派阵容详情信息(查看论剑阵容, 论剑排名);
  UIManager::instance->OpenUI_不关闭其他UI("通用阵容详情");
}

}  // namespace

float 通用阵容详情数据::max经验() const { return GameConfig::弟子升级所需经验(弟子ID, 弟子等级); }
int 通用阵容详情数据::天赋武功ID() const { return GameConfig::get弟子基础成长Data(弟子ID).天赋武功id; }

void 向服务器读取门派阵容详情信息(bool 查看论剑阵容, int 论剑排名) {
  门派阵容详情信息返回处理(
      服务器请求C::提交byte(Frame(255, 62).i64(查询的门派ID).u8(查看论剑阵容).i16(论剑排名).u8(0)));
}

void 门派阵容详情信息返回处理(Reply reply) {
  清空();  // The last sect's lineup must never stand under this one's name.
  if (!回复成功(reply, 网络波动提示, 静默)) return;

  auto 槽位 = reply.list(出战槽位数, 读取槽位);
  const auto 阳 = 读取一组<7>(reply, &Reply::i16);
  const auto [攻, 防, 血, 内, 新气势] = 读取一组<5>(reply, &Reply::i32);
  阴七星ID数组 = 读取一组<7>(reply, &Reply::i16);

  阵容详情List = std::move(槽位);
  阳七星ID数组 = 阳;
  std::tie(阳七星_攻, 阳七星_防, 阳七星_血, 阳七星_内, 气势) = std::tie(攻, 防, 血, 内, 新气势);
}

void 查看门派(const std::string& 名字, std::int64_t 门派ID) { 查看(名字, 门派ID, false, 0); }
// A ranked lineup is asked for by its rank, so the sect id goes out as 0.
void 查看论剑门派(const std::string& 名字, int 论剑排名) { 查看(名字, 0, true, 论剑排名); }

}  // namespace 通用阵容详情Data
