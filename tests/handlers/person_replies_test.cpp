// The persons' messages: persons entering with full and short records (2, 48, 97), leaving (98),
// walking (6), set down (7), moved to another scene (113), equipment put on and taken off (23, 24), the
// first cart (134), the carried light (135), emotes (19), badges (167) and the activity state with the
// own automatic work (130); records cut short, ids not in the scene, a full table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/car.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "handlers/message_handlers.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/sea_services.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_actor_services.h"
#include "support/null_companion_services.h"
#include "support/null_growth_services.h"
#include "support/null_sea_services.h"
#include "support/person_records.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"

namespace {

constexpr int32_t kOwn = 500;
constexpr int32_t kA = 70001;
constexpr int32_t kB = 70002;

// Writes each overridden call as one text line in the order of arrival. Tests compare the list, so
// an extra, missing or reordered call makes them fail.
class PersonJournalActors : public TNullActorServices {
 public:
  // The fields follow the parameter order, which differs from the message's. Slot 6, item 11180,
  // second value 0, grade 9 arrive in that order and are logged as "equip 6 11180 9 0", grade
  // before second value.
  void EquipItem(uint8_t slot, uint16_t item, uint8_t grade, uint16_t second) override {
    journal.push_back(Format("equip %u %u %u %u", slot, item, grade, second));
  }
  void WearSpecialItem(uint16_t item, uint16_t second, uint8_t grade, uint8_t slot) override {
    journal.push_back(Format("special %u %u %u %u", item, second, grade, slot));
  }
  void ReturnMarkedEquipment(uint16_t item, uint16_t second, uint8_t grade) override {
    journal.push_back(Format("return %u %u %u", item, second, grade));
  }
  void UnequipSlot(uint8_t slot) override { journal.push_back(Format("unequip %u", slot)); }
  void UnequipGroup(uint8_t code) override { journal.push_back(Format("group code %u", code)); }
  void JoinTeamGroup(int32_t id) override { journal.push_back(Format("join %d", id)); }
  void RemoveGroupOfLeader(int32_t id) override { journal.push_back(Format("drop group %d", id)); }
  void SetCameraTarget(int32_t x, int32_t y) override { journal.push_back(Format("camera %d %d", x, y)); }
  void WalkTo(int32_t x, int32_t y) override { journal.push_back(Format("walk tile %d %d", x, y)); }
  void WalkToInScene(int32_t x, int32_t y) override { journal.push_back(Format("walk scene %d %d", x, y)); }
  void WalkToInHall(int32_t x, int32_t y) override { journal.push_back(Format("walk hall %d %d", x, y)); }
  std::vector<std::string> journal;
};

// One object implements both service interfaces, so calls made through either pointer land in the
// same journal and keep their order relative to each other.
class PersonJournalFeatures : public TNullCompanionServices, public TNullSeaServices {
 public:
  void PlaceKidOfPlayer(int32_t id, int32_t slot) override {
    journal.push_back(Format("kid %d %d", id, slot));
  }
  void CheckEquipmentSetReward() override { journal.push_back("set reward"); }
  void PlaceShipOf(int32_t id, int32_t x, int32_t y) override {
    journal.push_back(Format("ship %d %d %d", id, x, y));
  }
  std::vector<std::string> journal;
};

class PersonRepliesTest : public ::testing::Test {
 protected:
  // The service pointers are set before the scene controller is created, so anything it calls
  // while being built finds them. The own id is given before EnterScene, and the person made there
  // answers to kOwn in the messages.
  void SetUp() override {
    ActorServices = &actors;
    CompanionServices = &features;
    SeaServices = &features;
    CreateSceneController();  // with the player directory and the persons of the scene
    ASSERT_NE(qo_ManManager, nullptr);
    qo_Role->SetOwnId(kOwn);
    FrameTick = 5000;
    own = men().EnterScene(10, 20);
    walker.x = 200;
    walker.y = 300;
    walker.name = "walker";
    walker.lookCodes[0] = 11001;
  }
  // Undoes SetUp in reverse: the scene goes first while the services still point at live journals,
  // and the pointers are cleared before the journals are destroyed with the fixture.
  void TearDown() override {
    FreeSceneController();
    SeaServices = nullptr;
    CompanionServices = nullptr;
    ActorServices = nullptr;
  }
  static Tqo_ManManager& men() { return *qo_ManManager; }
  Tqo_Man* Person(int32_t id) { return men().GetMan(men().IndexOfId(id)); }
  // Runs the handler inside the call, so its result can be checked on the next line. A read past
  // the end of the body reaches the test as EReadError.
  void Send(uint8_t type, const std::string& body) { h.stage->Dispatch(type, body); }

  StageHarness h;
  PersonJournalActors actors;
  PersonJournalFeatures features;
  Tqo_Man* own = nullptr;
  PersonLooks walker;
};

TEST_F(PersonRepliesTest, FullRecordsAddPersonsAndOnlyScene3345Transforms) {
  PersonLooks second = walker;
  second.name = "second";
  // The body has no count: headers and records follow each other until the bytes run out. Here two
  // persons arrive in one message, one for scene 1001 and one for scene 3345.
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker) + PersonHeaderBytes(kB, 3345) +
              AppearanceRecordBytes(second));
  Tqo_Man* a = Person(kA);
  Tqo_Man* b = Person(kB);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->SceneId, 1001);
  EXPECT_EQ(a->X, 200);
  EXPECT_EQ(a->GetName(), "walker");
  EXPECT_EQ(a->WornItems[0].item, 11001);
  EXPECT_EQ(a->SpecialFigure, 0);
  EXPECT_EQ(b->GetName(), "second");
  EXPECT_EQ(b->SpecialFigure, 1);
  EXPECT_EQ(b->FigureId, 10102);
  // Message 48 reads the record first, then the scene, and transforms nobody.
  Send(48, PersonHeaderBytes(kA, 3345) + AppearanceRecordBytes(second));
  EXPECT_EQ(a->GetName(), "second");
  EXPECT_EQ(a->SceneId, 3345);
  EXPECT_EQ(a->SpecialFigure, 0);
}

// Sends a whole record for kA followed by a cut one for kB. The read must throw, yet kA keeps its
// looks, because records are applied one at a time as they are read.
TEST_F(PersonRepliesTest, RecordCutShortKeepsThePersonsBeforeIt) {
  for (uint8_t type : {uint8_t{2}, uint8_t{48}, uint8_t{97}}) {
    const std::string record =
        type == 97 ? ShortAppearanceRecordBytes(walker) : AppearanceRecordBytes(walker);
    // A header takes 6 bytes, id and scene. A cut of 3 ends inside the header, 6 ends right after
    // it, and 6 + record.size() - 1 lacks just the last byte of the record.
    for (size_t cut : {size_t{3}, size_t{6}, size_t{6} + record.size() - 1}) {
      Send(98, Le32(kA));
      Send(98, Le32(kB));
      const std::string body =
          PersonHeaderBytes(kA, 1001) + record + (PersonHeaderBytes(kB, 1001) + record).substr(0, cut);
      EXPECT_THROW(Send(type, body), EReadError) << int{type} << " " << cut;
      ASSERT_NE(Person(kA), nullptr) << int{type};
      EXPECT_EQ(Person(kA)->X, 200) << int{type};
      // A cut header adds nobody; a cut record leaves the person it was meant for without its looks.
      Tqo_Man* b = Person(kB);
      if (b != nullptr) {
        EXPECT_EQ(b->X, 0) << int{type} << " " << cut;
      }
    }
  }
  EXPECT_NO_THROW(Send(2, ""));
}

TEST_F(PersonRepliesTest, FullTableSkipsNewPersonsAndReadsOn) {
  // Adds ids 1, 2, 3 and on until FindOrAddMan returns a negative index, its sign that no slot is
  // free.
  for (int32_t id = 1; men().FindOrAddMan(id) >= 0; ++id) {
  }
  ASSERT_NE(Person(1), nullptr);
  // kA finds no room, but its record still has to be read to the end; otherwise the header of
  // person 1 would be taken from the wrong bytes. Person 1 is already in the table and needs no
  // new slot.
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker) + PersonHeaderBytes(1, 1001) +
              AppearanceRecordBytes(walker));
  EXPECT_EQ(Person(kA), nullptr);
  EXPECT_EQ(Person(1)->X, 200);
  Send(97, PersonHeaderBytes(kA, 1001) + ShortAppearanceRecordBytes(walker) + PersonHeaderBytes(2, 1001) +
               ShortAppearanceRecordBytes(walker));
  EXPECT_EQ(Person(kA), nullptr);
  EXPECT_EQ(Person(2)->X, 200);
}

TEST_F(PersonRepliesTest, ShortRecordsMarkNewEscortsPlaceChildrenAndJoinGroups) {
  PersonLooks escort = walker;
  escort.firstCartKind = 47040;
  Send(97, PersonHeaderBytes(kA, 1001) + ShortAppearanceRecordBytes(escort));
  Tqo_Man* a = Person(kA);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->HoldBack, 1);
  EXPECT_EQ(a->HoldBackStart, 5000u);
  EXPECT_EQ(a->SceneId, 1001);
  const int32_t slot = men().IndexOfId(kA);
  EXPECT_EQ(features.journal, std::vector<std::string>{Format("kid %d %d", kA, slot)});
  EXPECT_EQ(actors.journal, std::vector<std::string>{Format("join %d", kA)});
  // A known person keeps its mark as it was; an ordinary cart marks nobody; a loading scene joins no group.
  a->HoldBack = 0;
  qo_SceneCtrl->SceneLoading = 1;
  PersonLooks cart = walker;
  cart.firstCartKind = 43011;
  // kA is known now, so the escort cart does not set HoldBack again. kB is new, but its cart kind
  // 43011 sets no mark. Scene 3345 in the header transforms kA here, which message 48 does not do.
  Send(97, PersonHeaderBytes(kA, 3345) + ShortAppearanceRecordBytes(escort) + PersonHeaderBytes(kB, 1001) +
               ShortAppearanceRecordBytes(cart));
  EXPECT_EQ(a->HoldBack, 0);
  EXPECT_EQ(a->SpecialFigure, 1);
  EXPECT_EQ(Person(kB)->HoldBack, 0);
  EXPECT_EQ(actors.journal.size(), 1u);
}

TEST_F(PersonRepliesTest, LeavingRemovesThePersonAndItsGroup) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  Send(98, Le32(kB));
  EXPECT_TRUE(actors.journal.empty());
  // The team that holds the person lets it go with it.
  Tqo_Group team;
  team.LeaderId = kB;
  team.MemberCount = 2;
  team.MemberIds = {kB, kA};
  Person(kA)->Team = &team;
  Send(98, Le32(kA));
  EXPECT_EQ(Person(kA), nullptr);
  EXPECT_EQ(team.MemberCount, 1);
  EXPECT_EQ(team.MemberIds[1], 0);
  // Leaving the scene removes the person but not its entry in the player directory, where the id
  // can still be found.
  EXPECT_NE(qo_PlayerManager->FindPlayer(kA), nullptr);
  EXPECT_EQ(actors.journal, std::vector<std::string>{Format("drop group %d", kA)});
  EXPECT_THROW(Send(98, HexBytes("01 02")), EReadError);
}

TEST_F(PersonRepliesTest, StepsMoveOtherPersonsAndIgnoreTheOwnOne) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  // Each record is 12 bytes: id, start x and y, goal x and y. The own person and the absent kB
  // come first, so kA moves only if their records are read past.
  Send(6, Le32(kOwn) + Le16(100) + Le16(100) + Le16(400) + Le16(400) + Le32(kB) + Le16(1) + Le16(1) +
              Le16(2) + Le16(2) + Le32(kA) + Le16(100) + Le16(100) + Le16(40) + Le16(60));
  EXPECT_EQ(own->X, 10);
  EXPECT_EQ(own->Action, kActionStand);
  Tqo_Man* a = Person(kA);
  // The person is put halfway between where it stood and the start in the message instead of
  // jumping there: (200 + 100) / 2 = 150 and (300 + 100) / 2 = 200. The goal 40, 60 is taken
  // unchanged.
  EXPECT_EQ(a->X, 150);
  EXPECT_EQ(a->Y, 200);
  EXPECT_EQ(a->TargetX, 40);
  EXPECT_EQ(a->TargetY, 60);
  EXPECT_EQ(a->Action, kActionWalk);
  EXPECT_THROW(Send(6, Le32(kA) + Le16(1) + Le16(2) + Le16(3)), EReadError);
}

TEST_F(PersonRepliesTest, PlacedPersonsTheCameraAndTheShipsOfTheSeaScene) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  Send(7, Le32(kA) + Le16(50) + Le16(60) + Le8(3));
  EXPECT_EQ(Person(kA)->X, 50);
  EXPECT_EQ(Person(kA)->Facing, 3);
  Send(7, Le32(kOwn) + Le16(70) + Le16(80) + Le8(2));
  EXPECT_EQ(own->X, 70);
  EXPECT_EQ(actors.journal, std::vector<std::string>{"camera 70 80"});
  EXPECT_TRUE(features.journal.empty());
  // In scene 9857 the message places a ship under the given id. kB is not among the persons, and
  // the ship call is made all the same.
  qo_SceneCtrl->SceneId = 9857;
  Send(7, Le32(kB) + Le16(90) + Le16(92) + Le8(0));
  EXPECT_EQ(features.journal, std::vector<std::string>{Format("ship %d 90 92", kB)});
  EXPECT_THROW(Send(7, Le32(kA) + Le16(1) + Le16(2)), EReadError);
}

TEST_F(PersonRepliesTest, SceneChangeMovesOthersAndTakesTheOwnPersonIntoTheScene) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  Send(113, Le32(kA) + Le16(1002) + Le16(50) + Le16(60) + Le8(3));
  EXPECT_EQ(Person(kA)->SceneId, 1002);
  EXPECT_EQ(Person(kA)->X, 50);
  EXPECT_EQ(qo_SceneCtrl->SceneId, 0);
  qo_SceneCtrl->SceneMode = smBattle;
  // For the own person the scene controller follows, taking over scene 1003 and being marked as
  // loading. The message for kA left its SceneId at 0.
  Send(113, Le32(kOwn) + Le16(1003) + Le16(70) + Le16(80) + Le8(5));
  EXPECT_EQ(own->SceneId, 1003);
  EXPECT_EQ(own->X, 70);
  EXPECT_EQ(own->Facing, 5);
  EXPECT_EQ(qo_SceneCtrl->SceneId, 1003);
  EXPECT_EQ(qo_SceneCtrl->SceneLoading, 1);
  EXPECT_THROW(Send(113, Le32(kA) + Le16(1)), EReadError);
}

TEST_F(PersonRepliesTest, EquipmentPutOnByOthersAndByTheOwnCharacter) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  // Slot (1), item (2), second value (2), grade (1).
  const auto piece = [](uint8_t slot, uint16_t item, uint16_t second, uint8_t grade) {
    return Le8(slot) + Le16(item) + Le16(second) + Le8(grade);
  };
  // Slot 3 is index 1 of the worn items, so piece(3, 12002, 7, 4) gives WornItems[1] uses 4 from
  // the grade and valueWord 7 from the second value. Several pieces may follow one id, and for
  // another person none reaches the actor services.
  Send(23, Le32(kA) + piece(3, 12002, 7, 4) + piece(2, 14004, 0, 1) + piece(255, 1, 1, 1));
  Tqo_Man* a = Person(kA);
  EXPECT_EQ(a->WornItems[1].item, 12002);
  EXPECT_EQ(a->WornItems[1].uses, 4);
  EXPECT_EQ(a->WornItems[1].valueWord, 7);
  EXPECT_TRUE(actors.journal.empty());
  // Three ways for the own character: item 11128 goes to WearSpecialItem, 11180 to EquipItem, and
  // slot 255 to ReturnMarkedEquipment, which gets no slot. The set reward is checked once for the
  // message, not once per piece.
  Send(23, Le32(kOwn) + piece(1, 11128, 2, 3) + piece(6, 11180, 0, 9) + piece(255, 11001, 5, 6));
  EXPECT_EQ(actors.journal,
            (std::vector<std::string>{"special 11128 2 3 1", "equip 6 11180 9 0", "return 11001 5 6"}));
  EXPECT_EQ(features.journal, std::vector<std::string>{"set reward"});
  EXPECT_EQ(own->WornItems[0].item, 11128);
  EXPECT_EQ(own->WornItems[2].item, 11180);
  // Ids not in the scene change nothing; a record cut short ends the message after the records before it.
  Send(23, Le32(kB) + piece(1, 11001, 0, 0));
  EXPECT_THROW(Send(23, Le32(kA) + piece(1, 11005, 0, 0) + piece(6, 13003, 0, 0).substr(0, 4)), EReadError);
  EXPECT_EQ(a->WornItems[0].item, 11005);
  EXPECT_EQ(a->WornItems[2].item, 0);
}

TEST_F(PersonRepliesTest, EquipmentTakenOffBySlotAndGroupCode) {
  struct Case {
    bool ownPerson;
    uint8_t slot;
    // Items left at the three indexes after the message, starting from 1, 2, 3; 0 means taken off.
    // Slot 3 clears index 1 alone, giving 1, 0, 3, while code 10 clears indexes 0 and 1, giving 0,
    // 0, 3.
    std::array<uint16_t, 3> left;
    std::vector<std::string> journal;
  };
  // For the own character slot 6 goes to UnequipSlot, while 10 and 11 go to UnequipGroup as codes.
  // Code 11 is passed on but takes nothing off the person's three worn items.
  const Case cases[] = {
      {false, 3, {1, 0, 3}, {}},
      {false, 10, {0, 0, 3}, {}},
      {false, 26, {1, 2, 0}, {}},
      {false, 21, {0, 2, 3}, {}},
      {false, 2, {1, 2, 3}, {}},
      {true, 6, {1, 2, 0}, {"unequip 6"}},
      {true, 10, {0, 0, 3}, {"group code 10"}},
      {true, 11, {1, 2, 3}, {"group code 11"}},
  };
  for (const Case& c : cases) {
    Tqo_Man* person = c.ownPerson ? own : men().GetMan(men().FindOrAddMan(kA));
    person->WornItems = {TWornItem{1, 0, 0}, TWornItem{2, 0, 0}, TWornItem{3, 0, 0}};
    actors.journal.clear();
    Send(24, Le32(person->PersonId) + Le8(c.slot));
    EXPECT_EQ(person->WornItems[0].item, c.left[0]) << int{c.slot};
    EXPECT_EQ(person->WornItems[1].item, c.left[1]) << int{c.slot};
    EXPECT_EQ(person->WornItems[2].item, c.left[2]) << int{c.slot};
    EXPECT_EQ(actors.journal, c.journal) << int{c.slot};
  }
  EXPECT_THROW(Send(24, HexBytes("01")), EReadError);
}

TEST_F(PersonRepliesTest, FirstCartAndCarriedLight) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  Tqo_Man* a = Person(kA);
  Send(134, Le32(kA) + Le16(43002));
  ASSERT_NE(a->FirstCart, nullptr);
  EXPECT_EQ(a->FirstCart->Kind, 43002);
  EXPECT_EQ(a->FirstCart->X, 200);
  Send(134, Le32(kA) + Le16(0));
  EXPECT_EQ(a->FirstCart, nullptr);
  // The message counts the light from 1 and the person stores it from 0, so 4 is kept as 3. A 0
  // stays 0 rather than wrapping around below zero.
  Send(135, Le32(kA) + Le8(4));
  EXPECT_EQ(a->LightKind, 3);
  Send(135, Le32(kA) + Le8(0));
  EXPECT_EQ(a->LightKind, 0);
  Send(134, Le32(kB) + Le16(43002));
  Send(135, Le32(kB) + Le8(4));
  EXPECT_THROW(Send(134, Le32(kA) + Le8(1)), EReadError);
}

TEST_F(PersonRepliesTest, WalkOrderMovesTheOwnFollowerByTheSceneMode) {
  Tqo_Group team;
  const std::string order = Le16(101) + Le16(200);
  Send(28, order);
  own->Team = &team;
  own->IsLeader = 1;
  Send(28, order);
  EXPECT_TRUE(actors.journal.empty());
  own->IsLeader = 0;
  struct Case {
    uint8_t mode;
    const char* walk;
  };
  // An odd x is raised to the next even number: 101 becomes 102, while the 100 sent further down
  // stays 100. The scene mode picks the walking call; hall and house share one, and battle makes
  // none, written here as an empty string.
  for (const Case& c :
       {Case{smTileMap, "walk tile 102 200"}, Case{smSceneMap, "walk scene 102 200"},
        Case{smHall, "walk hall 102 200"}, Case{smHouse, "walk hall 102 200"}, Case{smBattle, ""}}) {
    actors.journal.clear();
    qo_SceneCtrl->SceneMode = c.mode;
    Send(28, order);
    EXPECT_EQ(actors.journal,
              std::string(c.walk).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.walk})
        << int{c.mode};
  }
  qo_SceneCtrl->SceneMode = smTileMap;
  actors.journal.clear();
  Send(28, Le16(100) + Le16(200));
  EXPECT_EQ(actors.journal, std::vector<std::string>{"walk tile 100 200"});
  // The team is a local of this test and the own person outlives it, so the pointer is taken back
  // before the team goes out of scope.
  own->Team = nullptr;
  EXPECT_THROW(Send(28, Le16(1)), EReadError);
}

TEST_F(PersonRepliesTest, EmotesShowOverPersonsWhileTheSettingIsOn) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  Tqo_Man* a = Person(kA);
  h.gameSet->Setting(66) = 1;  // on, as the settings' defaults have it
  FrameTick = 7000;
  struct Case {
    uint8_t emote;
    int32_t frames;
  };
  // Four frames for emotes 0..15, 22 and 25, five for the others.
  for (const Case& c : {Case{0, 4}, Case{15, 4}, Case{16, 5}, Case{22, 4}, Case{25, 4}, Case{27, 5}}) {
    a->EmoteShown = 0;
    Send(19, Le32(kA) + Le32(kB) + Le8(c.emote));
    EXPECT_EQ(a->EmoteShown, 1) << int{c.emote};
    EXPECT_EQ(a->EmoteFrameCount, c.frames) << int{c.emote};
  }
  EXPECT_EQ(a->EmoteStart, 7000u);
  EXPECT_EQ(a->EmoteTargetId, kB);
  // Switched off, nobody's emote shows; a person not in the scene is passed over.
  a->EmoteShown = 0;
  h.gameSet->Setting(66) = 0;
  Send(19, Le32(kA) + Le32(0) + Le8(2));
  EXPECT_EQ(a->EmoteShown, 0);
  h.gameSet->Setting(66) = 1;
  Send(19, Le32(kB) + Le32(kA) + Le8(2));
  EXPECT_THROW(Send(19, Le32(kA) + Le32(kB)), EReadError);
}

TEST_F(PersonRepliesTest, BadgeBytesByWhich) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  Tqo_Man* a = Person(kA);
  // Badge numbers count from 1: 1 writes Badges[0] and 2 writes Badges[1]. The loop then sends 0,
  // 3 and 255, which fit neither, and both bytes must keep 9 and 7.
  Send(167, Le32(kA) + Le8(1) + Le8(9));
  Send(167, Le32(kA) + Le8(2) + Le8(7));
  for (uint8_t which : {uint8_t{0}, uint8_t{3}, uint8_t{255}}) Send(167, Le32(kA) + Le8(which) + Le8(1));
  EXPECT_EQ(a->Badges, (std::array<uint8_t, 2>{9, 7}));
  Send(167, Le32(kB) + Le8(1) + Le8(1));
  EXPECT_THROW(Send(167, Le32(kA) + Le8(1)), EReadError);
}

// The advanced skill's automatic-work switch for the activity state's supply checks.
class PersonRepliesSkill : public TNullGrowthServices {
 public:
  THighSkillState* HighSkill() override { return &skill; }
  THighSkillState skill;
};

TEST_F(PersonRepliesTest, ActivityStateOfOthersIsStoredOnly) {
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  Tqo_Man* a = Person(kA);
  h.TakeQueued();
  Send(130, Le32(kA) + Le8(4) + Le8(2));
  EXPECT_EQ(a->ActivityState, 4);
  EXPECT_EQ(a->ActivitySubState, 2);
  Send(130, Le32(kB) + Le8(4) + Le8(2));
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_THROW(Send(130, Le32(kA) + Le8(4)), EReadError);
}

TEST_F(PersonRepliesTest, OwnActivityHoldsAndResumesTheSkillWork) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSlot(qo_Cursor, &cursor);
  ASSERT_NE(qo_Role, nullptr);
  // A workCycle of 1 is work under way and 2 is the same work held. State 6 turns 1 into 2, and
  // state 0 releases a 2 but leaves a 1 as it is.
  cursor.workCycle = 1;
  Send(130, Le32(kOwn) + Le8(6) + Le8(0));
  EXPECT_EQ(cursor.workCycle, 2) << "held while the own person works";
  EXPECT_EQ(own->ActivityState, 6);
  // Standing again without automatic work: the held work goes on (here it ends at once, as the
  // skill has no energy for work).
  Send(130, Le32(kOwn) + Le8(0) + Le8(0));
  EXPECT_EQ(cursor.workCycle, 0);
  // Work that was not held is left alone.
  cursor.workCycle = 1;
  Send(130, Le32(kOwn) + Le8(0) + Le8(0));
  EXPECT_EQ(cursor.workCycle, 1);
}

TEST_F(PersonRepliesTest, OwnActivityEndsAutomaticWorkThatCannotGoOnExceptAfterState6) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSlot(qo_Cursor, &cursor);
  Tqo_Role& role = *qo_Role;
  const auto startAutomaticWork = [&] {
    role.AutoWorkMode = 2;  // tool work, with no tool in the bags: no cycle can start
    role.WorkCursorState = Tqo_Role::kWorkCursorShown;
    cursor.cursorKind = 22;
  };
  startAutomaticWork();
  // The state before decides what state 0 does. After 6 no new cycle is tried and the mode stays
  // 2. After 3 one is tried, finds no tool, and the automatic work is switched off together with
  // its cursor.
  Send(130, Le32(kOwn) + Le8(6) + Le8(0));
  Send(130, Le32(kOwn) + Le8(0) + Le8(0));
  EXPECT_EQ(role.AutoWorkMode, 2) << "no new cycle after state 6";
  EXPECT_EQ(cursor.cursorKind, 22);
  Send(130, Le32(kOwn) + Le8(3) + Le8(0));
  Send(130, Le32(kOwn) + Le8(0) + Le8(0));
  EXPECT_EQ(role.AutoWorkMode, 0);
  EXPECT_EQ(role.WorkCursorState, 0);
  EXPECT_EQ(cursor.cursorKind, 0);
}

TEST_F(PersonRepliesTest, OwnAutomaticWorkAsksForTheSuppliesItRunsShortOf) {
  PersonRepliesSkill growth;
  ScopedGlobal<TGrowthServices> growthSlot(GrowthServices, &growth);
  Tqo_Role& role = *qo_Role;
  h.stage->LeaveStage();  // into the login stage: the message sender exists
  h.TakeQueued();
  // Switched off: nothing is checked.
  Send(130, Le32(kOwn) + Le8(3) + Le8(0));
  EXPECT_TRUE(h.TakeQueued().empty());
  growth.skill.autoWorkMode = 1;
  struct Case {
    uint8_t state;
    std::vector<std::string> asked;  // 158/39 with the supply short of
  };
  // 9E and 27 are 158 and 39 in hex. States 3, 4 and 5 ask for supply 4 first and then for one of
  // their own, 2, 3 and 1 in turn, as the role holds none of them yet. State 6 asks for nothing.
  const Case cases[] = {
      {3, {"9E 27 04", "9E 27 02"}}, {4, {"9E 27 04", "9E 27 03"}}, {5, {"9E 27 04", "9E 27 01"}}, {6, {}}};
  for (const Case& c : cases) {
    Send(130, Le32(kOwn) + Le8(c.state) + Le8(0));
    EXPECT_EQ(h.TakeQueued(), c.asked) << int{c.state};
  }
  // Two tools and two pieces of the material held (worn, outside the bags): nothing is asked.
  role.EquipAt(1).item = 28007;
  role.EquipAt(2).item = 28007;
  role.EquipAt(3).item = 45001;
  role.EquipAt(4).item = 45001;
  Send(130, Le32(kOwn) + Le8(4) + Le8(0));
  EXPECT_TRUE(h.TakeQueued().empty());
  // Another person's work asks nothing.
  Send(2, PersonHeaderBytes(kA, 1001) + AppearanceRecordBytes(walker));
  Send(130, Le32(kA) + Le8(3) + Le8(0));
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(PersonRepliesTest, WorkToolsGoOntoTheQuickBarFromTheirFreeSlotsUpToTheCount) {
  ItemTableFixture items;
  items.Add({.id = 28007, .kind = 20});  // a third-bag kind
  Tqo_Role& role = *qo_Role;
  constexpr uint16_t kTool = 28007;
  role.BagAt(3)[0] = BagSlot{kTool, 1, 5, 1, 0, 0};
  role.BagAt(3)[1] = BagSlot{30000, 0, 5, 1, 0, 0};
  role.BagAt(3)[2] = BagSlot{kTool, 2, 5, 1, kSlotLinked, 0};
  role.BagAt(3)[3] = BagSlot{kTool, 3, 5, 1, 0, 0};
  role.BagAt(3)[4] = BagSlot{kTool, 4, 5, 1, 0, 0};
  // The third bag is BagAt(3), counted from 1, but BagLength[2], counted from 0. The length covers
  // the five slots filled above.
  role.BagLength[2] = 5;
  // Takes two tools in slot order: the one with value 1, then, past the other item and the tool
  // already linked, the one with value 3. The one with value 4 is left because the count is used
  // up.
  MoveItemToQuickBar(h.Context(), kTool, 2);
  EXPECT_EQ(role.QuickBar[0].valueWord, 1);
  EXPECT_EQ(role.QuickBar[1].valueWord, 3);
  EXPECT_EQ(role.QuickBar[2].item, 0);
  EXPECT_EQ(role.BagAt(3)[3].state, kSlotLinked);
  EXPECT_EQ(role.BagAt(3)[4].state, 0);
  // A count larger than the stock is no error. The slots moved before are linked by now and not
  // taken twice, so just the one with value 4 joins the bar.
  MoveItemToQuickBar(h.Context(), kTool, 400);
  EXPECT_EQ(role.QuickBar[2].valueWord, 4);
  EXPECT_EQ(role.QuickBar[3].item, 0);
}

TEST_F(PersonRepliesTest, TheOwnPersonMadeAgainOnSceneEntryShowsTheOwnStatusLook) {
  ASSERT_NE(qo_Role, nullptr);
  qo_Role->Status[5] = 1;
  qo_Role->Status[2] = 1;
  // No message is sent after Status is set, so the look must come from entering the scene. The
  // test reads the person returned here and not the fixture's own, which belongs to the entry
  // before.
  men().LeaveScene();
  Tqo_Man* again = men().EnterScene(30, 40);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->StatusFlags, 0x01);
  EXPECT_EQ(again->KindAndStatus & 0x40, 0x40);
}

}  // namespace
