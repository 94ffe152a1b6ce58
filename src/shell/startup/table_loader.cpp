#include "shell/startup/table_loader.h"

void 配置管理器::初始化全部配置() {}
