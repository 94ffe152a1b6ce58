// The pop-up that explains a martial art: a kind, one that the player owns, or one that another sect wears.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/screen.h"

namespace 武功Config {
struct 武功运行Data;
}

class 查看武功详情C : public UI基类 {
 public:
  enum 查看方式 { 已上阵, 已拥有, 图鉴, 他人阵容 };

  struct 武功概况 {
    int 元ID = 0;
    int 等级 = 1;
    int 精研等级 = 1;
  };

  static inline engine::Instance<查看武功详情C> instance;

  // Written before opening: the mode, and what that mode reads.
  static inline int 查看类型 = 已上阵;
  static inline int 查看武功ID = 0;
  static inline std::int64_t 查看武功唯一ID = 0;
  static inline std::array<武功概况, 3> 玩家阵容详情{{{0, 1, 1}, {0, 1, 1}, {0, 1, 1}}};  // Another sect's three slots.
  static inline int 玩家武功槽位 = 0;

  // Opens the pop-up for a kind of art.
  static void 查看图鉴(int 武功ID);

  // The two tables order 格挡 and 破招 differently.
  static std::string 根据类型获取属性str(int 属性);
  static std::string 根据类型获取二级属性str(int 属性);

  void 展示初始化();

  void 初始化(int /*ID*/) override { 展示初始化(); }
  void 数据填充() override { 展示初始化(); }
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  武功概况 确定武功();
  void 填充操作区() const;
  void 填充秘诀() const;
  void 打开秘诀槽() const;
  void 填充数值(const 武功概况& 武功) const;
  void 填充属性行(const std::string& 行, bool 显示, const std::string& 名称 = "", const std::string& 数值 = "") const;

  std::shared_ptr<武功Config::武功运行Data> 武功Data;
};
