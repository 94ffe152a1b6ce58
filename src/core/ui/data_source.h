// A numbered list of rows that the server fills, for screens to page through and to badge with red dots.
#pragma once

#include <memory>
#include <vector>

#include "core/net/reply.h"
#include "engine/properties.h"

// The base of every row.
class 运行data : public engine::Record {
 public:
  virtual bool 红点开启() const { return false; }
};

using 行列表 = std::vector<std::shared_ptr<运行data>>;

// Made with std::make_shared: a source that has loaded puts itself into the registry.
class 数据源基类 : public std::enable_shared_from_this<数据源基类> {
 public:
  virtual ~数据源基类() = default;

  int 返回列表长度() const { return static_cast<int>(运行list.size()); }
  const 行列表& 返回列表() const { return 运行list; }
  std::shared_ptr<运行data> 返回单行数据(int 序号) const { return 运行list.at(序号); }

  // Blocks. On failure nothing is shown, and whatever is registered under the number stays.
  virtual bool 从服务器获取对应数据源数据();
  bool 信息返回处理(Reply reply);
  void 设置本地数据();

  const int 数据源编号;

 protected:
  // A command of 0 marks a source that is built without a request; a sub-command of 0 is none.
  explicit 数据源基类(int 编号, int 命令 = 0, int 子命令 = 0) : 数据源编号(编号), 请求头0(命令), 请求头1(子命令) {}

  // These append to 运行list, which is empty when they start.
  virtual void 设置返回数据_(Reply& /*reply*/) {}
  virtual void 设置本地数据_() {}

  void 添加数据();

  const int 请求头0, 请求头1;
  行列表 运行list;
};
