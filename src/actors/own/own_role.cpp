// Tqo_Role: creation, the bag choice by item kind, the own person's ids and horse, and the bag reset.
#include "actors/own/own_role.h"

#include <algorithm>
#include <initializer_list>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role_hooks.h"
#include "actors/own/own_role_use_hooks.h"
#include "common/timers.h"
#include "link/carriage_message_hooks.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "link/sender_hooks.h"
#include "ui/cursor.h"

// Owns the single own character record and connects it to the rest of the program. CreateOwnRole
// builds the record, publishes it as qo_Role and installs the hooks through which other code reads
// it; FreeOwnRole removes them before destroying it. Name, school, guild and party are not stored
// here but reached through OwnPersonLink, and read as empty or 0 while that is null. The remaining
// code chooses bags by item kind and handles the horse, the pointer's work and the bag reset.
Tqo_Role* qo_Role = nullptr;
TOwnPersonLink* OwnPersonLink = nullptr;
TSavedShortcutPages* (*SavedShortcutPagesHook)() = nullptr;
void (*OwnValuesChangedHook)() = nullptr;
TEnterWorldValues EnterWorldValues;

namespace {

// Holds the ownership; qo_Role is only a plain pointer to the same object, so the two must change
// together.
std::unique_ptr<Tqo_Role> roleOwner;

uint32_t OwnRoleIdOfRecord() {
  return qo_Role != nullptr ? qo_Role->OwnId : 0;
}

// Only the value 1 counts as locked.
bool OwnMoneyLockOfRecord() {
  return qo_Role != nullptr && qo_Role->MoneyLock == 1;
}

// The race route, the next checkpoint and the racing flag (race switch A), which the walk builder
// advances in place.
TRaceProgress OwnRaceProgressOfRecord() {
  // Hands out addresses inside the live record, so the walk builder's changes land there directly.
  // They are valid only until FreeOwnRole and must not be kept beyond it.
  if (qo_Role == nullptr) return {};
  return {&qo_Role->RaceRoute, &qo_Role->RaceCheckpoint, &qo_Role->RaceFlag};
}

uint8_t* PendingForceByteOfRecord() {
  return qo_Role != nullptr ? &qo_Role->PendingForceByte : nullptr;
}

// A used tool sets the action value: the tool kind of the item.
void SetActionFromItemOfRecord(uint16_t item) {
  if (qo_Role != nullptr) qo_Role->SetToolKind(item);
}

// The record's own rules of item use: the waist pack's contents, the work click of an aimed tool and
// the work materials. The rules of the person, the ground and the pointer are filled by the scene's
// actors.
void FillOwnUseHooks() {
  // The hook looks up qo_Role at each call instead of capturing it, so it follows a replaced
  // record and answers false without one.
  OwnRoleUseHooks.waistPackHasItems = [] { return qo_Role != nullptr && qo_Role->WaistPackHasItems(); };
  OwnRoleUseHooks.workTargetClick = [](TMouseButton, TShiftState) {
    if (qo_Role != nullptr) qo_Role->OnWorkTargetClick();
  };
  OwnRoleUseHooks.isWorkMaterial = &IsWorkMaterialItem;
}

// Resets just the three entries that FillOwnUseHooks sets, as the others in OwnRoleUseHooks are
// filled elsewhere.
void ClearOwnUseHooks() {
  OwnRoleUseHooks.waistPackHasItems = nullptr;
  OwnRoleUseHooks.workTargetClick = nullptr;
  OwnRoleUseHooks.isWorkMaterial = nullptr;
}

}  // namespace

bool IsFirstBagKind(uint8_t kind) {
  return kind < 10;
}
bool IsSecondBagKind(uint8_t kind) {
  return kind >= 10 && kind <= 17;
}
bool IsThirdBagKind(uint8_t kind) {
  return (kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39) || kind == 44 || kind == 46 || kind == 47;
}
bool IsFourthBagKind(uint8_t kind) {
  return kind == 34 || kind == 45;
}
bool IsFifthBagKind(uint8_t kind) {
  return (kind >= 40 && kind <= 43) || kind == 50;
}

// The five groups do not overlap, so the order of the tests does not affect the result. Kinds 34
// and 45 are gaps in the third group and give bag 4; kinds 48, 49 and those above 50 belong to no
// group and give 0.
int32_t BagOfKind(uint8_t kind) {
  if (IsFirstBagKind(kind)) return 1;
  if (IsSecondBagKind(kind)) return 2;
  if (IsThirdBagKind(kind)) return 3;
  if (IsFourthBagKind(kind)) return 4;
  if (IsFifthBagKind(kind)) return 5;
  return 0;
}

Tqo_Role::Tqo_Role() : SyncInfo(std::make_unique<TRole_SyncInfo>()) {
  SyncInfo->Reset();
}

std::string Tqo_Role::GetOwnName() const {
  return OwnPersonLink ? OwnPersonLink->Name() : std::string();
}
uint16_t Tqo_Role::GetFactionId() const {
  return OwnPersonLink ? OwnPersonLink->SchoolId() : 0;
}
uint16_t Tqo_Role::GetOrgId() const {
  return OwnPersonLink ? OwnPersonLink->GuildId() : 0;
}
uint16_t Tqo_Role::GetPartyId() const {
  return OwnPersonLink ? OwnPersonLink->PartyId() : 0;
}

void Tqo_Role::SetFactionId(uint16_t id) {
  if (OwnPersonLink) OwnPersonLink->SetSchoolId(id);
}
void Tqo_Role::SetOrgId(uint16_t id) {
  if (OwnPersonLink) OwnPersonLink->SetGuildId(id);
}
void Tqo_Role::SetPartyId(uint16_t id) {
  if (OwnPersonLink) OwnPersonLink->SetPartyId(id);
}

// Writes the record's fields directly; the own person's separate copy of the health is not updated
// here.
void Tqo_Role::RestoreToMaximum() {
  Spirit = MaxSpirit;
  Health = MaxHealth;
  Energy = MaxEnergy;
  InnerForce = MaxInnerForce;
  for (size_t i = 0; i < Status.size(); ++i) {
    if (i != 17) Status[i] = 0;
  }
}

void Tqo_Role::ShowMount() {
  if (OwnPersonLink == nullptr) return;
  // The horse kind byte is kind + 1; kinds 0..5 exist, so a byte outside 1..6 means no horse.
  if (HorseKind == 0 || HorseKind > 6) {
    OwnPersonLink->RemoveHorse();
    return;
  }
  OwnPersonLink->SetHorse(static_cast<uint8_t>(HorseKind - 1), HorseName, HorseStamina, HorseMaxStamina,
                          HorseLife);
}

bool Tqo_Role::MustStableHorse(int32_t mapNumber) const {
  if (OwnPersonLink == nullptr || !OwnPersonLink->HasHorse()) return false;
  // Whole thousands from 0 to 9000 keep the horse: 3000 does, 3001 and 10000 do not by this rule.
  // The sign test matters because -1000 % 1000 is also 0.
  if (mapNumber % 1000 == 0 && mapNumber >= 0 && mapNumber <= 9000) return false;
  if (mapNumber == 9151 || mapNumber == 9350 || mapNumber == 9351 || mapNumber == 9352) return false;
  if ((mapNumber >= 9801 && mapNumber <= 9825) || (mapNumber >= 9851 && mapNumber <= 9854)) return false;
  return true;
}

void Tqo_Role::ReportCursorMode(uint8_t state) {
  if (qo_Cursor == nullptr) return;
  if (qo_MsgSender != nullptr) {
    // Work-timer mode 4 reports no aimed item.
    const bool noItem = qo_Cursor->workKind == 4;
    qo_MsgSender->SendHighSkillUse(state, qo_Cursor->workKind, kCursorModeSubCode, noItem ? 0 : AimedItemUses,
                                   noItem ? 0 : AimedItemValueWord,
                                   noItem ? 0 : static_cast<uint16_t>(AimedItemId), qo_Cursor->workValue);
  }
  // The reset must follow the report, or the stop message would carry mode and value 0. It happens
  // even without a message sender.
  if (state == 3) {
    qo_Cursor->workKind = 0;
    qo_Cursor->workValue = 0;
  }
}

bool Tqo_Role::ToolFitsAreaKind(uint16_t tool, uint8_t areaKind) {
  auto among = [tool](std::initializer_list<uint16_t> tools) {
    return std::find(tools.begin(), tools.end(), tool) != tools.end();
  };
  switch (areaKind) {
    case 1:
      return among({45251, 45302, 45354});
    case 2:
      return among({45211, 45266, 45318});
    case 3:
      return among({45204, 45259, 45311});
    default:
      return false;
  }
}

// Both outputs are written even when the answer is false because the tool does not fit; only
// without a pointer do they keep the caller's values.
bool Tqo_Role::CheckWorkTool(uint8_t& kind, uint8_t& value) const {
  if (qo_Cursor == nullptr) return false;
  kind = qo_Cursor->workKind;
  value = qo_Cursor->workValue;
  return ToolFitsAreaKind(ToolItem, kind);
}

// The counters describe the slots and must be reset with them: a stale BagLength would make
// SlotsInUse report slots already emptied.
void Tqo_Role::ClearBags() {
  Bags = {};
  TotalCount = 0;
  BagFilled = {};
  BagLength = {};
  QuickBar = {};
  Equipment = {};
}

// A second call destroys the former record, so pointers into it become invalid. EnterWorldValues
// is cleared as well, so nothing from an earlier entry carries over.
void CreateOwnRole(uint32_t ownId) {
  roleOwner = std::make_unique<Tqo_Role>();
  qo_Role = roleOwner.get();
  qo_Role->SetOwnId(ownId);
  EnterWorldValues = {};
  OwnRoleIdHook = &OwnRoleIdOfRecord;
  OwnMoneyLockedHook = &OwnMoneyLockOfRecord;
  OwnRaceProgressHook = &OwnRaceProgressOfRecord;
  PendingForceByteHook = &PendingForceByteOfRecord;
  SetActionFromItemHook = &SetActionFromItemOfRecord;
  FillOwnUseHooks();
}

void FreeOwnRole() {
  // Each of these hooks is cleared only while it still points to this file's function, so one that
  // other code has since installed stays in place.
  if (OwnRoleIdHook == &OwnRoleIdOfRecord) OwnRoleIdHook = nullptr;
  if (OwnMoneyLockedHook == &OwnMoneyLockOfRecord) OwnMoneyLockedHook = nullptr;
  if (OwnRaceProgressHook == &OwnRaceProgressOfRecord) OwnRaceProgressHook = nullptr;
  if (PendingForceByteHook == &PendingForceByteOfRecord) PendingForceByteHook = nullptr;
  if (SetActionFromItemHook == &SetActionFromItemOfRecord) SetActionFromItemHook = nullptr;
  ClearOwnUseHooks();
  // Cleared before the object is destroyed, so code that tests qo_Role never sees a record in
  // destruction.
  qo_Role = nullptr;
  roleOwner.reset();
}
