// The messages that bring non-player fighters into a running battle and change them: an NPC joins on a
// cell (233), a person's cart or escort joins beside its owner (234), an NPC's AI class changes (247),
// escorts change level and AI class (248); and the proxy fighter of the automatic mode linked to its
// owner.
#include "battle/npc_messages.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/battle_movement.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "battle/fighter_ai_turn.h"
#include "battle/npc_join.h"
#include "battle/outcome_judge.h"
#include "battle/receiver_shared.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/ranges.h"
#include "scene/npc_data.h"
#include "services/ticker.h"

namespace {

// The guard that takes its owner's maximum life.
constexpr int32_t kOwnerLifeGuard = 38520;

bool IsMount(int32_t number) {
  return Within(number, 40117, 40122) || Within(number, 60236, 60237);
}

// NPCs that take a start cell even when the message gives them one.
bool AlwaysSeeksStartCell(int32_t number) {
  return Within(number, 39035, 39037) || number == 42102;
}

// The name of an escort: its owner's cart or escort while the owner stands in the scene, else its
// definition's.
void NameEscort(Human& h, const NpcRecord& d) {
  const std::optional<std::string> name = BattleSurroundings().OwnerEscortName(h.OwnerId);
  h.Name.assign(name ? *name : d.name.str());
}

// The definition of a record that joined earlier (its SourceIndex is checked again).
const NpcRecord& DefinitionOfRecord(const Human& h) {
  CheckRange(h.SourceIndex, 0, kNpcTableRecords - 1);
  return NpcMainTable.Records[static_cast<size_t>(h.SourceIndex)];
}

// The notices and director pictures of a few NPCs as they join.
void AnnounceNpc(int32_t number) {
  if (number == 40243) {
    PostTicker(GB("「万毒蛇王现身！」"));
    BattleSurroundings().LoadSnakePictures();
  } else if (number == 60360) {
    PostTicker(GB("竟敢闯入此地，受死吧！"));
  } else if (number == 60443) {
    BattleSurroundings().LoadSpecialPicture();
  }
}

// The lives and ranges of the NPCs of battle kind 13.
void ApplyKindThirteenValues(Human& h) {
  const int32_t n = h.Number;
  if (Within(n, 58088, 58097)) {
    h.Life = h.MaxLife = 15000;
    h.MoveRange = 5;
    h.ArtRange = 5;
  } else if (Within(n, 58128, 58135)) {
    h.Life = h.MaxLife = n == 58130 ? 70000 : (n <= 58129 ? 90000 : 50000);
    h.MoveRange = 6;
    h.ArtRange = 7;
  }
}

// Puts a joining fighter on the first start cell of side `side`, when there is one. True when found.
bool TakeStartCell(const TQM_Fight& fight, Human& h, uint8_t side) {
  const auto cell = FindStartCell(fight, side);
  if (!cell) return false;
  h.CellY = h.MoveCellY = static_cast<uint8_t>(cell->first);
  h.CellX = h.MoveCellX = static_cast<uint8_t>(cell->second);
  return true;
}

// The start both join messages share: the camp-2 slot of the id is in use and takes its definition.
struct JoiningNpc {
  int32_t Slot;
  const NpcRecord& Definition;
};
JoiningNpc BeginNpcJoin(TQM_Fight& fight, int32_t id) {
  const int32_t s = NpcSlotOf(id);
  fight.CampTwo[static_cast<size_t>(s)].InUse = 1;
  return {s, TakeNpcDefinition(fight, s, id)};
}

// The end of both: the AI record, the camp counts and the step's requests.
void CompleteNpcJoin(TQM_Fight& fight, int32_t s) {
  InitAndCopyFighterAI(fight, s);
  RecountCamps(fight);
  fight.CampOneChanged = fight.JudgeRequest = fight.CellFlagsDirty = 1;
}

void ClearLinks(Human& h) {
  h.OwnerSlot = -1;
  h.TargetIndex = -1;
  h.TargetKind = 0;
  h.Hidden = 0;
}

}  // namespace

// 233: d id, b side, b row, b column, b facing, b gauge interval, b move range, d owner id, d life
// (mounts only). A body of fewer than 5 bytes only takes the definition.
void NpcJoin(TQM_Fight& fight, const std::string& bytes) {
  const BattleBody body(bytes);
  const int32_t id = body.Int(0);
  const auto [s, d] = BeginNpcJoin(fight, id);
  Human& h = fight.CampTwo[static_cast<size_t>(s)];
  h.Name.assign(h.Number == fight.PendingNpc.Number ? fight.PendingNpc.Name : d.name.str());
  TakeNpcBody(fight, s, d, d.life);
  AnnounceNpc(h.Number);
  h.Down = 0;
  if (body.Size() < 5) return;

  h.Side = body.Byte(4);
  RaiseMaxSide(fight, h.Side);
  // A cell past the grid ends the message before the fighter is put on it.
  const uint8_t row = body.Byte(5);
  const uint8_t column = body.Byte(6);
  CheckRange(row, 0, kGridLimit);
  CheckRange(column, 0, kGridLimit);
  h.CellY = h.MoveCellY = row;
  h.CellX = h.MoveCellX = column;
  if (BattleSurroundings().BattleTraceOn() && IsTracedFighter(fight.CampOne[0].Id))
    AppendBattleLog(Format("npc:%d  %d  %d", id, static_cast<int32_t>(row), static_cast<int32_t>(column)));
  h.Facing = body.Byte(7);
  if ((h.Number == 60236 || h.Number == 60237) && h.Facing == 255) {
    h.FollowsOwnFacing = 1;
    h.Facing = fight.CampOne[0].Facing;
  }
  h.Status.fill(0);
  if (fight.WarKind == 7 && Within(h.Number, 22074, 22108)) h.Facing = 3;
  h.GaugeInterval = body.Byte(8);
  h.MoveRange = body.Byte(9);
  h.OwnerId = body.Int(10);
  if (HasInstantGauge(fight, h.Number)) h.GaugeInterval = 1;
  if (fight.WarKind == kWarKindRoleCampaign) ApplyKindThirteenValues(h);
  if (IsMount(h.Number)) {
    const std::optional<std::string> horse = BattleSurroundings().OwnerHorseName(h.OwnerId);
    h.Name.assign(horse ? *horse : d.name.str());
    h.Life = body.Int(14);
  }
  if ((h.CellY == 0 && h.CellX == 0) || AlwaysSeeksStartCell(h.Number)) {
    if (TakeStartCell(fight, h, h.Side)) SendBattleCommand(227, 1, s);
  }
  ClearLinks(h);
  if (h.OwnerId != 0 && h.OwnerId < 200000000) {
    const int32_t owner = CampOneSlotOfId(fight, h.OwnerId);
    if (owner != -1) h.OwnerSlot = owner;
  }
  LinkProxy(fight, s);
  if (h.Number == kOwnerLifeGuard) {
    // Without its owner among the camp-1 fighters the guard has no life to take: the message ends.
    CheckRange(h.OwnerSlot, 0, TQM_Fight::kCampSize - 1);
    h.Life = h.MaxLife = fight.CampOne[static_cast<size_t>(h.OwnerSlot)].MaxLife;
  }
  TakePanelLife(h);
  StandOnCell(fight, h);
  if (h.Number == TQM_Fight::kProxyFighterNumber && h.OwnerId == fight.CampOne[0].Id)
    CenterView(fight, h.ScreenX, h.ScreenY);
  if (fight.WarKind == 14 && fight.BattleId == 1736808 && (h.Number == 19076 || h.Number == 19077))
    h.Status[8] = 1;
  DropResultOfOtherSide(fight, h.Side);
  CompleteNpcJoin(fight, s);
}

// 234: d id, b gauge interval, b move range, d owner id, w level, d life, b AI class. A body of fewer
// than 5 bytes only takes the definition.
void EscortJoin(TQM_Fight& fight, const std::string& bytes) {
  const BattleBody body(bytes);
  const int32_t id = body.Int(0);
  const auto [s, d] = BeginNpcJoin(fight, id);
  Human& h = fight.CampTwo[static_cast<size_t>(s)];
  TakeNpcShape(fight, s, d);
  h.Down = 0;
  if (body.Size() < 5) return;

  h.GaugeInterval = body.Byte(4);
  h.MoveRange = body.Byte(5);
  h.OwnerId = body.Int(6);
  h.NpcLevel = body.Word(10);
  h.Life = body.Int(12);
  h.AiClass = body.Byte(16);
  h.MaxLife = h.NpcLevel * 50 + 100;
  NameEscort(h, d);
  if (HasInstantGauge(fight, h.Number)) h.GaugeInterval = 1;
  ClearLinks(h);
  if (h.OwnerId != 0) {
    h.OwnerSlot = CampOneSlotOfId(fight, h.OwnerId);
    if (h.OwnerSlot == 0) fight.CampOne[0].EscortSlot = s;
  }
  // Without an owner among the camp-1 fighters the escort has no side: it stays off the field.
  if (h.OwnerSlot < 0 || h.OwnerSlot >= TQM_Fight::kCampSize) return;
  const Human& owner = fight.CampOne[static_cast<size_t>(h.OwnerSlot)];
  h.Side = owner.Side;
  if (TakeStartCell(fight, h, h.Side >= 3 ? 2 : h.Side) && h.OwnerSlot == 0) SendBattleCommand(227, 1, s);
  const BattleCell& from = fight.CellAt(h.CellY, h.CellX);
  const BattleCell& to = fight.CellAt(owner.CellY, owner.CellX);
  h.Facing = FacingTowards(to.PointX, to.PointY, from.PointX, from.PointY, owner.Facing);
  StandOnCell(fight, h);
  CompleteNpcJoin(fight, s);
}

// 247: d id, b AI class. The slot's AI record is rebuilt even when another fighter holds the slot.
void NpcAiClass(TQM_Fight& fight, const std::string& bytes) {
  const BattleBody body(bytes);
  const int32_t id = body.Int(0);
  const int32_t s = NpcSlotOf(id);
  Human& h = fight.CampTwo[static_cast<size_t>(s)];
  if (h.InUse && h.Id == id) h.AiClass = body.Byte(4);
  InitAndCopyFighterAI(fight, s);
}

// 248: records of d id, w level, b AI class; a shorter tail is ignored.
void NpcUpdate(TQM_Fight& fight, const std::string& bytes) {
  const BattleBody body(bytes);
  for (size_t at = 0; at + 7 <= body.Size(); at += 7) {
    const int32_t id = body.Int(at);
    const int32_t s = NpcSlotOf(id);
    Human& h = fight.CampTwo[static_cast<size_t>(s)];
    if (!h.InUse || h.Id != id) continue;
    h.NpcLevel = body.Word(at + 4);
    h.AiClass = body.Byte(at + 6);
    NameEscort(h, DefinitionOfRecord(h));
    h.MaxLife = h.NpcLevel * 50 + 100;
    InitAndCopyFighterAI(fight, s);
  }
}
