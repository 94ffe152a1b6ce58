// The first generation's rewards, rolled on the device from built-in tables: each drop event (a campaign stage, a
// sign-in day, an offering, a tower reward, a chest …) lists its entries; a drop rolls each, credits what the local
// stores keep, and shows the result as lines of the manager's own reward panel or as text lines for the caller.
// The campaign's extra drop of one bag item is rolled apart.
//
// A resident, made once with its panel. Nothing changes the tables after they are built, and nothing saves them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

class 掉落管理器 : public engine::Component {
 public:
  struct 范围 {
    int x = 0, y = 0;  // Both included.
  };

  // One item of a chest's heap, picked by weight.
  struct 奖励堆单项数据 {
    int 权重 = 0;
    std::string ID;
    int 二级ID = 0;
    范围 范围数值;
  };

  // One entry of an event. ID is the kind ("银两", "装备", "小还丹" …), which crediting and display go by; a heap
  // entry has none until it is rolled. 二级ID is the id within the kind: equipment, art, disciple, item or manual.
  struct 单项奖励数据 {
    bool 是否从奖励堆掉落 = false;
    std::shared_ptr<const std::vector<奖励堆单项数据>> 奖励堆;  // Null for a plain entry; shared, never changed.
    std::string ID;
    int 二级ID = 0;
    int 数量 = 0;
    bool 是否范围 = false;
    范围 范围数值;
    bool 是否概率 = false;
    int 百分比概率 = 0;  // 0 to 100.
  };

  // The working copy that one drop rolls and fills; the tables never hold one.
  struct 新单项奖励数据 : 单项奖励数据 {
    新单项奖励数据() = default;
    explicit 新单项奖励数据(const 单项奖励数据& 表项) : 单项奖励数据(表项) {}
  };

  struct 最小奖励元 {
    int ID = 0;  // A bag item.
    int num = 0;
  };

  struct 均等并列奖励元 {
    float 奖励掉落概率 = 0;  // 0 to 1.
    std::vector<最小奖励元> 掉落列表;
  };

  static inline engine::Instance<掉落管理器> instance;

  std::map<std::string, std::vector<单项奖励数据>> 奖励配置字典;
  std::map<int, 均等并列奖励元> 闯江湖奖励字典;
  int 上次门派等级 = 0;  // The sect level as the latest drop began.

  // Where the rolls draw from: an integer from min to max, both included, and a fraction from 0 to 1, both
  // included. The engine's shared stream unless a test puts its own.
  std::function<int(int min, int max)> 随机整数;
  std::function<double()> 随机分数;

  // Both throw std::out_of_range for an event that the tables lack. The second gives the event's first entry of
  // that kind, or a blank entry when it has none.
  const std::vector<单项奖励数据>& get奖励配置(const std::string& 掉落事件) const;
  单项奖励数据 get返回单项奖励数据(const std::string& 掉落事件, const std::string& ID) const;

  // Rolls, credits and shows one drop of the event: on the panel, which it opens, or as lines appended to
  // 扫荡奖励str, which must then be given. Throws std::out_of_range for an unknown event, before anything is
  // rolled.
  void 通用掉落方法(const std::string& 掉落事件, bool 是否打开默认奖励页面,
                    std::vector<std::string>* 扫荡奖励str = nullptr);

  // The rolled count of one entry; a heap entry also takes the picked item's kind and id.
  int 掉落处理(新单项奖励数据& 掉落);

  // Now and then one bag item for a campaign stage, shown on the shared reward panel. A stage without an extra
  // drop gets nothing.
  void 闯江湖额外掉落(int 关卡ID);

  // Gives the panel's lines back and hides it. Its close button runs it.
  void 关闭奖励面板();

  // The display of a rolled drop: one line or none for each entry, in order (the panel puts silver, ingots and sect
  // experience first). In list mode the texts go to 扫荡奖励str.
  void 获取Text奖励并显示(const std::vector<新单项奖励数据>& 掉落, bool 是否打开默认奖励页面,
                          std::vector<std::string>* 扫荡奖励str);

  // Food, pills, refining materials and the other items of the item table, which drops show and never keep.
  static bool 是道具(const std::string& ID);

  // The panel's lines, as their texts from the top, for tests and tours.
  std::vector<std::string> 面板文字() const;

 private:
  void created() override;
  void started() override;

  void 配置闯江湖奖励();
  void 奖励字典配置();
  void 掉落入账(const 新单项奖励数据& 掉落);

  // Each adds its line to the panel or the list, or none.
  using 显示参数 = const 新单项奖励数据&;
  void 生成门派奖励显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 生成门派经验显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 生成弟子经验显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 生成掉落装备显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 生成弟子魂魄显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 生成掉落武功装备显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 生成掉落装备碎片显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 生成武功秘诀残本(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 生成掉落道具通用显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表);
  void 添加行(const std::string& 文字, bool 面板, bool 置顶, std::vector<std::string>* 列表);
  void 回收Text奖励显示();

  engine::Node 奖励面板, 奖励Content, 奖励行;
  engine::Button BTN关闭奖励;
};
