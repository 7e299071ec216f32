// The live world of the command families: the own character, the persons, the scene and the pointer as
// the running client holds them, the shared dialogs and the ticker; and the families' state at creation.
#include "actors/own/own_role.h"
#include "actors/followers/group.h"
#include "actors/qo_man.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "hud/command_families.h"
#include "hud/standard_dialogs.h"
#include "ui/actor_services.h"
#include "ui/battle_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/hud_services.h"
#include "ui/scene_object.h"
#include "ui/scene_services.h"
#include "ui/window_manager.h"

void TCommandFamilyWorld::Notice(const std::string& text) {
  if (HudServices != nullptr) HudServices->PostTickerNotice(text, 0);
}

uint32_t TCommandFamilyWorld::Now() {
  return FrameTick;
}

int32_t TCommandFamilyWorld::RandomIn(int32_t low, int32_t high) {
  return low + static_cast<int32_t>(Random(static_cast<uint32_t>(high - low + 1)));
}

namespace {

Tqo_Man* OwnMan() {
  return qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
}

TTargetPerson DescribePerson(const Tqo_Man& man) {
  TTargetPerson person;
  person.id = man.PersonId;
  person.map = man.SceneId;
  person.x = man.GetX();
  person.y = man.GetY();
  person.inTeam = man.Team != nullptr;
  person.teamLeader = man.IsLeader != 0;
  person.teamLeaderId = man.TeamLeaderId;
  person.teamMembers = man.Team != nullptr ? man.Team->MemberCount : 0;
  person.riding = man.Riding != 0;
  person.fightTargetId = man.GetFightTargetId();
  person.battleTargetId = man.GetKind2TargetId();
  person.partnerTargetId = man.GetPlainTargetId();
  if (const Tqo_Player* player = man.Player()) {
    person.hasPlayerRecord = true;
    person.firstRank = player->FactionRank;
    person.secondRank = player->Profession;
    person.schoolId = player->FactionId;
    person.name = player->GetName();
  }
  const Tqo_Man* own = OwnMan();
  person.ownTeamMember = own != nullptr && own->Team != nullptr && own->Team == man.Team;
  return person;
}

// The client as it runs.
class TLiveCommandFamilyWorld : public TCommandFamilyWorld {
 public:
  int32_t OwnId() override { return ActorServices != nullptr ? ActorServices->OwnPersonId() : 0; }
  int32_t OwnMap() override { return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0; }
  int32_t SceneNumber() override { return SceneServices != nullptr ? SceneServices->SceneId() : 0; }
  int32_t SceneMode() override { return SceneServices != nullptr ? SceneServices->SceneMode() : 0; }
  bool SceneBusy() override { return SceneServices != nullptr && SceneServices->Busy(); }
  bool BattleRunning() override { return BattleServices != nullptr && BattleServices->InBattle(); }
  bool InTeam() override { return OwnMan() != nullptr && OwnMan()->Team != nullptr; }
  bool TeamLeader() override { return OwnMan() != nullptr && OwnMan()->IsLeader != 0; }
  int32_t TeamLeaderId() override { return OwnMan() != nullptr ? OwnMan()->TeamLeaderId : 0; }
  int32_t TeamMembers() override {
    const Tqo_Man* own = OwnMan();
    return own != nullptr && own->Team != nullptr ? own->Team->MemberCount : 0;
  }
  bool Riding() override { return OwnMan() != nullptr && OwnMan()->Riding != 0; }
  int32_t ConveyanceNumber() override { return ActorServices != nullptr ? ActorServices->CartNumber() : 0; }
  bool CanStartFight() override { return OwnMan() != nullptr && OwnMan()->CanStartFight(); }
  bool HoldsItem(uint16_t item) override { return ActorServices != nullptr && ActorServices->TestItemCount(item, 0, 1); }
  uint32_t CombatExperience() override { return qo_Role != nullptr ? qo_Role->CombatExperience : 0; }
  int32_t SchoolId() override { return ActorServices != nullptr ? ActorServices->OwnSchoolId() : 0; }
  std::string SchoolName(int32_t school) override {
    return Tqo_ManManager::FactionNameOf(static_cast<uint16_t>(school));
  }
  int32_t Stamina() override { return qo_Role != nullptr ? qo_Role->Energy : 0; }
  int32_t MaxStamina() override { return qo_Role != nullptr ? qo_Role->MaxEnergy : 0; }
  int32_t Spirit() override { return qo_Role != nullptr ? qo_Role->Spirit : 0; }
  int32_t MaxSpirit() override { return qo_Role != nullptr ? qo_Role->MaxSpirit : 0; }
  int32_t Qi() override { return qo_Role != nullptr ? qo_Role->Health : 0; }
  int32_t InnerForce() override { return qo_Role != nullptr ? qo_Role->InnerForce : 0; }
  int32_t Sex() override { return qo_Role != nullptr ? qo_Role->Sex : 0; }
  int32_t Unconsciousness() override { return ActorServices != nullptr ? ActorServices->Stun() : 0; }
  int32_t SpouseId() override { return qo_Role != nullptr ? qo_Role->Spouse : 0; }
  std::string OwnName() override {
    const Tqo_Man* own = OwnMan();
    return own != nullptr ? own->GetName() : std::string();
  }
  uint8_t OwnSecondRank() override {
    const Tqo_Man* own = OwnMan();
    return own != nullptr ? own->GetProfession() : 0;
  }
  int32_t OwnX() override { return ActorServices != nullptr ? ActorServices->OwnX() : 0; }
  int32_t OwnY() override { return ActorServices != nullptr ? ActorServices->OwnY() : 0; }
  bool HasSkillAtLevel(uint16_t skill, int32_t level) override {
    return qo_Role != nullptr && qo_Role->TestSkillRange(skill, level, 2);
  }
  uint32_t Fame() override { return qo_Role != nullptr ? qo_Role->Fame : 0; }
  int32_t RecommendValue() override { return qo_Role != nullptr ? qo_Role->RecommendValue : 0; }
  int32_t OrgId() override { return qo_Role != nullptr ? qo_Role->GetOrgId() : 0; }
  std::optional<TKnownPlayer> FindPlayer(const std::string& name) override {
    if (qo_PlayerManager == nullptr) return std::nullopt;
    const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name));
    if (player == nullptr) return std::nullopt;
    TKnownPlayer known;
    known.id = player->Id;
    known.schoolId = player->FactionId;
    known.isOwnMaster = qo_Role != nullptr && qo_Role->Master != 0 && qo_Role->Master == player->Id;
    return known;
  }
  int32_t CursorKind() override { return qo_Cursor != nullptr ? qo_Cursor->cursorKind : 0; }
  int32_t ViewLeft() override { return ActorServices != nullptr ? ActorServices->ViewLeft() : 0; }
  int32_t ViewTop() override { return ActorServices != nullptr ? ActorServices->ViewTop() : 0; }
  int32_t PointerX() override { return qo_MenuHandler != nullptr ? qo_MenuHandler->mouseX : 0; }
  int32_t PointerY() override { return qo_MenuHandler != nullptr ? qo_MenuHandler->mouseY : 0; }

  TCommandTarget HoverTarget() override {
    TCommandTarget target;
    TSceneObject* object = qo_MenuHandler != nullptr ? AsSceneObject(qo_MenuHandler->Hover()) : nullptr;
    if (object == nullptr) return target;
    switch (object->SceneKind()) {
      case TSceneObjectKind::Person:
        target.kind = TTargetKind::Person;
        target.person = DescribePerson(static_cast<const Tqo_Man&>(*object));
        break;
      case TSceneObjectKind::Npc:
        target.kind = TTargetKind::Npc;
        target.npc.id = object->Id();
        break;
      default:
        break;
    }
    return target;
  }
  std::optional<TTargetPerson> PersonById(int32_t id) override {
    const Tqo_Man* man = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
    if (man == nullptr) return std::nullopt;
    return DescribePerson(*man);
  }
  bool CanReach(int32_t personId) override { return qo_ManManager != nullptr && qo_ManManager->CanReach(personId); }
  std::vector<int32_t> NearbyIds(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/, int32_t /*bottom*/) override {
    std::vector<int32_t> ids(Tqo_ManManager::kMaxNearbyIds);
    const uint8_t count = qo_ManManager != nullptr ? qo_ManManager->CollectNearbyIds(ids) : 0;
    ids.resize(count);
    return ids;
  }

  void ArmTarget(int32_t cursorKind, TTargetHandler handler) override {
    if (qo_Cursor == nullptr) return;
    qo_Cursor->SetKind(cursorKind);
    qo_Cursor->ArmClickAction([handler](TMouseButton, TShiftState) {
      if (CommandFamilies != nullptr) CommandFamilies->RunTargetHandler(handler);
    });
  }
  void LoadCursorShape(const std::string& path, int32_t slot) override {
    if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, slot, path);
  }
  void SetTargetingKind(int32_t cursorKind) override {
    if (qo_Cursor == nullptr) return;
    qo_Cursor->SetKind(cursorKind);
    qo_Cursor->SetTargeting(true);
  }
  void CancelCarry() override {
    if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  }
  void StopOwnPerson() override {
    if (ActorServices != nullptr) ActorServices->StopOwnPerson();
  }
  void ShowOwnEmote(int32_t emote, int32_t targetId) override {
    if (Tqo_Man* own = OwnMan()) own->ShowEmote(emote, targetId);
  }
  void AskText(const std::string& prompt, TTextAnswer answer) override {
    if (qo_TextInputForm != nullptr) qo_TextInputForm->AskText(prompt, std::move(answer));
  }
  void AskMaskedText(const std::string& prompt, TTextAnswer answer) override {
    if (qo_TextInputForm != nullptr) qo_TextInputForm->AskMaskedText(prompt, std::move(answer));
  }
  void AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer) override {
    if (qo_TextInputForm != nullptr) qo_TextInputForm->AskNumber(prompt, maximum, std::move(answer));
  }
  void AskConfirm(int32_t tag, const std::string& question, TIntegerAnswer answer) override {
    if (qo_OKCancelForm != nullptr) qo_OKCancelForm->AskWithTag(tag, question, std::move(answer));
  }
  void ShowCountdown(int32_t tag, const std::string& text, int32_t cancelLeft, bool hideOk) override {
    if (Dox_OKCancelForm == nullptr) return;
    Dox_OKCancelForm->okButton->SetVisible(!hideOk);
    Dox_OKCancelForm->cancelButton->left = cancelLeft;
    Dox_OKCancelForm->AskWithCountdown(tag, text, nullptr, 60);
  }
  void HideCountdown() override {
    if (Dox_OKCancelForm != nullptr && Dox_OKCancelForm->visible) Dox_OKCancelForm->SetVisible(false);
  }
  void FinishCurrentEffect() override {
    if (SceneServices != nullptr) SceneServices->FinishCurrentEffect();
  }
};

TLiveCommandFamilyWorld& LiveWorld() {
  static TLiveCommandFamilyWorld world;
  return world;
}

TCommandFamilyWorld* chosenWorld = nullptr;

}  // namespace

TCommandFamilies* CommandFamilies = nullptr;

TCommandFamilyWorld& CommandFamilyWorld() {
  return chosenWorld != nullptr ? *chosenWorld : LiveWorld();
}

void SetCommandFamilyWorld(TCommandFamilyWorld* world) {
  chosenWorld = world;
}

TCommandFamilies::TCommandFamilies() {
  const uint32_t now = CommandFamilyWorld().Now();
  lastHelpTick = now;
  lastOrganisationRequestTick = now;
}
