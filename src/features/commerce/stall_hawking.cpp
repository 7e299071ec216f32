// The portable stall's hawking lines window: the own stall's five lines edited, each changed one sent.
#include "features/commerce/stall_hawking.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/text_utils.h"
#include "features/commerce/stall_rules.h"
#include "features/commerce/stall_stock_form.h"
#include "hud/account_window_parts.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Copies the role's stored talk lines into editors, and on OK compares each editor with its stored
// line. A line that differs is sent and stored in the same step, without waiting for a reply. Both
// buttons end in CloseForm; only OK writes anything. One class serves both stall kinds: the kind
// selects the global pointer through StallHawkForm and the request sub-code through StallKindOf.
TB_SetHawkString* B_SetHawkString = nullptr;
TK_SetHawkString* K_SetHawkString = nullptr;

namespace {

const bool kStallHawkRegistered =
    RegisterWindowFactory("TB_SetHawkString", []() -> Tqo_GrBasic* { return new TB_SetHawkString(1); }) &&
    RegisterWindowFactory("TK_SetHawkString", []() -> Tqo_GrBasic* { return new TK_SetHawkString(2); });

constexpr uint16_t kStallHawkColour = 21;
// Shared by editors and labels so that they stay aligned: editor tops fall at 80, 125, 170, 215
// and 260, and the last ends at 292, above the buttons at 310.
constexpr int32_t kStallHawkStep = 45;
constinit const TextTable<0, 5> kStallHawkLabels{"第一句：", "第二句：", "第三句：", "第四句：", "第五句："};

}  // namespace

TB_SetHawkString*& StallHawkForm(int32_t kind) {
  return kind == 1 ? B_SetHawkString : K_SetHawkString;
}

TB_SetHawkString* EnsureStallHawkForm(int32_t kind) {
  return EnsureStallWindow(StallHawkForm(kind), kind);
}

// Any number other than 1 becomes 2, the same fallback StallHawkForm uses, so the window and its
// global pointer always agree on the kind.
TB_SetHawkString::TB_SetHawkString(int32_t stallKind) : kind(stallKind == 1 ? 1 : 2) {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(100, 50, 522, 397);
  framePicture_ = FindInterfacePictureId("market01");
  for (int32_t i = 0; i < kLines; ++i) {
    auto* editor = new Tqo_Editor(this);
    editor->SetBounds(200, 80 + kStallHawkStep * i, 198, 32);
    editor->SetMaxLength(kLineBytes);
    editor->pictureId = FindInterfacePictureId("cwugon26");
    editors[static_cast<size_t>(i)] = editor;
  }
  okButton = MakePictureButton<Tqo_Button>(this, 140, 310, 74, 30, "pad020");
  okButton->onClick = [this](TObject*, int32_t) { OnOK(); };
  cancelButton = MakePictureButton<Tqo_Button>(this, 300, 310, 74, 30, "pad021");
  cancelButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

TB_SetHawkString::~TB_SetHawkString() {
  TB_SetHawkString*& global = StallHawkForm(kind);
  // The global is cleared only while it still points here; otherwise a window destroyed late would
  // wipe the pointer to its successor.
  if (global == this) global = nullptr;
}

void TB_SetHawkString::ShowFor(TB_StallInOutItemForm* stockWindow) {
  stock = stockWindow;
  LoadLines();
  OpenModalWindow(*this, editors[0]);
}

void TB_SetHawkString::LoadLines() {
  for (int32_t i = 0; i < kLines; ++i)
    editors[static_cast<size_t>(i)]->SetText(
        qo_Role != nullptr ? qo_Role->Stall.TalkLines[static_cast<size_t>(i)] : std::string());
}

void TB_SetHawkString::OnOK() {
  if (qo_Role != nullptr) {
    TOwnStall& stall = qo_Role->Stall;
    // Counts filled editors, not the position of the last one: texts in the first and third lines
    // alone give 2.
    stall.TalkLineCount = static_cast<int32_t>(std::count_if(
        editors.begin(), editors.end(), [](const Tqo_Editor* e) { return !e->Text().empty(); }));
    for (int32_t i = 0; i < kLines; ++i) {
      const std::string& text = editors[static_cast<size_t>(i)]->Text();
      std::string& line = stall.TalkLines[static_cast<size_t>(i)];
      if (text == line) continue;
      // The request starts with one byte holding the line's number from 1, so "abc" in the third
      // editor goes out as byte 3 and then "abc". An emptied line is sent too, as the number byte
      // alone.
      SendStallRequest(StallKindOf(kind).hawkLine, static_cast<char>(i + 1) + text);
      line = CutToWholeCharacters(text, TOwnStall::kTalkLineBytes);
    }
  }
  CloseForm();
}

void TB_SetHawkString::CloseForm() {
  // Copied to a local because CloseOpenedWindow gives this window up, and its members are not read
  // after that.
  TB_StallInOutItemForm* stockWindow = stock;
  CloseOpenedWindow(this, StallHawkForm(kind));
  if (stockWindow != nullptr && StallStockForm(stockWindow->kind) == stockWindow) stockWindow->MakeModal();
}

void TB_SetHawkString::Paint() {
  DrawInterfacePicture(framePicture_, left, top, true);
  DrawStallText(left + 150, top + 30, 250, 24, kStallHawkColour, GB("《请输入叫卖对话》"), 2);
  for (int32_t i = 0; i < kLines; ++i)
    DrawStallText(left + 120, top + 90 + kStallHawkStep * i, 100, 24, kStallHawkColour, kStallHawkLabels[i]);
}
