// The requests that fill the disciple store.
#include <functional>
#include <string_view>
#include <utility>

#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "core/net/reading.h"
#include "core/ui/ui_manager.h"
#include "data/disciple_table.h"
#include "disciples/disciple_grades.h"
#include "engine/log.h"

namespace 新弟子数据C {
namespace {

using 服务器请求C::提交byte;

// The base values are read again in the middle of booking a change that the server has already made. An answer cut
// short is reported and leaves them as they were, rather than abandoning the rest of that booking.
bool 自成一读(std::string_view 何事, const std::function<bool()>& 读) {
  // Stays false when 读 throws, so a caller sees a broken answer as an ordinary failure.
  bool 读到 = false;
  engine::guarded(何事, [&] { 读到 = 读(); });
  return 读到;
}

// The level and base stats, which open both the list's record and the single one.
弟子基础属性 读取基础值(Reply& reply) {
  // Separate statements keep the reads in the order of the reply. The base values run attack,
  // defence, health, inner force.
  弟子基础属性 弟子;
  弟子.唯一ID = reply.i16();
  弟子.弟子等级 = reply.i16();
  弟子.弟子剩余潜力 = reply.i16();
  for (float* 值 : {&弟子.基础攻, &弟子.基础防, &弟子.基础血, &弟子.基础内}) *值 = reply.f32();
  弟子.弟子经验值 = reply.i32();
  弟子.突破数 = reply.i16();
  return 弟子;
}

// These eight arrive as whole numbers, unlike the base values, and are stored as floats. The
// breakthrough four come before the martial four.
void 读取突破武学加成(Reply& reply, 弟子基础属性& 弟子) {
  for (float* 值 :
       {&弟子.突破攻, &弟子.突破防, &弟子.突破血, &弟子.突破内, &弟子.武学攻, &弟子.武学防, &弟子.武学血, &弟子.武学内})
    *值 = static_cast<float>(reply.i32());
}

弟子newData 读取列表记录(Reply& reply) {
  弟子newData 弟子(读取基础值(reply));
  读取突破武学加成(reply, 弟子);
  弟子.已经激活大经脉num = reply.i16();
  弟子.已经激活小经脉num = reply.i16();
  弟子.当前已经激活穴位num = reply.i16();
  弟子.当前周天num = reply.i32();
  for (int* 加成 : 弟子.经脉加成()) *加成 = reply.i32();
  弟子.命力等级 = reply.u8();
  return 弟子;
}

NextPage 弟子列表返回处理(const 品级& 级, Reply reply) {
  if (!回复成功(reply)) return NextPage::failed();
  // The whole page is decoded before a record is stored, so a page that breaks off adds none of
  // its disciples.
  const auto 本页 = reply.list(reply.i16(), 读取列表记录);
  const int 下一页 = reply.i32();

  for (const auto& 弟子 : 本页) {
    // Only grade 甲 may name a disciple twice.
    if (&级 != &甲级 || !级.查找(弟子.唯一ID)) 级.收录(弟子);
  }
  // Above 0 is the start of the next page; 0 ends the list. A negative number also ends it, except
  // for 乙, where it fails the read. Grades are compared by address, which works because each is a
  // single inline object.
  if (下一页 < 0 && &级 == &乙级) {
    toast("灵兽列表读取序号出错,清联系客服");
    return NextPage::failed();
  }
  return 下一页 > 0 ? NextPage::at(下一页) : NextPage::none();
}

bool 读取全部页(const 品级& 级, int 读取序号) {
  // The grade's number goes into the request, and the handler files the page under the same grade.
  return readPages(读取序号,
                   [&](int 序号) { return 弟子列表返回处理(级, 提交byte(Frame(138).u8(级.编号).i32(序号).u8(0))); });
}

bool 二级属性列表返回处理(const 品级& 级, Reply reply) {
  if (!回复成功(reply)) return false;
  struct 记录 {
    int 唯一ID, 资历, 武学等级, 武学经验, 天赋武功等级, 闭关等级, 天赋武功经验;
  };
  const auto 列表 = reply.list(
      reply.i16(), [](Reply& r) { return 记录{r.i16(), r.i16(), r.i16(), r.i32(), r.i16(), r.i16(), r.i32()}; });

  for (const auto& 行 : 列表) {
    // 获取 throws for an id that the grade does not hold, so the grade's pages must be in before
    // this list is read.
    auto& 弟子 = 级.获取(行.唯一ID);
    弟子.资历 = 行.资历;
    弟子.武学等级 = 行.武学等级;
    弟子.武学经验 = 行.武学经验;
    弟子.天赋武功等级 = 行.天赋武功等级;
    弟子.闭关等级 = 行.闭关等级;
    弟子.天赋武功经验 = 行.天赋武功经验;
  }
  return true;
}

bool 向服务器读取二级属性列表(const 品级& 级) {
  return 二级属性列表返回处理(级, 提交byte(Frame(194).u8(级.编号).u8(0)));
}

bool 向服务器读取甲弟子天池转生状态() {
  auto reply = 提交byte(Frame(255, 123).padTo(16));
  if (!回复成功(reply)) return false;
  const auto 列表 = reply.list(reply.i16(), [](Reply& r) { return std::pair{r.i16(), r.u8()}; });

  // Needs the 甲 records in place too, since 获取 throws for a missing one.
  for (const auto& [id, 状态] : 列表) 甲级.获取(id).天池转生状态 = 状态;
  return true;
}

// The lists are of use without the panel values, so a fault here does not fail them.
void 读齐后读取面板() {
  // Each grade calls this as it completes, in whatever order they come, and the last of the three
  // gets past this line.
  if (!甲弟子读取完了 || !乙弟子读取完了 || !丙弟子读取完了) return;
  try {
    阵容数据::向服务器读取阵容弟子面板数据();
  } catch (const std::exception& error) {
    engine::warn("the lineup's panel values are unusable: {}", error.what());
    网络波动();
  }
}

bool 完成品级(const 品级& 级) {
  // A grade counts as read only with its secondary values. If they fail, the flag stays down and
  // the panel values are not asked for.
  if (!向服务器读取二级属性列表(级)) return false;
  级.读取完了 = true;
  // The result is ignored: a refusal here does not undo the grade.
  if (&级 == &甲级) 向服务器读取甲弟子天池转生状态();
  // Comes after the flag is set, since it tests the flags of all three grades.
  读齐后读取面板();
  return true;
}

void 更新弟子基础属性(const 弟子基础属性& 属性) {
  // Assigning through the base class replaces just that part of the record and leaves the object
  // where it is, so pointers to it stay good. A base field that the caller did not fill overwrites
  // the stored one as well. An id that is not held is ignored.
  if (const auto 弟子 = 所属品级(属性.唯一ID).查找(属性.唯一ID)) static_cast<弟子基础属性&>(*弟子) = 属性;
}

}  // namespace

bool 向服务器读取甲弟子列表(int 读取序号) { return 读取全部页(甲级, 读取序号) && 完成品级(甲级); }

bool 向服务器读取乙弟子列表(int 读取序号) {
  if (!读取全部页(乙级, 读取序号)) return false;
  // Sorted before 完成品级, which may go on to read the lineup's panel values.
  排序(乙弟子列表);
  return 完成品级(乙级);
}

bool 向服务器读取丙弟子列表(int 读取序号) {
  if (!读取全部页(丙级, 读取序号)) return false;
  排序(丙弟子列表);
  // This read also puts 弟子列表 in order, so disciples added to it afterwards are not covered by this
  // sort.
  排序(弟子列表);
  return 完成品级(丙级);
}

bool 向服务器读取弟子魂魄列表() {
  auto reply = 提交byte(Frame(178).u8(0));
  if (!回复成功(reply)) return false;
  // Decoded before the containers are cleared, so a broken reply does not empty them.
  const auto 列表 = reply.list(reply.u16(), [](Reply& r) { return 弟子魂魄newData{r.u16(), r.i32()}; });

  弟子魂魄容器.clear();
  弟子魂魄列表.clear();
  for (const auto& 行 : 列表) {
    const auto 魂魄 = std::make_shared<弟子魂魄newData>(行);
    // Rows with no souls are dropped before they can claim an id, and of two rows with one id the
    // first is kept. The container and the list share a single record, so a change through one
    // shows in the other.
    if (行.数量 > 0 && 弟子魂魄容器.try_emplace(行.唯一ID, 魂魄).second) 弟子魂魄列表.push_back(魂魄);
  }
  弟子魂魄排序方法();
  return true;
}

bool 向服务器读取已抽出弟子列表() {
  auto reply = 提交byte(Frame(255, 30).u8(0));
  if (!回复成功(reply)) return false;
  // The ids are kept as text, not as numbers.
  已抽出弟子列表 = reply.list(reply.i16(), [](Reply& r) { return std::to_string(r.i16()); });
  return true;
}

bool 向服务器读取指定弟子成长属性(int 弟子ID) {
  auto reply = 提交byte(Frame(255, 80).i16(弟子ID).u8(0));
  if (!回复成功(reply)) return false;
  const int id = reply.i16();
  // The reply runs attack, defence, health, inner force, but 添加弟子成长配置项 takes health first, so the
  // arguments below are in a different order on purpose.
  const float 初始攻 = reply.f32(), 初始防 = reply.f32(), 初始血 = reply.f32(), 初始内 = reply.f32();
  const float 攻成长 = reply.f32(), 防成长 = reply.f32(), 血成长 = reply.f32(), 内成长 = reply.f32();
  const int 天赋武功id = reply.i32(), 一级升级经验 = reply.i32(), 攻防内标签 = reply.u8();

  // Filed under the id in the reply, not the one that was asked for.
  GameConfig::添加弟子成长配置项(std::to_string(id), 初始血, 初始攻, 初始防, 初始内, 血成长, 攻成长, 防成长, 内成长,
                                 天赋武功id, 一级升级经验, 攻防内标签);
  return true;
}

bool 向服务器读取指定弟子基础属性(int 弟子ID) {
  return 自成一读("reading a disciple's base values", [&] {
    auto reply = 提交byte(Frame(255, 124).i16(弟子ID).padTo(16));
    if (!回复成功(reply)) return false;
    auto 属性 = 读取基础值(reply);
    // Here the main meridian count stands between the base values and the breakthrough ones; in
    // the list's record it follows them.
    属性.已经激活大经脉num = reply.i16();
    读取突破武学加成(reply, 属性);

    更新弟子基础属性(属性);
    return true;
  });
}

bool 向服务器读取指定弟子组基础属性(const std::vector<int>& 弟子ID组) {
  return 自成一读("reading disciples' base values", [&] {
    Frame 请求(255, 63);
    // The count takes one byte, so a group has room for at most 255 ids.
    请求.u8(std::ssize(弟子ID组));
    for (const int id : 弟子ID组) 请求.i16(id);
    auto reply = 提交byte(请求.u8(0));
    if (!回复成功(reply)) return false;
    struct 记录 {
      int 唯一ID;
      float 攻, 防, 血, 内;
      int 潜力;
    };
    const auto 列表 =
        reply.list(reply.u8(), [](Reply& r) { return 记录{r.i16(), r.f32(), r.f32(), r.f32(), r.f32(), r.i16()}; });

    for (const auto& 行 : 列表) {
      const auto 弟子 = 根据唯一ID获取弟子(行.唯一ID);
      // Disciples that are not owned are passed over, and the others still get their values.
      // Level, experience and stars are not part of this answer and stay as they are.
      if (!弟子) continue;
      弟子->基础攻 = 行.攻;
      弟子->基础防 = 行.防;
      弟子->基础血 = 行.血;
      弟子->基础内 = 行.内;
      弟子->弟子剩余潜力 = 行.潜力;
    }
    return true;
  });
}

bool 向服务器读取弟子丹药信息(int 弟子ID) {
  auto reply = 提交byte(Frame(149).i16(弟子ID));
  if (!回复成功(reply)) return false;
  const int id = reply.i16();
  // The reply has no count: it lists every fruit there is.
  const auto 列表 = reply.list(static_cast<int>(丹药元数据C::丹药config.size()), [](Reply& r) {
    return std::pair{std::to_string(r.i16()), r.i16()};
  });

  // Replaces the whole dictionary of the disciple named in the reply.
  已拥有弟子(id).服丹字典 = {列表.begin(), 列表.end()};
  return true;
}

bool 向服务器读取弟子觉醒信息(int 弟子ID) {
  auto reply = 提交byte(Frame(255, 165).i16(弟子ID).u8(0));
  if (!回复成功(reply)) return false;
  // Takes just the count. The same request in 弟子觉醒 goes on to read the token stock as well.
  已拥有弟子(弟子ID).觉醒重数 = reply.u8();
  return true;
}

bool 向服务器获取传功弟子(int 传功弟子id) {
  auto reply = 提交byte(Frame(235).i16(传功弟子id).u8(0));
  if (!回复成功(reply)) return false;
  // The record reads itself from the reply before it is stored, and it replaces an earlier one for
  // the same id.
  传功弟子容器.insert_or_assign(传功弟子id, std::make_shared<弟子传功Data>(传功弟子id, reply));
  return true;
}

void 向服务器读取弟子缘分激活情况(int 弟子id) {
  const int 位置 = 阵容数据::获取弟子阵容位置(弟子id);
  // The request names a lineup position and not a disciple, so one outside the lineup cannot be
  // asked about.
  if (位置 == 阵容数据::不在阵中) return;
  auto& 弟子 = 已拥有弟子(弟子id);
  if (弟子.获取过缘分激活情况) return;

  auto reply = 提交byte(Frame(146).u8(位置).u8(0));
  if (!回复成功(reply, 静默)) return;
  reply.skip(1);
  // Filled aside and copied at the end, so a reply that breaks off leaves the old states. The
  // array's length sets how many bytes are read.
  decltype(弟子.缘分激活) 激活{};
  for (int& 状态 : 激活) 状态 = reply.u8();
  弟子.缘分激活 = 激活;
}

}  // namespace 新弟子数据C
