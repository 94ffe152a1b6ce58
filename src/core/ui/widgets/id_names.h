// Names for ids.
#pragma once

#include <string>

namespace ID转名字C {

// The names in the older reward list; empty for any other id.
std::string 转换(int ID);

}  // namespace ID转名字C
