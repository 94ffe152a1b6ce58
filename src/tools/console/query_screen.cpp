#include "tools/console/query_screen.h"

#include "core/net/gateway.h"
#include "tools/console/operator_frames.h"
#include "tools/tool_settings.h"

namespace {

constexpr std::array 余额文本{"T培养丹", "T元宝", "T金叶子", "T岚誉点"};

}  // namespace

后台查询C::后台查询C() : URL{"127.0.0.1", toolSettings.queryServer} {}

void 后台查询C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "查询按钮") 查询接口();
}

void 后台查询C::查询接口() {
  // The balances on show always belong to the last answer, never to an account asked about before.
  for (const auto* name : 余额文本) text(name).set("");
  const auto 账号 = 后台帧::账号号码(input("Inp_账号").get(), input("Inp_区服").get());
  if (!账号) return toast("账号或区服有误，区服不能超过999。");
  const auto& 地址 = URL.at(dropDown("IPURL").selected());
  查询返回处理(服务器请求C::提交byte(后台帧::操作帧(*账号, 21, 12), 地址));
}

void 后台查询C::查询返回处理(Reply 返回串) {
  if (!回复成功(返回串, 静默)) return;
  const auto 培养丹 = 返回串.at(1).i32();
  const auto 元宝 = 返回串.i32();
  const auto 金叶子 = 返回串.i32();
  const auto 岚誉点 = 返回串.i32();

  text("T培养丹").set("培养丹：{}", 培养丹);
  text("T元宝").set("元宝：{}", 元宝);
  text("T金叶子").set("金叶子：{}", 金叶子);
  text("T岚誉点").set("岚誉点：{}", 岚誉点);
}
