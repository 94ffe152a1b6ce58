/*
 * Keeps the account records in memory and moves them to and from one save entry as a JSON array.
 * The first call of Instance loads them, and loading leaves at least one record, which 当前角色 relies
 * on. Changes stay in memory until 存档 writes them.
 */
#include "core/account.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/save.h"

namespace {

constexpr auto 存档键 = "善存";

nlohmann::json 写出(const 角色信息1& 角色) {
  return {{"账号", 角色.账号},
          {"密码密文", engine::save::seal(角色.密码)},
          {"区服", 角色.区服},
          {"音乐音量", 角色.音乐音量},
          {"音效音量", 角色.音效音量},
          {"天气特效开关", 角色.天气特效开关},
          {"战斗角色描边", 角色.战斗角色描边}};
}

角色信息1 读入(const nlohmann::json& saved) {
  角色信息1 角色;
  // A missing key takes the default given here; a value of the wrong type throws, which 读档
  // catches.
  角色.账号 = saved.value("账号", "");
  // Early saves held the password in the clear. One that cannot be unsealed is simply asked for again.
  角色.密码 = engine::save::unseal(saved.value("密码密文", "")).value_or(saved.value("密码", ""));
  角色.区服 = saved.value("区服", 角色.区服);
  角色.音乐音量 = saved.value("音乐音量", 角色.音乐音量);
  角色.音效音量 = saved.value("音效音量", 角色.音效音量);
  角色.天气特效开关 = saved.value("天气特效开关", 角色.天气特效开关);
  角色.战斗角色描边 = saved.value("战斗角色描边", 角色.战斗角色描边);
  return 角色;
}

}  // namespace

// Account 12 in zone 7 gives 12007.
std::string 角色信息1::发送账号() const { return fmt::format("{}{:03}", 账号, 区服); }

存档控制器& 存档控制器::Instance() {
  static 存档控制器 instance;
  if (instance.存档文件_.角色信息.empty()) instance.读档();
  return instance;
}

void 存档控制器::读档() {
  auto& 记录 = 存档文件_.角色信息;
  记录.clear();
  try {
    for (const auto& saved : engine::save::load(存档键)) 记录.push_back(读入(saved));
  } catch (const nlohmann::json::exception&) {
    engine::warn("the saved account record is unreadable");
  }
  // With nothing read, a default record keeps at(0) valid and stops Instance from loading again.
  if (记录.empty()) 记录.emplace_back();
}

void 存档控制器::存档() const {
  auto saved = nlohmann::json::array();
  for (const auto& 角色 : 存档文件_.角色信息) saved.push_back(写出(角色));
  engine::save::store(存档键, saved);
}

角色信息1& 当前角色() { return 存档控制器::Instance().存档文件_.角色信息.at(0); }
