// An item rule over the own character, end to end: the server gives a food that fills the stomach by 30;
// the player opens the inventory, turns to its third tab and right-clicks the food. With the own
// character hungry the client asks the server to use it; after the server's attribute list has set the
// satiety to 100 the ticker refuses the food and nothing is asked. The run ends by its frame count a few
// frames after the click: the chat panel's file keeps only the notices still waiting on the ticker, and a
// notice leaves the ticker once it has scrolled across (some eight seconds of the run's clock), so a run
// that went on to a later end found the refusal gone.
#include <filesystem>

#include "e2e/client_run_fixture.h"

#include "support/item_file_writer.h"
#include "support/picture_entries.h"

namespace {

constexpr uint16_t kRuleRunFood = 28011;
constexpr int32_t kFoodCode = 40;
constexpr int32_t kSatietyCode = 52;  // also the attribute code of the own character's satiety

// The inventory button (778, 152), its third tab (356, 179), then a right click on the third cell of the
// grid (329, 211: after the world entry's two stacks of antidotes).
const std::string kRuleRunInput =
    "600 move 778 152; 602 click 778 152; 610 move 356 179; 612 click 356 179; 620 move 329 211; "
    "622 rclick 329 211";
// The frame after which the run ends: well within the refusal's time on the ticker.
constexpr const char* kRuleRunTicks = "660";

class ItemRuleRunTest : public ClientRunTest {
 protected:
  // The run above; `afterGift` is what the server sends once the food is given.
  std::vector<std::string> Run(const std::string& afterGift) {
    const ScratchDir share(root / "share");
    // Each run starts from a fresh character: the settings a run saves at its end (the control panel's
    // state among them) would move the next run's panel away from the inventory button.
    std::filesystem::remove_all(root / "share/prlfile");
    ItemDefinition food = MakeItemDefinition(kRuleRunFood, "filling food");
    food.ItemKind = 18;  // the antidotes' kind: the third bag
    food.Effects[0] = {kFoodCode, 0};
    food.Effects[1] = {kSatietyCode, 30};
    share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({food}));
    WriteLoginScreen(share, ProgramFolder(),
                     {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                      {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                      {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                      {"tab003s", MakeSolidStrip16Entry(56, 20, 2)}});
    // Message 36: nine bytes the handler passes over, then the food (item, second value, uses).
    const std::string given = std::string(9, '\0') + Le16(kRuleRunFood) + Le16(0) + std::string(1, '\x01');
    std::vector<std::string> received = RunLoggedIn(
        LoginScenarioText(values) + "await 72\nsend 36 " + ToHex(given) + "\n" + afterGift + "await-close\n",
        kRuleRunInput, {"--fake-clock", "--ticks", kRuleRunTicks});
    std::erase(received, std::string("AA"));  // the keep-alive
    return received;
  }

  // The item-use requests (message 11).
  static std::vector<std::string> Uses(const std::vector<std::string>& received) {
    std::vector<std::string> uses;
    for (const std::string& m : received) {
      if (m.rfind("0B ", 0) == 0) uses.push_back(m);
    }
    return uses;
  }
};

TEST_F(ItemRuleRunTest, TheOwnCharactersSatietyDecidesWhetherTheFoodIsUsed) {
  struct Case {
    const char* name;
    std::string afterGift;
    bool used;
  };
  // Message 123: the attribute code, an unsigned flag and the 32-bit value.
  const std::string full =
      "send 123 " +
      ToHex(std::string(1, static_cast<char>(kSatietyCode)) + std::string(1, '\0') + Le32(100)) + "\n";
  for (const Case& c : {Case{"hungry", "", true}, Case{"full", full, false}}) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> received = Run(c.afterGift);
    ASSERT_FALSE(received.empty());
    const std::vector<std::string> uses = Uses(received);
    const std::string chat = ReadFile(out / "chat.txt");
    const bool refused = chat.find("ticker 0 " + GB("饱食度太高，无法食用")) != std::string::npos;
    EXPECT_EQ(refused, !c.used) << chat;
    if (c.used) {
      ASSERT_EQ(uses.size(), 1u) << ::testing::PrintToString(received);
      EXPECT_EQ(uses[0].rfind("0B " + ToHex(Le16(kRuleRunFood) + Le16(0) + "\x01"), 0), 0u) << uses[0];
    } else {
      EXPECT_TRUE(uses.empty()) << ::testing::PrintToString(received);
    }
  }
}

}  // namespace
