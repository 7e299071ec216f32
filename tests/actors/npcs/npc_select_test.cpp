// Choosing an NPC: the bytes and windows of the special NPCs, the selection gap, teams, fighting and
// composition pointers.
#include <gtest/gtest.h>

#include "actors/followers/group.h"
#include "actors/npcs/npc_fixture.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "support/hex_bytes.h"
#include "ui/cursor.h"

namespace {

// Checks what DoSelect does for different NPCs: the bytes it sends, the windows it opens and
// whether the NPC's own event runs. SelectWorld hooks NpcSceneLink.happen and notes the object
// number of each event, while the fixture's services record windows and messages. The tests set
// the world's state first, then place an NPC and select it, because the outcome depends on scene,
// items, team, pointer and time together. Expected messages are built with SelectBytes, with
// 16-bit values written low byte first.
std::string SelectBytes(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text += static_cast<char>(b);
  return text;
}

// Messages hold unprintable and zero bytes, so both sides are turned into hex before comparing,
// which keeps a failed check readable.
std::vector<std::string> SelectHex(const std::vector<std::string>& messages) {
  std::vector<std::string> hex;
  for (const std::string& m : messages) hex.push_back(ToHex(m));
  return hex;
}

// A world whose event hook records the objects whose events ran.
struct SelectWorld : NpcWorld {
  explicit SelectWorld(int32_t scene) : NpcWorld(scene) {
    // The lambda holds this world's address, so it may run only while the world lives.
    NpcSceneLink.happen = [this](int32_t objectNo, Tqo_NPC&) { events.push_back(objectNo); };
  }
  std::vector<int32_t> events;
};

TEST(NpcSelectTest, SpecialNpcsSendTheirBytesAndOpenTheirWindows) {
  struct Case {
    const char* what;
    int32_t scene;
    uint16_t id, object;
    std::set<int32_t> items;
    uint8_t eventSwitch, eventMode, battleMark;
    std::vector<std::string> sent;
    std::vector<std::string> opened;
    bool event;  // the NPC's own event still runs
  };
  // Faction NPC 60040 at home (200, 100): id 0xEA88, x 0x00C8, y 0x0064; scene 1301 is 0x0515.
  const std::vector<Case> cases{
      {"prize window", 8000, 39003, 200, {63057}, 0, 0, 0, {}, {"prize"}, false},
      {"no token", 8000, 39003, 200, {}, 0, 0, 0, {}, {}, false},
      {"choice pop-up", 8000, 39007, 199, {}, 0, 0, 0, {}, {"popup 2 251"}, false},
      {"camp battle report",
       1301,
       60040,
       1,
       {64548},
       1,
       3,
       0,
       {SelectBytes({49, 123, 0x88, 0xEA, 0xC8, 0, 0x64, 0})},
       {},
       true},
      {"camp battle report, battle under way", 1301, 60040, 1, {64548}, 1, 3, 1, {}, {}, true},
      {"faction report and camp battle",
       1301,
       60040,
       1,
       {51955},
       1,
       0,
       0,
       {SelectBytes({49, 51, 0x15, 0x05, 0xC8, 0, 0x64, 0, 0x88, 0xEA})},
       {"camp 60040 0"},
       true},
      {"leader npc in battle", 1301, 60029, 1, {51955}, 1, 0, 1, {}, {"camp 60029 5"}, true},
      {"event switch off", 1301, 60040, 1, {51955}, 0, 0, 0, {}, {}, true},
      {"collection", 17174, 60265, 1, {}, 0, 0, 0, {SelectBytes({209, 2, 3, 0})}, {}, true},
      {"stall", 17004, 60253, 1, {}, 0, 0, 0, {SelectBytes({209, 2, 1, 6})}, {}, true},
      {"stall collection", 17004, 60265, 1, {}, 0, 0, 0, {SelectBytes({209, 2, 1, 0})}, {}, true},
      {"second stall", 17347, 60802, 1, {}, 0, 0, 0, {SelectBytes({209, 2, 4, 43})}, {}, true},
      {"second stall collection", 17347, 60265, 1, {}, 0, 0, 0, {SelectBytes({209, 2, 4, 0})}, {}, true},
      {"collection point", 17316, 60799, 1, {}, 0, 0, 0, {SelectBytes({209, 2, 3, 18})}, {}, true},
      {"markers", 15195, 41073, 1, {}, 0, 0, 0, {}, {"markers 2"}, true},
      {"markers elsewhere", 15196, 41073, 1, {}, 0, 0, 0, {}, {}, true},
  };
  // A new world for each case keeps the messages, windows and events of one case out of the next
  // one's counts.
  for (const Case& c : cases) {
    SelectWorld world(c.scene);
    world.services.eventSwitch = c.eventSwitch;
    world.services.eventMode = c.eventMode;
    world.actors.items = c.items;
    // Cell (10, 5) at 20 pixels a cell is the home point (200, 100) that the expected bytes carry
    // as 0xC8 and 0x64.
    Tqo_NPC& npc = world.Place(c.id, c.object, 10, 5);
    // Placing an NPC applies the visibility rules, which may leave it hidden in the case's scene.
    // It is shown by hand so that only the selection is under test.
    npc.Visible = 1;
    npc.BattleMark = c.battleMark;
    npc.DoSelect(0, 0);
    EXPECT_EQ(SelectHex(world.Sent()), SelectHex(c.sent)) << c.what;
    EXPECT_EQ(world.services.Opened(), c.opened) << c.what;
    EXPECT_EQ(world.events.size(), c.event ? 1u : 0u) << c.what;
  }
}

TEST(NpcSelectTest, CounterNpcsLeaveTheirMessageWithTheControlPanel) {
  SelectWorld world(3301);
  world.services.counterMode = true;
  world.Place(55002, 1, 10, 5).DoSelect(0, 0);
  // 55002 is 0xD6DA, sent as 0xDA, 0xD6, followed by the home point (200, 100). In counter mode
  // the message goes to the services, and the send queue must stay empty.
  EXPECT_EQ(ToHex(world.services.counterMessage),
            ToHex(SelectBytes({49, 186, 0xDA, 0xD6, 0xC8, 0, 0x64, 0})));
  EXPECT_TRUE(world.Sent().empty());
}

TEST(NpcSelectTest, HiddenOrJustArrivedCollectionNpcsSendNothing) {
  SelectWorld world(17174);
  Tqo_NPC& npc = world.Place(60265);
  // The same NPC in this scene sends 209, 2, 3, 0 when it is visible, so hiding it is what stops
  // the message.
  npc.Visible = 0;
  npc.DoSelect(0, 0);
  EXPECT_TRUE(world.Sent().empty());
}

TEST(NpcSelectTest, TheHeroChoiceNpcOffersItsChoiceOnlyUntilTheOwnHeroIsChosen) {
  for (const bool chosen : {false, true}) {
    for (const int32_t scene : {17174, 17320}) {
      SelectWorld world(scene);
      qo_Role->HeroChosen = chosen;
      world.Place(60265).DoSelect(0, 0);
      // Three of the four combinations send the bytes: both in scene 17174, and in 17320 only the
      // one with no hero chosen.
      const bool offered = scene == 17174 || !chosen;  // the flag counts on the hero-choice maps only
      EXPECT_EQ(SelectHex(world.Sent()), offered
                                             ? std::vector<std::string>{ToHex(SelectBytes({209, 2, 3, 0}))}
                                             : std::vector<std::string>{})
          << scene << " " << chosen;
    }
  }
}

TEST(NpcSelectTest, OneNpcIsChosenAtMostOnceIn800Milliseconds) {
  SelectWorld world(1000);
  Tqo_NPC& first = world.Place(20001, 1);
  Tqo_NPC& second = world.Place(20002, 2);
  const uint32_t t = FrameTick;
  first.DoSelect(0, 0);
  // One millisecond short of the gap the first NPC is refused, yet the second is accepted at the
  // same tick, so the gap is kept for each NPC by itself. The refused try does not restart it
  // either: at t + 800 the first is accepted again.
  FrameTick = t + 799;
  first.DoSelect(0, 0);
  second.DoSelect(0, 0);
  EXPECT_EQ(world.events, (std::vector<int32_t>{1, 2}));
  FrameTick = t + 800;
  first.DoSelect(0, 0);
  EXPECT_EQ(world.events, (std::vector<int32_t>{1, 2, 1}));
}

TEST(NpcSelectTest, OnlyATeamsLeaderOrSomeoneAloneStartsAConversation) {
  SelectWorld world(1000);
  Tqo_Group team;
  world.own->Team = &team;
  world.own->IsLeader = 0;
  world.Place(20001, 1).DoSelect(0, 0);
  EXPECT_TRUE(world.events.empty());
  world.own->IsLeader = 1;
  // A second NPC is used so that the selection gap of the first cannot influence this result.
  world.Place(20002, 2).DoSelect(0, 0);
  EXPECT_EQ(world.events, std::vector<int32_t>{2});
  // The team is declared after the world and so destroyed before it. Clearing the pointer keeps
  // the own person from holding a dead team while the world is torn down.
  world.own->Team = nullptr;
}

TEST(NpcSelectTest, NothingHappensWhileRidingACart) {
  SelectWorld world(8000);
  // Scene, NPC and item match the prize window case above, so the cart alone accounts for nothing
  // opening.
  world.actors.cart = 3;
  world.actors.items = {63057};
  world.Place(39003, 200).DoSelect(0, 0);
  EXPECT_TRUE(world.services.opened.empty());
  EXPECT_TRUE(world.events.empty());
}

TEST(NpcSelectTest, TheFightingPointerAsksForABattleWithSchoolNpcsOfHighIds) {
  struct Case {
    uint16_t id;
    uint8_t school;
    bool battle;
  };
  // The two refused cases each change one value of the accepted one: school 41 instead of 12, then
  // id 9999 instead of 20001.
  for (const Case c : {Case{20001, 12, true}, Case{20001, 41, false}, Case{9999, 12, false}}) {
    SelectWorld world(1000);
    world.Define(c.id, c.school);
    std::vector<std::pair<int32_t, int32_t>> battles;
    NpcSceneLink.startBattle = [&](int32_t id, int32_t object) { battles.emplace_back(id, object); };
    Tqo_Cursor cursor;
    Tqo_Cursor* kept = qo_Cursor;
    qo_Cursor = &cursor;
    cursor.cursorKind = 1;
    world.Place(c.id, 33).DoSelect(0, 0);
    // The global must get its old pointer back before the local cursor goes out of scope at the
    // end of the pass.
    qo_Cursor = kept;
    EXPECT_EQ(battles.size(), c.battle ? 1u : 0u) << c.id << " school " << int(c.school);
    if (c.battle) {
      EXPECT_EQ(battles[0], std::make_pair(int32_t{c.id}, 33));
    }
    // With the fighting pointer the NPC's event stays unrun even when no battle is asked for.
    EXPECT_TRUE(world.events.empty());
  }
}

TEST(NpcSelectTest, CompositionNpcsServeOnlyWithinReachOfTheOwnPerson) {
  // The own person stands at (400, 300) with the view at the map's origin.
  struct Case {
    uint16_t id;
    int32_t clickX;
    std::vector<std::string> opened;
    bool notice;
  };
  // With the view at the origin, a click at x 550 is 550 - 400 = 150 pixels from the own person
  // and is served. At 570 the distance is 170, and a notice appears instead of the window.
  for (const Case& c : {Case{41262, 550, {"compose 41262"}, false}, Case{41262, 570, {}, true},
                        Case{41268, 550, {"list 22"}, false}, Case{41268, 570, {}, true}}) {
    SelectWorld world(1000);
    world.Place(c.id).DoSelect(c.clickX, 300);
    EXPECT_EQ(world.services.Opened(), c.opened) << c.id << " at " << c.clickX;
    EXPECT_EQ(world.hud.notices.size(), c.notice ? 1u : 0u);
    EXPECT_TRUE(world.events.empty());
  }
}

TEST(NpcSelectTest, ChampionStatuesShowTheirItemGroup) {
  SelectWorld world(2800);
  // The kind has to be set before the build, since the statue's figure is already checked right
  // after it.
  world.services.championKind = 2;
  world.npcs->BuildFromEvents({NpcEntry(41288, 38, 1, 1)});
  Tqo_NPC& statue = *world.npcs->At(0);
  EXPECT_EQ(statue.Definition.Figure, 41388);
  statue.DoSelect(0, 0);
  EXPECT_EQ(world.services.Opened(), std::vector<std::string>{"statue 1"});
}

}  // namespace
