// The registry of modules: the screens that are opened by name, with the levels at which they appear and unlock.
#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

enum class UI层级 { 默认, 顶部, 弹出顶部, 引导, 系统 };

struct 模块data {
  int 模块级别 = 0;  // Opening one of level 1 first hides the default layer; one of level 2 goes on top.
  int 开放等级 = 0;
  int 显示等级 = 0;
  bool 有红点 = false;
  int 数据编号 = 0;  // The source whose rows light the red dot; 1 stands for the sign-in.
  UI层级 ui层级 = UI层级::默认;
  std::string 父级;  // The template's folder; empty is the module's own name.
  bool 不关闭其他页面 = false;
  std::string 模块名字;  // For the unlock notice; empty is the module's own name.
  bool 不显示在解锁提示 = false;
};

namespace Config大功能 {

inline tsl::ordered_map<std::string, 模块data> 模块配置dic;

void 初始化配置();

// These throw for a name that is no module.
const 模块data& 模块(const std::string& 名字);
std::string 模板路径(const std::string& 名字);
bool 是否可跳转该功能(const std::string& 跳转UI);

std::vector<std::string> 根据等级返回当前能解锁的模块名字(int 玩家等级);

}  // namespace Config大功能
