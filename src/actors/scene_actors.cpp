// The lifetime of the world's actor managers and the hooks they fill while they exist.
#include "actors/scene_actors.h"

#include <memory>
#include <string>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/directories/school_guild_directories.h"
#include "actors/followers/car.h"
#include "actors/followers/group.h"
#include "actors/followers/horse.h"
#include "actors/followers/remains.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_use_hooks.h"
#include "actors/own/own_tooltip_facts.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/person_paint_hooks.h"
#include "actors/persons/person_services.h"
#include "actors/persons/walk_requests.h"
#include "actors/view/ground_items.h"
#include "actors/view/ground_paint_hooks.h"
#include "actors/view/map_ctrl.h"
#include "link/game_state_hooks.h"
#include "link/sender_hooks.h"
#include "login/stage_hooks.h"
#include "services/companion_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

std::unique_ptr<Tqo_PlayerManager> playersOwner;
std::unique_ptr<Tqo_ManManager> personsOwner;
std::unique_ptr<TPersonServices> servicesOwner;
std::unique_ptr<Tqo_GdItemManager> groundItemsOwner;
std::unique_ptr<Tqo_BodyManager> remainsOwner;

// The stage hooks this module filled (slots that were empty when the managers were made).
bool filledStageHooks = false;

TMapPoint OwnPersonPoint() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? TMapPoint{own->X, own->Y} : TMapPoint{};
}

// What the own character record reaches of the own person and its player record: whichever own person
// the persons manager holds at the moment of the call; without one every operation does nothing.
class TManOwnPersonLink final : public TOwnPersonLink {
 public:
  Tqo_Man* Person() override { return OwnPersonOrNull(); }
  std::string Name() override {
    return OwnPersonOrNull() != nullptr ? OwnPersonOrNull()->GetName() : std::string();
  }
  uint16_t SchoolId() override { return Record() != nullptr ? Record()->FactionId : 0; }
  uint16_t GuildId() override { return Record() != nullptr ? Record()->OrgId : 0; }
  uint16_t PartyId() override { return Record() != nullptr ? static_cast<uint16_t>(Record()->PartyId) : 0; }
  void SetSchoolId(uint16_t id) override {
    if (Tqo_Player* record = Record()) record->FactionId = id;
  }
  void SetGuildId(uint16_t id) override {
    if (Tqo_Player* record = Record()) record->OrgId = id;
  }
  void SetPartyId(uint16_t id) override {
    if (Tqo_Player* record = Record()) record->PartyId = static_cast<int16_t>(id);
  }
  void SetFactionRank(uint8_t rank) override {
    if (Tqo_Man* own = OwnPersonOrNull()) own->SetFactionRank(rank);
  }
  void SetProfession(uint8_t profession) override {
    if (Tqo_Man* own = OwnPersonOrNull()) own->SetProfession(profession);
  }
  void LoadOwnEntry(const std::string& block) override {
    if (Tqo_Man* own = OwnPersonOrNull()) own->LoadOwnEntry(block);
  }
  void SetWornItem(int32_t type, uint16_t item, uint8_t flag, uint16_t valueWord) override {
    Tqo_Man* own = OwnPersonOrNull();
    if (own == nullptr) return;
    if (item == 0) {
      own->ClearWornItem(type);
    } else {
      own->SetWornItem(type, item, flag, valueWord);
    }
  }
  void SetMoralValue(int16_t value) override {
    if (Tqo_Man* own = OwnPersonOrNull()) own->MoralValue = value;
  }
  void SetCrimeValue(uint8_t value) override {
    if (Tqo_Man* own = OwnPersonOrNull()) own->CrimeValue = value;
  }
  void SetHealth(int32_t value) override {
    if (Tqo_Man* own = OwnPersonOrNull()) own->PoolValue = value > 0 ? static_cast<uint32_t>(value) : 0;
  }
  bool HasHorse() override { return OwnPersonOrNull() != nullptr && OwnPersonOrNull()->Horse != nullptr; }
  void RemoveHorse() override {
    if (Tqo_Man* own = OwnPersonOrNull()) own->RemoveHorse();
  }
  void SetHorse(uint8_t kind, const std::string& name, uint16_t stamina, uint16_t maxStamina,
                uint32_t life) override {
    Tqo_Man* own = OwnPersonOrNull();
    if (own == nullptr) return;
    own->SetHorse(kind);
    if (own->Horse == nullptr) return;
    own->Horse->Name = name;
    own->Horse->Stamina = stamina;
    own->Horse->MaxStamina = maxStamina;
    own->Horse->Value32 = static_cast<int32_t>(life);
  }

 private:
  static Tqo_Player* Record() { return OwnPersonOrNull() != nullptr ? OwnPersonOrNull()->Player() : nullptr; }

 public:
  // The own person's bank-item slot is kept as the own character's portable-bank slot.
  void SetBankItemSlot(int32_t slot) override {
    if (qo_Role != nullptr) qo_Role->PortableBankSlot = slot;
  }
};

TManOwnPersonLink ownPersonLink;
bool filledLoadOwnRecord = false;

// The world entry's own-character record: the own person is made when the scene has none yet, takes its
// entry block (name, place, scene), and the own character record reads the rest.
void LoadOwnRecord(const std::string& personBlock, const std::string& roleRecord) {
  if (qo_ManManager != nullptr && qo_ManManager->OwnPerson() == nullptr) qo_ManManager->EnterScene(0, 0);
  if (OwnPersonLink != nullptr) OwnPersonLink->LoadOwnEntry(personBlock);
  if (qo_Role != nullptr) qo_Role->LoadEnterWorld(roleRecord);
}

// The own person carries the ship flag (server message 186 sub-code 82): the link then sends unthrottled.
bool OwnPersonCarriesShipFlag() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->OnDeck != 0;
}

// The aimed composition tool reaches the pointer from the own person (the person knows the tools and
// their reach, and takes the pointer in screen pixels).
bool ComposeToolReachesPointer(uint16_t /*tool*/) {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr || qo_MenuHandler == nullptr) return false;
  return own->IsInComposeReach(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY());
}

// The number of the usable object under the pointer: an NPC or a placed map object; 0 for anything else.
int32_t HoveredObjectNumber() {
  TSceneObject* hovered = AsSceneObject(qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr);
  if (hovered == nullptr) return 0;
  const TSceneObjectKind kind = hovered->SceneKind();
  return kind == TSceneObjectKind::Npc || kind == TSceneObjectKind::PlacedObject ? hovered->Id() : 0;
}

// Another player left the game: out of the scene, then out of the player directory.
void RemovePerson(int32_t id) {
  if (qo_ManManager != nullptr) qo_ManManager->RemoveMan(id);
  if (qo_PlayerManager != nullptr) qo_PlayerManager->RemovePlayer(id);
}

// One line of the state text: its key, then each number after a space as "%d" (signed) or "%u"
// (unsigned) writes it, and the line's end when it goes. The text is written after every step of a
// run, so the numbers are appended without a format call each.
class TStateLine {
 public:
  TStateLine(std::string& text, const char* key) : text_(text) { text_ += key; }
  ~TStateLine() { text_ += '\n'; }
  TStateLine(const TStateLine&) = delete;
  TStateLine& operator=(const TStateLine&) = delete;
  TStateLine& Signed(int32_t value) { return Add(std::to_string(value)); }
  TStateLine& Unsigned(uint32_t value) { return Add(std::to_string(value)); }

 private:
  TStateLine& Add(const std::string& number) {
    text_ += ' ';
    text_ += number;
    return *this;
  }
  std::string& text_;
};

}  // namespace

void CreateSceneActors(int32_t /*personCapacity*/) {
  FreeSceneActors();
  playersOwner = std::make_unique<Tqo_PlayerManager>();
  qo_PlayerManager = playersOwner.get();
  personsOwner = std::make_unique<Tqo_ManManager>();
  qo_ManManager = personsOwner.get();
  CreateSchoolAndGuildDirectories();
  // The own character's id is the one the login named.
  CreateOwnRole(ShellServices != nullptr ? ShellServices->LoginCharacterId() : 0);
  groundItemsOwner = std::make_unique<Tqo_GdItemManager>();
  qo_GdItemManager = groundItemsOwner.get();
  remainsOwner = std::make_unique<Tqo_BodyManager>();
  qo_BodyManager = remainsOwner.get();
  CreateTeamManagers();
  OwnRoleUseHooks.addOwnDropPlaceholder = [](uint16_t item, uint16_t valueWord, uint8_t uses, int32_t x,
                                             int32_t y) {
    if (qo_GdItemManager != nullptr) qo_GdItemManager->AddItemWithKey(item, valueWord, x, y, uses, -1, 0);
  };
  OwnRoleUseHooks.endPendingDrop = [](uint16_t item, uint16_t valueWord, uint8_t uses) {
    if (qo_GdItemManager != nullptr) qo_GdItemManager->EndPendingDrop(item, valueWord, uses);
  };
  OwnRoleUseHooks.inComposeReach = &ComposeToolReachesPointer;
  OwnRoleUseHooks.hoveredObjectNumber = &HoveredObjectNumber;
  InstallGroundPaintHooks();
  CreateNpcManager();
  InstallHorsePaintHooks();
  InstallCartPaintHooks();
  InstallOwnTooltipFacts();
  OwnPersonLink = &ownPersonLink;
  servicesOwner = std::make_unique<TPersonWalkServices>();
  ActorHooks.continuePendingWalk = [] { qo_ManManager->ContinueWalk(); };
  FillPersonPaintHooks();
  // Services someone installed before (a test's stand-in) stay in place.
  if (ActorServices == nullptr) ActorServices = servicesOwner.get();
  if (OwnPersonPositionHook == nullptr) OwnPersonPositionHook = &OwnPersonPoint;
  if (OwnPersonOnShipHook == nullptr) OwnPersonOnShipHook = &OwnPersonCarriesShipFlag;
  if (!StageHooks.removePerson && !StageHooks.ownSceneId && !StageHooks.ownFacing) {
    StageHooks.removePerson = &RemovePerson;
    StageHooks.ownSceneId = [] {
      return OwnPersonOrNull() != nullptr ? OwnPersonOrNull()->SceneId : uint16_t{0};
    };
    StageHooks.ownFacing = [] {
      return OwnPersonOrNull() != nullptr ? OwnPersonOrNull()->Facing : uint8_t{0};
    };
    filledStageHooks = true;
  }
  if (!StageHooks.loadOwnRecord) {
    StageHooks.loadOwnRecord = &LoadOwnRecord;
    filledLoadOwnRecord = true;
  }
  // --- children: the child manager comes with the scene's actors.
  if (CompanionServices != nullptr) CompanionServices->CreateChildActors();
  // --- network: the transport manager comes with the world stage's actors.
  if (WorldObjectServices != nullptr) WorldObjectServices->CreateVehicles();
}

void FreeSceneActors() {
  // --- network: the transport manager and its paint hooks go first.
  if (WorldObjectServices != nullptr) WorldObjectServices->FreeVehicles();
  // --- children: the child actors go before the persons they stand beside.
  if (CompanionServices != nullptr) CompanionServices->FreeChildActors();
  if (OwnPersonPositionHook == &OwnPersonPoint) OwnPersonPositionHook = nullptr;
  if (OwnPersonOnShipHook == &OwnPersonCarriesShipFlag) OwnPersonOnShipHook = nullptr;
  if (filledStageHooks) {
    StageHooks.removePerson = nullptr;
    StageHooks.ownSceneId = nullptr;
    StageHooks.ownFacing = nullptr;
    filledStageHooks = false;
  }
  if (filledLoadOwnRecord) {
    StageHooks.loadOwnRecord = nullptr;
    filledLoadOwnRecord = false;
  }
  if (servicesOwner && ActorServices == servicesOwner.get()) ActorServices = nullptr;
  servicesOwner.reset();
  ActorHooks.continuePendingWalk = nullptr;
  ClearPersonPaintHooks();
  FreeNpcManager();
  RemoveHorsePaintHooks();
  RemoveCartPaintHooks();
  RemoveGroundPaintHooks();
  RemoveOwnTooltipFacts();
  OwnRoleUseHooks.addOwnDropPlaceholder = nullptr;
  OwnRoleUseHooks.endPendingDrop = nullptr;
  OwnRoleUseHooks.inComposeReach = nullptr;
  OwnRoleUseHooks.hoveredObjectNumber = nullptr;
  FreeTeamManagers();
  qo_BodyManager = nullptr;
  remainsOwner.reset();
  qo_GdItemManager = nullptr;
  groundItemsOwner.reset();
  FreeSchoolAndGuildDirectories();
  // The persons go first: they read their records from the directory until the end.
  qo_ManManager = nullptr;
  personsOwner.reset();
  qo_PlayerManager = nullptr;
  playersOwner.reset();
  if (OwnPersonLink == &ownPersonLink) OwnPersonLink = nullptr;
  FreeOwnRole();
}

bool SceneActorsExist() {
  return qo_ManManager != nullptr;
}

void UpdateSceneActors() {
  if (qo_ManManager != nullptr) qo_ManManager->Update();
  if (qo_NPCManager != nullptr) qo_NPCManager->TickAll();
  // --- children
  if (CompanionServices != nullptr) CompanionServices->UpdateChildActors();
}

std::string SceneActorsStateText() {
  const Tqo_Role* role = qo_Role;
  if (role == nullptr) return std::string();
  std::string text;
  text.reserve(512);
  if (const Tqo_Man* own = OwnPersonOrNull()) {
    TStateLine(text, "own-person")
        .Signed(own->PersonId)
        .Signed(own->X)
        .Signed(own->Y)
        .Unsigned(own->SceneId)
        .Unsigned(own->Facing);
    TStateLine(text, "own-looks")
        .Unsigned(own->WornItems[0].item)
        .Unsigned(own->WornItems[1].item)
        .Unsigned(own->WornItems[2].item);
    TStateLine(text, "crime").Unsigned(static_cast<uint32_t>(own->CrimeValue));
    text += "own-second-name " + own->GetSecondName() + "\n";
  }
  if (qo_MapCtrl != nullptr) TStateLine(text, "view").Signed(qo_MapCtrl->ViewX).Signed(qo_MapCtrl->ViewY);
  {
    TStateLine filled(text, "bag-filled");
    for (int32_t value : role->BagFilled) filled.Signed(value);
  }
  {
    TStateLine lengths(text, "bag-lengths");
    for (int32_t value : role->BagLength) lengths.Signed(value);
  }
  TStateLine(text, "bag-total").Signed(role->TotalCount);
  {
    TStateLine equipment(text, "equipment");
    for (const EquipSlot& slot : role->Equipment) equipment.Unsigned(slot.item);
  }
  TStateLine(text, "money").Unsigned(role->Money);
  TStateLine(text, "learning-points").Unsigned(role->LearningPoints);
  {
    TStateLine levels(text, "basic-levels");
    for (const BasicSkillRecord& art : role->BasicSkills) levels.Unsigned(art.level);
  }
  TStateLine(text, "pk").Unsigned(role->PkValue);
  // What the character window shows: the four pools (current, maximum), the seven attributes, sex and
  // birthday (month, day), and the load with the carrying capacity.
  TStateLine(text, "pools")
      .Unsigned(role->Energy)
      .Unsigned(role->MaxEnergy)
      .Signed(role->Health)
      .Signed(role->MaxHealth)
      .Unsigned(role->Spirit)
      .Unsigned(role->MaxSpirit)
      .Signed(role->InnerForce)
      .Signed(role->MaxInnerForce);
  TStateLine(text, "attributes")
      .Unsigned(role->Strength)
      .Unsigned(role->Courage)
      .Unsigned(role->Insight)
      .Unsigned(role->Fortune)
      .Unsigned(role->Composure)
      .Unsigned(role->Agility)
      .Unsigned(role->Constitution);
  TStateLine(text, "sex-birthday")
      .Unsigned(role->Sex)
      .Unsigned(role->LoginBlock[4])
      .Signed(static_cast<int8_t>(role->LoginBlock[5]));
  TStateLine(text, "load").Signed(role->CurrentLoad()).Unsigned(role->MaxLoad());
  // --- children: the own child's place
  int32_t childX = 0;
  int32_t childY = 0;
  if (CompanionServices != nullptr && CompanionServices->OwnChildPosition(childX, childY))
    TStateLine(text, "own-child").Signed(childX).Signed(childY);
  return text;
}
