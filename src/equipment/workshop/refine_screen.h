// Refines the piece picked in the equipment list. Materials go into a preview first, and to the server all at once.
#pragma once

#include <array>
#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "engine/time.h"
#include "equipment/gear/equipment_record.h"
#include "equipment/gear/refining.h"

class 装备精炼C : public UI基类 {
 public:
  static inline engine::Instance<装备精炼C> instance;

  void 数据填充() override { 本地填充(); }
  void 点击按钮(Button btn) override;

  // The materials are numbered 1 to 3.
  void 投入材料(int n) { 使用材料方法(n, 1); }
  void 投入十个材料(int n) { 使用材料方法(n, 10); }

 private:
  void created() override;
  void enabled() override;
  // The records of the piece and of its materials fill the page; the deferred dialog is filled by name.
  bool 待建部分有填充控件() const override { return false; }
  int 材料ID(int 档次) const;

  void 本地填充();  // Drops the preview.
  void 显示预览() const;
  void 显示操作(bool 可精炼) const;
  void 显示升级面板() const;
  void 使用材料方法(int n, int num);

  void 精炼按钮();
  void 向服务器发送精炼();
  void 精炼返回处理(Reply reply);

  std::shared_ptr<装备newData> 装备_;
  装备精炼::进度 预览;
  std::array<int, 3> 材料对应使用数量{};
  std::array<int, 3> 材料剩余{};
};

// On a material's button: keeps putting that material in while the button is held.
class 精练填充Point : public engine::Component {
 private:
  void created() override;
  void frame() override;
  void disabled() override { isPointerDown = false; }

  int 事件 = 0;  // The material's number.
  bool isPointerDown = false;
  engine::Seconds timePressStarted{};
};
