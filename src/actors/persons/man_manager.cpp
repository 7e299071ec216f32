// The persons of the scene: slots by id, adding and removing persons, the scene change that carries the
// own person's state over, the per-tick step, school and guild names, name cleaning and the pictures
// all persons share.
#include "actors/persons/man_manager.h"

#include <map>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/actor_operations.h"
#include "actors/followers/car.h"
#include "actors/followers/group.h"
#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "actors/persons/man.h"
#include "common/code_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "login/text_checks.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "services/companion_services.h"
#include "services/sea_services.h"
#include "ui/interface_pictures.h"

Tqo_ManManager* qo_ManManager = nullptr;

Tqo_Man* OwnPersonOrNull() {
  return qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
}

bool IsOwnPersonId(int32_t id) {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->PersonId == id;
}

namespace {

// Persons who walk at speed 1000 when they appear while the world-entry message is applied.
constexpr std::array<int32_t, 9> kFastEntryIds{341, 342, 345, 347, 1020, 1050, 1051, 1066, 1069};

bool HasPixels(const std::unique_ptr<Tqo_Mem8bit>& picture) {
  return picture && picture->width > 0 && picture->height > 0;
}

// Frames that advance when more than `period` ms passed since their last change.
bool FrameDue(uint32_t now, uint32_t& lastChange, uint32_t period) {
  if (now - lastChange <= period) return false;
  lastChange = now;
  return true;
}

}  // namespace

namespace {

// The archives of the shared pictures, each looked up and opened once however many of its entries are
// read: a world entry reads some sixty pictures from eight archives, and a missing archive is then
// looked for once rather than once per picture.
class TSharedArchives {
 public:
  // An 8-bit picture of an archive entry with its key colour on; empty when the archive or the entry is
  // missing or broken.
  std::unique_ptr<Tqo_Mem8bit> Picture(const std::string& archiveName, const std::string& entryName) {
    auto picture = std::make_unique<Tqo_Mem8bit>();
    picture->SetUseKey(true);
    Tqo_MrgFile* archive = Archive(archiveName);
    if (archive == nullptr) return picture;
    try {
      const int32_t entry = archive->IndexOfName(entryName);
      if (entry >= 0) {
        archive->SeekEntry(entry, 0);
        picture->LoadFromArchive(*archive, entry);
      }
    } catch (const std::exception&) {
      // A broken entry leaves the picture empty; the drawing code draws nothing for it.
    }
    return picture;
  }

 private:
  // The archive opened, null when it is missing or broken (its index unreadable). One look-up of its
  // full name tells whether it is there and gives the host path that names a missing one in the log.
  Tqo_MrgFile* Archive(const std::string& name) {
    const auto [at, added] = opened_.try_emplace(name);
    if (!added) return at->second.get();
    TFileIdentity identity;
    std::string host;
    if (!FileIdentityOf(ResourceRoot + name, identity, &host)) {
      NoteUnreadableFile(host, "missing");
      return nullptr;
    }
    try {
      at->second = std::make_unique<Tqo_MrgFile>(name);
    } catch (const std::exception&) {
      // A broken archive gives empty pictures.
    }
    return at->second.get();
  }

  std::map<std::string, std::unique_ptr<Tqo_MrgFile>> opened_;
};

}  // namespace

std::unique_ptr<Tqo_Mem8bit> Tqo_ManManager::LoadSharedPicture(const std::string& archiveName,
                                                               const std::string& entryName) {
  return TSharedArchives().Picture(archiveName, entryName);
}

Tqo_ManManager::Tqo_ManManager() {
  static constexpr std::array<const char*, 8> kSharedNames{"fgt001", "anm001", "anm014", "anm008",
                                                           "anm012", "anm021", "seaf68", "anm022"};
  for (size_t i = 0; i < kSharedNames.size(); ++i)
    SharedPictureIds[i] = FindInterfacePictureId(kSharedNames[i]);
  OrgCrownPictureId = FindInterfacePictureId("org1st");
  TSharedArchives archives;
  KingPicture = archives.Picture("pic\\king.mrg", "king");
  KingsPicture = archives.Picture("pic\\king.mrg", "kings");
  static constexpr std::array<const char*, 6> kAuraEntries{"3", "2", "1", "6", "5", "4"};
  for (size_t i = 0; i < kAuraEntries.size(); ++i)
    AuraPictures[i] = archives.Picture("pic\\Tenth.mrg", kAuraEntries[i]);
  EffectPictures[0] = archives.Picture("pic\\KongFu3.mrg", "184");
  for (size_t i = 0; i < GodPictures.size(); ++i) {
    GodPictures[i] = archives.Picture("pic\\EP15.mrg", Format("God_bmp%zu", i + 1));
  }
  for (size_t i = 0; i < Flashes.size(); ++i) {
    TFlashAnimation& flash = Flashes[i];
    flash.picture = archives.Picture("pic\\GenFlash01.mrg", Format("Flash0%zu", i + 1));
    const bool last = i == Flashes.size() - 1;
    flash.count = i == 0 ? 24 : (last ? 13 : 8);
    flash.mode = last ? 2 : 1;
    flash.width = flash.height = last ? 150 : 320;
    flash.time = 100;
  }
  for (size_t i = 0; i < FlashPictures.size(); ++i) {
    const std::string entry = Format("%zu", 610 + i);
    FlashPictures[i] = archives.Picture("pic\\FlashPic01.mrg", entry);
    if (!HasPixels(FlashPictures[i])) FlashPictures[i] = archives.Picture("pic\\FlashPic02.mrg", entry);
  }
  static constexpr std::array<const char*, 7> kMarkEntries{"187", "195", "185", "169", "176", "184", "207"};
  for (size_t i = 0; i < kMarkEntries.size(); ++i)
    MarkPictures[3 + i] = archives.Picture("pic\\KongFu3.mrg", kMarkEntries[i]);
  FurtherPictures[0] = archives.Picture("pic\\KongFu.mrg", "076");
  static constexpr std::array<const char*, 4> kFurtherEntries{"217", "238", "217", "218"};
  for (size_t i = 0; i < kFurtherEntries.size(); ++i) {
    FurtherPictures[1 + i] = archives.Picture("pic\\KongFu3.mrg", kFurtherEntries[i]);
  }
}

Tqo_ManManager::~Tqo_ManManager() {
  for (int32_t i = 0; i < top_; ++i) slots_[i].reset();
}

int32_t Tqo_ManManager::IndexOfId(int32_t id) const {
  for (int32_t i = 0; i < top_; ++i) {
    if (slots_[i] && slots_[i]->PersonId == id) return i;
  }
  return -1;
}

Tqo_Man* Tqo_ManManager::GetMan(int32_t slot) const {
  if (slot < 0 || slot >= top_) return nullptr;
  return slots_[slot].get();
}

Tqo_Man* Tqo_ManManager::FindMan(int32_t id) const {
  return GetMan(IndexOfId(id));
}

int32_t Tqo_ManManager::FindOrAddMan(int32_t id) {
  const int32_t found = IndexOfId(id);
  if (found >= 0) return found;
  int32_t slot = -1;
  for (int32_t i = 0; i < top_; ++i) {
    if (!slots_[i]) {
      slot = i;
      break;
    }
  }
  if (slot < 0) {
    if (top_ >= kCapacity) return -1;  // the scene is full: the caller skips the person
    slot = top_++;
  }
  ++count_;
  slots_[slot] = std::make_unique<Tqo_Man>();
  Tqo_Man& person = *slots_[slot];
  person.SetId(id);
  if (qo_PlayerManager != nullptr) qo_PlayerManager->RefreshExpectingMark(id);
  if (EnterWorldValues.worldEntryMode != 0) {
    for (int32_t fast : kFastEntryIds) {
      if (fast == id) person.Speed = 1000;
    }
  }
  return slot;
}

void Tqo_ManManager::FreeSlot(int32_t slot) {
  std::unique_ptr<Tqo_Man>& held = slots_[slot];
  if (!held) return;
  held->ReleaseChild();
  if (held.get() == ownPerson_) ownPerson_ = nullptr;
  held.reset();
}

void Tqo_ManManager::RemoveMan(int32_t id) {
  const int32_t slot = IndexOfId(id);
  if (slot < 0) return;
  --count_;
  // The person leaves its team, or the team it leads is dissolved; then every other team record lets
  // it go, so that nothing reaches it again.
  if (qo_GroupManager != nullptr) qo_GroupManager->ForgetPerson(id);
  for (int32_t i = 0; i < top_; ++i) {
    if (slots_[i] && slots_[i]->Team != nullptr) slots_[i]->Team->Unlink(id);
  }
  FreeSlot(slot);
  while (top_ > 0 && !slots_[top_ - 1]) --top_;
}

void Tqo_ManManager::LeaveScene() {
  if (Tqo_Man* own = ownPerson_) {
    SavedSpeed = own->Speed;
    SavedLightKind = static_cast<uint32_t>(own->LightKind);
    SavedLightStart = own->LightStart;
    SavedLightDuration = own->LightDuration;
    SavedSkillEffect = {static_cast<uint32_t>(own->SkillEffectX),
                        static_cast<uint32_t>(own->SkillEffectY),
                        static_cast<uint32_t>(own->SkillEffectId),
                        own->SkillEffectStart,
                        own->SkillEffectVariant,
                        own->SkillEffectDuration,
                        own->SkillEffectRunning};
    SavedFirstCartKind = own->FirstCart ? own->FirstCart->Kind : 0;
    SavedMercenary = own->SecondCart ? own->SecondCart->Kind : 0;
    SavedPetKind = own->Pet != nullptr && CompanionServices != nullptr ? CompanionServices->PetKind(*own) : 0;
  }
  // The teams of the scene go with its persons.
  if (qo_GroupManager != nullptr) qo_GroupManager->Clear();
  for (int32_t i = 0; i < top_; ++i) FreeSlot(i);
  count_ = 0;
  top_ = 0;
  ownPerson_ = nullptr;
}

Tqo_Man* Tqo_ManManager::EnterScene(int32_t x, int32_t y) {
  const int32_t slot = FindOrAddMan(static_cast<int32_t>(OwnRoleId()));
  ownPerson_ = GetMan(slot);
  Tqo_Man* own = ownPerson_;
  if (own == nullptr) return nullptr;
  if (const Tqo_Role* role = qo_Role) {
    own->SetFactionRank(role->FactionRank);
    own->SetProfession(role->Profession);
    own->MoralValue = role->GoodEvil;
    own->CrimeValue = role->PkValue;
    own->PoolValue = role->Energy;
    own->LookVariant = static_cast<uint8_t>(role->GetLookVariant());
    own->TitleNumber = static_cast<uint8_t>(role->GetLifeSkillTitle());
  }
  own->SetX(x);
  own->SetY(y);
  if (qo_Role != nullptr) qo_Role->RefreshStatusLook();
  if (SavedSpeed != 0) own->Speed = SavedSpeed;
  if (SavedLightKind != 0) {
    own->LightKind = static_cast<int32_t>(SavedLightKind);
    own->LightStart = SavedLightStart;
    own->LightDuration = SavedLightDuration;
  }
  if (CompanionServices != nullptr) CompanionServices->SetIdleOwnChildSpeed(SavedSpeed);
  if (SavedFirstCartKind != 0) own->SetFirstCart(SavedFirstCartKind);
  if (SavedMercenary != 0 && qo_Role != nullptr) {
    const uint8_t current = qo_Role->CurrentMercenary;
    if (current >= 1 && current <= qo_Role->Mercenaries.size()) {
      const Tqo_Role::MercenaryRecord& mercenary = qo_Role->Mercenaries[current - 1u];
      own->SetSecondCart(mercenary.id, mercenary.name);
    }
  }
  if (SavedPetKind > 0 && CompanionServices != nullptr)
    CompanionServices->AttachPetToMan(*own, SavedPetKind, "");
  // The worn items of equipment slots 1, 3 and 6 are the own person's three look codes.
  if (const Tqo_Role* role = qo_Role) {
    for (int32_t slot = 1; slot <= kEquipSlots; ++slot) {
      const EquipSlot& piece = role->EquipAt(slot);
      if (piece.item != 0) own->SetWornItem(slot, piece.item, piece.uses, piece.valueWord);
    }
  }
  PathIndex = -1;
  own->SkillEffectX = static_cast<int32_t>(SavedSkillEffect.offsetX);
  own->SkillEffectY = static_cast<int32_t>(SavedSkillEffect.offsetY);
  own->SkillEffectId = static_cast<int32_t>(SavedSkillEffect.effectId);
  own->SkillEffectStart = SavedSkillEffect.start;
  own->SkillEffectVariant = SavedSkillEffect.variant;
  own->SkillEffectDuration = SavedSkillEffect.duration;
  own->SkillEffectRunning = static_cast<uint8_t>(SavedSkillEffect.running);
  if (CarriedHorse.carried != 0 && IsHorseKind(CarriedHorse.kind)) {
    own->SetHorse(CarriedHorse.kind);
    Tqo_Horse& horse = *own->Horse;
    horse.Name = CarriedHorse.name.str();
    horse.Value32 = CarriedHorse.value32;
    horse.Value16 = CarriedHorse.value16;
    horse.OwnByte = CarriedHorse.ownByte;
    CarriedHorse.carried = 0;
    own->Riding = CarriedHorse.riding;
    if (own->Riding != 0) horse.State = kHorseRidden;
  }
  return own;
}

void Tqo_ManManager::AdvanceSharedFrames(uint32_t now) {
  if (FrameDue(now, CommonFrameTick, 200)) CommonFrame = (CommonFrame + 1) % 6;
  if (qo_PlayerManager != nullptr) {
    for (size_t i = 0; i < AuraFrames.size(); ++i) {
      if (qo_PlayerManager->AuraHolders[i] == 0 || !FrameDue(now, AuraFrameTicks[i], 200)) continue;
      if (++AuraFrames[i] >= 13) AuraFrames[i] = 5;
    }
  }
  if (ActorHooks.unionHolderId && ActorHooks.unionHolderId() > 0 && FrameDue(now, UnionFrameTick, 100)) {
    if (++UnionFrame >= 17) UnionFrame = 1;
  }
  if (FrameDue(now, SecondCommonFrameTick, 200) && ++SecondCommonFrame >= 4) SecondCommonFrame = 0;
}

void Tqo_ManManager::Update() {
  AdvanceSharedFrames(FrameTick);
  const bool onBoard = SeaServices != nullptr && SeaServices->BoatManagerFlag();
  for (int32_t i = 0; i < top_; ++i) {
    Tqo_Man* person = slots_[i].get();
    if (person == nullptr) continue;
    // A person whose step fails is skipped for this tick; the others move on.
    try {
      if (onBoard) {
        person->MoveDeckStep();
      } else {
        person->MoveStep();
      }
    } catch (const std::exception&) {
    }
    person = GetMan(i);
    if (person == nullptr || CompanionServices == nullptr) continue;
    try {
      CompanionServices->AdvanceManFrameRows(*person);
    } catch (const std::exception&) {
    }
  }
  if (ActorHooks.continuePendingWalk) ActorHooks.continuePendingWalk();
}

int32_t Tqo_ManManager::GetOwnWalkDirection() const {
  if (ownPerson_ == nullptr || ownPerson_->Action != kActionWalk) return -1;
  return ownPerson_->Facing;
}

std::string Tqo_ManManager::FactionNameOf(uint16_t factionId) {
  return ActorHooks.factionName ? ActorHooks.factionName(factionId) : std::string();
}

std::string Tqo_ManManager::OrgNameOf(uint16_t orgId) {
  return ActorHooks.orgName ? ActorHooks.orgName(orgId) : std::string();
}

void Tqo_ManManager::RefreshFactionNames() {
  // Every person's record lives in the player directory, so refreshing the directory covers them.
  if (qo_PlayerManager == nullptr) return;
  for (int32_t i = 0; i < qo_PlayerManager->Top(); ++i) {
    if (Tqo_Player* player = qo_PlayerManager->GetPlayer(i))
      player->SetFactionName(FactionNameOf(player->FactionId));
  }
}

void Tqo_ManManager::RefreshOrgNames() {
  if (qo_PlayerManager == nullptr) return;
  for (int32_t i = 0; i < qo_PlayerManager->Top(); ++i) {
    if (Tqo_Player* player = qo_PlayerManager->GetPlayer(i)) player->SetOrgName(OrgNameOf(player->OrgId));
  }
}

std::string Tqo_ManManager::CleanName(std::string_view name) {
  return SubstituteMarkedChars(name, [](uint8_t lead, uint8_t trail) {
    const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    return IsForbiddenNameChar(2, lead, trail) || !IsBig5DoubleByte(std::string_view(pair, 2)) ||
           lead == 0xFA;
  });
}
