#include "shell/bag/bag_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/chat/world_chat.h"
#include "shell/home/home_screen.h"
#include "shell/login/login_screen.h"
#include "shell/login/login_store.h"
#include "shell/player/resources.h"
#include "shell/story/opening_story.h"
#include "shell/tutorial/guidance.h"
#include "shell/tutorial/guide_overlay.h"
#include "shell/tutorial/hint_screen.h"
#include "support/game_state/keep.h"

void keep_shell() {
  keep(Guidance::引导进度);
  keep(世界消息C::instance);
  keep(主页面C::instance);
  keep(开场剧情::问题1选择项);
  keep(开场剧情::问题2选择项);
  keep(开场剧情::问题3选择项);
  keep(引导遮罩::instance);
  keep(登录数据::已开放区数);
  keep(登录数据::新号默认区);
  keep(登录注册C::instance);
  keep(背包C::instance);
  keep(背包config::背包列表);
  keep(资源管理器::Vip等级);
  keep(资源管理器::time使用体力);
  keep(资源管理器::time使用元气);
  keep(资源管理器::上次恢复体力时间戳);
  keep(资源管理器::上次恢复元气时间戳);
  keep(资源管理器::上次恢复精力时间戳);
  keep(资源管理器::丹药库存);
  keep(资源管理器::仙缘);
  keep(资源管理器::体力);
  keep(资源管理器::体力Max);
  keep(资源管理器::体力恢复时间);
  keep(资源管理器::侠义值);
  keep(资源管理器::元宝);
  keep(资源管理器::元气);
  keep(资源管理器::元气Max);
  keep(资源管理器::元气恢复时间);
  keep(资源管理器::功力num);
  keep(资源管理器::参悟经验);
  keep(资源管理器::嘴巴序号);
  keep(资源管理器::天气);
  keep(资源管理器::头发序号);
  keep(资源管理器::广告积分);
  keep(资源管理器::建号时间);
  keep(资源管理器::开场剧情中);
  keep(资源管理器::当前门派经验);
  keep(资源管理器::当前门派经验Max);
  keep(资源管理器::本次恢复类型);
  keep(资源管理器::气势);
  keep(资源管理器::气海);
  keep(资源管理器::相貌性别);
  keep(资源管理器::眉毛序号);
  keep(资源管理器::眼睛序号);
  keep(资源管理器::等级);
  keep(资源管理器::精力);
  keep(资源管理器::精力Max);
  keep(资源管理器::精力恢复时间);
  keep(资源管理器::胡子序号);
  keep(资源管理器::脸型序号);
  keep(资源管理器::觉醒特惠出现情况);
  keep(资源管理器::购买体力次数);
  keep(资源管理器::金叶子);
  keep(资源管理器::银两);
  keep(资源管理器::门派名字);
  keep(资源管理器::领取过神秘码);
  keep(资源管理器::鼻子序号);
  keep(非强制引导C::引导ID);
  keep(非强制引导C::非强制引导Dic);
}
