// Lets the player put a face together, sends it to the server and goes on to naming the sect.
#pragma once

#include <set>
#include <string>

#include "core/ui/screen.h"
#include "shell/face/avatar.h"

class 捏脸C : public UI基类 {
 public:
  enum 捏脸部位 { 脸型, 眼睛, 眉毛, 头发, 鼻子, 嘴巴, 胡子 };

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;

  void 切换性别方法(int 性别);
  void 选择部位切换方法(int 部位);
  void 选择样式(int 部位, int 序号);
  void 初始化固定捏脸();
  void 随机捏脸方法();
  void 上传捏脸数据() const;

  void 显示脸() const;
  const 玩家头像C& 头像() const;
  // The tables are built as they are first shown; one never built needs no hiding.
  static std::string 选择表名(int 性别, int 部位);
  Node 建出(const std::string& 表名);
  void 收起(const std::string& 表名) const;

  int 当前性别 = -1;
  int 当前捏脸部位 = 头发;
  std::array<int, 7> 样式序号{};  // By part.
  std::set<std::string> 已建表;
};
