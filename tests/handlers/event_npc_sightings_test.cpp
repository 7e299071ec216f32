// Event NPC sightings, switches, guard posts, appearance notices and the wandering NPC: the tables the
// NPC visibility rules read are kept, and the NPCs of the own map are moved, shown and hidden at once;
// a post number outside 1..24 ends the message with the posts before it kept.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/npcs/event_places.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "common/format.h"
#include "hud/control_form.h"
#include "scene/npc_data.h"
#include "services/actor_services.h"
#include "services/npc_services.h"
#include "shell/npc_live_services.h"
#include "support/family_body.h"
#include "support/npc_file_writer.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

class SightingGmActors : public TNullActorServices {
 public:
  bool GmFlag() override { return gm; }
  bool gm = false;
};

class EventNpcSightingsTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1000);
    panel = std::make_unique<Tqo_ControlForm>();
    installedPanel.emplace(qo_ControlForm, panel.get());
    ASSERT_NE(qo_PlayerManager, nullptr);
  }
  void TearDown() override {
    installedPanel.reset();
    WorldHandlerTest::TearDown();
  }
  // An NPC of the number standing at (x, y), hidden.
  Tqo_NPC& AddNpc(int32_t number, int32_t x, int32_t y) {
    Tqo_NPC& npc = *qo_NPCManager->At(qo_NPCManager->Add(1, number, ""));
    npc.X = npc.HomeX = x;
    npc.Y = npc.HomeY = y;
    npc.Visible = 0;
    return npc;
  }
  bool Send50(const TFamilyBody& body) { return Send(50, body.Bytes()); }
  static TFamilyBody Sighting(uint32_t number, uint16_t x, uint16_t y, uint8_t kind) {
    return TFamilyBody(18).Long(number).Word(x).Word(y).Byte(kind);
  }
  TEventFigure& Slot(size_t slot) { return qo_PlayerManager->EventFigures[slot]; }

  NoticeRecordingHud hud{true};
  std::unique_ptr<Tqo_ControlForm> panel;
  std::optional<ScopedGlobal<Tqo_ControlForm>> installedPanel;
};

bool SameSighting(const TEventFigure& a, const TEventFigure& b) {
  return a.figureId == b.figureId && a.check == b.check && a.x == b.x && a.y == b.y;
}

// A sighting finds its position by the point alone: no two positions may share one, and every map named
// by the notices holds its twenty.
TEST(EventPlaces, EveryEventPositionHasItsOwnPointAndEachCityMapTwenty) {
  std::set<std::pair<int32_t, int32_t>> points;
  std::map<int32_t, int> perMap;
  for (const TEventPlace& place : kEventPositions) {
    EXPECT_TRUE(points.insert({place.x, place.y}).second) << place.x << "," << place.y;
    ++perMap[place.map];
    EXPECT_FALSE(EventMapName(place.map).empty()) << place.map;
    EXPECT_EQ(FindEventPosition(place.x, place.y), &place);
  }
  EXPECT_EQ(perMap.size(), 13u);
  for (const auto& [map, count] : perMap) EXPECT_EQ(count, 20) << map;
  EXPECT_EQ(FindEventPosition(0, 0), nullptr);
}

TEST_F(EventNpcSightingsTest, ASightingFillsTheNpcsSlotAndShowsItOnTheOwnMapAndLeavingFreesIt) {
  // Position 1 lies at (400, 400) on map 1000, the own map; position 21 at (405, 405) on map 2000.
  ASSERT_EQ(kEventPositions[0].map, 1000);
  ASSERT_EQ(kEventPositions[20].map, 2000);
  Tqo_NPC& npc = AddNpc(59013, 10, 10);
  ASSERT_TRUE(Send50(Sighting(59013, 400, 400, 1)));
  EXPECT_TRUE(SameSighting(Slot(7), {59013, 1000, 400, 400}));
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(npc.X, 400);
  EXPECT_EQ(npc.HomeY, 400);

  // A move only moves; a leave frees the slot and hides the NPC.
  ASSERT_TRUE(Send50(Sighting(59013, 500, 400, 3)));
  EXPECT_EQ(npc.X, 500);
  EXPECT_EQ(npc.Visible, 1);
  ASSERT_TRUE(Send50(Sighting(59013, 400, 400, 2)));
  EXPECT_TRUE(SameSighting(Slot(7), {}));
  EXPECT_EQ(npc.Visible, 0);

  // Every number outside the two ranges takes slot 0; another map changes only the table.
  ASSERT_TRUE(Send50(Sighting(59007, 405, 405, 1)));
  EXPECT_TRUE(SameSighting(Slot(0), {59007, 2000, 405, 405}));
  Tqo_NPC& other = AddNpc(59016, 1, 1);
  ASSERT_TRUE(Send50(Sighting(59016, 405, 405, 1)));
  EXPECT_TRUE(SameSighting(Slot(10), {59016, 2000, 405, 405}));
  EXPECT_EQ(other.Visible, 0);
  EXPECT_EQ(other.X, 1);
}

TEST_F(EventNpcSightingsTest, ALeaveFreesItsSlotEvenAtAnUnlistedPointAndCutRecordsReadZeros) {
  qo_PlayerManager->EventFigures[3] = {59003, 1000, 7, 9};
  ASSERT_TRUE(Send50(Sighting(59003, 7, 9, 2)));
  EXPECT_TRUE(SameSighting(Slot(3), {}));
  // Unlisted points store nothing; a record cut after its x reads y 0 and kind 0, a point nowhere listed.
  ASSERT_TRUE(Send50(Sighting(59001, 7, 9, 1)));
  TFamilyBody cut = Sighting(59002, 400, 400, 1);
  cut.Long(59004).Word(400);
  ASSERT_TRUE(Send50(cut));
  EXPECT_TRUE(SameSighting(Slot(1), {}));
  EXPECT_TRUE(SameSighting(Slot(2), {59002, 1000, 400, 400}));
  EXPECT_TRUE(SameSighting(Slot(4), {}));
}

TEST_F(EventNpcSightingsTest, SwitchedNpcsChangeTheirSwitchAndShowOnlyOnTheirOwnMap) {
  own->SetSceneId(9151);
  Tqo_NPC& npc = AddNpc(59010, 0, 0);
  ASSERT_TRUE(Send50(TFamilyBody(20).Long(59010).Long(59004).Long(59011)));
  EXPECT_EQ(qo_PlayerManager->EventPlaceFlags[6], 1);
  EXPECT_EQ(qo_PlayerManager->EventPlaceFlags[0], 0) << "59004 is never switched";
  EXPECT_EQ(npc.Visible, 1);
  ASSERT_TRUE(Send50(TFamilyBody(19).Long(59010)));
  EXPECT_EQ(qo_PlayerManager->EventPlaceFlags[6], 0);
  EXPECT_EQ(npc.Visible, 0);

  own->SetSceneId(1000);
  ASSERT_TRUE(Send50(TFamilyBody(20).Long(59010).Long(59005)));
  EXPECT_EQ(qo_PlayerManager->EventPlaceFlags[6], 1);
  EXPECT_EQ(qo_PlayerManager->EventPlaceFlags[1], 1);
  EXPECT_EQ(npc.Visible, 0);
}

TEST_F(EventNpcSightingsTest, GuardPostsAreClearedThenMannedAndABadPostEndsTheMessage) {
  own->SetSceneId(2885);
  Tqo_NPC& first = AddNpc(56660, 200, 1740);  // post 1
  Tqo_NPC& fifth = AddNpc(56661, 860, 1420);  // post 5
  first.Visible = 1;
  panel->contestEvent.guardCounts.fill(9);
  ASSERT_TRUE(Send50(TFamilyBody(21).Byte(5).Word(3)));
  std::array<uint16_t, 24> expected{};
  expected[4] = 3;
  EXPECT_EQ(panel->contestEvent.guardCounts, expected);
  EXPECT_EQ(first.Visible, 0);
  EXPECT_EQ(fifth.Visible, 1);

  // The live NPC services answer the visibility rule from the counts.
  InstallLiveNpcServices();
  EXPECT_EQ(NpcServices->BoardCount(5), 3);
  EXPECT_EQ(NpcServices->BoardCount(25), 0);
  RemoveLiveNpcServices();

  ASSERT_TRUE(Send50(TFamilyBody(21)));
  EXPECT_EQ(panel->contestEvent.guardCounts, (std::array<uint16_t, 24>{}));
  EXPECT_EQ(fifth.Visible, 0);

  EXPECT_FALSE(Send50(TFamilyBody(21).Byte(2).Word(7).Byte(25).Word(1).Byte(3).Word(1)));
  EXPECT_EQ(panel->contestEvent.guardCounts[1], 7);
  EXPECT_EQ(panel->contestEvent.guardCounts[2], 0);

  // Elsewhere only the counts change.
  own->SetSceneId(1000);
  ASSERT_TRUE(Send50(TFamilyBody(21).Byte(1).Word(2)));
  EXPECT_EQ(first.Visible, 0);
  EXPECT_EQ(panel->contestEvent.guardCounts[0], 2);
}

TEST_F(EventNpcSightingsTest, TheAppearanceNoticeNamesTheMapAndShiftsTheOuterRegions) {
  const NpcTable savedTable = NpcMainTable;
  NpcMainTable.Records[1] = PlainNpc(59013, GB("财神"));
  NpcMainTable.Count = 1;
  SightingGmActors actors;
  ScopedGlobal<TActorServices> installedActors(ActorServices, &actors);
  struct Case {
    uint16_t map, x, y;
    std::string place;
  };
  const std::vector<Case> cases{{4000, 100, 200, EventMapName(4000) + "12900,9800"},
                                {2000, 100, 200, EventMapName(2000) + "12900,200"},
                                {3000, 100, 200, EventMapName(3000) + "100,9800"},
                                {5000, 50000, 7, EventMapName(5000) + "10064,7"},
                                {1500, 1, 2, EventMapName(1000) + "1,2"},
                                {9351, 1, 2, EventMapName(9351) + "1,2"},
                                {12345, 1, 2, "1,2"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Send50(TFamilyBody(90).Word(59013).Word(c.map).Word(c.x).Word(c.y)));
    EXPECT_EQ(hud.TakeNotices(), "0 " + GB("财神") + " " + GB("出现在") + c.place + "|") << c.map;
  }
  EXPECT_FALSE(EventMapName(1000).empty());
  EXPECT_NE(EventMapName(9350), EventMapName(9351));

  actors.gm = true;
  ASSERT_TRUE(Send50(TFamilyBody(90).Word(1).Word(4000).Word(100).Word(200)));
  EXPECT_EQ(hud.TakeNotices(), "0  " + GB("出现在") + EventMapName(4000) + "12900,9800|1 ** 4000-100-200**|")
      << "an NPC without a definition has no name";
  EXPECT_FALSE(Send50(TFamilyBody(90).Word(59013).Word(4000).Word(100)));
  EXPECT_EQ(hud.TakeNotices(), "");
  NpcMainTable = savedTable;
}

TEST_F(EventNpcSightingsTest, TheWandererStandsAtItsPlaceOnTheOwnMapAndItsMapIsKeptElsewhere) {
  own->SetSceneId(3301);
  Tqo_NPC& wanderer = AddNpc(60375, 0, 0);
  ASSERT_TRUE(Send50(TFamilyBody(92).Byte(1)));
  EXPECT_EQ(panel->contestEvent.wandererMap, 3301);
  EXPECT_EQ(wanderer.Visible, 1);
  EXPECT_EQ(wanderer.X, 702);
  EXPECT_EQ(wanderer.HomeY, 808);

  struct Case {
    uint8_t place;
    int32_t map;
  };
  for (const Case& c : {Case{3, 3303}, Case{0, 0}, Case{25, 0}}) {
    wanderer.Visible = 1;
    ASSERT_TRUE(Send50(TFamilyBody(92).Byte(c.place)));
    EXPECT_EQ(panel->contestEvent.wandererMap, c.map) << int{c.place};
    EXPECT_EQ(wanderer.Visible, 0) << int{c.place};
  }
  // On a map without a place the NPC stays as it is.
  own->SetSceneId(1000);
  wanderer.Visible = 1;
  ASSERT_TRUE(Send50(TFamilyBody(92).Byte(24)));
  EXPECT_EQ(panel->contestEvent.wandererMap, 10704);
  EXPECT_EQ(wanderer.Visible, 1);
}

}  // namespace
