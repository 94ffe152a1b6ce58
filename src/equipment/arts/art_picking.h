// The art store as the first-generation screens use it: pick lists, selection marks and local comprehension.
#pragma once

#include <span>

#include "equipment/arts/art_store.h"

namespace 武功数据C {

// These screens write their own disciple's id where the server writes a lineup slot.
void set武功数据(int 获得武功id, int id弟子);
void set解绑武功(int 获得武功id_解绑);
void 武功进阶(std::int64_t 唯一ID, int 神秘武功使用数量);
std::int64_t 返回获得武功id();

// Clearing takes the mark from the first art that has it.
void 弟子详情选择武功(int id武功获得);
void 清除武功选择();
void 武功UI列表选择武功(int id武功获得);
void 清除武功UI列表选择();

武功列表 返回去除弟子天赋仙法();
武功列表 去除弟子佩戴武功(const 武功列表& datas);
武功列表 去除弟子甲级武功(const 武功列表& datas);
武功列表 去除Buff仙法(武功列表 datas);
// The purple arts, then the gold ones; no others.
武功列表 武功甲乙冒泡排序(const 武功列表& data武功);
void 等级武功冒泡排序(武功列表& data);
void 武功id冒泡排序(武功列表& data);
// The kinds of the worn arts, whoever wears them.
std::vector<int> 返回已装备弟子的武功id(int 弟子id);

// What a disciple may still put on: no art of the kind of its talent or of one in its first three slots.
inline 武功列表 data武功刷新列表;
void 处理data武功刷新列表(int 天赋武功id, std::span<const int> 武功槽位id);

inline std::vector<int> 记录参悟武功id;
inline int 使用资源参悟经验 = 0;

// The arts that may be fed to that one.
武功列表 返回武功参悟的武功List(int id当前武功获得);
// Reserves as much of the account's experience as fills the level, and returns it.
int 返回武功参悟经验值(int now_经验, int max_经验);
void 使用参悟已有经验();
void 清除参悟的武功();
inline const std::vector<int>& 返回记录参悟武功id() { return 记录参悟武功id; }
inline void 清除记录参悟武功id() { 记录参悟武功id.clear(); }

}  // namespace 武功数据C
