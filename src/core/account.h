// The saved account record: who plays on this device, in which zone, with which switches.
#pragma once

#include <string>
#include <vector>

struct 角色信息1 {
  std::string 账号;  // As typed, without the zone.
  std::string 密码;  // Sealed in the save.
  int 区服 = 0;
  int 音乐音量 = 1;
  int 音效音量 = 1;
  int 天气特效开关 = 0;
  int 战斗角色描边 = 1;

  // The account followed by the zone in three digits: the number that requests carry, and the prefix of save keys.
  std::string 发送账号() const;
};

class 存档控制器 {
 public:
  struct 存档文件 {
    std::vector<角色信息1> 角色信息;
  };

  // Reads the save on first use.
  static 存档控制器& Instance();

  void 读档();
  void 存档() const;

  存档文件 存档文件_;
};

// The first record of the save, which is the only one in use.
角色信息1& 当前角色();
