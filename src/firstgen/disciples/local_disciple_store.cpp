#include "firstgen/disciples/local_disciple_store.h"

#include <array>

int 弟子运行Data::max经验() const { return 弟子数据C::根据等级返回当前Max_经验(弟子等级); }

namespace 弟子数据C {
namespace {

constexpr int 每级潜力 = 20;

constexpr auto 等级升级经验 = [] {
  std::array<int, 最高等级> 表{};
  for (int i = 0; i < 最高等级; ++i) 表.at(i) = 10 * i + i * i * 4 / 5 + 55;
  return 表;
}();

}  // namespace

std::shared_ptr<弟子运行Data> 根据唯一ID获取弟子(int 唯一ID) {
  for (const auto* 容器 : {&甲弟子容器, &乙弟子容器})
    if (容器->contains(唯一ID)) return 容器->at(唯一ID);
  return nullptr;
}

int 根据等级返回当前Max_经验(int 等级) { return 等级升级经验.at(等级 - 1); }

void 根据唯一ID让弟子升1级(弟子运行Data& data, int 溢出经验值) {
  ++data.弟子等级;
  data.now经验 = 溢出经验值;
  data.潜力num += 每级潜力;
  data.基础攻 += data.攻击成长;
  data.基础防 += data.防御成长;
  data.基础血 += data.血量成长;
  data.基础内 += data.内力成长;
}

}  // namespace 弟子数据C
