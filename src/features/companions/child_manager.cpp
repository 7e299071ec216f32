// TDox_ChildManager: the actor slots, the scene records and the own child's record, the frame update and
// the draw list, and the placing of children beside their owners.
#include "features/companions/child_manager.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "features/companions/child_world.h"
#include "media/mem8bit.h"
#include "scene/scene_ctrl.h"
#include "ui/interface_pictures.h"

// Child actors live in a fixed array of owned slots, and a child's id is its owner's id plus a
// fixed offset, so calls that name an owner convert the id first. Server bodies enter through
// LoadSceneChildren and LoadOwnChild, which claim a slot with CreateChild; later calls find the
// actor again by scanning ids. OwnChild is a plain pointer to an actor in that array and has to be
// cleared when its slot is freed. UpdateFrame advances the actors, while removals asked for inside
// its loop wait for FreeSlot after it. The placing methods get a spot near the owner from
// ChildSpotAround and write it as map or ship coordinates.
TDox_ChildManager* Dox_ChildManager = nullptr;

namespace {

std::unique_ptr<TDox_ChildManager> childManagerOwner;

// Built byte by byte, low byte first, so it also works at odd offsets such as 3 or 7. Bytes 34 12
// (hex) give 0x1234.
uint16_t ChildRecordWord(const uint8_t* at) {
  return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

uint32_t ChildRecordLong(const uint8_t* at) {
  // The high word is widened to unsigned before the shift; as a promoted int, a word of 0x8000 or
  // more would run into the sign bit.
  return static_cast<uint32_t>(ChildRecordWord(at)) | (static_cast<uint32_t>(ChildRecordWord(at + 2)) << 16);
}

// Marks the person of the owner, when in the scene, as having its child shown.
void MarkChildShown(int32_t ownerId) {
  if (qo_ManManager == nullptr) return;
  if (Tqo_Man* owner = qo_ManManager->FindMan(ownerId)) owner->ChildFollows = 1;
}

int32_t ChildOwnerOf(int32_t childId) {
  // Inverse of ChildIdOfOwner. The subtraction is done in 64 bits so that it cannot overflow
  // before the result is narrowed.
  return static_cast<int32_t>(static_cast<int64_t>(childId) - kChildOwnerIdOffset);
}

int32_t ChildIdOfOwner(int32_t ownerId) {
  return static_cast<int32_t>(static_cast<int64_t>(ownerId) + kChildOwnerIdOffset);
}

}  // namespace

TDox_ChildManager::TDox_ChildManager() {
  // The order here fixes the meaning of each index in PictureIds.
  static constexpr std::array<const char*, 6> kNames{"fgt001", "anm001", "anm014",
                                                     "anm008", "anm012", "anm021"};
  for (size_t i = 0; i < kNames.size(); ++i) PictureIds[i] = FindInterfacePictureId(kNames[i]);
}

TDox_ChildManager::~TDox_ChildManager() {
  OwnChild = nullptr;
  // Slots at or above HighIndex are empty, so the loop can stop there. The draw list receives
  // plain actor pointers, which is why each actor is forgotten there before it is freed.
  for (int32_t i = 0; i < HighIndex; ++i) {
    ForgetDrawnObject(Actors[static_cast<size_t>(i)].get());
    Actors[static_cast<size_t>(i)].reset();
  }
}

int32_t TDox_ChildManager::IndexOfChild(int32_t id) const {
  for (int32_t i = 0; i < HighIndex; ++i) {
    const auto& actor = Actors[static_cast<size_t>(i)];
    // An actor marked for removal counts as absent, so the same id can get a new actor while the
    // old one still waits to be freed.
    if (actor && actor->Id == id && !actor->RemovalPending) return i;
  }
  return -1;
}

TDox_ChildMan* TDox_ChildManager::ChildAt(int32_t slot) const {
  if (slot < 0 || slot >= HighIndex) return nullptr;
  // Unlike IndexOfChild, this also returns an actor that is marked for removal.
  return Actors[static_cast<size_t>(slot)].get();
}

int32_t TDox_ChildManager::FindFreeSlot() const {
  for (int32_t i = 0; i < kCapacity; ++i) {
    if (!Actors[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

int32_t TDox_ChildManager::CreateChild(int32_t id) {
  // Both a duplicate id and a full array give -1; callers tell them apart by looking the id up
  // again.
  if (IndexOfChild(id) >= 0) return -1;
  const int32_t slot = FindFreeSlot();
  if (slot < 0) return -1;
  ++ActorCount;
  // The lowest free slot is never above HighIndex. With slots 0 to 4 taken and HighIndex 5, slot 5
  // raises it to 6; filling a gap at slot 2 leaves it at 5.
  if (slot == HighIndex) ++HighIndex;
  auto actor = std::make_unique<TDox_ChildMan>();
  actor->SetId(id);
  // The pointer is taken before the move below and stays valid, since moving the unique_ptr does
  // not move the actor itself.
  if (id == ChildIdOfOwner(ChildOwnPlayerId())) OwnChild = actor.get();
  Actors[static_cast<size_t>(slot)] = std::move(actor);
  return slot;
}

void TDox_ChildManager::RemoveChild(int32_t id) {
  const int32_t slot = IndexOfChild(id);
  if (slot < 0) return;
  // During the frame loop the actor is only marked; the loop's end frees it.
  if (updating_) {
    // Once marked, the actor is no longer found by IndexOfChild, so a second removal of the id
    // does nothing.
    Actors[static_cast<size_t>(slot)]->RemovalPending = true;
    return;
  }
  FreeSlot(slot);
}

void TDox_ChildManager::FreeSlot(int32_t slot) {
  TDox_ChildMan* actor = Actors[static_cast<size_t>(slot)].get();
  if (actor == nullptr) return;
  --ActorCount;
  // Compared before the reset, while the actor still exists; OwnChild itself is cleared further
  // down.
  const bool own = actor == OwnChild;
  ForgetDrawnObject(actor);
  // With slots 0 and 3 in use and HighIndex 4, freeing slot 3 brings HighIndex down to 1, past the
  // gaps at 2 and 1.
  Actors[static_cast<size_t>(slot)].reset();
  while (HighIndex > 0 && !Actors[static_cast<size_t>(HighIndex) - 1]) --HighIndex;
  if (own) {
    for (auto& page : CarriedPages) page.fill(TChildItemEntry{});
    OwnChild = nullptr;
  }
}

void TDox_ChildManager::AddOrUpdateChild(const TChildSceneRecord& record) {
  const int32_t slot = CreateChild(record.id);
  if (slot < 0) {
    TDox_ChildMan* actor = FindChild(record.id);
    if (actor == nullptr) return;  // every slot taken: the record is abandoned
    // An actor already in the scene keeps its position and current action, because InitFromRecord
    // is not run for it.
    actor->State = record.state;
    actor->Model = record.model;
    actor->Sex = record.sex;
  } else {
    TDox_ChildMan* actor = ChildAt(slot);
    actor->InitFromRecord(record);
    actor->SetAction(kChildStand, 0, 100, 8);
  }
  MarkChildShown(ChildOwnerOf(record.id));
}

void TDox_ChildManager::LoadSceneChildren(const std::string& body) {
  constexpr size_t kSize = sizeof(TChildSceneRecord);
  // A trailing part shorter than a record is ignored: 100 bytes hold two 39-byte records and the
  // last 22 bytes are not read.
  for (size_t at = 0; at + kSize <= body.size(); at += kSize) {
    TChildSceneRecord record{};
    // Copied out because a position inside the body need not be aligned for the record type.
    std::memcpy(&record, body.data() + at, kSize);
    // Children on a route get no actor here and are skipped before the slot check, so they cannot
    // end the run.
    if (record.state == kChildRouteA || record.state == kChildRouteB) continue;
    const bool known = IndexOfChild(record.id) >= 0;
    // A child that already has an actor is still updated when the array is full; the first unknown
    // one ends the loop.
    if (!known && FindFreeSlot() < 0) break;  // every slot taken: the rest of the run is abandoned
    AddOrUpdateChild(record);
    if (Hooks.storeSceneRecord) Hooks.storeSceneRecord(record);
    if (qo_PlayerManager != nullptr) {
      if (Tqo_Player* owner = qo_PlayerManager->FindPlayer(ChildOwnerOf(record.id))) owner->ChildOut = 1;
    }
    if (record.state == kChildInWorkArea) {
      if (TDox_ChildMan* actor = FindChild(record.id)) {
        // StartWork comes last, when the slot, tool, step and start time are already on the actor.
        actor->WorkSlot = record.workSlot;
        actor->WorkTool = record.toolItem;
        actor->WorkStep = 0;
        actor->Working = 1;
        actor->WorkTick = ChildNow();
        actor->StartWork();
      }
    }
  }
}

void TDox_ChildManager::LoadOwnChild(const std::string& body) {
  namespace r = own_child_record;
  // This one check covers every read below. The later blocks abut: equipment 99 + 9 * 5 = 144,
  // carried items 144 + 308 * 5 = 1684, skills 1684 + 4 * 6 = 1708, then two runs of ten words to
  // 1728 and 1748.
  if (body.size() < TOwnChildRecord::kSize) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
  TOwnChildRecord& own = OwnRecord;
  own.WordA = ChildRecordWord(bytes + 0);
  own.ValueB = ChildRecordLong(bytes + 3);
  own.ValueC = ChildRecordLong(bytes + 7);
  own.ChildId = static_cast<int32_t>(ChildRecordLong(bytes + r::kChildId));
  own.MotherId = ChildRecordLong(bytes + 15);
  own.FatherId = ChildRecordLong(bytes + 19);
  own.GuardianId = ChildRecordLong(bytes + 23);
  own.ByteD = bytes[27];
  own.Model = bytes[r::kModel];
  own.Sex = bytes[29];
  own.ActorByte = bytes[30];
  std::memcpy(own.BlockE.data(), bytes + 31, own.BlockE.size());
  own.X = ChildRecordWord(bytes + r::kX);
  own.Y = ChildRecordWord(bytes + r::kX + 2);
  own.SceneId = ChildRecordWord(bytes + r::kScene);
  // Each name takes 17 bytes, a length and 16 characters, so three of them starting at 44 end at
  // 95, where the birthday begins.
  std::memcpy(&own.Name, bytes + r::kName, sizeof(own.Name));
  std::memcpy(&own.FatherName, bytes + r::kName + 17, sizeof(own.FatherName));
  std::memcpy(&own.MotherName, bytes + r::kName + 34, sizeof(own.MotherName));
  // The length bytes come straight from the body; a value above 16 would let readers run past the
  // characters.
  for (ShortString<16>* name : {&own.Name, &own.FatherName, &own.MotherName})
    name->length = std::min<uint8_t>(name->length, 16);
  own.Birthday = ChildRecordLong(bytes + 95);
  // The packed 5-byte and 6-byte slot structs match the record's layout, so both blocks can be
  // copied whole.
  std::memcpy(Equipment.data(), bytes + r::kEquipment, sizeof(Equipment));
  std::memcpy(CommonSkills.data(), bytes + r::kCommonSkills, sizeof(CommonSkills));
  for (size_t i = 0; i < own.FirstSettings.size(); ++i) {
    own.FirstSettings[i] = ChildRecordWord(bytes + r::kFirstSettings + 2 * i);
    own.SecondSettings[i] = ChildRecordWord(bytes + r::kSecondSettings + 2 * i);
  }
  KeepResourcesSet = bytes[r::kKeepResources];
  PickupListSet = bytes[r::kKeepResources + 1];
  own.MedicineQi = ChildRecordLong(bytes + r::kMedicineQi);
  own.MedicineInnerForce = ChildRecordLong(bytes + r::kMedicineQi + 4);

  // The actor of the record's child: made, or the one the id already has.
  int32_t slot = CreateChild(own.ChildId);
  // CreateChild also refuses an id that already has an actor; that actor is then reused and takes
  // the record's values.
  if (slot < 0) slot = IndexOfChild(own.ChildId);
  TDox_ChildMan* actor = ChildAt(slot);
  // With every slot taken, the record, equipment and skills are already stored, but carried items
  // and looks are not loaded.
  if (actor == nullptr) return;
  actor->Name = own.Name;
  actor->Model = own.Model;
  actor->Sex = own.Sex;
  actor->RecordByte = own.ActorByte;
  actor->Scene = own.SceneId;
  actor->Speed = ChildOwnWalkSpeed();
  actor->Facing = 4;
  if (Hooks.loadCarriedItems)
    Hooks.loadCarriedItems(bytes + r::kCarried, static_cast<int32_t>(TOwnChildRecord::kCarriedEntries));
  int32_t x = 0, y = 0;
  ChildSpotAround(own.X, own.Y, 60, 4, x, y);
  actor->PlaceAt(x, y, 4);
  for (size_t look = 0; look < 3; ++look) {
    // Looks 0, 1 and 2 take array entries 0, 2 and 5, which are equipment slots 1, 3 and 6 when
    // counted from one.
    const TChildEquipSlot& worn = Equipment[look == 0 ? 0 : look == 1 ? 2 : 5];
    actor->Looks[look] = TChildLook{worn.item, worn.value, worn.grade};
  }
  // Set here as well, because CreateChild leaves OwnChild alone when the actor already existed or
  // the id is not the own player's child.
  OwnChild = actor;
  MarkChildShown(ChildOwnPlayerId());
}

void TDox_ChildManager::ClearForSceneChange() {
  int32_t ownSlot = -1;
  for (int32_t i = 0; i < HighIndex; ++i) {
    auto& actor = Actors[static_cast<size_t>(i)];
    if (!actor) continue;
    // Skipping it keeps OwnChild valid and leaves the carried pages filled, which FreeSlot would
    // have emptied.
    if (actor.get() == OwnChild) {
      ownSlot = i;
      continue;
    }
    ForgetDrawnObject(actor.get());
    actor.reset();
  }
  // An own child in slot 7 gives HighIndex 8, with the gaps below it open for reuse; without an
  // own child it becomes 0.
  HighIndex = ownSlot + 1;
}

void TDox_ChildManager::PlaceOwnChildInScene(int32_t x, int32_t y, uint8_t facing, uint16_t scene,
                                             int32_t speed) {
  if (OwnChild == nullptr || OwnChild->State != kChildIdle) return;
  int32_t spotX = 0, spotY = 0;
  ChildSpotAround(x, y, 90, facing, spotX, spotY);
  OwnChild->PlaceAt(spotX, spotY, facing);
  OwnChild->Scene = scene;
  OwnChild->Speed = speed;
}

// --- Frame.

void TDox_ChildManager::UpdateFrame() {
  // Read once, so all actors of this frame take the same kind of update.
  const bool onShip = ChildShipManagerActive();
  updating_ = true;
  // HighIndex is read anew on each pass, so a child created during the loop in a slot not yet
  // reached is updated in this same frame.
  for (int32_t i = 0; i < HighIndex; ++i) {
    TDox_ChildMan* actor = Actors[static_cast<size_t>(i)].get();
    if (actor == nullptr || actor->RemovalPending) continue;
    try {
      if (onShip) {
        actor->UpdateOnShip();
      } else {
        actor->Update();
      }
    } catch (const std::exception&) {
      // A failing actor does not stop the others.
    }
  }
  updating_ = false;
  // Actors that asked for their removal during the loop go now.
  for (int32_t i = HighIndex - 1; i >= 0; --i) {
    // Going downwards, FreeSlot can lower HighIndex without affecting the slots still to be
    // visited.
    const auto& actor = Actors[static_cast<size_t>(i)];
    if (actor && actor->RemovalPending) FreeSlot(i);
  }
  // updating_ is already false here, so a RemoveChild made from this hook frees the actor at once.
  if (Hooks.expireTravellers) Hooks.expireTravellers();
  if (OwnChild != nullptr && OwnChild->Action == kChildStand && PathStep > 0 && Hooks.nextWalkLeg)
    Hooks.nextWalkLeg();
}

void TDox_ChildManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (qo_MapCtrl == nullptr) return;
  const int32_t mode = ChildSceneMode();
  int32_t left = 0, right = 0, bottom = 0;
  if (mode == smTileMap) {
    // For a view at 1000, 500 this accepts x from 955 to 1845 and y from 500 to 1130, ends
    // included. The top edge has no margin.
    left = viewX - 45;
    right = viewX + 845;
    bottom = viewY + 630;
  } else if (IsChildSceneMapMode(mode)) {
    left = viewX - 60;
    right = viewX + 860;
    bottom = viewY + 660;
  } else {
    return;
  }
  const int32_t scene = ChildCurrentScene();
  for (int32_t i = 0; i < HighIndex; ++i) {
    TDox_ChildMan* actor = Actors[static_cast<size_t>(i)].get();
    if (actor == nullptr || actor->RemovalPending || actor->Visible == 0 || actor->Scene != scene) continue;
    if (actor->X < left || actor->X > right || actor->Y < viewY || actor->Y > bottom) continue;
    qo_MapCtrl->AddToDrawList(actor, 0, actor->X, actor->Y);
  }
}

void TDox_ChildManager::AddSeatedChildToDrawList(int32_t ownerId) {
  TDox_ChildMan* actor = FindChild(ChildIdOfOwner(ownerId));
  if (actor == nullptr || actor->State != kChildIdle || qo_MapCtrl == nullptr) return;
  // Drawn at ShipX and ShipY, not at the map position that AddToDrawList uses.
  qo_MapCtrl->AddToDrawList(actor, 0, actor->ShipX, actor->ShipY);
}

// --- Children and their owners.

void TDox_ChildManager::SetChildName(int32_t id, const std::string& name) {
  if (TDox_ChildMan* actor = FindChild(id)) actor->SetName(name);
}

void TDox_ChildManager::SetChildSpeed(int32_t ownerId, int32_t speed) {
  TDox_ChildMan* actor = FindChild(ChildIdOfOwner(ownerId));
  // A child walking a route keeps its speed, so changes in the owner's speed do not reach it.
  if (actor != nullptr && !actor->WalksRoute()) actor->Speed = speed;
}

void TDox_ChildManager::LoadFadePictures() {
  // Each picture is tested on its own, so one that is still empty is tried again at the next fade.
  if (!WindPicture) WindPicture = Tqo_ManManager::LoadSharedPicture("pic\\ItemNpc2.mrg", "wind");
  if (!WhirlPicture) WhirlPicture = Tqo_ManManager::LoadSharedPicture("pic\\KongFu3.mrg", "207");
}

void TDox_ChildManager::StartFade(int32_t slot, uint8_t kind) {
  TDox_ChildMan* actor = ChildAt(slot);
  if (actor == nullptr) return;
  LoadFadePictures();
  const uint32_t now = ChildNow();
  actor->FadeFlags = static_cast<uint8_t>(actor->FadeFlags | kChildFadeBit);
  actor->FadeStep = 0;
  actor->SpinTick = actor->FadeTick = now;
  actor->FadeStepMs = 100;
  if (kind == kChildFadeSetOff || kind == kChildFadeVanish) {
    // Leaving kinds start at level 0 and returning at 40. Any kind other than the two leaving ones
    // is stored as a return.
    actor->FadeLevel = 0;
    actor->FadeKind = kind;
    actor->Speed = TDox_ChildMan::kDefaultSpeed;
    actor->RouteTimerTick = now;
  } else {
    actor->FadeLevel = 40;
    actor->FadeKind = kChildFadeReturn;
    actor->Visible = 1;
    if (qo_ManManager != nullptr) {
      // If the owner is not in the scene, the child keeps the speed it had.
      if (const Tqo_Man* owner = qo_ManManager->FindMan(actor->OwnerId())) actor->Speed = owner->GetSpeed();
    }
  }
}

int32_t TDox_ChildManager::ReturnChildToOwner(int32_t id, int32_t slot) {
  // A negative slot means the caller does not know it, and it is looked up by id.
  if (slot < 0) slot = IndexOfChild(id);
  const int32_t ownerId = ChildOwnerOf(id);
  if (ChildAt(slot) == nullptr) {
    // The hook may create the actor, so the id is searched again afterwards; the result stays -1
    // if none appeared.
    if (Hooks.showKidOfOwner) Hooks.showKidOfOwner(ownerId, -1);
    return IndexOfChild(id);
  }
  TDox_ChildMan* actor = ChildAt(slot);
  const int32_t ownerSlot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(ownerId) : -1;
  if (Tqo_Man* owner = qo_ManManager != nullptr ? qo_ManManager->GetMan(ownerSlot) : nullptr) {
    int32_t x = 0, y = 0;
    ChildSpotAround(owner->X, owner->Y, 60, owner->Facing, x, y);
    // The spot follows the owner's facing, while the child keeps its own.
    actor->PlaceAt(x, y, actor->Facing);
    if (owner->VehicleId != 0) {
      // This places the child again, closer to the owner, and takes the owner's VehicleId as its
      // carriage; a child that is not idle is left as placed above.
      SeatChildWithOwner(ownerSlot, -1);
    } else if (owner->ShipId != 0) {
      actor->Sailing = owner->ShipId;
      actor->ShipX = owner->DrawX;
      actor->ShipY = owner->DrawY;
    }
  }
  actor->Scene = static_cast<uint16_t>(ChildCurrentScene());
  return slot;
}

void TDox_ChildManager::ChooseHomeScene() {
  if (qo_SceneCtrl == nullptr) return;
  const int32_t scene = ChildCurrentScene();
  uint16_t home = 4000;
  // Integer division groups scenes by hundreds: 1300 to 1399 give 13 and so home 1000. Groups not
  // listed keep 4000.
  switch (scene / 100) {
    case 13:
      home = 1000;
      break;
    case 28:
      home = 2000;
      break;
    case 33:
      home = 3000;
      break;
    case 81:
      home = 7000;
      break;
    case 107:
      home = 9852;
      break;
    default:
      break;
  }
  // These scenes divide to 98, which has no case above, so the default is replaced here.
  if (scene >= 9801 && scene <= 9825) home = 7000;
  qo_SceneCtrl->ChildHomeScene = home;
}

void TDox_ChildManager::SeatChildWithOwner(int32_t personSlot, int32_t carriage) {
  Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->GetMan(personSlot) : nullptr;
  if (person == nullptr) return;
  TDox_ChildMan* actor = FindChild(ChildIdOfOwner(person->PersonId));
  if (actor == nullptr || actor->State != kChildIdle) return;
  int32_t x = 0, y = 0;
  ChildSpotAround(person->X, person->Y, 40, person->Facing, x, y);
  actor->PlaceAt(x, y, 4);
  // A carriage of -1 stands for the vehicle the person is in; other values are stored as given.
  actor->CarriageId = carriage == -1 ? person->VehicleId : carriage;
}

void TDox_ChildManager::SetChildSailing(int32_t ownerId, int32_t value) {
  if (TDox_ChildMan* actor = FindChild(ChildIdOfOwner(ownerId))) actor->Sailing = value;
}

void TDox_ChildManager::PlaceChildOnShip(int32_t ownerId, int32_t x, int32_t y) {
  TDox_ChildMan* actor = FindChild(ChildIdOfOwner(ownerId));
  if (actor == nullptr) return;
  // The spot is written straight into the ship coordinates; the map position is untouched.
  ChildSpotAround(x, y, 60, 6, actor->ShipX, actor->ShipY);
}

// Here y comes before x, as in JumpChild, while PlaceChildOnShip takes x first; swapped arguments
// would still compile.
void TDox_ChildManager::MoveChildOnShip(int32_t mode, int32_t ownerId, uint8_t facing, int32_t y, int32_t x) {
  TDox_ChildMan* actor = FindChild(ChildIdOfOwner(ownerId));
  if (actor == nullptr) return;
  // Mode 1 walks the child to a spot beside the point; any other mode puts it exactly on the point
  // at once.
  if (mode == 1) {
    int32_t spotX = 0, spotY = 0;
    ChildSpotAround(x, y, 60, facing, spotX, spotY);
    actor->WalkOnShipTo(spotX, spotY);
  } else {
    actor->ShipX = x;
    actor->ShipY = y;
  }
}

void TDox_ChildManager::WalkChildNear(int32_t childId, int32_t x, uint8_t facing, int32_t y) {
  TDox_ChildMan* actor = FindChild(childId);
  if (actor == nullptr || actor->State != kChildIdle) return;
  int32_t spotX = 0, spotY = 0;
  ChildSpotAround(x, y, 60, facing, spotX, spotY);
  actor->WalkTo(spotX, spotY);
}

void TDox_ChildManager::JumpChild(int32_t ownerId, uint8_t /*facing*/, int32_t y, int32_t x) {
  TDox_ChildMan* actor = FindChild(ChildIdOfOwner(ownerId));
  if (actor == nullptr || actor->State != kChildIdle) return;
  // The jump goes from the current position to exactly x, y, with no spot beside the target worked
  // out.
  actor->StartJump(actor->X, actor->Y, x, y);
}

void CreateChildManager() {
  // Freeing first means the old manager and its actors are gone before the new one is built, so
  // two never exist together.
  FreeChildManager();
  childManagerOwner = std::make_unique<TDox_ChildManager>();
  Dox_ChildManager = childManagerOwner.get();
}

void FreeChildManager() {
  // Cleared before the manager is destroyed, so code reached from its destructor finds null and
  // not a half-destroyed object.
  Dox_ChildManager = nullptr;
  childManagerOwner.reset();
}
