/*
 * Loads the account on a worker while the main page's items are prepared, then opens that page or
 * reports the failure. The basic resources come first, since they tell whether the sect has a
 * name; the steps of 读取步骤 then run in order until one fails. The outcome is posted to 读取完成, which
 * does the interface work.
 */
#include "shell/startup/account_loader.h"

#include "activities/sign_in/sign_in_store.h"
#include "battle/lineup/lineup_store.h"
#include "core/net/gateway.h"
#include "core/ui/source_registry.h"
#include "core/ui/toast.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "engine/worker.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/manuals/manual_store.h"
#include "monetisation/cards/card_store.h"
#include "monetisation/notices/letter_archive.h"
#include "qi/qi_store.h"
#include "shell/bag/bag_store.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"

namespace {

struct 步骤 {
  std::string_view 失败提示;  // Empty shows none.
  // A plain function pointer, so the lambdas in the table must not capture anything.
  bool (*读取)();
};

// Before the letters are read, or their first archiving would overwrite the saved ones.
bool 读取存档传书() {
  传书Data::读取存储的传书List();
  return true;
}

constexpr 步骤 读取步骤[] = {
    {"错误1001", 资源管理器::向服务器读取丹药库存},
    {"错误1002", 阵容数据::向服务器读取阵容信息},
    {"错误1003", 阵容数据::向服务器读取阳七星信息},
    {"错误1019", 阵容数据::获取经验位信息接口},
    {"错误1004", [] { return 新弟子数据C::向服务器读取甲弟子列表(); }},
    {"错误1005", [] { return 新弟子数据C::向服务器读取乙弟子列表(); }},
    {"错误1006", [] { return 新弟子数据C::向服务器读取丙弟子列表(); }},
    {"错误1007", 新弟子数据C::向服务器读取弟子魂魄列表},
    {"错误1008", 新弟子数据C::向服务器读取已抽出弟子列表},
    {"错误1009", 真气数据::向服务器读取真气列表},
    {"错误1010", [] { return 新装备数据C::向服务器读取装备列表(); }},
    {"错误1011", 新装备数据C::向服务器读取装备碎片列表},
    {"错误1012", 新装备数据C::向服务器读取已抽出装备列表},
    {"错误1013", [] { return 武功数据C::向服务器读取武功列表(); }},
    {"错误1014", 武功数据C::向服务器读取已抽出武功列表},
    {"错误1015", 背包config::向服务器读取背包道具列表},
    {"错误1016", 签到数据::拉取签到服务器数据},
    {"错误1017", 月卡数据::向服务器读取资源},
    {"", [] { return 秘诀数据C::向服务器读取秘诀列表(); }},
    {"", 读取存档传书},
    {"错误1018", GameMainData::登录后加载的数据},
};

// It takes the place of the toast that the failed read may have raised itself.
void 提示失败(std::string 提示) {
  // The reads run on the worker, while toasts belong to the main thread. The text is captured by
  // value because the call may run after this function has returned.
  engine::onMainThread([提示] {
    弹窗C::instance->收起();
    UIManager::instance->弹窗提示慢(提示);
  });
}

}  // namespace

资源加载面板C::结果 资源加载面板C::初始化读取账号资源() try {
  // Keeps the pools from recovering while the account is read. It is cleared once a named sect is
  // found, so the two early returns leave it set.
  资源管理器::开场剧情中 = true;
  if (!资源管理器::向服务器读取资源信息()) return 结果::失败;
  if (资源管理器::门派名字.empty()) return 结果::尚未起名;
  资源管理器::开场剧情中 = false;

  for (const auto& [失败提示, 读取] : 读取步骤) {
    if (读取()) continue;
    if (!失败提示.empty()) 提示失败(std::string(失败提示));
    // The first failure ends the loading, and the later steps are not tried.
    return 结果::失败;
  }
  return 结果::完成;
} catch (const std::exception& error) {
  engine::warn("读取账号资源中断: {}", error.what());
  // The exception's text may contain characters that would be taken for markup, so it is shown
  // literally.
  提示失败("9999 : " + engine::literal(error.what()));
  return 结果::失败;
}

void 资源加载面板C::加载数据() {
  // Its items are made while the account is read; it is made itself only once the reads are done.
  UIManager::instance->提前构建页面("主页面");
  // The shared pointer keeps the panel alive until the worker has finished and the posted call has
  // run.
  engine::runWorker([面板 = std::static_pointer_cast<资源加载面板C>(shared_from_this())] {
    // The capture is evaluated here on the worker, so the slow reading happens before anything is
    // posted; the posted body just passes the result on.
    engine::post([面板, 资源读取正常 = 初始化读取账号资源()] { 面板->读取完成(资源读取正常); });
  });
}

void 资源加载面板C::读取完成(结果 资源读取正常) {
  if (资源读取正常 == 结果::失败) {
    node().setLook("failed", true);
    // Reads the flag and clears it in one step, so that a later failure of another kind does not
    // show the account notice again.
    if (服务器请求C::账号异常.exchange(false)) UIManager::instance->OpenUI_不关闭其他UI("账号异常提示");
    else UIManager::instance->OpenUI("网络数据错误提示", "0");
    return;
  }
  // With a sect still unnamed the panel is not hidden here, though the main page opens in both
  // cases.
  if (资源读取正常 == 结果::完成) node().hide();
  UIManager::instance->OpenUI("主页面", "0");
  // Relies on the main page's instance, so it has to follow the opening above.
  主页面C::instance->资源读取完成初始化页面();
}
