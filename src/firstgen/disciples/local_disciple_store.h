// The first generation's disciples, which live on the client alone and are not saved.
// They share nothing with those that the server sends.
#pragma once

#include <map>
#include <memory>
#include <string>

struct 弟子运行Data {
  int 唯一ID = 0;
  std::string 弟子名字{};
  int 弟子等级 = 1;
  int now经验 = 0;  // Within the current level.
  int 潜力num = 0;
  float 基础攻 = 0, 基础防 = 0, 基础血 = 0, 基础内 = 0;
  float 攻击成长 = 0, 防御成长 = 0, 血量成长 = 0, 内力成长 = 0;  // What its kind gains with each level.

  int max经验() const;
};

namespace 弟子数据C {

inline constexpr int 最高等级 = 300;

// TODO(弟子Data): 新增甲级弟子 and 新增乙级弟子 fill these from the built-in table of kinds, get弟子元Data.
inline std::map<int, std::shared_ptr<弟子运行Data>> 甲弟子容器, 乙弟子容器;

std::shared_ptr<弟子运行Data> 根据唯一ID获取弟子(int 唯一ID);  // Null when neither grade holds it.

// The experience that completes the level. Throws for a level that does not exist.
int 根据等级返回当前Max_经验(int 等级);

// Whether the level has been earned is for the caller to decide.
void 根据唯一ID让弟子升1级(弟子运行Data& data, int 溢出经验值);

}  // namespace 弟子数据C
