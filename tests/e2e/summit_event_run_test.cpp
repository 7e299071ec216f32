// The summit battle joined from a map event end to end: the own person stands on a plain map object whose
// event runs the summit's special function; with the summit token in the bags, the function
// joins the summit battle: the client asks for the scene change to the summit's map at a random point of
// its entry area (kind 7), then for the battle (message 48).
#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"
#include "support/item_file_writer.h"

namespace {

constexpr uint16_t kSummitRunToken = 53071;
constexpr int32_t kSummitRunFunction = 47;  // the summit's talk among the special functions
constexpr int32_t kSpecialFunctionEffect = 19;

uint16_t SummitRunWord(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

TEST_F(ClientRunTest, AMapEventJoinsTheSummitBattleOnceTheTokenIsHeld) {
  const ScratchDir share(root / "share");
  // The sample items and the summit token.
  share.Write("dat/item3.dat",
              SampleItemFile() + ScrambledItemRecords({MakeItemDefinition(kSummitRunToken, "summit token")}));
  const std::string entry = MapEntryName(kWorldEntryScene);
  WriteEntryPointObject(share, entry);
  // Event 0: no conditions, one effect: the summit's special function.
  EventScriptFixture script;
  script.events.push_back({.name = "summit", .status = 1, .conditions = {}, .effects = {0}});
  script.effects.push_back(TLir_Effect{.Kind = kSpecialFunctionEffect, .Code = kSummitRunFunction});
  WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});

  // The world entry lists the token in the bags, so the event finds it held when the own person arrives
  // on the object (without it the summit's warning talk opens and waits for the player).
  std::string entryBody = WorldEntryBody(values.clockValue);
  entryBody.replace(4, 2, Le16(4));
  entryBody.insert(4 + 2 + 3 * 5, Le16(kSummitRunToken) + Le16(0) + std::string(1, '\x01'));
  std::string login = LoginScenarioText(values);
  const std::string plainEntry = ToHex(WorldEntryBody(values.clockValue));
  login.replace(login.find(plainEntry), plainEntry.size(), ToHex(entryBody));
  const std::vector<std::string> received =
      RunLoggedIn(login + "await 72\nawait-type 8\nawait-type 48\n" + EndOfLogin());
  ASSERT_FALSE(received.empty());

  // The first scene change and the first battle request, in that order.
  const auto first = [&](uint8_t type) {
    for (size_t i = 0; i < received.size(); ++i) {
      const std::string bytes = HexBytes(received[i]);
      if (!bytes.empty() && static_cast<uint8_t>(bytes[0]) == type) return i;
    }
    return received.size();
  };
  const size_t change = first(8), request = first(48);
  ASSERT_LT(change, received.size()) << ::testing::PrintToString(received);
  ASSERT_LT(request, received.size()) << ::testing::PrintToString(received);
  EXPECT_LT(change, request);
  // 08, sequence, map 6111, the summit's entry point (820 + r(200), 2600 + r(200), sent as drawn: the
  // summit names its point itself, outside the rescaled entry areas of the other requests), kind 7.
  const std::string sceneChange = HexBytes(received[change]);
  ASSERT_GE(sceneChange.size(), 12u) << received[change];
  EXPECT_EQ(SummitRunWord(sceneChange, 5), 6111);
  const uint16_t x = SummitRunWord(sceneChange, 7), y = SummitRunWord(sceneChange, 9);
  EXPECT_GE(x, 820);
  EXPECT_LE(x, 1019);
  EXPECT_GE(y, 2600);
  EXPECT_LE(y, 2799);
  EXPECT_EQ(static_cast<uint8_t>(sceneChange[11]), 7);
  // 48: no target, the six kind and side bytes 1 1 1 7 0 8, the summit's group 611100.
  const std::string battle = HexBytes(received[request]);
  ASSERT_GE(battle.size(), 15u) << received[request];
  EXPECT_EQ(EventRunLe32(battle, 1), 0u);
  EXPECT_EQ(battle.substr(5, 6), std::string("\x01\x01\x01\x07\x00\x08", 6));
  EXPECT_EQ(EventRunLe32(battle, 11), 611100u);
}

}  // namespace
