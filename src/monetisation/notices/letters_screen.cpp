#include "monetisation/notices/letters_screen.h"

#include "core/net/gateway.h"
#include "core/ui/source_registry.h"
#include "engine/log.h"
#include "monetisation/notices/letter_archive.h"
#include "shell/home/home_screen.h"

void 传书C::数据填充() {
  for (const auto& 传书 : GameMainData::所有行<传书数据>()) 传书->是否已阅 = true;
  传书Data::存储传书List();
}

void 传书C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  if (操作序号 == 0) 领取传书奖励接口(ID);
}

void 传书C::领取传书奖励接口(int 操作ID) {
  const auto 传书 = GameMainData::行<传书数据>(操作ID);
  领取传书奖励返回处理(服务器请求C::提交byte(Frame(255, 42).i64(传书->传书ID).u8(0)), *传书);
}

void 传书C::领取传书奖励返回处理(const Reply& reply, 传书数据::运行data_& 传书) {
  if (!回复成功(reply, 静默)) return;
  传书.传书领取情况 = 1;
  UIManager::instance->通用奖励弹出(传书.传书奖励List);
  传书Data::存储传书(传书);
  // Last, because it may read the letters again, and by then only the archive has this one.
  主页面C::instance->刷新界面红点(true);
}
