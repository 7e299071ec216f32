// The shipwright's map event end to end: the server confirms an event twice. The first time it runs the
// bomb ship's question, answered OK (9E 48); the second time the timed pointer of two seconds, a plain
// request (31 15) and the ship name's question. A name typed one second into the pointer's time finds no
// question (had the pointer ended at once, it would have gone out); the plain request comes once the time
// is over, and the name typed after it goes out (98 0C and the name): had the pointer held too long, it
// would have found no question either.
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"
#include "support/login_screen.h"
#include "support/picture_entries.h"

namespace {

constexpr int32_t kShipRunSpecial = 19;
constexpr int32_t kShipRunSecondSpecial = 27;
// The shared OK/Cancel box at (300, 200) with its border of 8: its OK at (30, 89), 48 x 20.
constexpr int32_t kShipRunOkX = 300 + 8 + 30 + 24;
constexpr int32_t kShipRunOkY = 200 + 8 + 89 + 10;

TEST_F(ClientRunTest, TheShipwrightsQuestionsAreAnsweredAroundTheTimedPointer) {
  const ScratchDir share(root / "share");
  // The boxes' buttons take the mouse only over opaque pixels.
  constexpr uint16_t kSolid = 0x7BEF;
  WriteLoginScreen(share, ProgramFolder(),
                   {{"yes001", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)},
                    {"yes002", MakeHalvesPicture16Entry(48 * 2, 20, kSolid, kSolid)}});
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  // Event 0: one condition the server judges; the bomb ship's question (133), the timed pointer of two
  // seconds (second family, 12), the plain request 31 15 (117) and the ship name's question (78).
  EventScriptFixture script;
  script.events.push_back({.name = "shipwright", .status = 1, .conditions = {0}, .effects = {0, 1, 2, 3}});
  script.conditions.push_back(TLir_Condition{.Kind = 0});
  script.effects.push_back(TLir_Effect{.Kind = kShipRunSpecial, .Code = 133});
  script.effects.push_back(TLir_Effect{.Kind = kShipRunSecondSpecial, .Param = 2, .Code = 12});
  script.effects.push_back(TLir_Effect{.Kind = kShipRunSpecial, .Code = 117});
  script.effects.push_back(TLir_Effect{.Kind = kShipRunSpecial, .Code = 78});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});

  const std::string bombShip = "9E 48";
  const std::string plain = "31 15";
  const std::string shipName = "98 0C " + ToHex("Swift");
  std::string scenario = LoginScenarioText(values) + "await 72\nawait-type 107\n";
  // Each confirmation names the event and the effects to run. The object fires again as soon as the
  // question's effect has ended; its second request is confirmed once the question is answered.
  scenario += "send 125 " + ToHex(Le32(0) + Le16(0)) + "\nawait-type 107\nawait " + bombShip + "\n";
  scenario += "send 125 " + ToHex(Le32(0) + Le16(1) + Le16(2) + Le16(3)) + "\n";
  scenario += "await " + plain + "\nawait " + shipName + "\n" + EndOfLogin();
  // From the first confirmation on: OK on the bomb ship's box after 1.5 s (the pointer starts at once
  // after it), a first name 2.8 s and the second 5.4 s after the confirmation.
  const std::string input = "10 wait got-125; " + InputClick(85, kShipRunOkX, kShipRunOkY) +
                            "; 140 text Early; 142 key 13; 270 text Swift; 272 key 13";
  const std::vector<std::string> received = RunLoggedIn(scenario, input, {"--run-ms", "60000"});

  const auto at = [&](const std::string& message) {
    return std::find(received.begin(), received.end(), message);
  };
  ASSERT_NE(at(bombShip), received.end()) << ::testing::PrintToString(received);
  ASSERT_NE(at(plain), received.end()) << ::testing::PrintToString(received);
  ASSERT_NE(at(shipName), received.end()) << ::testing::PrintToString(received);
  EXPECT_LT(at(bombShip), at(plain));
  EXPECT_LT(at(plain), at(shipName));
  EXPECT_EQ(std::count(received.begin(), received.end(), bombShip), 1);
  EXPECT_EQ(at("98 0C " + ToHex("Early")), received.end()) << ::testing::PrintToString(received);
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
