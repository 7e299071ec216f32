// The roster messages of a battle: fighters join with their cells (220), fighters of one side join
// without cells (221), and a fighter leaves (230), the own fighter either ending its battle or staying
// on as a hidden watcher.
#include "battle/battle_roster.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "battle/battle_arrays.h"
#include "battle/battle_grid.h"
#include "battle/battle_numbers.h"
#include "battle/battle_place_name.h"
#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/field_setup.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "battle/fighter_ai_turn.h"
#include "battle/life_messages.h"
#include "battle/npc_join.h"
#include "battle/receiver_shared.h"
#include "battle/role_tables.h"
#include "common/errors.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "scene/npc_data.h"

namespace {

constexpr int32_t kMapObjectNames = 3200;

// One record of 220, narrow (20 bytes: a status byte) or wide (26: a status word, the maximum-life
// mark and the maximum life). Cells past the grid end the message.
struct RosterRecord {
  int32_t Id;
  uint8_t Side, Row, Column, Facing;
  int32_t Life;
  uint16_t NameIndex, Status;
  uint8_t Hidden;
  int32_t OwnerId;
};

RosterRecord ReadRosterRecord(const BattleBody& body, size_t at, bool narrow) {
  RosterRecord r{};
  r.Id = body.Int(at);
  r.Side = body.Byte(at + 4);
  r.Row = body.Byte(at + 5);
  r.Column = body.Byte(at + 6);
  r.Facing = body.Byte(at + 7);
  CheckRange(r.Row, 0, kGridLimit);
  CheckRange(r.Column, 0, kGridLimit);
  r.Life = body.Int(at + 8);
  r.NameIndex = body.Word(at + 12);
  r.Status = narrow ? body.Byte(at + 14) : body.Word(at + 14);
  const size_t wideShift = narrow ? 0 : 1;
  r.Hidden = body.Byte(at + 15 + wideShift);
  r.OwnerId = body.Int(at + 16 + wideShift);
  return r;
}

// The wide record's maximum life when its mark is 1.
std::optional<int32_t> ReadMaxLife(const BattleBody& body, size_t at, bool narrow) {
  if (narrow || body.Byte(at + 21) != 1) return {};
  return body.Int(at + 22);
}

void SetStatusKinds(Human& h, uint16_t bits) {
  for (int32_t k = 1; k <= 27; ++k) h.Status[static_cast<size_t>(k)] = StatusKindBitSet(k, bits) ? 1 : 0;
}

const NpcRecord& NpcDefinitionOf(int32_t number, int32_t& index) {
  CheckRange(number, 0, 65535);
  index = NpcIndexOfId[static_cast<size_t>(number)];
  CheckRange(index, 0, kNpcTableRecords - 1);
  return NpcMainTable.Records[static_cast<size_t>(index)];
}

// The name an NPC shows: its definition's when the name index is 0, else the map object's.
void NameNpc(Human& h, const NpcRecord& definition) {
  if (h.NameIndex == 0) {
    h.Name.assign(definition.name.str());
    return;
  }
  CheckRange(h.NameIndex, 0, kMapObjectNames - 1);
  h.Name.assign(BattleSurroundings().MapObjectName(h.NameIndex));
}

// The camp-2 fighter in the slot is the proxy of the automatic mode. PartnerSlot -1 (none) and every
// value outside the camp name no fighter.
bool IsProxySlot(const TQM_Fight& fight, int32_t slot) {
  return slot >= 0 && slot < TQM_Fight::kCampSize &&
         fight.CampTwo[static_cast<size_t>(slot)].Number == TQM_Fight::kProxyFighterNumber;
}

// SourceIndex, ranks, body model and name of a person from the scene; false when the person is not in the
// scene (its SourceIndex is then 0 and it takes the looks of scene slot 0).
bool TakeScenePerson(Human& h, int32_t id) {
  TFightSurroundings& around = BattleSurroundings();
  const int32_t index = around.ScenePersonIndex(id);
  h.SourceIndex = index < 0 ? 0 : index;
  if (auto person = around.ScenePersonAt(h.SourceIndex)) {
    h.RankA = person->Profession;
    h.RankB = person->FactionRank;
    // The person's second rank byte is its body model: without it a player fighter has no figure.
    h.BodyModel = person->Profession;
    if (around.OnSecondLink()) {
      h.Name.assign(around.TruncateRoleName(person->ServerLabel) + " " + person->Name);
    } else {
      h.Name.assign(person->Name);
    }
  }
  return index != -1;
}

int32_t ScenePersonMaxLife(const Human& h) {
  auto person = BattleSurroundings().ScenePersonAt(h.SourceIndex);
  return person ? person->MaxLife : 0;
}

// Every fighter of a 220 record: in use, on its side (raising the highest side) and on its cell with
// its facing.
void TakeSideAndCell(TQM_Fight& fight, Human& h, const RosterRecord& r) {
  h.InUse = 1;
  h.Side = r.Side;
  RaiseMaxSide(fight, r.Side);
  h.CellY = r.Row;
  h.CellX = r.Column;
  h.Facing = r.Facing;
}

void PlaceOwnFighter(TQM_Fight& fight, const RosterRecord& r) {
  TFightSurroundings& around = BattleSurroundings();
  Human& h = fight.CampOne[0];
  h.Id = h.Number = r.Id;
  h.JoinOrder = static_cast<uint8_t>(Random(250));
  TakeScenePerson(h, r.Id);
  TakeSideAndCell(fight, h, r);
  h.Life = r.Life;
  h.NameIndex = r.NameIndex;
  h.Hidden = r.Hidden;
  if (h.Hidden) h.CellX = h.CellY = 0;
  if (IsProxySlot(fight, h.PartnerSlot)) h.Hidden = 1;
  h.OwnerId = r.OwnerId;
  StandOnCell(fight, h);
  if (fight.WarKind == kWarKindStage) {
    if (around.IsStageEntrant(h.Id)) h.StageEntrant = 1;
    const TFightSurroundings::DirectorBytes bytes = around.DirectorKindTwentyEightBytes();
    h.DirectorByte1 = bytes.First;
    h.DirectorByte2 = bytes.Second;
  }
  h.Down = 0;
  MarkFighterDown(fight, 0, 1);
}

void PlacePerson(TQM_Fight& fight, int32_t s, const RosterRecord& r, size_t order,
                 std::optional<int32_t> maxLife, bool& notInScene) {
  TFightSurroundings& around = BattleSurroundings();
  Human& h = fight.CampOne[static_cast<size_t>(s)];
  h.Id = h.Number = r.Id;
  h.JoinOrder = RangeChecked<uint8_t>(order);
  if (!TakeScenePerson(h, r.Id)) notInScene = true;
  TakeSideAndCell(fight, h, r);
  h.Life = r.Life;
  // Outside war kind 12 a person missing from the scene joins fallen.
  if (fight.WarKind != 12 && notInScene) {
    h.Life = 0;
    notInScene = false;
  }
  h.MaxLife = std::max(ScenePersonMaxLife(h), h.Life);
  h.NameIndex = r.NameIndex;
  if (fight.WarKind == kWarKindRoleCampaign) {
    if (auto entry = around.SceneRoleListEntry(r.Id)) {
      h.RoleNo = RangeChecked<uint8_t>(entry->RoleNo);
      // The roster gives the role's full life from the role table; a role outside the table ends the
      // message.
      const Kind13Role* role = Kind13RoleOf(h.RoleNo);
      if (role == nullptr) throw ERangeError();
      h.MaxLife = role->Life;
      h.KillsLeft = entry->KillsLeft;
    }
  }
  if (fight.WarKind == kWarKindNpcTournament) {
    if (auto role = around.SceneRolePair(r.Id)) h.RoleNo = RangeChecked<uint8_t>(*role);
    h.InnerForce = 1000;
    if (auto life = Kind11RoleLife(h.RoleNo)) h.Life = h.MaxLife = *life;
  }
  SetStatusKinds(h, r.Status);
  CopyPersonEquipment(fight, s);
  h.Hidden = r.Hidden;
  if (h.Hidden) h.CellX = h.CellY = 0;
  if (IsProxySlot(fight, h.PartnerSlot)) h.Hidden = 0;
  h.OwnerId = r.OwnerId;
  h.Down = 0;
  StandOnCell(fight, h);
  if (maxLife) h.MaxLife = *maxLife;
  MarkFighterDown(fight, s, 1);
  if (h.Life >= 1) AddFootprintWeight(fight, 1, h.CellY, 0, h.Side, h.CellX);
}

}  // namespace

int32_t NpcSlotOf(int32_t id) {
  const int32_t slot = (id % kNpcIdBase) / 100000;
  CheckRange(slot, 0, TQM_Fight::kCampSize - 1);
  return slot;
}

const NpcRecord& TakeNpcDefinition(TQM_Fight& fight, int32_t slot, int32_t id) {
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  h.Id = id;
  h.Number = id % 100000;
  const NpcRecord& d = NpcDefinitionOf(h.Number, h.SourceIndex);
  h.RankA = static_cast<int16_t>(d.figure);
  h.RankB = static_cast<int16_t>(d.portrait);
  return d;
}

void TakeNpcShape(TQM_Fight& fight, int32_t slot, const NpcRecord& d) {
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  h.ShapeCode = d.battleBody;
  h.ShapeUnit = static_cast<uint8_t>(d.battleBody % 10);
  h.SizeClass = static_cast<uint8_t>(d.battleBody / 10);
  SetNpcFootprint(fight, slot);
}

void TakeNpcBody(TQM_Fight& fight, int32_t slot, const NpcRecord& d, int32_t life) {
  Human& h = fight.CampTwo[static_cast<size_t>(slot)];
  h.Life = life;
  h.MaxLife = d.maxLife;
  TakeNpcShape(fight, slot, d);
}

void TakePanelLife(Human& h) {
  if ((h.Number == 60236 || h.Number == 60237) && h.OwnerId != 0) {
    if (auto life = BattleSurroundings().ControlPanelLifeFor(h.OwnerId)) h.MaxLife = *life;
  }
}

void StandOnCell(const TQM_Fight& fight, Human& h) {
  const BattleCell& cell = fight.CellAt(h.CellY, h.CellX);
  h.ScreenX = cell.PointX - 81 - fight.ViewX;
  h.ScreenY = cell.PointY - 91 - fight.ViewY;
  h.DestX = h.ScreenX;
  h.DestY = h.ScreenY;
}

std::optional<std::pair<int32_t, int32_t>> FindStartCell(const TQM_Fight& fight, uint8_t side) {
  const int32_t last = std::min<int32_t>(fight.GridSize, kGridLimit);
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last; ++x) {
      const Occupancy& cell = fight.OccupancyAt(y, x);
      if (cell.InField != 0 && StartCellAllowed(fight, y, x) && cell.StartSide == side)
        return std::pair{y, x};
    }
  return std::nullopt;
}

int32_t CampOneSlotOfId(const TQM_Fight& fight, int32_t id) {
  const int32_t counted = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < counted; ++i)
    if (fight.CampOne[static_cast<size_t>(i)].Id == id) return i;
  return -1;
}

bool HasInstantGauge(const TQM_Fight& fight, int32_t number) {
  return (fight.WarKind == 14 && Within(number, 60718, 60723)) ||
         (fight.WarKind == 24 && Within(number, 60681, 60695));
}

namespace {

void PlaceNpc(TQM_Fight& fight, int32_t a, const RosterRecord& r, std::optional<int32_t> maxLife) {
  Human& h = fight.CampTwo[static_cast<size_t>(a)];
  const NpcRecord& d = TakeNpcDefinition(fight, a, r.Id);
  TakeSideAndCell(fight, h, r);
  if ((h.Number == 60236 || h.Number == 60237) && r.Facing == 255) {
    h.FollowsOwnFacing = 1;
    h.Facing = fight.CampOne[0].Facing;
  }
  if (fight.WarKind == 7 && Within(h.Number, 22074, 22108) && r.Facing == 0) h.Facing = 3;
  StandOnCell(fight, h);
  TakeNpcBody(fight, a, d, r.Life);
  h.NameIndex = r.NameIndex;
  SetStatusKinds(h, r.Status);
  h.Hidden = r.Hidden;
  h.OwnerId = r.OwnerId;
  if (maxLife) h.MaxLife = *maxLife;
  if (h.OwnerId != 0 && h.OwnerId < 200000000) {
    for (int32_t i = 0; i < TQM_Fight::kCampSize; ++i) {
      if (fight.CampOne[static_cast<size_t>(i)].Id == h.OwnerId) {
        h.OwnerSlot = i;
        break;
      }
    }
  }
  if (h.Number == TQM_Fight::kProxyFighterNumber) h.Hidden = h.OwnerId == fight.CampOne[0].Id ? 0 : 1;
  // OwnerSlot may still name a ground object or hold -1: only a camp-1 slot gives a life.
  if (h.Number == 38520 && h.OwnerSlot >= 0 && h.OwnerSlot < TQM_Fight::kCampSize)
    h.MaxLife = fight.CampOne[static_cast<size_t>(h.OwnerSlot)].MaxLife;
  TakePanelLife(h);
  h.Down = 0;
  NameNpc(h, d);
  MarkFighterDown(fight, a, 2);
  // The battle's NPC list may give the fighter of this slot a name of its own.
  const ShortString<20>& listed = fight.NpcList[static_cast<size_t>(a)].Name;
  if (!listed.empty()) h.Name.assign(listed.str());
  if (h.Life > 0) AddFootprintWeight(fight, 1, h.CellY, h.SizeClass, h.Side, h.CellX);
  InitAndCopyFighterAI(fight, a);
}

// The first camp-1 slot from 1 that is free (or, with `sameId`, already holds the id); -1 when none.
int32_t FreePersonSlot(const TQM_Fight& fight, int32_t id, bool sameId) {
  for (int32_t s = 1; s < TQM_Fight::kCampSize; ++s) {
    const Human& h = fight.CampOne[static_cast<size_t>(s)];
    if (!h.InUse || (sameId && h.Id == id)) return s;
  }
  return -1;
}

// The record width of a body holding `count` records after a 2-byte head; a count of 0 ends the
// message.
size_t RecordWidth(const BattleBody& body, size_t count) {
  if (count == 0) throw EDivByZero();
  return (body.Size() > 2 ? body.Size() - 2 : 0) / count;
}

}  // namespace

void AddFighters(TQM_Fight& fight, const BattleBody& body) {
  ApplyKind14ControlText(fight);
  bool notInScene = false;
  const uint16_t count = body.Word(0);
  const size_t width = RecordWidth(body, count);
  const bool narrow = width == 20;
  const int32_t ownId = BattleSurroundings().OwnPersonId();
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 2 + i * width;
    const RosterRecord r = ReadRosterRecord(body, at, narrow);
    if (r.Id == ownId) {
      PlaceOwnFighter(fight, r);
    } else if (r.Id < kNpcIdBase) {
      const int32_t s = FreePersonSlot(fight, r.Id, false);
      if (s != -1) PlacePerson(fight, s, r, i, ReadMaxLife(body, at, narrow), notInScene);
    } else {
      const int32_t a = NpcSlotOf(r.Id);
      if (!fight.CampTwo[static_cast<size_t>(a)].InUse) PlaceNpc(fight, a, r, ReadMaxLife(body, at, narrow));
    }
  }
  BattleSurroundings().SetDirectorRosterChanged();
  RecountCamps(fight);
  CountCampOneSides(fight);
  fight.CampOneChanged = fight.JudgeRequest = fight.CellFlagsDirty = 1;
}

void AddFightersOfSide(TQM_Fight& fight, const BattleBody& body) {
  const uint8_t count = body.Byte(0);
  const uint8_t side = body.Byte(1);
  const size_t width = RecordWidth(body, count);
  const int32_t ownId = BattleSurroundings().OwnPersonId();
  bool notInScene = false;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 2 + i * width;
    const int32_t id = body.Int(at);
    const int32_t life = body.Int(at + 4);
    const uint16_t nameIndex = body.Word(at + 8);
    const uint16_t status = width == 11 ? body.Byte(at + 10) : body.Word(at + 10);
    Human* h = nullptr;
    if (id == ownId) {
      h = &fight.CampOne[0];
      TakeScenePerson(*h, id);
      h->Life = life;
    } else if (id < kNpcIdBase) {
      const int32_t s = FreePersonSlot(fight, id, true);
      if (s == -1) continue;
      h = &fight.CampOne[static_cast<size_t>(s)];
      if (!TakeScenePerson(*h, id)) notInScene = true;
      h->Life = life;
      if (notInScene) {
        h->Life = 0;
        notInScene = false;
      }
      h->MaxLife = std::max(ScenePersonMaxLife(*h), h->Life);
      SetStatusKinds(*h, status);
      // The scene person's own status bytes (kinds 21..27) are read by id, so the id goes in first.
      h->Id = id;
      CopyPersonEquipment(fight, s);
    } else {
      const int32_t a = NpcSlotOf(id);
      h = &fight.CampTwo[static_cast<size_t>(a)];
      if (h->InUse) continue;
      const NpcRecord& d = TakeNpcDefinition(fight, a, id);
      TakeNpcBody(fight, a, d, life);
      h->NameIndex = nameIndex;
      NameNpc(*h, d);
      SetStatusKinds(*h, status);
      TakePanelLife(*h);
    }
    h->InUse = 1;
    h->JoinOrder = RangeChecked<uint8_t>(i);
    h->Id = id;
    h->NameIndex = nameIndex;
    h->Down = 0;
    h->Side = side;
    RaiseMaxSide(fight, side);
  }
  BattleSurroundings().SetDirectorRosterChanged();
  RecountCamps(fight);
  CountCampOneSides(fight);
  fight.JudgeRequest = fight.CellFlagsDirty = 1;
}

void RemoveFighter(TQM_Fight& fight, const BattleBody& body) {
  TFightSurroundings& around = BattleSurroundings();
  const int32_t id = body.Int(0);
  const FighterRef ref = ResolveFighter(fight, id);
  if (ref.camp == 1) {
    const int32_t i = ref.slot;
    Human& h = fight.CampOne[static_cast<size_t>(i)];
    const bool own = id == around.OwnPersonId();
    if (own) around.SaveDirectorOwnRecord(h);
    if (h.ArrayId != 0) ClearArray(fight, i);
    if (h.Side == fight.CampOne[0].Side && h.Down == 0) DropFormation(fight, i);
    RecordTrail(fight, 1, i);
    h.InUse = 0;
    if (i == 0) fight.TickPaused = 1;
    // The weight leaves with the side the fighter stood for, also when it stays on as a watcher.
    const uint8_t standingSide = h.Side;
    if (i == 0 && body.Size() > 4) {
      h.InUse = 1;
      fight.TickPaused = 0;
      h.Hidden = 1;
      h.Side = 0;
      fight.ViewMode = 6;
      fight.ResultCode = 0;
      fight.ResultByte = 0;
      if (fight.ResultTimer) fight.ResultTimer->Restart();
    }
    RemoveFootprintWeight(fight, 1, h.CellY, 0, standingSide, h.CellX);
    h.HoldsTally = h.StageEntrant = 0;
    h.DestX = h.DestY = h.ScreenX = h.ScreenY = 0;
    h.CellX = h.CellY = 0;
    h.KindFiveRole = 0;
    fight.JudgeNow = 1;
    if (own && fight.ViewMode == 6 &&
        (fight.WarKind == 6 || fight.WarKind == kWarKindSchoolContest || fight.WarKind == 18 ||
         fight.WarKind == 32))
      around.ReturnFromBattle();
  } else if (ref.camp == 2) {
    const int32_t a = ref.slot;
    Human& h = fight.CampTwo[static_cast<size_t>(a)];
    RecordTrail(fight, 2, a);
    h.InUse = 0;
    RemoveFootprintWeight(fight, 1, h.CellY, h.SizeClass, h.Side, h.CellX);
    if (h.Number == TQM_Fight::kProxyFighterNumber) ForgetPartner(fight, a);
    h.DestX = h.DestY = h.ScreenX = h.ScreenY = 0;
    h.CellX = h.CellY = 0;
  }
  RecountCamps(fight);
  CountCampOneSides(fight);
  fight.CampOneChanged = fight.JudgeRequest = fight.CellFlagsDirty = 1;
}
