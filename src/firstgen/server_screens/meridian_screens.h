// Meridian practice: the player starts a practice, continues it (also with honey), ends it to collect meridian pills,
// and once the day's practices are used up may practise against the cold. The server decides every outcome; the
// screen switches its buttons by the replies. 吃鸡UIBase is a reduced copy that only reads the state.
#pragma once

#include "core/net/reply.h"
#include "core/ui/older/older_screen.h"

namespace 经脉资源 {

inline int 练功丹 = 0;
inline int 蜂蜜 = 0;
inline int 本次练功获得练脉丹 = 0;
inline int 已练功次数 = 0;
inline int 练功次数上限 = 0;
inline int 练脉丹 = 0;

void 向服务器读取资源信息();
bool 经脉资源返回处理(Reply reply);

}  // namespace 经脉资源

class 经脉UIBase : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button /*btn*/) override {}

 private:
  void 收攻方法();
  void 练功方法();
  void 继续练功方法();
  void 玉蜂蜜练功();
  void 御寒练功方法();
  void 调息祛寒方法() {}

  bool 收功返回处理(Reply reply);
  bool 首次练功返回处理(Reply reply);
  bool 继续练功返回处理(Reply reply);
  bool 玉蜂蜜练功返回处理(Reply reply);
  bool 御寒练功返回处理(Reply reply);

  // A practice's status: the text of its possible multiple, or nothing for a failure.
  void 设置可能翻倍(int 状态);
  void 练功失败方法();

  bool 首次进入读取资源 = true;
};

class 吃鸡UIBase : public UIBase {
 protected:
  void created() override;
  void 初始化() override;
  void 点击按钮(engine::Button /*btn*/) override {}

 private:
  bool 首次进入读取资源 = true;
};
