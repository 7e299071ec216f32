// Fuzz target of the battle message receiver: the first byte is the battle kind, then messages follow
// as (type byte, body length byte, body). They all go to one battle with three persons and three
// non-player fighters, so that repeated messages meet what earlier ones left. Whatever arrives, the
// records point only at the clocks and pictures the state owns, side 255 is never taken, and the side
// counts stay within the camp.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/fight_state.h"
#include "fuzz_check.h"

namespace {

// Answers from the id itself, so that roles both inside and outside the role tables come up.
class FuzzReceiverSurroundings : public TFightSurroundings {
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
  // Joining persons: some are missing from the scene, the others get status bytes of every kind.
  int32_t ScenePersonIndex(int32_t personId) override { return personId % 4 - 1; }
  std::optional<ScenePersonFacts> ScenePersonAt(int32_t slot) override {
    ScenePersonFacts facts;
    facts.Name = "FuzzPersonWithALongName";
    facts.MaxLife = slot * 1000;
    facts.StatusBytes = {0, 1, 2, 255, 1, 0, static_cast<uint8_t>(slot)};
    return facts;
  }
  bool CrossServerNames() override { return true; }
  bool IsStageEntrant(int32_t personId) override { return personId % 2 == 0; }
};

void CheckRecords(const TQM_Fight& fight) {
  for (size_t i = 0; i < TQM_Fight::kCampSize; ++i) {
    const Human& person = fight.CampOne[i];
    Check(person.ExtraClockA == fight.ExtraClocksA[i].get());
    Check(person.ExtraClockB == fight.ExtraClocksB[i].get());
    Check(person.EffectImage == fight.EffectImages[i].get());
    Check(person.Side != 255 && fight.CampTwo[i].Side != 255);
  }
  Check(fight.MaxSide != 255);
  Check(fight.SideOneCount + fight.SideTwoCount + fight.OtherSideCount <= fight.CampOneCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzReceiverSurroundings around;
  FightSurroundings = &around;
  auto fight = std::make_unique<TQM_Fight>();
  fight->WarKind = data[0];
  fight->BattleId = 380900;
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
    fight->ReceiveBattleMessage(type, body);
    Check(fight->RebuildFighters == 1);
    CheckRecords(*fight);
  }
  fight.reset();
  FightSurroundings = nullptr;
  return 0;
}
