// Message 50 with sub-codes 12 and above, the server's events: the body arrives unchanged, sub-code
// first, from the challenge family or from a list the client builds itself (the key boxes' prizes). The
// fighter status events and the attribute weapons are handled by their owners; every other group by
// its rows (server_event_rows.h). Sub-codes without a row are dropped without a trace.
#include <string>
#include <string_view>

#include "actors/own/own_role.h"
#include "battle/fight_state.h"
#include "battle/fighter_status_events.h"
#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/server_event_rows.h"
#include "items/attribute_weapons.h"

namespace {

constexpr uint8_t kEventFamily = 50;

int32_t EventOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

void FighterStatusEvent(THandlerContext& /*ctx*/, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  ApplyFighterStatusEvent(QM_Fight, subCode, EventOwnId(), std::string_view(body).substr(1));
}

void AttributeWeaponEvent(THandlerContext& /*ctx*/, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  const uint16_t wielded = qo_Role != nullptr ? qo_Role->WieldedWeaponSerial() : 0;
  ApplyAttributeWeaponEvent(AttributeWeaponsA, AttributeWeaponsB, subCode, std::string_view(body).substr(1),
                            EventOwnId(), wielded);
}

// The owners read their payloads themselves; each row only needs the sub-code.
constexpr TSubCodeRow kOwnedEventRows[] = {
    {74, "attribute weapons", 1, AttributeWeaponEvent, 75},
    {77, "wielded attribute weapon", 1, AttributeWeaponEvent},
    {79, "fighter statuses gained", 1, FighterStatusEvent},
    {81, "fighter status amount", 1, FighterStatusEvent},
    {83, "attribute weapon removed", 1, AttributeWeaponEvent},
    {84, "fighter hit", 1, FighterStatusEvent},
    {85, "fighter statuses ended", 1, FighterStatusEvent},
    {87, "war roles", 1, FighterStatusEvent, 88},
    {105, "second attribute weapons", 1, AttributeWeaponEvent, 108},
};

}  // namespace

void HandleServerEventMessage(THandlerContext& ctx, std::string& body) {
  const uint8_t subCode = TBodyReader(body).Byte();
  const TSubCodeRow* row = FindSubCodeRowAmong(
      {kOwnedEventRows, ServerEventCodeRows(), RelayedChatRows(), RedirectionRows(), QuizEventRows(),
       EventNpcRows(), FamousFamilyRows(), LobbyEventRows(), SlotGameRows(), ContestHistoryRows()},
      subCode);
  if (row != nullptr) RunSubCodeRow(ctx, kEventFamily, subCode, *row, body);
}
