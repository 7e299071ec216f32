// The map NPCs' marriage and person services end to end: a map event on the world entry runs a special
// function that the server confirms (125). A school-23 character's wedding booking asks first whether
// marrying means leaving the school, and the OK books the wedding (138/1); its proposal asks the same,
// and after the OK a click on another player standing in the scene proposes to that player (138/6); the
// person pick arms the pointer, and a click on the player sends 138/14 with its id.
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/demo_world.h"
#include "support/event_archive_writer.h"
#include "support/person_records.h"
#include "support/picture_entries.h"

namespace {

constexpr int32_t kPersonWindowsRunPartner = 70051;
// The shared OK/Cancel box's OK button: (30, 89) inside the box at (300, 200) with its border of 8.
constexpr int32_t kPersonWindowsRunOkX = 300 + 8 + 30 + 24;
constexpr int32_t kPersonWindowsRunOkY = 200 + 8 + 89 + 10;
// The partner stands at (500, 300) of the 800 x 600 world entry, which the view shows whole; its drawn
// body (24 x 56 over its foot point) has its coat 15 to 40 pixels below the top.
constexpr uint16_t kPartnerX = 500;
constexpr uint16_t kPartnerY = 300;
constexpr int32_t kPartnerCoatY = kPartnerY - 56 + 27;

// The world entry's map event: one condition the server judges, then special function `function`.
void WritePersonWindowsRunEvent(const ScratchDir& share, int32_t function) {
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  EventScriptFixture script;
  script.events.push_back({.name = "matchmaker", .status = 1, .conditions = {0}, .effects = {0}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = 19, .Code = function});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});
}

// The person message (48 for the own person, 2 for others) of one person of the world entry scene.
std::string PersonWindowsRunPerson(uint8_t type, int32_t id, const PersonLooks& looks) {
  return Format("send %u ", type) +
         ToHex(PersonHeaderBytes(id, kWorldEntryScene) + AppearanceRecordBytes(looks)) + "\n";
}

// The other player, drawn (body model 1) so that the pointer finds it.
PersonLooks PersonWindowsRunPartner(const ScratchDir& share) {
  share.Write("role/boy01.mrg", MakeMrgArchive(DemoBodyEntries(1)));
  PersonLooks partner;
  partner.x = kPartnerX;
  partner.y = kPartnerY;
  partner.facing = 4;
  partner.name = "Partner";
  partner.secondRank = 1;
  return partner;
}

// The own character of school 23 without the school's marriage token: marrying means leaving the school.
PersonLooks PersonWindowsRunSchoolOwn() {
  PersonLooks own;
  own.x = 400;
  own.y = 300;
  own.name = "Wanderer";
  own.schoolId = 23;
  return own;
}

// The question's OK button takes the mouse only over opaque pixels.
void WritePersonWindowsRunOkButton(const ScratchDir& share, const std::string& programFolder) {
  constexpr uint16_t kSolid = 0x7BEF;
  WriteLoginScreen(share, programFolder, {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
}

// The event's request (107) confirmed with its one effect.
const std::string kPersonWindowsRunConfirm = "await-type 107\nsend 125 " + ToHex(Le32(0) + Le16(0)) + "\n";

TEST_F(ClientRunTest, ASchoolWeddingBookingAsksFirstAndItsOkBooksTheWedding) {
  const ScratchDir share(root / "share");
  WritePersonWindowsRunOkButton(share, ProgramFolder());
  WritePersonWindowsRunEvent(share, 28);
  const PersonLooks own = PersonWindowsRunSchoolOwn();
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += PersonWindowsRunPerson(48, static_cast<int32_t>(values.loginId), own);
  scenario += kPersonWindowsRunConfirm + "await 8A 01\nwait 300\n" + EndOfLogin();
  // The OK, clicked once the confirmation has come and again later in case the box came late.
  const std::string input = "6 wait got-125; " + InputClick(40, kPersonWindowsRunOkX, kPersonWindowsRunOkY) +
                            "; " + InputClick(90, kPersonWindowsRunOkX, kPersonWindowsRunOkY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});

  EXPECT_EQ(std::count(received.begin(), received.end(), "8A 01"), 1) << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_EQ(chat.find(GB("俗家弟子才能结婚")), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(ClientRunTest, ThePersonPickSendsTheClickedPlayersId) {
  const ScratchDir share(root / "share");
  WritePersonWindowsRunEvent(share, 36);
  const PersonLooks partner = PersonWindowsRunPartner(share);
  const std::string sent = "8A 0E " + ToHex(Le32(kPersonWindowsRunPartner));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += PersonWindowsRunPerson(2, kPersonWindowsRunPartner, partner);
  scenario += kPersonWindowsRunConfirm + "await " + sent + "\nwait 300\n" + EndOfLogin();
  const std::string input = "6 wait got-125; " + InputStep(40, "move", kPartnerX, kPartnerCoatY) + "; " +
                            InputClick(44, kPartnerX, kPartnerCoatY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});

  EXPECT_EQ(std::count(received.begin(), received.end(), sent), 1) << ::testing::PrintToString(received);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

TEST_F(ClientRunTest, ASchoolProposalAsksFirstAndItsOkLetsTheClickedPlayerBeProposedTo) {
  const ScratchDir share(root / "share");
  WritePersonWindowsRunOkButton(share, ProgramFolder());
  WritePersonWindowsRunEvent(share, 20);
  const PersonLooks partner = PersonWindowsRunPartner(share);
  const std::string proposal = "8A 06 " + ToHex(Le32(kPersonWindowsRunPartner));
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += PersonWindowsRunPerson(48, static_cast<int32_t>(values.loginId), PersonWindowsRunSchoolOwn());
  scenario += PersonWindowsRunPerson(2, kPersonWindowsRunPartner, partner);
  scenario += kPersonWindowsRunConfirm + "await " + proposal + "\nwait 300\n" + EndOfLogin();
  // The question's OK, then the partner clicked.
  const std::string input = "6 wait got-125; " + InputClick(40, kPersonWindowsRunOkX, kPersonWindowsRunOkY) +
                            "; " + InputStep(80, "move", kPartnerX, kPartnerCoatY) + "; " +
                            InputClick(84, kPartnerX, kPartnerCoatY);
  const std::vector<std::string> received =
      RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});

  EXPECT_EQ(std::count(received.begin(), received.end(), proposal), 1) << ::testing::PrintToString(received);
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("请慎重点选你的结婚对象")), std::string::npos) << chat;
  EXPECT_NE(chat.find("ticker 0 " + GB("讯息已送出等待回应")), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
