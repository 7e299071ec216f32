// The event rules in a real run: the own person stands on a plain map object whose event asks for a current
// pet of one kind; the client asks the server to confirm the event (message 107) once the server has made a
// pet of that kind the current pet, and never while the current pet is of another kind.
#include <algorithm>

#include "e2e/client_run_fixture.h"
#include "e2e/event_run_helpers.h"
#include "scene/event_pack.h"
#include "support/event_archive_writer.h"
#include "support/pet_bodies.h"

namespace {

constexpr int32_t kRulesRunPetKind = 52005;
constexpr int32_t kRulesRunOtherKind = 52009;
constexpr uint8_t kEventFiredType = 0x6B;

class EventRulesRunTest : public ClientRunTest {
 protected:
  // Event 0 of the object under the own person: condition 0 (kind 20, the current pet of the kind),
  // effect 0 (a notice). The server gives the own character two pets, makes pet `currentSlot` (1: the
  // wanted kind, 2: the other) the current one and leaves the client a while to fire; the client's
  // event requests.
  std::vector<std::string> RunWithCurrentPet(uint8_t currentSlot) {
    const ScratchDir share(root / "share");
    const std::string entry = MapEntryName(kWorldEntryScene);
    WriteEntryPointObject(share, entry);
    EventScriptFixture script;
    script.events.push_back({.name = "pet gate", .status = 1, .conditions = {0}, .effects = {0}});
    script.conditions.push_back(TLir_Condition{.Kind = 20, .Select = kRulesRunPetKind});
    script.effects.push_back(TLir_Effect{.Kind = 14, .Code = 7});
    WritePackedArchive(share, "pic/EvtMrg3.mrg", {{entry, script.Bytes()}});

    TPetBodyRecord wanted;
    wanted.kind = kRulesRunPetKind;
    wanted.name = "AA";
    TPetBodyRecord other;
    other.kind = kRulesRunOtherKind;
    other.name = "BB";
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    scenario += "send 183 " + ToHex(PetListBody(22, {wanted, other}).Bytes()) + "\n";
    scenario += "send 183 " + ToHex(CurrentPetBody(currentSlot).Bytes()) + "\n";
    scenario += currentSlot == 1 ? "await-type 107\n" : "wait 2000\n";
    const std::vector<std::string> received = RunLoggedIn(scenario + EndOfLogin());
    EXPECT_EQ(ErrorLogText().find("message 183"), std::string::npos) << ErrorLogText();
    std::vector<std::string> requests;
    std::copy_if(received.begin(), received.end(), std::back_inserter(requests), [](const std::string& m) {
      const std::string bytes = HexBytes(m);
      return !bytes.empty() && static_cast<uint8_t>(bytes[0]) == kEventFiredType;
    });
    return requests;
  }
};

TEST_F(EventRulesRunTest, APetConditionFiresTheEventWhenTheCurrentPetIsOfItsKind) {
  const std::vector<std::string> requests = RunWithCurrentPet(1);
  ASSERT_FALSE(requests.empty());
  // The request names event 0 (after the type, the byte sum, the map and the sequence number).
  const std::string request = HexBytes(requests.front());
  ASSERT_GE(request.size(), 13u) << requests.front();
  EXPECT_EQ(request.substr(11, 2), std::string(2, '\0')) << requests.front();
}

TEST_F(EventRulesRunTest, APetConditionDoesNotFireWhileTheCurrentPetIsOfAnotherKind) {
  const std::vector<std::string> requests = RunWithCurrentPet(2);
  EXPECT_TRUE(requests.empty()) << ::testing::PrintToString(requests);
}

}  // namespace
