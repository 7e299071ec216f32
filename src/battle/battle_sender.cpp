// SendBattleCommand and the helpers that every client battle message shares.
#include "battle/battle_sender.h"

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "platform/streams.h"

// Turns battle requests into outgoing messages. A code must pass the range and silence checks
// before the registered battle state is asked for a payload, and only a payload that was built
// reaches the message sender. The other helpers draw check values, sequence numbers and masks from
// the connection and the own person. With no state registered, commands are dropped, the masks are
// zero and pick-up is refused.
BattleMessageSource* BattleSendSource = nullptr;

namespace {

constexpr uint8_t kFirstBattleCode = 210;
constexpr uint8_t kLastBattleCode = 249;
constexpr int32_t kFighterSlots = 250;

// Codes whose variant and value are not a fighter index.
bool HasOwnVariantMeaning(uint8_t code) {
  return code == 211 || code == 232 || code == 241 || code == 243 || code == 245;
}

}  // namespace

bool IsSilentBattleCode(uint8_t code) {
  switch (code) {
    case 213:
    case 221:
    case 224:
    case 225:
    case 239:
    case 240:
    case 244:
    case 247:
    case 248:
      return true;
    default:
      return false;
  }
}

void SendBattleCommand(uint8_t code, uint8_t variant, int32_t value) {
  if (BattleSendSource == nullptr) return;
  if (code < kFirstBattleCode || code > kLastBattleCode) return;
  if (IsSilentBattleCode(code)) return;
  // Checked before the payload is built, so a bad index never reaches the battle state: variant 1
  // with value 250 throws for code 227, while code 211 passes the same value on.
  if (variant == 1 && !HasOwnVariantMeaning(code) && (value < 0 || value >= kFighterSlots))
    throw ERangeError(Format("SendBattleCommand: fighter index %d", value));
  const std::optional<std::string> payload = BattleSendSource->BuildBattlePayload(code, variant, value);
  if (payload) Tqo_MsgSender::SendBattleMessage(code, *payload);
}

uint8_t MessageCheckByteOf(int32_t selector) {
  return BattleCheckByteFor(selector, Handshake, OwnRoleId());
}

uint8_t BattleCheckValue(uint8_t code, std::initializer_list<uint64_t> fields) {
  return BattleCheckValueFor(code, fields, Handshake, OwnRoleId());
}

uint32_t NextBattleSequence() {
  return qo_MsgSender != nullptr ? qo_MsgSender->NextSequence() : 0;
}

uint32_t OwnBattlePersonId() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? static_cast<uint32_t>(own->PersonId) : 0;
}

BattleWireMasks CurrentBattleWireMasks() {
  if (BattleSendSource == nullptr) return {};
  return DeriveBattleWireMasks(OwnBattlePersonId(), BattleSendSource->BattleMaskValue());
}

uint32_t BattleMessageTick() {
  return GetTickCount();
}

bool TakeTurnGrant(bool specialBattleMode, uint8_t& turnGranted, int32_t& gaugeInterval,
                   int32_t savedGaugeInterval) {
  if (gaugeInterval == 1) gaugeInterval = savedGaugeInterval;
  // Read before the grant is cleared on the next line; the other way round the special mode would
  // refuse every send.
  const bool maySend = !specialBattleMode || turnGranted != 0;
  turnGranted = 0;
  return maySend;
}

bool MayPickUpItems() {
  if (BattleSendSource == nullptr) return false;
  // Either a different war kind or a different battle permits pick-up at once; the bags are
  // counted only when both match, and without an own role they count as not holding the item.
  if (BattleSendSource->WarKind() != kNoPickUpWarKind || BattleSendSource->BattleId() != kNoPickUpBattleId)
    return true;
  return qo_Role == nullptr || qo_Role->CountItemSlots(kNoPickUpItem) <= 0;
}

void AppendBattleLog(const std::string& text) {
  const TSystemTime t = GetLocalTime();
  TAppendFile log;
  log.Open("ab198.txt");
  log.Write(text + " " + Format("%02u:%02u:%02u", t.hour, t.minute, t.second) + "\r\n");
  log.Close();
}
