// The disciple table's growth rows, kept beside the disciple store, which asks the server for a missing one.
#include <map>

#include "core/net/reading.h"
#include "data/constants.h"
#include "data/disciple_table.h"
#include "data/table.h"
#include "disciples/disciple_store.h"

namespace GameConfig {
namespace {

std::map<int, RereadFlag> 未读成长;

}  // namespace

void 添加弟子成长配置项(const std::string& id, float 初始血, float 初始攻, float 初始防, float 初始内, float 成长血,
                        float 成长攻, float 成长防, float 成长内, int 天赋武功id, int 一级升级经验, int 攻防内标签) {
  table::add(弟子成长config, "弟子成长config", id,
             {.初始攻 = 初始攻,
              .初始防 = 初始防,
              .初始血 = 初始血,
              .初始内 = 初始内,
              .血成长 = 成长血,
              .攻成长 = 成长攻,
              .防成长 = 成长防,
              .内成长 = 成长内,
              .天赋武功id = 天赋武功id,
              .一级升级经验 = 一级升级经验,
              .攻防内标签 = 攻防内标签});
}

弟子成长数据 get弟子基础成长Data(int id) {
  const auto key = std::to_string(id);
  if (!弟子成长config.contains(key)) {
    // A row that could not be read is asked for again by the next page that needs it; until then it counts as 0.
    未读成长[id].refresh([&] { return 新弟子数据C::向服务器读取指定弟子成长属性(id) && 弟子成长config.contains(key); });
    if (!弟子成长config.contains(key)) return {};
    未读成长.erase(id);
  }
  return 弟子成长config.at(key);
}

float 弟子升级所需经验(int 弟子ID, int 弟子等级) {
  return get升级经验倍数(弟子等级) * static_cast<float>(get弟子基础成长Data(弟子ID).一级升级经验);
}

}  // namespace GameConfig
