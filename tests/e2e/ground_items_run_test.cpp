// Ground items end to end: the server lays an item on the ground of the world entry's scene; the player
// drags it with the mouse onto the own person and the client asks for it (message 15); the server's
// answer (16) takes it off the ground, so a second drag at the same spot asks nothing (the press walks
// there instead); a person who leaves the scene (98) meanwhile leaves nothing behind that the frames could
// still touch (the run is an AddressSanitizer run).
#include "e2e/client_run_fixture.h"

#include <algorithm>

#include "support/item_file_writer.h"
#include "support/mrg_writer.h"
#include "support/person_records.h"
#include "support/picture_entries.h"
#include "support/role_fixtures.h"

namespace {

constexpr uint16_t kRunGroundItem = 120;

// The ring's map image: 36 x 36, opaque everywhere.
std::string RunGroundImage() {
  return MakePlainPicture16Entry(36, 36, std::vector<uint16_t>(36 * 36, 0x07E0));
}

// A body archive entry of model 1: 24 x 56 pixels of one colour standing on the foot point, eight frames
// in each of the eight directions.
std::string RunBodyEntry() {
  PartEntryFixture part;
  part.palette = {0, 0x7BEF};
  for (int32_t frame = 0; frame < 64; ++frame) {
    PartFrameFixture f;
    f.x = -12;
    f.width = 24;
    f.height = 56;
    f.indices.assign(24 * 56, 1);
    part.frames.push_back(f);
  }
  return part.Bytes();
}

TEST_F(ClientRunTest, AGroundItemDraggedOntoTheOwnPersonIsAskedForOnceAndTheAnswerTakesItAway) {
  // The installation's second item file holds the ring (weightless) and the item archive its picture.
  ItemDefinition ring = MakeItemDefinition(kRunGroundItem, "ring");
  ring.ItemKind = 1;
  ring.AppearanceEntry.assign("gi120");
  root.Write("share/dat/item4.dat", ScrambledItemRecords({ring}));
  root.Write("share/pic/items.mrg", MakeMrgArchive({{"gi120", RunGroundImage()}}));
  // The own person's figure (body model 1), so that the pointer finds it.
  root.Write("share/role/boy01.mrg",
             MakeMrgArchive({{"role\\m10000.cp1", RunBodyEntry()}, {"role\\m10000.cp7", RunBodyEntry()}}));

  // The ring at (500, 400) of the world entry's 800 x 600 scene, whose view stands at (0, 0); the own
  // person at (380, 300). Strength 10 (code 30) lets the own character carry it.
  const std::string ring120 = "78 00 00 00 01 " + ToHex(Le16(500) + Le16(400));
  PersonLooks walker;
  walker.x = 650;
  walker.y = 150;
  walker.name = "walker";
  PersonLooks own;
  own.x = 380;
  own.y = 300;
  own.name = values.characterName;
  own.secondRank = 1;  // body model 1
  std::string scenario = LoginScenarioText(values) + "await 72\n";
  scenario += "send 48 " +
              ToHex(PersonHeaderBytes(static_cast<int32_t>(values.loginId), kWorldEntryScene) +
                    AppearanceRecordBytes(own)) +
              "\n";
  scenario += "send 123 1E 00 0A 00 00 00\n";
  scenario +=
      "send 2 " + ToHex(PersonHeaderBytes(70001, kWorldEntryScene) + AppearanceRecordBytes(walker)) + "\n";
  scenario += "send 61 " + ring120 + "\n";
  scenario += "await-type 15\n";
  scenario += "send 16 " + ring120 + "\n";
  scenario += "send 98 " + ToHex(Le32(70001)) + "\n";
  // The client stops by itself at 20 s of its clock, the second drag (ticks 700 to 710) long done.
  scenario += "await-close\n";
  const std::vector<std::string> received = RunLoggedIn(
      scenario,
      // Well after the world entry: the pointer rests on the ring, the button goes down, the pointer
      // moves onto the own person and the button comes up; the same again after the server's answer.
      "600 move 500 400; 604 press 500 400; 606 move 380 270; 610 release 380 270; "
      "700 move 500 400; 704 press 500 400; 706 move 380 270; 710 release 380 270",
      {"--fake-clock", "--run-ms", "20000"});

  std::vector<std::string> pickUps;
  std::copy_if(received.begin(), received.end(), std::back_inserter(pickUps),
               [](const std::string& message) { return message.rfind("0F ", 0) == 0; });
  ASSERT_EQ(pickUps.size(), 1u) << ::testing::PrintToString(received);
  // Ground x and y, the uses byte, the item and its value word, then the check byte.
  EXPECT_EQ(pickUps[0].substr(0, 29), "0F " + ToHex(Le16(500) + Le16(400)) + " 01 78 00 00 00");
  // The second press found no item under the pointer: it is a walk order to that point.
  const auto pickUp = std::find(received.begin(), received.end(), pickUps[0]);
  EXPECT_TRUE(std::any_of(pickUp, received.end(), [](const std::string& message) {
    return message.rfind("06 ", 0) == 0 && message.substr(15, 11) == ToHex(Le16(500) + Le16(400));
  })) << ::testing::PrintToString(received);
  EXPECT_EQ(ErrorLogText().find("message 16"), std::string::npos);
  EXPECT_EQ(ErrorLogText().find("message 98"), std::string::npos);
}

}  // namespace
