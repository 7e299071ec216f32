// The wish editor and the wish reader of the lanterns of scene 2808.
#include "features/growth/storage/wish_windows.h"

#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/growth/wish_lights.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/memo_editors.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// The editor and the reader share one life cycle: the opener builds the window when its global is
// null, hands it to qo_MenuHandler and then calls Open, while Close gives the window and its
// global to CloseOpenedWindow, so a later opening starts with a new window. In the editor, text
// runs from the memo through WishText to Send, which takes the lantern number from
// mav_WhishLightHandler at the moment of sending. The reader keeps just a lantern number and
// fetches the text from that handler on each paint.
Tmav_EditWishMsg* mav_EditWishMsg = nullptr;
Tmav_ReadWishMsg* mav_ReadWishMsg = nullptr;

namespace {

constexpr int32_t kWishEditorLastLine = 6;
constexpr uint16_t kWishReaderInk = 0xFFF2;
constexpr int32_t kWishReaderWrap = 270;
constexpr int32_t kWishReaderLine = 20;

// The constant exists so that the registration runs during static initialisation; its value is not
// read here.
const bool kWishEditorRegistered =
    RegisterWindowFactory("Tmav_EditWishMsg", []() -> Tqo_GrBasic* { return new Tmav_EditWishMsg; });
const bool kWishReaderRegistered =
    RegisterWindowFactory("Tmav_ReadWishMsg", []() -> Tqo_GrBasic* { return new Tmav_ReadWishMsg; });

}  // namespace

// --- The editor ---------------------------------------------------------------------------------------

Tmav_EditWishMsg::Tmav_EditWishMsg() {
  simplified = IsSimplifiedChinese(false);
  SetBorder(0);
  titleHeight = 0;
  SetBounds(214, 209, 353, 217);
  pictureId = FindInterfacePictureId(simplified ? "org016s" : "org016");
  if (simplified) {
    // This set has a single picture, so firstPicture keeps -1 and Paint leaves it out.
    secondPicture = FindInterfacePictureId("wish3");
  } else {
    firstPicture = FindInterfacePictureId("wish1");
    secondPicture = FindInterfacePictureId("wish2");
  }
  okButton = new Tqo_Button(this);
  okButton->SetBounds(154, 169, 48, 20);
  okButton->pictureId = FindInterfacePictureId(simplified ? "org007s" : "org007");
  okButton->onClick = [this](TObject*, int32_t) { Send(); };
  // The memo is the window's child, so that it is drawn, hit and freed with it.
  memo = new TDox_Memo(this);
  memo->SetBounds(49, 57, 252, 100);
  memo->maxRow = kWishEditorLastLine;
  // The memo holds the whole wish: typing stops at its 100 bytes, so nothing is cut on sending.
  memo->textLimit = static_cast<int32_t>(kWishBytes);
  visible = false;
}

Tmav_EditWishMsg::~Tmav_EditWishMsg() {
  // Close clears the global before the queued window is destroyed, so a new editor may already be
  // stored there; the comparison keeps the old one from wiping that pointer.
  if (mav_EditWishMsg == this) mav_EditWishMsg = nullptr;
}

void Tmav_EditWishMsg::Open() {
  ShowOpenedWindow(this);
  // Showing the window comes first, because it takes the focus for the window itself; the memo
  // must get it afterwards for typing to land there.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(memo);
}

std::string Tmav_EditWishMsg::WishText() const {
  std::string text;
  // Line breaks are lost: the lines "ab" and "cd" give "abcd".
  for (const std::string& line : memo->lines) text += line;
  return text;
}

void Tmav_EditWishMsg::Send() {
  const std::string text = WishText();
  // Only a wish of zero bytes is refused; one made of spaces is sent.
  if (text.empty()) {
    PostTicker(GB("你还没许愿啊"));
    return;
  }
  const uint8_t lantern = mav_WhishLightHandler != nullptr ? mav_WhishLightHandler->EditSlot : 0;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWishMessage(lantern, text);
  Close();
}

void Tmav_EditWishMsg::Close() {
  CloseOpenedWindow(this, mav_EditWishMsg);
}

void Tmav_EditWishMsg::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (firstPicture >= 0) DrawInterfacePicture(firstPicture, left + 18, top + 18, true);
  DrawInterfacePicture(secondPicture, left + 98, top + 17, true);
}

void Tmav_EditWishMsg::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The button and the memo come last, so they are drawn over the window's pictures.
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenWishEditor() {
  if (mav_EditWishMsg == nullptr) {
    // Without a window manager nothing is created and the global stays null, so a later call can
    // try again.
    if (qo_MenuHandler == nullptr) return;
    mav_EditWishMsg = new Tmav_EditWishMsg;
    qo_MenuHandler->AddWindow(mav_EditWishMsg);
  }
  // This also runs for an editor that is already open, which keeps the text typed so far.
  mav_EditWishMsg->Open();
}

// --- The reader ---------------------------------------------------------------------------------------

Tmav_ReadWishMsg::Tmav_ReadWishMsg() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(250, 140, 376, 251);
  pictureId = FindInterfacePictureId("Beatify");
  visible = false;
}

Tmav_ReadWishMsg::~Tmav_ReadWishMsg() {
  if (mav_ReadWishMsg == this) mav_ReadWishMsg = nullptr;
}

void Tmav_ReadWishMsg::Open(uint8_t lantern) {
  lanternNumber = lantern;
  ShowOpenedWindow(this);
}

void Tmav_ReadWishMsg::Close() {
  CloseOpenedWindow(this, mav_ReadWishMsg);
}

void Tmav_ReadWishMsg::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // Slots are numbered from 1, so the initial lanternNumber 0 is out of range like any number
  // above kSlots; the reader then shows its picture without text and Slot is not called.
  if (mav_WhishLightHandler == nullptr || lanternNumber < 1 || lanternNumber > Tmav_WhishLightHandler::kSlots)
    return;
  DrawSmallWidgetText(left + 55, top + 40, 1, kWishReaderInk, 0, kWishReaderWrap, kWishReaderLine,
                      mav_WhishLightHandler->Slot(lanternNumber).WishText);
}

void Tmav_ReadWishMsg::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_ReadWishMsg::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  Close();
}

void OpenWishReader(uint8_t lantern) {
  if (mav_ReadWishMsg == nullptr) {
    if (qo_MenuHandler == nullptr) return;
    mav_ReadWishMsg = new Tmav_ReadWishMsg;
    qo_MenuHandler->AddWindow(mav_ReadWishMsg);
  }
  mav_ReadWishMsg->Open(lantern);
}
