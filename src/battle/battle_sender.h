// The one road of client battle messages: SendBattleCommand with its code checks, the guarded-message
// helpers (sequence, check value, wire masks), the turn grant of the special battle mode, the pick-up
// permission and the battle diagnostic log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/battle_fields.h"

// What the command sender reads of the battle state; the battle state implements it and registers
// itself in BattleSendSource while it exists.
class BattleMessageSource {
 public:
  virtual ~BattleMessageSource() = default;
  // The payload of a client battle code for the fighter that variant and value name; nothing when the
  // code sends nothing in the present state.
  virtual std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t variant, int32_t value) = 0;
  virtual int32_t WarKind() const = 0;
  virtual int32_t BattleId() const = 0;
  // The per-battle value from which, with the own person's id, the wire masks are made.
  virtual uint32_t BattleMaskValue() const = 0;
};

// The battle state while one exists, else null.
extern BattleMessageSource* BattleSendSource;

// Codes that leave no message: the state may ask for them, nothing is sent.
bool IsSilentBattleCode(uint8_t code);

// The entry of every client battle code 210..249. Does nothing while no battle state exists, for
// other codes and for the silent codes. Variant 0 is the own fighter, variant 1 the camp-2 fighter
// with index `value` (0..249, else ERangeError); codes 211, 232, 241, 243 and 245 give variant and
// value meanings of their own and are not checked here.
void SendBattleCommand(uint8_t code, uint8_t variant, int32_t value);

// The check value of selector 1..12 (MessageCheckByte0..11 of the connection), 0 for any other.
uint8_t MessageCheckByteOf(int32_t selector);
// The check value a guarded battle message of `code` carries for the fields its builder names.
uint8_t BattleCheckValue(uint8_t code, std::initializer_list<uint64_t> fields);
// The next sequence number of a guarded battle message (0 while no message sender exists).
uint32_t NextBattleSequence();
// The own person's id in the scene (0 when there is none).
uint32_t OwnBattlePersonId();
// The wire masks of the running battle (all 0 while no battle state exists).
BattleWireMasks CurrentBattleWireMasks();
// The tick field of client battle messages.
uint32_t BattleMessageTick();

// The turn grant of the special battle mode, as the codes that honour it use it: a gauge interval
// still at 1 gets its saved value back; the answer is whether the code may send (mode off or the turn
// granted); the grant is used up either way.
bool TakeTurnGrant(bool specialBattleMode, uint8_t& turnGranted, int32_t& gaugeInterval,
                   int32_t savedGaugeInterval);

// The battle kind, battle and item of the one battle whose ground items may not be picked up while
// the bags hold that item.
inline constexpr int32_t kNoPickUpWarKind = 14;
inline constexpr int32_t kNoPickUpBattleId = 1739700;
inline constexpr uint16_t kNoPickUpItem = 58994;
// False while no battle state exists and in that one battle while the own bags hold the item.
bool MayPickUpItems();

// Appends "text time" and a line break to "ab198.txt" in the current folder, opening and closing the
// file on every call. A failure raises EInOutError.
void AppendBattleLog(const std::string& text);
