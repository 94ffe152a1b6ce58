// The player's martial arts as the server keeps them, and the insight points that refine them.
// What only the first-generation screens ask of this store is in art_picking.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/net/reading.h"
#include "equipment/arts/art_record.h"

namespace 武功数据C {

using 武功列表 = owned::List<武功运行Data>;

// Raise it after any change on the server that is not mirrored here: the next count reads the arts again.
inline RereadFlag 需要重新读取武功list{false};
inline 武功列表 拥有武功List;
inline std::vector<std::string> 已获得武功列表;

// The list is replaced, by new records, only when every page has arrived.
bool 向服务器读取武功列表(int 读取序号 = 0);
bool 向服务器读取已抽出武功列表();
void 向服务器读取指定武功数值(int 武功ID);
void 向服务器读取指定武功秘诀(std::int64_t 唯一ID);

// The gold, purple and blue arts, filtered afresh on each call.
武功列表 拥有甲武功list();
武功列表 拥有乙武功list();
武功列表 拥有丙武功list();

int 获得拥有武功数量();
int 获得甲武功数量();
int 获得乙武功数量();
int 获得丙武功数量();

// These never read again, and give null where there is no such art.
std::shared_ptr<武功运行Data> 根据序号获得一个武功data(int 序号);
std::shared_ptr<武功运行Data> 根据序号获得甲武功data(int 序号);
std::shared_ptr<武功运行Data> 根据序号获得乙武功data(int 序号);
std::shared_ptr<武功运行Data> 根据序号获得丙武功data(int 序号);
std::shared_ptr<武功运行Data> 通过唯一ID返回武功运行Data(std::int64_t 唯一ID);

// For an art that is not owned these give a blank record, −1, "" or false.
std::shared_ptr<武功运行Data> 根据唯一ID获得一个武功data(std::int64_t 唯一ID);
int 根据唯一ID返回武功品质(std::int64_t 唯一ID);
std::string 根据唯一ID返回武功名字(std::int64_t 唯一ID);
int 根据唯一ID返回武功等级(std::int64_t 唯一ID);
int 根据武功唯一IDGet武功id(std::int64_t 唯一ID);
bool 判断武功是否穿戴(std::int64_t 唯一ID);
bool 判断武功是否穿戴秘诀(std::int64_t 唯一ID);
bool 判断武功是否拥有(int 武功ID);

// Whether an unworn level-1 blue (purple) art stands at another row of its grade than the art list's selected one.
bool 是否可以转化全部1级丙武功(int 列表选中行);
bool 是否有可以转化的1级紫武功(int 列表选中行);

// Only notes the gain: the arts arrive with the next read.
void add武功(int id武功);
void add一定数量武功(int id武功, int num);

void 通过id去除武功(std::int64_t 唯一ID);
void 分解武功(const 武功运行Data& data武功);
// Removes one art of that kind that was never comprehended.
void 分解白板武功(int 武功id);
// Worn arts by slot, then by quality, then the higher level first.
void 武功排序方法();

// Insight points are bag items.
int 根据类型品质获得心得id(武功Config::心得类型 类型, 品质 武功品质);
void add心得(武功Config::心得类型 类型, 品质 武功品质, int num);
void 更新心得(武功Config::心得类型 类型, 品质 武功品质, int num);
bool 判断心得是否满足(武功Config::心得类型 类型, 品质 武功品质, int 消耗数量);

}  // namespace 武功数据C
