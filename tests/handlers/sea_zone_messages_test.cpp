// The sea headquarters zone: the facility list of 194/1 (numbered from 1, at most 1000, the water gates'
// passage by the own side, the marker made), and the fight of 188/82-90 on the facility table and the
// sea-scene manager; numbers outside the loaded facilities are skipped, number 0 and cut records end the
// message.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/sea_zone_facilities.h"
#include "handlers/sea_zone_messages.h"
#include "hud/command_menu.h"
#include "services/sea_services.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/null_sea_services.h"
#include "support/scoped_global.h"
#include "support/seazone_records.h"
#include "support/world_handler_test.h"

namespace {

constexpr uint8_t kZoneFamily = 188;
constexpr uint8_t kHeadquarters = 194;

// Stands in for the sea scene and writes each action as a line with its coordinates, so the tests
// can check both the order of effects and the offsets worked out for them. The two questions,
// about the ship manager and the own side, are answered from fields and leave no line.
class SeaZoneRecorder : public TNullSeaServices {
 public:
  bool ShipManagerPresent() override { return managerPresent; }
  void EnsureCannonBalls() override { calls.push_back("balls"); }
  void LaunchCannonBall(int32_t kind, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override {
    calls.push_back(Format("ball %d %d,%d>%d,%d", kind, fromX, fromY, toX, toY));
  }
  void StartBlast(int32_t kind, int32_t x, int32_t y) override {
    calls.push_back(Format("blast %d %d,%d", kind, x, y));
  }
  void AddFacilityEffect(int32_t slot, int32_t kind, int32_t effectSlot, int32_t x, int32_t y) override {
    calls.push_back(Format("fire %d/%d %d %d,%d", slot, effectSlot, kind, x, y));
  }
  void SetWaterGatePassage(int32_t mode, int32_t x, int32_t y) override {
    calls.push_back(Format("gate %d %d,%d", mode, x, y));
  }
  void ShowJumpingNumber(int32_t facility, int32_t value, int32_t x, int32_t y) override {
    calls.push_back(Format("number %d %d %d,%d", facility, value, x, y));
  }
  void MakeSeaZoneMarker() override { calls.push_back("marker"); }
  bool SetShipSide(int32_t shipId, uint8_t side) override {
    calls.push_back(Format("side %d %d", shipId, side));
    return true;
  }
  bool SetShipInFort(int32_t shipId, bool inside) override {
    calls.push_back(Format("fort %d %s", shipId, inside ? "in" : "out"));
    return true;
  }
  uint8_t OwnShipSide() override { return ownSide; }
  void ClearRequestedFort() override { calls.push_back("fort request cleared"); }

  bool managerPresent = true;
  uint8_t ownSide = 1;
  std::vector<std::string> calls;
};

// Gate 1, a tower, a fort, a small mine and the headquarters marker.
const std::vector<TFacilityFields> kZoneFacilities = {{20, 5344, 3000, 8000},
                                                      {40, 1000, 2000, 2000},
                                                      {30, 3000, 3100, 3000},
                                                      {60, 700, 800, 5},
                                                      {10, 7368, 3912, 50000}};

class SeaZoneMessagesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 9857);
    // The facility table is a global that outlives a test, so it is emptied before and after each
    // one.
    SeaZoneFacilities.Clear();
  }
  void TearDown() override {
    SeaZoneFacilities.Clear();
    WorldHandlerTest::TearDown();
  }
  void LoadZone(const std::vector<TFacilityFields>& facilities) {
    // The leading byte is the sub-code 1. A failed assertion here leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(Send(kHeadquarters, std::string(1, '\x01') + FacilityList(facilities)));
    // The gate and marker lines of loading are dropped, so a test that uses this helper sees just
    // what follows.
    sea.calls.clear();
  }
  std::vector<std::string> TakeCalls() { return std::exchange(sea.calls, {}); }

  NoticeRecordingHud hud;
  SeaZoneRecorder sea;
  // Declared after sea, and so gone before it; the same order holds for commands and its scope.
  ScopedGlobal<TSeaServices> seaScope{SeaServices, &sea};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
};

TEST_F(SeaZoneMessagesTest, TheFacilityListNumbersTheFacilitiesAndOpensTheGatesByTheOwnSide) {
  sea.ownSide = 2;
  ASSERT_TRUE(Send(kHeadquarters, std::string(1, '\x01') + FacilityList(kZoneFacilities)));
  // Of the five facilities just the gate produces a passage line, and the marker is made once,
  // after the list has been worked through.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"gate 1 5344,3000", "marker"}));
  // The list is kept without the sub-code byte, in the form a later reload reads.
  EXPECT_EQ(commands.seaZoneEquipment, FacilityList(kZoneFacilities)) << "kept for the editor and reloads";
  EXPECT_TRUE(commands.seaZoneLoaded);
  ASSERT_EQ(SeaZoneFacilities.Count(), 5);
  const Tmav_SeaZoneEqu& gate = *SeaZoneFacilities.Find(1);
  EXPECT_EQ(gate.name, GB("水闸门"));
  // The gate was listed with durability 8000, so this maximum is not taken from the record.
  EXPECT_EQ(gate.maxDurability, 10000);
  EXPECT_EQ(gate.gate, 1);
  EXPECT_EQ(gate.picture, 41195);
  EXPECT_NE(gate.jumper, nullptr);
  EXPECT_EQ(SeaZoneFacilities.Find(3)->picture, 41202);
  EXPECT_EQ(SeaZoneFacilities.Find(4)->picture, 41194);
  // Without a jumper the small mine has nothing to show numbers with, which is why the fight below
  // expects none for it.
  EXPECT_EQ(SeaZoneFacilities.Find(4)->jumper, nullptr);
  EXPECT_EQ(SeaZoneFacilities.Find(5)->maxDurability, 50000);
  EXPECT_EQ(SeaZoneFacilities.Find(6), nullptr);

  // The second list replaces the first and numbers from 1 again; the other side passes in mode 2.
  sea.ownSide = 1;
  // LoadZone discards the calls, so a list with the same gate is sent once more below to see its
  // passage line.
  LoadZone({{40, 10, 20, 100}, {20, 4816, 50, 0}});
  ASSERT_EQ(SeaZoneFacilities.Count(), 2);
  EXPECT_EQ(SeaZoneFacilities.Find(1)->kind, 40);
  EXPECT_EQ(SeaZoneFacilities.Find(2)->gate, 2);
  // This gate is listed with durability 0 and gets the picture that the first gate gets when the
  // fight brings it down to 0.
  EXPECT_EQ(SeaZoneFacilities.Find(2)->picture, 41199);
  ASSERT_TRUE(Send(kHeadquarters, std::string(1, '\x01') + FacilityList({{20, 4816, 50, 0}})));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"gate 2 4816,50", "marker"}));
}

TEST_F(SeaZoneMessagesTest, ListsThatLoadNothingKeepTheFacilities) {
  LoadZone(kZoneFacilities);
  // The cut leaves the two count bytes, three whole records of nine bytes and four bytes of the
  // fourth, while the count still says five.
  const std::string cutList = FacilityList(kZoneFacilities).substr(0, 2 + 9 * 3 + 4);
  struct Case {
    const char* name;
    std::string list;
    bool managerPresent;
    bool read;
  } cases[] = {
      {"count 0", FacilityList({}), true, true},
      {"no sea-scene manager", FacilityList({{40, 1, 1, 1}}), false, true},
      {"a count the body cannot hold", cutList, true, false},
      {"no count", "", true, false},
  };
  for (const Case& c : cases) {
    // The flag is set for every row, so the row without a manager does not affect the rows after
    // it.
    sea.managerPresent = c.managerPresent;
    // Two kinds of failure to load are kept apart: a well-formed list with nothing to do still
    // counts as read, while a list shorter than its count does not. In both cases the old table
    // must stay, so it may not be cleared before the new list is known to load.
    EXPECT_EQ(Send(kHeadquarters, std::string(1, '\x01') + c.list), c.read) << c.name;
    EXPECT_EQ(SeaZoneFacilities.Count(), 5) << c.name;
    EXPECT_TRUE(TakeCalls().empty()) << c.name;
  }
}

TEST_F(SeaZoneMessagesTest, AListAboveAThousandFacilitiesKeepsTheFirstThousand) {
  std::vector<TFacilityFields> many(1001, TFacilityFields{50, 1, 2, 3});
  // The one entry past the limit has another kind. Finding kind 50 at number 1000 shows that the
  // end of the list was dropped and not its start.
  many.back().kind = 40;
  LoadZone(many);
  EXPECT_EQ(SeaZoneFacilities.Count(), TSeaZoneFacilities::kSlots);
  EXPECT_EQ(SeaZoneFacilities.Find(1000)->kind, 50);
  EXPECT_EQ(SeaZoneFacilities.Find(1001), nullptr);
}

// The rows are one continuing fight and depend on their order: the tower's shot at 1500,1600 fixes
// where its later impacts burn, whatever point the impact record carries. Numbers in the messages
// count from 1 and effect slots from 0, so facility 2 burns in slot 1.
TEST_F(SeaZoneMessagesTest, ShotsImpactsAndDamageReachTheFacilitiesAndTheSeaScene) {
  LoadZone(kZoneFacilities);
  // Facility 2 is the tower at (1000, 2000); a first shot sets the point its shells land on.
  const HandlerCase cases[] = {
      {"marker fires",
       TFamilyBody(82).Word(10000).Word(500).Word(600).Bytes(),
       {},
       {"balls", "ball 13 7368,3912>500,600", "blast 1 7368,3912"}},
      {"a tower fires from above its anchor (its ball in its own ball manager) and remembers its target; "
       "a gate and a number past the table do not fire",
       TFamilyBody(82).Word(2).Word(1500).Word(1600).Word(1).Word(9).Word(9).Word(6).Word(9).Word(9).Bytes(),
       {},
       {"fire 1/0 1 985,1890"}},
      {"marker impacts, large then small",
       TFamilyBody(83)
           .Word(10000)
           .Word(500)
           .Word(600)
           .Byte(2)
           .Word(10000)
           .Word(500)
           .Word(600)
           .Byte(3)
           .Bytes(),
       {},
       {"blast 2 390,440", "blast 15 445,520"}},
      {"tower impacts burn where it aimed, in the tower's explosion slot",
       TFamilyBody(83)
           .Word(2)
           .Word(0)
           .Word(0)
           .Byte(1)
           .Word(2)
           .Word(0)
           .Word(0)
           .Byte(0)
           .Word(9)
           .Word(0)
           .Word(0)
           .Byte(1)
           .Bytes(),
       {},
       {"fire 1/1 2 1370,1445", "fire 1/1 15 1470,1535"}},
      {"durability: the gate at 0 opens, the mine shows no number",
       TFamilyBody(84).Word(1).Long(0).Word(4).Long(0).Word(3).Long(4500).Bytes(),
       {},
       {"gate 0 5344,3000", "number 1 0 5344,3000", "number 3 4500 3000,3100"}},
      {"destroyed", TFamilyBody(85).Word(3).Bytes(), {}, {"fire 2/1 16 2934,2970"}},
      {"fort refused as too far",
       TFamilyBody(87).Byte(2).Bytes(),
       {GB("距离太远或碉堡空间已满无法进入")},
       {"fort request cleared"}},
      {"other refusals do nothing", TFamilyBody(87).Byte(1).Bytes(), {}, {}},
      {"fort occupants",
       TFamilyBody(88).Long(77).Byte(1).Long(78).Byte(2).Long(79).Byte(3).Bytes(),
       {},
       {"fort 77 in", "fort 78 out"}},
      {"bombard",
       TFamilyBody(89).Word(1000).Word(1000).Bytes(),
       {},
       {"balls", "blast 2 900,840", "blast 16 940,880"}},
      {"score", TFamilyBody(90).Long(-5).Bytes(), {}, {"number 0 -5 7312,3814"}},
  };
  for (const HandlerCase& c : cases) {
    // Effects are drawn at offsets from the point concerned: the large marker impact at 500,600
    // starts at 500 - 110 = 390 and 600 - 160 = 440, and the tower's at 1500 - 130 = 1370 and 1600
    // - 155 = 1445. A record for facility 9 is passed over and the message still counts as read.
    EXPECT_TRUE(Send(kZoneFamily, c.body)) << c.name;
    EXPECT_EQ(TakeCalls(), c.calls) << c.name;
    // Notices are kept by the HUD apart from the sea journal. They are taken in every row, so a
    // text from one row cannot show up in the next.
    std::vector<std::string> notices = std::exchange(hud.notices, {});
    EXPECT_EQ(notices, c.notices) << c.name;
  }
  ASSERT_NE(SeaZoneFacilities.Find(2)->ballManager, nullptr);
  // The tower's shell left no line in the journal because it went to the facility's own ball
  // manager, so it is checked there.
  EXPECT_EQ(SeaZoneFacilities.Find(2)->ballManager->ballMark, 1);
  EXPECT_EQ(SeaZoneFacilities.Find(1)->picture, 41199);
  // Destroying the fort changed its picture but left the durability at the 4500 set by the earlier
  // row.
  EXPECT_EQ(SeaZoneFacilities.Find(3)->durability, 4500);
  EXPECT_EQ(SeaZoneFacilities.Find(3)->picture, 41203) << "destroyed after its durability";
  // At durability 0 the mine is no longer drawn, whereas the gate changes to another picture.
  EXPECT_EQ(SeaZoneFacilities.Find(4)->picture, 0);
}

TEST_F(SeaZoneMessagesTest, NumberZeroAndCutRecordsEndTheMessageAfterTheRecordsBefore) {
  LoadZone(kZoneFacilities);
  const std::string cases[] = {
      TFamilyBody(84).Word(3).Long(100).Word(0).Long(5).Bytes(),
      TFamilyBody(84).Word(3).Long(100).Word(1).Word(0).Bytes(),
      TFamilyBody(82).Word(0).Word(1).Word(1).Bytes(),
      TFamilyBody(83).Word(10000).Word(1).Word(1).Bytes(),
      TFamilyBody(85).Word(0).Bytes(),
      TFamilyBody(86).Long(5).Bytes(),
      TFamilyBody(89).Word(1).Bytes(),
      TFamilyBody(90).Word(1).Bytes(),
  };
  // A record is applied only when it is complete. In the second body the gate's new durability has
  // two of its four bytes, so the gate keeps 8000, while the fort's 100 from the record before
  // stays in force.
  for (const std::string& body : cases) EXPECT_FALSE(Send(kZoneFamily, body)) << ToHex(body);
  EXPECT_EQ(SeaZoneFacilities.Find(3)->durability, 100);
  EXPECT_EQ(SeaZoneFacilities.Find(1)->durability, 8000);
}

TEST_F(SeaZoneMessagesTest, TheOwnShipsSideLoadsTheKeptFacilitiesAgain) {
  LoadZone(kZoneFacilities);
  // The table is emptied but the list kept by the command form is not, so facilities can come back
  // only from that copy.
  SeaZoneFacilities.Clear();
  sea.ownSide = 2;
  // Ship 55 is not the own ship and just gets its side. The own id in the second record is what
  // starts the reload, after the new side has been set.
  ASSERT_TRUE(Send(kZoneFamily, TFamilyBody(86).Long(55).Byte(1).Long(kWorldOwnId).Byte(2).Bytes()));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"side 55 1", Format("side %d 2", kWorldOwnId),
                                                   "gate 1 5344,3000", "marker"}));
  EXPECT_EQ(SeaZoneFacilities.Count(), 5);
  // Without a kept list there is nothing to load.
  commands.seaZoneEquipment.clear();
  SeaZoneFacilities.Clear();
  // The message counts as read even though there is no list to load.
  ASSERT_TRUE(Send(kZoneFamily, TFamilyBody(86).Long(kWorldOwnId).Byte(1).Bytes()));
  EXPECT_EQ(SeaZoneFacilities.Count(), 0);
}

}  // namespace
