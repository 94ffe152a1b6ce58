/*
 * Builds a bond's record from a fixed switch. Partner bonds fill the id list; equipment and art
 * bonds pass an empty list, so that their single id lands in 二级id.
 */
#include "data/firstgen/bonds.h"

namespace 缘分Config {

缘分data get缘分data(int id) {
  using enum 缘分解锁类型;
  using enum 缘分加成类型;
  // clang-format off
  switch (id) {
    // The text repeats the value, here 22% and 0.22, so change both together.
    case 20000: return {id, "苦情身世", "与田伯光齐上阵,生命值提高22%", false, 齐上阵, hp, 0.22f, {10083}};
    case 20001: return {id, "命运使然", "与仪琳齐上阵,生命值提高22%", false, 齐上阵, hp, 0.22f, {10074}};
    case 20002: return {id, "杀气滔天", "装备绣花针,攻击提高26%", false, 装备, atk, 0.26f, {}, 1020000};
    case 20003: return {id, "天煞孤星", "装备天孤符,防御提高20%", false, 装备, def, 0.2f, {}, 1040000};
    case 20004: return {id, "锦衣玉食", "装备大漠披风,防御提高22%", false, 装备, def, 0.22f, {}, 1030000};
    case 20005: return {id, "至阴之功", "装备至阴之掌,内力提高22%", false, 武功, neili, 0.22f, {}, 1050003};
    case 20006: return {id, "烈火刀", "装备烈火刀,攻击提高18%", false, 武功, atk, 0.18f, {}, 1050002};
    default: return {};
  }
  // clang-format on
}

}  // namespace 缘分Config
