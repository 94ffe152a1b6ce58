// Small things that a touch does without a screen's code. A control runs an operation with `call: "关闭自己"`.
#pragma once

#include "engine/component.h"

// On an overlay: hands each press, release and click on to the first node beneath that handles it.
class 鼠标点击 : public engine::Component {
 private:
  void created() override;
  void PassEvent(const engine::TouchEvent& event, engine::Touch touch) const;
};

// The operation 按钮点击特效 shakes the node.
class 按钮点击效果 : public engine::Component {
 private:
  void created() override;
};

// On a button: disables it for a tenth of a second after each tap.
class 不连点按钮 : public engine::Component {
 private:
  void created() override;
  void frame() override;
  void setGuarded(bool guarded) const;

  engine::Seconds 激活time{};
};

// A group of tabs: the buttons `连锁按钮组`, each with a picture in `非选中图` and one in `选中图`.
class 连锁按钮父物体 : public engine::Component {
 public:
  void 连锁按钮点击(int index) const;  // Index 0 selects none.

 private:
  void created() override;
};

// The operation 关闭自己 hides the node, and 关闭物体 the nodes of `关闭物体组`.
class 打开关闭物体组 : public engine::Component {
 private:
  void created() override;
};

// The operation 一键加群 opens the chat group's invitation.
class 一键加群C : public engine::Component {
 private:
  void created() override;
};
