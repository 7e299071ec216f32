// Special functions gated by the own character's facts, end to end: a map event on the world entry runs
// a special function each time the server confirms it. The campaign entry (127) refuses a character
// whose online time, as the server's game clock message gives it, is 1199 units and sends its request
// at 1200; the team sign-up (217) refuses a character in no team, then a team member who does not lead,
// and passes a leader on to the team's size.
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"
#include "support/person_records.h"

namespace {

constexpr int32_t kGateRunMember = 70021;
constexpr uint16_t kGateRunParty = 7;
const std::string kGateRunFree = "24 05 01";  // the event is over: window state kind 5 free

// The event on the world entry: one condition the server judges, then the special function.
void WriteGateEvent(const ScratchDir& share, int32_t function) {
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  EventScriptFixture script;
  script.events.push_back({.name = "gate", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = 19, .Code = function});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});
}

// The login, then the event's first firing.
std::string GateRunStart(const LoginScenarioValues& values) {
  return LoginScenarioText(values) + "await 72\nawait-type 107\n";
}

// The event is over and fires again.
std::string GateRunFiresAgain() {
  return "await " + kGateRunFree + "\nawait-type 107\n";
}

// The server confirms the event's one effect.
std::string ConfirmGateEvent() {
  return "send 125 " + ToHex(Le32(0) + Le16(0)) + "\n";
}

// The game clock message with the character's online time (units of 75 seconds).
std::string GateRunOnlineTime(uint32_t clock, uint32_t units) {
  return "send 51 " + ToHex(Le32(clock) + Le32(units)) + "\n";
}

// The own person and the member at the world entry, both of the party, then the party list with its
// leader.
std::string GateRunTeam(uint32_t ownId, uint32_t leaderId) {
  PersonLooks own;
  own.x = 400;
  own.y = 300;
  own.name = "Wanderer";
  own.partyId = kGateRunParty;
  PersonLooks member = own;
  member.x = 300;
  member.name = "Member";
  return "send 2 " +
         ToHex(PersonHeaderBytes(static_cast<int32_t>(ownId), kWorldEntryScene) + AppearanceRecordBytes(own) +
               PersonHeaderBytes(kGateRunMember, kWorldEntryScene) + AppearanceRecordBytes(member)) +
         "\nsend 69 " + ToHex(Le16(kGateRunParty) + Le32(leaderId) + "\x06" + "Tigers") + "\nwait 300\n";
}

bool GateRunSent(const std::vector<std::string>& received, const std::string& prefix) {
  return std::any_of(received.begin(), received.end(),
                     [&prefix](const std::string& m) { return m.rfind(prefix, 0) == 0; });
}

TEST_F(ClientRunTest, TheCampaignEntryOpensAboveTwentyFiveHoursOfOnlineTime) {
  const ScratchDir share(root / "share");
  WriteGateEvent(share, 127);
  std::string scenario = GateRunStart(values);
  scenario += GateRunOnlineTime(values.clockValue, 1199) + ConfirmGateEvent() + GateRunFiresAgain();
  scenario += GateRunOnlineTime(values.clockValue, 1200) + ConfirmGateEvent();
  scenario += "await-type 155\nwait 300\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario);

  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(TickerLinesOf(chat, GB("上线时数,需大于25小时才能开启此战役")), 1) << chat;
  EXPECT_EQ(std::count_if(received.begin(), received.end(),
                          [](const std::string& m) { return m.rfind("9B 29", 0) == 0; }),
            1)
      << ::testing::PrintToString(received);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

TEST_F(ClientRunTest, TheTeamSignUpRefusesOutsideATeamAndAMemberWhoDoesNotLead) {
  const ScratchDir share(root / "share");
  WriteGateEvent(share, 217);
  // One run for each refusal, each ending right after its notice: the chat file lists the notices still
  // waiting in the ticker, and a notice posted earlier in a run may have been shown to its end.
  const auto refusalRun = [&](const std::string& before) {
    return RunLoggedIn(GateRunStart(values) + GateRunOnlineTime(values.clockValue, 600) + before +
                       ConfirmGateEvent() + "await " + kGateRunFree + "\nwait 300\n" + EndOfLogin());
  };
  const std::vector<std::string> alone = refusalRun("");
  const std::string aloneChat = ReadFile(out / "chat.txt");
  EXPECT_EQ(TickerLinesOf(aloneChat, GB("你尚未组队无法报名")), 1) << aloneChat;
  EXPECT_FALSE(GateRunSent(alone, "31 B0")) << ::testing::PrintToString(alone);

  const std::vector<std::string> member = refusalRun(GateRunTeam(values.loginId, kGateRunMember));
  const std::string memberChat = ReadFile(out / "chat.txt");
  EXPECT_EQ(TickerLinesOf(memberChat, GB("你不是队长")), 1) << memberChat;
  EXPECT_EQ(TickerLinesOf(memberChat, GB("你尚未组队无法报名")), 0) << memberChat;
  EXPECT_FALSE(GateRunSent(member, "31 B0")) << ::testing::PrintToString(member);
  const std::string log = ErrorLogText();
  for (const char* type : {"message 2 ", "message 69 "}) EXPECT_EQ(log.find(type), std::string::npos) << log;
}

TEST_F(ClientRunTest, TheTeamSignUpPassesALeaderOnToTheTeamsSize) {
  const ScratchDir share(root / "share");
  WriteGateEvent(share, 217);
  std::string scenario = GateRunStart(values);
  scenario += GateRunOnlineTime(values.clockValue, 600) + GateRunTeam(values.loginId, values.loginId);
  scenario += ConfirmGateEvent() + "await " + kGateRunFree + "\nwait 300\n" + EndOfLogin();
  const std::vector<std::string> received = RunLoggedIn(scenario);

  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(TickerLinesOf(chat, GB("你不是队长")), 0) << chat;
  EXPECT_EQ(TickerLinesOf(chat, GB("组队人数未满七人")), 1) << chat;
  EXPECT_FALSE(GateRunSent(received, "31 B0")) << ::testing::PrintToString(received);
}

}  // namespace
