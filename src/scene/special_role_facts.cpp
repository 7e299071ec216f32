// The facts of the special functions that the own character record holds, answered from it while no
// subsystem has set the special functions' services; every other fact is 0, no feature window opens and
// the lists go to the general list window.
#include <algorithm>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "hud/special_lists.h"
#include "scene/special_functions.h"
#include "services/actor_services.h"

namespace {

bool BagThreeHolds(const Tqo_Role& role, uint16_t item) {
  const auto& slots = role.BagAt(3);
  const auto end = slots.begin() + std::clamp(role.BagLength[2], 0, static_cast<int32_t>(slots.size()));
  return std::any_of(slots.begin(), end, [item](const BagSlot& slot) { return slot.item == item; });
}

class TRoleSpecialFacts : public TSpecialFunctionServices {
 public:
  int64_t OwnFact(TOwnFact fact, int32_t arg) override {
    if (fact == TOwnFact::OwnScene) return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
    if (qo_Role == nullptr) return 0;
    Tqo_Role& role = *qo_Role;
    const auto item = static_cast<uint16_t>(arg);
    switch (fact) {
      case TOwnFact::PersonId:
        return role.OwnId;
      case TOwnFact::Profession:
        return role.Profession;
      case TOwnFact::FactionRank:
        return role.FactionRank;
      case TOwnFact::SchoolId:
        return role.GetFactionId();
      case TOwnFact::OrgId:
        return role.GetOrgId();
      case TOwnFact::Money:
        return role.Money;
      case TOwnFact::PracticalExperience:
        return role.CombatExperience;
      case TOwnFact::Fame:
        return role.Fame;
      case TOwnFact::JianghuExperience:
        return role.WorldExperience;
      case TOwnFact::ItemCount:
        return role.CountFreeItem(item);
      case TOwnFact::ItemSlots:
        return role.CountItemSlots(item);
      case TOwnFact::UsedPlaces:
        return role.CountUsedSpaceBagsOneToFour();
      case TOwnFact::BagThreeHolds:
        return BagThreeHolds(role, item) ? 1 : 0;
      case TOwnFact::BagFiveGrade:
        return role.GetBagFiveGrade(item);
      case TOwnFact::AllowAction:
        return role.AllowAction() ? 1 : 0;
      case TOwnFact::ReadingLevel:
        return role.ReadingArtLevel;
      // --- following pet and slots: the current mercenary and pet and the queries over their slots.
      case TOwnFact::CurMercenary:
        return role.CurrentMercenary;
      case TOwnFact::AllMercenarySlotsUsed:
        return role.AllMercenarySlotsUsed() ? 1 : 0;
      case TOwnFact::AllPetSlotsUsed:
        return role.AllPetSlotsUsed() ? 1 : 0;
      case TOwnFact::PetCarried:
        return role.CurrentPet;
      case TOwnFact::HasBoardedPet:
        return role.HasBoardedPet() ? 1 : 0;
      case TOwnFact::PetMoney:
        return role.CurPetMoney();
      case TOwnFact::PetHasItems:
        return role.CurPetHasItems() ? 1 : 0;
      case TOwnFact::PetKind:
        return role.CurPetKind();
      case TOwnFact::PetGrowth:
        return role.CurPetGrowth();
      case TOwnFact::PetMood:
        return role.CurPetMood();
      case TOwnFact::PetFatigue:
        return role.CurPetFatigue();
      case TOwnFact::PetSkillExperience:
        return role.CurPetSkillExp();
      // --- end following pet and slots
      case TOwnFact::SeaHallOwned:
        return qo_OrgManager != nullptr && qo_OrgManager->OwnGuildHolds(Tqo_OrgManager::kSeaHeadquarters) ? 1
                                                                                                          : 0;
      default:
        return 0;
    }
  }
  // The feature windows are the features' (TFeatureSpecialFunctions); before they set the services no
  // window opens.
  void OpenFeatureWindow(TFeatureWindow /*window*/, const std::vector<int32_t>& /*args*/) override {}
  // The effect's subject, the own name, the command text, the house doors and item names are the feature
  // functions' answers (TFeatureSpecialFunctions); the own record alone knows none of them.
  int32_t SubjectNpcNumber(void* /*subject*/) override { return 0; }
  int32_t SubjectValue(void* /*subject*/) override { return 0; }
  int32_t SubjectJailKind(void* /*subject*/) override { return 0; }
  void SubjectPosition(void* /*subject*/, int32_t& x, int32_t& y) override { x = y = 0; }
  std::string OwnName() override { return {}; }
  std::string ControlCommandText() override { return {}; }
  bool HouseDoorOf(int32_t /*scene*/, int32_t& /*street*/, int32_t& /*x*/, int32_t& /*y*/,
                   int32_t& /*facing*/) override {
    return false;
  }
  std::string ItemName(uint16_t /*item*/) override { return {}; }
  // The lists go to the general list window.
  void ShowList(const TSpecialList& list) override { ShowSpecialList(list); }
};

}  // namespace

TSpecialFunctionServices& RoleSpecialFacts() {
  static TRoleSpecialFacts facts;
  return facts;
}
