#include <gmock/gmock.h>

#include "shell/startup/table_loader.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  配置管理器::初始化全部配置();
  return RUN_ALL_TESTS();
}
