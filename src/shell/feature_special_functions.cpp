// The special functions' services of the running client. The own character's facts are the live ones
// (feature_special_facts.cpp); the subject NPC, the own name, the control panel's command text and the
// item names are read where the client keeps them; the lists go to the general list window (ShowSpecialList);
// the feature windows open here, each through its feature's opener, in one switch over every window the
// special functions name.
#include "shell/feature_special_functions.h"

#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/choice_pop.h"
#include "battle/events/famous_fight_windows.h"
#include "battle/events/prize_hunter_handle.h"
#include "battle/events/role_choice_windows.h"
#include "battle/events/top_ten_boards.h"
#include "features/character/face_off_forms.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/dota_store.h"
#include "features/commerce/lottery_prize_form.h"
#include "features/commerce/mall_store.h"
#include "features/commerce/number_lottery_form.h"
#include "features/commerce/zone_store.h"
#include "features/companions/pet.h"
#include "features/companions/pet_skill_forms.h"
#include "features/companions/pet_store.h"
#include "features/games/lottery_ticket_form.h"
#include "features/games/shark_menu.h"
#include "features/games/shark_race_menu.h"
#include "features/growth/lifeskills/skill_deletion.h"
#include "features/growth/martial/offline_study.h"
#include "features/growth/points/exchange_points.h"
#include "features/growth/selfmade/zodiac_forms.h"
#include "features/growth/storage/scene_decorations.h"
#include "features/growth/upgrades/inlay_window.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_game_board.h"
#include "features/kit/dialog_actions.h"
#include "features/kit/high_level_skill.h"
#include "features/lists/equipment_picker.h"
#include "features/minigames/prize_choice.h"
#include "features/minigames/ticket_laba.h"
#include "features/organisations/contest_query_forms.h"
#include "features/organisations/jail_list_form.h"
#include "features/organisations/mercenary_form.h"
#include "features/organisations/npc_talk_form.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/main_sel_form.h"
#include "features/sea/ship_questions.h"
#include "features/social/scene_effect_lists.h"
#include "features/transport/cart_schedule.h"
#include "features/transport/cart_ticket.h"
#include "hud/control_form.h"
#include "hud/special_lists.h"
#include "items/item_table.h"
#include "scene/special_functions.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/special_services.h"
#include "shell/feature_person_windows.h"
#include "ui/cursor.h"

namespace {

// The pointer kind (and system pointer slot) of the second family's timed action.
constexpr int32_t kTimedPointerKind = 53;

// --- scenery: the object number of the trap NPC (41234..41243) standing at the map point, -1 for none.
int32_t TrapNpcObjectAt(int32_t x, int32_t y) {
  if (qo_NPCManager == nullptr) return -1;
  for (int32_t slot = 0; slot < qo_NPCManager->SlotCount(); ++slot) {
    const Tqo_NPC* npc = qo_NPCManager->At(slot);
    if (npc != nullptr && npc->NpcId >= 41234 && npc->NpcId <= 41243 && npc->X == x && npc->Y == y)
      return npc->ObjectNo;
  }
  return -1;
}

// The effect's subject as an NPC of the scene: the subject pointer is compared with the manager's NPCs,
// never read through, so that a subject of another kind (a map object) answers null.
const Tqo_NPC* SubjectNpc(void* subject) {
  if (subject == nullptr || qo_NPCManager == nullptr) return nullptr;
  for (int32_t slot = 0; slot < qo_NPCManager->SlotCount(); ++slot)
    if (qo_NPCManager->At(slot) == subject) return qo_NPCManager->At(slot);
  return nullptr;
}
// --- end scenery

class TFeatureSpecialFunctions : public TSpecialFunctionServices {
 public:
  int64_t OwnFact(TOwnFact fact, int32_t arg) override { return LiveOwnFact(fact, arg); }
  // The subject members answer for an NPC subject; any other subject (a map object) gives 0.
  // --- scenery: an NPC subject's number and map point (the trap of effect 47 reads both).
  int32_t SubjectNpcNumber(void* subject) override {
    if (const Tqo_NPC* npc = SubjectNpc(subject)) return npc->NpcId;
    return 0;
  }
  // --- subjects: the board NPC's slot (function 131) and the number of the event object the NPC
  // stands for (function 198).
  uint8_t SubjectValueByte(void* subject) override {
    if (const Tqo_NPC* npc = SubjectNpc(subject)) return npc->BoardSlot;
    return 0;
  }
  uint16_t SubjectValueWord(void* subject) override {
    if (const Tqo_NPC* npc = SubjectNpc(subject)) return npc->ObjectNo;
    return 0;
  }
  // --- end subjects
  // --- mercenaries: the jailer's jail scene follows the school of the NPC.
  int32_t SubjectJailKind(void* subject) override {
    if (const Tqo_NPC* npc = SubjectNpc(subject)) return JailSceneOfSchool(npc->Definition.School);
    return 0;
  }
  // --- end mercenaries
  void SubjectPosition(void* subject, int32_t& x, int32_t& y) override {
    if (const Tqo_NPC* npc = SubjectNpc(subject)) {
      x = npc->X;
      y = npc->Y;
      return;
    }
    x = y = 0;
  }
  // --- end scenery
  // --- subjects: the own person's name; the counter NPC's message the control panel keeps.
  std::string OwnName() override {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr ? own->GetName() : std::string();
  }
  std::string ControlCommandText() override {
    return qo_ControlForm != nullptr ? qo_ControlForm->pendingCounterMessage : std::string();
  }
  // --- end subjects
  // --- housing directory: the street door of a house scene.
  bool HouseDoorOf(int32_t scene, int32_t& street, int32_t& x, int32_t& y, int32_t& facing) override {
    return HomeHandle().HouseDoorOf(scene, street, x, y, facing);
  }
  // --- end housing directory
  // --- subjects: the name of the item's definition (empty for an id without one).
  std::string ItemName(uint16_t item) override { return ItemDefinitionOfId(item).Name.str(); }
  // --- end subjects
  void ShowList(const TSpecialList& list) override { ShowSpecialList(list); }

  void OpenFeatureWindow(TFeatureWindow window, const std::vector<int32_t>& args) override {
    switch (window) {
      // --- marriage, persons and bids
      case TFeatureWindow::PickMarriagePartner:
        PickMarriagePartner();
        break;
      case TFeatureWindow::AskSectMarriage:
        AskSectMarriage(args.empty() ? 0 : args[0]);
        break;
      case TFeatureWindow::AskDivorce:
        AskDivorce();
        break;
      case TFeatureWindow::AskPaidDivorce:
        AskPaidDivorce();
        break;
      case TFeatureWindow::PickPersonToSend:
        PickPersonToSend();
        break;
      case TFeatureWindow::PickPersonInfo:
        PickPersonInfo();
        break;
      case TFeatureWindow::DeleteRole:
        if (!args.empty()) OpenGraveActionConfirm(args[0]);
        break;
      case TFeatureWindow::StopOwnPerson:
        if (ActorServices != nullptr) ActorServices->StopOwnPerson();
        break;
      case TFeatureWindow::RemoveEventItems:
        RemoveEventItems();
        break;
      case TFeatureWindow::AskBidPrice:
        AskBidPrice();
        break;
      case TFeatureWindow::SetBidTarget:
        if (!args.empty()) SetBidTarget(args[0]);
        break;
      // --- end marriage, persons and bids
      // --- commerce windows
      case TFeatureWindow::ZoneStore:
        OpenZoneStore();
        break;
      case TFeatureWindow::BankDeposit:
        OpenBankDeposit();
        break;
      case TFeatureWindow::BankMode:
        SetBankMode(args.empty() ? -1 : args[0]);
        break;
      case TFeatureWindow::BankItems:
        OpenBankItems();
        break;
      case TFeatureWindow::BankRemit:
        OpenBankRemit();
        break;

      // --- end commerce windows

      // --- organisation and dialog windows
      case TFeatureWindow::AskRecordArts:
        AskArtRecord(args.empty() ? 0 : args[0]);
        break;
      // The jailer's talk: the jail window in its list mode, for the jail scene (-1: none).
      case TFeatureWindow::JailList:
        OpenJailListWindow(args.empty() ? 0 : args[0], args.size() < 2 ? -1 : args[1]);
        break;

      // --- end organisation and dialog windows
      // --- housing shops: the mini-game chooser board of the house
      case TFeatureWindow::GameBoard:
        OpenHouseGameBoard();
        break;
      // --- end housing shops
      // --- sea: the event that marks the own ship's area lets the rain fall 1000 pixels around it.
      case TFeatureWindow::MarkShipArea:
        if (Dox_BoatManager != nullptr) Dox_BoatManager->StartRain();
        break;
      // The shipwright's questions: the bomb ship's purchase and the own ship's name.
      case TFeatureWindow::AskBombShip:
        AskBuyBombShip();
        break;
      case TFeatureWindow::AskShipName:
        AskShipName();
        break;
      // The scene asked the server for the ship's control (156/19): the control window's event latch
      // keeps it from asking again until the voyage starts or the sea is clicked.
      case TFeatureWindow::SetShipRequestFlag:
        if (dox_CtrlBoat != nullptr) dox_CtrlBoat->eventLatch = 1;
        break;
      // --- end sea
      // --- main halls: the scripted NPC talk of the scene event
      // The summit talk (kind 3) or the banner warning (4), after the talked-to NPC was recorded.
      case TFeatureWindow::NpcTalk:
        if (!args.empty()) OpenScriptedTalk(args[0], std::string());
        break;
      case TFeatureWindow::SetCommandNpc:
        if (!args.empty()) NpcTalkCommandNpc = args[0];
        break;
      // The summit's talk with the token in the bags: the battle director joins the summit battle.
      case TFeatureWindow::JoinSummitBattle:
        if (BattleServices != nullptr) BattleServices->JoinSummitBattle();
        break;
      // --- end main halls
      // --- mercenaries: hiring and dismissing at the merchant
      // The merchant's hire choice lists the ten kinds; the collect choice waits for the owned list.
      case TFeatureWindow::MercenaryHire:
        OpenMercenaryHire();
        break;
      case TFeatureWindow::MercenaryDismiss:
        PrepareMercenaryCollect();
        break;
      // --- end mercenaries
      // --- contests: the faction and NPC-team contest windows
      // The school contest's query window for the school the scene action carries.
      case TFeatureWindow::FactionRace:
        FactionRaceForm().Open(static_cast<uint16_t>(args.empty() ? 0 : args[0]));
        break;
      // The NPC-team contest's query window, modal.
      case TFeatureWindow::NpcRace:
        NpcRaceForm().Open();
        break;
      // --- end contests

      // --- pickers: the scene event's appearance picker (face, figure, mode).
      case TFeatureWindow::FaceOff:
        if (args.size() >= 3) {
          OpenFaceOffWithChoice(static_cast<uint8_t>(args[0]), static_cast<uint8_t>(args[1]),
                                static_cast<uint8_t>(args[2]));
        }
        break;
      // --- end pickers
      // --- feature lists: the list of that number without a payload.
      case TFeatureWindow::FeatureChoiceList:
        if (!args.empty() && ListWindowServices != nullptr)
          ListWindowServices->ShowFeatureChoiceList(0, args[0], "");
        break;
      // The server choice list of that kind and value, without a payload.
      case TFeatureWindow::ServerChoiceList:
        if (args.size() >= 2 && ListWindowServices != nullptr)
          ListWindowServices->ShowServerChoiceList(args[0], args[1], std::string());
        break;
      // --- end feature lists
      // --- scene effect lists
      case TFeatureWindow::ClearBoardListCounts:
        ClearConfessionBoard();
        break;
      // --- end scene effect lists
      // --- misc: the equipment picker of the kind (the scene's repair offer gives 1)
      case TFeatureWindow::EquipmentPicker:
        ShowEquipmentPicker(args.empty() ? 0 : args[0]);
        break;
      // --- end misc
      // --- practice: the scene event of kind 206 opens the offline study window.
      case TFeatureWindow::LogoutStudy:
        OpenOfflineStudyWindow();
        break;
      // --- end practice
      // --- event battle windows
      // The event battles' choice pop-up (count, purpose), made when missing; the famous-clan shop, the
      // hire window and the role window (side, mode, first entry).
      case TFeatureWindow::Pop5:
        OpenChoicePop(static_cast<uint8_t>(args.empty() ? 0 : args[0]),
                      static_cast<uint8_t>(args.size() < 2 ? 0 : args[1]));
        break;
      case TFeatureWindow::FamousBuyItem:
        OpenFamousBuyItem();
        break;
      case TFeatureWindow::FamousSelectNpc:
        OpenFamousSelNpc();
        break;
      case TFeatureWindow::EminentFight:
        OpenEminentFightSelect(static_cast<uint8_t>(args.empty() ? 0 : args[0]),
                               static_cast<uint8_t>(args.size() < 2 ? 0 : args[1]));
        break;
      // --- end event battle windows
      // --- storage: the logistics menu's choice (1 add, 2 remove, 3 view the authorised players), which
      // the answer of the grantee request follows.
      case TFeatureWindow::LogisticsChoice:
        Tmav_HighLevelSkill::GranteeMode = static_cast<uint8_t>(args.empty() ? 0 : args[0]);
        break;
      // --- end storage
      // --- inlay: the inlay and strengthening window of the kind (scene effect 150 names none: kind 1).
      case TFeatureWindow::Inlay:
        OpenInlayWindow(args.empty() ? 1 : args[0]);
        break;
      // --- end inlay
      // --- storage windows: the safe-box code window in the effect's mode (152 ends the rent).
      case TFeatureWindow::StrongBox:
        if (GrowthServices != nullptr) GrowthServices->OpenSafeBoxWindow(args.empty() ? 0 : args[0]);
        break;
      // --- end storage windows
      // --- points: the special-skill point exchange window (scene effect 130).
      case TFeatureWindow::ExchangePoint:
        OpenExchangePoint();
        break;
      // --- pet shop: the pet shop (the keeper's list and the scene's service) and the choice of the
      // life skill a pet develops (the scene's training offer).
      case TFeatureWindow::PetStore:
        OpenPetStore();
        break;
      case TFeatureWindow::PetSkill:
        OpenSelSkillForm();
        break;
      // --- end pet shop
      // --- permits: the scene event's skill deletion window (a new one each time).
      case TFeatureWindow::SkillDeletion:
        OpenSkillDeletionWindow();
        break;
      // --- end permits
      // --- scenery: the arrows around the map view's origin; the trap (type, x, y) in place of the trap
      // NPC standing at that point, which it hides.
      case TFeatureWindow::MovingArrow:
        if (ActorServices != nullptr) StartMovingArrows(ActorServices->ViewLeft(), ActorServices->ViewTop());
        break;
      case TFeatureWindow::MovingMechanism:
        if (args.size() >= 3) StartMovingTrap(args[0], args[1], args[2], TrapNpcObjectAt(args[1], args[2]));
        break;
      // --- end scenery
      // --- spirits: the zodiac guess window (scene event 51 with parameter 1).
      case TFeatureWindow::SelectBall:
        OpenZodiacGuess();
        break;
      // --- end spirits
      // --- escort: the post office and the escort agency's services (the scene sends the post office's
      // request itself and checks the action rate of the two consignment actions).
      case TFeatureWindow::PostOffice:
        PostOfficeHandleOrMake();
        break;
      case TFeatureWindow::PostOfficeReport:
        PostOfficeHandleOrMake().DeliverJobItem();
        break;
      case TFeatureWindow::EscortConsign:
        StartEscortConsign();
        break;
      case TFeatureWindow::EscortConsignedToMe:
        BodyGaurdHandleOfKind(kEscortCollectKind).RequestConsignedToMe();
        break;
      case TFeatureWindow::EscortJobKind:
        BodyGaurdHandleOfKind(kEscortJobsKind).OfferJobs();
        break;
      case TFeatureWindow::EscortReport:
        BodyGaurdHandleOfKind(kEscortDeliverKind).DeliverJobItem();
        break;
      case TFeatureWindow::EscortValuables:
        StartEscortValuables();
        break;
      // --- end escort
      // --- games: the number lottery ticket of the lottery vendor's effect
      case TFeatureWindow::Lottery:
        TVO_LotteryHandle::Open();
        break;
      case TFeatureWindow::SharkMenu:
        TMox_SharkMenu::Open().ShowMenu();
        break;
      case TFeatureWindow::SharkRace:
        TMox_SharkRaceMenu::Instance().ShowList(nullptr);
        break;
      // --- end games
      // --- lottery: the number lottery ticket window
      case TFeatureWindow::SelectNumber:
        ShowNumberLotteryForm();
        break;
      // --- end lottery
      // --- prizes: the number lottery's prize window
      case TFeatureWindow::NumberGift:
        OpenNumberGiftForm();
        if (B_Num_Gift_Form != nullptr) B_Num_Gift_Form->ShowForm();
        break;
      // --- end prizes
      // --- mall: the mall
      case TFeatureWindow::Store:
        OpenMallWindow();
        break;
      // --- end mall
      // --- shops: the battle-map shop (the map event of map 17011 opens it with shop kind 0)
      case TFeatureWindow::DotaStore:
        OpenDotaStore(0);
        break;
      // --- end shops
      // --- tickets: a station's ticket and timetable windows (the event's parameter is the station code)
      case TFeatureWindow::CartTicket:
        if (!args.empty()) OpenCartTicket(args[0]);
        break;
      case TFeatureWindow::CartSchedule:
        if (!args.empty()) OpenCartSchedule(args[0]);
        break;
      // --- end tickets
      // --- harbour: a shipyard or harbour spot opens its menu (kind, variant)
      case TFeatureWindow::MainSelect:
        if (args.size() >= 2) OpenMainSelForm(static_cast<uint8_t>(args[0]), static_cast<uint8_t>(args[1]));
        break;
      // --- end harbour
      // --- boards: the top-ten menu 1..3; the bounty hunter's two questions, each on the handle made when
      // missing.
      case TFeatureWindow::TopList:
        if (!args.empty()) OpenBillboardMenu(args[0]);
        break;
      case TFeatureWindow::TenBoard:  // only asked whether it is open: no special function opens it
        break;
      case TFeatureWindow::PrizeHunterTarget:
        PrizeHunterHandle().AskTarget();
        break;
      case TFeatureWindow::PrizeHunterLicence:
        PrizeHunterHandle().AskLicence();
        break;
      // --- end boards
      // --- laba: the prize groups of the prize-ring slot machine (scene effect 160 and the prize NPC)
      case TFeatureWindow::LabaSelect:
        OpenPrizeGroupWindow();
        break;
      // --- end laba
      // --- ticket: the ticket slot machine of a kind or item; the kind-5 machine's stop byte cleared.
      case TFeatureWindow::SlotMachine:
        if (!args.empty()) OpenTicketSlotMachine(args[0]);
        break;
      case TFeatureWindow::ClearSlotMachineByte:
        if (qo_Role != nullptr) qo_Role->LabaPrizePending = 0;
        break;
      // --- end ticket
      // --- pointer: the timed pointer action of the second family (the action's time in ms); the
      // scene's timed work ends it, and with it the effect, once the time has passed.
      case TFeatureWindow::TimedPointer:
        if (qo_Cursor != nullptr) {
          qo_Cursor->SetTimedValue(args.empty() ? 0 : args[0]);
          qo_Cursor->LoadAndSetKind(0, kTimedPointerKind, "cursor\\Cur40_02.ani");
        }
        break;
        // --- end pointer
    }
  }
};

}  // namespace

TSpecialFunctionServices& FeatureSpecialFunctions() {
  static TFeatureSpecialFunctions functions;
  return functions;
}

void InstallFeatureSpecialFunctions() {
  SpecialFunctionServices = &FeatureSpecialFunctions();
}
