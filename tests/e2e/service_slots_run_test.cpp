// The service slots and hooks in a real run: once the world is entered, every slot and hook is filled
// except those on the written lists: the slots still waiting for their feature, the hooks the game leaves
// open and the hooks filled at other moments. Every slot on the waiting and open lists is still empty
// (one that gets filled leaves its list), and every name on a list is a slot.
#include <map>
#include <set>
#include <sstream>

#include "e2e/client_run_fixture.h"
#include "shell/service_slots.h"

namespace {

TEST_F(ClientRunTest, EveryServiceSlotAndHookIsFilledInTheWorldExceptTheListedOnes) {
  const std::vector<std::string> received = RunLoggedIn(
      LoginScenarioText(values) + "await 72\n" + EndOfLogin(), "", {"--save-state", out / "state.txt"});
  ASSERT_FALSE(received.empty());

  std::map<std::string, std::string> slots;
  std::istringstream state(ReadFile(out / "state.txt"));
  for (std::string line; std::getline(state, line);) {
    if (line.rfind("slot:", 0) != 0) continue;
    const size_t blank = line.find(' ');
    slots[line.substr(5, blank - 5)] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  ASSERT_EQ(slots.size(), ServiceSlots().size()) << "every slot is noted once the world stands ready";

  // The lists whose slots must still be empty, and the one whose slots may be either.
  std::map<std::string, std::string> mustBeEmpty;
  for (const TWaitingSlot& slot : WaitingServiceSlots()) mustBeEmpty[slot.name] = "the waiting list";
  for (const TOpenHook& hook : HooksLeftOpen()) mustBeEmpty[hook.name] = "the left-open list";
  std::set<std::string> eitherState;
  for (const TOpenHook& hook : HooksFilledAtOtherMoments()) eitherState.insert(hook.name);
  for (const auto& [name, list] : mustBeEmpty) EXPECT_TRUE(slots.count(name)) << name << " is not a slot";
  for (const std::string& name : eitherState) EXPECT_TRUE(slots.count(name)) << name << " is not a slot";

  for (const auto& [name, filled] : slots) {
    if (eitherState.count(name)) continue;
    const auto listed = mustBeEmpty.find(name);
    if (listed != mustBeEmpty.end()) {
      EXPECT_EQ(filled, "empty") << name << " is filled now: take it off " << listed->second;
    } else {
      EXPECT_EQ(filled, "filled") << name << " is empty in the world and on no list";
    }
  }
}

}  // namespace
