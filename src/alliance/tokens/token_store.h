// The alliance tokens that the player owns. A lineup slot wears one; the server works out what it does in battle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/properties.h"
#include "equipment/owned_list.h"

struct 联盟令牌Data : engine::Record {
  std::int64_t 唯一ID = 0;
  int 装备的阵容位置 = owned::未穿戴;
  int 加固等级 = 0;
  int 令牌强化属性 = 0;  // 0 none yet, then 血量, 攻击, 防御, 法力.
  int 令牌强化等级 = 0;
  int 洗练属性1 = 0, 洗练属性2 = 0, 洗练属性3 = 0;  // 0 none, then 暴击, 防暴, 命中, 闪避, 格挡, 破招.
  int 洗练属性品质1 = 0, 洗练属性品质2 = 0, 洗练属性品质3 = 0;  // 1 gold, 2 purple, 3 blue.
  int 附法等级 = 0;

  static 联盟令牌Data 读取(Reply& reply);

  std::string 令牌name() const { return "宗盟令牌"; }
  int 血量加成() const;
  std::string T令符强化加成() const;
  int 攻防血内白字图() const;
  std::string T装备于() const;

  const engine::Properties& properties() const override;
};

namespace 联盟令牌数据 {

inline owned::List<联盟令牌Data> 联盟令牌List;
inline RereadFlag 需要重新读取令牌;

// Reads every page from that one on. After a failure the list is as it was.
bool 向服务器读取令牌列表(int 读取序号);

// The list, read again first if it is out of date. Every reader starts here.
const owned::List<联盟令牌Data>& 最新令牌列表();

// The worn ones by slot, then the others by falling level.
void 令牌排序方法();

// An unknown id gives a blank token that is not in the list.
std::shared_ptr<联盟令牌Data> 通过唯一ID获取令牌(std::int64_t 令牌ID);
// Null outside the list.
std::shared_ptr<联盟令牌Data> 通过序号获取令牌(int 序号);

int 根据等级获取血量加成(int 等级);
int 根据等级获取令符加成(int 等级);

}  // namespace 联盟令牌数据
