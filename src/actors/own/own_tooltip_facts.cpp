// The item description's facts answered from the own character record, the player directory and the
// shell services.
#include "actors/own/own_tooltip_facts.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "items/item_tooltip.h"
#include "services/commerce_services.h"
#include "services/shell_services.h"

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
  // TItemTooltipFacts members answered as nothing here:
  int32_t LotteryPeriod() override { return 0; }
  std::string ArtName(uint16_t /*art*/) override { return {}; }
  std::string HousePlaceName(int32_t /*region*/, int32_t /*plot*/) override { return {}; }
  bool OnlineSlotWindowExists() override { return false; }
  bool FindAttributeWeapon(uint16_t /*key*/, TTipWeaponEntry& /*entry*/) override { return false; }
  bool FindGearEntry(uint16_t /*key*/, TTipWeaponEntry& /*entry*/) override { return false; }
  TTipHostingRecord HostingRecord(int32_t /*index*/) override { return {}; }
  TTipStallTimer StallTimer(int32_t /*index*/) override { return {}; }
  uint32_t NowTick() override { return 0; }
  int32_t PointerX() override { return 0; }
  int32_t PointerY() override { return 0; }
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
