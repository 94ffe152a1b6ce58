// Builds every compiled-in table, in an order in which each finds the ones that it reads.
#pragma once

namespace 配置管理器 {

// Runs once, before any lookup.
void 初始化全部配置();

}  // namespace 配置管理器
