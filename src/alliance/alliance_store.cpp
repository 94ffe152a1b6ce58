#include "alliance/alliance_store.h"

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "engine/calendar.h"
#include "engine/checked.h"
#include "engine/time.h"
#include "shell/account/account.h"

namespace 联盟Data {
namespace {

constexpr int 无结果 = -1;

// A question that is put to the server now and then, until an answer settles it.
class 轮询 {
 public:
  explicit 轮询(int 子命令) : 子命令_(子命令) {}

  // The reply's code, or 无结果 when it is not time to ask or nothing came.
  int 询问() {
    if (!需要读取_ || engine::time::game() - 上次读取_ < 间隔) return 无结果;
    上次读取_ = engine::time::game();
    const auto reply = 服务器请求C::提交byte(Frame(255, 子命令_).u8(0));
    if (reply.missing()) toast("读取失败!");
    return reply.status();
  }

  void 停止() { 需要读取_ = false; }

 private:
  static constexpr engine::Seconds 间隔{300};

  int 子命令_;
  bool 需要读取_ = true;
  engine::Seconds 上次读取_ = -间隔;
};

轮询 申请红点轮询(133);
轮询 紫禁之巅报名轮询(142);

template <class Row>
std::shared_ptr<Row> 某行(const std::vector<std::shared_ptr<Row>>& 列表, int 序号) {
  return 序号 >= 0 && 序号 < engine::count(列表) ? 列表.at(序号) : nullptr;
}

}  // namespace

std::int64_t 我的ID() { return engine::parseLong(当前角色().发送账号()); }
bool 我是盟主() { return 联盟盟主ID == 我的ID(); }

std::shared_ptr<联盟列表newData> 根据序号获取联盟(int 序号) { return 某行(联盟列表newList, 序号); }
std::shared_ptr<联盟申请列表Data> 根据序号获取申请人(int 序号) { return 某行(申请人List, 序号); }

void 联盟除名成员(std::int64_t 成员ID) {
  std::erase_if(联盟成员List, [&](const auto& 成员) { return 成员->成员id == 成员ID; });
}

int 读取联盟申请红点方法() {
  constexpr int 不必再问 = 10, 没有申请 = 11, 有申请 = 12;
  const int 答复 = 申请红点轮询.询问();
  if (答复 == 不必再问) 申请红点轮询.停止();
  if (答复 != 有申请 && 答复 != 没有申请) return 无结果;
  return 答复 == 有申请 ? 1 : 0;
}

int 读取打开紫禁之巅报名面板方法() {
  constexpr int 周一 = 1, 最晚钟点 = 18;
  if (QRTM::数学工具::获取当前周几() != 周一 || engine::calendar::now().hour() > 最晚钟点) return 无结果;

  constexpr int 提示报名 = 11, 不必提示 = 12;
  const int 答复 = 紫禁之巅报名轮询.询问();
  if (答复 != 提示报名 && 答复 != 不必提示) return 无结果;
  紫禁之巅报名轮询.停止();
  return 答复 == 提示报名 ? 1 : 0;
}

}  // namespace 联盟Data
