// Training the tendon stages of a first-generation disciple: the items put aside for the next training, what they
// would cost, and how their experience raises a stage's layers.
#pragma once

#include <vector>

#include "firstgen/disciples/tendon_table.h"

namespace 弟子管理器 {

// Silver is checked, never taken: each point of experience is priced at 2000.
bool 返回易筋修炼_银两是否满足(int id道具, int num);
bool 返回是否修炼满级(int Max经验, int id道具, int num);
int 返回弟子易筋满级经验(const 易筋data& stage);  // The layers' thresholds, added up.
int 易筋层阈值(const 易筋data& stage, int 层);

// Raises the stage at that index by the experience, layer by layer, each layer adding its stat. A completed stage
// takes nothing, and its completion is reported, so that the next stage can unlock.
void 易筋修炼弟子(int id弟子, int 当前易筋index, int add经验);

}  // namespace 弟子管理器

namespace 弟子Model {

void Clear易筋添加道具();
void Add易筋添加道具(int id道具, int num);
void del易筋添加道具(int id道具, int num);  // Below 1 the entry goes.
int get易筋道具经验加成();
易筋提升data getId易筋添加某道具(int id道具);  // {0, 0, 0} when it is not put aside.
std::vector<易筋提升data>& get易筋添加道具();

}  // namespace 弟子Model
