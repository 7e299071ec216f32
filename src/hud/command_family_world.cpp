// The live world of the command families: the own character, the persons, the scene and the pointer as
// the running client holds them, and the shared dialogs: the defaults of the families' world.
#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/followers/group.h"
#include "actors/hunters/hunter.h"
#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "actors/qo_man.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "hud/action_callbacks.h"
#include "hud/command_families.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/server_link.h"
#include "login/text_checks.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

// Answers the command families' questions by reading the client's global objects afresh on each
// call, and carries out their requests by handing them on to the cursor, the shared dialogs or a
// service. The code keeps no state of its own between calls. Those global objects may be absent: a
// query then gives a neutral value such as zero, false or an empty text, and an action skips the
// step that needs the object. Persons under the pointer and persons found by id go through one
// helper, so both are described by the same rules.
uint32_t TCommandFamilyWorld::Now() {
  return FrameTick;
}

// The span counts both ends: for 3 and 7 Random gets 5, and low is added to its result. high must
// not lie below low: at high = low - 1 the span is 0, and further down the cast turns a negative
// span into a huge one.
int32_t TCommandFamilyWorld::RandomIn(int32_t low, int32_t high) {
  return low + static_cast<int32_t>(Random(static_cast<uint32_t>(high - low + 1)));
}

namespace {

// Shared by HoverTarget and PersonById, so a rule changed here changes both. It takes a reference,
// so the callers settle the null case first.
TTargetPerson DescribePerson(const Tqo_Man& man) {
  TTargetPerson person;
  person.id = man.PersonId;
  person.map = man.SceneId;
  person.x = man.GetX();
  person.y = man.GetY();
  // Membership and the member count rest on the Team pointer, while the leader flag and the
  // leader's id are fields of the person and are copied even when Team is null.
  person.inTeam = man.Team != nullptr;
  person.teamLeader = man.IsLeader != 0;
  person.teamLeaderId = man.TeamLeaderId;
  person.teamMembers = man.Team != nullptr ? man.Team->MemberCount : 0;
  person.riding = man.Riding != 0;
  person.fightTargetId = man.GetFightTargetId();
  person.battleTargetId = man.GetKind2TargetId();
  person.partnerTargetId = man.GetPlainTargetId();
  // Ranks, school and name come from the player record, which a person may lack. hasPlayerRecord
  // tells whether these four were filled in; without it they keep the values TTargetPerson starts
  // with.
  if (const Tqo_Player* player = man.Player()) {
    person.hasPlayerRecord = true;
    person.firstRank = player->FactionRank;
    person.secondRank = player->Profession;
    person.schoolId = player->FactionId;
    person.name = player->GetName();
  }
  const Tqo_Man* own = OwnPersonOrNull();
  // Teams are compared by pointer. The null test on the own team is needed because two persons
  // without a team would otherwise both hold null and count as team mates.
  person.ownTeamMember = own != nullptr && own->Team != nullptr && own->Team == man.Team;
  return person;
}

}  // namespace

bool TCommandFamilyWorld::SceneBusy() {
  return SceneServices != nullptr && SceneServices->Busy();
}

bool TCommandFamilyWorld::TeamLeader() {
  return OwnPersonOrNull() != nullptr && OwnPersonOrNull()->IsLeader != 0;
}

int32_t TCommandFamilyWorld::TeamLeaderId() {
  return OwnPersonOrNull() != nullptr ? OwnPersonOrNull()->TeamLeaderId : 0;
}

int32_t TCommandFamilyWorld::TeamMembers() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Team != nullptr ? own->Team->MemberCount : 0;
}

bool TCommandFamilyWorld::CanStartFight() {
  return OwnPersonOrNull() != nullptr && OwnPersonOrNull()->CanStartFight();
}

uint32_t TCommandFamilyWorld::CombatExperience() {
  return qo_Role != nullptr ? qo_Role->CombatExperience : 0;
}

int32_t TCommandFamilyWorld::SchoolId() {
  return ActorServices != nullptr ? ActorServices->OwnSchoolId() : 0;
}

// The number is cut to 16 bits, so 65537 would ask for the name of school 1.
std::string TCommandFamilyWorld::SchoolName(int32_t school) {
  return Tqo_ManManager::FactionNameOf(static_cast<uint16_t>(school));
}

int32_t TCommandFamilyWorld::Stamina() {
  return qo_Role != nullptr ? qo_Role->Energy : 0;
}

int32_t TCommandFamilyWorld::MaxStamina() {
  return qo_Role != nullptr ? qo_Role->MaxEnergy : 0;
}

int32_t TCommandFamilyWorld::Spirit() {
  return qo_Role != nullptr ? qo_Role->Spirit : 0;
}

int32_t TCommandFamilyWorld::MaxSpirit() {
  return qo_Role != nullptr ? qo_Role->MaxSpirit : 0;
}

// What the families call qi is the role's Health field, just as their stamina above is its Energy
// field.
int32_t TCommandFamilyWorld::Qi() {
  return qo_Role != nullptr ? qo_Role->Health : 0;
}

int32_t TCommandFamilyWorld::InnerForce() {
  return qo_Role != nullptr ? qo_Role->InnerForce : 0;
}

int32_t TCommandFamilyWorld::Sex() {
  return qo_Role != nullptr ? qo_Role->Sex : 0;
}

int32_t TCommandFamilyWorld::SpouseId() {
  return qo_Role != nullptr ? qo_Role->Spouse : 0;
}

std::string TCommandFamilyWorld::OwnName() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->GetName() : std::string();
}

uint8_t TCommandFamilyWorld::OwnSecondRank() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->GetProfession() : 0;
}

int32_t TCommandFamilyWorld::OwnX() {
  return ActorServices != nullptr ? ActorServices->OwnX() : 0;
}

int32_t TCommandFamilyWorld::OwnY() {
  return ActorServices != nullptr ? ActorServices->OwnY() : 0;
}

bool TCommandFamilyWorld::HasSkillAtLevel(uint16_t skill, int32_t level) {
  return qo_Role != nullptr && qo_Role->TestSkillRange(skill, level, 2);
}

uint32_t TCommandFamilyWorld::Fame() {
  return qo_Role != nullptr ? qo_Role->Fame : 0;
}

int32_t TCommandFamilyWorld::RecommendValue() {
  return qo_Role != nullptr ? qo_Role->RecommendValue : 0;
}

// Needs both the faction manager and the role. The school comes from SchoolId(), which is 0
// without actor services, so the manager may be asked about school 0.
bool TCommandFamilyWorld::LeadsSchool() {
  return qo_FactionManager != nullptr && qo_Role != nullptr &&
         qo_FactionManager->IsLeader(static_cast<uint16_t>(SchoolId()), static_cast<int32_t>(qo_Role->OwnId));
}

// A missing manager gives -1, not 0 as in the other number queries, so it stays distinct from rank
// 0.
int32_t TCommandFamilyWorld::OrgRank() {
  return qo_OrgManager != nullptr ? qo_OrgManager->GetOwnRank() : -1;
}

// Looks the organisation up by the current OrgId() on each call, so nothing has to be refreshed
// when the own character changes organisation. An id the manager does not know gives an empty
// text.
std::string TCommandFamilyWorld::OrgName() {
  const Tqo_Organization* guild =
      qo_OrgManager != nullptr ? qo_OrgManager->FindOrganization(static_cast<uint16_t>(OrgId())) : nullptr;
  return guild != nullptr ? guild->GetName() : std::string();
}

int32_t TCommandFamilyWorld::OrgId() {
  return qo_Role != nullptr ? qo_Role->GetOrgId() : 0;
}

// Goes from name to index to record; a null record is the sign that the name is unknown. A missing
// manager gives the same empty result, so callers cannot tell the two apart.
std::optional<TKnownPlayer> TCommandFamilyWorld::FindPlayer(const std::string& name) {
  if (qo_PlayerManager == nullptr) return std::nullopt;
  const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name));
  if (player == nullptr) return std::nullopt;
  TKnownPlayer known;
  known.id = player->Id;
  known.schoolId = player->FactionId;
  // A Master of 0 is ruled out first, so it cannot match a record whose Id is 0.
  known.isOwnMaster = qo_Role != nullptr && qo_Role->Master != 0 && qo_Role->Master == player->Id;
  return known;
}

bool TCommandFamilyWorld::IsForbiddenText(const std::string& text) {
  // The leading colons pick the global function; without them the method would call itself without
  // end.
  return ::IsForbiddenText(text);
}

int32_t TCommandFamilyWorld::CursorKind() {
  return qo_Cursor != nullptr ? qo_Cursor->cursorKind : 0;
}

int32_t TCommandFamilyWorld::ViewLeft() {
  return ActorServices != nullptr ? ActorServices->ViewLeft() : 0;
}

int32_t TCommandFamilyWorld::ViewTop() {
  return ActorServices != nullptr ? ActorServices->ViewTop() : 0;
}

int32_t TCommandFamilyWorld::PointerX() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->mouseX : 0;
}

int32_t TCommandFamilyWorld::PointerY() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->mouseY : 0;
}

// Looks at the hovered object again instead of taking one from the caller. The kind test has to
// come before the static_cast, which checks nothing itself.
void TCommandFamilyWorld::HunterFight() {
  TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  if (IsSceneKind(hover, TSceneObjectKind::Hunter)) static_cast<Tqo_Hunter*>(hover)->DoSelect(CursorKind());
}

// With nothing under the pointer, or an object of another kind, the target is returned as
// constructed.
TCommandTarget TCommandFamilyWorld::HoverTarget() {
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
    // Just the kind is reported, since HunterFight finds the hunter under the pointer by itself.
    case TSceneObjectKind::Hunter:
      target.kind = TTargetKind::Hunter;
      break;
    default:
      break;
  }
  return target;
}

std::optional<TTargetPerson> TCommandFamilyWorld::PersonById(int32_t id) {
  const Tqo_Man* man = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
  if (man == nullptr) return std::nullopt;
  return DescribePerson(*man);
}

bool TCommandFamilyWorld::CanReach(int32_t personId) {
  return qo_ManManager != nullptr && qo_ManManager->CanReach(personId);
}

// The rectangle is not used: CollectNearbyIds decides who counts as near. Its count is eight bits
// wide, so the list holds at most 255 ids.
std::vector<int32_t> TCommandFamilyWorld::NearbyIds(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                                                    int32_t /*bottom*/) {
  // The list starts at full size so that the manager can write into it; the resize then cuts off
  // the unfilled tail, or everything when there is no manager.
  std::vector<int32_t> ids(Tqo_ManManager::kMaxNearbyIds);
  const uint8_t count = qo_ManManager != nullptr ? qo_ManManager->CollectNearbyIds(ids) : 0;
  ids.resize(count);
  return ids;
}

void TCommandFamilyWorld::LoadCursorShape(const std::string& path, int32_t slot) {
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, slot, path);
}

void TCommandFamilyWorld::SetTargetingKind(int32_t cursorKind) {
  if (qo_Cursor == nullptr) return;
  qo_Cursor->SetKind(cursorKind);
  qo_Cursor->SetTargeting(true);
}

void TCommandFamilyWorld::CancelCarry() {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
}

void TCommandFamilyWorld::StopOwnPerson() {
  if (ActorServices != nullptr) ActorServices->StopOwnPerson();
}

// Does nothing while there is no own person. PlayPendingEmote sends its network message
// separately, whether or not a person was found here.
void TCommandFamilyWorld::ShowOwnEmote(int32_t emote, int32_t targetId) {
  if (Tqo_Man* own = OwnPersonOrNull()) own->ShowEmote(emote, targetId);
}

// The answer arrives later through the callback. Without the input form the callback is dropped
// and never runs, so callers must not count on it for clean-up; the two methods below behave
// alike.
void TCommandFamilyWorld::AskText(const std::string& prompt, TTextAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskText(prompt, std::move(answer));
}

void TCommandFamilyWorld::AskMaskedText(const std::string& prompt, TTextAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskMaskedText(prompt, std::move(answer));
}

void TCommandFamilyWorld::AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskNumber(prompt, maximum, std::move(answer));
}

void TCommandFamilyWorld::ShowCountdown(int32_t tag, const std::string& text, int32_t cancelLeft,
                                        bool hideOk) {
  if (Dox_OKCancelForm == nullptr) return;
  Dox_OKCancelForm->countdownShown = true;
  // Cancel withdraws the spar invitation (SparWaitAnswer, by the tag). Asking lays the buttons out anew,
  // so the hidden OK and the moved Cancel come after it.
  Dox_OKCancelForm->AskWithCountdown(tag, text, SparWaitAnswer, 60);
  // Visibility is set in both directions, so an OK button hidden for one question comes back for
  // the next one that wants it.
  Dox_OKCancelForm->okButton->SetVisible(!hideOk);
  Dox_OKCancelForm->cancelButton->left = cancelLeft;
}

// The tag is not looked at, so this closes whatever question the shared dialog is showing at the
// moment.
void TCommandFamilyWorld::HideCountdown() {
  if (Dox_OKCancelForm != nullptr && Dox_OKCancelForm->visible) Dox_OKCancelForm->SetVisible(false);
}

void TCommandFamilyWorld::FinishCurrentEffect() {
  if (SceneServices != nullptr) SceneServices->FinishCurrentEffect();
}

// Works in two steps: the scene prepares the request and may return a different number for the
// target, and that number is what gets sent. Without scene services the plain target id is sent;
// without battle services the preparation still takes place but nothing is sent.
void TCommandFamilyWorld::RequestBattle(int32_t targetId, const TBattleKind& kind, int32_t group) {
  uint32_t marked = static_cast<uint32_t>(targetId);
  if (SceneServices != nullptr)
    marked =
        SceneServices->PrepareBattleRequest(marked, 1, kind.kind, kind.third, kind.personFlag, kind.fourth);
  if (BattleServices != nullptr) BattleServices->SendPendingBattleRequestTo(marked, group);
}

std::string TCommandFamilyWorld::ItemName(uint16_t item) {
  return ItemDefinitionOfId(item).Name.str();
}

void TCommandFamilyWorld::Disconnect() {
  if (qo_Commute != nullptr) qo_Commute->Disconnect();
}

void TCommandFamilyWorld::QuitGame() {
  if (ShellServices != nullptr) ShellServices->QuitGame();
}
