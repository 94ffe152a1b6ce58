// The names that the first generation's drop lines give ids that the shared tables lack or number otherwise.
#pragma once

#include <string>

namespace 掉落名字 {

// The drop tables' arts, 1050000 to 1050005, are the first generation's own; any other id is the art table's.
std::string 武功(int id);

// A disciple of the roster, older numbers included; empty for one that it lacks.
std::string 弟子(int id);

}  // namespace 掉落名字
