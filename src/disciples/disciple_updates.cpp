// Keeping the disciple store in step with what an action has gained or spent, and recruiting from souls.
#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/disciple_table.h"
#include "disciples/disciple_grades.h"
#include "engine/log.h"

namespace 新弟子数据C {
namespace {

// The growth row supplies the starting stats, which serve until the read on the last line brings
// the server's values. The disciple is stored before that read, so it is already owned even when
// the read fails.
void 新增(const 品级& 级, int ID) {
  const auto 成长 = GameConfig::get弟子基础成长Data(ID);
  弟子newData 弟子(
      {.唯一ID = ID, .基础攻 = 成长.初始攻, .基础防 = 成长.初始防, .基础血 = 成长.初始血, .基础内 = 成长.初始内});
  弟子.天赋武功等级 = 1;
  级.收录(弟子);
  已抽出弟子列表.push_back(std::to_string(ID));
  向服务器读取指定弟子基础属性(ID);
}

bool 招募返回处理(int id, Reply reply) {
  if (!回复成功(reply)) return false;
  // This is the total left after recruiting, not the amount spent, so it replaces the stack's
  // count.
  const int 剩余魂魄 = reply.i32();

  toast("招募成功!");
  更新弟子魂魄(id, 剩余魂魄);
  新增弟子(id);
  // 更新弟子魂魄 has sorted already, but adding the disciple changes 招募情况, which is the first sort key.
  弟子魂魄排序方法();
  return true;
}

void 向服务器发送招募(int id) { 招募返回处理(id, 服务器请求C::提交byte(Frame(181).i16(id).u8(0))); }

void 新建魂魄(int ID, int num) {
  const auto 魂魄 = std::make_shared<弟子魂魄newData>(ID, num);
  弟子魂魄容器.emplace(ID, 魂魄);
  弟子魂魄列表.push_back(魂魄);
}

// For a stack that exists; an empty one is removed.
void 改写魂魄(int ID, int num) {
  // The local pointer is needed to find the row in the list, and it keeps the record alive until
  // both holders have dropped it.
  const auto 魂魄 = 弟子魂魄容器.at(ID);
  魂魄->数量 = std::max(num, 0);
  if (num > 0) return;
  std::erase(弟子魂魄列表, 魂魄);
  弟子魂魄容器.erase(ID);
}

}  // namespace

void 新增弟子(int ID) { 新增(所属品级(ID), ID); }
void 新增甲级弟子(int ID) { 新增(甲级, ID); }
void 新增乙级弟子(int ID) { 新增(乙级, ID); }
void 新增丙级弟子(int ID) { 新增(丙级, ID); }

void 招募弟子方法(int id) {
  if (根据唯一ID获取弟子(id)) toast("该灵兽已招募!");
  else if (查询弟子魂魄数量byID(id) < 招募所需魂魄(id)) toast("灵兽魂魄不足!");
  else 向服务器发送招募(id);
}

// Here num is the new total, whereas 增加弟子魂魄 takes a difference. A total of 0 removes a stack that
// exists.
void 更新弟子魂魄(int ID, int num) {
  if (弟子魂魄容器.contains(ID)) 改写魂魄(ID, num);
  else 新建魂魄(ID, num);
  弟子魂魄排序方法();
}

void 增加弟子魂魄(int ID, int num) {
  if (弟子魂魄容器.contains(ID)) 弟子魂魄容器.at(ID)->数量 += num;
  else 新建魂魄(ID, num);
  弟子魂魄排序方法();
}

void 消耗弟子魂魄(int ID, int num) {
  if (!弟子魂魄容器.contains(ID)) return engine::warn("要减少的魂魄不存在{}", ID);
  // Spending 5 of 3 gives -2: that is logged, and the stack is removed just as at 0. No sort
  // follows, as the count is not a sort key.
  const int 剩余 = 查询弟子魂魄数量byID(ID) - num;
  if (剩余 < 0) engine::warn("减少完魂魄数量为负数 {}", ID);
  改写魂魄(ID, 剩余);
}

void 弟子修改属性相关(int 唯一ID, int 基础攻, int 基础防, int 基础血, int 基础内, int 剩余潜力) {
  const auto 弟子 = 根据唯一ID获取弟子(唯一ID);
  if (!弟子) return;
  弟子->弟子剩余潜力 = 剩余潜力;
  弟子->基础攻 = static_cast<float>(基础攻);
  弟子->基础防 = static_cast<float>(基础防);
  弟子->基础血 = static_cast<float>(基础血);
  弟子->基础内 = static_cast<float>(基础内);
  if (!弟子->已上阵()) return;
  // Lineup values are computed from these stats, so they are marked for another read, but only
  // when this disciple is lined up.
  阵容数据::需要重新读取面板数据 = true;
  阵容数据::需要重新读取阳七星数据 = true;
}

void 弟子散功(int 弟子id) {
  const auto 记录 = 根据唯一ID获取弟子(弟子id);
  if (!记录) return;
  auto& 弟子 = *记录;
  // These two levels start from 1, so they are set apart from the counters that go to 0.
  弟子.弟子等级 = 弟子.天赋武功等级 = 1;
  弟子.弟子剩余潜力 = 弟子.弟子经验值 = 弟子.突破数 = 0;
  弟子.武学等级 = 弟子.武学经验 = 弟子.闭关等级 = 弟子.天赋武功经验 = 0;
  弟子.武学攻 = 弟子.武学防 = 弟子.武学血 = 弟子.武学内 = 0;
  弟子.突破攻 = 弟子.突破防 = 弟子.突破血 = 弟子.突破内 = 0;
  弟子.已经激活大经脉num = 弟子.已经激活小经脉num = 弟子.当前已经激活穴位num = 弟子.当前周天num = 0;
  for (int* 加成 : 弟子.经脉加成()) *加成 = 0;
  弟子.声望星级 = 弟子.声望等级 = 弟子.声望攻 = 弟子.声望防 = 弟子.声望血 = 弟子.声望内 = 0;
  弟子.天池转生状态 = 弟子.觉醒重数 = 弟子.飞升重数 = 弟子.命力等级 = 0;
  弟子.服丹字典.clear();
}

}  // namespace 新弟子数据C
