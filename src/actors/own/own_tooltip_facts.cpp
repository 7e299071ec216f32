// The item description's facts answered from the own character record, the player directory and the
// shell services.
#include "actors/own/own_tooltip_facts.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "items/attribute_weapons.h"
#include "items/item_tooltip.h"
#include "platform/clock.h"
#include "services/amusement_services.h"
#include "services/battle_services.h"
#include "services/commerce_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "ui/window_manager.h"

namespace {

class TOwnTooltipFacts : public TItemTooltipFacts {
 public:
  bool PrivilegeFlag() override { return ShellServices != nullptr && ShellServices->FirstPrivilegeFlag(); }
  // --- mall
  bool MallWindowShowing() override {
    return CommerceServices != nullptr && CommerceServices->MallWindowShowing();
  }
  // --- end mall
  uint8_t Sex() override { return qo_Role != nullptr ? qo_Role->Sex : 0; }
  bool KnownArtLevel(uint16_t art, int32_t& level) override {
    const ArtRecord* record = qo_Role != nullptr ? qo_Role->FindArtRecord(art) : nullptr;
    if (record == nullptr) return false;
    level = record->level;
    return true;
  }
  int32_t ReadingLevel() override { return qo_Role != nullptr ? qo_Role->ReadingArtLevel : 0; }
  int32_t TradeLevel() override { return qo_Role != nullptr ? qo_Role->SecondSpecialLevel : 0; }
  // The fifteen basic arts; the callers pass 0..14 only.
  int32_t BasicArtLevel(int32_t art) override {
    return InBasicArts(art) ? qo_Role->BasicSkills[static_cast<size_t>(art)].level : 0;
  }
  int32_t BasicArtPoints(int32_t art) override {
    return InBasicArts(art) ? qo_Role->BasicSkills[static_cast<size_t>(art)].proficiency : 0;
  }
  bool PlayerName(int32_t id, std::string& name) override {
    const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
    if (player == nullptr) return false;
    name = player->GetName();
    return true;
  }

 private:
  static bool InBasicArts(int32_t art) { return qo_Role != nullptr && art >= 0 && art < kArtClasses; }

 public:
  // The lottery period is the lottery value the ticket purchase reply leaves on the own character.
  int32_t LotteryPeriod() override { return qo_Role != nullptr ? qo_Role->LotteryValue : 0; }
  std::string ArtName(uint16_t art) override {
    return BattleServices != nullptr ? BattleServices->ArtName(art) : std::string();
  }
  std::string HousePlaceName(int32_t region, int32_t plot) override {
    return HousingServices != nullptr ? HousingServices->HousePlaceName(region, plot) : std::string();
  }
  bool OnlineSlotWindowExists() override {
    return AmusementServices != nullptr && AmusementServices->OnlineSlotWindowExists();
  }
  // The first record of the second attribute-weapon table whose serial is the key.
  bool FindAttributeWeapon(uint16_t key, TTipWeaponEntry& entry) override {
    const int32_t number = AttributeWeaponsB.NumberOfSerial(key);
    const AttributeWeaponRecordB* record = AttributeWeaponsB.At(number);
    if (record == nullptr) return false;
    entry = {};
    entry.key = record->Serial;
    entry.firstKind = record->Kind1;
    entry.firstValue = record->Level1;
    entry.secondKind = record->Kind2;
    entry.secondValue = record->Level2;
    entry.durability = record->Durability;
    entry.maxDurability = record->DurabilityLimit;
    const TArtNameOf artName = [this](uint16_t art) { return ArtName(art); };
    entry.attributeText1 = GetWeaponAttributeText(AttributeWeaponsB, number, 1, artName);
    entry.attributeText2 = GetWeaponAttributeText(AttributeWeaponsB, number, 2, artName);
    return true;
  }
  // The first record of the four-record gear table whose serial is the key; its group is the weapon
  // kind. Its records carry no durability limit.
  bool FindGearEntry(uint16_t key, TTipWeaponEntry& entry) override {
    const int32_t number = AttributeWeaponsA.NumberOfSerial(key);
    const AttributeWeaponRecordA* record = AttributeWeaponsA.At(number);
    if (record == nullptr) return false;
    entry = {};
    entry.key = record->Serial;
    entry.kind = record->Group;
    entry.firstKind = record->Kind1;
    entry.firstValue = record->Level1;
    entry.secondKind = record->Kind2;
    entry.secondValue = record->Level2;
    entry.durability = record->Durability;
    const TArtNameOf artName = [this](uint16_t art) { return ArtName(art); };
    entry.attributeText1 = GetWeaponAttributeTextA(AttributeWeaponsA, number, 1, artName);
    entry.attributeText2 = GetWeaponAttributeTextA(AttributeWeaponsA, number, 2, artName);
    return true;
  }
  TTipStallTimer StallTimer(int32_t index) override {
    if (HudServices == nullptr) return {};
    const TPanelStallTimer timer = HudServices->StallTimer(index);
    return {timer.start, timer.totalSeconds, timer.state == 1};
  }
  uint32_t NowTick() override { return GetTickCount(); }
  int32_t PointerX() override { return qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0; }
  int32_t PointerY() override { return qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0; }

  // TItemTooltipFacts members answered as nothing here:
  // No server message sets the own character's two hosting records, so both stay unset.
  TTipHostingRecord HostingRecord(int32_t /*index*/) override { return {}; }
  // The control panel keeps no wound values; the rows of items 63026 and 63027 show zero and "无".
  int32_t WoundDamage() override { return 0; }
  int32_t WoundMaximum() override { return 0; }
  int32_t WoundAttributeValue() override { return 0; }
  int32_t WoundState() override { return 0; }
};

TOwnTooltipFacts ownFacts;

}  // namespace

void InstallOwnTooltipFacts() {
  if (ItemTooltipFacts == nullptr) ItemTooltipFacts = &ownFacts;
}

void RemoveOwnTooltipFacts() {
  if (ItemTooltipFacts == &ownFacts) ItemTooltipFacts = nullptr;
}
