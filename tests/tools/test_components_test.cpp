// The developers' test components and load tests, against peers on loopback and free ports.
#include "tools/tests/test_components.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "battle/replay/effects/skill_effect.h"
#include "core/account.h"
#include "core/deployment.h"
#include "core/net/text_road.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "engine/save.h"
#include "support/game_test.h"
#include "tools/load/cipher.h"
#include "tools/load/load_tests.h"
#include "tools/loopback_peers.h"
#include "tools/tool_screens.h"
#include "tools/tool_settings.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ToolsTest : public GameTest {
 protected:
  ToolsTest() {
    deployment.server = toolSettings.tcpPeer = "127.0.0.1";
    deployment.cipherKey = "90817263";
    deployment.cipherVector = "Qomrel.V";
    toolSettings.testAccount = "13900000001";
    toolSettings.testPassword = "000000";
    engine::save::open(folder.string());
  }
  ~ToolsTest() override { std::filesystem::remove_all(folder); }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("tools-components-{}", getpid());
};

std::string fileText(const std::filesystem::path& path) {
  std::ostringstream content;
  content << std::ifstream(path).rdbuf();
  return content.str();
}

TEST_F(ToolsTest, TheCollectorTakesEachShownTextOnceAndNeitherNumbersNorWhatWasTyped) {
  show(R"(Stack {
    Label { name: "一"; text: "关卡一" }
    Label { name: "二"; text: "100" }
    Label { name: "三"; text: " 42 " }
    Label { name: "四"; text: "100%" }
    Label { name: "五"; text: "关卡一" }
    Label { name: "六"; text: "藏起来"; shown: false }
    Label { name: "七"; text: "" }
    Label { text: "无名之字" }
    Input { name: "Inp_账号"; text: "13900000001" }
    Input { name: "Inp_密码"; hint: "请输入密码" }
  })");
  页面文本抓取工具 collector;
  collector.抓取页面全文字();
  for (const auto* text : {"-5", "+7", "\t8\n", "1.5", "关卡一", "+-5", "2147483648"}) collector.收集(text);

  std::vector<std::string> seen;
  for (const auto& [text, _] : collector.dic) seen.push_back(text);
  EXPECT_THAT(seen, testing::IsSupersetOf({"关卡一", "100%", "无名之字", "1.5", "+-5", "2147483648"}));
  EXPECT_LT(std::ranges::find(seen, "100%"), std::ranges::find(seen, "无名之字"));
  for (const auto* never : {"100", " 42 ", "-5", "+7", "\t8\n", "藏起来", "13900000001", "请输入密码", ""}) {
    EXPECT_THAT(seen, testing::Not(testing::Contains(never))) << never;
  }

  collector.查看全列表();
  std::string expected;
  for (const auto& text : seen) expected += text + "\n";
  EXPECT_EQ(fileText(folder / "全文案.txt"), expected);
}

TEST_F(ToolsTest, TheSkillTesterCountsWithTheSideArrowsAndPlacesAboveAndBelowOnTheEffectStage) {
  tools::registerScreens();
  UIManager::instance->OpenUI(tools::工具页名);
  finger.tap("测试页签");
  finger.tap("技能测试开始");
  const auto 特效台 = finger.find("特效台").node;
  for (const auto* key : {"Right", "Right", "Up", "Left", "Down"}) harness.key(key);
  harness.step();

  std::vector<std::pair<int, engine::Vec2>> placed;
  for (const auto& child : 特效台.children()) {
    if (child.name() == "技能特效" && child.shown())
      placed.emplace_back(child.get<技能特效>().技能ID, child.position());
  }
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].first, 2);
  EXPECT_EQ(placed[1].first, 1);
  EXPECT_EQ(placed[0].second.x, 0);
  EXPECT_EQ(placed[0].second.y, 400);
  EXPECT_EQ(placed[1].second.x, 0);
  EXPECT_EQ(placed[1].second.y, -400);
}

TEST_F(ToolsTest, TheTestBattleNamesTheSavedAccountAtBytesTwoToNineOrSendsNothing) {
  存档控制器::Instance().存档文件_.角色信息 = {角色信息1{}};
  EXPECT_EQ(测试战斗C::测试战斗帧(), std::nullopt);
  角色信息1 record;
  record.账号 = "123";
  record.区服 = 7;
  存档控制器::Instance().存档文件_.角色信息 = {record};
  EXPECT_EQ(engine::toHex(测试战斗C::测试战斗帧().value().bytes()),
            "6404"
            "7fe0010000000000"
            "00");
}

std::string lineOf(const engine::Bytes& packet) {
  return engine::utf8(QRTM::数学工具::Decompress11(engine::ByteView(packet).subspan(4)));
}

TEST_F(ToolsTest, TheRegistrationTesterSendsItsTwoLinesOnce) {
  LoopbackTcpPeer server(textRoadAnswer());
  deployment.textPort = server.port();
  测试发消 tester;
  tester.发送注册();
  const auto lines = server.received();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lineOf(lines[0]), testing::StartsWith("1001^13900000001^000000~"));
  EXPECT_THAT(lineOf(lines[1]), testing::StartsWith("10011^13900000001^000000~"));

  EXPECT_THAT(工具::登录注册C::注册请求(), testing::MatchesRegex("1001\\^[0-9a-f]{32}\\^000000"));
  EXPECT_EQ(工具::登录注册C::注册请求().size(), 44u);
}

TEST_F(ToolsTest, TheRegistrationBurstGoesOnlyToItsServerAndEndsAtItsStop) {
  LoopbackTcpPeer server(textRoadAnswer());
  deployment.textPort = server.port();
  {
    工具::登录注册C burst;
    burst.开始压测();
    for (int i = 0; i < 500 && server.received().size() < 12; ++i) std::this_thread::sleep_for(10ms);
    burst.停止压测();
    EXPECT_FALSE(burst.压测中());
  }
  const auto sent = server.received().size();
  EXPECT_GE(sent, 12u);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(server.received().size(), sent);
}

// A peer that takes every connection and never answers holds each exchange of a burst for its whole time-out: a stop
// does not wait for them.
TEST_F(ToolsTest, AStopDuringABurstAgainstASilentPeerTakesEffectAtOnce) {
  LoopbackTcpPeer silent([](const engine::Bytes&) -> std::optional<engine::Bytes> { return std::nullopt; });
  deployment.textPort = toolSettings.burstPort = silent.port();
  const auto stopsAtOnce = [](auto& burst, std::chrono::milliseconds running) {
    burst.开始压测();
    std::this_thread::sleep_for(running);
    const auto asked = std::chrono::steady_clock::now();
    burst.停止压测();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 500ms);
  };
  工具::战斗管理器C ciphered;
  stopsAtOnce(ciphered, 300ms);
  工具::登录注册C registrations;
  stopsAtOnce(registrations, 3300ms);  // Its first threads start after 3 s.
  EXPECT_FALSE(registrations.压测中());
}

TEST_F(ToolsTest, TheBlockingExchangesAnswerAndErrorStayUntilTheyAreCleared) {
  工具::test测试性能 tester;
  {
    LoopbackTcpPeer peer(decipheringAnswer());
    toolSettings.exchangePort = peer.port();
    tester.向服务器发送请求2();
    EXPECT_EQ(tester.当前内容(), "收到:1002~999999");
    toolSettings.burstPort = peer.port();
    EXPECT_EQ(工具::战斗管理器C::向服务器发送请求("1004~aaaaa"), "收到:1004~aaaaa");
  }
  tester.向服务器发送请求2();
  EXPECT_THAT(tester.当前内容(), testing::HasSubstr("refused"));
  tester.清理();
  EXPECT_EQ(tester.当前内容(), "");
}

TEST_F(ToolsTest, ANewAsynchronousExchangeClosesTheOneBefore) {
  // The peer serves one connection at a time and answers only the second: it can, only once the first has closed.
  int connections = 0;
  LoopbackTcpPeer peer([&](const engine::Bytes& received) -> std::optional<engine::Bytes> {
    if (received.size() < 24) return std::nullopt;
    if (++connections == 1) return std::nullopt;
    return engine::toBytes("第二次");
  });
  toolSettings.exchangePort = peer.port();
  工具::test测试性能 tester;
  tester.向服务器发送请求();
  std::this_thread::sleep_for(100ms);
  tester.向服务器发送请求();
  for (int i = 0; i < 300 && tester.当前内容().empty(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(tester.当前内容(), "第二次");
}

TEST_F(ToolsTest, HttpPostSendsItsBodyAsItStands) {
  LoopbackTcpPeer web(httpAnswer("好"));
  toolSettings.httpUrl = fmt::format("http://127.0.0.1:{}/vac?aa=1", web.port());
  const auto tester = std::make_shared<工具::test测试性能>();
  show("Group { Label { name: \"rsl\" } }").attach(tester);
  EXPECT_EQ(tester->HttpPost(), "好");
  const auto request = web.received().at(0);
  EXPECT_THAT(std::string(request.begin(), request.end()), testing::EndsWith(tester->sendData));
}

}  // namespace
