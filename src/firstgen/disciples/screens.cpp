/*
 * Registers the first generation's disciple features under the names by which the rest of the
 * program asks for them: resident models, screens with their prefabs, components, and the
 * functions that supply list rows. The names are a contract: the roster's tabs, for one, build
 * "培养UI" or "突破UI" from text, so a renamed entry would no longer be found.
 */
#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/disciples/bone_screen.h"
#include "firstgen/disciples/breakthrough_screen.h"
#include "firstgen/disciples/cultivation_screen.h"
#include "firstgen/disciples/disciple_screen.h"
#include "firstgen/disciples/id_label.h"
#include "firstgen/disciples/old_rules.h"
#include "firstgen/disciples/roster_screens.h"
#include "firstgen/disciples/tavern_draw.h"
#include "firstgen/disciples/tendon_screen.h"
#include "firstgen/search/search.h"
#include "firstgen/search/search_screen.h"

namespace screens {

void firstgen_disciples() {
  resident<弟子管理器::启动>();
  component<ID转nameC>("ID转nameC");
  resident<寻访管理器>();
  resident<丹药Model>();
  resident<抽卡Model>();

  screen<突破UIBase>("突破UI", "模块/旧版弟子/突破UI");
  developerInfo["突破UI"] = "0";  // A disciple's id.
  screen<弟子UIBase>("弟子UI", "模块/旧版弟子/弟子UI");
  component<自动培养按钮C>("自动培养按钮C");
  screen<根骨UIBase>("根骨UI", "模块/旧版弟子/根骨UI");
  developerInfo["根骨UI"] = "0";
  screen<丹药UIBase>("丹药UI", "模块/旧版弟子/丹药UI");
  developerInfo["丹药UI"] = "0";
  screen<易筋UIBase>("易筋UI", "模块/旧版弟子/易筋UI");
  developerInfo["易筋UI"] = "0";
  screen<寻访UIBase>("寻访UI", "模块/旧版弟子/寻访UI");
  // The class 弟子UIBaseNew goes by 弟子列表UI, since 弟子UI already names the screen of 弟子UIBase.
  screen<弟子UIBaseNew>("弟子列表UI", "模块/旧版弟子/弟子列表UI");
  screen<招募UIBaseNew>("招募UI", "模块/旧版弟子/招募UI");
  screen<培养UIBaseNew>("培养UI", "模块/旧版弟子/培养UI");
  developerInfo["培养UI"] = "0";
  screen<酒馆UIBaseNew>("酒馆UI", "模块/旧版弟子/酒馆UI");
  component<text酒馆获得C>("text酒馆获得C");

  // Functions are stored, not lists, so the rows are made when a list asks for them.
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
  // A member function needs its object: the lambda looks up 丹药Model's instance at each call, not
  // at registration.
  列表["新丹药列表"] = [] { return 丹药Model::instance->转化丹药List(); };
  列表["弟子丹药列表"] = 丹药UIBase::转化丹药list;
  列表["甲弟子列表"] = 寻访管理器::转化甲弟子列表;
  列表["乙弟子列表"] = 寻访管理器::转化乙弟子列表;
  列表["丙弟子列表"] = 寻访管理器::转化丙弟子列表;
}

}  // namespace screens
