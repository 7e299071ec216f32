// The service slots in a real run: once the world is entered, every slot is filled except those on the
// written list of slots still waiting for their feature, and every slot on that list is still empty (a
// feature that lands takes its slot off the list).
#include <map>
#include <set>
#include <sstream>

#include "e2e/client_run_fixture.h"
#include "shell/service_slots.h"

namespace {

TEST_F(ClientRunTest, EveryServiceSlotIsFilledInTheWorldExceptTheWaitingOnes) {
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

  std::set<std::string> waiting;
  for (const TWaitingSlot& slot : WaitingServiceSlots()) {
    EXPECT_TRUE(slots.count(slot.name)) << slot.name << " is not a slot";
    waiting.insert(slot.name);
  }
  for (const auto& [name, filled] : slots) {
    if (waiting.count(name)) {
      EXPECT_EQ(filled, "empty") << name << " is filled now: take it off the waiting list";
    } else {
      EXPECT_EQ(filled, "filled") << name << " is empty in the world and not on the waiting list";
    }
  }
}

}  // namespace
