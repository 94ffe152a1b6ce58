/*
 * Plays the opening as a chain of stages on one node. The scroll and the narration start side by
 * side; when the scroll has run out, the guide's panel opens, and from there the operations
 * registered by name lead through two questions and the first beast to the naming panel. Each
 * later operation receives the answer to the question before it and keeps it in a static field,
 * from which the naming screen takes it.
 */
#include "shell/story/opening_story.h"

#include <array>

#include "core/ui/sound.h"
#include "core/ui/ui_manager.h"
#include "engine/markup.h"

namespace {

constexpr std::array 开场对话组{
    "芸芸众生中有灵根成为澜墟训练师的人万里挑一，今日既然有缘，姐姐我就指引小友渡过新手期吧!",
    "怎么选都行,选完我会送你一个新手礼包哦!",
    "灵兽是最重要的伙伴,我再送你一只灵兽吧!虽然不是很强,但也很能打!",
};

constexpr std::array 旁白组{
    "澜墟之初,万灵无主.",
    "直到训练师这一职业的出现一切都改变了.",
    "通过\"衡玑枢\"捕捉和养成灵兽.",
    "组建自己的强大灵兽战队在澜墟中冒险.",
    "这里诸多的挑战和玩法将会是训练师们的试金石.",
    "这里没有最强的灵兽,只有更强的训练师.",
    "也许,你就是整个澜墟正在期待的那个传奇!",
};

}  // namespace

void 开场剧情::created() {
  operation("打开问题1", [this] { start(打开问题1()); });
  operation("打开问题2", [this](int 选项) { start(打开问题2(选项)); });
  operation("弹出初始怪兽面板", [this](int 答案) { 弹出初始怪兽面板(答案); });
  operation("打开门派起名", [this](int 答案) { 打开门派起名(答案); });

  // These grow in when their moment comes; the later ones are built then.
  物体("引导对话面板").setScale(0);
}

void 开场剧情::started() {
  音乐音效管理器::播放音乐(音乐音效管理器::剧情音乐);
  start(展开画卷());
  start(播放旁白());
}

engine::Routine 开场剧情::展开画卷() {
  // With its delay this takes 27.3 seconds, just over the seven narration lines at 3.8 seconds
  // each (26.6), so the last line has had its time before the narration is hidden. Another line
  // needs a longer scroll.
  co_await 物体("画卷").moveXTo(-745, 27s).delay(0.3s).ease(engine::Ease::Linear);
  物体("画卷").hide();
  物体("旁白").hide();
  打开引导对话面板();
}

engine::Routine 开场剧情::播放旁白() {
  co_await engine::nextFrame();
  for (int 旁白序列 = 0; 旁白序列 < engine::count(旁白组); ++旁白序列) {
    const std::string 旁白 = 旁白组.at(旁白序列);
    const auto 时间 = engine::characters(旁白).size() * 0.03s;
    const auto 打字 = 物体("旁白").child(旁白序列).text().typewrite(旁白, 时间).delay(0.2s).ease(engine::Ease::Linear);
    // The typing runs during this wait: 20 characters take 0.2 + 0.6 seconds, and the rest is
    // reading time. The await below holds the loop back only for a line of more than 120
    // characters.
    co_await 3.8s;
    co_await 打字;
  }
}

engine::Tween 开场剧情::说(int 对话序号, engine::Seconds 时间) {
  const auto 对话 = node().text("T对话内容");
  // A line that is still being typed would go on writing into the same text, so it is stopped
  // before the field is cleared.
  对话.killTweens();
  对话.set("");
  return 对话.typewrite(开场对话组.at(对话序号), 时间);
}

void 开场剧情::提问(std::string_view 问题) {
  音乐音效管理器::播放音效(7);
  node().child(问题).show();
}

void 开场剧情::打开引导对话面板() {
  音乐音效管理器::播放音乐(音乐音效管理器::主页音乐);
  说(0, 0.3s).delay(0.6s);
  物体("引导对话面板").show();
  物体("引导对话面板").scaleTo(1, 0.1s).delay(0.5s);
}

engine::Routine 开场剧情::打开问题1() {
  物体("继续按钮").hide();
  co_await 说(1, 0.3s);
  提问("问题1");
}

engine::Routine 开场剧情::打开问题2(int 选项) {
  问题1选择项 = 选项;
  node().child("问题1").hide();
  co_await 0.5s;
  提问("问题2");
}

void 开场剧情::弹出初始怪兽面板(int 问题2答案) {
  问题2选择项 = 问题2答案;
  toast("新手礼包已放入系统背包!");
  node().child("问题2").hide();
  说(2, 0.5s).delay(0.2s);
  const auto 界面 = node().child("初始弟子选择界面");
  界面.child("初始弟子图").setScale(0);
  界面.show();
  界面.child("初始弟子图").scaleTo(1, 0.1s).delay(1s);
  界面.child("出现特效").fadeTo(0, 0.2s).delay(1s);
}

void 开场剧情::打开门派起名(int 问题3答案) {
  // Stored before the naming panel appears, because the founding request carries all three
  // answers.
  问题3选择项 = 问题3答案;
  物体("引导对话面板").hide();
  node().child("初始弟子选择界面").hide();
  const auto 起名 = node().child("门派起名面板");
  起名.setScale(0);
  起名.show();
  起名.scaleTo(1, 0.2s).delay(0.1s);
}
