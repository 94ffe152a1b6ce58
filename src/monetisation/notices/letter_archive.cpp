#include "monetisation/notices/letter_archive.h"

#include <algorithm>

#include "core/account.h"
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "engine/log.h"
#include "engine/save.h"

namespace 传书Data {

void to_json(nlohmann::json& json, const 传书存储data& 传书) {
  json = {{"传书id", 传书.传书id},
          {"传书内容", 传书.传书内容},
          {"传书存储时间", QRTM::数学工具::toStamp(传书.传书存储时间)}};
}

void from_json(const nlohmann::json& json, 传书存储data& 传书) {
  json.at("传书id").get_to(传书.传书id);
  json.at("传书内容").get_to(传书.传书内容);
  传书.传书存储时间 = QRTM::数学工具::fromStamp(json.at("传书存储时间").get<std::int64_t>());
}

namespace {

constexpr std::chrono::days 过期时长{8};

std::string 存档键() { return 当前角色().发送账号() + "传书列表"; }

void 传书列表存档() { engine::save::store(存档键(), 存储的传书List); }

void 追加(const 传书数据::运行data_& 传书) {
  存储的传书List.push_back({传书.传书ID, 传书.传书内容(), QRTM::数学工具::获取当前DateTime()});
}

}  // namespace

void 读取存储的传书List() {
  存储的传书List = engine::save::load(存档键(), std::vector<传书存储data>{});
  const auto 现在 = QRTM::数学工具::获取当前DateTime();
  std::erase_if(存储的传书List, [&](const 传书存储data& 传书) { return 现在 - 传书.传书存储时间 >= 过期时长; });
}

void 存储传书(const 传书数据::运行data_& v) {
  追加(v);
  engine::log("存储的传书List.count{}", 存储的传书List.size());
  传书列表存档();
}

void 存储传书List() {
  const auto 原有 = 存储的传书List.size();
  for (const auto& 传书 : GameMainData::所有行<传书数据>()) {
    if (!传书->红点开启() && !判断传书是否已存在(传书->传书ID)) 追加(*传书);
  }
  if (存储的传书List.size() > 原有) 传书列表存档();
}

bool 判断传书是否已存在(std::int64_t id) { return std::ranges::count(存储的传书List, id, &传书存储data::传书id) > 0; }

}  // namespace 传书Data
