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

int32_t ActionTargetIdOf(const Tqo_Man& person) {
  if (person.IsOwnPerson() || person.Kind() != 0 || person.Visible == 0 || person.Action == kActionBusy2 ||
      person.Action == kActionBusy3 || person.PersonId == 0)
    return -1;
  return person.PersonId;
}

void PickQPetTradePartner() {
  TObject* object = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  if (object == nullptr) return;
  if (IsSceneKind(object, TSceneObjectKind::Npc)) {
    PostTicker(GB("欲进行Q宝交易请点选玩家"));
    return;
  }
  if (!IsSceneKind(object, TSceneObjectKind::Person)) return;
  auto* person = dynamic_cast<Tqo_Man*>(AsSceneObject(object));
  if (person == nullptr) return;
  const int32_t id = ActionTargetIdOf(*person);
  if (id == -1) return;
  if (qo_ManManager == nullptr || qo_ManManager->IndexOfId(id) < 0) return;
  const bool petWithKind =
      person->Pet != nullptr && CompanionServices != nullptr && CompanionServices->PetKind(*person) > 0;
  if (petWithKind) {
    PostTicker(GB("无法与身上已有Q宝的玩家进行交易"));
  } else if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendQPetLook(static_cast<uint32_t>(id));
  }
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
}
