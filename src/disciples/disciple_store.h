// The player's disciples and souls, as the server last told of them.
//
// One record is shared by its grade's container, its grade's list and 弟子列表. Disciples are never removed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "disciples/disciple_record.h"
#include "disciples/transmission/transmission_preview.h"

namespace 新弟子数据C {

using 弟子指针 = std::shared_ptr<弟子newData>;
using 弟子组 = std::vector<弟子指针>;
using 魂魄指针 = std::shared_ptr<弟子魂魄newData>;

// 甲 is 金色, 乙 is 紫色, 丙 every other quality.
inline std::map<int, 弟子指针> 甲弟子容器, 乙弟子容器, 丙弟子容器;
inline 弟子组 弟子列表, 甲弟子列表, 乙弟子列表, 丙弟子列表;
inline bool 甲弟子读取完了 = false, 乙弟子读取完了 = false, 丙弟子读取完了 = false;

inline std::map<int, 魂魄指针> 弟子魂魄容器;
inline std::vector<魂魄指针> 弟子魂魄列表;

inline std::map<int, std::shared_ptr<弟子传功Data>> 传功弟子容器;

// The id, in decimal, of every disciple ever obtained.
inline std::vector<std::string> 已抽出弟子列表;

// Lookups.

弟子指针 根据唯一ID获取弟子(int 唯一ID);  // Null when it is not owned.
弟子newData& 已拥有弟子(int 唯一ID);      // Throws when it is not owned.
bool 已抽出(int 唯一ID);
int get已抽出甲弟子数量();
int 查询弟子魂魄数量byID(int ID);
bool 是否有红点();

// The disciples of grade 甲 that qualify just now.
弟子组 续命弟子列表();
弟子组 天池转生弟子列表();

// A row of a list; null outside it.
弟子指针 根据ID获取弟子(int 序号);
弟子指针 根据ID获取甲弟子(int 序号);
弟子指针 根据ID获取乙弟子(int 序号);
弟子指针 根据ID获取丙弟子(int 序号);
弟子指针 根据ID获取续命弟子(int 序号);
弟子指针 根据ID获取天池转生弟子(int 序号);
魂魄指针 根据序号获取弟子魂魄(int 序号);

void 弟子列表排序方法();  // Lined-up first, then by quality, then by level.
void 弟子魂魄排序方法();  // Not yet owned first, then by quality.

// Rules that hold for a kind of disciple, owned or not.

int 招募所需魂魄(int 唯一ID);
std::string 获取弟子成长评级(int 唯一ID);
std::string 获取弟子类型(int 唯一ID);

// How high martial study can take a stat at that realm.
int 根据境界获取攻上限(int 弟子ID, int 弟子突破数);
int 根据境界获取防上限(int 弟子ID, int 弟子突破数);
int 根据境界获取血上限(int 弟子ID, int 弟子突破数);
int 根据境界获取内上限(int 弟子ID, int 弟子突破数);
float 根据武学等级获取经验上限(int level);

// The level reached with `num` more experience.
int 弟子传功后预计等级(int 弟子ID, int 当前等级, int 当前经验, int num);

// Reads. Each blocks, and toasts when the server does not answer or refuses.

// Every page from 读取序号 on, then what belongs to the grade; after the third grade, the lineup's panel values.
bool 向服务器读取甲弟子列表(int 读取序号 = 0);
bool 向服务器读取乙弟子列表(int 读取序号 = 0);
bool 向服务器读取丙弟子列表(int 读取序号 = 0);
bool 向服务器读取弟子魂魄列表();
bool 向服务器读取已抽出弟子列表();

bool 向服务器读取指定弟子成长属性(int 弟子ID);
// Refreshes within another answer's booking: one cut short is reported, and returns false rather than throwing.
bool 向服务器读取指定弟子基础属性(int 弟子ID);
bool 向服务器读取指定弟子组基础属性(const std::vector<int>& 弟子ID组);
bool 向服务器读取弟子丹药信息(int 弟子ID);
bool 向服务器读取弟子觉醒信息(int 弟子ID);
bool 向服务器获取传功弟子(int 传功弟子id);

// Only a lined-up disciple has active bonds to read. A failure is silent.
void 向服务器读取弟子缘分激活情况(int 弟子id);

// Changes.

// Each adds a disciple of level 1 and then reads its values. Throws if that grade holds it already.
void 新增弟子(int ID);  // To the grade of its quality.
void 新增甲级弟子(int ID);
void 新增乙级弟子(int ID);
void 新增丙级弟子(int ID);

// Spends souls on the disciple, or says why not.
void 招募弟子方法(int id);

void 更新弟子魂魄(int ID, int num);
void 增加弟子魂魄(int ID, int num);
void 消耗弟子魂魄(int ID, int num);

// A cultivation's result: all five are new totals.
void 弟子修改属性相关(int 唯一ID, int 基础攻, int 基础防, int 基础血, int 基础内, int 剩余潜力);

// Takes back all growth but the base stats, which the server sends anew.
void 弟子散功(int 弟子id);

}  // namespace 新弟子数据C
