// The headquarters piece modules' clicks and the cabinet menu.
#include "features/housing/hq_piece_use.h"

#include <string>

#include "common/format.h"
#include "common/ranges.h"
#include "features/housing/housing_lists.h"
#include "link/msg_sender.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Answers a click on a placed headquarters piece with a question, a server command or a menu,
// chosen by the piece's kind, and looks after the cabinet menu. Cabinet commands go out at once,
// while a rest is sent only after the player accepts the question. The pointer below holds the
// current cabinet menu: OpenHqBoxSelectMenu replaces it, TakeHqBoxSelectMenu detaches it, and the
// destructor clears it only if it still points at the menu being destroyed.
TLir_BoxSelectMenu* Lir_BoxSelectMenu = nullptr;

namespace {

// The tag of the rest question in the shared OK/Cancel box.
constexpr int32_t kHqRestQuestionTag = 1480;

// Registered at program start, as the initialiser of a namespace-scope constant. A menu made
// through this factory is not stored in Lir_BoxSelectMenu.
const bool kBoxSelectMenuRegistered =
    RegisterWindowFactory("TLir_BoxSelectMenu", []() -> Tqo_GrBasic* { return new TLir_BoxSelectMenu; });

void HqSendCabinetUse(bool locked) {
  // The count-and-character constructor is needed for the zero byte: built from a plain literal,
  // the string would end before it and be empty.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendZoneItemCmd(9, 0, std::string(1, locked ? '\x00' : '\x01'));
  // The local state is set without waiting for a server answer.
  if (HousingServices != nullptr) HousingServices->SetHeadquartersCabinetLocked(locked);
}

}  // namespace

void TLir_NPCModule::UsePiece() {
  switch (kind) {
    case 3:
    case 33:
    case 34:
    case 35:
      if (HudServices != nullptr) {
        // The callback captures nothing and ConfirmRest is static, so the answer does not depend
        // on this piece still existing.
        HudServices->AskWithTag(kHqRestQuestionTag, GB("是否要休息？"), [](bool ok, int32_t /*tag*/) {
          if (ok) ConfirmRest();
        });
      }
      return;
    case 72:
    case 80:
      HqSendCabinetUse(true);
      return;
    case 73:
    case 74:
      HqSendCabinetUse(false);
      return;
    default:
      break;
  }
  // The holy-beast menu itself stays shut while its item window or another menu is open.
  if ((Within(kind, 93, 97) || Within(kind, 160, 162)) && GrowthServices != nullptr)
    GrowthServices->OpenHolyBeastMenu(kind);
}

void TLir_NPCModule::ConfirmRest() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(6, 0, 0, std::string());
}

TLir_BoxSelectMenu::TLir_BoxSelectMenu() {
  // The menu's top left corner goes to the pointer, or to (0, 0) without a window manager.
  const int32_t x = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t y = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  SetBounds(x, y, 120, 100);
  backgroundPicture = FindInterfacePictureId("ivt006");
  choiceList = new TLir_ListBox7(this);
  choiceList->SetAutoSize(false);
  choiceList->SetBounds(20, 20, 80, 60);
  choiceList->SetVisible(true);
  // The loop runs over addresses, so the strings GB refers to are not copied.
  for (const std::string* row : {&GB("储存物品"), &GB("领取物品"), &GB("取消")}) choiceList->AddItem(*row);
}

TLir_BoxSelectMenu::~TLir_BoxSelectMenu() {
  // An older menu may be destroyed after a new one has taken the global; the comparison keeps it
  // from clearing the newer pointer.
  if (Lir_BoxSelectMenu == this) Lir_BoxSelectMenu = nullptr;
}

void TLir_BoxSelectMenu::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

bool TLir_BoxSelectMenu::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // The pointer position is made relative to the picture. Over its transparent parts the menu
  // claims no hover, yet the answer is true either way.
  if (InterfacePictureOpaqueAt(backgroundPicture, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}

void OpenHqBoxSelectMenu() {
  if (qo_MenuHandler == nullptr) return;
  if (Lir_BoxSelectMenu != nullptr) {
    // Taking the old menu empties the global before the new one is stored.
    TLir_BoxSelectMenu* old = TakeHqBoxSelectMenu();
    qo_MenuHandler->RemoveWindow(old);
    qo_MenuHandler->QueueFree(old);
  }
  Lir_BoxSelectMenu = new TLir_BoxSelectMenu;
  qo_MenuHandler->AddWindow(Lir_BoxSelectMenu);
  Lir_BoxSelectMenu->SetVisible(true);
}

// Only the pointer changes hands: the menu is still registered with the window manager, so the
// caller removes and frees it, as OpenHqBoxSelectMenu does.
TLir_BoxSelectMenu* TakeHqBoxSelectMenu() {
  TLir_BoxSelectMenu* menu = Lir_BoxSelectMenu;
  Lir_BoxSelectMenu = nullptr;
  return menu;
}
