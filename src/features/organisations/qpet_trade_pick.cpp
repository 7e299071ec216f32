// The Q-pet trade partner pick at the armed click.
#include "features/organisations/qpet_trade_pick.h"

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "link/msg_sender.h"
#include "services/companion_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

// Starts a Q-pet trade with the player under the pointer, provided that player can be a target.
// PickQPetTradePartner narrows the hovered object to a person, takes the id from ActionTargetIdOf,
// where -1 means no target, and then either refuses with a ticker text or has qo_MsgSender send
// the id.
int32_t ActionTargetIdOf(const Tqo_Man& person) {
  if (person.IsOwnPerson() || person.Kind() != 0 || person.Visible == 0 || person.Action == kActionBusy2 ||
      person.Action == kActionBusy3 || person.PersonId == 0)
    return -1;
  return person.PersonId;
}

void PickQPetTradePartner() {
  TSceneObject* object = AsSceneObject(qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr);
  if (object == nullptr) return;
  switch (object->SceneKind()) {
    case TSceneObjectKind::Person:
      break;
    case TSceneObjectKind::Npc:
      PostTicker(GB("欲进行Q宝交易请点选玩家"));
      return;
    case TSceneObjectKind::GroundItem:
    case TSceneObjectKind::Body:
    case TSceneObjectKind::Cart:
    case TSceneObjectKind::Horse:
    case TSceneObjectKind::Pet:
    case TSceneObjectKind::Child:
    case TSceneObjectKind::HallPiece:
    case TSceneObjectKind::HousePiece:
    case TSceneObjectKind::PublicVehicle:
    case TSceneObjectKind::RiddleLantern:
    case TSceneObjectKind::WishLantern:
    case TSceneObjectKind::Boat:
    case TSceneObjectKind::PlacedObject:
    case TSceneObjectKind::SeaFacility:
    case TSceneObjectKind::Hunter:
    case TSceneObjectKind::NpcBoat:
      // Only a player can take the pet: a click on anything else does nothing.
      return;
  }
  auto* person = dynamic_cast<Tqo_Man*>(object);
  if (person == nullptr) return;
  const int32_t id = ActionTargetIdOf(*person);
  if (id == -1) return;
  // A person object alone is not enough: the manager must also list its id.
  if (qo_ManManager == nullptr || qo_ManManager->IndexOfId(id) < 0) return;
  // Without a pet, without CompanionServices or with a pet kind of 0, the id is sent.
  const bool petWithKind =
      person->Pet != nullptr && CompanionServices != nullptr && CompanionServices->PetKind(*person) > 0;
  if (petWithKind) {
    PostTicker(GB("无法与身上已有Q宝的玩家进行交易"));
  } else if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendQPetLook(static_cast<uint32_t>(id));
  }
  // Reached after the refusal as well as after sending; the earlier returns skip it and leave the
  // cursor's carry as it is, so another click can follow.
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
}
