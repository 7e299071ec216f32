// Message 169's map events and event state: the control panel's event flags, the counter event with the
// gates of four scenes, event NPCs placed, shown and hidden, event values and switches, the spot game and
// its tables, the boss notices and phases, the event stage with its flags and NPCs, the mini-game start,
// the command window's words and map switches, and the boss and holy-beast notices on the ticker. The
// control panel and the command window keep the state (contest_event_state.h); a window that does not
// exist takes nothing, and NPCs that are not in the scene are passed over.
#include <algorithm>
#include <array>
#include <span>

#include "actors/directories/player_manager.h"
#include "actors/hunters/hunter.h"
#include "actors/hunters/hunter_manager.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/contest_battle_shared.h"
#include "handlers/contest_event_tables.h"
#include "handlers/message_table.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"

namespace {

using TSpotList = std::array<Tqo_ControlForm::TMarkedCells::TEntry, Tqo_ControlForm::TMarkedCells::kEntries>;

// Spot tables A..D are the control panel's marked-cell lists 1..4.
enum TSpotTable : size_t { kSpotsA = 0, kSpotsB = 1, kSpotsC = 2, kSpotsD = 3 };

// Both figures of a gate, the closed one and the open one, are NPCs of this one kind, so the code
// tells them apart by their position alone.
constexpr int32_t kGateNpc = 60007;
constexpr int32_t kCounterModeNpcScene = 3300;
constexpr int32_t kCounterModeNpc = 60862;
constexpr uint8_t kCounterModeShown = 3;
// Gate 0 is the reset, so ReadCounterEvent accepts 0 to 4, and 1 to 4 are the gate numbers in
// kGates.
constexpr uint8_t kLastGate = 4;
// The counter scene's disguise: every NPC and creature takes one of four pictures from here (the picture
// number is the figure drawn in place of the definition's).
constexpr uint16_t kDisguisePicture = 10664;
constexpr int32_t kEventStageScene = 2806;
constexpr int32_t kDisplayScene = 15000;
constexpr int32_t kDisplayNpc = 40210;
// A roaming kind minus this value is its index in ExtraEventFigures: 60234 gives 0, 60235 gives 1,
// and no other kind can be remembered.
constexpr int32_t kFirstRoamingKind = 60234;
constexpr int32_t kFirstMiniGame = 61;

// The gates of the counter event: the scene, the gate number that opens it, the NPC hidden when it opens
// (shown at reset) and the one shown when it opens (hidden at reset).
struct TGate {
  int32_t scene;
  uint8_t gate;
  // These are compared with an NPC's X and Y for equality, so they must be the exact places where
  // the scene puts the two gate NPCs.
  int32_t closedX, closedY, openX, openY;
};
constexpr std::array<TGate, 4> kGates = {{{3300, 1, 920, 520, 1000, 480},
                                          {1300, 2, 140, 460, 320, 400},
                                          {2800, 3, 420, 1400, 540, 1420},
                                          {8100, 4, 780, 460, 920, 400}}};

// Returns a pointer into the constant table, or null for a scene without a gate. The first match
// wins, so a second row for the same scene would never be found.
const TGate* GateOfScene(int32_t scene) {
  auto gate =
      std::find_if(kGates.begin(), kGates.end(), [scene](const TGate& g) { return g.scene == scene; });
  return gate != kGates.end() ? &*gate : nullptr;
}

// The NPC of the event stage 1..7 in scene 2806: its kind and object number.
struct TStageNpc {
  // The two tables use number differently: ReadEventStage compares it with an NPC's ObjectNo,
  // while ReadStageFlag takes it as a position counted from 1 among the NPCs of that kind.
  int32_t kind, number;
};
// Indexed by stage minus 1, so the order of the rows is the order of the stages: stage 3 takes
// index 2, kind 41271 with object number 7.
constexpr std::array<TStageNpc, 7> kStageNpcs = {
    {{41269, 6}, {41270, 9}, {41271, 7}, {41272, 10}, {41273, 11}, {41274, 12}, {41275, 8}}};
// The NPC of stage flags 13..20: its kind and which of that kind.
constexpr std::array<TStageNpc, 8> kStageFlagNpcs = {
    {{60777, 1}, {60777, 2}, {60778, 1}, {60779, 1}, {60780, 1}, {60780, 2}, {60781, 1}, {60781, 2}}};

// The map switches M1..M6: the scene and the NPC kind each shows.
struct TMapSwitch {
  uint8_t subCode;
  int32_t scene, kind;
};
// A row's index here is also its index in the command window's mapSwitches, so moving a row would
// make its sub-code write another switch. Scene 1300 has two rows, which differ in the NPC kind.
constexpr std::array<TMapSwitch, 6> kMapSwitches = {{{183, 66, 60913},
                                                     {185, 1300, 60916},
                                                     {198, 3300, 60935},
                                                     {203, 2800, 60967},
                                                     {205, 1300, 60983},
                                                     {213, 2801, 38414}}};

// The notices of sub-codes 142..148 at index 0..6.
constinit const TextTable<0, 7> kBeastNotices{"玄武施展气疗术",   "朱雀施展重生术", "白虎施展狂怒吼",
                                              "青龙施展金钟铁甲", "麒麟施展定身术", "风怪无敌开始",
                                              "风怪无敌时间结束"};

// The boss notices by sub-code: the notice text 1..5.
constexpr std::array<std::array<uint8_t, 2>, 5> kBossNotices = {
    {{133, 1}, {136, 2}, {141, 3}, {135, 4}, {140, 5}}};

Tqo_NPC* FirstNpcOfKind(int32_t kind) {
  return NthNpcOfKind(kind, 1);
}

// Null is accepted, so callers can pass the result of an NPC search straight in without testing
// whether the scene has that NPC.
void ShowNpc(Tqo_NPC* npc, uint8_t visible) {
  if (npc != nullptr) npc->SetVisible(visible);
}

// The first NPC of a kind standing at (x, y).
void ShowNpcAt(int32_t kind, int32_t x, int32_t y, uint8_t visible) {
  ShowNpc(NpcOfKindAt(kind, x, y), visible);
}

// Slots of the manager can be empty, hence the null test. The visitor gets a reference to an NPC
// that exists and may change it in place.
template <typename Visit>
void ForEachNpc(Visit visit) {
  if (qo_NPCManager == nullptr) return;
  for (int32_t i = 0; i < qo_NPCManager->SlotCount(); ++i)
    if (Tqo_NPC* npc = qo_NPCManager->At(i)) visit(*npc);
}

// Notes a spot: the entry (a, b) is found, or the first free entry takes it; a full table takes nothing.
void NoteSpot(TSpotList& table, uint8_t a, uint8_t b) {
  // The search for the same pair comes first so that a spot noted twice keeps its one entry
  // instead of taking a second.
  auto match = std::find_if(table.begin(), table.end(),
                            [a, b](const auto& e) { return e.first == a && e.second == b; });
  // The pair (0, 0) marks a free entry, which is also what ClearSpots and ReadSpotCleared leave
  // behind.
  if (match == table.end())
    match =
        std::find_if(table.begin(), table.end(), [](const auto& e) { return e.first == 0 && e.second == 0; });
  if (match != table.end()) *match = {a, b, 1};
}

// Null when there is no control panel. Callers test the pointer, which also covers the panel's
// absence.
TSpotList* SpotTable(TSpotTable table) {
  return qo_ControlForm != nullptr ? &qo_ControlForm->markedCells.lists[table] : nullptr;
}

void ClearSpots(TSpotTable table) {
  if (TSpotList* list = SpotTable(table)) list->fill({});
}

// --- 98, 99: event flags; the own person's event display.
void ReadEventFlags(TBodyReader& reader) {
  // The body is a list of flag numbers, one per byte, not an on/off value per flag: bytes 1 and 3
  // set entries 0 and 2. As the table is emptied first, a message replaces the whole set, and an
  // empty list turns all flags off.
  const std::string flags = reader.Rest();
  if (qo_ControlForm == nullptr) return;
  auto& table = qo_ControlForm->contestEvent.eventFlags;
  table.fill(0);
  for (const char c : flags) {
    // A plain char may be signed, so the cast keeps bytes from 128 up positive before the range
    // test. Zero and numbers beyond the table are passed over.
    const auto flag = static_cast<uint8_t>(c);
    if (flag >= 1 && static_cast<size_t>(flag) <= table.size()) table[flag - 1] = 1;
  }
}

void ReadEventDisplay(TBodyReader& reader) {
  const uint8_t value = reader.Named("display").Byte();
  Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr) {
    // Values other than 1 and 2 leave the person's byte as it was. The NPC below follows the
    // stored byte, not the received value, so such a message still brings the NPC in line with it.
    if (value == 1) own->EventDisplayByte = 1;
    if (value == 2) own->EventDisplayByte = 0;
  }
  if (ContestOwnScene() == kDisplayScene)
    ShowNpc(FirstNpcOfKind(kDisplayNpc), own != nullptr ? own->EventDisplayByte : 0);
}

// --- 100, 102, 103: the counter event.
void DisguiseCounterScene() {
  // True for a figure that is to be changed. Pictures 41000 to 41999 stay as they are (41999 /
  // 1000 is 41), and so do kinds 55001 to 55004, which the reset in ReadCounterEvent hides in a
  // counter scene.
  auto disguised = [](int32_t picture, int32_t kind) {
    return picture / 1000 != 41 && (kind < 55001 || kind > 55004);
  };
  ForEachNpc([&](Tqo_NPC& npc) {
    // Random(4) adds 0 to 3, so the picture is one of 10664 to 10667, drawn separately for each
    // figure.
    if (disguised(npc.AlternateFigure, npc.NpcId))
      npc.AlternateFigure = static_cast<uint16_t>(kDisguisePicture + Random(4));
  });
  if (qo_HunterManager == nullptr) return;
  for (int32_t i = 0; i < qo_HunterManager->Count(); ++i) {
    Tqo_Hunter* hunter = qo_HunterManager->GetHunter(i);
    if (hunter != nullptr && disguised(hunter->AlternateFigure, hunter->NpcId))
      hunter->AlternateFigure = kDisguisePicture + static_cast<int32_t>(Random(4));
  }
}

void ReadCounterEvent(TBodyReader& reader) {
  const uint8_t gate = reader.Named("gate").Byte();
  // Gate numbers above the last are dropped before anything changes. The reset, gate 0, carries no
  // further fields, which is why the parameter and the mode are read only after its branch has
  // returned.
  if (gate > kLastGate) return;
  Tqo_ControlForm* panel = qo_ControlForm;
  const int32_t scene = ContestOwnScene();
  if (gate == 0) {
    // Taken before the panel's counter fields are cleared, so the loop below works with the answer
    // that held when the message arrived.
    const bool counterScene = panel != nullptr && panel->IsCounterModeScene();
    if (panel != nullptr) {
      panel->counterDisplay = 0;
      panel->counterKind = 0;
      panel->counterRemaining = 0;
    }
    const TGate* sceneGate = GateOfScene(scene);
    ForEachNpc([&](Tqo_NPC& npc) {
      // Undoes the opening: the closed figure comes back and the open one goes, whichever gate was
      // opened before. A scene without a gate skips this part but still has the event NPCs below
      // hidden.
      if (npc.NpcId == kGateNpc && sceneGate != nullptr) {
        if (npc.X == sceneGate->closedX && npc.Y == sceneGate->closedY) npc.SetVisible(1);
        if (npc.X == sceneGate->openX && npc.Y == sceneGate->openY) npc.SetVisible(0);
      }
      // Kinds 60028 to 60063 and the counter mode's NPC are hidden in any scene; 55001 to 55004
      // only in a counter scene.
      if ((npc.NpcId >= 60028 && npc.NpcId <= 60063) || npc.NpcId == kCounterModeNpc) npc.SetVisible(0);
      if (counterScene && npc.NpcId >= 55001 && npc.NpcId <= 55004) npc.SetVisible(0);
    });
    return;
  }
  const uint8_t parameter = reader.Named("parameter").Byte();
  const uint8_t mode = reader.Named("counter mode").Byte();
  // Without the panel the scene stays untouched too, unlike the reset above, which still hides and
  // shows NPCs.
  if (panel == nullptr) return;
  panel->counterActive = 1;
  panel->counterFirst = gate;
  panel->counterDisplay = parameter;
  panel->counterKind = mode;
  // The order of the branches decides: mode 3 comes first and neither disguises nor opens a gate,
  // then a counter scene is disguised, and only the remaining scenes look at their gate. Gate 2 in
  // scene 1300 hides the NPC at (140, 460) and shows the one at (320, 400); in scene 2800, whose
  // gate is 3, the same message changes the panel alone.
  if (mode == kCounterModeShown) {
    if (scene == kCounterModeNpcScene) ShowNpc(FirstNpcOfKind(kCounterModeNpc), 1);
  } else if (panel->IsCounterModeScene()) {
    DisguiseCounterScene();
  } else if (const TGate* sceneGate = GateOfScene(scene); sceneGate != nullptr && sceneGate->gate == gate) {
    ShowNpcAt(kGateNpc, sceneGate->closedX, sceneGate->closedY, 0);
    ShowNpcAt(kGateNpc, sceneGate->openX, sceneGate->openY, 1);
  }
}

void ReadCounter(TBodyReader& reader) {
  const uint16_t counter = reader.Named("counter").Word();
  if (qo_ControlForm != nullptr) qo_ControlForm->counterRemaining = counter;
}

void ReadCounterGate(TBodyReader& reader) {
  const uint8_t gate = reader.Named("gate").Byte();
  const uint8_t active = reader.Named("active").Byte();
  if (qo_ControlForm == nullptr) return;
  // Only the gate number and the active mark change; the display, the kind and the remaining count
  // keep what sub-codes 100 and 102 set.
  qo_ControlForm->counterFirst = gate;
  qo_ControlForm->counterActive = active;
}

// --- 101, 104: event NPCs placed, shown, hidden and given their event byte.
// In a counter scene operation 1 copies the first NPC of the kind into a new one standing at (x, y).
void PlaceEventNpc(int32_t kind, int32_t x, int32_t y, uint8_t operation) {
  // An NPC of the kind must already be in the scene to serve as the pattern; without one nothing
  // is placed.
  Tqo_NPC* first = FirstNpcOfKind(kind);
  if (operation != 1 || first == nullptr) return;
  // The object number and the name are copied out before Add, so nothing has to be read through
  // the old pointer once the manager has changed.
  const uint16_t objectNo = first->ObjectNo;
  const std::string name = first->Name;
  const int32_t slot = qo_NPCManager->Add(objectNo, kind, name);
  Tqo_NPC* copy = slot >= 0 ? qo_NPCManager->At(slot) : nullptr;
  if (copy == nullptr) return;
  // The manager keeps no name of its own: the copy's name plate is what a click on it finds.
  copy->Name = name;
  // Position, home and target are set together, so the new NPC has no other place to head for or
  // return to.
  copy->X = copy->HomeX = copy->TargetX = x;
  copy->Y = copy->HomeY = copy->TargetY = y;
  copy->SetVisible(1);
}

void ReadEventNpcs(TBodyReader& reader) {
  const uint16_t count = reader.Named("npc count").Word();
  const bool counterScene = qo_ControlForm != nullptr && qo_ControlForm->IsCounterModeScene();
  ReadCountedRecords(reader, count, [counterScene](TBodyReader& r) {
    // All four fields are read before any test, so a record takes its full seven bytes even when
    // it has no effect, and the next one starts at the right byte.
    const uint16_t kind = r.Named("npc kind").Word();
    const uint16_t x = r.Named("npc x").Word();
    const uint16_t y = r.Named("npc y").Word();
    const uint8_t operation = r.Named("npc operation").Byte();
    if (counterScene) {
      PlaceEventNpc(kind, x, y, operation);
      return;
    }
    // Outside a counter scene no NPC is created: the first one of the kind is moved and shown or
    // hidden, and a kind the scene lacks is skipped.
    Tqo_NPC* npc = FirstNpcOfKind(kind);
    if (npc == nullptr) return;
    // Operation 1 works on a hidden NPC only, so repeating it does not move one already shown.
    // Operation 2 needs the exact position, so a record for another place leaves the NPC visible.
    // The home position is not changed here.
    if (operation == 1 && npc->Visible == 0) {
      npc->X = npc->TargetX = x;
      npc->Y = npc->TargetY = y;
      npc->SetVisible(1);
    } else if (operation == 2 && npc->Visible != 0 && npc->X == x && npc->Y == y) {
      npc->BattleMark = 0;
      npc->SetVisible(0);
    }
  });
}

void ReadNpcEventBytes(TBodyReader& reader) {
  const uint16_t count = reader.Named("npc count").Word();
  ReadCountedRecords(reader, count, [](TBodyReader& r) {
    const uint16_t kind = r.Named("npc kind").Word();
    const uint16_t x = r.Named("npc x").Word();
    const uint16_t y = r.Named("npc y").Word();
    const uint8_t value = r.Named("event byte").Byte();
    // The event byte is kept in BattleMark, the same field operation 2 of ReadEventNpcs sets back
    // to 0 when it hides an NPC. The NPC must stand exactly at (x, y).
    if (Tqo_NPC* npc = NpcOfKindAt(kind, x, y)) npc->BattleMark = value;
  });
}

// --- 110, 111, 116, 117, 121-123: event values, switches, words and counts.
void ReadEventValues(TBodyReader& reader) {
  // The fields go into locals first, so the panel's state is written only after the whole message
  // has been read. With the sub-code that is 1 + 3 * 4 + 3 = 16 bytes, the length in the row
  // table.
  std::array<int32_t, 3> values{};
  for (int32_t& v : values) v = reader.Named("event value").Long();
  const uint8_t eventByte = reader.Named("event byte").Byte();
  const uint8_t s1 = reader.Named("switch 1").Byte();
  const uint8_t s2 = reader.Named("switch 2").Byte();
  if (qo_ControlForm == nullptr) return;
  TContestEventState& state = qo_ControlForm->contestEvent;
  state.values = values;
  state.eventByte = eventByte;
  // Only the value 1 turns a switch on; any other value turns it off rather than leaving it alone.
  state.switch1 = s1 == 1;
  state.switch2 = s2 == 1;
}

void ReadEventSwitches(TBodyReader& reader) {
  const uint8_t s1 = reader.Named("switch 1").Byte();
  const uint8_t s2 = reader.Named("switch 2").Byte();
  if (qo_ControlForm == nullptr) return;
  // These are the same two switches that sub-code 110 sets; the three values and the event byte
  // stay as they were.
  qo_ControlForm->contestEvent.switch1 = s1 == 1;
  qo_ControlForm->contestEvent.switch2 = s2 == 1;
}

void ReadCommandWords(TBodyReader& reader) {
  std::array<uint16_t, 3> words{};
  for (uint16_t& w : words) w = reader.Named("command word").Word();
  if (qo_CommandForm != nullptr) qo_CommandForm->eventValues.words = words;
}

void ReadPanelByte(TBodyReader& reader) {
  const uint8_t value = reader.Named("panel byte").Byte();
  if (qo_ControlForm != nullptr) qo_ControlForm->contestEvent.panelByte = value;
}

void ReadKillTotal(TBodyReader& reader) {
  const uint8_t value = reader.Named("kill total").Byte();
  // The number received replaces the old one and is not added to it; the score routines below do
  // the same.
  if (qo_ControlForm != nullptr) qo_ControlForm->killCount = value;
}

void ReadScoreGrade(TBodyReader& reader) {
  const uint8_t value = reader.Named("score grade").Byte();
  if (qo_ControlForm != nullptr) qo_ControlForm->scoreRank = value;
}

void ReadScoreTotal(TBodyReader& reader) {
  const uint16_t value = reader.Named("score total").Word();
  if (qo_ControlForm != nullptr) qo_ControlForm->score = value;
}

// --- 112: roaming event NPCs at the built-in places.
void ReadRoamingNpcs(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t kind = r.Named("roaming kind").Long();
    const uint16_t x = r.Named("roaming x").Word();
    const uint16_t y = r.Named("roaming y").Word();
    const uint8_t operation = r.Named("roaming operation").Byte();
    // Forgetting comes before the place is looked up, so a remembered figure is dropped even if
    // its position is not among the built-in places. Kind, x and y must all match.
    if (operation == 2 && qo_PlayerManager != nullptr) {
      for (TEventFigure& entry : qo_PlayerManager->ExtraEventFigures)
        if (entry.figureId == kind && entry.x == x && entry.y == y) entry = {};
    }
    const TRoamingPlace* place = FindRoamingPlace(x, y);
    if (place == nullptr) return;
    if (operation == 1) {
      // Only kinds 60234 and 60235 have an entry. The check stands before the array access because
      // the kind comes from the message: 60240 would give index 6.
      const int32_t slot = kind - kFirstRoamingKind;
      CheckRange(slot, 0, 1);
      if (qo_PlayerManager != nullptr)
        qo_PlayerManager->ExtraEventFigures[static_cast<size_t>(slot)] = {static_cast<uint16_t>(kind),
                                                                          place->scene, x, y};
    }
    // The remembered entry above is kept for any scene, but the NPC is touched only when the
    // player is in the scene of that place. Other operations end here.
    if (place->scene != ContestOwnScene() || (operation != 1 && operation != 2)) return;
    Tqo_NPC* npc = FirstNpcOfKind(kind);
    if (npc == nullptr) return;
    // The NPC is also moved when it is being hidden, so its position agrees with the record in
    // both cases.
    npc->X = npc->HomeX = npc->TargetX = x;
    npc->Y = npc->HomeY = npc->TargetY = y;
    npc->SetVisible(operation == 1 ? 1 : 0);
  });
}

// --- 113: the scene's current effect ends.
void FinishSceneEffect(TBodyReader& /*reader*/) {
  if (qo_SceneCtrl == nullptr) return;
  qo_SceneCtrl->FinishCurrentEffect();
  qo_SceneCtrl->EffectBusy = 0;
}

// --- 124-129: the spot game and its tables.
void ReadSpotGame(TBodyReader& reader) {
  const uint8_t kind = reader.Named("spot game kind").Byte();
  if (qo_ControlForm == nullptr) return;
  TContestEventState& state = qo_ControlForm->contestEvent;
  // Any kind first stops a running game and empties tables A to C; only kind 1 then starts a new
  // one. Table D belongs to the boss spots and is left alone.
  state.spotGameOn = 0;
  for (TSpotTable table : {kSpotsA, kSpotsB, kSpotsC}) ClearSpots(table);
  state.spotKind = kind;
  if (kind != 1) return;
  state.spotGameOn = 1;
  state.spotValue = 0;
  // Random(20) gives 0 to 19, so the stored number lies between 1 and 20.
  state.spotRandom = static_cast<uint8_t>(1 + Random(20));
}

void ReadSpotsFound(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const uint8_t a = r.Named("spot a").Byte();
    const uint8_t b = r.Named("spot b").Byte();
    // Spots are added to what table A already holds. The list is looked up after both bytes are
    // read, so without a panel the records are still consumed.
    if (TSpotList* list = SpotTable(kSpotsA)) NoteSpot(*list, a, b);
  });
}

void ReadSpotCleared(TBodyReader& reader) {
  const uint8_t a = reader.Named("spot a").Byte();
  const uint8_t b = reader.Named("spot b").Byte();
  TSpotList* list = SpotTable(kSpotsA);
  if (list == nullptr) return;
  auto match = std::find_if(list->begin(), list->end(),
                            [a, b](const auto& e) { return e.first == a && e.second == b; });
  // Clearing one entry is enough, since NoteSpot does not store the same pair twice. The entry
  // becomes free for a later spot.
  if (match != list->end()) *match = {};
}

template <TSpotTable Table>
void ReadSpotNoted(TBodyReader& reader) {
  const uint8_t a = reader.Named("spot a").Byte();
  const uint8_t b = reader.Named("spot b").Byte();
  // A spot for table B empties A and C, while B keeps its earlier spots until the round ends or
  // sub-code 124 arrives. A spot for table C clears nothing.
  if (Table == kSpotsB) {
    ClearSpots(kSpotsA);
    ClearSpots(kSpotsC);
  }
  if (TSpotList* list = SpotTable(Table)) NoteSpot(*list, a, b);
}

void EndSpotRound(TBodyReader& /*reader*/) {
  // Only table B is emptied here; spots in A and C remain until a table B spot or a new spot game
  // message clears them.
  ClearSpots(kSpotsB);
  if (qo_ControlForm == nullptr) return;
  qo_ControlForm->contestEvent.stamps[0] = FrameTick;
  qo_ControlForm->contestEvent.spotGameOn = 0;
}

// --- 133-141: boss notices, phases and time stamps.
void PostBossNotice(int32_t notice) {
  if (qo_ControlForm == nullptr) return;
  // Text, duration and start tick are set together, so a new notice replaces one still showing and
  // its two seconds count from now.
  qo_ControlForm->timedEventText = BossNoticeText(notice);
  qo_ControlForm->timedEventSeconds = 2;
  qo_ControlForm->timedEventStart = FrameTick;
}

void ReadBossNotice(THandlerContext& /*ctx*/, std::string& body) {
  // The routine serves several sub-codes, so it takes the whole body and reads the sub-code itself
  // to find its notice: 136 finds notice 2.
  const uint8_t subCode = TBodyReader(body).Byte();
  for (const auto& [code, notice] : kBossNotices) {
    if (code != subCode) continue;
    // Sub-code 135 also ends the boss phase, emptying table D and setting the phase to 0.
    // bossPhaseCopy is not reset, so it still holds the last phase.
    if (subCode == 135) {
      ClearSpots(kSpotsD);
      if (qo_ControlForm != nullptr) qo_ControlForm->contestEvent.bossPhase = 0;
    }
    PostBossNotice(notice);
  }
}

template <uint8_t Phase>
void ReadBossSpots(TBodyReader& reader) {
  // The message replaces table D. The phase is set inside the record loop, so a message without
  // spots leaves the phase at 0 and keeps the old bossPhaseCopy and time stamp.
  ClearSpots(kSpotsD);
  if (qo_ControlForm != nullptr) qo_ControlForm->contestEvent.bossPhase = 0;
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const uint8_t a = r.Named("spot a").Byte();
    const uint8_t b = r.Named("spot b").Byte();
    if (qo_ControlForm == nullptr) return;
    NoteSpot(qo_ControlForm->markedCells.lists[kSpotsD], a, b);
    TContestEventState& state = qo_ControlForm->contestEvent;
    state.bossPhase = state.bossPhaseCopy = Phase;
    state.stamps[2] = FrameTick;
  });
}

void StampSecondTime(TBodyReader& /*reader*/) {
  if (qo_ControlForm != nullptr) qo_ControlForm->contestEvent.stamps[1] = FrameTick;
}

// --- 142-148, 181, 182: notices of the holy beasts and bosses.
void PostBeastNotice(THandlerContext& /*ctx*/, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  // The row for this routine covers 142 to 148, which keeps the index within 0 to 6. Widening that
  // row means extending the notice table too.
  PostTicker(kBeastNotices[subCode - 142], 1);
}

void PostInvincibleStart(TBodyReader& /*reader*/) {
  PostTicker(InvincibleBossName() + GB("无敌开始"), 1);
}

void PostInvincibleEnd(TBodyReader& /*reader*/) {
  PostTicker(InvincibleBossName() + GB("无敌时间结束"), 1);
}

// --- 173, 174: the event stage and its flags.
void ReadStageFlag(TBodyReader& reader) {
  const uint8_t flag = reader.Named("stage flag").Byte();
  if (qo_ControlForm == nullptr) return;
  auto& flags = qo_ControlForm->contestEvent.stageFlags;
  // The meaning of a flag depends on the stage that sub-code 174 stored last, so that message has
  // to come first.
  const uint8_t stage = qo_ControlForm->stageByte;
  const bool plainStage = (stage >= 1 && stage <= 4) || stage == 6 || stage == 7;
  if (plainStage && flag >= 1 && static_cast<size_t>(flag) <= flags.size()) flags[flag - 1] = 1;
  // This part does not depend on the stage. Flag 18 takes index 5 and shows the second NPC of kind
  // 60780.
  if (flag >= 13 && flag <= 20) {
    const TStageNpc& npc = kStageFlagNpcs[static_cast<size_t>(flag - 13)];
    ShowNpc(NthNpcOfKind(npc.kind, npc.number), 1);
  }
  if (stage != 5) return;
  // In stage 5 the flag number is shifted by two and the first two flags are set as well: flag 3
  // becomes the fifth flag, index 4. The check covers the shifted number, because the flag is an
  // unchecked byte up to this point.
  CheckRange(flag + 2, 1, static_cast<int32_t>(flags.size()));
  flags[0] = flags[1] = 1;
  flags[static_cast<size_t>(flag + 1)] = 1;
}

void ReadEventStage(TBodyReader& reader) {
  const uint8_t stage = reader.Named("event stage").Byte();
  if (stage < 1 || static_cast<size_t>(stage) > kStageNpcs.size()) return;
  // The stage is stored whatever scene the player is in, since ReadStageFlag relies on it; only
  // the NPC is tied to scene 2806.
  if (qo_ControlForm != nullptr) qo_ControlForm->stageByte = stage;
  if (ContestOwnScene() != kEventStageScene) return;
  const TStageNpc& wanted = kStageNpcs[stage - 1];
  ShowNpc(FindSceneNpc(
              [&](const Tqo_NPC& npc) { return npc.NpcId == wanted.kind && npc.ObjectNo == wanted.number; }),
          1);
}

// --- 180: a mini-game starts.
void ReadMiniGame(TBodyReader& reader) {
  std::array<uint16_t, 3> words{};
  for (uint16_t& w : words) w = reader.Named("mini-game word").Word();
  if (qo_ControlForm != nullptr) qo_ControlForm->contestEvent.words = words;
  // The last two words choose one of four games, 61 to 64: words 5 and 6 give 11 % 4 = 3, so game
  // 64. The sum is computed as int and cannot wrap at 16 bits. The first word is only stored.
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->StartMiniGame(kFirstMiniGame + (words[1] + words[2]) % 4);
}

// --- 183, 185, 198, 203, 205, 213: map switches that show or hide one NPC.
void ReadMapSwitch(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  const uint8_t value = reader.Named("map switch").Byte();
  for (size_t i = 0; i < kMapSwitches.size(); ++i) {
    const TMapSwitch& entry = kMapSwitches[i];
    if (entry.subCode != subCode) continue;
    if (qo_CommandForm == nullptr) return;
    // The table index picks the switch, so kMapSwitches and mapSwitches must keep the same order.
    uint8_t& mapSwitch = qo_CommandForm->eventValues.mapSwitches[i];
    if (value == 1) mapSwitch = 1;
    // The switch of sub-code 213 can be turned on but not off by this message. Values other than 1
    // and 2 change no switch.
    if (value == 2 && entry.subCode != 213) mapSwitch = 0;
    // Visibility follows the stored switch, not the received value, so value 2 for sub-code 213
    // leaves its NPC shown once the switch is on.
    if (ContestOwnScene() == entry.scene) ShowNpc(FirstNpcOfKind(entry.kind), mapSwitch);
  }
}

// The first number is the sub-code and the third column the least body length, sub-code included;
// a last number, where present, ends a range, as in 142 to 148. AfterSubCode hands over a reader
// already past the sub-code, while routines that must tell several sub-codes apart stand unwrapped
// and read it themselves.
constexpr TSubCodeRow kContestEventSwitchRows[] = {
    {98, "event flags", 1, AfterSubCode<ReadEventFlags>},
    {99, "event display", 2, AfterSubCode<ReadEventDisplay>},
    {100, "counter event", 2, AfterSubCode<ReadCounterEvent>},
    {101, "event npcs", 3, AfterSubCode<ReadEventNpcs>},
    {102, "counter", 3, AfterSubCode<ReadCounter>},
    {103, "counter gate", 3, AfterSubCode<ReadCounterGate>},
    {104, "npc event bytes", 3, AfterSubCode<ReadNpcEventBytes>},
    {110, "event values", 16, AfterSubCode<ReadEventValues>},
    {111, "event switches", 3, AfterSubCode<ReadEventSwitches>},
    {112, "roaming npcs", 1, AfterSubCode<ReadRoamingNpcs>},
    {113, "scene effect finished", 1, AfterSubCode<FinishSceneEffect>},
    {116, "command words", 7, AfterSubCode<ReadCommandWords>},
    {117, "panel byte", 2, AfterSubCode<ReadPanelByte>},
    {121, "kill total", 2, AfterSubCode<ReadKillTotal>},
    {122, "score grade", 2, AfterSubCode<ReadScoreGrade>},
    {123, "score total", 3, AfterSubCode<ReadScoreTotal>},
    {124, "spot game", 2, AfterSubCode<ReadSpotGame>},
    {125, "spots found", 1, AfterSubCode<ReadSpotsFound>},
    {126, "spot cleared", 3, AfterSubCode<ReadSpotCleared>},
    {127, "spot in table b", 3, AfterSubCode<ReadSpotNoted<kSpotsB>>},
    {128, "spot in table c", 3, AfterSubCode<ReadSpotNoted<kSpotsC>>},
    {129, "spot round ended", 1, AfterSubCode<EndSpotRound>},
    {133, "boss notice", 1, ReadBossNotice},
    {134, "boss spots", 1, AfterSubCode<ReadBossSpots<1>>},
    {135, "boss notice", 1, ReadBossNotice, 136},
    {137, "boss spots second phase", 1, AfterSubCode<ReadBossSpots<2>>},
    {138, "second time stamp", 1, AfterSubCode<StampSecondTime>},
    {140, "boss notice", 1, ReadBossNotice, 141},
    {142, "beast notice", 1, PostBeastNotice, 148},
    {173, "stage flag", 2, AfterSubCode<ReadStageFlag>},
    {174, "event stage", 2, AfterSubCode<ReadEventStage>},
    {180, "mini-game", 7, AfterSubCode<ReadMiniGame>},
    {181, "boss invincible", 1, AfterSubCode<PostInvincibleStart>},
    {182, "boss invincible end", 1, AfterSubCode<PostInvincibleEnd>},
    {183, "map switch", 2, ReadMapSwitch},
    {185, "map switch", 2, ReadMapSwitch},
    {198, "map switch", 2, ReadMapSwitch},
    {203, "map switch", 2, ReadMapSwitch},
    {205, "map switch", 2, ReadMapSwitch},
    {213, "map switch", 2, ReadMapSwitch},
};

}  // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const TSubCodeRow> ContestEventSwitchRows() {
  return kContestEventSwitchRows;
}
