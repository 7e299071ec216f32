// The composition kind chooser: its kind tables, the rows for a tool, the drop-down list and the OK and
// cancel roads.
#include "features/commerce/composition_kind_chooser.h"

#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/ranges.h"
#include "features/commerce/composition_facts.h"
#include "features/commerce/composition_form.h"
#include "features/commerce/recipe_catalogue.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player pick one kind of item for a tool that makes several, then hands the kind code to
// the composition window. Filling the chooser for a tool fixes the current table, and a row number
// in that table gives both the shown text and the code, so the text tables and the code tables
// must keep the same order. The list and the buttons reach the window through the global pointer
// and do nothing while it is null. Confirming keeps the recipe catalogue for the next window,
// while cancelling frees it and resets the work kind.
TLir_ComChooseForm1* Lir_ComChooseForm1 = nullptr;

namespace {

constexpr int32_t kKindRowHeight = 18;
constexpr int32_t kKindRowsTop = 15;
constexpr int32_t kKindTextLeft = 20;
constexpr uint8_t kWeaponWorkKind = 8;

const bool kKindChooserRegistered =
    RegisterWindowFactory("TLir_ComChooseForm1", []() -> Tqo_GrBasic* { return new TLir_ComChooseForm1; });

constinit const TextTable<0, 6> kWeaponKindTexts{"刀", "剑", "杖", "枪", "鞭", "搏击武器"};
constinit const TextTable<0, 5> kGarmentKindTexts{"帽", "衣", "披风", "护腕", "鞋"};
constinit const TextTable<0, 2> kJewelKindTexts{"戒子", "项炼"};

// The texts of table 0..5.
std::vector<std::string> KindTexts(int32_t table) {
  std::vector<std::string> texts;
  // Tables 3, 4 and 5 are the second sets of garments, weapons and jewels.
  static constexpr int32_t kTextSet[TLir_ComChooseForm1::kTables] = {0, 1, 2, 1, 0, 2};
  // The set picks only the words; the codes still come from the table itself. Table 4 shows the
  // six weapon texts of set 0 but yields the codes 101 to 106, where table 0 yields 11 to 15 and
  // 18.
  switch (kTextSet[table]) {
    case 0:
      for (int32_t i = 0; i < 6; ++i) texts.push_back(kWeaponKindTexts[i]);
      break;
    case 1:
      for (int32_t i = 0; i < 5; ++i) texts.push_back(kGarmentKindTexts[i]);
      break;
    default:
      for (int32_t i = 0; i < 2; ++i) texts.push_back(kJewelKindTexts[i]);
      break;
  }
  return texts;
}

// The kind table of a tool; -1 for a tool without kinds.
int32_t KindTableOfTool(int32_t tool) {
  // The number returned indexes both the text sets and the rows of kindCodes, so a new tool range
  // needs a matching row in each. Tool 45237 gives table 0 and tool 45415 gives table 3.
  if (tool == 41002 || Within(tool, 45236, 45238) || Within(tool, 45291, 45293) || Within(tool, 45343, 45345))
    return 0;
  if (tool == 45006 || Within(tool, 45230, 45232) || Within(tool, 45285, 45287) || Within(tool, 45337, 45339))
    return 1;
  if (Within(tool, 45245, 45247) || Within(tool, 45299, 45301) || Within(tool, 45351, 45353)) return 2;
  if (tool == 45415 || tool == 45435) return 3;
  if (tool == 45417 || tool == 45437) return 4;
  if (tool == 45420 || tool == 45440) return 5;
  return -1;
}

Tqo_Button* ChooserButton(Tqo_Form* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                          const std::string& picture, void (TLir_ComChooseForm1::*press)()) {
  auto* button = new Tqo_Button(owner);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  // The callback captures only the member to call and looks the window up at click time, so a
  // click that arrives after the chooser has been forgotten does nothing.
  button->onClick = [press](TObject*, int32_t) {
    if (Lir_ComChooseForm1 != nullptr) (Lir_ComChooseForm1->*press)();
  };
  return button;
}

std::string Written(const char* name) {
  // Simplified Chinese uses a second picture whose name ends in "s": "ivt003" becomes "ivt003s".
  return IsSimplifiedChinese(false) ? std::string(name) + "s" : std::string(name);
}

}  // namespace

// --- The kind list ---------------------------------------------------------------------------------------

void TLir_ListBox2::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (Lir_ComChooseForm1 == nullptr || !Lir_ComChooseForm1->listOpen) return;
  const TPoint at = ScreenPosition();
  DrawInterfacePicture(picture, at.X, at.Y, true);
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  for (int32_t row = 0; row < Count(); ++row) {
    // The selected row is left out here and drawn after the loop in its own colours, so it shows
    // no hover effect.
    if (row == selected) continue;
    const int32_t x = at.X + kKindTextLeft;
    const int32_t y = at.Y + kKindRowsTop + row * kKindRowHeight;
    // A row reacts only over its own text, not over the full list width. Row 2 starts 15 + 2 * 18
    // = 51 pixels below the list's top and is 18 pixels high.
    const bool hovered = mx >= x && mx < x + FixedPitchWidth(lines[static_cast<size_t>(row)], glyphWidth) &&
                         my >= y && my < y + kKindRowHeight;
    DrawSmallWidgetText(x, y, 1, hovered ? 0xF800 : 0, hovered ? 2016 : 0xF800, 0, kKindRowHeight,
                        lines[static_cast<size_t>(row)]);
  }
  if (selected >= 0 && selected < Count()) {
    DrawSmallWidgetText(at.X + kKindTextLeft, at.Y + kKindRowsTop + selected * kKindRowHeight, 1, 31, 0xFFE0,
                        0, kKindRowHeight, lines[static_cast<size_t>(selected)]);
  }
  HitTest(manager);
}

void TLir_ListBox2::HitTest(Tqo_MenuHandler& manager) {
  if (Lir_ComChooseForm1 == nullptr || !Lir_ComChooseForm1->listOpen) return;
  const TPoint at = ScreenPosition();
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  // The open list lies over parts of the OK and cancel buttons, which is why it must claim nothing
  // while closed. The claimed area spans the full height, including the 15 pixels above the first
  // row.
  if (mx >= at.X + kKindTextLeft && mx < at.X + width && my >= at.Y && my < at.Y + height)
    manager.ClaimHover(this);
}

void TLir_ListBox2::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const TPoint at = ScreenPosition();
  const int32_t dy = y - (at.Y + kKindRowsTop);
  // The test for a negative dy has to come before the division: -5 / 18 truncates to 0 and would
  // pass as the first row. A press 40 pixels below the list's top gives dy 25 and row 1.
  if (x >= at.X + kKindTextLeft && dy >= 0 && dy / kKindRowHeight < Count()) selected = dy / kKindRowHeight;
  // A press that hits no row keeps the earlier selection and chooses it again, which also closes
  // the list. Without an earlier selection nothing happens.
  if (selected >= 0 && Lir_ComChooseForm1 != nullptr) Lir_ComChooseForm1->ChooseRow(selected);
}

// --- The chooser -----------------------------------------------------------------------------------------

TLir_ComChooseForm1::TLir_ComChooseForm1() {
  EnsureRecipeCatalogue();
  framePicture = FindInterfacePictureId("ivt002");
  SetBounds(350, 150, 180, 180);
  captionLabel = new Tqo_Label(this);
  captionLabel->SetBounds(44, 51, 98, 18);
  kindList = new TLir_ListBox2(this);
  kindList->SetAutoSize(false);
  kindList->SetRowHeight(kKindRowHeight);
  kindList->SetBounds(41, 72, 98, 100);
  kindList->picture = FindInterfacePictureId("ivt006");
  okButton = ChooserButton(this, 46, 93, 48, 20, Written("ivt003"), &TLir_ComChooseForm1::OkClick);
  cancelButton = ChooserButton(this, 115, 93, 48, 20, Written("ivt004"), &TLir_ComChooseForm1::CancelClick);
  dropButton = ChooserButton(this, 148, 50, 17, 20, "ivt005", &TLir_ComChooseForm1::ToggleList);
  InitKindCodes();
  visible = false;
}

TLir_ComChooseForm1::~TLir_ComChooseForm1() {
  // The window factory can make an instance that the global does not point to; destroying such a
  // one must leave the global alone.
  if (Lir_ComChooseForm1 == this) Lir_ComChooseForm1 = nullptr;
}

void TLir_ComChooseForm1::InitKindCodes() {
  // Each row lists codes in the order of its texts, so row 1 of table 1 pairs "衣" with 27. Unused
  // places stay 0 and are not reached, because ChooseRow checks the row against the filled list.
  kindCodes = {{{11, 12, 13, 14, 15, 18},
                {25, 27, 20, 22, 26},
                {23, 24},
                {107, 108, 109, 110, 111},
                {101, 102, 103, 104, 105, 106},
                {112, 113}}};
}

void TLir_ComChooseForm1::FillKindsForTool(int32_t tool) {
  kindList->Clear();
  const int32_t table = KindTableOfTool(tool);
  if (table < 0) return;
  tableIndex = static_cast<uint8_t>(table);
  // The first kind is preset together with its caption, so OK works without opening the list: tool
  // 41002 starts with code 11 and "刀".
  kindCode = kindCodes[static_cast<size_t>(table)][0];
  const std::vector<std::string> texts = KindTexts(table);
  for (const std::string& text : texts) kindList->AddItem(text);
  captionLabel->SetCaption(texts.front());
  // Only the two weapon tables set this work kind; the other tables leave it as it was.
  if (table == 0 || table == 4) CompositionFactsOrLive().SetWorkKind(kWeaponWorkKind);
}

void TLir_ComChooseForm1::ChooseRow(int32_t row) {
  if (row < 0 || row >= kindList->Count()) return;
  kindCode = kindCodes[tableIndex][static_cast<size_t>(row)];
  captionLabel->SetCaption(std::string(kindList->Line(row)));
  listOpen = false;
}

void TLir_ComChooseForm1::ToggleList() {
  listOpen = !listOpen;
}

void TLir_ComChooseForm1::Release() {
  CloseOpenedWindow(this, Lir_ComChooseForm1);
}

void TLir_ComChooseForm1::OkClick() {
  // The code is copied first because Release gives this window up for freeing, and the chooser is
  // closed before the composition window opens.
  const uint8_t chosen = kindCode;
  Release();
  OpenCompositionForm(chosen);
}

void TLir_ComChooseForm1::CancelClick() {
  FreeRecipeCatalogue();
  listOpen = false;
  Release();
  // From here on only the shared facts are touched, no member of the released window.
  TCompositionFacts& facts = CompositionFactsOrLive();
  facts.RelinkRememberedQuickBarEntry();
  facts.SetWorkKind(0);
}

void TLir_ComChooseForm1::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
}

void TLir_ComChooseForm1::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Returning before the base call leaves out the whole window, children included, so it can take
  // no hover during the wait.
  if (CompositionFactsOrLive().ToolUsePending()) return;
  Tqo_Form::PaintAndHitTest(manager);
}

bool TLir_ComChooseForm1::ClaimWindowArea(Tqo_MenuHandler& manager) {
  if (InterfacePictureOpaqueAt(framePicture, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}

// --- Openers ---------------------------------------------------------------------------------------------

void OpenCompositionKindChooser(int32_t tool) {
  // Only the window manager can free a chooser once it closes.
  if (qo_MenuHandler == nullptr) return;
  if (Lir_ComChooseForm1 == nullptr) {
    Lir_ComChooseForm1 = new TLir_ComChooseForm1;
    qo_MenuHandler->AddWindow(Lir_ComChooseForm1);
  }
  // An open chooser is refilled for the new tool instead of a second one being made. The filling
  // comes before the queued showing, so the window appears with the right kinds.
  Lir_ComChooseForm1->FillKindsForTool(tool);
  qo_MenuHandler->QueueShow(Lir_ComChooseForm1);
}

bool FreeCompositionKindChooser() {
  // The local copy names the window while the global, passed by reference, is cleared. Unlike
  // cancel, this road does not itself free the catalogue or reset the work kind.
  TLir_ComChooseForm1* chooser = Lir_ComChooseForm1;
  if (chooser == nullptr) return false;
  CloseOpenedWindow(chooser, Lir_ComChooseForm1);
  return true;
}
