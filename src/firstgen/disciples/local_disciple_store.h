// The first generation's disciples of the two upper grades, with their souls, which live on the client alone and are
// not saved. They share nothing with those that the server sends. Only this store's own operations fill it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "firstgen/disciples/disciple_record.h"

struct 弟子运行Data {
  int 唯一ID = 0;  // The kind's id in the table of kinds.
  int 突破数 = 0;
  std::string 弟子名字{};
  int 弟子等级 = 1;
  int now经验 = 0;  // Within the current level.
  int 天赋武功等级 = 1;
  std::map<int, int> 服丹字典{};  // Pills taken, by id.
  float 基础攻 = 0, 基础防 = 0, 基础血 = 0, 基础内 = 0;
  int 潜力num = 0;
  int 弟子格数 = 1;
  int 破招 = 0, 躲闪 = 0, 暴击 = 0, 格挡 = 0, 命中 = 0, 防暴 = 0;
  消耗记录 消耗{};
  int 根骨等级 = 1;
  int each_根骨经验 = 120;
  int now_根骨经验 = 0;
  int 武学等级 = 0;
  std::array<int, 3> 武功槽位id{空槽, 空槽, 空槽};
  int 武器唯一ID = 空槽, 饰品唯一ID = 空槽, 衣服唯一ID = 空槽;
  std::vector<int> 缘分id{};
  ::上阵情况 上阵情况 = ::上阵情况::未上阵;
  int 已经激活大经脉num = 0;
  int 已经激活小经脉num = 0;    // 0 to 7, the meridian being opened.
  int 当前已经激活穴位num = 0;  // Acupoints opened in it, 0 to 30.

  int max经验() const;
  int 天赋武功ID() const;  // The table of kinds says it.
  // Base and equipment, cut to whole points.
  int 面板攻击() const;
  int 面板防御() const;
  int 面板血量() const;
  int 面板内力() const;
  std::string 当前已经激活小经脉名称() const;  // "未知脉" outside 0 to 7.
  // Empty where there is no such acupoint.
  std::string 已经激活穴位名() const;
  std::string 下个激活的穴位名() const;
  std::string 上个激活的穴位名() const;
};

namespace 弟子数据C {

inline constexpr int 最高等级 = 300;

// The table of kinds: the same 127 characters as the old roster, some under other ids. One record per id, built at
// its first lookup and shared from then on; an id that the table lacks gives a bare record, id 0 and no name.
弟子Data& get弟子元Data(int id);

// By unique id, in the order of adding.
inline std::map<int, std::shared_ptr<弟子运行Data>> 甲弟子容器, 乙弟子容器;
inline std::vector<std::shared_ptr<弟子运行Data>> 甲弟子列表, 乙弟子列表;
inline std::map<int, int> 弟子魂魄容器;  // Souls by the kind's id.

// Each gives null for what the store does not hold.
std::shared_ptr<弟子运行Data> 根据唯一ID获取弟子(int 唯一ID);  // 甲 first.
std::shared_ptr<弟子运行Data> 获取甲弟子运行数据(int id);
std::shared_ptr<弟子运行Data> 获取乙弟子运行数据(int id);
std::shared_ptr<弟子运行Data> 根据ID获取甲弟子(int 序号);  // By position.
std::shared_ptr<弟子运行Data> 根据ID获取乙弟子(int 序号);
bool 查询乙弟子是否存在(int ID);

// A new level-1 disciple of that kind, with its start values; nothing for a kind that the grade already holds.
void 新增甲级弟子(int ID);
void 新增乙级弟子(int ID);

// The experience that completes the level. Throws for a level that does not exist.
int 根据等级返回当前Max_经验(int 等级);

// Adds the kind's growths. Whether the level has been earned is for the caller to decide.
void 根据唯一ID让弟子升1级(弟子运行Data& data, int 溢出经验值);

void 弟子修改属性相关(int 唯一ID, int 基础攻, int 基础防, int 基础血, int 基础内, int add潜力);

int 查询弟子魂魄数量byID(int ID);
void 增加弟子魂魄(int ID, int num);
void 消耗弟子魂魄(int ID, int num);  // The count may fall below 0.

}  // namespace 弟子数据C
