// The safe-box code window: its layout, the explanation of each mode, the requests 153/36, 38 and 44
// carrying the typed code, and the wiping of that code.
#include "features/growth/storage/apply_strong_box.h"

#include <array>

#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/store_lists.h"
#include "hud/account_window_parts.h"
#include "hud/list_form.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

Tmav_ApplyStrongBox* mav_ApplyStrongBox = nullptr;

namespace {

const bool kStrongBoxRegistered =
    RegisterWindowFactory("Tmav_ApplyStrongBox", []() -> Tqo_GrBasic* { return new Tmav_ApplyStrongBox; });

constexpr uint16_t kStrongBoxTextColour = 0x001F;
constexpr int32_t kStrongBoxLineHeight = 20;
// The withdrawal notice is at most this many bytes.
constexpr size_t kStrongBoxNoticeBytes = 33;

// The explanation of each mode: its text and place from the window's top-left, and its wrap width.
struct TStrongBoxText {
  const char* text;
  int32_t x;
  int32_t y;
  int32_t wrap;
};
constexpr std::array<TStrongBoxText, 4> kStrongBoxTexts{{
    {"申请保险箱需要300万 月租费1万 每次使用还要收手续费 若要申请请输入暗码", 12, 14, 210},
    {"提领物品请输入暗码", 22, 36, 210},
    {"提领物品请输入暗码", 22, 36, 210},
    {"不续租保险箱,请输入保险箱暗码", 42, 18, 160},
}};

// The notice of a one-piece withdrawal, waiting for the server's answer that brings the piece.
std::string strongBoxPendingNotice;

// The chosen safe-box entry (1-based in the store lists); null when it names none.
const TStoreEntry* ChosenSafeBoxEntry() {
  const int32_t chosen = StoreLists.SafeBoxEntry;
  if (chosen < 1 || static_cast<size_t>(chosen) > StoreLists.SafeBox.size()) return nullptr;
  return &StoreLists.SafeBox[static_cast<size_t>(chosen - 1)];
}

Tqo_Button* StrongBoxButton(Tmav_ApplyStrongBox* window, int32_t left, const char* picture) {
  const std::string name = std::string(picture) + (IsSimplifiedChinese(false) ? "s" : "");
  auto* button = MakePictureButton<Tqo_Button>(window, left, 110, 48, 20, name);
  button->SetVisible(true);
  return button;
}

}  // namespace

Tmav_ApplyStrongBox::Tmav_ApplyStrongBox() {
  SetBounds(300, 200, 238, 150);
  SetBorder(8);
  framePicture = FindInterfacePictureId("add006");
  codeEditor = MakeAccountEditor<Tqo_PasswdEditor>(this, 43, 71, 140, kMostCodeBytes, "yes003");
  codeEditor->SetVisible(true);
  codeEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { EnterPressed(); };
  okButton = StrongBoxButton(this, 45, "flw002");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = StrongBoxButton(this, 127, "flw003");
  cancelButton->onClick = [this](TObject*, int32_t) { Close(); };
}

Tmav_ApplyStrongBox::~Tmav_ApplyStrongBox() {
  WipeEditor(*codeEditor);
  if (mav_ApplyStrongBox == this) mav_ApplyStrongBox = nullptr;
}

void Tmav_ApplyStrongBox::OpenWithMode(uint8_t newMode) {
  mode = newMode;
  SetVisible(true);
  OpenModalWindow(*this, codeEditor);
}

void Tmav_ApplyStrongBox::Confirm() {
  std::string code = codeEditor->Text();
  TWipeOnExit wipeCode(code);
  strongBoxPendingNotice.clear();
  if (qo_MsgSender != nullptr) {
    const TStoreEntry* entry = ChosenSafeBoxEntry();
    switch (mode) {
      case kApplyMode:
        qo_MsgSender->SendStrongBoxApply(code);
        break;
      case kTakeOneMode:
        if (entry == nullptr) break;
        // Kept for the server's answer (185/38), not posted here: the server checks the code, and a
        // notice posted with the request would tell a wrong code as a withdrawal ("已成功提领出:" before
        // "保险箱暗码错误,无法提领"). PostWithdrawnNotice tells it once the piece has come out.
        strongBoxPendingNotice =
            CutToWholeCharacters(GB("已成功提领出:") + entry->name, kStrongBoxNoticeBytes);
        qo_MsgSender->SendStrongBoxTake(code, entry->item, entry->word, entry->slot, 1);
        break;
      case kTakeNumberMode: {
        // The count travels in one byte: a number outside 1..255 is not sent.
        const int32_t amount = StoreLists.SafeBoxAmount;
        if (entry == nullptr || amount < 1 || amount > TGrowthServices::kMostStoredPieces) break;
        qo_MsgSender->SendStrongBoxTake(code, entry->item, entry->word, entry->slot,
                                        static_cast<uint8_t>(amount));
        break;
      }
      case kEndRentMode:
        qo_MsgSender->SendStrongBoxApply44(code);
        break;
      default:
        break;
    }
  }
  WipeText(code);
  Close();
}

void Tmav_ApplyStrongBox::Close() {
  const uint8_t closedMode = mode;
  WipeEditor(*codeEditor);
  CloseOpenedWindow(this, mav_ApplyStrongBox);
  if (closedMode != kTakeOneMode || Dox_Form == nullptr || !Dox_Form->Showing) return;
  ReturnModalityToList(*Dox_Form);
  Dox_Form->HighlightHover = true;
}

void Tmav_ApplyStrongBox::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
  if (mode >= kStrongBoxTexts.size()) return;
  const TStrongBoxText& text = kStrongBoxTexts[mode];
  DrawSmallWidgetText(left + text.x, top + text.y, 1, kStrongBoxTextColour, 0, text.wrap,
                      kStrongBoxLineHeight, Utf8ToGb(text.text));
}

void OpenApplyStrongBox(uint8_t mode) {
  if (mav_ApplyStrongBox == nullptr) {
    if (qo_MenuHandler == nullptr) return;
    mav_ApplyStrongBox = new Tmav_ApplyStrongBox;
    qo_MenuHandler->AddWindow(mav_ApplyStrongBox);
  }
  mav_ApplyStrongBox->OpenWithMode(mode);
}

void PostWithdrawnNotice() {
  if (strongBoxPendingNotice.empty()) return;
  PostTicker(strongBoxPendingNotice);
  strongBoxPendingNotice.clear();
}
