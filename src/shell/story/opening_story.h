// What a new account sees first: a painted scroll with its narration, a guide's questions and a first spirit beast.
// The answers travel with the sect's name.
#pragma once

#include <string_view>

#include "engine/component.h"

class 开场剧情 : public engine::Component {
 public:
  // -1 until answered.
  static inline int 问题1选择项 = -1;
  static inline int 问题2选择项 = -1;
  static inline int 问题3选择项 = -1;

 protected:
  void created() override;
  void started() override;

 private:
  engine::Routine 展开画卷();
  engine::Routine 播放旁白();
  void 打开引导对话面板();
  engine::Routine 打开问题1();
  engine::Routine 打开问题2(int 选项);
  void 弹出初始怪兽面板(int 问题2答案);
  void 打开门派起名(int 问题3答案);

  engine::Tween 说(int 对话序号, engine::Seconds 时间);
  void 提问(std::string_view 问题);
  engine::Node 物体(std::string_view 名字) const { return node().descendant(名字); }
};
