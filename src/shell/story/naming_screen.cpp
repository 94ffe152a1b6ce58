#include "shell/story/naming_screen.h"

#include "core/net/gateway.h"
#include "core/net/reward.h"
#include "core/ui/sound.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "shell/bag/bag_screen.h"
#include "shell/bag/bag_store.h"
#include "shell/chat/world_chat.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"
#include "shell/story/opening_story.h"
#include "shell/tutorial/guidance.h"

namespace {

constexpr int 更名令 = 27;

void 提示名字未通过(const Reply& reply, const std::string& 其他原因) {
  if (reply.status() == 110) toast("该名称未通过检测或已被占用,请重新起名吧!");
  else if (reply.status() == 101) toast("名称已被使用!");
  else UIManager::instance->弹窗提示(其他原因);
}

void 开始新手引导() {
  Guidance::引导进度 = 0;
  Guidance::打开引导();
}

}  // namespace

void 门派起名C::数据填充() { text("T标题").set(资源管理器::门派名字.empty() ? "宗门起名" : "宗门更名"); }

void 门派起名C::点击按钮(Button button) {
  UI基类::点击按钮(button);
  const auto name = button.name();
  if (name == "确认起名按钮") {
    起名方法();
  } else if (name == "选择1按钮" || name == "选择2按钮" || name == "选择3按钮") {
    初始选择方法(button.setting<int>("argument"));
  } else if (name == "开启新手引导按钮") {
    开始新手引导();
    关闭页面();
  } else if (name == "关闭新手引导按钮") {
    Guidance::跳过新手引导();
    世界消息C::instance->添加引导结束文字();
    关闭页面();
  }
}

void 门派起名C::起名方法() {
  const auto 名字 = input("Inp_门派名字").get();
  const bool 改名 = !资源管理器::门派名字.empty();
  if (改名 && 背包config::根据ID获取背包道具数量(更名令) < 1) toast("训练师更名令不足");
  else if (名字.empty()) toast("训练师名字不能为空");
  else if (改名) 改名接口(名字);
  else 起名接口(名字);
}

void 门派起名C::起名接口(const std::string& 名字) {
  const auto 请求 =
      Frame(239).u8(开场剧情::问题1选择项).u8(开场剧情::问题2选择项).u8(开场剧情::问题3选择项).text8(名字);
  起名返回处理(服务器请求C::提交byte(请求), 名字);
}

void 门派起名C::起名返回处理(Reply reply, const std::string& 名字) {
  if (reply.ok() && reply.remaining() >= 2) return 起名完成(名字, reply.i16());
  // The answer was lost or cut short, or a second try was refused because the first had founded the sect after all:
  // the server's own record tells, and then the first disciple comes with the lists.
  const bool 名字未通过 = reply.status() == 110 || reply.status() == 101;
  if (!名字未通过 && 资源管理器::向服务器读取资源信息() && !资源管理器::门派名字.empty() &&
      新弟子数据C::向服务器读取甲弟子列表() && 新弟子数据C::向服务器读取乙弟子列表() &&
      新弟子数据C::向服务器读取丙弟子列表()) {
    return 起名完成(资源管理器::门派名字, std::nullopt);
  }
  提示名字未通过(reply, "网络波动,起名未成功,请稍后重试!");
}

void 门派起名C::起名完成(const std::string& 名字, std::optional<int> 初始弟子) {
  // The sect is founded by now, and a second try would be refused: a short reply to the disciple's own reads costs
  // the disciple's numbers until the next login, never the founding.
  if (初始弟子) engine::guarded("初始弟子", [&] { 新弟子数据C::新增弟子(*初始弟子); });

  资源管理器::门派名字 = 名字;
  资源管理器::等级 = 1;
  资源管理器::体力 = 30;
  // Cut short, it costs this read alone: the main page reads the resources again as it opens.
  engine::guarded("资源", [] { 资源管理器::向服务器读取资源信息(); });
  资源管理器::开场剧情中 = false;
  主页面C::instance->刷新主页面();

  panel("起名页面").hide();
  UIManager::instance->OpenUI_不关闭其他UI("主页面", "1");
  结束剧情();
  开始新手引导();
}

// Opened as a module of its own, the screen's parent is a layer, which must stay.
void 门派起名C::结束剧情() {
  const auto 父物体 = node().parent();
  (父物体.find<开场剧情>() ? 父物体 : node()).hide();
}

void 门派起名C::改名接口(const std::string& 名字) {
  改名返回处理(服务器请求C::提交byte(Frame(255, 99).text8(名字).u8(0).u8(0).u8(0)), 名字);
}

void 门派起名C::改名返回处理(Reply reply, const std::string& 名字) {
  if (!回复成功(reply, 静默)) return 提示名字未通过(reply, "网络波动,改名未成功,请稍后重试!");
  const int 剩余更名令 = reply.i32();

  toast("更名成功!");
  资源管理器::门派名字 = 名字;
  主页面C::instance->刷新主页面();
  背包config::修改物品数量(更名令, 剩余更名令);
  if (背包C::instance) 背包C::instance->刷新令牌列表();
  关闭页面();
}

void 门派起名C::初始选择方法(int index) { 初始选择返回处理(服务器请求C::提交byte(Frame(255, 51).u8(index).u8(0))); }

void 门派起名C::初始选择返回处理(Reply reply) {
  if (!回复成功(reply, "选择失败!")) return;
  const auto 奖励 = 解析返回字节工具::读取奖励(reply);

  收起面板("初始弟子选择页面");
  panel("引导开关页面").show();
  UIManager::instance->通用奖励弹出({奖励});
  UIManager::instance->OpenUI_不关闭其他UI("主页面", "1");
  音乐音效管理器::播放音乐(音乐音效管理器::主页音乐);
}
