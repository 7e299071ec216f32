// Battle requests from the scene (places, the start-battle bytes of a map object's scripted battle, the
// limit archive) and the set-up of started event, race and headquarters battles with their arena files.
#include "scene/battle_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role_fixture.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "media/mrg_file.h"
#include "platform/files.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/housing_services.h"
#include "services/shell_services.h"
#include "support/battle_file_writer.h"
#include "support/null_actor_services.h"
#include "support/null_battle_services.h"
#include "support/null_housing_services.h"
#include "support/null_shell_services.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"

namespace {

// The director keeps what the scene hands it.
class BattleSetupDirector : public TNullBattleServices {
 public:
  void SetPendingRequest(const TBattleRequest& r) override { request = r; }
  void SetBattleLimits(const TBattleLimits& l) override { limits = l; }
  // Hands back whatever was stored last, so a battle whose limits can't be loaded runs on with the
  // records of an earlier one. A row of the object-battle table depends on this.
  TBattleLimits BattleLimits() override { return limits; }
  void SetUpBattle(const TBattleSetUp& s) override {
    setUp = s;
    // The set-up struct is overwritten by the next call, so this count is what shows that a call
    // set nothing up.
    ++setUps;
  }
  TBattleRequest request;
  TBattleLimits limits{};
  TBattleSetUp setUp;
  int setUps = 0;
};

class BattleSetupActors : public TNullActorServices {
 public:
  int32_t CurrentHunterItem() override { return hunterItem; }
  bool FollowsOtherLeader() override { return follower; }
  int32_t hunterItem = 0;
  bool follower = false;
};

// All calls append to one log, so a comparison covers the arguments and also the order in which
// floor, pieces and grid are handled.
class BattleSetupHousing : public TNullHousingServices {
 public:
  void PrepareHeadquartersFloor(int32_t group) override { log.push_back("floor " + std::to_string(group)); }
  void PutArenaPiece(uint8_t kind, uint8_t x, uint8_t y) override {
    log.push_back("piece " + std::to_string(kind) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void PutFixedPieces() override { log.push_back("fixed"); }
  void RebuildWalkGrid() override { log.push_back("grid"); }
  std::vector<std::string> log;
};

class BattleSetupShell : public TNullShellServices {
 public:
  // Entries are numbered from 1 to 12 while the array starts at 0, so seats[4] answers for entry
  // 5. A number outside the range yields a zero seat instead of reading past the array.
  void BattleSeatEntry(int32_t entry, int32_t& value, int32_t& column, int32_t& row) override {
    const Seat s = entry >= 1 && entry <= 12 ? seats[static_cast<size_t>(entry - 1)] : Seat{};
    value = s.value;
    column = s.column;
    row = s.row;
  }
  struct Seat {
    int32_t value = 0, column = 0, row = 0;
  };
  std::array<Seat, 12> seats{};
};

class BattleSetupTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so every test here starts from the same random seed,
  // whatever ran before it.
  BattleSetupTest() { RandSeed = 7; }
  std::string WriteLimits(const std::vector<LimitFixtureEntry>& entries) {
    return root.Dir().Write("rol/Lim.mrg", MakeBattleLimitArchive(entries));
  }

  // The order of the members matters. The slots point at the doubles declared above them, and the
  // scene is built after the slots are filled. Destruction runs in reverse, so the scene goes
  // first, then the slots, then the doubles; moving a double below its slot would leave the slot
  // pointing at a destroyed object.
  SceneResourceRoot root;
  BattleSetupDirector director;
  BattleSetupActors actors;
  BattleSetupHousing housing;
  BattleSetupShell shell;
  TLir_EventPack pack;
  TLir_objArray objects;
  ScopedGlobal<TBattleServices> directorSlot{BattleServices, &director};
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &actors};
  ScopedGlobal<THousingServices> housingSlot{HousingServices, &housing};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  ScopedGlobal<TLir_EventPack> packSlot{Lir_Event, &pack};
  ScopedGlobal<TLir_objArray> objectsSlot{Lir_objArray, &objects};
  own_role_test::QueuedMessages messages;
  Tqo_SceneCtrl scene;
};

TEST(BattlePlace, ByModeSceneAndShip) {
  struct Case {
    const char* name;
    TBattlePlaceInputs in;
    uint8_t kind;
    int32_t place;
  };
  // On a scene map the place is the scene times 100 plus the zone: 2201 * 100 + 3 = 220103. Scene
  // 1801 goes to sea without a sea request, while 9805 needs one. The sea place is 990200; it
  // becomes 990300 in the row that has both a ship manager and state 2. Inputs a row does not name
  // keep their defaults.
  const Case cases[] = {
      {"tile map: the background", {.sceneMode = smTileMap, .scene = 100, .tileBackground = 17}, 4, 17},
      {"scene map: zone 3 of 2201", {.sceneMode = smSceneMap, .scene = 2201, .nearestZone = 3}, 1, 220103},
      {"headquarters: the scene", {.sceneMode = smHall, .scene = 9602}, 5, 9602},
      {"other modes keep the request", {.sceneMode = smMiniGame, .scene = 300}, 9, 99},
      {"scene 1801 is at sea", {.sceneMode = smSceneMap, .scene = 1801, .nearestZone = 2}, 8, 990200},
      {"98xx only for sea requests", {.sceneMode = smTileMap, .scene = 9805, .tileBackground = 5}, 4, 5},
      {"98xx sea request", {.sceneMode = smTileMap, .scene = 9805, .seaRequest = true}, 8, 990200},
      {"98xx on a sailing ship",
       {.sceneMode = smTileMap,
        .scene = 9805,
        .seaRequest = true,
        .shipManagerPresent = true,
        .shipState = 2},
       8,
       990300},
      {"98xx ship in another state",
       {.sceneMode = smTileMap,
        .scene = 9805,
        .seaRequest = true,
        .shipManagerPresent = true,
        .shipState = 3},
       8,
       990200},
      {"ship state without a manager",
       {.sceneMode = smTileMap, .scene = 9805, .seaRequest = true, .shipState = 1},
       8,
       990200},
  };
  for (const Case& c : cases) {
    TBattleRequest r;
    // No rule in the table yields 9 or 99, so these marks surviving in the mini-game row prove
    // that the request was left untouched.
    r.Kind = 9;
    r.Place = 99;
    ApplyBattlePlace(r, c.in);
    EXPECT_EQ(r.Kind, c.kind) << c.name;
    EXPECT_EQ(r.Place, c.place) << c.name;
  }
}

TEST_F(BattleSetupTest, ARequestRaisesTheIdOfAnNpcOpponentAndKeepsItsBytes) {
  scene.SceneMode = smHall;
  scene.SceneId = 9603;
  uint32_t id = 12;
  // An NPC fight (person flag, the fifth value, 0): the id is marked.
  const TBattleRequest r = scene.PrepareBattleRequest(id, 1, 6, 0, 0, 5);
  // The id is passed by reference and raised in place: 12 + 100000000. A caller that goes on using
  // its variable therefore holds the marked id.
  EXPECT_EQ(id, 100000012u);
  EXPECT_EQ(director.request.Byte1, 1);
  // The value after the leading 1 lands in Byte3, not Byte2: the parameters do not follow the
  // numbering of the fields. The six bytes of the start-battle message have the same order, b1 b3
  // b2.
  EXPECT_EQ(director.request.Byte3, 6);
  EXPECT_EQ(director.request.Byte2, 0);
  EXPECT_EQ(director.request.Byte4, 0);
  EXPECT_EQ(director.request.Byte5, 5);
  EXPECT_EQ(director.request.Kind, 5);
  EXPECT_EQ(director.request.Place, 9603);
  // The tag is drawn at random, so its range is checked, both ends included, and not its value.
  EXPECT_GE(r.RandomTag, 0);
  EXPECT_LE(r.RandomTag, 113465535);
  // Attacking a person (1, 1, 0, 1, 1): the third value is 0 as for NPCs, the id stays.
  id = 12;
  scene.PrepareBattleRequest(id, 1, 1, 0, 1, 1);
  EXPECT_EQ(id, 12u);
  // The ship code's own scenes: 9851 never takes the sea place, 98xx otherwise does.
  scene.SceneMode = smMiniGame;
  // The mini-game mode adds no place of its own, so a Kind of 0 below means that the sea rule did
  // not apply.
  scene.SceneId = 9851;
  EXPECT_EQ(scene.PrepareSeaBattleRequest(1, 1, 0, 0, 0).Kind, 0);
  scene.SceneId = 9852;
  // 9852 is left alone just as 9851 is; of the three scenes tried here, 9853 is the one that gets
  // the sea place.
  EXPECT_EQ(scene.PrepareSeaBattleRequest(1, 1, 0, 0, 0).Kind, 0);
  scene.SceneId = 9853;
  EXPECT_EQ(scene.PrepareSeaBattleRequest(1, 1, 0, 0, 0).Place, 990200);
}

// The start-battle message of a map object's scripted battle, field by field (its sequence number and
// check byte are the sender's own).
TEST_F(BattleSetupTest, ObjectBattleRequestsSendTheWarsValues) {
  // The first argument is the flag that shows up in the request bytes, the second a fill byte that
  // tells which entry was read last.
  WriteLimits({{"57", MakeBattleLimitRecords(1, 0xAA)}, {"58", MakeBattleLimitRecords(0, 0xBB)}});
  objects.At(0)->objType = 1;
  objects.At(0)->Name = "tree";
  objects.At(1)->objType = 3;
  objects.At(1)->Name = "hunter";
  pack.EffectTable->At(1)->War.UseBattleValue = 1;
  pack.EffectTable->At(2)->War.BattleId = 57;
  pack.EffectTable->At(3)->War.BattleId = 58;
  pack.EffectTable->At(4)->War.BattleId = 59;  // no limit entry: the director's records stay
  // The item is set for all rows but may appear in the message of object 1 alone; the rows with
  // object 0 must send 0 although the actor has an item.
  actors.hunterItem = 4321;
  scene.SceneMode = smSceneMap;
  scene.SceneId = 0;  // no scene map loaded: zone 0
  struct Case {
    const char* name;
    int32_t effect, object;
    std::string bytes;  // b1 b3 b2 kind b4 b5
    int32_t place;
    uint16_t item;
    uint8_t eventBattle;
  };
  // The order of the rows counts. Effect 4 names battle 59, which has no entry, so it works with
  // the records 58 left behind and sends 00 01. Placed right after the row for 57 it would send 01
  // 03.
  const Case cases[] = {
      {"no war", 0, 0, "01 01 00 01 00 00", 0, 0, 0},
      {"battle value", 1, 0, "01 01 00 01 01 03", 0, 0, 0},
      {"hunter", 0, 1, "01 01 02 01 00 00", 0, 4321, 0},
      {"limit flag 1", 2, 0, "01 01 00 03 01 03", 57, 0, 1},
      {"limit flag 0", 3, 0, "01 01 00 03 00 01", 58, 0, 1},
      {"no limit entry keeps the last records", 4, 0, "01 01 00 03 00 01", 59, 0, 1},
      {"effect out of the table", 99, 7, "01 01 00 01 00 00", 0, 0, 0},
  };
  for (const Case& c : cases) {
    scene.RequestObjectBattle(c.effect, c.object);
    // Each round expects exactly one message, which holds because Sent empties the queue as it
    // returns it.
    const std::vector<std::string> sent = messages.Sent();
    ASSERT_EQ(sent.size(), 1u) << c.name;
    const std::string& m = sent[0];
    // Layout of the 28 bytes: type at 0, four zero bytes, the six request bytes at 5 to 10, place
    // at 11, tag at 15, effect at 19 and item at 21. Bytes 23 to 27 are not compared.
    ASSERT_EQ(m.size(), 28u) << c.name;
    EXPECT_EQ(static_cast<uint8_t>(m[0]), 48) << c.name;
    EXPECT_EQ(m.substr(1, 4), std::string(4, '\0')) << c.name;
    std::string fields;
    for (size_t i = 5; i < 11; ++i)
      fields += Format(fields.empty() ? "%.2X" : " %.2X", static_cast<uint8_t>(m[i]));
    EXPECT_EQ(fields, c.bytes) << c.name;
    // Reads four bytes, lowest first. Going through uint8_t keeps bytes above 0x7F from being
    // sign-extended, and the top byte is widened before its shift so that it can't reach the sign
    // bit of an int. In the hunter row the bytes at 19 are 00 00 E1 10, which gives 0x10E10000;
    // the upper half is 0x10E1 = 4321.
    auto u32 = [&](size_t at) {
      return static_cast<uint32_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8 |
                                   static_cast<uint8_t>(m[at + 2]) << 16 |
                                   static_cast<uint32_t>(static_cast<uint8_t>(m[at + 3])) << 24);
    };
    EXPECT_EQ(u32(11), static_cast<uint32_t>(c.place)) << c.name;
    // The server and the director must get the same tag, so the sent one is compared with the
    // request the director holds.
    EXPECT_EQ(u32(15), static_cast<uint32_t>(director.request.RandomTag)) << c.name;
    EXPECT_EQ(u32(19) & 0xFFFF, static_cast<uint32_t>(c.effect)) << c.name;
    EXPECT_EQ(u32(19) >> 16, c.item) << c.name;
    // The flag has to be written on every request, not just raised: the last row follows one that
    // set it to 1 and expects 0.
    EXPECT_EQ(scene.EventBattle, c.eventBattle) << c.name;
  }
  EXPECT_EQ(director.limits[0], 0xBB);  // the last entry read was 58's
}

TEST_F(BattleSetupTest, LimitArchiveEntriesDamageAndAbsence) {
  TBattleLimits limits{};
  // The 7s are a mark: a load that fails must leave the caller's buffer as it was.
  limits.fill(7);
  EXPECT_FALSE(LoadBattleLimits("\\rol\\57.xxx", limits));
  EXPECT_FALSE(FileExists(root.Dir() / "rol/Lim.mrg")) << "a missing archive is not created";
  EXPECT_EQ(limits[0], 7);

  // Entry 60 has 51 bytes, too few to supply index 51, which is read back from entry 57 below.
  WriteLimits({{"57", MakeBattleLimitRecords(1, 0xAA)}, {"60", std::string(51, 'x')}});
  // The path serves only to name the entry. Its folder plays no part, and the archive still comes
  // from the resource root.
  EXPECT_TRUE(LoadBattleLimits("C:\\game\\rol\\57.xxx", limits));
  EXPECT_EQ(limits[16], 1);
  EXPECT_EQ(limits[51], 0xAA);
  limits.fill(7);
  EXPECT_FALSE(LoadBattleLimits("\\rol\\60.xxx", limits)) << "an entry short of both records";
  EXPECT_FALSE(LoadBattleLimits("\\rol\\61.xxx", limits));
  EXPECT_EQ(limits[0], 7);

  root.Dir().Write("rol/Lim.mrg", std::string(40, '\xFF'));
  EXPECT_FALSE(LoadBattleLimits("\\rol\\57.xxx", limits)) << "a damaged archive";
  EXPECT_EQ(limits[0], 7);

  struct Case {
    const char* path;
    const char* name;
  };
  // The name runs from the last backslash to the last dot after it. "a.b.xxx" therefore keeps
  // "a.b", the dot in the folder "x.y" cuts nothing, and ".xxx" leaves an empty name.
  for (const Case& c : {Case{"\\rol\\57.xxx", "57"}, Case{"root\\rol\\a.b.xxx", "a.b"}, Case{"57", "57"},
                        Case{"x.y\\57", "57"}, Case{"\\rol\\.xxx", ""}}) {
    EXPECT_EQ(BattleLimitEntryName(c.path), c.name) << c.path;
  }
}

TEST(ArenaFiles, RecordsNamesAndDamagedFiles) {
  const std::string file = MakeArenaFile({{1, 10, 20, 99}, {0, 5, 5}, {255, 250, 251}}, 2);
  std::vector<TArenaPiece> pieces =
      ParseArenaFile(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  // Three records give two pieces, because a record of kind 0 is an empty place. The fourth byte
  // of a record, 99 in the first, does not reach the piece.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].kind, 1);
  EXPECT_EQ(pieces[0].x, 10);
  EXPECT_EQ(pieces[0].y, 20);
  EXPECT_EQ(pieces[1].kind, 255);

  // A short file is read as far as it goes (a cut record is empty); bytes past 12,000 are not records.
  std::string cut = MakeArenaFile({{3, 1, 2}, {4, 3, 4}});
  // Seven bytes are one whole record of four and three bytes of the next. The second is dropped
  // although its kind, x and y are all there.
  cut.resize(7);
  EXPECT_EQ(ParseArenaFile(reinterpret_cast<const uint8_t*>(cut.data()), cut.size()).size(), 1u);
  // The appended bytes would be a valid piece of kind 5 at 1,1 if they lay within the file's
  // normal length.
  std::string longer = MakeArenaFile({}) + std::string("\x05\x01\x01\x00", 4);
  EXPECT_TRUE(ParseArenaFile(reinterpret_cast<const uint8_t*>(longer.data()), longer.size()).empty());

  struct Case {
    int32_t kind, group;
    const char* name;
  };
  // The kind picks the file family and the last digit of the group its number: 9605 gives 5, 19203
  // gives 3. Kinds 13 and 3 have no file and get an empty name.
  for (const Case& c : {Case{15, 9602, "dat\\Bomb2.dat"}, Case{11, 9605, "dat\\NpcRace5.dat"},
                        Case{12, 19203, "dat\\NpcRace3.dat"}, Case{13, 9601, ""}, Case{3, 9601, ""}}) {
    EXPECT_EQ(ArenaFileName(c.kind, c.group), c.name) << c.kind << " " << c.group;
  }
}

TEST(ArenaGroups, HeadquartersAliases) {
  struct Case {
    int32_t kind, group, arena;
  };
  // How an alias is read depends on the kind: 999912 becomes 9602 for kind 11 but stays as it is
  // for kind 12. Kind 13 also shortens 13600 to 136. A group that matches no rule for its kind
  // passes through unchanged.
  for (const Case& c :
       {Case{13, 999901, 9601}, Case{13, 999903, 9603}, Case{13, 13600, 136}, Case{13, 999911, 999911},
        Case{11, 999912, 9602}, Case{15, 999914, 9604}, Case{15, 999915, 9605}, Case{12, 999902, 9602},
        Case{12, 999912, 999912}, Case{11, 5000, 5000}, Case{4, 999901, 999901}}) {
    EXPECT_EQ(RaceArenaGroup(c.kind, c.group), c.arena) << c.kind << " " << c.group;
  }
}

TEST_F(BattleSetupTest, ARaceBattleLaysOutItsArenaSeatsAndOpponent) {
  // Group 999902 is first resolved to 9602, and kind 15 then reads the Bomb file with number 2, so
  // this is the file the call below must find.
  root.Dir().Write("dat/Bomb2.dat", MakeArenaFile({{7, 3, 4}, {8, 5, 6}}, 1));
  shell.seats[0] = {.value = 11, .column = 3, .row = 2};
  shell.seats[4] = {.value = 12, .column = 251, .row = 1};
  shell.seats[5] = {.value = 13, .column = 252, .row = 1};  // off the grid
  objects.At(7)->Name = "a very long name of an opponent";
  // The closing 7 is used twice: as the opponent's effect number and as the index of the map
  // object that lends its name.
  scene.PrepareRaceBattle(2123456789, true, 5, 2, 15, 66, 1, 999902, 77, 7);
  EXPECT_EQ(housing.log,
            (std::vector<std::string>{"floor 9602", "piece 7 3,4", "piece 8 5,6", "fixed", "grid"}));
  ASSERT_EQ(director.setUps, 1);
  const TBattleSetUp& s = director.setUp;
  EXPECT_TRUE(s.SideFlag);
  EXPECT_EQ(s.OpponentGroup, 9602);
  EXPECT_EQ(s.ValueJ, 77);
  ASSERT_EQ(s.Seats.size(), 2u);
  // A cell is row * 252 + column, here 507. Column 251 is the last that fits; 252 would run into
  // the next row, so that seat is left out.
  EXPECT_EQ(s.Seats[0].Cell, 2 * 252 + 3);
  EXPECT_EQ(s.Seats[1].Cell, 252 + 251);
  EXPECT_TRUE(s.MultiSeat);
  EXPECT_TRUE(s.Sides[0].Present && s.Sides[1].Present);
  EXPECT_EQ(s.Sides[1].ValueG, 66);
  ASSERT_EQ(s.Enemies.size(), 1u);
  // The raised id, 2223456789, is beyond the int32_t range. Adding as unsigned lets it wrap, and
  // it is stored as -2071510507.
  EXPECT_EQ(s.Enemies[0].Id, static_cast<int32_t>(2123456789u + 100000000u));
  // The number is the last five digits of the id.
  EXPECT_EQ(s.Enemies[0].Number, 56789);
  EXPECT_EQ(s.Enemies[0].EffectNumber, 7);
  // The name is cut after 20 characters, the trailing space included.
  EXPECT_EQ(s.Enemies[0].Name, "a very long name of ");
  EXPECT_EQ(s.Enemies[0].Count, 1);

  // A headquarters battle has only the fixed pieces; scripted values H take no opponent slot.
  housing.log.clear();
  scene.PrepareRaceBattle(5, false, 0, 0, 13, 0, 6, 999901, 0, 0);
  EXPECT_EQ(housing.log, (std::vector<std::string>{"floor 9601", "fixed", "grid"}));
  EXPECT_TRUE(director.setUp.Enemies.empty());
  // The shell still holds the seats filled in above, so seat entries alone do not make a battle
  // multi-seat.
  EXPECT_FALSE(director.setUp.MultiSeat);
  // A missing arena file is an empty arena.
  housing.log.clear();
  scene.PrepareRaceBattle(5, false, 0, 0, 11, 0, 1, 9603, 0, 0);
  EXPECT_EQ(housing.log, (std::vector<std::string>{"floor 9603", "fixed", "grid"}));
}

TEST_F(BattleSetupTest, AnEventBattleTakesTheWarsSidesAndOpponents) {
  TLir_War& war = pack.EffectTable->At(2)->War;
  war.BattleParam = 9;
  war.UseBattleValue = 1;
  war.BattleValue = 1234;
  // 65536 is one more than 16 bits can hold and leaves no trace; the later entry with the same tag
  // supplies the 40000.
  war.Options = {{.Tag = 1, .Value16 = 300}, {.Tag = 2, .Value1 = 65536}, {.Tag = 2, .Value1 = 40000}};
  war.Settings = {{.Tag = 1, .Value16 = 5},
                  {.Tag = 2, .Value1 = 256},
                  {.Tag = 3, .Value1 = 65535},
                  {.Tag = 4, .Value2 = 255, .Value3 = 256},
                  {.Tag = 5, .Value16 = 8, .Value1 = -3}};
  // The third byte is the opponent's count: 3 and 6 here, which add up to the total of 9.
  war.Enemies = {{.Number = 11, .Name = "first", .Bytes = {1, 2, 3}},
                 {.Number = 12, .Name = "second", .Bytes = {4, 5, 6}}};
  scene.PrepareEventBattle(900, 2, 44, 1, 1, 5000, 4, 66, 1, 0);
  const TBattleSetUp& s = director.setUp;
  EXPECT_TRUE(s.SideFlag);
  EXPECT_EQ(s.EffectNumber, 2);
  EXPECT_EQ(s.Sides[0].Value, 300);
  EXPECT_EQ(s.Sides[0].SecondValue, 40000);
  EXPECT_EQ(s.Sides[1].Value, 5);
  EXPECT_EQ(s.Sides[1].Byte, 0) << "256 does not fit the byte";
  EXPECT_EQ(s.Sides[1].Word, 65535);
  EXPECT_EQ(s.Sides[1].PairFirst, 0) << "a pair with a value above 255 is not taken";
  EXPECT_EQ(s.Sides[1].TagValue, 8);
  EXPECT_EQ(s.Sides[1].TagLong, -3);
  EXPECT_EQ(s.Sides[1].ValueG, 66);
  EXPECT_EQ(s.BattleParam, 9);
  EXPECT_EQ(s.BattleValue, 1234);
  ASSERT_EQ(s.Enemies.size(), 2u);
  EXPECT_EQ(s.Enemies[1].Number, 12);
  EXPECT_EQ(s.Enemies[1].Count, 6);
  EXPECT_EQ(s.EnemyTotal, 9);
  EXPECT_EQ(s.ValueJ, 44);

  // Kinds outside 1, 4, 8 and 12 take neither the parameter nor opponents; effects from 3200 are ignored.
  scene.PrepareEventBattle(900, 2, 44, 1, 0, 5000, 3, 66, 1, 0);
  EXPECT_FALSE(director.setUp.SideFlag);
  EXPECT_TRUE(director.setUp.Enemies.empty());
  EXPECT_EQ(director.setUp.BattleParam, 0);
  // The director still holds the set-up of the call before, so an ignored call can be seen only by
  // the count standing still.
  const int before = director.setUps;
  scene.PrepareEventBattle(900, 3200, 44, 1, 0, 5000, 4, 66, 1, 0);
  EXPECT_EQ(director.setUps, before);
}

TEST_F(BattleSetupTest, EventBattleFollowUpsAndTheBusyState) {
  pack.EffectTable->At(1)->War.WinEventNo = 40;
  pack.EffectTable->At(1)->War.LoseEventNo = 41;
  struct Case {
    const char* name;
    int32_t effect, valueH, group;
    bool follower;
    uint8_t wait;
    int32_t lose;
    const char* sent;  // the window-state byte sent, "" for none
    size_t times = 1;
  };
  // Group 100 lies outside the special groups; 5601, 5650 and 5708 lie inside. Value 5 keeps its
  // follow-ups inside and loses them outside, and value 6 loses them even inside. A follower still
  // has the lose event recorded as 41 but neither waits nor sends a window state.
  const Case cases[] = {
      {"plain battle with follow-ups", 1, 1, 100, false, 1, 41, "busy"},
      {"plain battle without", 0, 1, 100, false, 0, -1, "free"},
      {"team follower waits for nothing", 1, 1, 100, true, 0, 41, ""},
      {"scripted value outside the groups", 1, 5, 100, false, 0, -1, "free"},
      // Told once by the group rule and once more by the general one.
      {"scripted value in the groups", 1, 5, 5601, false, 1, 41, "busy", 2},
      {"value 6 in the groups", 1, 6, 5708, false, 0, -1, "free"},
      {"no follow-ups in the groups", 0, 8, 5650, false, 0, -1, "free"},
  };
  for (const Case& c : cases) {
    pack.BattleWinEventNo = pack.BattleLoseEventNo = -1;
    // 7 is neither of the expected results, so a wait flag that was never written would fail the
    // check.
    pack.FWaitResult = 7;
    actors.follower = c.follower;
    scene.PrepareEventBattle(1, c.effect, 0, 0, 0, c.group, 3, 0, c.valueH, 1);
    EXPECT_EQ(pack.FWaitResult, c.wait) << c.name;
    EXPECT_EQ(pack.BattleLoseEventNo, c.lose) << c.name;
    const std::vector<std::string> sent = messages.Sent();
    const std::string expected = c.sent;
    // This has to come before the count check, since times stays 1 even in the row that expects no
    // message.
    if (expected.empty()) {
      EXPECT_TRUE(sent.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(sent.size(), c.times) << c.name;
    for (const std::string& m : sent) {
      EXPECT_EQ(m, std::string("\x24\x05", 2) + (expected == "busy" ? '\x02' : '\x01')) << c.name;
    }
  }
}

TEST_F(BattleSetupTest, LeavingTheDirectorFinishesTheHeadEffect) {
  scene.AddEffect(nullptr)->Kind = 2;
  scene.AddEffect(nullptr)->Kind = 5;
  scene.EffectBusy = 1;
  scene.BattleWait = 1;
  scene.LeaveBattleDirector();
  // Only the head, kind 2, is removed; the effect behind it moves up. With the busy flag cleared
  // as well, the queue is free to run it.
  ASSERT_EQ(scene.Effects.size(), 1u);
  EXPECT_EQ(scene.Effects[0]->Kind, 5);
  EXPECT_EQ(scene.EffectBusy, 0);
  EXPECT_EQ(scene.BattleWait, 0);
}

}  // namespace
