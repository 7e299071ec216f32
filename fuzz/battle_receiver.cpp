// Fuzz target of the battle message receiver: the first byte is the battle kind, then messages follow
// as (type byte, body length byte, body). They all go to one battle with three persons and three
// non-player fighters (a siege battle for kinds from 240 on), so that repeated messages meet what
// earlier ones left. Whatever arrives, the records point only at the clocks and pictures the state owns
// and the side counts stay within the camp (side 255 included); every fighter stands on the grid,
// the marker lists keep their size and the siege objects their count.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "battle/battle_receiver.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "fuzz_check.h"
#include "support/null_fight_surroundings.h"

namespace {

// Answers from the id itself, so that roles both inside and outside the role tables come up.
class FuzzReceiverSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return 7001; }
  bool IsSpecialBattleMode() override { return true; }
  std::optional<int32_t> SceneRolePair(int32_t personId) override { return personId % 300 - 20; }
  std::optional<RoleListEntry> SceneRoleListEntry(int32_t personId) override {
    return RoleListEntry{personId % 30 - 2, static_cast<uint8_t>(personId)};
  }
  std::optional<int32_t> ControlPanelLifeFor(int32_t ownerId) override { return ownerId; }
  bool OwnAutoGauge() override { return true; }
  bool MoveHalvingItemHeld() override { return true; }
  uint16_t OwnSpecialItemWord() override { return 27173; }
  // Persons are in the scene by their id's last digit (some are missing), with status bytes of every
  // kind; the link is on its second server.
  int32_t ScenePersonIndex(int32_t personId) override {
    return personId < 0 || personId % 10 > 4 ? -1 : personId % 10;
  }
  std::optional<ScenePersonFacts> ScenePersonAt(int32_t slot) override {
    return ScenePersonFacts{.Name = std::string(static_cast<size_t>(slot) * 9, 'n'),
                            .ServerLabel = "srv",
                            .MaxLife = slot * 1000,
                            .StatusBytes = {0, 1, 2, 255, 1, 0, static_cast<uint8_t>(slot)}};
  }
  bool OnSecondLink() override { return true; }
  std::string MapObjectName(int32_t index) override { return std::to_string(index); }
  bool IsStageEntrant(int32_t personId) override { return personId % 2 == 0; }
  uint16_t OwnLightSkillLevel() override { return 20; }
  // The headquarters floor of a siege battle: floor 2 holds more pieces than a battle takes, the others
  // 40; pieces of every kind with rules, some reaching off the grid or of no size.
  void LoadFloorPieces(int32_t floor) override { floor_ = floor; }
  int32_t HeadquartersPieceCount() override { return floor_ == 2 ? 1600 : 40; }
  HeadquartersPiece HeadquartersPieceAt(int32_t index) override {
    static constexpr uint16_t kKinds[] = {45025, 46500, 44010, 45001, 41391, 45029, 0};
    return {.Kind = kKinds[static_cast<size_t>(index) % std::size(kKinds)],
            .Serial = static_cast<uint16_t>(index + 1),
            .State = static_cast<uint8_t>(index % 5),
            .AnchorRow = static_cast<uint16_t>(index * 37 % 300),
            .AnchorColumn = static_cast<uint16_t>(index * 53 % 260),
            .Rows = index % 7 - 1,
            .Columns = index % 5};
  }

 private:
  int32_t floor_ = 0;
};

void CheckRecords(const TQM_Fight& fight) {
  for (size_t i = 0; i < TQM_Fight::kCampSize; ++i) {
    const Human& person = fight.CampOne[i];
    Check(person.ExtraClockA == fight.ExtraClocksA[i].get());
    Check(person.ExtraClockB == fight.ExtraClocksB[i].get());
    Check(person.EffectImage == fight.EffectImages[i].get());
    // Moves and placements never leave a fighter beyond the grid.
    Check(TQM_Fight::InGrid(person.CellY, person.CellX));
    Check(TQM_Fight::InGrid(fight.CampTwo[i].CellY, fight.CampTwo[i].CellX));
  }
  for (int32_t count : fight.MarkerCounts) Check(count >= 0 && count <= kMarkerSlots);
  Check(fight.SideOneCount + fight.SideTwoCount + fight.OtherSideCount <= fight.CampOneCount);
  // The siege objects stay within their records.
  Check(fight.GroundObjectCount >= 0 && fight.GroundObjectCount <= 1500);
  Check(fight.StandingPieceCount >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzReceiverSurroundings around;
  FightSurroundings = &around;
  auto fight = std::make_unique<TQM_Fight>();
  fight->WarKind = data[0];
  // Kinds from 240 on fight in the siege battles 9601..9613.
  fight->BattleId = data[0] >= 240 ? 9601 + data[0] % 13 : 380900;
  for (int32_t i = 0; i < 3; ++i) {
    Human& person = fight->CampOne[static_cast<size_t>(i)];
    person.InUse = 1;
    person.Id = person.Number = 7001 + i;
    person.KindFiveRole = static_cast<uint8_t>(i);
    Human& npc = fight->CampTwo[static_cast<size_t>(i)];
    npc.InUse = 1;
    npc.Number = i == 0 ? 60236 : 60991;
    npc.Id = NpcFighterId(i, npc.Number);
    npc.OwnerId = 9001;
  }
  fight->CampOneCount = 3;
  fight->CampTwoCount = 3;
  fight->FighterCount = 6;

  size_t at = 1;
  while (at + 2 <= size) {
    const uint8_t type = data[at];
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    const std::string body(reinterpret_cast<const char*>(data + at + 2), length);
    at += 2 + length;
    ReceiveBattleMessage(*fight, type, body);
    // The closing countdown and a refusal that were read, and the guardian's slot, take the frame's
    // rebuild back.
    const bool rebuildTaken = ((type == 244 || type == 246) && !body.empty()) || type == 241;
    Check(fight->RebuildFighters == (rebuildTaken ? 0 : 1));
    CheckRecords(*fight);
  }
  fight.reset();
  FightSurroundings = nullptr;
  return 0;
}
