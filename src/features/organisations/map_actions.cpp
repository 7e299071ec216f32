// The targeted map actions: the public-enemy seizure and its fight, the art actions on a person, setting
// sail and the placements.
#include "features/organisations/map_actions.h"

#include <cstdlib>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

// Turns a click on the map into at most one server request after local checks. The person actions
// take the object under the pointer; sailing and placing take the clicked map point.
// MapActionMemory carries what outlives the click: CatchPublicEnemyClick stores a slot there, and
// StartPublicEnemyFight reads it once the server agrees. Missing services are tolerated
// throughout, each with its own fallback.
TMapActionMemory MapActionMemory;

namespace {

constexpr int32_t kCellPixels = 16;
constexpr int32_t kSailReach = 300;
constexpr int32_t kPlaceReach = 100;

struct TMapPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The view origin plus the pointer position, in map pixels.
TMapPoint ClickedPoint() {
  // A view origin of (800, 600) and a pointer at (120, 90) give (920, 690). A missing manager or
  // service adds nothing to the sum.
  TMapPoint p;
  if (qo_MenuHandler != nullptr) {
    p.x = qo_MenuHandler->MouseX();
    p.y = qo_MenuHandler->MouseY();
  }
  if (ActorServices != nullptr) {
    p.x += ActorServices->ViewLeft();
    p.y += ActorServices->ViewTop();
  }
  return p;
}

TObject* PointedObject() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
}

Tqo_Man* PointedPerson() {
  TObject* object = PointedObject();
  // The kind is tested before the cast, so scenery and a null object both end as null.
  if (!IsSceneKind(object, TSceneObjectKind::Person)) return nullptr;
  return dynamic_cast<Tqo_Man*>(AsSceneObject(object));
}

int32_t OwnX() {
  return ActorServices != nullptr ? ActorServices->OwnX() : 0;
}
int32_t OwnY() {
  return ActorServices != nullptr ? ActorServices->OwnY() : 0;
}

void CancelPointerAction() {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
}

bool TileCellBlocked(int32_t column, int32_t row) {
  // Without scene services no cell counts as blocked: PlaceBlocked then lets a placement through,
  // while SetSailClick, which needs a blocked cell, does nothing.
  return SceneServices != nullptr && SceneServices->IsTileCellBlocked(column, row);
}

// Packs x, then y, as two little-endian 16-bit values: (920, 690) becomes the bytes 98 03 B2 02.
// Only the low 16 bits of each survive.
std::string PointFields(const TMapPoint& p) {
  return Int16ToLeBytes(static_cast<uint16_t>(p.x)) + Int16ToLeBytes(static_cast<uint16_t>(p.y));
}

struct TPlacementRule {
  const char* blockedText;
  const char* tooCloseText;
  uint8_t subCode;
  bool bothDistances;     // too far only when both distances exceed the reach
  bool fromBarLeavesBar;  // a quick-bar item leaves the bar once placed
  bool bagKeepsPointer;   // placed from a bag, the pointer keeps its action
};
// Indexed by the value of TPlacement, so the rows must stay in the order of that enumeration. The
// texts are plain literals here and are converted by Utf8ToGb when posted.
constexpr TPlacementRule kPlacementRules[] = {
    {"此地不能生火", "此地不能生火", 16, true, false, false},
    {"此地不能种南瓜", "南瓜之间不能太靠近", 90, false, true, true},
    {"此地不能种", "树之间不能太靠近", 90, false, true, false},
    {"此地不能堆雪人", "雪人之间不能太靠近", 90, false, true, true},
    {"此地不能堆沙堡", "沙堡之间不能太靠近", 90, false, true, true},
};

// One of the six cells from two rows above to three rows below the point's cell is blocked.
bool PlaceBlocked(const TMapPoint& p) {
  // A point at y 690 lies in row 43, so rows 41 to 46 of its single column are tested.
  const int32_t column = p.x / kCellPixels;
  const int32_t row = p.y / kCellPixels;
  for (int32_t r = row - 2; r <= row + 3; ++r) {
    if (TileCellBlocked(column, r)) return true;
  }
  return false;
}

}  // namespace

bool IsInnScene(int32_t scene) {
  switch (scene) {
    case 1309:
    case 1310:
    case 2822:
    case 2823:
    case 3309:
    case 3310:
    case 3320:
    case 3321:
      return true;
    default:
      return false;
  }
}

void CatchPublicEnemyClick() {
  TObject* object = PointedObject();
  // Pointing at nothing is ignored silently; pointing at something that is not a person gets the
  // hint below.
  if (object == nullptr) return;
  Tqo_Man* person = PointedPerson();
  if (person == nullptr) {
    PostTicker(GB("欲抓拿门派公敌请点选玩家"));
    return;
  }
  if (SceneServices != nullptr && IsInnScene(SceneServices->SceneId())) {
    PostTicker(GB("客栈内无法攻击"));
    return;
  }
  const Tqo_Man* own = OwnPersonOrNull();
  if (person == own) {
    PostTicker(GB("欲抓拿门派公敌请点选玩家"));
    return;
  }
  const Tqo_Player* ownRecord = own != nullptr ? own->Player() : nullptr;
  // A missing own person or player record is treated like having no school, so the request needs a
  // known, nonzero FactionId.
  if (ownRecord == nullptr || ownRecord->FactionId == 0) {
    PostTicker(GB("你目前未加入任何门派，不可使用抓拿公敌指令"));
    return;
  }
  if (person->Id() == -1) return;
  // Stored before the request goes out, since StartPublicEnemyFight knows the person only by this
  // slot.
  MapActionMemory.seizedSlot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(person->Id()) : -1;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendCatchEnemy(static_cast<uint32_t>(person->Id()));
}

void StartPublicEnemyFight() {
  if (qo_ManManager == nullptr) return;
  const Tqo_Man* person = qo_ManManager->GetMan(MapActionMemory.seizedSlot);
  if (person == nullptr) return;
  const int32_t target = person->GetFightTargetId();
  // Tested before anything is changed: an unreachable target leaves the own person moving and the
  // pointer's action in place.
  if (!qo_ManManager->CanReach(target)) return;
  if (ActorServices != nullptr) ActorServices->StopOwnPerson();
  CancelPointerAction();
  uint32_t marked = static_cast<uint32_t>(target);
  // The returned value, not the original id, is what gets sent; without scene services the plain
  // id is used.
  if (SceneServices != nullptr) marked = SceneServices->PrepareBattleRequest(marked, 1, 7, 0, 1, 1);
  if (BattleServices != nullptr) BattleServices->SendPendingBattleRequestTo(marked, 0);
}

void TargetActionClick(uint8_t subCode) {
  const Tqo_Man* person = PointedPerson();
  if (person == nullptr) return;
  if (qo_PlayerManager != nullptr) {
    // When no player record is found, the previous lastTargetName stays, but the action is still
    // sent.
    if (const Tqo_Player* record = qo_PlayerManager->FindPlayer(person->Id()))
      MapActionMemory.lastTargetName = record->GetName();
  }
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendActionCmd(subCode, static_cast<uint32_t>(person->Id()), 0, std::string());
}

void SetSailClick() {
  // Comes first so that the pointer's action ends on each path, including the refusals.
  CancelPointerAction();
  const TMapPoint p = ClickedPoint();
  // The reach is measured on each axis, a square rather than a circle: a click 300 pixels away on
  // both axes still passes.
  if (std::abs(OwnX() - p.x) > kSailReach || std::abs(OwnY() - p.y) > kSailReach) {
    PostTicker(GB("距离太远，无法出海"));
    return;
  }
  const bool flagged = SceneServices != nullptr && SceneServices->IsTileFlagged(p.x, p.y);
  // A blocked cell is what counts as water here, so an unblocked one is refused, without a ticker
  // text. IsTileFlagged takes pixels, whereas TileCellBlocked takes cells, hence the divisions.
  if (flagged || !TileCellBlocked(p.x / kCellPixels, p.y / kCellPixels)) return;
  MapActionMemory.sailTarget = {p.x, p.y};
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(54, PointFields(p));
}

void PlaceObjectClick(TPlacement what) {
  // There is no range check, so the argument must be one of the declared placements.
  const TPlacementRule& rule = kPlacementRules[static_cast<size_t>(what)];
  const TMapPoint p = ClickedPoint();
  bool keepPointer = false;
  if (PlaceBlocked(p)) {
    PostTicker(Utf8ToGb(rule.blockedText));
  } else if (WorldObjectServices != nullptr && WorldObjectServices->IsPointBlocked(p.x, p.y)) {
    PostTicker(Utf8ToGb(rule.tooCloseText));
  } else {
    const bool farX = std::abs(OwnX() - p.x) > kPlaceReach;
    const bool farY = std::abs(OwnY() - p.y) > kPlaceReach;
    // With distances of 150 and 40, a campfire is accepted because only one exceeds 100, while a
    // pumpkin is refused.
    if (rule.bothDistances ? farX && farY : farX || farY) {
      PostTicker(GB("距离太远"));
    } else {
      if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(rule.subCode, PointFields(p));
      // 255 means the item did not come from the quick bar, and stands in as well when there is no
      // cursor. It is read before the pointer's action is cancelled at the end.
      const uint8_t barIndex = qo_Cursor != nullptr ? qo_Cursor->quickBarIndex : 255;
      if (rule.fromBarLeavesBar && barIndex != 255 && ActorServices != nullptr) {
        ActorServices->RemoveFromQuickBar(barIndex);
      }
      // Set only on this path, so a refused placement ends the pointer's action even for the kinds
      // that may be placed repeatedly from a bag.
      keepPointer = rule.bagKeepsPointer && barIndex == 255;
    }
  }
  if (!keepPointer) CancelPointerAction();
}

void PlaceCampfireClick() {
  PlaceObjectClick(TPlacement::Campfire);
}
void PlacePumpkinClick() {
  PlaceObjectClick(TPlacement::Pumpkin);
}
void PlacePeaceTreeClick() {
  PlaceObjectClick(TPlacement::PeaceTree);
}
void PlaceSnowmanClick() {
  PlaceObjectClick(TPlacement::Snowman);
}
void PlaceSandCastleClick() {
  PlaceObjectClick(TPlacement::SandCastle);
}

void RoastMeatClick() {
  // The meat is roasted by the campfire the pointer is dropped on: this click itself sends nothing.
}
