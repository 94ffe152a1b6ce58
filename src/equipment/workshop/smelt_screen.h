// Melts unworn equipment down for materials and silver: one piece, a ticked batch, or whole grades after an advert.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/gear/equipment_record.h"

class 装备熔炼C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;
  void enabled() override;
  void 切换熔炼模式();
  void 显示模式(std::string_view 文字);
  翻页型列表基类& 单选熔炼列表() const { return list("单选熔炼列表"); }
  翻页型列表基类& 熔炼列表() const { return list("熔炼列表"); }

  void 勾选(const std::shared_ptr<装备newData>& 装备);
  void 取消勾选(const 装备newData& 装备);
  void 清空勾选();

  void 询问单个熔炼(int 序号);
  void 询问批量熔炼();
  void 询问(const std::string& 对象, bool 含金装备);
  void 确认熔炼();
  void 向服务器发送熔炼();
  void 单个熔炼返回处理(Reply reply);
  void 向服务器发送批量熔炼();
  void 批量熔炼返回处理(Reply reply);
  void 重读装备列表();

  void 选择一键品级(bool 乙, bool 丙);
  void 开始一键熔炼();
  void 广告看完返回();
  void 广告确认接口返回(Reply reply);

  bool 批量熔炼 = false;
  bool 一键熔炼乙 = false, 一键熔炼丙 = false;

  // The records themselves, since uncultivated pieces share one 唯一ID.
  std::shared_ptr<装备newData> 待熔炼装备;
  owned::List<装备newData> 已勾选装备;
};
