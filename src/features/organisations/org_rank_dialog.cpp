// The rank and title dialog and its rank pop-up: the two layouts, the answer text and the pick of a
// rank row.
#include "features/organisations/org_rank_dialog.h"

#include <utility>

#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Asks for a member's name together with a title or a rank and returns both as one text.
// OpenOrgRankDialog sets the mode first and then shows the dialog, since showing reads the mode to
// decide on the pop-up button. In mode 2 that button opens a separate list window, whose click
// writes the rank into the second editor. OK and Cancel both end in Finish, which closes the
// dialog and calls the answer method at most once; Close drops the method. Dialog and list point
// at each other, so each destructor clears the other's pointer.
Tqo_OrgRankForm* qo_OrgRankForm = nullptr;

namespace {

constexpr int32_t kRankPopRowLeft = 12;
constexpr int32_t kRankPopRowRight = 76;
constexpr int32_t kRankPopRowTop = 8;
constexpr int32_t kRankPopRowPitch = 18;
// A click counts on 11 pixels of a row but the highlight on 20. At 27 pixels below the top, rows 0
// (8 to 27) and 1 (26 to 45) both light up, while a click picks row 1 (26 to 36).
constexpr int32_t kRankPopClickHeight = 11;
constexpr int32_t kRankPopHoverHeight = 20;
constexpr int32_t kRankPopFirstRank = 2;
constexpr uint16_t kRankPopHoverText = 0x07E0;
constexpr uint16_t kRankPopHoverBack = 0xF800;
constexpr uint16_t kRankPopText = 0x0841;
constexpr char kRankDialogSeparator[] = "@#@";

const bool kOrgRankFormRegistered =
    RegisterWindowFactory("Tqo_OrgRankForm", []() -> Tqo_GrBasic* { return new Tqo_OrgRankForm; });
const bool kRankPopRegistered =
    RegisterWindowFactory("Tqo_RankPop", []() -> Tqo_GrBasic* { return new Tqo_RankPop; });

const char* SimplifiedPair(bool simplified, const char* simplifiedName, const char* plainName) {
  return simplified ? simplifiedName : plainName;
}

Tqo_Editor* RankDialogEditor(Tqo_Form* owner, int32_t x, int32_t width) {
  auto* editor = new Tqo_Editor(owner);
  editor->SetBounds(x, 81, width, 17);
  editor->caretPicture = FindInterfacePictureId("crt002");
  editor->SetTextColor(0xFFFF);
  return editor;
}

}  // namespace

// --- Tqo_RankPop -----------------------------------------------------------------------------------

Tqo_RankPop::Tqo_RankPop() {
  SetUpPictureWindow(this, 440, 280, 122, 122, "org009");
  tag = 5;
}

// Tells the dialog that its list is gone, so the dialog's destructor does not delete it a second
// time.
Tqo_RankPop::~Tqo_RankPop() {
  if (owner != nullptr && owner->rankPop == this) owner->rankPop = nullptr;
}

int32_t Tqo_RankPop::RowAt(int32_t x, int32_t y) const {
  if (x < left + kRankPopRowLeft || x >= left + kRankPopRowRight) return -1;
  for (int32_t row = 0; row < kRows; ++row) {
    const int32_t rowTop = top + kRankPopRowTop + kRankPopRowPitch * row;
    if (y >= rowTop && y < rowTop + kRankPopClickHeight) return row;
  }
  return -1;
}

void Tqo_RankPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  DrawInterfacePicture(pictureId, left, top, false);
  // Built at the first painting and kept. The order must match the rows, as row 0 stands for rank
  // 2 and row 3 for rank 5.
  static const std::array<std::string, kRows> kRankNames = {GB("第二位阶"), GB("第三位阶"), GB("第四位阶"),
                                                            GB("第五位阶")};
  for (int32_t row = 0; row < kRows; ++row) {
    const int32_t x = left + kRankPopRowLeft;
    const int32_t y = top + kRankPopRowTop + kRankPopRowPitch * row;
    // Each row tests its own rectangle: the taller hover rectangles overlap the next row's top.
    const int32_t mx = manager.MouseX();
    const int32_t my = manager.MouseY();
    const bool hovered = mx >= x && mx < left + kRankPopRowRight && my >= y && my < y + kRankPopHoverHeight;
    DrawSmallWidgetText(x, y, hovered ? 0 : 1, hovered ? kRankPopHoverText : kRankPopText,
                        hovered ? kRankPopHoverBack : 0, 64, 15, kRankNames[static_cast<size_t>(row)]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tqo_RankPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // Turns the row into a rank: row 2 becomes 4, and "4" replaces the text of the second editor.
  tag = row + kRankPopFirstRank;
  if (qo_OrgRankForm != nullptr) qo_OrgRankForm->secondEditor->SetText(Format("%d", tag));
}

// --- Tqo_OrgRankForm -------------------------------------------------------------------------------

Tqo_OrgRankForm::Tqo_OrgRankForm() {
  const bool simplified = IsSimplifiedChinese(false);
  SetUpPictureWindow(this, 220, 180, 352, 160, SimplifiedPair(simplified, "org013s", "org013"));
  // Both backgrounds are looked up once here, so SetMode only has to swap the picture id.
  backgroundMode1 = pictureId;
  backgroundMode2 = FindInterfacePictureId(SimplifiedPair(simplified, "org012s", "org012"));
  nameEditor = RankDialogEditor(this, 39, 147);
  nameEditor->SetMaxLength(kNameBytes);
  nameEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { NameEnter(); };
  secondEditor = RankDialogEditor(this, 226, 87);
  secondEditor->SetMaxLength(kTitleBytes);
  secondEditor->SetText("5");
  okButton = MakePictureButton(this, true, 117, 117, 48, 20, SimplifiedPair(simplified, "org007s", "org007"));
  okButton->onPress = [this](TObject*, TShiftState, int32_t) {
    // The mode is read at the time of the press, so one handler serves both layouts even after
    // SetMode has changed them.
    if (mode == 2) {
      ChangeRankOk();
    } else {
      TitleOk();
    }
  };
  cancelButton =
      MakePictureButton(this, true, 186, 117, 48, 20, SimplifiedPair(simplified, "org008s", "org008"));
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { CancelClick(); };
  // The list is a window of its own, registered with the menu handler, and not a child of the
  // dialog. The dialog therefore has to remove and delete it in its destructor.
  rankPop = new Tqo_RankPop;
  rankPop->owner = this;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(rankPop);
  SetWindowOwner(rankPop, this);
}

Tqo_OrgRankForm::~Tqo_OrgRankForm() {
  if (rankPop != nullptr) {
    // The order matters: with the owner cleared, the list's destructor does not reach back into
    // this dialog, and the list leaves the menu handler before its memory goes.
    rankPop->owner = nullptr;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(rankPop);
    delete rankPop;
  }
  if (qo_OrgRankForm == this) qo_OrgRankForm = nullptr;
}

void Tqo_OrgRankForm::SetMode(int32_t newMode) {
  // Any value other than 2 means mode 1, the title layout.
  mode = newMode == 2 ? 2 : 1;
  const bool rankMode = mode == 2;
  pictureId = rankMode ? backgroundMode2 : backgroundMode1;
  // One character is enough for a rank, as the list offers 2 to 5; a title may use the full
  // length.
  secondEditor->SetMaxLength(rankMode ? 1 : kTitleBytes);
  okButton->SetLeft(rankMode ? 137 : 117);
  cancelButton->SetLeft(rankMode ? 206 : 186);
  // The button is made at the first change to mode 2 and reused afterwards, so repeated calls do
  // not add more. In mode 1 it may not exist at all, hence the null tests.
  if (rankMode && rankPopButton == nullptr) {
    rankPopButton = MakePictureButton(this, false, 320, 80, 16, 20, "org010");
    rankPopButton->onPress = [this](TObject*, TShiftState, int32_t) { ShowRankPop(); };
  }
  if (rankPopButton != nullptr) rankPopButton->SetVisible(rankMode && visible);
}

void Tqo_OrgRankForm::ShowWithCallback(TAnswer answerMethod) {
  for (Tqo_Editor* editor : {nameEditor, secondEditor}) {
    editor->SetAlignment(0);
    editor->SetNumeric(false);
    editor->Clear();
  }
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(nameEditor);
    qo_MenuHandler->SetModal(true, this);
  }
  SetVisible(true);
  // Showing the dialog shows every child: the pop-up button stays to mode 2.
  if (rankPopButton != nullptr) rankPopButton->SetVisible(mode == 2);
  answer = std::move(answerMethod);
}

// The byte count of the trimmed name comes first because nothing separates the name from the
// second text: name "abc" and rank "4" give "3@#@abc4". Counting before trimming would put the
// split in the wrong place. An empty name is not refused and gives "0@#@4".
std::string Tqo_OrgRankForm::AnswerText() const {
  const std::string name = TrimBlanks(nameEditor->Text());
  return Format("%zu", name.size()) + kRankDialogSeparator + name + TrimBlanks(secondEditor->Text());
}

// Enter in the name only moves on to the second editor; it does not confirm the dialog.
void Tqo_OrgRankForm::NameEnter() {
  if (nameEditor->focused && qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(secondEditor);
}

// Empties the member before closing, so a second press during the closing calls nothing. The text
// is passed in ready-made, which means the editors are read before the window is closed.
void Tqo_OrgRankForm::Finish(bool ok, const std::string& text) {
  TAnswer method = std::move(answer);
  answer = nullptr;
  // The dialog is only queued for freeing: it lives on through the answer.
  CloseOpenedWindow(this, qo_OrgRankForm);
  if (method) method(ok, text);
}

void Tqo_OrgRankForm::TitleOk() {
  Finish(true, AnswerText());
}

// The rank answer frees the dialog as the title answer does (a dialog only hidden by its OK button
// would stay registered until the program ends, one more with every opening).
void Tqo_OrgRankForm::ChangeRankOk() {
  Finish(true, AnswerText());
}

// The answer method is still called, with false and an empty text, so the caller learns of the
// refusal.
void Tqo_OrgRankForm::CancelClick() {
  Finish(false, {});
}

void Tqo_OrgRankForm::Close() {
  answer = nullptr;
  CloseOpenedWindow(this, qo_OrgRankForm);
}

void Tqo_OrgRankForm::ShowRankPop() {
  ShowPopupAt(rankPop, 0, 0);
}

void Tqo_OrgRankForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void OpenOrgRankDialog(int32_t mode, Tqo_OrgRankForm::TAnswer answer) {
  Tqo_OrgRankForm* dialog = MakeOpenedWindow(qo_OrgRankForm);
  // Without a window the answer method is discarded and never called.
  if (dialog == nullptr) return;
  dialog->SetMode(mode);
  dialog->ShowWithCallback(std::move(answer));
}
