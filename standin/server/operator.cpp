// The operator's command 100, which names any player: answered only when the stand-in was started with
// --operator, and then only for a player that exists and a frame of the sub-command's own length.
#include "standin/monetisation/letters.h"
#include "standin/server/server.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int operatorCommand = 100;
constexpr Id veteranLimit = 1000;

enum Sub {
  monthlyCard = 8,
  recharge = 9,
  bundle = 10,
  bundleAgain = 11,
  letter = 16,
  balances = 21,
  lifetime = 22,
  mystery = 23,
  levelFund = 24,
  levelFundSecond = 25,
  campaignFund = 26,
  towerFund = 27
};

std::optional<std::size_t> lengthOf(int sub) {
  switch (sub) {
    case balances: return 12;
    case bundle:
    case bundleAgain:
    case monthlyCard:
    case lifetime: return 11;
    case recharge:
    case levelFund:
    case levelFundSecond:
    case campaignFund:
    case towerFund:
    case mystery: return 13;
    case letter: return 1011;
    default: return std::nullopt;
  }
}

// What "grant all resources" gives: ours, the simplest that makes a rich account.
const Rewards operatorBundle{ingots(50'000), leaves(5'000), silver(5'000'000), item(3, 500)};

}  // namespace

bool Server::isOperatorRequest(const Bytes& frame) { return !frame.empty() && Request(frame).u8() == operatorCommand; }

Reply Server::operatorRequest(const Bytes& frame) {
  const auto refused = Reply().u8(0);
  if (!operator_ || frame.size() < 10) return refused;
  Request in(frame, 1);
  const Id id = in.i64();
  const int sub = in.u8();
  if (lengthOf(sub) != frame.size()) return refused;
  if (id / veteranLimit == veteranAccount) ensureVeteran(zoneOf(id));
  if (!database_.hasPlayer(id)) return refused;

  const auto given = [this](const std::string& name, Player& player, const std::string& words = "") {
    Arguments arguments(words);
    routes_.givens_.at(name)(player, arguments);
  };
  Reply reply = Reply::ok();
  withPlayer(id, [&](Player& player) {
    switch (sub) {
      case balances:
        reply.i32(held(player, Kind::item, 3))
            .i32(held(player, Kind::ingots))
            .i32(held(player, Kind::leaves))
            .i32(held(player, Kind::adPoints));
        break;
      case bundle:
      case bundleAgain: grantAll(player, operatorBundle); break;
      case monthlyCard: given("monthly-card", player); break;
      case lifetime: given("lifetime-card", player); break;
      case recharge: {
        const int amount = in.i16();
        require(amount > 0);
        given("sponsor", player, std::to_string(amount));
        break;
      }
      case levelFund: given("level-fund", player, "1"); break;
      case levelFundSecond: given("level-fund", player, "2"); break;
      case campaignFund: given("campaign-fund", player); break;
      case towerFund: given("tower-fund", player); break;
      case mystery: ever(player, "mystery code") = 1; break;
      case letter: {
        Letter sent{.type = LetterType::freeText};
        const int count = in.u8();
        for (int i = 0; i < count; ++i) {
          const int kind = in.u8();
          const int rewardId = static_cast<std::uint16_t>(in.i16());
          const auto rewardCount = in.i32();
          // A letter that no claim could credit would stay in the mailbox for good.
          require(kind <= static_cast<int>(Kind::boardChest) && rewardCount >= 0);
          sent.rewards.push_back({static_cast<Kind>(kind), rewardId, rewardCount});
        }
        sent.texts.push_back(in.text8());
        sendLetter(player, std::move(sent));
        break;
      }
    }
  });
  return reply;
}

}  // namespace standin
