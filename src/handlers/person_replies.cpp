// The persons of the scene as the server tells them: persons entering with full (2, 48) or short (97)
// records, leaving (98), walking (6), set down (7), moved to another scene (113), emotes (19), equipment
// put on (23) and taken off (24), the first cart (134), the carried light (135), the badge bytes (167),
// the activity state with the own automatic work's reactions (130) and a team follower's walk order (28).
#include <string>
#include <string_view>

#include "actors/followers/car.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/appearance_records.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "items/item_id_ranges.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/sea_services.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Persons entering this scene are shown as a special figure.
constexpr uint16_t kTransformationScene = 3345;
constexpr uint16_t kTransformationFigure = 10102;
// The sea scene whose ships move with the persons of the same id.
constexpr uint16_t kShipSeaScene = 9857;
// The per-character setting that shows other persons' emotes.
constexpr int32_t kEmoteDisplaySetting = 66;
// Activity states of work: 3, 4 and 5 use supplies; 6 is work that ends without a next cycle.
constexpr uint8_t kFirstWorkState = 3;
constexpr uint8_t kLastSuppliedWorkState = 5;
constexpr uint8_t kLastWorkState = 6;
// The skill-work states of the pointer: working, and held while the person is busy.
constexpr uint8_t kSkillWorkRunning = 1;
constexpr uint8_t kSkillWorkHeld = 2;
// Supplies of automatic work: the tool (moved onto the quick bar while at least two are held) and the
// material of each supplied work state, with the supply number that tells the server which ran short.
constexpr uint16_t kWorkToolItem = 28007;
constexpr int32_t kWorkToolsToQuickBar = 400;
constexpr uint8_t kToolSupply = 4;
struct TWorkSupply {
  uint8_t state;
  uint16_t item;
  uint8_t supply;
};
constexpr TWorkSupply kWorkSupplies[] = {{3, 45010, 2}, {4, 45001, 3}, {5, 45007, 1}};
// Fewer pieces than this of a supply count as running short.
constexpr int32_t kEnoughSupplies = 2;

bool IsEscortCartKind(int32_t kind) {
  struct TRange {
    int32_t first, last;
  };
  static constexpr TRange kEscortKinds[] = {{43001, 43010}, {47037, 47072}, {47085, 47090}, {47115, 47138},
                                            {47147, 47160}, {51019, 51054}, {51204, 51209}, {51283, 51320}};
  for (const TRange& range : kEscortKinds) {
    if (kind >= range.first && kind <= range.last) return true;
  }
  return false;
}

bool IsSetRewardItem(uint16_t item) {
  return IsAncientWeapon(item);
}

bool IsSpecialEquipment(uint16_t item) {
  static constexpr uint16_t kSpecial[] = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                          22055, 23032, 24026, 25045, 26062, 27123};
  for (uint16_t special : kSpecial) {
    if (special == item) return true;
  }
  return false;
}

// The person of the scene with this id, or none.
Tqo_Man* PersonInScene(int32_t id) {
  if (qo_ManManager == nullptr) return nullptr;
  return qo_ManManager->GetMan(qo_ManManager->IndexOfId(id));
}

bool IsOwnPerson(const Tqo_Man* person) {
  return person != nullptr && qo_ManManager != nullptr && person == qo_ManManager->OwnPerson();
}

void Transform(Tqo_Man& person) {
  person.SpecialFigure = 1;
  person.FigureId = kTransformationFigure;
}

// The own person's activity changed to `state` (from `previous`): the pointer's skill work is held while
// the person works and goes on when it stands again; automatic work starts its next cycle, or stops
// when no cycle can start.
void ReactToOwnActivity(uint8_t previous, uint8_t state) {
  Tqo_Role* role = qo_Role;
  if (state >= kFirstWorkState && state <= kLastWorkState) {
    if (qo_Cursor != nullptr && qo_Cursor->workCycle == kSkillWorkRunning)
      qo_Cursor->workCycle = kSkillWorkHeld;
    return;
  }
  if (state != 0) return;
  const bool automatic = role != nullptr && role->AutoWorkMode != 0;
  if (!automatic) {
    if (qo_Cursor != nullptr && qo_Cursor->workCycle == kSkillWorkHeld) qo_Cursor->StartWorkCycle(1);
    return;
  }
  if (previous == kLastWorkState || role->StartAutoWork(2)) return;
  role->ContinueAutoWork(false);
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
  if (HousingServices != nullptr) HousingServices->ClearDrawerWorkFlag();
  role->WorkCursorState = 0;
}

// Automatic work of the advanced skills in work state 3, 4 or 5: the tool goes onto the quick bar or
// is asked for, and a material running short is asked for.
void CheckWorkSupplies(THandlerContext& ctx, const Tqo_Role& role, uint8_t state) {
  if (role.CountItemSlots(kWorkToolItem) == 0) {
    if (role.TestItemCount(kWorkToolItem, 0, kEnoughSupplies)) {
      MoveItemToQuickBar(ctx, kWorkToolItem, kWorkToolsToQuickBar);
    } else if (qo_MsgSender != nullptr) {
      qo_MsgSender->SendServiceCmd39(kToolSupply);
    }
  }
  for (const TWorkSupply& supply : kWorkSupplies) {
    if (supply.state == state && !role.TestItemCount(supply.item, 0, kEnoughSupplies) &&
        qo_MsgSender != nullptr) {
      qo_MsgSender->SendServiceCmd39(supply.supply);
    }
  }
}

// A person record of `size` bytes must stand whole in the body, as every other field.
void NeedRecord(const TBodyReader& reader, size_t size) {
  if (reader.Remaining() < size) throw EReadError();
}

// Passes over one record of `size` bytes of a person the manager could not hold.
void SkipRecord(TBodyReader& reader, size_t size) {
  NeedRecord(reader, size);
  reader.Skip(size);
}

// Lets the person read its record of `size` bytes from the front of the body, then passes over it.
template <typename Load>
void ReadPersonRecord(TBodyReader& reader, size_t size, Load&& load) {
  NeedRecord(reader, size);
  std::string_view rest = reader.RestView();
  load(rest);
  reader.Skip(size);
}

// The person of the id, added when absent; none when the manager is full (or absent).
Tqo_Man* FoundOrAddedPerson(int32_t id) {
  if (qo_ManManager == nullptr) return nullptr;
  return qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(id));
}

// Messages 2 and 48: records of id, scene and a full appearance record until the body ends. Persons
// entering (2) take the scene before their record and are transformed in scene 3345; refreshed persons
// (48) take it after the record and are never transformed.
void ReadFullPersonRecords(std::string& body, bool entering) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [entering](TBodyReader& r) {
    const int32_t id = r.Long();
    const uint16_t scene = r.Word();
    Tqo_Man* person = FoundOrAddedPerson(id);
    if (person == nullptr) {
      SkipRecord(r, sizeof(TAppearanceRecord));
      return;
    }
    if (entering) person->SetSceneId(scene);
    ReadPersonRecord(r, sizeof(TAppearanceRecord),
                     [&](std::string_view& text) { person->LoadAppearance(text); });
    if (!entering) {
      person->SetSceneId(scene);
    } else if (scene == kTransformationScene) {
      Transform(*person);
    }
  });
}

}  // namespace

void HandlePersonsEnter(THandlerContext& /*ctx*/, std::string& body) {
  ReadFullPersonRecords(body, true);
}

void HandlePersonsRefresh(THandlerContext& /*ctx*/, std::string& body) {
  ReadFullPersonRecords(body, false);
}

void HandlePersonsEnterShort(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t id = r.Long();
    const uint16_t scene = r.Word();
    if (qo_ManManager == nullptr) {
      SkipRecord(r, sizeof(TShortAppearanceRecord));
      return;
    }
    const bool known = qo_ManManager->IndexOfId(id) >= 0;
    const int32_t slot = qo_ManManager->FindOrAddMan(id);
    Tqo_Man* person = qo_ManManager->GetMan(slot);
    if (person == nullptr) {
      SkipRecord(r, sizeof(TShortAppearanceRecord));
      return;
    }
    ReadPersonRecord(r, sizeof(TShortAppearanceRecord),
                     [&](std::string_view& text) { person->LoadShortAppearance(text); });
    person->SetSceneId(scene);
    if (!known && person->FirstCart != nullptr && IsEscortCartKind(person->FirstCart->Kind)) {
      person->HoldBack = 1;
      person->HoldBackStart = FrameTick;
    }
    if (CompanionServices != nullptr) CompanionServices->PlaceKidOfPlayer(id, slot);
    if ((qo_SceneCtrl == nullptr || qo_SceneCtrl->SceneLoading == 0) && ActorServices != nullptr) {
      ActorServices->JoinTeamGroup(id);
    }
    if (scene == kTransformationScene) Transform(*person);
  });
}

void HandlePersonLeavesScene(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  if (PersonInScene(id) == nullptr) return;
  if (ActorServices != nullptr) ActorServices->RemoveGroupOfLeader(id);
  // RemoveMan takes the person out of every list and team that holds it before freeing it.
  qo_ManManager->RemoveMan(id);
}

void HandlePersonSteps(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t id = r.Long();
    const uint16_t x = r.Word();
    const uint16_t y = r.Word();
    const uint16_t toX = r.Word();
    const uint16_t toY = r.Word();
    // Each step is its own guard: a person that fails does not stop the steps of the others.
    try {
      Tqo_Man* person = PersonInScene(id);
      if (person == nullptr || IsOwnPerson(person)) return;
      person->WalkFromMidpoint(x, y, toX, toY);
    } catch (const std::exception& e) {
      WriteErrorLog(Format("walking step of person %d: %s", id, e.what()));
    }
  });
}

void HandlePersonPlaced(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const uint16_t x = reader.Word();
  const uint16_t y = reader.Word();
  const uint8_t facing = reader.Byte();
  if (Tqo_Man* person = PersonInScene(id)) person->PlaceAt(x, y, facing);
  if (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneId == kShipSeaScene && SeaServices != nullptr) {
    SeaServices->PlaceShipOf(id, x, y);
  }
  if (IsOwnPersonId(id) && ActorServices != nullptr) ActorServices->SetCameraTarget(x, y);
}

void HandlePersonSceneChange(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const uint16_t scene = reader.Word();
  const uint16_t x = reader.Word();
  const uint16_t y = reader.Word();
  const uint8_t facing = reader.Byte();
  if (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == smBattle && IsOwnPersonId(id)) {
    qo_SceneCtrl->LeaveBattleDirector();
  }
  Tqo_Man* person = PersonInScene(id);
  if (person == nullptr) return;
  person->PlaceAt(x, y, facing);
  person->SetSceneId(scene);
  if (!IsOwnPerson(person)) return;
  // The input of the old scene is dropped before the new scene is entered.
  if (qo_SceneCtrl != nullptr) {
    qo_SceneCtrl->ResetSceneInput();
    qo_SceneCtrl->EnterScene(scene);
  }
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetHover(nullptr);
    qo_MenuHandler->hoverStart = FrameTick;
  }
}

void HandleEquipChange(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  ReadRecordsUntilEmpty(reader, [id](TBodyReader& r) {
    const uint8_t slot = r.Byte();
    const uint16_t item = r.Word();
    const uint16_t secondValue = r.Word();
    const uint8_t grade = r.Byte();
    const bool own = IsOwnPersonId(id);
    if (slot == 255) {
      if (own && ActorServices != nullptr) ActorServices->ReturnMarkedEquipment(item, secondValue, grade);
      return;
    }
    Tqo_Man* person = PersonInScene(id);
    if (own && ActorServices != nullptr) {
      if (IsSpecialEquipment(item)) {
        ActorServices->WearSpecialItem(item, secondValue, grade, slot);
      } else {
        ActorServices->EquipItem(slot, item, grade, secondValue);
      }
    }
    if (person != nullptr) person->SetWornItem(slot, item, grade, secondValue);
    if (own && IsSetRewardItem(item) && CompanionServices != nullptr)
      CompanionServices->CheckEquipmentSetReward();
  });
}

void HandleEquipRemove(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  ReadRecordsUntilEmpty(reader, [id](TBodyReader& r) {
    const uint8_t slot = r.Byte();
    Tqo_Man* person = PersonInScene(id);
    if (IsOwnPerson(person)) {
      if (slot < 10) {
        if (ActorServices != nullptr) ActorServices->UnequipSlot(slot);
        person->ClearWornItem(slot);
      } else {
        if (ActorServices != nullptr) ActorServices->UnequipGroup(slot);
        if (slot == 10) person->ClearWornItems();
      }
      return;
    }
    if (person == nullptr) return;
    if (slot == 10) {
      person->ClearWornItems();
    } else if (slot < 21) {
      person->ClearWornItem(slot);
    } else {
      person->ClearWornItem(slot - 20);
    }
  });
}

void HandleCartChange(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const uint16_t kind = reader.Word();
  Tqo_Man* person = PersonInScene(id);
  if (person == nullptr) return;
  if (kind == 0) {
    person->RemoveFirstCart();
  } else {
    person->SetFirstCart(kind);
  }
}

void HandlePersonStateEffect(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const uint8_t kind = reader.Byte();
  Tqo_Man* person = PersonInScene(id);
  if (person == nullptr) return;
  if (kind == 0) {
    person->ClearLight();
  } else {
    person->SetLightFromCode(kind);
  }
}

void HandleWalkTo(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  int32_t x = reader.Word();
  const int32_t y = reader.Word();
  // Persons stand on points whose coordinate sum is even.
  if ((x + y) % 2 != 0) ++x;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr || own->Team == nullptr || own->IsLeader != 0 || qo_SceneCtrl == nullptr ||
      ActorServices == nullptr) {
    return;
  }
  switch (qo_SceneCtrl->SceneMode) {
    case smTileMap:
      ActorServices->WalkTo(x, y);
      break;
    case smSceneMap:
      ActorServices->WalkToInScene(x, y);
      break;
    case smHall:
    case smHouse:
      ActorServices->WalkToInHall(x, y);
      break;
    default:
      break;
  }
}

void HandleEmote(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const int32_t target = reader.Long();
  const uint8_t emote = reader.Byte();
  if (qo_GameSet != nullptr && !qo_GameSet->On(kEmoteDisplaySetting)) return;
  if (Tqo_Man* person = PersonInScene(id)) person->ShowEmote(emote, target);
}

void HandlePersonFlags(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const uint8_t which = reader.Byte();
  const uint8_t value = reader.Byte();
  Tqo_Man* person = PersonInScene(id);
  if (person == nullptr || which < 1 || which > person->Badges.size()) return;
  person->Badges[which - 1u] = value;
}

void HandleActionState(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const int32_t id = reader.Long();
  const uint8_t state = reader.Byte();
  const uint8_t subState = reader.Byte();
  Tqo_Man* person = PersonInScene(id);
  if (person == nullptr) return;
  const uint8_t previous = person->ActivityState;
  person->ActivityState = state;
  person->ActivitySubState = subState;
  if (!IsOwnPerson(person)) return;
  ReactToOwnActivity(previous, state);
  const THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  if (state >= kFirstWorkState && state <= kLastSuppliedWorkState && skill != nullptr &&
      skill->autoWorkMode != 0 && qo_Role != nullptr) {
    CheckWorkSupplies(ctx, *qo_Role, state);
  }
}
