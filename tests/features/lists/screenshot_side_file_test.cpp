// The screenshot side file written beside a picture and read back: the header records, the people near
// the own person, the fighters of a battle (never more than the records hold), the empty file of other
// scenes, one camera per screenshot, and the failure to write.
#include "features/lists/screenshot_side_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "battle/fight_state.h"
#include "common/language.h"
#include "features/lists/list_window_live.h"
#include "link/server_link.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/machine_facts.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/null_actor_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/side_file_reader.h"
#include "support/world_handler_test.h"

namespace {

// Takes a screenshot's side file through the list window service and reads it back record by
// record. The scene mode and the capture mode together decide what is recorded: people near the
// own person, the fighters of a battle, or nothing. Records 0 to 4 hold the time, the two
// addresses, the place and the own person, and the others follow from record 5. The scene, view
// and shell services give fixed numbers, so each expected position can be worked out by hand.
struct SideFileScene : TNullSceneServices {
  int32_t mode = smTileMap;
  int32_t SceneMode() override { return mode; }
  int32_t MapOriginX() override { return 1000; }
  int32_t MapOriginY() override { return 2000; }
};
// The view's corner is subtracted from map positions, so a person at 500, 400 is recorded at 460,
// 370.
struct SideFileActors : TNullActorServices {
  int32_t ViewLeft() override { return 40; }
  int32_t ViewTop() override { return 30; }
};
struct SideFileShell : TNullShellServices {
  std::string AnnouncedServerTime() override { return "2026/12/16 01:02"; }
};

class ScreenshotSideFileTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    // The world's own services are set by its start: these take their place after it.
    sceneSlot.emplace(SceneServices, &scene);
    actorSlot.emplace(ActorServices, &actors);
    shellSlot.emplace(ShellServices, &shell);
    // The machine facts are shared by the whole process, so the real addresses are kept here and
    // put back in TearDown.
    savedAddresses_ = Machine().ipv4Addresses;
    Machine().ipv4Addresses = {"10.9.8.7", "192.168.1.20"};
    own->Player()->SetName("me");
    own->SetSceneId(1234);
    own->X = 500;
    own->Y = 400;
    ASSERT_NE(qo_Commute, nullptr);
    qo_Commute->ActiveSocket().Address = "172.16.0.5";
    time.year = 2026;
    time.month = 12;
    time.day = 16;
    time.hour = 1;
    time.minute = 2;
    time.second = 3;
  }
  void TearDown() override {
    // The slots are given up in reverse order and before the base is torn down, so each global
    // returns to the value it had when the slot was taken.
    fightSlot.reset();
    shellSlot.reset();
    actorSlot.reset();
    sceneSlot.reset();
    Machine().ipv4Addresses = savedAddresses_;
    WorldHandlerTest::TearDown();
  }
  std::string Picture() const { return h.root / "bmp10001.bmp"; }
  std::string SideFile() const { return h.root / "bmp10001.psf"; }
  // The screenshot key's call through the list window service, then the side file read back.
  SideFileContents Shoot(int32_t captureMode) {
    // Builds a camera, writes the file and frees the camera within the one call; the empty slot on
    // the next line shows that it is gone.
    ListWindowLive().WriteScreenshotSideFile(Picture(), captureMode, time);
    EXPECT_EQ(PhCameraSlot, nullptr);
    return ReadSideFile(h.root.Read("bmp10001.psf"));
  }
  Tqo_NPC& AddNpc(uint16_t number, int32_t x, int32_t y, uint8_t visible, const std::string& name) {
    // Add gives the position in the manager and At turns it into the NPC. The returned reference
    // lets a test change it further.
    Tqo_NPC& npc = *qo_NPCManager->At(qo_NPCManager->Add(1, number, name));
    npc.X = x;
    npc.Y = y;
    npc.Visible = visible;
    npc.Name = name;
    return npc;
  }
  // Fills one slot of a camp but does not raise the camp's count. The test must set CampOneCount
  // or CampTwoCount to cover the slots it uses.
  Human& Fighter(std::array<Human, TQM_Fight::kCampSize>& camp, size_t slot, int32_t id,
                 const std::string& name, uint8_t column, uint8_t row) {
    Human& f = camp[slot];
    f.InUse = 1;
    f.Id = id;
    f.Name.assign(name);
    f.CellX = column;
    f.CellY = row;
    return f;
  }

  TSystemTime time;
  SideFileScene scene;
  SideFileActors actors;
  SideFileShell shell;
  std::optional<ScopedGlobal<TSceneServices>> sceneSlot;
  std::optional<ScopedGlobal<TActorServices>> actorSlot;
  std::optional<ScopedGlobal<TShellServices>> shellSlot;
  // Declared before its slot, so that the slot is destroyed first and does not point to a freed
  // battle.
  std::unique_ptr<TQM_Fight> fight;
  std::optional<ScopedGlobal<TQM_Fight>> fightSlot;

 private:
  std::vector<std::string> savedAddresses_;
};

TEST_F(ScreenshotSideFileTest, ATileMapWithNobodyNearHoldsOnlyTheHeaderRecords) {
  const SideFileContents file = Shoot(1);
  // The record count does not depend on the scene's contents: unused records are written as
  // blanks.
  ASSERT_EQ(file.records.size(), 256u);
  EXPECT_LT(file.salt, 30);
  EXPECT_GE(file.salt, 0);
  EXPECT_EQ(file.captureMode, 1);
  EXPECT_EQ(file.languageMark,
            IsSimplifiedChinese(false) ? kSideFileKeys.simplifiedMark : kSideFileKeys.traditionalMark);
  EXPECT_EQ(file.records[0].text, DateTimeToDisplayText(SystemTimeToDateTime(time)));
  EXPECT_EQ(file.records[1].text, "172.16.0.5");
  EXPECT_EQ(file.records[2].text, "192.168.1.20");
  // The place is the scene id and the own position plus the map origin: 1000 + 500 and 2000 + 400.
  const SideFileEntry& place = file.records[3];
  EXPECT_EQ(std::vector<int32_t>({place.value1, place.value2, place.value3}),
            std::vector<int32_t>({1234, 1500, 2400}));
  EXPECT_EQ(place.text, "2026/12/16 01:02");
  // The own person's position is relative to the view instead: 500 - 40 and 400 - 30.
  const SideFileEntry& self = file.records[4];
  EXPECT_EQ(std::vector<int32_t>({self.value1, self.value2, self.value3}),
            std::vector<int32_t>({kWorldOwnId, 460, 370}));
  EXPECT_EQ(self.text, "me");
  for (size_t r = 5; r < 256; ++r) EXPECT_TRUE(file.records[r].blank) << r;
  // Nothing of it reads as plain text or numbers in the file itself.
  const std::string bytes = h.root.Read("bmp10001.psf");
  EXPECT_EQ(bytes.find("172.16.0.5"), std::string::npos);
  EXPECT_EQ(bytes.find("me"), std::string::npos);
}

TEST_F(ScreenshotSideFileTest, PeopleNearTheOwnPersonFollowPersonsFirst) {
  Tqo_Man& near = AddPerson(5001, "near");
  // Positions count from 400 left of the own person up to, but not including, 400 right. Here x is
  // 100, recorded as 100 - 40 = 60, and y is 699, recorded as 669.
  near.X = 500 - 400;  // the left edge is inside
  near.Y = 400 + 299;
  Tqo_Man& right = AddPerson(5002, "right edge");
  right.X = 500 + 400;  // the right edge is outside
  Tqo_Man& cart = AddPerson(5003, "in a cart");
  // A person in a vehicle is left out, even when near.
  cart.VehicleId = 1;
  Tqo_Man& elsewhere = AddPerson(5004, "other map");
  // Same position range, but another scene id, so this person is left out too.
  elsewhere.SetSceneId(1235);
  AddPerson(5005, "second");
  // The name field holds 24 bytes, so the text ends after "longer".
  AddNpc(41001, 600, 450, 1, "guard with a name longer than 24 bytes");
  AddNpc(41002, 600, 450, 0, "hidden");
  // At y 50 this one is 350 above the own person. "second", recorded at y 70 and so standing at
  // 100, is 300 above and still counted.
  AddNpc(41003, 600, 50, 1, "far");
  const SideFileContents file = Shoot(1);
  struct Expected {
    int32_t id, x, y;
    std::string name;
  };
  // Persons come first, then NPCs, each in the order they were added. The NPC id has a base added,
  // which keeps NPC numbers apart from person ids.
  const std::vector<Expected> expected = {
      {5001, 60, 669, "near"},
      {5005, 64, 70, "second"},
      {kSideFileNpcIdBase + 41001, 560, 420, "guard with a name longer"},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    const SideFileEntry& e = file.records[5 + i];
    EXPECT_EQ(std::vector<int32_t>({e.value1, e.value2, e.value3}),
              std::vector<int32_t>({expected[i].id, expected[i].x, expected[i].y}))
        << i;
    EXPECT_EQ(e.text, expected[i].name) << i;
  }
  // The blank record right after the last expected one proves that none of the left-out people
  // were written.
  EXPECT_TRUE(file.records[5 + expected.size()].blank);
}

// Names are taken as Big5 while the simplified interface shows: "\xB0\xEA" (國) is kept as GB "\xB9\xFA".
TEST_F(ScreenshotSideFileTest, NamesAreConvertedFromBig5UnderTheSimplifiedInterface) {
  const int32_t savedType = ChineseType;
  own->Player()->SetName("\xB0\xEA");
  AddPerson(5001, "x\xB0\xEA");
  // Type 0 is the simplified interface, where the own name and the other person's are both
  // converted. Under type 1 the bytes stay as they are, and the plain letter x passes unchanged in
  // both.
  for (const int32_t type : {0, 1}) {
    ChineseType = type;
    const SideFileContents file = Shoot(1);
    const bool simplified = type == 0;
    EXPECT_EQ(file.records[4].text, simplified ? "\xB9\xFA" : "\xB0\xEA") << type;
    EXPECT_EQ(file.records[5].text, simplified ? "x\xB9\xFA" : "x\xB0\xEA") << type;
  }
  ChineseType = savedType;
}

TEST_F(ScreenshotSideFileTest, AtMost250PeopleAreCollected) {
  for (int32_t i = 0; i < 260; ++i) AddPerson(6000 + i, "p");
  std::vector<TSideFilePerson> people;
  // The limit fits the file: records 5 to 254 take the 250 people. The first ones added win, so
  // the last kept id is 6000 + 249.
  EXPECT_EQ(ZEB_PhCamera::CollectNearbyPeople(people), 250);
  EXPECT_EQ(people.back().id, 6249);
}

TEST_F(ScreenshotSideFileTest, OtherScenesGiveAnEmptyFile) {
  AddPerson(5001, "near");
  struct Case {
    int32_t mode, captureMode;
  };
  // The capture mode must suit the scene: a scene map asked with mode 2 and a battle asked with
  // mode 1 both give an empty file, and so does a mini game.
  for (const Case& c : std::vector<Case>{{smSceneMap, 2}, {smMiniGame, 1}, {smBattle, 1}}) {
    scene.mode = c.mode;
    // Called directly, because Shoot would go on to read the file, and the reader refuses anything
    // but a whole one.
    ListWindowLive().WriteScreenshotSideFile(Picture(), c.captureMode, time);
    EXPECT_TRUE(FileExists(SideFile())) << c.mode;
    EXPECT_EQ(FileSizeOf(SideFile()), 0) << c.mode;
  }
  // A scene map without a battle state records the people.
  scene.mode = smSceneMap;
  EXPECT_EQ(Shoot(1).records[5].text, "near");
}

TEST_F(ScreenshotSideFileTest, InBattleTheFightersAreRecordedAndTheOwnFighterTakesRecordFour) {
  scene.mode = smBattle;
  fight = std::make_unique<TQM_Fight>();
  fightSlot.emplace(QM_Fight, fight.get());
  // The count covers all five slots, including the fallen fighter and the unused one, which must
  // be skipped one by one.
  fight->CampOneCount = 5;
  Fighter(fight->CampOne, 0, kWorldOwnId, "me", 4, 7);
  Fighter(fight->CampOne, 1, 71, "out", 1, 1).Down = 1;
  Fighter(fight->CampOne, 2, 72, "ally", 2, 3);
  Fighter(fight->CampOne, 3, 73, "gone", 2, 3).InUse = 0;
  Fighter(fight->CampOne, 4, 74, "ally", 2, 4);
  // Camp two holds 250 fighters: 252 others, of which the first 251 fill records 5..255.
  fight->CampTwoCount = 250;
  for (size_t i = 0; i < 250; ++i)
    Fighter(fight->CampTwo, i, 100000000 + static_cast<int32_t>(i), "foe", static_cast<uint8_t>(i % 9), 9);
  // Mode 2 records the battle. Positions are the fighters' cells, column and row, with no view or
  // origin taken off.
  const SideFileContents file = Shoot(2);
  const SideFileEntry& self = file.records[4];
  EXPECT_EQ(std::vector<int32_t>({self.value1, self.value2, self.value3}),
            std::vector<int32_t>({kWorldOwnId, 4, 7}));
  EXPECT_EQ(self.text, "me");
  // The own fighter is found by id and moved to record 4, so camp one leaves 72 and 74 for records
  // 5 and 6, and camp two starts at 7.
  EXPECT_EQ(file.records[5].value1, 72);
  EXPECT_EQ(file.records[6].value1, 74);
  EXPECT_EQ(std::vector<int32_t>({file.records[7].value1, file.records[7].value2, file.records[7].value3}),
            std::vector<int32_t>({100000000, 0, 9}));
  // Records 7 to 255 hold 249 foes, so the last is number 248 counted from 0, and the 250th foe no
  // longer fits.
  EXPECT_EQ(file.records[255].value1, 100000000 + 248);
  EXPECT_EQ(file.records[255].text, "foe");
}

TEST_F(ScreenshotSideFileTest, EachScreenshotGetsItsOwnCameraAndAFailedWriteReleasesIt) {
  Shoot(1);
  ListWindowLive().WriteScreenshotSideFile(h.root / "bmp10002.bmp", 1, time);
  EXPECT_EQ(PhCameraSlot, nullptr);
  // The size is the same for each whole side file, whatever the scene held.
  EXPECT_EQ(h.root.Read("bmp10002.psf").size(), 9472u);
  // A folder that does not exist: the write fails and the camera still goes.
  EXPECT_THROW(ListWindowLive().WriteScreenshotSideFile(h.root / "missing/bmp10001.bmp", 1, time),
               EInOutError);
  // The camera has to go even when the write throws, or the slot would still hold it at the next
  // screenshot.
  EXPECT_EQ(PhCameraSlot, nullptr);
  // The side file lies beside the picture, a dot in a folder name kept.
  EXPECT_EQ(SideFilePathOf("shots.d/bmp10001.bmp"), "shots.d/bmp10001.psf");
  // Without an extension the new one is appended. The dot in "shots.d" belongs to the folder and
  // must not be taken for the start of an extension.
  EXPECT_EQ(SideFilePathOf("shots.d/bmp10001"), "shots.d/bmp10001.psf");
}

TEST(ScreenshotSideFileReader, OnlyAWholeSideFileIsRead) {
  // One byte short and one byte long are both refused, so a damaged file is not read as shifted
  // records.
  EXPECT_THROW(ReadSideFile(std::string(9471, '\0')), EReadError);
  EXPECT_THROW(ReadSideFile(std::string(9473, '\0')), EReadError);
  EXPECT_TRUE(ReadSideFile(std::string(9472, '\0')).records[200].blank);
}

}  // namespace
