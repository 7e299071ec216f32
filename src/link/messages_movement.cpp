// Builders of the movement, scene and state messages: the walk with its distance field and the race
// checkpoints, the place and scene-change messages with their group companions, the state pairs of
// type 36, the person-information requests of family 150 and a few scene-controller messages.
#include <cmath>
#include <iterator>

#include "common/errors.h"
#include "common/format.h"
#include "common/link_tables.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/race_route_table.h"
#include "link/sender_hooks.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"

namespace {

// The distance field of a walk whose distance cannot be worked out in 32 bits.
constexpr uint16_t kFarDistance = 20000;
// A scene change carries its mark byte at most once in this many milliseconds.
constexpr uint32_t kSceneMarkInterval = 1800000;
// The switch kinds of the special-settings window, in the order the message carries them.
constexpr uint8_t kSpecialSwitchKinds[12] = {7, 6, 3, 4, 8, 10, 11, 12, 13, 14, 15, 16};
// The race map's finish and checkpoint markers (162 x 95 and 102 x 68 pixels, drawn at the entry's
// point), widened by 80 pixels left and right and 60 above and below.
constexpr int32_t kMarkerMarginX = 80;
constexpr int32_t kMarkerMarginY = 60;
constexpr int32_t kFinishReachRight = 242;
constexpr int32_t kFinishReachBottom = 155;
constexpr int32_t kCheckpointReachRight = 182;
constexpr int32_t kCheckpointReachBottom = 128;

// The straight distance from the last own position, truncated. The squares are worked out in 32 bits,
// as the server does; where they overflow the distance is the far value.
uint16_t WalkDistance(TMapPoint now, int32_t lastX, int32_t lastY) {
  int32_t dx = 0;
  int32_t dy = 0;
  int32_t sum = 0;
  if (__builtin_sub_overflow(now.x, lastX, &dx) || __builtin_sub_overflow(now.y, lastY, &dy) ||
      __builtin_mul_overflow(dx, dx, &dx) || __builtin_mul_overflow(dy, dy, &dy) ||
      __builtin_add_overflow(dx, dy, &sum)) {
    return kFarDistance;
  }
  const auto distance = static_cast<int64_t>(std::sqrt(static_cast<double>(sum)));
  return distance > UINT16_MAX ? kFarDistance : static_cast<uint16_t>(distance);
}

int32_t OwnMapNumber() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

// 155/45: a move on the race map.
void QueueRaceMove(uint16_t fromX, uint16_t fromY, uint16_t toX, uint16_t toY) {
  Tqo_MsgSender::Queue(TMessagePacker({155, 45}).Word(fromX).Word(fromY).Word(toX).Word(toY).Bytes());
}

// After a walk on the race map: reaching the next checkpoint or, while racing, the finish is reported
// with the own person's position.
void CheckRaceProgress(TMapPoint own, uint16_t toX, uint16_t toY) {
  const TRaceProgress race = OwnRaceProgress();
  if (race.route == nullptr || race.nextCheckpoint == nullptr || race.racing == nullptr) return;
  const int32_t route = *race.route;
  const int32_t next = *race.nextCheckpoint;
  if (route < 1 || route > kRaceRouteCount || next < 1 || next > kRaceRouteLength) return;
  const TRaceRouteEntry& entry = RaceRouteEntry(route, next);
  const int32_t left = entry.x - kMarkerMarginX;
  const int32_t top = entry.y - kMarkerMarginY;
  const auto ownX = static_cast<uint16_t>(own.x);
  const auto ownY = static_cast<uint16_t>(own.y);
  if (entry.kind == kRaceFinish) {
    if (*race.racing == 0 || !Tqo_MsgSender::InRect(left, top, own.x, own.y, entry.y + kFinishReachBottom,
                                                    entry.x + kFinishReachRight)) {
      return;
    }
    QueueRaceMove(ownX, ownY, toX, toY);
    Tqo_MsgSender::Queue(TMessagePacker({155, 43}).Bytes());
    *race.racing = 0;
    PostTicker(GB("已到达终点"));
  } else if (entry.kind <= kRaceLastCheckpointKind) {
    if (!Tqo_MsgSender::InRect(left, top, own.x, own.y, entry.y + kCheckpointReachBottom,
                               entry.x + kCheckpointReachRight)) {
      return;
    }
    QueueRaceMove(ownX, ownY, toX, toY);
    Tqo_MsgSender::Queue(TMessagePacker({155, 44}).Word(static_cast<uint16_t>(next)).Bytes());
    PostTicker(GB("请前往下一点"));
    *race.nextCheckpoint = static_cast<uint8_t>(next + 1);
  }
}

void AppendPlaces(TMessagePacker& message, const std::vector<Tqo_MsgSender::TPersonPlace>& places) {
  for (const Tqo_MsgSender::TPersonPlace& place : places)
    message.DWord(place.personId).Word(place.x).Word(place.y);
}

// 47, after a scene change or re-change of a group's leader.
void QueueGroupScene(uint32_t sequence, uint16_t mapNumber, uint8_t facing,
                     const std::vector<Tqo_MsgSender::TPersonPlace>& members) {
  TMessagePacker message({47});
  message.DWord(sequence).Word(mapNumber).Byte(facing).Byte(
      Tqo_MsgSender::ChooseCheckByte(CheckChoiceConstant(47), {mapNumber, facing, sequence}));
  AppendPlaces(message, members);
  Tqo_MsgSender::Queue(message.Bytes());
}

}  // namespace

void Tqo_MsgSender::SendWalk(uint16_t fromX, uint16_t fromY, uint16_t toX, uint16_t toY) {
  if (toX == LastTargetX && toY == LastTargetY) return;
  const TMapPoint own = OwnPersonPosition();
  // The first walk after the destination was forgotten (a new scene) has come no distance.
  const uint16_t distance = LastTargetX == -1 ? 0 : WalkDistance(own, LastOwnX, LastOwnY);
  LastOwnX = own.x;
  LastOwnY = own.y;
  LastTargetX = toX;
  LastTargetY = toY;
  TMessagePacker walk({6});
  walk.Word(fromX).Word(fromY).Word(toX).Word(toY).Word(distance).Byte(
      ChooseCheckByte(CheckChoiceConstant(6), {toX, toY}));
  if (++WalkCount >= 4) {
    WalkCount = 0;
    walk.Byte(2);
  }
  if (OwnMapNumber() != kRaceMapNumber) {
    Queue(walk.Bytes());
    return;
  }
  QueueRaceMove(fromX, fromY, toX, toY);
  CheckRaceProgress(own, toX, toY);
}

void Tqo_MsgSender::SendPlacePosition(uint16_t x, uint16_t y, uint8_t facing) {
  if (x == LastTargetX && y == LastTargetY) return;
  CancelPendingWalk();
  LastTargetX = LastOwnX = x;
  LastTargetY = LastOwnY = y;
  Queue(TMessagePacker({7, 1})
            .Word(x)
            .Word(y)
            .Byte(facing)
            .Byte(ChooseCheckByte(CheckChoiceConstant(7, 1), {x, y}))
            .Bytes());
}

void Tqo_MsgSender::SendGroupPlace(uint16_t x, uint16_t y, uint8_t facing,
                                   const std::vector<TPersonPlace>& members) {
  TMessagePacker message({7, 2});
  message.Word(x).Word(y).Byte(facing);
  AppendPlaces(message, members);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendSceneChange(uint16_t mapNumber, uint16_t x, uint16_t y, uint8_t facing) {
  const uint32_t sequence = NextSequence();
  TMessagePacker message({8});
  message.DWord(sequence).Word(mapNumber).Word(x).Word(y).Byte(facing).Byte(
      ChooseCheckByte(CheckChoiceConstant(8), {x, y, sequence}));
  if (FrameTick - SceneMarkTime > kSceneMarkInterval) {
    SceneMarkTime = FrameTick;
    message.Byte(1);
  }
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendSceneRechange(uint16_t mapNumber, uint16_t x, uint16_t y, uint8_t facing) {
  TMessagePacker message({93});
  message.Word(mapNumber).Word(x).Word(y).Byte(facing);
  const uint32_t sequence = NextSequence();
  message.DWord(sequence).Byte(ChooseCheckByte(CheckChoiceConstant(93), {x, y, sequence}));
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendGroupSceneChange(uint16_t mapNumber, uint8_t facing,
                                         const std::vector<TPersonPlace>& members) {
  QueueGroupScene(NextSequence(), mapNumber, facing, members);
}

void Tqo_MsgSender::SendGroupSceneRechange(uint16_t mapNumber, uint8_t facing,
                                           const std::vector<TPersonPlace>& members) {
  QueueGroupScene(NextSequence(), mapNumber, facing, members);
}

void Tqo_MsgSender::SendGroupWalk(const std::vector<TPersonPlace>& walkers) {
  TMessagePacker message({46});
  AppendPlaces(message, walkers);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendMoveState(uint8_t state) {
  Queue(TMessagePacker({18}).Byte(state).Bytes());
}

void Tqo_MsgSender::SendSceneReady() {
  Queue(TMessagePacker({114}).Bytes());
}

void Tqo_MsgSender::SendEmote(uint32_t targetId, uint8_t action, const std::vector<uint32_t>& viewerIds) {
  TMessagePacker message({17});
  message.DWord(targetId).Byte(action);
  for (uint32_t id : viewerIds) message.DWord(id);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendSpecialSwitches(const bool (&on)[12]) {
  TMessagePacker message({36});
  for (size_t i = 0; i < std::size(kSpecialSwitchKinds); ++i)
    message.Byte(kSpecialSwitchKinds[i]).Byte(on[i] ? 1 : 2);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendBusyState(uint8_t state) {
  Queue(TMessagePacker({36, 5}).Byte(state).Bytes());
}

void Tqo_MsgSender::SendStateFree(uint8_t kind) {
  SendWindowState(kind, 1);
}

void Tqo_MsgSender::SendStateBusy(uint8_t kind) {
  SendWindowState(kind, 2);
}

void Tqo_MsgSender::SendWindowState(uint8_t kind, uint8_t state) {
  Queue(TMessagePacker({36}).Byte(kind).Byte(state).Bytes());
}

void Tqo_MsgSender::SendPersonInfoRequest(uint8_t subCode, uint32_t value) {
  if (subCode > 3) throw ERangeError("No person-information request " + std::to_string(subCode));
  ClearPersonInfoAnswer(subCode);
  TMessagePacker message({150, subCode});
  if (subCode == 2) message.DWord(value);
  if (subCode == 3) message.Word(static_cast<uint16_t>(value));
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendComboSkillRequest(uint8_t subCode, const std::string& fields) {
  Queue(TMessagePacker({150, subCode}).Text(fields).Bytes());
}

void Tqo_MsgSender::SendItemExchange(uint16_t number) {
  Queue(TMessagePacker({150, 15}).Word(number).Bytes());
}

void Tqo_MsgSender::SendHallTest(int32_t sceneNumber, int32_t seconds) {
  Queue(TMessagePacker({149})
            .Byte(static_cast<uint8_t>(sceneNumber % 10))
            .Word(static_cast<uint16_t>(seconds))
            .Bytes());
  if (SceneServices != nullptr) SceneServices->SetWaitingFlag();
}

void Tqo_MsgSender::SendRestStart() {
  QueueGuardedCode(87, 1);
}

void Tqo_MsgSender::SendCheckedCmd87_2() {
  QueueGuardedCode(87, 2);
}

void Tqo_MsgSender::SendPracticeResult(uint8_t resultKind, uint8_t value) {
  if (BattleInProgress() || (SceneServices != nullptr && SceneServices->SceneMode() == smBattle)) return;
  const uint32_t sequence = NextSequence();
  Queue(TMessagePacker({110})
            .DWord(sequence)
            .Byte(resultKind)
            .Byte(value)
            .Byte(ChooseCheckByte(CheckChoiceConstant(110), {sequence, resultKind, value}))
            .Bytes());
}

void Tqo_MsgSender::SendCommand133() {
  Queue(TMessagePacker({133}).Bytes());
}
