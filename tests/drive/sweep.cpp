// The fault sweep: one request's answer goes bad, and the game must neither break, nor claim success, nor book
// what it did not read, and the player must find the way home and carry on once the server is well again.

#include <set>

#include <fmt/ranges.h>

#include "core/ui/toast.h"
#include "core/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "engine/worker.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"
#include "shell/tutorial/guide_steps.h"

using drive::heldNow;
using drive::shownScreens;
using engine::fail;
using nlohmann::json;

namespace {

// Requests that carry a sub-command in byte 9; the others are told apart by their first byte alone.
bool multiplexed(int command) { return command == 100 || command == 102 || command == 103 || command == 255; }

std::string kindOf(const engine::Bytes& frame) {
  const int command = frame.front();
  return multiplexed(command) && frame.size() > 9 ? fmt::format("{}/{}", command, int(frame[9]))
                                                  : std::to_string(command);
}

// Beyond what a fresh login compares: what many handlers write and is cheap to read.
json storesNow() {
  auto stores = heldNow();
  stores["门派经验"] = 资源管理器::当前门派经验;
  stores["Vip等级"] = 资源管理器::Vip等级;
  stores["气海"] = 资源管理器::气海;
  stores["功力"] = 资源管理器::功力num;
  stores["参悟经验"] = 资源管理器::参悟经验;
  stores["广告积分"] = 资源管理器::广告积分;
  stores["丹药"] = 资源管理器::丹药库存;
  return stores;
}

// The lines that tell the player that something worked; "未成功" says the opposite.
std::set<std::string> successClaims(const std::string& text) {
  std::set<std::string> claims;
  for (const auto& line : engine::split(text, "\n")) {
    const bool denied = line.find("未成功") != line.npos || line.find("不成功") != line.npos;
    if (line.find("成功") != line.npos && !denied) claims.insert(line);
  }
  return claims;
}

constexpr auto kVeteran = "13000000060", kVeteranPassword = "demo";

// Where the loader stops when a read fails.
constexpr std::array kLoaderNotices{"网络数据错误提示", "账号异常提示"};

}  // namespace

namespace drive {

FaultPlan parseFaultPlan(const std::string& text) {
  const auto parts = engine::split(text, ":");
  FaultPlan plan;
  static const std::set<std::string> damages{"none", "refuse", "cut", "garble"};
  if (parts.size() < 2 || parts.size() > 3 || !damages.contains(parts[1])) {
    fail("a fault is KIND:none, KIND:refuse, KIND:cut or KIND:garble[:SEED]");
  }
  plan.kind = parts[0];
  for (const auto& number : engine::split(plan.kind, "/")) engine::parseInt(number);
  plan.damage = parts[1];
  if (parts.size() == 3) plan.seed = engine::parseInt(parts[2]);
  return plan;
}

}  // namespace drive

// Queued before the tour begins, so that the tour's own scripted answers come after it.
void Driver::armFault() {
  if (!state_.fault.planned() || state_.fault.struck) return;
  const auto& plan = state_.fault;
  const std::map<std::string, std::string> answers{
      {"none", "none"}, {"refuse", "00"}, {"cut", "cut"}, {"garble", fmt::format("garble {}", plan.seed)}};
  state_.standin.control(fmt::format("reply {} {}", plan.kind, answers.at(plan.damage)));
}

// On whichever thread made the request; the worker and the frame take turns, so the stores can be read.
void Driver::watchExchange(const Frame& frame, const Reply& reply) {
  if (!state_.fault.planned()) return;
  const auto kind = kindOf(frame.redacted());
  const bool ofKind = kind == state_.fault.kind || kind.starts_with(state_.fault.kind + "/");
  if (state_.fault.struck) {
    strike_.sameKindSince += ofKind;
    return;
  }
  if (!ofKind) return;
  state_.fault.struck = true;
  strike_ = {.reply = reply,
             .heldBefore = storesNow(),
             .faults = engine::faultCount(),
             .unknown = unknownRequests(),
             .textBefore = textBeforeCommand_,
             .rewardsBefore = rewardsBeforeCommand_};
  // Whatever the command showed before this request is not this request's to claim. Nodes are the main thread's.
  if (!engine::onWorker()) {
    strike_.textBefore = toastText();
    strike_.rewardsBefore = UIManager::instance->页面显示中("通用奖励页面");
  }
}

// The stores as the answer's handler left them: before the next request goes out, or at the end of the command.
void Driver::beforeExchange() {
  if (!faultStruck() || !strike_.heldAfter.is_null()) return;
  strike_.heldAfter = storesNow();
  if (!engine::onWorker()) strike_.shownAfter = {toastText(), UIManager::instance->页面显示中("通用奖励页面")};
}

// What the toast says, if it is up: that is where the game tells the player that something worked.
std::string Driver::toastText() const {
  const auto toast = 弹窗C::instance->node();
  return toast.shown() ? finger_.visibleText(toast) : "";
}

void Driver::beforeFaultyCommand() {
  if (!state_.fault.planned() || state_.fault.struck) return;
  textBeforeCommand_ = toastText();
  rewardsBeforeCommand_ = UIManager::instance->页面显示中("通用奖励页面");
}

// A garbled answer that still says yes is, for the client, a success with odd numbers.
bool Driver::replyFailed() const { return state_.fault.damage == "cut" || !strike_.reply.ok(); }

void Driver::checkNoSuccessShown() {
  // What the next request's answer shows is not this one's to claim.
  const auto [toast, rewards] =
      strike_.shownAfter.value_or(std::pair{toastText(), UIManager::instance->页面显示中("通用奖励页面")});
  const auto before = successClaims(strike_.textBefore);
  for (const auto& claim : successClaims(toast)) {
    if (!before.contains(claim)) fail("after a failed {}, the player reads \"{}\"", state_.fault.kind, claim);
  }
  if (!strike_.rewardsBefore && rewards) {
    fail("after a failed {}, rewards are shown", state_.fault.kind);
  }
}

void Driver::checkStoresKept() {
  const auto after = strike_.heldAfter.is_null() ? storesNow() : strike_.heldAfter;
  if (after == strike_.heldBefore) return;
  json changed = json::object();
  for (const auto& [key, value] : after.items()) {
    if (strike_.heldBefore.value(key, json()) != value) changed[key] = {strike_.heldBefore.value(key, json()), value};
  }
  fail("after a failed {}, the client's stores changed: {}", state_.fault.kind, changed.dump());
}

// Right after the command during which the fault struck. Whatever that command was meant to assert is moot.
json Driver::judgeFault() {
  errorExpected_ = true;  // carryOn judges the faults itself
  return checked([&] {
    state_.standin.control("forget");  // what the tour scripted for later is for a tour that goes on
    const auto& plan = state_.fault;
    answer_["fault"] = fmt::format("{}:{}", plan.kind, plan.damage);
    answer_["reply"] = strike_.reply.missing() ? "-" : engine::toHex(strike_.reply.bytes());
    if (unknownRequests() > strike_.unknown) fail("the stand-in met a request that it does not know");
    // A short or changed answer throws in its reader and abandons one callback: that is by design, and so is a
    // getter that has nothing to give. They are told, not failed; after a refusal or silence they are worth a look.
    if (const int abandoned = engine::faultCount() - strike_.faults; abandoned > 0) {
      answer_["abandoned"] = abandoned;
      answer_["caught"] = engine::lastFault();
    }
    if (strike_.sameKindSince > 10) fail("{} went out {} times more: it loops", plan.kind, strike_.sameKindSince);
    if (replyFailed()) checkNoSuccessShown();
    // A refused side read may rightly let its caller go on to book what an earlier answer brought; a short answer
    // throws in its reader, and must have written nothing before.
    if (plan.damage == "cut") checkStoresKept();
    carryOn();
  });
}

// The server is well again: the player gets home, or from the loader's notice to the login screen, and plays on.
void Driver::carryOn() {
  state_.fault.recovering = false;
  const auto faults = engine::faultCount();
  const auto unknown = unknownRequests();
  if (!UIManager::instance->页面显示中("主页面")) {
    const bool atLogin = !finger_.findAll("提交登录").empty() || !finger_.findAll("打开登录面板").empty() ||
                         !finger_.findAll("切换账号").empty() || !finger_.findAll("关闭注册面板").empty();
    if (!atLogin) {
      const auto shown = shownScreens({UI层级::顶部, UI层级::默认, UI层级::弹出顶部, UI层级::引导, UI层级::系统});
      const auto isShown = [&](std::string notice) { return std::ranges::find(shown, notice) != shown.end(); };
      if (std::ranges::none_of(kLoaderNotices, isShown)) {
        fail("the game stopped with no way on, at {}; it reads {}", fmt::join(shown, ", "),
             engine::replaced(finger_.visibleText(), "\n", " | "));
      }
      // The notice only lets the player quit; a new start reads the account again.
      state_.fault.recovering = true;
      wantsRestart_ = true;
      return;
    }
    logInAgain();
  }
  if (资源管理器::门派名字.empty()) walkStory();
  if (Guidance::引导进度 < engine::count(Guidance::引导配置表)) {
    // The tutorial leaves one thing pressable at a time, and that is the way on.
    const auto sights = harness_.sights();
    const auto next = std::ranges::find_if(sights, [&](const engine::Harness::Sight& sight) {
      return sight.kind == "button" && harness_.obstacle(sight.node).empty();
    });
    if (next == sights.end()) fail("after the fault, the newcomer can press nothing");
    finger_.tapAt(next->centre);
  } else {
    // A battle that was under way plays out first, as a player would let it.
    try {
      goHome("the fault");
    } catch (const std::exception&) {
      harness_.wait(60s);
      goHome("the fault, and a minute's wait");
    }
    const auto before = shownScreens({UI层级::默认});
    finger_.tap("背包分页");
    if (shownScreens({UI层级::默认}) == before) fail("after going home, the bag does not open");
    goHome("opening the bag");
  }
  // Changed bytes that still said yes may have left nonsense in a store, which throws when it is next read.
  if (engine::faultCount() > faults && state_.fault.damage != "garble") {
    fail("once the server was well again: {}", engine::lastFault());
  }
  if (unknownRequests() > unknown) fail("once the server was well again, the stand-in met an unknown request");
}

// As whom the tour last logged in or registered; if that account never came to be, as the veteran.
void Driver::logInAgain() {
  try {
    login(state_.account, state_.password);
  } catch (const std::exception&) {
    if (state_.account == kVeteran && state_.password == kVeteranPassword) throw;
    login(kVeteran, kVeteranPassword);
  }
}

// A newcomer without a sect name is in the opening story, which has no way out: a player reads on, chooses, names
// the sect, and watches the first battle, until the tutorial points the way.
void Driver::walkStory() {
  for (int step = 0; step < 80 && shownScreens({UI层级::引导}).empty(); ++step) {
    if (!finger_.findAll("Inp_门派名字").empty() && 资源管理器::门派名字.empty()) {
      finger_.type("Inp_门派名字", "青云宗");
      finger_.tap("确认起名按钮");
      continue;
    }
    std::vector<engine::Harness::Sight> pressable;
    for (const auto& sight : harness_.sights()) {
      if (sight.kind == "button" && harness_.obstacle(sight.node).empty() && sight.node.name() != "加速按钮") {
        pressable.push_back(sight);
      }
    }
    if (pressable.empty()) harness_.wait(1s);
    else finger_.tapAt(pressable.back().centre);
  }
  if (资源管理器::门派名字.empty()) fail("after the fault, the newcomer's sect cannot be named");
}

// After the restart that the loader's notice called for.
json Driver::recoverFromFault() {
  errorExpected_ = true;
  return checked([&] {
    answer_["fault"] = fmt::format("{}:{}", state_.fault.kind, state_.fault.damage);
    carryOn();
  });
}
