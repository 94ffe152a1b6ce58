// The client's copy of the player's own numbers: currencies, sect level, the three pools that recover, and the
// counters that other features keep here. The server owns them all; the first values are placeholders.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "engine/calendar.h"

namespace 资源管理器 {

// The player knows these as 紫灵石, 蓝灵石 and 碧玉.
inline int 元宝 = 300;
inline int 金叶子 = 300;
inline std::int64_t 银两 = 2000;

inline std::string 门派名字;  // Empty until the sect is named. As typed: show it through engine::literal.
inline int 等级 = 0;
inline int Vip等级 = 1;
inline float 当前门派经验 = 0;
inline float 当前门派经验Max = 0;

// The pools, which the server may fill beyond their maximum. Times are seconds of the server-corrected clock.
inline int 体力 = 0;
inline int 体力Max = 30;
inline std::int64_t 体力恢复时间 = 1800;
inline std::int64_t 上次恢复体力时间戳 = 0;
inline int 元气 = 30;
inline int 元气Max = 30;
inline std::int64_t 元气恢复时间 = 1800;
inline std::int64_t 上次恢复元气时间戳 = 0;
inline int 精力 = 30;
inline int 精力Max = 30;
inline std::int64_t 精力恢复时间 = 1800;
inline std::int64_t 上次恢复精力时间戳 = 0;

enum 恢复类型 { 恢复体力, 恢复元气, 恢复精力 };
inline int 本次恢复类型 = 恢复体力;
inline bool 开场剧情中 = true;  // Nothing recovers meanwhile.

inline std::int64_t 气海 = 0;
inline int 功力num = 0;
inline int 参悟经验 = 0;
inline int 气势 = 0;
inline int 广告积分 = 0;
inline int 侠义值 = 0;
inline std::map<std::string, int> 丹药库存;  // By the pill's id in decimal; only the pills that the server listed.

inline int 天气 = 1;  // 2 and 5 are rain.
inline int 购买体力次数 = 0;
inline int 进入商贾次数 = 0;
inline int 觉醒特惠出现情况 = 0;
inline int 领取过神秘码 = 0;
inline bool 开启天外天 = false;

// The player's own face in rankings.
inline int 脸型序号 = 0, 眼睛序号 = 0, 眉毛序号 = 0, 头发序号 = 0, 鼻子序号 = 0, 嘴巴序号 = 0, 胡子序号 = 0;
inline int 相貌性别 = 0;

// Of the first generation. The lists hold the times at which spent points come back.
inline int 仙缘 = 0;
inline engine::DateTime 建号时间;
inline std::vector<engine::DateTime> time使用体力, time使用元气;

// Reads everything and sets the clock by the server's. A failure is the caller's to report.
bool 向服务器读取资源信息();
bool 资源信息返回处理(Reply reply);

bool 向服务器读取丹药库存();
bool 丹药库存返回处理(Reply reply);

// Reads one pool again, with whatever it has recovered.
void 体力元气精力恢复接口(int 类型);
void 体力元气精力恢复返回处理(Reply reply);

// Asks for each pool that is short and whose interval has passed.
void 恢复到期的资源();

// Nothing until the main page exists.
void 刷新顶栏();

// For the totals that replies carry. What changes a number of the top bar repaints it, unless noted.
void 更新元宝(int num);
void 更新金叶子(int num);
void 更新银两(std::int64_t num);
void 更新VIP(int num);
void 更新体力(int num);
void 更新功力(int num);
void 更新门派等级(int num);
void 更新丹药(const std::string& ID, int num);

void add元宝(int num);
void add金叶子(int num);
void add银两(std::int64_t num);
void add功力(int num);
void add参悟经验(int num);
void add仙缘(int num);
void add体力(int num);
void add元气(int num);  // No repaint.
void add门派经验(float num);

// Nothing is spent unless all of it is there.
bool use银两(int num);
bool use参悟经验(int num);
bool use仙缘(int num);
void use体力(int num);
void use元气(int num);  // No repaint.
bool 消耗元宝(int num);
bool 判断金叶子与元宝是否满足(int num);
bool 消耗金叶子与元宝(int num);  // 金叶子 go first.

// The experience that the current level takes.
int 门派升级经验();

void 存储建号时间();

std::string get体力显示();
std::string get元气显示();
std::string get银两显示();
std::string get元宝显示();
std::string get金叶子显示();
std::string get玩家等级显示();
std::string get经验显示();  // Also brings 当前门派经验Max up to date.

std::string 返回单次体力倒计时();
std::string 返回体力总倒计时();
std::string 返回单次元气倒计时();
std::string 返回元气总倒计时();

}  // namespace 资源管理器

namespace Config玩家经验 {

// What a victory on a famous mountain brings the sect, by its level.
int 门派名山获胜经验();

}  // namespace Config玩家经验
