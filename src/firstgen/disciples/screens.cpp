#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/disciples/breakthrough_screen.h"
#include "firstgen/disciples/id_label.h"
#include "firstgen/disciples/old_rules.h"

namespace screens {

void firstgen_disciples() {
  resident<弟子管理器::启动>();
  component<ID转nameC>("ID转nameC");

  screen<突破UIBase>("突破UI", "模块/旧版弟子/突破UI");
  developerInfo["突破UI"] = "0";  // A disciple's id.

  auto& 列表 = GameMainData::旧版列表;
  列表["新弟子列表"] = 弟子Model::返回弟子页面List;
  列表["新弟子招募列表"] = 弟子Model::返回招募弟子列表;
  列表["弟子培养列表"] = 弟子Model::转化培养list;
  列表["弟子修炼列表"] = 弟子Model::转化修炼list;
  列表["弟子突破列表"] = 弟子Model::转化突破list;
  列表["弟子易筋列表"] = 弟子Model::转化易筋list;
  列表["弟子岚誉列表"] = 弟子Model::转化岚誉list;
  列表["弟子招募列表"] = 弟子Model::转化招募list;
  列表["弟子共修列表"] = 弟子Model::转化共修list;
  列表["弟子BTN"] = 弟子Model::转化BTN弟子List;
}

}  // namespace screens
