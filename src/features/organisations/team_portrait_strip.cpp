// The team portrait strip: portraits, life bars, the commanders' mark and the name hints.
#include "features/organisations/team_portrait_strip.h"

#include <algorithm>

#include "actors/followers/group.h"
#include "actors/persons/man.h"
#include "battle/combatant.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/ranges.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "services/scene_services.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

TLir_GroupPicForm* Lir_GroupPicForm = nullptr;

namespace {

// The constant is never read; its initialiser does the work of registering the factory under the
// window's name. A strip made through the factory does not become Lir_GroupPicForm, which
// CreateTeamPortraitStrip sets.
const bool kTeamStripRegistered =
    RegisterWindowFactory("TLir_GroupPicForm", []() -> Tqo_GrBasic* { return new TLir_GroupPicForm; });

constexpr int32_t kTeamPortraitGroup = 2;
constexpr int32_t kTeamPortraitNumbers = 16;
constexpr int32_t kTeamWomenFrom = 128;
constexpr int32_t kTeamLifeBarTop = 40, kTeamLifeBarBottom = 44;
constexpr uint16_t kTeamGreen = 0x07E0, kTeamRed = 0xF800, kTeamYellow = 0xFFE0;
constexpr int32_t kTeamHintWrap = 160;
constexpr int32_t kTeamLineHeight = 15;

// Null without a group manager or an own team. Both the drawing and the hit test ask here first,
// because ClaimPortrait uses the result without a check of its own.
const Tqo_Group* TeamStripTeam() {
  return qo_GroupManager != nullptr ? qo_GroupManager->OwnTeam : nullptr;
}

// Held to 0..kMaxMembers so that a bad count cannot lead the slot loops past the member ids. The
// leader is not counted, so callers add 1 to get the number of slots.
int32_t TeamMemberCount(const Tqo_Group& team) {
  return std::clamp(team.MemberCount, 0, Tqo_Group::kMaxMembers);
}

// The person of a slot: the leader for slot 0, member k - 1 otherwise; null when not in the scene.
const Tqo_Man* TeamSlotPerson(const Tqo_Group& team, int32_t slot) {
  return slot == 0 ? team.Leader() : team.Member(slot - 1);
}

// The id comes from the team record and not from the person, so a member who is not in the scene
// still has one and the life bar can be looked up with it.
int32_t TeamSlotId(const Tqo_Group& team, int32_t slot) {
  return slot == 0 ? team.LeaderId : team.MemberIds[static_cast<size_t>(slot - 1)];
}

// Green for lengths 27 to 36, yellow for 10 to 26, red for 0 to 9, measured in pixels of the bar
// and not in life points.
uint16_t TeamLifeBarColour(int32_t length) {
  if (length > 26) return kTeamGreen;
  if (length < 10) return kTeamRed;
  return kTeamYellow;
}

}  // namespace

TLir_GroupPicForm::TLir_GroupPicForm() {
  left = 0;
  top = 0;
  SetHasHint(true);
}

// Clears the global only when it points to this object, so that deleting another instance leaves
// the live strip registered.
TLir_GroupPicForm::~TLir_GroupPicForm() {
  if (Lir_GroupPicForm == this) Lir_GroupPicForm = nullptr;
}

int32_t TLir_GroupPicForm::LifeBarLength(int32_t personId) {
  const TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return 0;
  int64_t length = 0;
  const int32_t count = std::min<int32_t>(fight->FighterCount, kCombatantLimit);
  for (int32_t i = 0; i < count; ++i) {
    const Human& fighter = fight->Fighters[static_cast<size_t>(i)];
    // Negative maximums are skipped, so the divisor below is at least 1 and a maximum of 0 cannot
    // divide by zero.
    if (fighter.InUse == 0 || fighter.Id != personId || fighter.MaxLife < 0) continue;
    // Life 50 of 99 gives 50 x 36 / 100 = 18. Because of the + 1, a full 99 of 99 gives 35 and not
    // 36. The loop runs on after a match, so a later record of the same id replaces this value.
    length = int64_t{fighter.Life} * kLifeBarLimit / (int64_t{fighter.MaxLife} + 1);
  }
  return static_cast<int32_t>(std::clamp<int64_t>(length, 0, kLifeBarLimit));
}

bool TLir_GroupPicForm::IsBattleCommander(int32_t personId) {
  const TQM_Fight* fight = QM_Fight;
  // Id 0 is refused before the search, since an empty commander entry holding 0 would otherwise
  // match a slot without a person.
  if (fight == nullptr || personId == 0 || fight->WarKind != kCommanderBattleKind ||
      fight->BattleId != kCommanderBattleId)
    return false;
  return std::find(fight->CommanderIds.begin(), fight->CommanderIds.end(), personId) !=
         fight->CommanderIds.end();
}

bool TLir_GroupPicForm::PortraitNumber(int32_t lookCode, int32_t& sex, int32_t& number) {
  sex = lookCode >= kTeamWomenFrom ? 1 : 0;
  // Code 128 becomes woman 1 and 143 woman 16; 144 becomes 17 and is refused, as are 0 and 17 to
  // 127 for the men.
  number = sex == 1 ? lookCode - 127 : lookCode;
  return Within(number, 1, kTeamPortraitNumbers);
}

int32_t TLir_GroupPicForm::PortraitOf(int32_t lookCode) {
  int32_t sex = 0, number = 0;
  if (qo_CachePicDB == nullptr || !PortraitNumber(lookCode, sex, number)) return -1;
  return qo_CachePicDB->GetHeadPictureId(sex, kTeamPortraitGroup, number);
}

// Slot k covers x from 38k + 2 up to but not including 38k + 38, so slot 0 is 2..37 and slot 1 is
// 40..75. The two pixels between portraits, 38 and 39 for the first gap, belong to no slot.
int32_t TLir_GroupPicForm::SlotAt(int32_t x, int32_t y, int32_t slots) {
  if (y < 2 || y >= 2 + kPortraitSize) return -1;
  for (int32_t k = 0; k < slots; ++k) {
    const int32_t from = kSlotStep * k + 2;
    if (x >= from && x < from + kPortraitSize) return k;
  }
  return -1;
}

void TLir_GroupPicForm::DrawSlot(int32_t slot, const Tqo_Man* person, int32_t personId, bool inBattle) {
  const int32_t x = kSlotStep * slot;
  // A person not in the scene gets look code 0, for which PortraitOf answers -1; the life bar
  // below is still drawn from the id.
  const int32_t look = person != nullptr ? person->GetFactionRank() : 0;
  DrawInterfacePicture(PortraitOf(look), x + 2, 2, false);
  if (!inBattle) return;
  const int32_t length = LifeBarLength(personId);
  // The right edge is the left edge plus the length, so a length of 0 gives a rectangle without
  // width.
  FillBackRect(TRect{x + 2, kTeamLifeBarTop, x + length + 2, kTeamLifeBarBottom}, TeamLifeBarColour(length));
  if (IsBattleCommander(personId))
    DrawWidgetText(0, x + 20, 21, 1, kTeamRed, 0, 16, kTeamLineHeight, GB("令"), 1);
}

void TLir_GroupPicForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  const Tqo_Group* team = TeamStripTeam();
  if (team == nullptr) return;
  const bool inBattle = SceneServices != nullptr && SceneServices->SceneMode() == smBattle;
  // One more than the members, for the leader in slot 0. ClaimPortrait must use the same count, or
  // the hover would not match the drawn portraits.
  const int32_t slots = TeamMemberCount(*team) + 1;
  for (int32_t slot = 0; slot < slots; ++slot)
    DrawSlot(slot, TeamSlotPerson(*team, slot), TeamSlotId(*team, slot), inBattle);
  ClaimPortrait(manager);
}

void TLir_GroupPicForm::HitTest(Tqo_MenuHandler& manager) {
  if (TeamStripTeam() != nullptr) ClaimPortrait(manager);
}

// Needs an own team: it dereferences the team unchecked, and both callers test for one first. A
// pointer outside the portraits leaves the hover and the hint as they were.
void TLir_GroupPicForm::ClaimPortrait(Tqo_MenuHandler& manager) {
  const Tqo_Group* team = TeamStripTeam();
  const int32_t slot = SlotAt(manager.MouseX(), manager.MouseY(), TeamMemberCount(*team) + 1);
  if (slot < 0) return;
  manager.ClaimHover(this);
  const Tqo_Man* person = TeamSlotPerson(*team, slot);
  // A member who is not in the scene has no name to show, so the hint is emptied and does not keep
  // the name of the portrait hovered before.
  SetHint(person != nullptr ? person->GetName() : std::string());
}

void TLir_GroupPicForm::ShowHint() {
  if (qo_MenuHandler == nullptr) return;
  DrawSmallWidgetText(qo_MenuHandler->MouseX() + 10, qo_MenuHandler->MouseY() + 20, 1, kTeamYellow, 0,
                      kTeamHintWrap, kTeamLineHeight, hint);
}

// Does nothing when the strip exists or there is no window manager to hold it, so repeated calls
// leave one strip.
void CreateTeamPortraitStrip() {
  if (Lir_GroupPicForm != nullptr || qo_MenuHandler == nullptr) return;
  Lir_GroupPicForm = new TLir_GroupPicForm;
  qo_MenuHandler->AddWindow(Lir_GroupPicForm);
}

void FreeTeamPortraitStrip() {
  if (Lir_GroupPicForm == nullptr) return;
  TLir_GroupPicForm* strip = Lir_GroupPicForm;
  // The global is cleared before the deletion, so nothing reached from here on finds the dying
  // strip through it; the manager is told to forget it while the object still exists.
  Lir_GroupPicForm = nullptr;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->ForgetElement(strip);
  delete strip;
}
