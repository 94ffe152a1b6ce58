// Founding, joining, running and leaving an alliance.
#include "standin/alliance/membership.h"

#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {

// Keeps the player's alliance in one section, where id 0 means none, and moves the player in and
// out of it. A player enters by founding, or by applying and then reading the info page once the
// delay has passed; both ways overwrite the section and drop the pending applications. Leaving and
// dissolving reset it to its defaults. Leader's actions go through asLeader and members' through
// asMember, which refuse before anything changes. Applicants are topped up at founding and on each
// new day, and wait for the leader's decision.
SAVED_FIELDS(Alliance, id, name, notice, level, exp, leader, leaderAway, others, applicants)

Alliance& allianceOf(Player& player) { return player.section<Alliance>("alliance"); }
bool leadsAlliance(Player& player) { return allianceOf(player).leader == player.id(); }

namespace {

constexpr int foundingCost = 200;
constexpr int foundedId = 1001;
// Joining this alliance sets leaderAway, the condition for impeachment; the others are joined with
// a leader who is present.
constexpr int absentLeadersAlliance = 9;
constexpr int tournamentLevel = 5;
constexpr int dailyApplicants = 3;
constexpr calendar::Time approvalDelay = 20;

// The player's own, of which the oldest is the one that gets approved.
struct Applications {
  std::vector<int> alliances;
  // Set by the first application and left alone by later ones, so applying to more alliances does
  // not prolong the wait.
  calendar::Time firstSent = 0;
};
SAVED_FIELDS(Applications, alliances, firstSent)

Applications& applications(Player& player) { return player.section<Applications>("alliance applications"); }

Alliance& asMember(Player& player) {
  require(allianceOf(player).id != 0);
  return allianceOf(player);
}

// The leader's id is enough of a check: it equals the player's own only after founding or
// impeaching, and resetting the section clears it.
Alliance& asLeader(Player& player) {
  require(leadsAlliance(player));
  return allianceOf(player);
}

// Weekdays count from Monday as 0, so quitting, expelling and dissolving are refused from Monday
// to Wednesday and open from Thursday to Sunday.
void requireNoContest() {
  constexpr int thursday = 3;
  require(calendar::weekday() >= thursday);
}

// The player is not listed in others, hence the one added.
int headcount(const Alliance& alliance) { return static_cast<int>(alliance.others.size()) + 1; }

void join(Player& player, int id) {
  const auto& chosen = rivalAlliance(id);
  // Assigning a whole new Alliance also empties others and applicants, so the loop below starts
  // from an empty list. A level 3 alliance starts with 1290 exp.
  auto& alliance = allianceOf(player) = {.id = id,
                                         .name = chosen.name,
                                         .notice = chosen.motto,
                                         .level = chosen.level,
                                         .exp = chosen.level * 430,
                                         .leader = chosen.members.front().id,
                                         .leaderAway = id == absentLeadersAlliance};
  // Copied in order with the leader at the front, which members relies on to show the leader
  // first.
  for (const auto& member : chosen.members) alliance.others.push_back(member.id);
  applications(player) = {};
}

// The free sects take turns, so that one who was refused does not come straight back.
void attractApplicants(Player& player, int wanted) {
  if (!leadsAlliance(player)) return;
  auto& alliance = allianceOf(player);
  const auto free = rivalsWithoutAlliance();
  // One pass over the free sects at most, so the loop ends even when all of them have joined or
  // are waiting. An empty list skips the body, and with it the division by its size.
  for (std::size_t tries = 0; tries < free.size() && std::ssize(alliance.applicants) < wanted; ++tries) {
    // The counter outlives the day and moves on even past sects that are skipped, which is how the
    // turns continue from one call to the next.
    const Id id = free.at(ever(player, "alliance applicants")++ % free.size()).id;
    if (!std::ranges::count(alliance.others, id) && !std::ranges::count(alliance.applicants, id))
      alliance.applicants.push_back(id);
  }
}

void establish(Player& player, const std::string& name, int applicants) {
  allianceOf(player) = {.id = foundedId, .name = name, .notice = "宗盟初立，广纳四方道友。", .leader = player.id()};
  applications(player) = {};
  // Must follow the assignment above, because attractApplicants does nothing unless the player
  // already leads.
  attractApplicants(player, applicants);
}

Reply info(Player& player, Request&) {
  const auto& sent = applications(player);
  // Approval happens here, when the page is read, and not on a timer: after applying at time 1000,
  // a read at 1019 still lists the applications, and one at 1020 joins the first alliance and
  // shows it.
  if (!sent.alliances.empty() && calendar::now() >= sent.firstSent + approvalDelay)
    join(player, sent.alliances.front());

  const auto& alliance = allianceOf(player);
  auto out = Reply::ok().i32(alliance.id);
  // Without an alliance the reply ends early, with the latest application, their number and the
  // whole list.
  if (alliance.id == 0)
    return out.i32(sent.alliances.empty() ? 0 : sent.alliances.back()).u8(sent.alliances.size()).i32s(sent.alliances);
  out.text8(alliance.name).i64(alliance.leader);
  out.u8(today(player, "alliance worship")).u8(today(player, "alliance affairs") > 0);
  out.i32(alliance.level).i32(alliance.exp).i16(headcount(alliance));
  return out.u8(alliance.level >= tournamentLevel).text8(alliance.notice);
}

Reply found(Player& player, Request& in) {
  const auto name = in.text8();
  // Checked before the price is taken, so a player with an alliance or without a name pays
  // nothing.
  require(allianceOf(player).id == 0 && !name.empty());
  spendLeavesThenIngots(player, foundingCost);
  establish(player, name, dailyApplicants);
  return Reply::ok().i32(foundedId).u8(0).u8(0).i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
}

// Each batch starts further down the list.
Reply batch(Player& player, Request&) {
  constexpr int size = 8, step = 4;
  const auto& all = rivalAlliances();
  // Eight are shown but the start moves by four, so neighbouring batches overlap by half: first
  // places 0 to 7, then 4 to 11. Past the end the list wraps round.
  const int first = step * today(player, "alliance batches")++;
  auto out = Reply::ok().u8(size);
  for (int i = 0; i < size; ++i) {
    const auto& alliance = all.at((first + i) % all.size());
    const auto& leader = alliance.members.front();
    out.i32(alliance.id).i16(alliance.level).i16(alliance.members.size()).text8(alliance.name);
    out.text8(leader.name).u8(leader.level).u8(leader.vip).text8(alliance.motto);
  }
  return out;
}

Reply apply(Player& player, Request& in) {
  const int id = rivalAlliance(in.i32()).id;
  auto& sent = applications(player);
  // Refuses a second application to the same alliance, and any application from a player who
  // already has one.
  require(allianceOf(player).id == 0 && !std::ranges::count(sent.alliances, id));
  if (sent.alliances.empty()) sent.firstSent = calendar::now();
  sent.alliances.push_back(id);
  return Reply::ok();
}

Reply applicants(Player& player, Request&) {
  const auto& waiting = asLeader(player).applicants;
  auto out = Reply::ok().i16(waiting.size());
  for (const Id id : waiting) out.i64(id).i16(rival(id).level).text8(rival(id).name);
  return out;
}

Reply decide(Player& player, Request& in) {
  auto& alliance = asLeader(player);
  const Id id = in.i64();
  const bool approved = in.u8() == 1;
  // The id leaves the waiting list whether approved or refused; one that was not waiting is
  // answered with code 101.
  require(std::erase(alliance.applicants, id) == 1, 101);
  if (approved) {
    // The limit includes the player: at level 1 it is 12, so the check passes at 11 and the
    // newcomer fills the last place.
    require(headcount(alliance) < alliance.level * 6 + 6);
    alliance.others.push_back(id);
  }
  return Reply::ok();
}

// The leader comes first and the player next, so that both are on the first page.
Reply members(Player& player, Request&) {
  const auto& alliance = asMember(player);
  auto ids = alliance.others;
  // A leading player goes to the front; otherwise the leader is first in others and the player is
  // inserted behind. Position 1 exists, since a joined alliance has at least its leader.
  ids.insert(ids.begin() + (leadsAlliance(player) ? 0 : 1), player.id());
  auto out = Reply::ok().i16(ids.size());
  for (const Id id : ids) {
    out.i64(id);
    if (id == player.id()) out.i16(sect(player).level).i32(0).i16(0).text8(sect(player).name);
    else out.i16(rival(id).level).i32(rival(id).contribution).i16(rival(id).rank).text8(rival(id).name);
  }
  return out.u8(alliance.leaderAway);
}

Reply quit(Player& player, Request&) {
  requireNoContest();
  // A leader has to dissolve the alliance instead of quitting it.
  require(!leadsAlliance(player));
  asMember(player) = {};
  return Reply::ok();
}

Reply expel(Player& player, Request& in) {
  requireNoContest();
  // The player is not in others, so leaders cannot expel themselves, and an unknown id is refused.
  require(std::erase(asLeader(player).others, in.i64()) == 1);
  return Reply::ok();
}

Reply dissolve(Player& player, Request&) {
  requireNoContest();
  asLeader(player) = {};
  return Reply::ok();
}

Reply changeNotice(Player& player, Request& in) {
  asLeader(player).notice = in.text8();
  return Reply::ok();
}

// Whoever impeaches takes over.
Reply impeach(Player& player, Request&) {
  auto& alliance = asMember(player);
  require(alliance.leaderAway);
  // The former leader stays in others as an ordinary member. Clearing leaderAway below stops a
  // second impeachment.
  alliance.leader = player.id();
  alliance.leaderAway = false;
  return Reply::ok().i64(alliance.leader);
}

}  // namespace

void addAllianceMembership(Routes& routes) {
  routes.on(160, info);
  routes.on(161, found);
  routes.on(168, applicants);
  routes.on(169, apply);
  routes.on(170, decide);
  routes.on(255, 127, batch);
  routes.on(255, 34, members);
  routes.on(255, 35, quit);
  routes.on(255, 36, expel);
  routes.on(255, 37, dissolve);
  routes.on(255, 38, changeNotice);
  routes.on(255, 39, impeach);
  routes.newDay([](Player& player) { attractApplicants(player, dailyApplicants); });
  routes.given("alliance", [](Player& player, Arguments& words) { join(player, words.number()); });
  routes.given("own-alliance", [](Player& player, Arguments& words) {
    const auto name = words.word();
    establish(player, name, words.numberOr(0));
  });
}

}  // namespace standin
