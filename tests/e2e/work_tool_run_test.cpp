// Tool work started from the pointer, end to end: in tile-map scene 9123 (whose chopping areas begin at
// area 41) the server gives an axe; the player opens the inventory and right-clicks the axe, which aims the
// pointer; over a tree the pointer turns to the work kind, and a click on the tree beside the own person
// sends the spot work's start (message 90: action 1, work kind 1, the axe and chopping area 41), which ends
// the run. A click on the tree out of the axe's reach is refused on the ticker and sends nothing; a chat
// line typed afterwards then ends the run.
#include "e2e/client_run_fixture.h"

#include "e2e/land_run_helpers.h"
#include "support/item_file_writer.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/tile_map_writer.h"

namespace {

constexpr uint16_t kChoppingScene = 9123;
constexpr uint16_t kAxe = 45010;
constexpr int32_t kTreeCode = 3545;
constexpr uint8_t kChoppingArea = 41;
const std::string kWorkRunDone = "04 00 00 " + ToHex("ok");

// The own person stands at (300, 300) of the map; the tree's picture covers it and the ground around.
constexpr uint16_t kWorkRunOwnX = 300, kWorkRunOwnY = 300;

// The inventory button (778, 152), its third tab (356, 179) and its third cell (329, 211: after the world
// entry's two stacks of antidotes), right-clicked; then the pointer over the tree and a click there, and
// "ok" from the chat editor. The scene's view stands at the map's corner.
std::string WorkRunInput(int32_t treeX, int32_t treeY) {
  const std::string tree = std::to_string(treeX) + " " + std::to_string(treeY);
  return "600 move 778 152; 602 click 778 152; 610 move 356 179; 612 click 356 179; 620 move 329 211; "
         "622 rclick 329 211; 640 move " +
         tree + "; 660 click " + tree + "; 700 move 300 590; 702 click 300 590; 704 text ok; 706 key 13";
}

class WorkToolRunTest : public ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    const ScratchDir share(root / "share");
    ItemDefinition axe = MakeItemDefinition(kAxe, "axe");
    axe.ItemKind = 18;  // kept in the third bag, beside the antidotes
    share.Write("dat/item3.dat", SampleItemFile() + ScrambledItemRecords({axe}));
    WriteLoginScreen(share, ProgramFolder(),
                     {{"zav033", MakeSolidStrip16Entry(44, 61, 9)},
                      {"zav038", MakeSolidStrip16Entry(44, 61, 9)},
                      {"tab003", MakeSolidStrip16Entry(56, 20, 2)},
                      {"tab003s", MakeSolidStrip16Entry(56, 20, 2)}});
    // A free map of 30 x 22 tiles with one tree, 192 x 192 pixels, standing on tile (5, 5).
    TileMapFixture map;
    map.Resize(30, 22);
    map.lists[2].push_back({kTreeCode, 5, 5});
    WriteTileMaps(share.Path(), {kChoppingScene}, map);
    std::string index, records;
    AddObjectDefinition(index, records,
                        {.code = kTreeCode, .fileName = "Tree.bmp", .width = 192, .height = 192});
    share.Write("pic/Comt2.Pos", index);
    share.Write("pic/S02.pak", records);
    share.Write("pic/Lir_Com.mrg", MakeMrgArchive({{"Tree", MakeSolidPicture8Entry(192, 192, 0x07E0)}}));
  }

  // The run: the world entry with energy for work, the scene change into the chopping scene and the axe
  // given, until the client's message `lastStep` ("await ..." or "await-type ..."); the client's messages,
  // the keep-alive left out.
  std::vector<std::string> Run(int32_t treeX, int32_t treeY, const std::string& lastStep) {
    // The world entry's attribute block (559 bytes before the 22 trailing ones) opens with the maximum
    // energy and the energy.
    std::string entry = WorldEntryBody(values.clockValue);
    entry.replace(entry.size() - 22 - 559, 4, Le16(100) + Le16(100));
    std::string scenario = LoginWithWorldEntry(values, entry);
    // Message 109 stands the trees of chopping area 41 (kind 1, one pair: the area and 1); message 36:
    // nine bytes the handler passes over, then the axe (item, second value, uses).
    const std::string given = std::string(9, '\0') + Le16(kAxe) + Le16(0) + std::string(1, '\x01');
    scenario += "await 72\n" + SceneArrivalText(kChoppingScene, kWorkRunOwnX, kWorkRunOwnY, 4) +
                "send 109 01 01 " + ToHex(std::string(1, kChoppingArea)) + " 01\n" + "send 36 " +
                ToHex(given) + "\n" + lastStep + "\n" + EndOfLogin();
    std::vector<std::string> received =
        RunLoggedIn(scenario, WorkRunInput(treeX, treeY), {"--fake-clock", "--run-ms", "120000"});
    std::erase(received, std::string("AA"));
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    return received;
  }
};

TEST_F(WorkToolRunTest, AClickOnATreeWithTheAimedAxeStartsTheChopping) {
  // 50 pixels right of the own person: within the axe's reach of 80.
  const std::vector<std::string> received = Run(kWorkRunOwnX + 50, kWorkRunOwnY, "await-type 90");
  ASSERT_FALSE(received.empty());
  const std::string& work = received.back();
  ASSERT_EQ(work.rfind("5A ", 0), 0u) << ::testing::PrintToString(received);
  // Type, sequence number, then action 1, work kind 1, the axe's uses, second value and item, the area.
  EXPECT_EQ(work.substr(15, 23), "01 01 01 00 00 " + ToHex(Le16(kAxe) + std::string(1, kChoppingArea)))
      << work;
  EXPECT_NE(ReadFile(out / "chat.txt").find("ticker 0 " + GB("砍树...")), std::string::npos);
}

TEST_F(WorkToolRunTest, ATreeOutOfTheAxesReachIsRefused) {
  // 120 pixels right of and below the own person.
  const std::vector<std::string> received =
      Run(kWorkRunOwnX + 120, kWorkRunOwnY + 120, "await " + kWorkRunDone);
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back(), kWorkRunDone) << ::testing::PrintToString(received);
  for (const std::string& message : received) EXPECT_NE(message.rfind("5A ", 0), 0u) << message;
  const std::string chat = ReadFile(out / "chat.txt");
  EXPECT_NE(chat.find("ticker 0 " + GB("距离太远，无法工作")), std::string::npos) << chat;
}

}  // namespace
