// The NPC-team contest's role choice window: pages of roles, the holders in the team, the chosen role's
// figure and the countdown.
#include "features/organisations/npc_role_form.h"

#include <algorithm>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/role_tables.h"
#include "common/format.h"
#include "common/hero_tables.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/role_drawing.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kRoleFormWidth = 599;
constexpr int32_t kRoleFormHeight = 422;
constexpr uint8_t kRoleChoiceSubCode = 15;
constexpr uint8_t kRoleCloseSubCode = 19;
constexpr int32_t kRoleFigureFrames = 7;  // 0..6
constexpr uint16_t kRoleRed = 0xF800;
constexpr uint16_t kRoleYellow = 0xFFE0;
constexpr uint16_t kRoleWhite = 0xFFFF;
constexpr uint16_t kRoleBlue = 0x001F;
constexpr uint16_t kRoleGreen = 0x07E0;
constexpr uint16_t kRoleSkillColour = 0xFD55;
// A screen x: CollectHeldRoles adds the window's top to the row's y but not its left to this. With
// the window at 100 the names begin 150 pixels inside it.
constexpr int32_t kRoleHolderX = 250;

// Runs during static initialisation and lets the window be built by its class name. A window made
// this way is not stored in zeb_SelectNpcRole; only OpenNpcRoleChoice does that.
const bool kSelectNpcRoleRegistered =
    RegisterWindowFactory("Tzeb_SelectNpcRole", []() -> Tqo_GrBasic* { return new Tzeb_SelectNpcRole; });

// Guards the HeroTable lookups for the chosen role, which is 0 until a row has been pressed.
bool IsContestRole(int32_t role) {
  return role >= 1 && role <= Tzeb_SelectNpcRole::kRoles;
}

void SendRoleChoice(uint8_t subCode, const std::string& fields) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(subCode, fields);
}

}  // namespace

Tzeb_SelectNpcRole* zeb_SelectNpcRole = nullptr;

int32_t ContestRoleFigure(int32_t role) {
  // The contest roles are the 36 roles of war kind 11, which the battle draws with the same figures.
  return IsContestRole(role) ? RoleLookFigure(11, role) : 0;
}

Tzeb_SelectNpcRole::Tzeb_SelectNpcRole() : createdTick(FrameTick) {
  SetBounds(100, 60, kRoleFormWidth, kRoleFormHeight);
  backgroundPicture = FindInterfacePictureId("merc02");
  upperArrowPicture = FindInterfacePictureId("map013");
  lowerArrowPicture = FindInterfacePictureId("map014");
  visible = false;
  firstButton = new Tqo_Button(this);
  firstButton->pictureId = FindInterfacePictureId("saf001");
  firstButton->SetBounds(165, 350, 56, 30);
  // Both buttons do the same: they close. Neither confirms a role, because each accepted press on
  // the window has already sent the choice.
  firstButton->onClick = [this](TObject*, int32_t) { Close(); };
  secondButton = new Tqo_Button(this);
  secondButton->pictureId = FindInterfacePictureId("saf002");
  secondButton->SetBounds(365, 350, 56, 30);
  secondButton->onClick = [this](TObject*, int32_t) { Close(); };
}

Tzeb_SelectNpcRole::~Tzeb_SelectNpcRole() {
  // The check matters because Close clears the global at once while the object waits in the free
  // queue. If a new window has been opened in between, this late destructor must not wipe its
  // pointer.
  if (zeb_SelectNpcRole == this) zeb_SelectNpcRole = nullptr;
}

void Tzeb_SelectNpcRole::Open(uint8_t mode) {
  // Only mode 1 sets the flag and no mode clears it, which suits a window that is opened once and
  // then freed.
  if (mode == 1) personalContest = 1;
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

void Tzeb_SelectNpcRole::Close() {
  // A closed window can still exist until the queue frees it, so the buttons and the time-out may
  // both arrive here. The flag keeps the closing message from going out twice.
  if (closed) return;
  closed = true;
  SendRoleChoice(kRoleCloseSubCode, {});
  // Forgotten now rather than in the destructor, so that OpenNpcRoleChoice can make a new window
  // before this one is actually freed.
  if (zeb_SelectNpcRole == this) zeb_SelectNpcRole = nullptr;
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  if (qo_MenuHandler->modalWindow == this) qo_MenuHandler->SetModal(false, this);
  // Queued instead of deleted because Close runs inside this object's own code: a button's handler
  // or PaintAndHitTest, which still have to return through it.
  qo_MenuHandler->QueueFree(this);
}

// Names are measured at 16 pixels a GB2312 byte, so a name of two characters (4 bytes) answers for
// x 80..143. Row 1 covers y 105..120, and the 9 pixels between one row and the next belong to
// neither. On page 2, row 3 stands for role 10 + 3 - 1 = 12.
int32_t Tzeb_SelectNpcRole::RoleRowAt(int32_t x, int32_t y) const {
  for (int32_t row = 1; row <= kRolesPerPage; ++row) {
    const int32_t role = FirstRoleOfPage() + row - 1;
    const int32_t rowTop = kRowTop + kRowPitch * row;
    const int32_t right = kRowLeft + 16 * static_cast<int32_t>(HeroTable[role].name.Gb().size());
    if (x >= kRowLeft && x < right && y >= rowTop && y < rowTop + kRowHeight) return row;
  }
  return 0;
}

uint32_t Tzeb_SelectNpcRole::ElapsedSeconds() const {
  return (FrameTick - createdTick) / 1000;
}

std::string Tzeb_SelectNpcRole::CountdownText() const {
  const uint32_t elapsed = ElapsedSeconds();
  // Compared before subtracting because both values are unsigned: at 44 seconds 1 is left, and
  // from 45 on the result is 0 instead of a huge number.
  const uint32_t left = elapsed < static_cast<uint32_t>(kCountdownSeconds) ? kCountdownSeconds - elapsed : 0;
  return GB("剩余: ") + Format("%.2u", left) + GB("秒");
}

void Tzeb_SelectNpcRole::CollectHeldRoles(bool draw) {
  // The roles are kept as decimal text; MouseDown formats its own choice the same way to search
  // the list, so both formats must stay alike.
  heldByOthers.clear();
  if (qo_SceneCtrl == nullptr || qo_ManManager == nullptr) return;
  const Tqo_Man* own = OwnPersonOrNull();
  for (int32_t slot = 0; slot < kTeamSlotsRead; ++slot) {
    const TRaceTeamPick& pick = qo_SceneCtrl->RaceTeamPicks[static_cast<size_t>(slot)];
    if (pick.choice == 0) continue;
    // A member not in the scene neither holds a role here nor shows a name.
    const int32_t index = qo_ManManager->IndexOfId(pick.personId);
    Tqo_Man* person = index >= 0 ? qo_ManManager->GetMan(index) : nullptr;
    if (person == nullptr) continue;
    // The player's own pick is left out, so pressing one's own role again does not report it as
    // taken. The own name is still drawn below.
    if (person != own) heldByOthers.push_back(Format("%d", pick.choice));
    // Turns a role into its row on the page shown: role 12 on page 2 gives 12 - 10 + 1 = 3, while
    // on page 1 it gives 12, which the range check drops.
    const int32_t row = pick.choice - FirstRoleOfPage() + 1;
    if (draw && row >= 1 && row <= kRolesPerPage)
      DrawWidgetText(0, kRoleHolderX, top + kRowTop + kRowPitch * row, 0, kRoleBlue, kRoleWhite, 200, 12,
                     person->GetName());
  }
}

void Tzeb_SelectNpcRole::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  // The arrows and the page number stand at fixed screen positions, and MouseDown tests the arrows
  // with unshifted coordinates. Moving the window in the constructor means moving these as well.
  DrawInterfacePicturePart(upperArrowPicture, kUpperArrow.Left, kUpperArrow.Top, upperArrowSource, true);
  DrawInterfacePicturePart(lowerArrowPicture, kLowerArrow.Left, kLowerArrow.Top, lowerArrowSource, true);
  DrawWidgetText(0, 586, 155, 1, kRoleWhite, 0, 40, 12, Format("%u", page) + "/4");
  const std::string& title = GB("比武大会角色选择");
  DrawWidgetText(2, left + 240, top + 50, 1, kRoleYellow, 0, 168, 20, title);
  // Nothing below applies before a role is chosen, and the return keeps HeroTable from being read
  // at role 0.
  if (!IsContestRole(chosenRole)) return;
  const std::string& name = HeroTable[chosenRole].name.Gb();
  const std::string& skill = HeroTable[chosenRole].artName.Gb();
  DrawWidgetText(2, 390, 170, 1, kRoleGreen, 0, 12 * static_cast<int32_t>(name.size()), 20, name);
  DrawWidgetText(2, 460, 340, 1, kRoleSkillColour, 0, 12 * static_cast<int32_t>(skill.size()), 20, skill);
  DrawWidgetText(0, 400, 320, 1, kRoleSkillColour, 0, 96, 20, GB("比武特技"));
}

void Tzeb_SelectNpcRole::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible || closed) return;
  Paint();
  DrawWidgetText(0, 570, 410, 1, kRoleYellow, 0, 200, 20, CountdownText());
  // Closes by itself 46 seconds after it was made; the countdown reads 00 in its last second.
  if (ElapsedSeconds() >= static_cast<uint32_t>(kCountdownSeconds) + 1) {
    Close();
    return;
  }
  // Done each frame, so the list MouseDown searches is the one from the latest painting.
  CollectHeldRoles(true);
  const int32_t hovered = RoleRowAt(manager.MouseX() - left, manager.MouseY() - top);
  for (int32_t row = 1; row <= kRolesPerPage; ++row) {
    const std::string& name = HeroTable[FirstRoleOfPage() + row - 1].name.Gb();
    DrawWidgetText(0, left + kRowLeft, top + kRowTop + kRowPitch * row, 1,
                   row == hovered ? kRoleRed : kRoleYellow, 0, 16 * static_cast<int32_t>(name.size()), 12,
                   name);
  }
  // The chosen role's name is painted a second time in red over the yellow one. On another page
  // its row falls outside 1..9 and nothing is repainted.
  const int32_t chosenRow = chosenRole - FirstRoleOfPage() + 1;
  if (IsContestRole(chosenRole) && chosenRow >= 1 && chosenRow <= kRolesPerPage) {
    const std::string& name = HeroTable[chosenRole].name.Gb();
    DrawWidgetText(0, left + kRowLeft, top + kRowTop + kRowPitch * chosenRow, 1, kRoleRed, 0,
                   16 * static_cast<int32_t>(name.size()), 12, name);
  }
  if (IsContestRole(chosenRole)) {
    // A step needs more than 150 ms, so the seven frames take a little over a second. Slow
    // painting lengthens the cycle; frames are not skipped to catch up.
    if (FrameTick - lastFrameTick > kFrameStepMs) {
      frame = (frame + 1) % kRoleFigureFrames;
      lastFrameTick = FrameTick;
    }
    if (mainrole != nullptr && DXDraw != nullptr)
      DrawFigureInRect(*mainrole, 525, 300, this, ContestRoleFigure(chosenRole), 4, 1, frame, *DXDraw,
                       TRect{}, 0);
  }
  // The base claim: the hover inside the window's rectangle; then the buttons.
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void Tzeb_SelectNpcRole::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (closed) return;
  if (kLowerArrow.Contains(x, y)) {
    // Paging wraps at both ends: down from 4 gives 4 % 4 + 1 = 1, and up from 1 gives 4.
    page = static_cast<uint8_t>(page % kPages + 1);
  } else if (kUpperArrow.Contains(x, y)) {
    page = static_cast<uint8_t>(page == 1 ? kPages : page - 1);
  }
  if (const int32_t row = RoleRowAt(x - left, y - top); row != 0)
    chosenRole = static_cast<uint8_t>(FirstRoleOfPage() + row - 1);
  // The refused role stays chosen in the window, so its name and figure are still shown, and later
  // presses also stop here until a lower role is picked.
  if (personalContest == 1 && chosenRole >= kFirstTeamOnlyRole) {
    PostTicker(GB("个人赛不能使用此角色"));
    return;
  }
  // Every press sends the current choice, 0 while none has been made.
  SendRoleChoice(kRoleChoiceSubCode, std::string(1, static_cast<char>(chosenRole)));
  // Only a notice: the choice has been sent by now, and being in this list does not hold it back.
  if (std::find(heldByOthers.begin(), heldByOthers.end(), Format("%u", chosenRole)) != heldByOthers.end())
    PostTicker(GB("此角色已有人使用"));
}

void OpenNpcRoleChoice(bool personal) {
  // A request that comes while a window exists is ignored entirely, including its mode.
  if (zeb_SelectNpcRole != nullptr) return;
  zeb_SelectNpcRole = new Tzeb_SelectNpcRole;
  // Handed to the manager before Open, which asks that same manager to focus it and make it modal.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_SelectNpcRole);
  zeb_SelectNpcRole->Open(personal ? 1 : 0);
}

void FreeNpcRoleChoice() {
  // Deleting null does nothing, and the destructor empties the global, so this may be called
  // repeatedly.
  delete zeb_SelectNpcRole;
}
