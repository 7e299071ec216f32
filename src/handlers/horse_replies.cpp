// The second level of message 172 (every sub-code but the player record view of sub-code 1): the horses
// persons ride and the own horse record (2..13), the own pet shark's record (14..22, 52), the shark race
// and its lobby (23..37), the shark menu (38..40), a role value (50), the player trade's values (51) and
// an item given (53). Positions of the body count the sub-code byte as 1, so a field "at 2" is the first
// byte after the sub-code.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "features/commerce/commerce_handles.h"
#include "features/transport/horse_forms.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "scene/scene_ctrl.h"
#include "services/commerce_services.h"
#include "services/table_game_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint8_t kStableListCode = 8;
// Persons' riding commands (3, 7): 1 mounts, 2 dismounts.
constexpr uint8_t kHorseRideOn = 1;
constexpr uint8_t kHorseRideOff = 2;
// The own horse's kind byte 5 (kind 4) is a stable horse: it goes back to the stable rather than dying.
constexpr uint8_t kStableHorseKindByte = 5;
// A horse whose food times ten falls below its maximum is starving.
constexpr int32_t kHorseHungerFactor = 10;
constexpr size_t kHorseRecordBytes = 22;
constexpr size_t kHorseNameRoom = 10;
constexpr size_t kPersonHorseRecordBytes = 17;
constexpr size_t kSharkRecordBytes = sizeof(TSharkRecord);
constexpr size_t kSharkNameRoom = 16;
// The shark race's mini-game kind.
constexpr int32_t kSharkRaceGame = 59;

Tqo_Man* HorsePersonInScene(int32_t id) {
  return qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
}

bool HorseIsOwnPerson(const Tqo_Man* person) {
  return person != nullptr && qo_ManManager != nullptr && person == qo_ManManager->OwnPerson();
}

// A horse name as the records hold it: a length byte and ten bytes; a length above the room is cut.
std::string HorseRecordName(TBodyReader& reader) {
  const auto length = static_cast<size_t>(reader.Named("horse name").Byte());
  const std::string room = reader.Named("horse name").Bytes(kHorseNameRoom);
  return room.substr(0, std::min(length, kHorseNameRoom));
}

// The person gets a horse of the kind byte's kind (byte - 1) with the name, or loses it for byte 0.
void GiveOrRemoveHorse(Tqo_Man& person, uint8_t kindByte, const std::string& name) {
  if (kindByte == 0) {
    person.RemoveHorse();
    return;
  }
  person.SetHorse(kindByte - 1);
  if (person.Horse) person.Horse->SetName(name);
}

void HorseNamed(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const std::string name = reader.Rest();
  Tqo_Man* person = HorsePersonInScene(id);
  if (person != nullptr && person->Horse) person->Horse->SetName(name);
}

void HorseRidden(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const uint8_t command = reader.Named("ride").Byte();
  Tqo_Man* person = HorsePersonInScene(id);
  if (person == nullptr) return;
  if (command == kHorseRideOn) person->Mount();
  if (command == kHorseRideOff) person->Dismount();
}

void HorseFood(TBodyReader& reader) {
  const uint16_t food = reader.Named("food").Word();
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  role.HorseStamina = food;
  Tqo_Man* own = qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
  Tqo_Horse* horse = own != nullptr ? own->Horse.get() : nullptr;
  if (horse != nullptr) horse->Stamina = food;
  const int32_t maximum = horse != nullptr ? horse->MaxStamina : role.HorseMaxStamina;
  if (food > 0 && int32_t{food} * kHorseHungerFactor < maximum) PostTicker(GB("马儿快饿死了"));
  if (food != 0) return;
  if (own != nullptr) own->RemoveHorse();
  PostTicker(role.HorseKind == kStableHorseKindByte ? GB("马儿回马厩") : GB("马儿死亡"));
}

// RemoveHorse also lets a riding person walk again at the walking speed.
void HorseGone(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  if (Tqo_Man* person = HorsePersonInScene(id)) person->RemoveHorse();
}

void PersonHorse(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const uint8_t kindByte = reader.Named("horse kind").Byte();
  const std::string name = reader.Rest();
  if (Tqo_Man* person = HorsePersonInScene(id)) GiveOrRemoveHorse(*person, kindByte, name);
}

// 7: whole 17-byte records of the persons' horses; a shorter remainder ends them.
void PersonHorses(TBodyReader& reader) {
  while (reader.Remaining() >= kPersonHorseRecordBytes) {
    const int32_t id = reader.Long();
    const uint8_t riding = reader.Byte();
    const uint8_t kindByte = reader.Byte();
    const std::string name = HorseRecordName(reader);
    Tqo_Man* person = HorsePersonInScene(id);
    if (person == nullptr) continue;
    GiveOrRemoveHorse(*person, kindByte, name);
    if (riding == kHorseRideOn) person->Mount();
    if (riding == kHorseRideOff) person->Dismount();
  }
}

// 9: the own horse record (22 bytes), then the own person's horse made from it.
void OwnHorseRecord(TBodyReader& reader) {
  const std::string bytes = reader.Named("horse record").Bytes(kHorseRecordBytes);
  TBodyReader record(bytes);
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  role.HorseCopyByte = record.Byte();
  role.HorseKind = record.Byte();
  role.HorseName = HorseRecordName(record);
  role.HorseLife = static_cast<uint32_t>(record.Long());
  role.HorseStamina = record.Word();
  role.HorseMaxStamina = record.Word();
  role.HorseAttack = record.Byte();
  role.ShowMount();
}

void HorseDiedInStable(TBodyReader& reader) {
  PostTicker(GB("马厩中的马儿 ") + reader.Rest() + GB(" 老死"));
}

void RideMove(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const uint16_t x = reader.Named("x").Word();
  const uint16_t y = reader.Named("y").Word();
  const uint16_t toX = reader.Named("target x").Word();
  const uint16_t toY = reader.Named("target y").Word();
  Tqo_Man* person = HorsePersonInScene(id);
  if (person == nullptr) return;
  if (HorseIsOwnPerson(person)) {
    const int32_t rideValue = reader.Named("ride value").Long();
    if (qo_Role != nullptr) qo_Role->RideValue = rideValue;
  }
  person->WalkFromMidpoint(x, y, toX, toY);
}

void HorseResting(TBodyReader& reader) {
  const uint8_t seconds = reader.Named("seconds").Byte();
  PostTicker(GB("马儿正在休息，需") + Format("%d", seconds) + GB("秒才能领"));
}

void HorseLastByte(TBodyReader& reader) {
  const uint8_t value = reader.Named("horse byte").Byte();
  if (qo_Role != nullptr) qo_Role->HorseAttack = value;
}

// --- The own shark.

TTableGameServices* SharkWindows() {
  return TableGameServices;
}

bool SharkMenuShown() {
  return SharkWindows() != nullptr && SharkWindows()->SharkMenuVisible();
}

void SharkRecord(THandlerContext& ctx, TBodyReader& reader) {
  const std::string bytes = reader.Named("shark record").Bytes(kSharkRecordBytes);
  std::memcpy(&ctx.stage.OwnShark, bytes.data(), kSharkRecordBytes);
}

// 15 and 19: the training degree, the tiredness (of training for 15, of play for 19) and the fifth
// ability; a risen degree is told.
void SharkTrained(THandlerContext& ctx, uint8_t subCode, TBodyReader& reader) {
  const uint16_t degree = reader.Named("training degree").Word();
  const uint8_t tiredness = reader.Named("tiredness").Byte();
  const uint8_t fifth = reader.Named("fifth ability").Byte();
  TSharkRecord& shark = ctx.stage.OwnShark;
  // The rise is told as an unsigned 16-bit difference.
  if (degree != shark.trainingDegree) {
    PostTicker(GB("训练度上升") + Format("%d", static_cast<uint16_t>(degree - shark.trainingDegree)));
  }
  shark.trainingDegree = degree;
  (subCode == 15 ? shark.trainingTiredness : shark.playTiredness) = tiredness;
  shark.fifthAbility = fifth;
  if (SharkMenuShown()) SharkWindows()->RefreshSharkMenu();
}

void SharkFullness(THandlerContext& ctx, TBodyReader& reader) {
  ctx.stage.OwnShark.fullness = reader.Named("fullness").Byte();
  if (SharkMenuShown()) SharkWindows()->RefreshSharkMenu();
}

// 17 and 21: no shark any more; the shark window, when it exists, closes.
void SharkGone(THandlerContext& ctx, TBodyReader& /*reader*/) {
  ctx.stage.OwnShark = TSharkRecord{};
  if (SharkWindows() != nullptr) SharkWindows()->CloseSharkMenu();
}

void SharkFed(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t fullness = reader.Named("fullness").Byte();
  const std::string value = reader.Named("shark value").Bytes(sizeof(double));
  ctx.stage.OwnShark.fullness = fullness;
  ctx.stage.OwnShark.value = ByteStringToDouble(value);
  if (SharkMenuShown()) SharkWindows()->RefreshSharkMenu();
}

void SharkNamed(THandlerContext& ctx, TBodyReader& reader) {
  const std::string name = reader.Rest();
  ctx.stage.OwnShark.name.assign(std::string_view(name).substr(0, std::min(name.size(), kSharkNameRoom)));
}

void SharkAbilities(THandlerContext& ctx, TBodyReader& reader) {
  TSharkRecord& shark = ctx.stage.OwnShark;
  for (uint8_t& ability : shark.abilities) ability = reader.Named("ability").Byte();
  shark.fifthAbility = reader.Named("fifth ability").Byte();
  if (SharkMenuShown()) SharkWindows()->ShowSharkAbilities();
}

// 28 starts the race's mini-game when no race runs yet (the open lobby is marked); every race sub-code
// then goes to the race.
void SharkRaceMessage(uint8_t subCode, TBodyReader& reader) {
  const std::string data = reader.Rest();
  TTableGameServices* windows = SharkWindows();
  const bool raceRuns = windows != nullptr && windows->SharkRaceExists();
  if (subCode == 28 && !raceRuns) {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->StartMiniGame(kSharkRaceGame);
    if (windows != nullptr && windows->SharkRaceMenuShown()) windows->MarkSharkRaceLobbyStarted();
  }
  if (windows != nullptr) windows->SharkRaceMessage(subCode, data);
}

void SharkMenuMessage(uint8_t subCode, TBodyReader& reader) {
  const std::string data = reader.Rest();
  if (SharkMenuShown()) SharkWindows()->SharkMenuMessage(subCode, data);
}

// The lobby's messages are ignored while a race runs.
void SharkLobbyMessage(uint8_t subCode, TBodyReader& reader) {
  const std::string data = reader.Rest();
  TTableGameServices* windows = SharkWindows();
  if (windows == nullptr || windows->SharkRaceExists()) return;
  windows->SharkRaceLobbyMessage(subCode, data);
}

void HorseFamilyValue(TBodyReader& reader) {
  const int32_t value = reader.Named("value").Long();
  if (qo_Role != nullptr) qo_Role->HorseFamilyValue = value;
}

// 51: the open player trade keeps the side's value while the trade may run.
void TradeValue(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const int32_t value = reader.Named("value").Long();
  if (!TradeGateOpen(ctx, false) || VO_PlayerTradeHandle == nullptr) return;
  const bool own = qo_Role != nullptr && static_cast<uint32_t>(id) == qo_Role->OwnId;
  (own ? VO_PlayerTradeHandle->OwnTradeValue : VO_PlayerTradeHandle->PartnerTradeValue) = value;
}

void SharkTrailing(THandlerContext& ctx, TBodyReader& reader) {
  for (uint16_t& value : ctx.stage.SharkTrailingValues) value = reader.Named("shark value").Word();
  // --- mall: the same three values name the mall's featured items.
  const auto& values = ctx.stage.SharkTrailingValues;
  if (CommerceServices != nullptr) CommerceServices->SetMallFeaturedItems(values[0], values[1], values[2]);
  // --- end mall
}

void ItemGiven(TBodyReader& reader) {
  const uint16_t item = reader.Named("item").Word();
  const uint16_t second = reader.Named("second value").Word();
  const uint8_t grade = reader.Named("grade").Byte();
  if (qo_Role != nullptr) qo_Role->AddItem(item, second, grade, 0);
}

}  // namespace

void HandleFamily172(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  const auto subCode = static_cast<uint8_t>(body[0]);
  TBodyReader reader(std::string_view(body).substr(1));
  switch (subCode) {
    case 2:
      return HorseNamed(reader);
    case 3:
      return HorseRidden(reader);
    case 4:
      return HorseFood(reader);
    case 5:
      return HorseGone(reader);
    case 6:
      return PersonHorse(reader);
    case 7:
      return PersonHorses(reader);
    case kStableListCode:
      return ShowStableList(std::string_view(body).substr(1));
    case 9:
      return OwnHorseRecord(reader);
    case 10:
      return HorseDiedInStable(reader);
    case 11:
      return RideMove(reader);
    case 12:
      return HorseResting(reader);
    case 13:
      return HorseLastByte(reader);
    case 14:
      return SharkRecord(ctx, reader);
    case 15:
    case 19:
      return SharkTrained(ctx, subCode, reader);
    case 16:
      return SharkFullness(ctx, reader);
    case 17:
    case 21:
      return SharkGone(ctx, reader);
    case 18:
      return SharkFed(ctx, reader);
    case 20:
      return SharkNamed(ctx, reader);
    case 22:
      return SharkAbilities(ctx, reader);
    case 28:
    case 31:
    case 32:
    case 33:
    case 36:
    case 37:
      return SharkRaceMessage(subCode, reader);
    case 38:
    case 39:
    case 40:
      return SharkMenuMessage(subCode, reader);
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 29:
    case 30:
    case 34:
    case 35:
      return SharkLobbyMessage(subCode, reader);
    case 50:
      return HorseFamilyValue(reader);
    case 51:
      return TradeValue(ctx, reader);
    case 52:
      return SharkTrailing(ctx, reader);
    case 53:
      return ItemGiven(reader);
    default:
      return;
  }
}
