// The companions and the player trade in the real client against the scripted server: the carried pet
// follows the own person and tells its hunger two minutes after it came; the pet command opens the pet
// window, whose food cells feed only the pet's own food; a trade window takes a dragged bag item and a
// typed money offer into the own offer and ends with the partner's item and money in the own bags; the
// own child appears beside its owner and follows its walk.
#include "e2e/client_run_fixture.h"

#include <cstdlib>
#include <sstream>

#include "common/format.h"
#include "support/child_bodies.h"
#include "support/item_file_writer.h"
#include "support/pet_bodies.h"
#include "support/picture_entries.h"
#include "support/scene_map_writer.h"
#include "support/trade_bodies.h"

namespace {

TEST_F(ClientRunTest, TheCarriedPetComesWithTheOwnPersonAndTellsItsHungerAfterTwoMinutes) {
  TPetBodyRecord first;
  first.kind = 52001;
  first.name = "AA";
  first.fullness = 40;
  TPetBodyRecord second;
  second.kind = 52009;
  second.name = "BB";
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 183 " + ToHex(PetListBody(22, {first, second}).Bytes()) + "\n";
  scenario += "send 183 " + ToHex(CurrentPetBody(1).Bytes()) + "\n";
  scenario += "send 183 " + ToHex(CurrentPetStatusBody(first).Bytes()) + "\n";
  // The keep-alive comes every 30 s of the client's clock: five of them are more than two minutes.
  for (int32_t i = 0; i < 5; ++i) scenario += "await AA\n";
  scenario += EndOfLogin();
  RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "240000"});

  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("line 14 -1 " + GB("<Q宝讯息>AA肚子饿了......")), std::string::npos) << chat;
  EXPECT_EQ(ErrorLogText().find("message 183"), std::string::npos) << ErrorLogText();
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

constexpr int32_t kTradeRunPartner = 70031;
// The trade window stands at (150, 30): bag tab 3's middle, bag cell (0, 0)'s and own offer cell
// (0, 0)'s middles on the screen.
constexpr int32_t kTradeRunTabX = 150 + 154 + 28;
constexpr int32_t kTradeRunTabY = 30 + 111 + 10;
constexpr int32_t kTradeRunBagX = 150 + 56 + 18;
constexpr int32_t kTradeRunBagY = 30 + 134 + 18;
constexpr int32_t kTradeRunOfferX = 150 + 295 + 18;
constexpr int32_t kTradeRunOfferY = 30 + 79 + 18;
// The money button's middle.
constexpr int32_t kTradeRunMoneyX = 150 + 370 + 19;
constexpr int32_t kTradeRunMoneyY = 30 + 330 + 11;

std::string TradeRunStep(int32_t tick, const char* action, int32_t x, int32_t y) {
  return std::to_string(tick) + " " + action + " " + std::to_string(x) + " " + std::to_string(y);
}

TEST_F(ClientRunTest, ATradeWindowOffersADraggedItemAndMoneyAndTakesThePartnersItemAndMoney) {
  WriteLoginScreen(ScratchDir(root / "share"), ProgramFolder(),
                   {{"tab003", MakeSolidStrip16Entry(56, 20, 3)},
                    {"tab003s", MakeSolidStrip16Entry(56, 20, 3)},
                    {"sil001", MakeSolidStrip16Entry(38, 23, 3)},
                    {"sil001s", MakeSolidStrip16Entry(38, 23, 3)}});
  const int32_t own = static_cast<int32_t>(values.loginId);
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 31 " + ToHex(TradeOpenBody(kTradeRunPartner, own)) + "\n";
  // The first antidote stack of bag 3 (5 uses) dragged into the own offer.
  scenario += "await 1C 01 03 01 04 00 " + ToHex(Le16(kWorldEntryAntidote)) + " 00 00 05 01\n";
  const TradeItemFields ownItem{
      .trader = own, .action = 1, .item = kWorldEntryAntidote, .grade = 5, .count = 1};
  const TradeItemFields partnerItem{
      .trader = kTradeRunPartner, .action = 1, .item = kWorldEntrySword, .grade = 30, .count = 1};
  scenario += "send 32 " + ToHex(TradeItemBody(ownItem)) + "\n";
  scenario += "send 32 " + ToHex(TradeItemBody(partnerItem)) + "\n";
  scenario += "send 33 " + ToHex(TradeMoneyBody(kTradeRunPartner, 500)) + "\n";
  // The own money offer of 300, typed into the number box; the server's 33 for the own side takes it.
  scenario += "await 1C 01 04 " + ToHex(Le16(300)) + " 00 00\n";
  scenario += "send 33 " + ToHex(TradeMoneyBody(own, 300)) + "\n";
  scenario += "send 34\nwait 300\n" + EndOfLogin();
  const std::string input = TradeRunStep(400, "move", kTradeRunTabX, kTradeRunTabY) + "; " +
                            TradeRunStep(402, "click", kTradeRunTabX, kTradeRunTabY) + "; " +
                            TradeRunStep(420, "move", kTradeRunBagX, kTradeRunBagY) + "; " +
                            TradeRunStep(422, "press", kTradeRunBagX, kTradeRunBagY) + "; " +
                            TradeRunStep(430, "move", kTradeRunOfferX, kTradeRunOfferY) + "; " +
                            TradeRunStep(432, "release", kTradeRunOfferX, kTradeRunOfferY) + "; " +
                            TradeRunStep(460, "move", kTradeRunMoneyX, kTradeRunMoneyY) + "; " +
                            TradeRunStep(462, "click", kTradeRunMoneyX, kTradeRunMoneyY) +
                            "; 480 text 300; 484 key 13";
  RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000", "--save-state", out / "state.txt"});

  const auto lines = SavedStateLines(out / "state.txt");
  ASSERT_EQ(lines.count("money"), 1u) << ReadFile(out / "state.txt");
  EXPECT_EQ(lines.at("money"), std::to_string(kWorldEntryMoney + 500 - 300));
  EXPECT_NE(ReadFile(out / "chat.txt").find(GB("交易完成")), std::string::npos) << ReadFile(out / "chat.txt");
  const std::string errors = ErrorLogText();
  for (const char* type : {"message 31 ", "message 32 ", "message 33 ", "message 34 "})
    EXPECT_EQ(errors.find(type), std::string::npos) << errors;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

// The pet command of the command window (right-edge button 4, the action tab, the pet status button)
// asks for the pet's state and opens the pet window; its food cells feed with a right click.
constexpr int32_t kPetRunCommandsX = 756 + 22;
constexpr int32_t kPetRunCommandsY = 183 + 30;
constexpr int32_t kPetRunActionTabX = 150 + 83 + 50 + 28;
constexpr int32_t kPetRunActionTabY = 30 + 153 + 10;
// The pet status command is the 18th of the action page: row 2, column 1 of eight.
constexpr int32_t kPetRunStatusX = 150 + 85 + 40 + 18;
constexpr int32_t kPetRunStatusY = 30 + 177 + 80 + 18;
// The pet window stands at (135, 58); its food cells are 40 apart from (58, 225).
constexpr int32_t kPetRunFirstFoodX = 135 + 58 + 18;
constexpr int32_t kPetRunFoodY = 58 + 225 + 18;
constexpr uint16_t kPetRunRightFood = 54001;
constexpr uint16_t kPetRunWrongFood = 54002;  // not for pets of kind 52001

TEST_F(ClientRunTest, ThePetCommandOpensThePetWindowWhoseFoodCellsFeedOnlyTheRightFood) {
  const ScratchDir share(root / "share");
  WriteLoginScreen(share, ProgramFolder(), BagWindowPictures());
  // The sample item table with the two foods, which go to the third bag as the antidotes do.
  ItemDefinition rightFood = MakeItemDefinition(kPetRunRightFood, "food");
  rightFood.ItemKind = 18;
  ItemDefinition wrongFood = MakeItemDefinition(kPetRunWrongFood, "other food");
  wrongFood.ItemKind = 18;
  share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({rightFood, wrongFood}));

  TPetBodyRecord pet;
  pet.kind = 52001;
  pet.name = "AA";
  pet.fullness = 40;
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 183 " + ToHex(PetListBody(22, {pet}).Bytes()) + "\n";
  scenario += "send 183 " + ToHex(CurrentPetBody(1).Bytes()) + "\n";
  scenario += "send 183 " + ToHex(CurrentPetStatusBody(pet).Bytes()) + "\n";
  // Message 36 gives the wrong food, then the right one: they fill the food cells in that order.
  const std::string given = std::string(9, '\0') + Le16(kPetRunWrongFood) + Le16(0) + std::string(1, '\1') +
                            Le16(kPetRunRightFood) + Le16(0) + std::string(1, '\1');
  scenario += "send 36 " + ToHex(given) + "\n";
  scenario += "await 97 19\n";
  // The wrong food sends nothing: the next message is the right food's.
  scenario += "expect 97 0D " + ToHex(Le16(kPetRunRightFood)) + "\nwait 300\n" + EndOfLogin();
  const std::string input = TradeRunStep(400, "move", kPetRunCommandsX, kPetRunCommandsY) + "; " +
                            TradeRunStep(402, "click", kPetRunCommandsX, kPetRunCommandsY) + "; " +
                            TradeRunStep(420, "move", kPetRunActionTabX, kPetRunActionTabY) + "; " +
                            TradeRunStep(422, "click", kPetRunActionTabX, kPetRunActionTabY) + "; " +
                            TradeRunStep(440, "move", kPetRunStatusX, kPetRunStatusY) + "; " +
                            TradeRunStep(442, "click", kPetRunStatusX, kPetRunStatusY) + "; " +
                            TradeRunStep(480, "move", kPetRunFirstFoodX, kPetRunFoodY) + "; " +
                            TradeRunStep(482, "rclick", kPetRunFirstFoodX, kPetRunFoodY) + "; " +
                            TradeRunStep(500, "move", kPetRunFirstFoodX + 40, kPetRunFoodY) + "; " +
                            TradeRunStep(502, "rclick", kPetRunFirstFoodX + 40, kPetRunFoodY);
  RunLoggedIn(scenario, input, {"--fake-clock", "--run-ms", "60000"});

  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("你喂错饲料啦....")), std::string::npos) << chat;
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

// The own child stands beside the own person at (400, 300) of the entry scene; a click at tick 602 walks
// the owner, and the client stops by itself 8 s of its clock later, the walk long over.
TEST_F(ClientRunTest, TheOwnChildAppearsBesideItsOwnerAndFollowsItsWalk) {
  const int32_t own = static_cast<int32_t>(values.loginId);
  OwnChildRecordFixture child;
  child.childId = own + 30000000;
  child.guardianId = static_cast<uint32_t>(own);
  child.x = 400;
  child.y = 300;
  child.scene = kWorldEntryScene;
  child.name = "KID";
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 191 " + ToHex(OwnChildRecordMessage(child)) + "\n";
  scenario += "expect-type 6\nawait-close\n";
  RunLoggedIn(scenario, "600 move 300 300; 602 click 300 300",
              {"--fake-clock", "--run-ms", "20000", "--save-state", out / "state.txt"});

  const auto lines = SavedStateLines(out / "state.txt");
  ASSERT_EQ(lines.count("own-child"), 1u) << ReadFile(out / "state.txt");
  std::istringstream childPlace(lines.at("own-child"));
  std::istringstream ownPlace(lines.at("own-person"));
  int32_t childX = 0;
  int32_t childY = 0;
  int32_t ownId = 0;
  int32_t ownX = 0;
  int32_t ownY = 0;
  childPlace >> childX >> childY;
  ownPlace >> ownId >> ownX >> ownY;
  EXPECT_LE(std::abs(childX - ownX), 60) << ReadFile(out / "state.txt");
  EXPECT_LE(std::abs(childY - ownY), 60) << ReadFile(out / "state.txt");
  EXPECT_EQ((childX + childY) % 2, 0) << ReadFile(out / "state.txt");
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
}

}  // namespace
