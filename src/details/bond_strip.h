// The row of disciples whose bonds a piece of equipment or an art can activate.
#pragma once

#include <string>
#include <vector>

class BoundControls;

// Fills the screen's panel "缘分父物体" with copies of the cell of that name.
void 填充缘分条(const BoundControls& 页面, const std::string& 模板名字, const std::vector<int>& 弟子ID组);
