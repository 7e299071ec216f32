// The own character's facts that the special functions test, each read where the running program keeps it.
#include <algorithm>

#include "actors/directories/org_manager.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/choice_pop.h"
#include "battle/events/famous_fight_windows.h"
#include "battle/events/role_choice_windows.h"
#include "battle/events/top_ten_boards.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/companions/pet.h"
#include "features/games/shark_menu.h"
#include "features/growth/points/exchange_points.h"
#include "features/growth/storage/scene_decorations.h"
#include "features/lists/feature_reward_lists.h"
#include "features/minigames/game_lobby.h"
#include "features/minigames/ticket_laba.h"
#include "features/organisations/npc_talk_form.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/main_sel_form.h"
#include "features/transport/cart_schedule.h"
#include "features/transport/cart_ticket.h"
#include "items/attribute_weapons.h"
#include "link/sea_hall_hooks.h"
#include "services/actor_services.h"
#include "services/shell_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "shell/main_window.h"

namespace {

// The art classes of the four basic arts the meridian rules test together, in their order: inner art,
// lightness, parrying, dodging (the second is the one told apart as the movement art).
constexpr size_t kFactMeridianBasicArts[] = {5, 7, 13, 12};
// The art class whose equipped art is the selected inner-force art.
constexpr size_t kFactInnerArtClass = 5;
// The inner-pill marks that hold the own person's five gathered forces.
constexpr int32_t kFactFirstForceSlot = 2, kFactLastForceSlot = 6;

bool FactArgIn(int32_t arg, int32_t first, int32_t last) {
  return arg >= first && arg <= last;
}

int64_t FactFlag(bool on) {
  return on ? 1 : 0;
}

bool FactBagThreeHolds(const Tqo_Role& role, uint16_t item) {
  const auto& slots = role.BagAt(3);
  const auto end = slots.begin() + std::clamp(role.BagLength[2], 0, static_cast<int32_t>(slots.size()));
  return std::any_of(slots.begin(), end, [item](const BagSlot& slot) { return slot.item == item; });
}

// The pools of gauges 1..3: vitality (精), qi (气) and spirit (神), with their maxima; 0 outside.
int64_t FactGauge(const Tqo_Role& role, int32_t gauge, bool maximum) {
  switch (gauge) {
    case 1:
      return maximum ? role.MaxEnergy : role.Energy;
    case 2:
      return maximum ? role.MaxHealth : role.Health;
    case 3:
      return maximum ? role.MaxSpirit : role.Spirit;
    default:
      return 0;
  }
}

// The main window's four special play-mode flags are its edition flags A..D (1..4).
int64_t FactPlayModeFlag(int32_t flag) {
  if (Form1 == nullptr) return 0;
  switch (flag) {
    case 1:
      return Form1->EditionFlagA;
    case 2:
      return Form1->EditionFlagB;
    case 3:
      return Form1->EditionFlagC;
    case 4:
      return Form1->EditionFlagD;
    default:
      return 0;
  }
}

// Whether the window, handle or object of the special functions exists. Only the ones a special function
// asks about before it opens them are kept apart; the others are opened or made by their openers as
// needed.
bool FactWindowOpen(TFeatureWindow window) {
  switch (window) {
    case TFeatureWindow::Pop5:
      return zeb_Pop_5 != nullptr && zeb_Pop_5->visible;
    case TFeatureWindow::FamousBuyItem:
      return zeb_Famous_BuyItem != nullptr;
    case TFeatureWindow::FamousSelectNpc:
      return zeb_FamousSelNpc != nullptr;
    case TFeatureWindow::EminentFight:
      return EminentFight_SelectNpc != nullptr;
    case TFeatureWindow::ExchangePoint:
      return zeb_ExchangePoint != nullptr;
    case TFeatureWindow::MovingArrow:
      return mav_MovingArrow != nullptr;
    case TFeatureWindow::MovingMechanism:
      return mav_MovinGjiguan != nullptr;
    case TFeatureWindow::CartTicket:
      return Dox_CartTicket != nullptr;
    case TFeatureWindow::CartSchedule:
      return Dox_CartSchedule != nullptr;
    case TFeatureWindow::MainSelect:
      return Dox_MainSelForm != nullptr;
    case TFeatureWindow::TopList:
      return Dox_billboard != nullptr;
    case TFeatureWindow::TenBoard:
      return Dox_TenBoard != nullptr;
    case TFeatureWindow::NpcTalk:
      return Dox_NpcTalk != nullptr;
    case TFeatureWindow::SlotMachine:
      return Dox_Laba != nullptr;
    // Windows no special function asks about: their openers make them when absent, or make a new one.
    case TFeatureWindow::PostOffice:
    case TFeatureWindow::PostOfficeReport:
    case TFeatureWindow::EscortConsign:
    case TFeatureWindow::EscortConsignedToMe:
    case TFeatureWindow::EscortJobKind:
    case TFeatureWindow::EscortReport:
    case TFeatureWindow::EscortValuables:
    case TFeatureWindow::BankDeposit:
    case TFeatureWindow::BankItems:
    case TFeatureWindow::BankRemit:
    case TFeatureWindow::PrizeHunterTarget:
    case TFeatureWindow::PrizeHunterLicence:
    case TFeatureWindow::SkillDeletion:
    case TFeatureWindow::Lottery:
    case TFeatureWindow::JailList:
    case TFeatureWindow::FaceOff:
    case TFeatureWindow::ZoneStore:
    case TFeatureWindow::NpcRace:
    case TFeatureWindow::SelectNumber:
    case TFeatureWindow::NumberGift:
    case TFeatureWindow::DeleteRole:
    case TFeatureWindow::FactionRace:
    case TFeatureWindow::Store:
    case TFeatureWindow::Inlay:
    case TFeatureWindow::StrongBox:
    case TFeatureWindow::DotaStore:
    case TFeatureWindow::LabaSelect:
    case TFeatureWindow::LogoutStudy:
    case TFeatureWindow::GameBoard:
    case TFeatureWindow::MercenaryDismiss:
    case TFeatureWindow::MercenaryHire:
    case TFeatureWindow::PetStore:
    case TFeatureWindow::PetSkill:
    case TFeatureWindow::SharkMenu:
    case TFeatureWindow::SharkRace:
    case TFeatureWindow::EquipmentPicker:
    case TFeatureWindow::FeatureChoiceList:
    case TFeatureWindow::ServerChoiceList:
    case TFeatureWindow::SelectBall:
      return false;
    // Questions, pointer picks, values and operations, which are no windows.
    case TFeatureWindow::BankMode:
    case TFeatureWindow::PickPersonToSend:
    case TFeatureWindow::JoinSummitBattle:
    case TFeatureWindow::SetCommandNpc:
    case TFeatureWindow::ClearSlotMachineByte:
    case TFeatureWindow::PickMarriagePartner:
    case TFeatureWindow::AskSectMarriage:
    case TFeatureWindow::AskDivorce:
    case TFeatureWindow::AskPaidDivorce:
    case TFeatureWindow::AskBombShip:
    case TFeatureWindow::AskShipName:
    case TFeatureWindow::AskRecordArts:
    case TFeatureWindow::MarkShipArea:
    case TFeatureWindow::SetShipRequestFlag:
    case TFeatureWindow::RemoveEventItems:
    case TFeatureWindow::StopOwnPerson:
    case TFeatureWindow::PickPersonInfo:
    case TFeatureWindow::ClearBoardListCounts:
    case TFeatureWindow::AskBidPrice:
    case TFeatureWindow::SetBidTarget:
    case TFeatureWindow::TimedPointer:
    case TFeatureWindow::LogisticsChoice:
      return false;
  }
  return false;
}

// The window fact's argument is a TFeatureWindow (SelectBall is the set's last value); a number outside
// the set names no window.
bool FactWindowOpenArg(int32_t arg) {
  if (arg < 0 || arg > static_cast<int32_t>(TFeatureWindow::SelectBall)) return false;
  return FactWindowOpen(static_cast<TFeatureWindow>(arg));
}

// A value of the own character record; 0 outside the world, where there is none.
template <typename Read>
int64_t FactOfRole(Read read) {
  return qo_Role != nullptr ? static_cast<int64_t>(read(*qo_Role)) : 0;
}

}  // namespace

int64_t LiveOwnFact(TOwnFact fact, int32_t arg) {
  const Tqo_Man* own = OwnPersonOrNull();
  const Tqo_Group* group = qo_GroupManager != nullptr ? qo_GroupManager->OwnTeam : nullptr;
  const auto item = static_cast<uint16_t>(arg);
  switch (fact) {
    // --- the record and the own player record
    case TOwnFact::PersonId:
      return FactOfRole([](Tqo_Role& role) { return role.OwnId; });
    case TOwnFact::Profession:
      return FactOfRole([](Tqo_Role& role) { return role.Profession; });
    case TOwnFact::FactionRank:
      return FactOfRole([](Tqo_Role& role) { return role.FactionRank; });
    case TOwnFact::SchoolId:
      return FactOfRole([](Tqo_Role& role) { return role.GetFactionId(); });
    // Both are the guild id of the own player record.
    case TOwnFact::OrgId:
    case TOwnFact::PlayerRecordOrg:
      return FactOfRole([](Tqo_Role& role) { return role.GetOrgId(); });
    case TOwnFact::OrgRank:
      return qo_OrgManager != nullptr ? qo_OrgManager->GetOwnRank() : -1;
    case TOwnFact::SeaHallOwned:
      return FactFlag(qo_OrgManager != nullptr &&
                      qo_OrgManager->OwnGuildHolds(Tqo_OrgManager::kSeaHeadquarters));
    case TOwnFact::OwnScene:
      return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
    case TOwnFact::Money:
      return FactOfRole([](Tqo_Role& role) { return role.Money; });
    case TOwnFact::PracticalExperience:
      return FactOfRole([](Tqo_Role& role) { return role.CombatExperience; });
    case TOwnFact::TotalExperience:
      return FactOfRole([](Tqo_Role& role) { return static_cast<int64_t>(role.TotalCombatExperience()); });
    // The reputation is attribute 61, which the item effects name "声望" and the attribute table fame.
    case TOwnFact::Fame:
    case TOwnFact::Reputation:
      return FactOfRole([](Tqo_Role& role) { return role.Fame; });
    case TOwnFact::JianghuExperience:
      return FactOfRole([](Tqo_Role& role) { return role.WorldExperience; });
    case TOwnFact::OnlineTime:
      return ShellServices != nullptr ? ShellServices->OnlineTimeUnits() : 0;
    // --- the team and the group
    case TOwnFact::InTeam:
      return FactFlag(own != nullptr && own->Team != nullptr);
    case TOwnFact::TeamLeader:
      return FactFlag(own != nullptr && own->Team != nullptr && own->IsLeader != 0);
    case TOwnFact::InGroup:
      return FactFlag(group != nullptr);
    case TOwnFact::GroupMembers:
      return group != nullptr ? group->MemberCount : 0;
    // --- bags
    case TOwnFact::ItemCount:
      return FactOfRole([item](Tqo_Role& role) { return role.CountFreeItem(item); });
    case TOwnFact::ItemSlots:
      return FactOfRole([item](Tqo_Role& role) { return role.CountItemSlots(item); });
    case TOwnFact::UsedPlaces:
      return FactOfRole([](Tqo_Role& role) { return role.CountUsedSpaceBagsOneToFour(); });
    case TOwnFact::BagThreeHolds:
      return FactOfRole([item](Tqo_Role& role) { return FactFlag(FactBagThreeHolds(role, item)); });
    case TOwnFact::BagFiveGrade:
      return FactOfRole([item](Tqo_Role& role) { return role.GetBagFiveGrade(item); });
    case TOwnFact::AllowAction:
      return FactOfRole([](Tqo_Role& role) { return FactFlag(role.AllowAction()); });
    // --- the client and its windows
    case TOwnFact::SimplifiedChinese:
      return FactFlag(IsSimplifiedChinese(false));
    case TOwnFact::WindowOpen:
      return FactFlag(FactWindowOpenArg(arg));
    case TOwnFact::PlayModeFlag:
      return FactPlayModeFlag(arg);
    case TOwnFact::GameSetSwitch:  // no setting and no message fills the two feature switches: both open
      return 0;
    case TOwnFact::HallWar:
      return FactFlag(CommandHallFlag());
    case TOwnFact::SummitState:  // no message sets the battle director's summit state: not under way
      return 0;
    // --- special arts and forces
    case TOwnFact::ExtendedArtFlag:
      return FactFlag(ThirdRebirthDone());
    case TOwnFact::SpecialArtPointsUsed:
      return SpecialSkillPointsUsed();
    case TOwnFact::ForceSlotInUse:
      return FactFlag(own != nullptr && FactArgIn(arg, kFactFirstForceSlot, kFactLastForceSlot) &&
                      own->InnerPillMarks[static_cast<size_t>(arg)] != 0);
    // --- marriage
    case TOwnFact::MarriedFlag:
      return FactOfRole([](Tqo_Role& role) { return FactFlag(role.Spouse != 0); });
    case TOwnFact::SpouseNamed:
      return FactOfRole([](Tqo_Role& role) { return FactFlag(!TrimBlanks(role.SpouseName).empty()); });
    // --- mercenaries and pets
    case TOwnFact::CurMercenary:
      return FactOfRole([](Tqo_Role& role) { return role.CurrentMercenary; });
    case TOwnFact::AllMercenarySlotsUsed:
      return FactOfRole([](Tqo_Role& role) { return FactFlag(role.AllMercenarySlotsUsed()); });
    case TOwnFact::AllPetSlotsUsed:
      return FactOfRole([](Tqo_Role& role) { return FactFlag(role.AllPetSlotsUsed()); });
    case TOwnFact::PetCarried:
      return FactOfRole([](Tqo_Role& role) { return role.CurrentPet; });
    case TOwnFact::HasBoardedPet:
      return FactOfRole([](Tqo_Role& role) { return FactFlag(role.HasBoardedPet()); });
    case TOwnFact::PetObject:
      return FactFlag(OwnFollowingPet() != nullptr);
    case TOwnFact::PetOut: {
      const Tfy_Pet* pet = OwnFollowingPet();
      return FactFlag(pet != nullptr && (pet->Out != 0 || pet->Away != 0));
    }
    case TOwnFact::PetMoney:
      return FactOfRole([](Tqo_Role& role) { return role.CurPetMoney(); });
    case TOwnFact::PetHasItems:
      return FactOfRole([](Tqo_Role& role) { return FactFlag(role.CurPetHasItems()); });
    case TOwnFact::PetKind:
      return FactOfRole([](Tqo_Role& role) { return role.CurPetKind(); });
    case TOwnFact::PetGrowth:
      return FactOfRole([](Tqo_Role& role) { return role.CurPetGrowth(); });
    case TOwnFact::PetMood:
      return FactOfRole([](Tqo_Role& role) { return role.CurPetMood(); });
    case TOwnFact::PetFatigue:
      return FactOfRole([](Tqo_Role& role) { return role.CurPetFatigue(); });
    case TOwnFact::PetSkillExperience:
      return FactOfRole([](Tqo_Role& role) { return role.CurPetSkillExp(); });
    // --- horse, ship and shark
    case TOwnFact::Horse:
      return FactFlag(own != nullptr && own->Horse != nullptr);
    case TOwnFact::Riding:
      return FactFlag(own != nullptr && own->Horse != nullptr && own->Riding != 0);
    case TOwnFact::ShipState:
      return Dox_BoatManager != nullptr && Dox_BoatManager->ownShip != nullptr
                 ? Dox_BoatManager->ownShip->state
                 : 0;
    case TOwnFact::ShipAreaMarked:
      return FactFlag(Dox_BoatManager != nullptr && Dox_BoatManager->raining != 0);
    // The ship control window's event latch: set when a map event asked for the ship once.
    case TOwnFact::ShipRequestFlag:
      return dox_CtrlBoat != nullptr ? dox_CtrlBoat->eventLatch : 0;
    case TOwnFact::Shark: {
      const TSharkRecord* shark = OwnShark();
      return shark != nullptr ? shark->sharkId : 0;
    }
    case TOwnFact::SharkSatiety: {
      const TSharkRecord* shark = OwnShark();
      return shark != nullptr ? shark->fullness : 0;
    }
    // --- skills and arts
    case TOwnFact::ReadingLevel:
      return FactOfRole([](Tqo_Role& role) { return role.ReadingArtLevel; });
    case TOwnFact::RefiningLevel:
      return FactOfRole([](Tqo_Role& role) { return role.AlchemyLevel; });
    case TOwnFact::Relaxed:
      return RewardRoleMarks.MeridiansOpened;
    case TOwnFact::BasicArtLevel:
      if (!FactArgIn(arg, 1, 4)) return 0;
      return FactOfRole(
          [arg](Tqo_Role& role) { return role.BasicSkills[kFactMeridianBasicArts[arg - 1]].level; });
    case TOwnFact::InnerForceArt:
      return FactOfRole([](Tqo_Role& role) { return role.EquippedArts[kFactInnerArtClass]; });
    // --- the weapon and its records
    case TOwnFact::EquippedWeapon:
      return FactOfRole([](Tqo_Role& role) { return role.Equipment[Tqo_Role::kWeaponSlotIndex].item; });
    case TOwnFact::WeaponOwnNumber:
      return FactOfRole([](Tqo_Role& role) { return role.WieldedWeaponSerial(); });
    case TOwnFact::CultivatedWeapon: {
      const AttributeWeaponRecordA* record = AttributeWeaponsA.At(arg);
      return record != nullptr ? record->Serial : 0;
    }
    case TOwnFact::AncientWeaponItem:
    case TOwnFact::AncientWeaponNumber: {
      const AttributeWeaponRecordB* record = FactArgIn(arg, 1, 20) ? AttributeWeaponsB.At(arg) : nullptr;
      if (record == nullptr) return 0;
      return fact == TOwnFact::AncientWeaponItem ? record->WeaponId : record->Serial;
    }
    // --- guardian gods: an offering is made while the slot's value is above 0; the flag is its god.
    case TOwnFact::GuardianOffering:
      if (!FactArgIn(arg, 1, 2)) return 0;
      return FactOfRole([arg](Tqo_Role& role) {
        return FactFlag(role.GuardianGods[static_cast<size_t>(arg - 1)].value > 0);
      });
    case TOwnFact::GuardianFlag:
      if (!FactArgIn(arg, 1, 2)) return 0;
      return FactOfRole(
          [arg](Tqo_Role& role) { return role.GuardianGods[static_cast<size_t>(arg - 1)].god; });
    case TOwnFact::Gauge:
      return FactOfRole([arg](Tqo_Role& role) { return FactGauge(role, arg, false); });
    case TOwnFact::GaugeMax:
      return FactOfRole([arg](Tqo_Role& role) { return FactGauge(role, arg, true); });
    // --- the scene's objects
    case TOwnFact::AmusementHall:
      return FactFlag(Dox_Casino != nullptr);
    case TOwnFact::MovingMechanism:
      return FactFlag(mav_MovinGjiguan != nullptr);
  }
  return 0;
}
