// The player's qi and qi fragments as the server last sent them, and the views that the screens page through.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/net/reading.h"
#include "qi/qi_record.h"

namespace 真气数据 {

using 真气 = std::shared_ptr<真气运行Data>;
using 真气碎片 = std::shared_ptr<真气碎片data>;

// A group in which nothing is ticked lets everything through; green qi pass every choice of quality.
struct 筛选条件 {
  bool 金色筛选 = false, 紫色筛选 = false, 蓝色筛选 = false;
  bool 攻击筛选 = false, 防御筛选 = false, 血量筛选 = false, 法力筛选 = false;
  bool 暴击筛选 = false, 防暴筛选 = false, 命中筛选 = false, 闪避筛选 = false;
  bool 格挡筛选 = false, 破招筛选 = false, 暴伤筛选 = false, 双属性筛选 = false;
};

inline std::vector<真气> 真气列表;
inline std::vector<真气> 筛选真气列表;
inline std::vector<真气碎片> 真气碎片列表;

inline RereadFlag 需要读取真气列表;
inline RereadFlag 需要读取真气碎片列表;

inline 筛选条件 筛选;
inline bool 没有筛选 = true;

// The qi chosen on the qi screen, which decides what an advancement may consume.
inline 真气 当前升级真气data;

inline bool 批量分解模式 = false;
inline std::vector<std::int64_t> 批量分解id;
inline int 今日一键分解次数 = 0;

// Each reads every page (the qi with their locks and advance levels), and changes nothing unless all arrive.
// Neither lowers its flag.
bool 向服务器读取真气列表();
bool 向服务器读取真气碎片列表();

// Each first reads its list again if the flag is raised.
int 获取真气数量();
int 获取筛选真气数量();
int 获取可进阶真气数量();
int 获取进阶可消耗真气数量();
int 获取真气碎片数量();

// An index outside the list gives a blank record.
真气 根据序号获取真气(int 序号);
真气 根据序号获取筛选真气(int 序号);
真气 根据序号获取可进阶真气(int 序号);
真气 根据序号获取进阶可消耗真气(int 序号);
真气碎片 根据序号获取真气碎片(int 序号);

// Null when the player has none.
真气 根据ID获取真气(std::int64_t ID);
真气碎片 根据ID获取真气碎片(int ID);
int 根据ID获取真气碎片数量(int ID);

// Made afresh on every call, so never out of date.
std::vector<真气> 可进阶真气list();
std::vector<真气> 进阶消耗真气list();

void 初始化筛选条件();
void 设置筛选条件(const 筛选条件& 条件);
void 初始筛选真气List();

// Worn qi by slot, then gold, purple, blue and green, then the higher level.
void 真气排序方法();

void 删除真气(std::int64_t ID);

// A stack that falls below one piece is dropped; a new one goes to the end.
void 更新真气碎片(int 碎片id, int num_);
void 获得真气碎片(int 碎片id, int num_);
void 消耗真气碎片(int 碎片id, int num_);

}  // namespace 真气数据
