// The number lottery ticket window: three fields of 0..31, the money check and message 132.
#include "features/games/lottery_ticket_form.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/games/lottery_gift_form.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/picture_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows a modal window that takes three numbers from 0 to 31 and sends them as one lottery ticket.
// Open keeps the current ticket in this global and focuses its first field. The buy press runs the
// money test, the parsing and the range test in that order, and a failure in any of them leaves
// the window open. Close clears the global first, so the next Open builds a fresh ticket while the
// old one waits to be freed.
TVO_LotteryHandle* VO_LotteryHandle = nullptr;

namespace {

constexpr uint16_t kTicketTextColour = 0xFFE0;
// Two bytes can still spell 32 to 99, so the length limit does not replace the range test in
// BuyClick.
constexpr int32_t kTicketFieldBytes = 2;
constexpr std::array<int32_t, 3> kTicketFieldLeft = {33, 78, 122};

const bool kTicketRegistered =
    RegisterWindowFactory("TVO_LotteryHandle", []() -> Tqo_GrBasic* { return new TVO_LotteryHandle; });

}  // namespace

TVO_LotteryHandle::TVO_LotteryHandle() {
  SetUpPictureWindow(this, 350, 150, 200, 100, "flw001");
  for (size_t i = 0; i < fields.size(); ++i) {
    auto* field = new Tqo_Editor(this);
    field->SetBounds(kTicketFieldLeft[i], 32, 30, 20);
    field->SetTextColor(kTicketTextColour);
    field->caretPicture = FindInterfacePictureId("crt007");
    field->SetAlignment(0);
    field->SetNumeric(false);
    field->SetMaxLength(kTicketFieldBytes);
    field->SetEnabled(true);
    fields[i] = field;
  }
  // Tab goes round the three fields.
  for (size_t i = 0; i < fields.size(); ++i) {
    // The modulo leads field 2 back to field 0. This needs a second loop because field 0 can only
    // capture field 1 once that one has been made.
    Tqo_Editor* next = fields[(i + 1) % fields.size()];
    fields[i]->onTab = [next](TObject*, uint16_t&, TShiftState) {
      if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(next);
    };
  }
  const bool simplified = IsSimplifiedChinese(false);
  buyButton = MakePictureButton(this, false, 39, 70, 48, 20, simplified ? "flw002s" : "flw002");
  buyButton->onPress = [this](TObject*, TShiftState, int32_t) { BuyClick(); };
  closeButton = MakePictureButton(this, false, 95, 70, 48, 20, simplified ? "flw003s" : "flw003");
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { CloseClick(); };
  prompt = new Tqo_FixedLabel(this);
  prompt->Tqo_GrBasic::SetBounds(20, 55, 200, 15);
  prompt->SetCaption(GB("请输入介于0-31数字"));
  prompt->SetTextColor(kTicketTextColour);
  prompt->SetBackColor(0);
}

TVO_LotteryHandle::~TVO_LotteryHandle() {
  // The window factory can make an instance that is not the one in the global; the end of such an
  // instance must leave the global alone.
  if (VO_LotteryHandle == this) VO_LotteryHandle = nullptr;
}

void TVO_LotteryHandle::Open() {
  if (qo_MenuHandler == nullptr) return;
  // One ticket at a time: the effect run again while one is open brings that one forward.
  if (VO_LotteryHandle == nullptr) {
    VO_LotteryHandle = new TVO_LotteryHandle;
    qo_MenuHandler->AddWindow(VO_LotteryHandle);
  }
  VO_LotteryHandle->SetVisible(true);
  qo_MenuHandler->SetModal(true, VO_LotteryHandle);
  qo_MenuHandler->FocusWidget(VO_LotteryHandle->fields[0]);
}

void TVO_LotteryHandle::Close() {
  if (VO_LotteryHandle == this) VO_LotteryHandle = nullptr;
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->RemoveWindow(this);
  SetVisible(false);
  // Close is reached from the press handlers of the window's own buttons, so the window is queued
  // for freeing and not deleted while such a handler is still running.
  qo_MenuHandler->QueueFree(this);
}

void TVO_LotteryHandle::BuyClick() {
  // Without a role the money counts as 0 and the ticket is refused; exactly 300 is enough.
  const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
  if (money < kLeastMoney) {
    PostTicker(GB("钱不够"));
    return;
  }
  std::array<int32_t, 3> numbers{};
  // Text that does not parse ends the purchase without a notice, unlike a number out of range.
  for (size_t i = 0; i < fields.size(); ++i)
    if (!TryTextToInt(fields[i]->Text(), numbers[i])) return;
  // All three numbers are tested before anything is sent, so the casts to one byte below lose
  // nothing.
  for (const int32_t number : numbers) {
    if (number < 0 || number > kHighestNumber) {
      PostTicker(GB("请于每个栏位输入 0 - 31 的数字"));
      return;
    }
  }
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendLotteryTicket(static_cast<uint8_t>(numbers[0]), static_cast<uint8_t>(numbers[1]),
                                    static_cast<uint8_t>(numbers[2]));
  Close();
}

void TVO_LotteryHandle::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void TVO_LotteryHandle::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  manager.SetModal(true, this);
  Paint();
  DrawLotteryText(left - 2, top + 5, kTicketTextColour, 0, 200, 30, GB("请输入介于0-31数字"));
  ClaimWindowArea(manager);
  PaintChildren(manager);
}
