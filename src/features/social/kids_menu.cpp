// The child function menu TDox_KidsMenu: its drawing, the entry checks and the twelve commands.
#include "features/social/kids_menu.h"

#include <cstdlib>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/companions/child_manager.h"
#include "features/companions/child_world.h"
#include "features/social/child_menu.h"
#include "hud/account_window_parts.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scene_object.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows twelve child commands in two columns, checks whether the child's state permits the pressed
// one, then opens a further child window, asks for a server list or sends a message. A press runs
// from MouseDown through EntryAt to ChooseEntry, and the entry number is the label's index plus
// one throughout. The menu closes before a command runs, except for renaming, which hides it until
// AnswerName has the text. Handing the child over ends in PickNanny, called by a later click when
// the menu is already gone. Dox_KidsMenu points to the open menu and is null otherwise.
TDox_KidsMenu* Dox_KidsMenu = nullptr;

namespace {

const bool kKidsMenuRegistered =
    RegisterWindowFactory("TDox_KidsMenu", []() -> Tqo_GrBasic* { return new TDox_KidsMenu; });

constexpr uint16_t kKidsTitleColour = 0xFFE0;
constexpr uint16_t kKidsLabelColour = 0x07FF;
constexpr uint16_t kKidsOutlineColour = 0x001F;
constexpr int32_t kKidsLabelLine = 16;
constexpr int32_t kKidsTargetCursor = 6;
// The server lists the menu shows in the general list window.
constexpr int32_t kKidsListKind = 255;
constexpr int32_t kKidsBuyList = 111;
constexpr int32_t kKidsSkillList = 112;
constexpr int32_t kKidsAssistList = 113;

// Child states of the menu's checks: busy on an errand or a route, and working a skill.
constexpr uint8_t kKidsLastBusyState = 6;

// By label these are the status, the equipment, the name and the skill list.
bool KidsEntryAllowedWhileCarried(int32_t entry) {
  return entry == 1 || entry == 2 || entry == 6 || entry == 7;
}

// Equipping, selling, putting in, buying, taking out and changing the nanny. Entry 2 stands in
// both sets: it is allowed while the child is carried, but still needs an idle child.
bool KidsEntryNeedsIdleChild(int32_t entry) {
  return entry == 2 || entry == 3 || entry == 5 || entry == 8 || entry == 11 || entry == 12;
}

// Null without a manager or without a child. The callers then treat the child as neither carried
// nor busy.
const TDox_ChildMan* KidsOwnChild() {
  return Dox_ChildManager != nullptr ? Dox_ChildManager->OwnChild : nullptr;
}

// The child rides along with its parent (in a carriage or aboard).
bool KidsChildCarried() {
  const TDox_ChildMan* child = KidsOwnChild();
  return child != nullptr && (child->CarriageId != 0 || child->Sailing != 0);
}

void KidsSendChildCmd(uint8_t subCode, const std::string& fields) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChildCmd(subCode, fields);
}

void KidsShowServerList(int32_t value) {
  if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(kKidsListKind, value, {});
}

// The carried items are compacted before the window opens, so the order matters; without a child
// manager the window opens all the same.
void KidsCompactThenOpen(uint8_t kind) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->CompactCarriedItems();
  OpenChildMenu(kind);
}

// A text in `colour` with a one-pixel rim of `rim` around each glyph.
void DrawOutlinedText(int32_t x, int32_t y, uint16_t colour, uint16_t rim, const std::string& text) {
  static constexpr int32_t kRim[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& step : kRim)
    DrawSmallWidgetText(x + step[0], y + step[1], 1, rim, 0, 200, kKidsLabelLine, text);
  // Drawn last, so that the text covers the four shifted copies that form its rim.
  DrawSmallWidgetText(x, y, 1, colour, 0, 200, kKidsLabelLine, text);
}

// Whether two map points lie within `reach` pixels: the truncated length of (dx, dy) is at most reach.
bool KidsWithinReach(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t reach) {
  // Widened to 64 bits before subtracting, since the difference of two 32-bit coordinates can
  // overflow 32 bits.
  const int64_t dx = std::abs(int64_t{x1} - x2);
  const int64_t dy = std::abs(int64_t{y1} - y2);
  // Also bounds both distances by reach, so the squares below fit into 64 bits.
  if (dx > reach || dy > reach) return false;
  // A truncated length of at most reach means a true length below reach + 1, which can be compared
  // in squares without a root. With reach 5, (5, 3) gives 34 < 36 and is inside, while (5, 4)
  // gives 41 and is outside.
  const int64_t limit = int64_t{reach} + 1;
  return dx * dx + dy * dy < limit * limit;
}

}  // namespace

TDox_KidsMenu::TDox_KidsMenu() {
  SetUpPictureWindow(this, 280, 65, 317, 449, "lote04");
  titlePicture = FindInterfacePictureId("Life01");
  buttonPicture = FindInterfacePictureId("Child01");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 289, 12, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
}

TDox_KidsMenu::~TDox_KidsMenu() {
  if (Dox_KidsMenu == this) Dox_KidsMenu = nullptr;
}

void TDox_KidsMenu::Show() {
  // The order fixes the entry numbers used by ChooseEntry and both entry checks, so moving a label
  // means changing them too. Before Show the list is empty and no label is drawn.
  labels = {GB("小孩状况"), GB("装备物品"), GB("贩卖物品"), GB("练习技能"), GB("放置物品"), GB("更改名字"),
            GB("技能列表"), GB("购买物品"), GB("战斗辅助"), GB("保留资源"), GB("取出物品"), GB("更换保姆")};
  ShowOpenedWindow(this);
}

void TDox_KidsMenu::Close() {
  CloseOpenedWindow(this, Dox_KidsMenu);
}

// Takes a point relative to the window. Both edges of a button count as inside. Numbers run down
// the left column first: the third button there is 3, the one beside it 3 + kRows, and 0 means no
// button.
int32_t TDox_KidsMenu::EntryAt(int32_t x, int32_t y) {
  for (int32_t column = 0; column < 2; ++column) {
    const int32_t columnLeft = column == 0 ? kLeftColumn : kRightColumn;
    if (x < columnLeft || x > columnLeft + kButtonWidth) continue;
    for (int32_t row = 0; row < kRows; ++row) {
      const int32_t rowTop = kFirstRowTop + kRowPitch * row;
      if (y >= rowTop && y <= rowTop + kButtonHeight) return row + 1 + kRows * column;
    }
  }
  return 0;
}

void TDox_KidsMenu::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t entry = EntryAt(x - left, y - top);
  if (entry != 0) ChooseEntry(entry);
}

void TDox_KidsMenu::ChooseEntry(int32_t entry) {
  // Checked before the child's state, so a carried child or the restricted scene gives this notice
  // even when the child is busy as well.
  if ((KidsChildCarried() || ChildCurrentScene() == kRestrictedScene) &&
      !KidsEntryAllowedWhileCarried(entry)) {
    PostTicker(GB("目前状态，无法使用此指令"));
    Close();
    return;
  }
  const TDox_ChildMan* child = KidsOwnChild();
  // Without a child the state counts as idle, so the check below lets every entry pass.
  const uint8_t state = child != nullptr ? child->State : kChildIdle;
  if (KidsEntryNeedsIdleChild(entry) && state != kChildIdle) {
    if (state <= kKidsLastBusyState) PostTicker(GB("目前状态，无法使用此指令"));
    if (state == kChildStoppedWork) PostTicker(GB("请先停止小孩做技能状态"));
    // Only states up to kChildStoppedWork end the command here; a higher one goes on to the
    // switch.
    if (state <= kChildStoppedWork) {
      Close();
      return;
    }
  }
  // Closing frees the menu, so the entries other than 6 may use only locals, globals and static
  // functions from here on.
  if (entry != 6) Close();
  switch (entry) {
    case 1:
      OpenChildMenu(kChildMenuStatus);
      break;
    case 2:
      KidsCompactThenOpen(kChildMenuEquipment);
      break;
    case 3:
      KidsCompactThenOpen(kChildMenuSellingTrip);
      break;
    case 4:
      KidsShowServerList(kKidsSkillList);
      break;
    case 5:
      OpenChildMenu(kChildMenuPutOn);
      break;
    case 6:
      // Hidden but kept until the answer closes it; with no prompt to ask, it closes at once.
      if (qo_TextInputForm == nullptr) {
        Close();
        break;
      }
      SetVisible(false);
      // Captures no pointer: the menu is looked up when the answer arrives, and an answer after
      // its end is dropped.
      qo_TextInputForm->AskText(GB("请输入小孩的名字"), [](bool ok, const std::string& text) {
        if (Dox_KidsMenu != nullptr) Dox_KidsMenu->AnswerName(ok, text);
      });
      break;
    case 7:
      KidsSendChildCmd(kAskChildStatus, {});
      break;
    case 8:
      KidsShowServerList(kKidsBuyList);
      break;
    case 9:
      KidsShowServerList(kKidsAssistList);
      break;
    case 10:
      OpenChildMenu(kChildMenuKeptResources);
      break;
    case 11:
      KidsCompactThenOpen(kChildMenuTakeOff);
      break;
    case 12:
      if (qo_Cursor != nullptr) {
        qo_Cursor->SetKind(kKidsTargetCursor);
        // Runs at a later click, after this menu has closed, and so calls a function that needs no
        // window.
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) { PickNanny(); });
      }
      break;
    default:
      break;
  }
}

// A cancelled or empty answer sends nothing and shows no notice, an unsuitable text only posts
// one. The menu closes in each case, because ChooseEntry left it hidden and waiting.
void TDox_KidsMenu::AnswerName(bool ok, const std::string& text) {
  if (ok && !text.empty()) {
    if (IsValidNameText(text))
      KidsSendChildCmd(kRenameChild, text);
    else
      PostTicker(GB("请输入适当的文字"));
  }
  Close();
}

void TDox_KidsMenu::PickNanny() {
  // The target is whatever lies under the mouse at the moment of the click; anything but a person
  // ends the choice without a notice.
  TObject* object = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  if (object == nullptr || !IsSceneKind(object, TSceneObjectKind::Person)) return;
  const auto* person = dynamic_cast<const Tqo_Man*>(AsSceneObject(object));
  if (person == nullptr) return;
  const int32_t id = person->PersonId;
  // Checked before the distance, so a stranger far away gets the spouse notice and not the
  // distance one.
  if (qo_Role == nullptr || id != qo_Role->Spouse) {
    PostTicker(GB("对方不是你的配偶"));
    return;
  }
  const Tqo_Man* own = qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
  if (own == nullptr) return;
  if (!KidsWithinReach(person->X, person->Y, own->X, own->Y, kNannyReach)) {
    PostTicker(GB("距离太远"));
    return;
  }
  // The id goes out as four bytes, lowest first: 258 becomes 2, 1, 0, 0.
  KidsSendChildCmd(kHandToSpouse, Int32ToLeBytes(id));
  if (qo_CommandForm != nullptr) qo_CommandForm->targetId = id;
}

void TDox_KidsMenu::Paint() {
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, width, 350}, true);
  DrawInterfacePicturePart(pictureId, left, top + 350, TRect{0, 399, width, 449}, true);
  // The title bar is likewise joined from a 150-pixel piece and the 23 pixels that start at source
  // x 300.
  DrawInterfacePicturePart(titlePicture, left + 69, top + 27, TRect{0, 0, 150, 34}, true);
  DrawInterfacePicturePart(titlePicture, left + 219, top + 27, TRect{300, 0, 323, 34}, true);
  DrawSmallWidgetText(left + 112, top + 37, 1, kKidsTitleColour, 0, 200, kKidsLabelLine, GB("小孩功能表"));
  for (int32_t row = 0; row < kRows; ++row) {
    DrawInterfacePicture(buttonPicture, left + kLeftColumn, top + kFirstRowTop + kRowPitch * row, true);
    DrawInterfacePicture(buttonPicture, left + kRightColumn, top + kFirstRowTop + kRowPitch * row, true);
  }
}

void TDox_KidsMenu::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // While the name question is open the menu is hidden; leaving here means it neither draws nor
  // claims its area.
  if (!visible) return;
  Paint();
  const int32_t hovered = EntryAt(manager.MouseX() - left, manager.MouseY() - top);
  for (size_t i = 0; i < labels.size(); ++i) {
    const auto entry = static_cast<int32_t>(i) + 1;
    // Reverses EntryAt: entry kRows + 3 gives row 2 of the right column. The label then sits 16
    // pixels right of and 13 below the button's corner.
    const int32_t row = (entry - 1) % kRows;
    const int32_t x = left + (entry <= kRows ? kLeftColumn : kRightColumn) + 16;
    const int32_t y = top + kFirstRowTop + kRowPitch * row + 13;
    if (entry == hovered)
      DrawOutlinedText(x, y, kKidsLabelColour, kKidsOutlineColour, labels[i]);
    else
      DrawSmallWidgetText(x, y, 1, kKidsLabelColour, 0, 200, kKidsLabelLine, labels[i]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenKidsMenu() {
  // A menu that is open, or hidden behind the name question, is left as it is, so two never exist
  // through this call.
  if (Dox_KidsMenu != nullptr) return;
  if (auto* menu = MakeOpenedWindow(Dox_KidsMenu)) menu->Show();
}
