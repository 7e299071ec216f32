// The boarding invitation window: the person pick with the rules of who may come aboard, the guest
// list and its sending off, and the way on to the crew jobs or the sail question.
#include "features/sea/boarding_invitation.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/sea/boat_manager.h"
#include "features/sea/crew_job_window.h"
#include "features/sea/ctrl_boat.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// The window that dialog answers, the armed click and the free functions at the end of the file
// act on. OpenBoardingInvitation sets it, and each user tests it for null because the window may
// be gone by then.
TDox_InvitManGetOnShip* Dox_InvitManGetOnShip = nullptr;

namespace {

// Rows and names are drawn in this blue.
constexpr uint16_t kGuestRowColour = 31;

constexpr uint8_t kInviteSubCode = 13;
constexpr uint8_t kDismissSubCode = 29;
constexpr int32_t kSailQuestionTag = 927;
constexpr int32_t kGuestTop = 80;
constexpr int32_t kGuestPitch = 25;
constexpr uint16_t kInviteLabelColour = 21;
// The pick label: the press takes a wider area than the hover lights.
constexpr TRect kPickPressArea{25, 55, 89, 71};
constexpr TRect kPickHoverArea{25, 55, 73, 71};

// Areas are kept relative to the window. With its corner at (380, 114) the press area becomes
// {405, 169, 469, 185}.
TRect Offset(const TRect& r, int32_t x, int32_t y) {
  return TRect{r.Left + x, r.Top + y, r.Right + x, r.Bottom + y};
}

// Gives 0 for a name the player manager does not know, and callers send nothing for id 0.
int32_t PlayerIdOfName(const std::string& name) {
  const int32_t index = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = index >= 0 ? qo_PlayerManager->GetPlayer(index) : nullptr;
  return player != nullptr ? player->Id : 0;
}

void SendShipCommand(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(subCode, body);
}

// The initializer runs at program start and enters the class under its name. A window made this
// way does not become Dox_InvitManGetOnShip, since only OpenBoardingInvitation assigns that.
const bool kInvitationRegistered = RegisterWindowFactory(
    "TDox_InvitManGetOnShip", []() -> Tqo_GrBasic* { return new TDox_InvitManGetOnShip; });

}  // namespace

TDox_InvitManGetOnShip::TDox_InvitManGetOnShip() {
  SetUpPictureWindow(this, 380, 114, 270, 350, "ash001");
  okButton = MakePictureButton(this, false, 65, 270, 48, 20, "yes001");
  okButton->textColor = 0xFFE0;
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 148, 270, 48, 20, "yes002");
  cancelButton->textColor = 0xFFE0;
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { DismissAll(); };
}

TDox_InvitManGetOnShip::~TDox_InvitManGetOnShip() {
  // Compared first, so that destroying another instance leaves the pointer to the open window
  // alone.
  if (Dox_InvitManGetOnShip == this) Dox_InvitManGetOnShip = nullptr;
}

int32_t TDox_InvitManGetOnShip::GuestRowsOfClass(uint8_t kind) {
  switch (kind) {
    case 2:
    case 7:
      return 1;
    case 3:
      return 3;
    case 4:
      return 4;
    case 5:
    case 6:
      return 6;
    default:
      return 0;
  }
}

// The ship class is read once, here; a change while the window is open shows only after it is
// opened again. Without a boat the class is 0 and there are no numbered rows.
void TDox_InvitManGetOnShip::Open() {
  shipClass = dox_CtrlBoat != nullptr ? dox_CtrlBoat->shipClass : 0;
  guestRows = GuestRowsOfClass(shipClass);
  ShowOpenedWindow(this);
}

void TDox_InvitManGetOnShip::Close() {
  guests.clear();
  CloseOpenedWindow(this, Dox_InvitManGetOnShip);
}

void TDox_InvitManGetOnShip::AddGuest(const std::string& name) {
  guests.push_back(name);
}

// Takes out the first match only, as AddGuest does not filter duplicates. An unknown name changes
// nothing.
void TDox_InvitManGetOnShip::RemoveGuest(const std::string& name) {
  const auto found = std::find(guests.begin(), guests.end(), name);
  if (found != guests.end()) guests.erase(found);
}

// Rows are 16 high at a pitch of 25, so the gaps between them hit no guest. The width is 8 pixels
// per byte: a six-byte name is 48 wide. Heights and offsets must agree with the drawing in
// PaintAndHitTest.
int32_t TDox_InvitManGetOnShip::GuestAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < guests.size(); ++i) {
    const int32_t rowTop = top + kGuestPitch * static_cast<int32_t>(i) + kGuestTop;
    const int32_t nameWidth = 8 * static_cast<int32_t>(guests[i].size());
    if (TRect{left + 45, rowTop, left + 45 + nameWidth, rowTop + 16}.Contains(x, y))
      return static_cast<int32_t>(i);
  }
  return -1;
}

void TDox_InvitManGetOnShip::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (shipClass != kLoneShipClass && Offset(kPickPressArea, left, top).Contains(x, y)) {
    if (qo_Cursor != nullptr) {
      qo_Cursor->SetKind(kPickCursorKind);
      // The click comes later, so the action looks the window up again instead of holding this.
      qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
        if (Dox_InvitManGetOnShip != nullptr) Dox_InvitManGetOnShip->PickPlayerClick();
      });
    }
    // The window is hidden while a person is picked; PickPlayerClick shows it again.
    if (qo_MenuHandler != nullptr)
      qo_MenuHandler->SetWindowVisible(this, false);
    else
      SetVisible(false);
    return;
  }
  const int32_t guest = GuestAt(x, y);
  if (guest < 0 || qo_OKCancelForm == nullptr) return;
  const std::string& name = guests[static_cast<size_t>(guest)];
  // The name travels as the tag, not the row index, because the list can change before the answer
  // arrives.
  qo_OKCancelForm->AskWithText(name, GB("你是否要请") + name + GB("下船？"),
                               [](bool ok, const std::string& tag) {
                                 if (Dox_InvitManGetOnShip != nullptr)
                                   Dox_InvitManGetOnShip->DismissAnswer(ok, tag);
                               });
}

// The first rule that applies picks the ticker message, so a person in a team who also has a pet
// hears only of the team. Merchants and others do not mix: both sides must be merchants or
// neither. An absent own person counts as no merchant.
bool TDox_InvitManGetOnShip::MayInvite(const Tqo_Man& person) {
  const std::string* refusal = nullptr;
  if (person.Team != nullptr) {
    refusal = &GB("此人在组队状态不能上船");
  } else if (person.Pet != nullptr) {
    refusal = &GB("宠物不能带上船");
  } else if (person.SecondCart != nullptr) {
    refusal = &GB("佣兵不能带上船");
  } else if (person.FirstCart != nullptr) {
    refusal = &GB("运镖不能上船");
  } else if (person.Horse != nullptr) {
    refusal = &GB("带马不能上船");
  } else {
    const Tqo_Man* own = OwnPersonOrNull();
    const bool ownMerchant = own != nullptr && IsMerchantRank(own->GetProfession());
    const bool invitedMerchant = IsMerchantRank(person.GetProfession());
    if (ownMerchant && !invitedMerchant) refusal = &GB("只能邀请商人");
    if (!ownMerchant && invitedMerchant) refusal = &GB("不能邀请商人");
  }
  if (refusal == nullptr) return true;
  PostTicker(*refusal);
  return false;
}

// Sends the invitation but does not touch the guest list; a name enters it only through
// AddInvitedGuest. Whatever was clicked, the window comes back.
void TDox_InvitManGetOnShip::PickPlayerClick() {
  const auto* picked =
      dynamic_cast<const Tqo_Man*>(qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr);
  // Leaves out everything that is not a person, the own character and persons missing from the
  // player manager.
  const bool known = picked != nullptr && picked != OwnPersonOrNull() && qo_PlayerManager != nullptr &&
                     qo_PlayerManager->IndexOfId(picked->PersonId) >= 0;
  if (known) {
    const int32_t id = picked->PersonId;
    const int32_t slot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(id) : -1;
    const Tqo_Man* inScene = slot >= 0 ? qo_ManManager->GetMan(slot) : nullptr;
    // The rules need the person's object in the scene. Without one the invitation is sent
    // unchecked.
    if (inScene == nullptr || MayInvite(*inScene)) SendShipCommand(kInviteSubCode, Int32ToLeBytes(id));
  }
  Reshow();
}

// The guest stays listed after the command; the name leaves through RemoveInvitedGuest. The window
// becomes modal again after either answer.
void TDox_InvitManGetOnShip::DismissAnswer(bool ok, const std::string& name) {
  if (ok) {
    if (const int32_t id = PlayerIdOfName(name); id != 0)
      SendShipCommand(kDismissSubCode, Int32ToLeBytes(id));
  }
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

// Unlike DismissAnswer this empties the list at once, including names that found no id. The window
// stays open.
void TDox_InvitManGetOnShip::DismissAll() {
  for (const std::string& name : guests) {
    if (const int32_t id = PlayerIdOfName(name); id != 0)
      SendShipCommand(kDismissSubCode, Int32ToLeBytes(id));
  }
  guests.clear();
}

// With guests the crew jobs come next; an empty list leads to the sail question instead.
void TDox_InvitManGetOnShip::Confirm() {
  if (!guests.empty()) {
    Proceed();
    return;
  }
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(kSailQuestionTag, GB("确定要出海吗？"), [](bool ok, int32_t) {
    if (Dox_InvitManGetOnShip != nullptr) Dox_InvitManGetOnShip->SailAnswer(ok);
  });
}

// The guest list is gone after Close, so anything that needs it has to come before.
void TDox_InvitManGetOnShip::Proceed() {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  Close();
  OpenCrewJobWindow(TDox_AllotWork::kModeBeforeSailing);
}

// Closes on yes and no alike and hands the answer on. After Close only the argument and a global
// are used, none of the window's members.
void TDox_InvitManGetOnShip::SailAnswer(bool ok) {
  Close();
  if (Dox_BoatManager != nullptr) Dox_BoatManager->SailAnswer(ok);
}

void TDox_InvitManGetOnShip::Reshow() {
  ShowOpenedWindow(this);
}

void TDox_InvitManGetOnShip::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(2, left + 86, top + 20, 1, kInviteLabelColour, 0, 300, 24, GB("邀人上船"));
}

void TDox_InvitManGetOnShip::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // While a pick is under way the hidden window neither draws nor claims the mouse.
  if (!visible) return;
  Paint();
  const int32_t mouseX = manager.MouseX();
  const int32_t mouseY = manager.MouseY();
  for (int32_t row = 1; row <= guestRows; ++row)
    SeaText(left + 25, top + kGuestTop + kGuestPitch * (row - 1), kGuestRowColour, 0, 300, 15,
            Format("%d.", row));
  // The same hit test as in MouseDown, so the lit name is the one a press would ask about; -1
  // lights none.
  const int32_t hovered = GuestAt(mouseX, mouseY);
  for (size_t i = 0; i < guests.size(); ++i) {
    const bool lit = static_cast<int32_t>(i) == hovered;
    SeaText(left + 45, top + kGuestTop + kGuestPitch * static_cast<int32_t>(i),
            lit ? 0xFFFF : kGuestRowColour, lit ? kGuestRowColour : 0, 300, 15, guests[i]);
  }
  // This class gets a fixed notice in place of the pick label, matching MouseDown, which ignores
  // the label's area for it.
  if (shipClass == kLoneShipClass) {
    SeaText(left + 25, top + 55, kInviteLabelColour, 0, 300, 15, GB("请独自前往战场"));
  } else {
    const bool lit = Offset(kPickHoverArea, left, top).Contains(mouseX, mouseY);
    SeaText(left + 25, top + 55, lit ? 0xFFFF : kInviteLabelColour, lit ? kGuestRowColour : 0, 300, 15,
            GB("点选玩家"));
  }
  ClaimWindowArea(manager);
  // The buttons come last, since the background picture would otherwise cover them.
  PaintChildren(manager);
}

void OpenBoardingInvitation() {
  // A second call while the window is open does nothing, so its guest list is kept.
  if (Dox_InvitManGetOnShip != nullptr || qo_MenuHandler == nullptr) return;
  Dox_InvitManGetOnShip = new TDox_InvitManGetOnShip;
  qo_MenuHandler->AddWindow(Dox_InvitManGetOnShip);
  Dox_InvitManGetOnShip->Open();
}

void AddInvitedGuest(const std::string& name) {
  if (Dox_InvitManGetOnShip != nullptr) Dox_InvitManGetOnShip->AddGuest(name);
}

void RemoveInvitedGuest(const std::string& name) {
  if (Dox_InvitManGetOnShip != nullptr) Dox_InvitManGetOnShip->RemoveGuest(name);
}

void ReshowBoardingInvitation() {
  if (Dox_InvitManGetOnShip != nullptr) Dox_InvitManGetOnShip->Reshow();
}

void CloseBoardingInvitation() {
  if (Dox_InvitManGetOnShip != nullptr) Dox_InvitManGetOnShip->Close();
}
