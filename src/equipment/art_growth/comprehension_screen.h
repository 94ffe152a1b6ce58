// Raises an owned art or a disciple's talent art with comprehension experience, and turns spare arts into more of it.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/arts/art_record.h"

class 参悟C : public UI基类 {
 public:
  static inline std::shared_ptr<武功运行Data> data;  // Written before opening for an owned art.

  // Opens the screen for that disciple's talent art.
  static void 打开天赋武功(int 弟子ID);

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  enum 转化品质 { 蓝色, 紫色 };

  void enabled() override;
  // The art's record fills the page; the deferred dialogs name no control after it.
  bool 待建部分有填充控件() const override { return false; }
  void set天赋武功参悟(int id);

  void 初始化页面();
  void 填充武功();
  void 填充天赋武功();
  void 填充进度(int 等级, int 满级, int 经验, int 经验上限) const;

  void 执行参悟();
  void 向服务器发送参悟();
  void 参悟返回处理(Reply reply);
  void 向服务器发送天赋武功参悟();
  void 天赋武功参悟返回处理(Reply reply);

  void 询问转化(转化品质 品质_);
  void 自动转化();
  void 向服务器发送转化();
  void 一键转化紫色();
  void 一键转化紫色武功();
  void 一键转化紫色武功返回处理(Reply reply);
  void 转化返回处理(Reply reply);
  void 关闭转化面板() const;
  bool 找回武功();
  void 刷新武功详情();

  bool 天赋武功参悟 = false;
  int 弟子id = 0;
  int 天赋武功等级 = 0;
  转化品质 当前选择转化品质 = 蓝色;
};
