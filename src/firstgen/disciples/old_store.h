// The first generation's own disciples and souls: what its campaign, draws, search and older screens read and
// change. It lives on the client alone, for as long as the game runs, and is never saved.
//
// An operation on one disciple takes the first entry with its id. A lookup of an id that is not owned gives a fresh
// default record that is not added, −1 or an empty text, and a setter changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/older/scroll_data.h"
#include "data/firstgen/items.h"
#include "firstgen/disciples/disciple_record.h"

enum class 招募情况 { 可招募, 已招募, 未达标 };

// The souls held of one kind of disciple.
struct 弟子魂魄Data {
  int id = 0;
  std::string 名字{};
  int 魂魄数 = 0;
  弟子品质 品质 = 弟子品质::甲;
  std::vector<engine::Picture> List弟子魂魄icon{};
  int 身价 = 0;
  ::招募情况 招募情况 = ::招募情况::可招募;
  float 初始血 = 0, 初始攻 = 0, 初始防 = 0, 初始内 = 0;
  std::shared_ptr<武功运行Data> 天赋武功{};
};
using 魂魄Ptr = std::shared_ptr<弟子魂魄Data>;

// A pair of automatic training: the stat that grows and the one that pays (1 Hp总, 2 Atk总, 3 Def总, 4 NeiL总).
struct 培养data {
  int 增加属性 = 0;
  int 减少属性 = 0;
  bool operator==(const 培养data&) const = default;
};

struct BTNData {
  int id = 0;
  std::string BtnName{};
};

namespace 弟子Model {

inline constexpr int 最高等级 = 300;

struct 弟子升级记录 {
  int id弟子 = 0;
  int 一次升几级 = 0;  // Since the last reset.
  bool 是否升级 = false;
};

inline std::vector<弟子Ptr> 弟子List;  // In the order of adding, until a list of rows sorts it by id.
inline std::vector<魂魄Ptr> 弟子魂魄List;
inline std::vector<BTNData> Btn弟子List;  // Nothing fills it.
inline std::vector<培养data> 培养属性List;
inline std::vector<易筋提升data> 易筋添加道具;
inline std::vector<弟子升级记录> 记录升级;
inline int 招募数量 = 30;  // Souls that a disciple is recruited for.

// The level table: 300 levels of 100 each. The rules' resident builds it at the start.
inline std::vector<int> 等级升级经验;
void 赋值等级需要的个数();
int 根据等级返回当前Max_经验(int 等级);  // Throws outside 1 to 300.

// The built-in roster of 127 disciples: a new level-1 record at every call. An id that it lacks gives the
// constructor's record with id −1.
弟子Ptr get弟子Data(int id);

// Lookups.
弟子Ptr getId获取当前已有弟子(int id);
弟子Ptr getId获取当前已有弟子(const std::string& id);  // Text that is no decimal finds nothing.
// What the player calls an owned disciple: its own record's name, since a searched disciple may carry an id and name
// that the roster lacks or names otherwise; the roster's name for a disciple not owned.
std::string 已有弟子名字(int id);
魂魄Ptr getId获取当前已有魂魄(int id);
魂魄Ptr getId获取当前已有魂魄(const std::string& id);
bool is拥有弟子(int id弟子);
int get弟子格子数量(int id弟子);
int get弟子等级(int id弟子);
std::string get弟子经验显示(int id弟子);
float get弟子潜力值(int id弟子);
std::string get弟子name(int id弟子);
std::vector<弟子Ptr> get所需格数弟子(int 格数);  // Those of that size that are not in the lineup.
std::vector<弟子Ptr> 根据弟子品质返回弟子数据(弟子品质 品质);

// Stat totals: base, equipment and fates; hit points also the fate level.
float 计算弟子攻击力(int id弟子);
float 计算弟子防御(int id弟子);
float 计算弟子内力(int id弟子);
float 计算弟子血量(int id弟子);
float 计算弟子仙缘增加血量(const 弟子Data& data弟子);
float 根据丹药加成类型返回弟子加成数值(int id弟子, 丹药加成类型 类型);  // Pills add nothing yet.

// Marks and the lineup.
void 更改弟子阵容点击选择(int id弟子);
void 清除阵容选择选中弟子数据();
void 更改弟子UI弟子选择数据(int id弟子);
void 清除弟子UI弟子选择数据();
void set让弟子上阵(int id弟子);
void set让弟子下阵(int id弟子);

// Souls. 30 of a kind that is not owned make it recruitable.
void add弟子魂魄(int id, int num);  // An id that the roster lacks adds nothing.
bool useid当前已有魂魄(int id, int num);
void 刷新魂魄招募数据();
std::vector<魂魄Ptr> 返回满足条件的招募魂魄();

// Equipment and art slots. An item's kind comes from the equipment store.
int get穿戴武器唯一ID(int 弟子id);
int get穿戴衣服唯一ID(int 弟子id);
int get穿戴饰品唯一ID(int 弟子id);
bool 是否穿戴武器(int 弟子id);
bool 是否穿戴衣服(int 弟子id);
bool 是否穿戴饰品(int 弟子id);
void 改变武器穿戴id(int 装备唯一ID, int 弟子id);
void 改变衣服穿戴id(int 装备唯一ID, int 弟子id);
void 改变饰品穿戴id(int 装备唯一ID, int 弟子id);
int 返回当前弟子穿戴装备的唯一ID(int 装备唯一ID, int 弟子id);
bool 判断该弟子是否穿戴装备(int 装备唯一ID, int 弟子id);
void 根据装备唯一ID装备弟子(int 装备唯一ID, int 弟子id);
int 判断装备是否装备弟子并解绑(int 装备唯一ID);  // Whom it was taken from, or −1.
bool 判断弟子武功槽位是否装备(int index武功槽位, int id弟子);
void set弟子武功槽位(int index武功槽位, int id弟子, int 武功唯一ID);
int 判断武功是否装备弟子并解绑(int 武功唯一ID);

// Growth.
void add弟子(int id);                                        // From the roster; an id that it lacks adds nothing.
void add弟子属性(int id弟子, 增加属性枚举 属性, float num);  // Never below 0; the base stats move by whole points.
void 记录弟子消耗记录(int id弟子, 消耗枚举 消耗, int mum);
void add弟子经验值(int id, int exp);  // Levels up while it can; at level 300 the rest stays in hand.
void add弟子升级记录(int id弟子_);
弟子升级记录 get弟子升级记录(int id弟子_);
void 重置记录升级();

// Tendon stages: records what the disciple has reached, and unlocks the stages whose conditions are all met.
// Experience reports the level, a breakthrough the layers, and a completed stage its number (易筋领悟).
void 更新当前易筋领悟状态(int id弟子, 易筋更新枚举 kind, float value);
bool 更新领悟状态(const 易筋data& stage);

// The pairs of automatic training.
void add当前属性(培养data data);
bool 返回是否有当前属性(培养data data);
void 自动培养清除当前属性(培养data data);
void clear培养属性数据();
float 根据培养num返回弟子攻防血内(int id, int num_);
bool 判断当前是否培养完成(int id弟子);  // Whether no paying stat has 1 or more left.

// Pills are not recorded yet: these answer 0, "" and false.
int 根据丹药id返回服用数量(int id弟子, int id丹药);
int 根据丹药id返回服用上限(int id弟子, int id丹药);
std::string 根据丹药id返回服用列表显示(int id弟子, int id丹药);
bool 丹药是否超过上限(int id弟子, int id丹药);
void 服用记录丹药(int id弟子, int id丹药);

// The old protagonist is not made yet.
void 创建主角(int 性别, int 武功, const std::string& 名字);

// Developer souls and experience.
void add测试魂魄();
void add测试魂魄1();
void 测试所有弟子增加经验();

// The rows of the older disciple lists, built afresh at every call. All but the first two sort the store by id.
std::vector<ScrollData> 返回弟子页面List();
std::vector<ScrollData> 返回招募弟子列表();
std::vector<ScrollData> 转化培养list();
std::vector<ScrollData> 转化修炼list();
std::vector<ScrollData> 转化突破list();
std::vector<ScrollData> 转化易筋list();
std::vector<ScrollData> 转化岚誉list();
std::vector<ScrollData> 转化招募list();
std::vector<ScrollData> 转化共修list();  // 甲 only.
std::vector<ScrollData> 转化BTN弟子List();
std::vector<ScrollData> 转化修炼丹药list(const std::string& id);  // No pill is listed yet.
void 弟子冒泡排序();
void 弟子魂魄冒泡排序();
std::vector<弟子Ptr>& 弟子按照上阵冒泡排序(std::vector<弟子Ptr>& list);  // Those not in the lineup first.

}  // namespace 弟子Model
