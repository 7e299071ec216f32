// The use of placed house pieces by the occupant and by visitors.
#include "features/housing/house_piece_use.h"

#include <array>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/commerce_handles.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_furniture.h"
#include "link/msg_sender.h"
#include "services/housing_services.h"
#include "services/hud_services.h"

namespace {

// Turns clicks on placed pieces into requests to the server or windows of the client. Each room
// slot has one module, built and numbered on first use and kept for the whole run, so pointers
// handed out stay valid. UsePiece looks up the slot's kind at the moment of the click and then
// separates the occupant from visitors through OwnIsHouseOccupant.
std::array<TZEB_NPCModule, TZEB_KBuildingNPC::kRoomSlots>& PieceModules() {
  static std::array<TZEB_NPCModule, TZEB_KBuildingNPC::kRoomSlots> modules;
  static const bool numbered = [] {
    for (size_t k = 0; k < modules.size(); ++k) modules[k].slot = static_cast<int16_t>(k);
    return true;
  }();
  (void)numbered;
  return modules;
}

uint32_t PieceUseOwnId() {
  return qo_Role != nullptr ? qo_Role->OwnId : 0;
}

void PieceUseAskRest() {
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(0, GB("是否要休息？"), [](bool ok, int32_t) { TZEB_NPCModule::ConfirmRest(ok); });
}

void PieceUseOpenBoard() {
  if (HousingServices != nullptr) {
    if (!HousingServices->GameBoardExists()) HousingServices->CreateGameBoard();
    HousingServices->FillAndShowGameBoard();
  }
  // Set even when no housing services exist and no board was shown.
  HomeHandle().boardOpenedInHouse = true;
}

}  // namespace

TZEB_NPCModule* HousePieceModule(int32_t slot) {
  if (slot < 0 || slot >= TZEB_KBuildingNPC::kRoomSlots) return nullptr;
  return &PieceModules()[static_cast<size_t>(slot)];
}

const void* HousePieceHoverOwner(int32_t slot) {
  const TZEB_NPCModule* module = HousePieceModule(slot);
  // A slot without an active module gives null, so its picture can be drawn but does not become
  // the object under the pointer.
  return module != nullptr && module->Active() ? AsHoverOwner(module) : nullptr;
}

bool OwnIsHouseOccupant() {
  const Tmav_homeHandle& home = HomeHandle();
  const uint32_t occupant = home.currentTenant != 0 ? home.currentTenant : home.currentOwner;
  // Both ids can be 0, for a house without owner or tenant and for a missing own role; the first
  // test keeps these from matching.
  return occupant != 0 && occupant == PieceUseOwnId();
}

bool TZEB_NPCModule::Active() const {
  return slot >= 0 && slot < TZEB_KBuildingNPC::kRoomSlots &&
         HouseBuilding().moduleActive[static_cast<size_t>(slot)];
}

void TZEB_NPCModule::UsePiece() {
  const uint32_t own = PieceUseOwnId();
  // Own ids 71 to 400 cannot use pieces at all; those above 1900 cannot while a player trade
  // handle exists.
  if (own >= 71 && own <= 400) return;
  if (VO_PlayerTradeHandle != nullptr && own > 1900) return;
  const int32_t kind = HouseBuilding().SlotKind(slot);
  Tqo_MsgSender* sender = qo_MsgSender;
  if (sender == nullptr) return;
  const bool occupant = OwnIsHouseOccupant();
  if (kind >= 1 && kind <= 16) {
    sender->SendPlayerBoxCmd(5, static_cast<uint32_t>(slot));
  } else if (kind >= 17 && kind <= 20) {
    sender->SendServiceCmd16();
  } else if (kind >= 21 && kind <= 24) {
    // The request goes out for everyone, but only the occupant also switches to house input mode
    // 5.
    sender->SendServiceCmd20();
    if (occupant && HousingServices != nullptr) HousingServices->SetHouseInputMode(5);
  } else if (kind >= 25 && kind <= 32) {
    // The occupant is asked first and the request follows from ConfirmRest; a visitor's request is
    // sent at once under another command. Kind 77 makes the same split.
    if (occupant) {
      PieceUseAskRest();
    } else {
      sender->SendServiceCmd34();
    }
  } else if (kind == 77) {
    if (occupant) {
      PieceUseOpenBoard();
    } else {
      sender->SendServiceCmd33();
    }
  }
}

void TZEB_NPCModule::OpenPieceCommands() {
  // A visitor's right click does nothing.
  if (OwnIsHouseOccupant() && HousingServices != nullptr)
    HousingServices->UseFurniturePiece(slot, HouseBuilding().SlotKind(slot));
}

void TZEB_NPCModule::ConfirmRest(bool ok) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd35();
}

void TZEB_NPCModule::ConfirmPaidRest(bool ok) {
  ConfirmRest(ok);
}

void TZEB_NPCModule::ConfirmPaidGame(bool ok) {
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd36();
}
