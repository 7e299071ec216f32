// The skill deletion window, its check list and its level picker.
#include "features/growth/lifeskills/skill_deletion.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "features/character/password_forms.h"
#include "hud/dialog_buttons.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player mark life skills, advanced skills or arts for deletion and passes the marks on
// to a confirmation. One check list serves both tabs and is refilled on each switch; its marks go
// by row index, so the rows must stay in step with advancedIndexes and artIds. Selecting a life
// skill calls RowSelected, which opens the level picker; the picker writes its choice back into
// the mark and shows this window again. ConfirmDelete then turns the marks into deletionList and
// advancedEntries and opens the confirmation. The mode field tells these steps which tab is active
// or whether a deletion is under way.
TVO_DelSKillForm* VO_DelSKillForm = nullptr;
Tmav_PickSkillPtForm* mav_PickSkillPtForm = nullptr;

namespace {

constexpr int32_t kDelSkillNameGap = 25;
// The level starts at this byte column on the art tab, whatever the length of a name of up to 30
// bytes.
constexpr int32_t kDelSkillArtColumn = 31;
constexpr int32_t kDelSkillTextLeft = 30;
constexpr int32_t kDelSkillHitLeft = 20;
constexpr int32_t kDelSkillHitRight = 300;
constexpr int32_t kDelSkillRowsTop = 10;
constexpr uint16_t kDelSkillListColour = 0x31E0;
constexpr uint16_t kDelSkillPickColour = 0x001F;
constexpr uint16_t kDelSkillHoverColour = 0xF800;
constexpr int32_t kDelSkillOptions = 10;

const bool kDelSkillRegistered =
    RegisterWindowFactory("TVO_DelSKillForm", []() -> Tqo_GrBasic* { return new TVO_DelSKillForm; });
const bool kPickSkillRegistered =
    RegisterWindowFactory("Tmav_PickSkillPtForm", []() -> Tqo_GrBasic* { return new Tmav_PickSkillPtForm; });

const char* DelSkillPicture(const char* plain, const char* simplified) {
  return IsSimplifiedChinese(false) ? simplified : plain;
}

// The index must be 0 to 10 and is not checked. The order is that of the role's LifeSkills, and
// ConfirmDelete writes the same row number into the deletion list, so reordering the names would
// label the wrong skill.
const std::string& DelSkillLifeRowName(int32_t index) {
  static const std::array<const std::string*, 11> names = {
      &GB("伐木技能"), &GB("工匠技能"), &GB("织布技能"), &GB("裁缝技能"), &GB("猎人技能"), &GB("采矿技能"),
      &GB("打铁技能"), &GB("铸剑技能"), &GB("农夫技能"), &GB("捕鱼技能"), &GB("厨师技能")};
  return *names[static_cast<size_t>(index)];
}

// Kinds count from 1, unlike the life rows: kind 1 gives the first name, kind 11 the last, and any
// other kind an empty string.
std::string DelSkillKindName(uint8_t kind) {
  static const std::array<const std::string*, 11> names = {&GB("伐木"), &GB("工匠"), &GB("织布"), &GB("裁缝"),
                                                           &GB("猎人"), &GB("采矿"), &GB("打铁"), &GB("铸剑"),
                                                           &GB("农夫"), &GB("捕鱼"), &GB("厨师")};
  return kind >= 1 && kind <= 11 ? *names[kind - 1] : std::string();
}

std::string DelSkillGradeName(uint8_t grade) {
  switch (grade) {
    case 1:
      return GB("日");
    case 2:
      return GB("月");
    case 3:
      return GB("星");
    default:
      return {};
  }
}

// Option 0 reads 10 levels and option 9 reads 100, the same formula by which the picker's
// MouseDown stores the number.
std::string DelSkillOptionText(int32_t option) {
  return Format("%d", 10 * (option + 1)) + GB("个等级");
}

}  // namespace

// --- TVO_DelSkillListBox ---------------------------------------------------------------------------------

TVO_DelSkillListBox::TVO_DelSkillListBox(Tqo_GrBasic* owner, std::function<void(int32_t row)> onSelect)
    : onSelectRow(std::move(onSelect)) {
  if (owner != nullptr) owner->AddChild(this);
  checkPicture = FindInterfacePictureId("Skl007");
}

// Marks and the selection go by row index, so they must go together with the rows; otherwise a
// refilled list would show ticks on unrelated skills.
void TVO_DelSkillListBox::Clear() {
  rows.clear();
  marks.fill(TMark{});
  selectedRow = -1;
}

// Cell width and row height drive both the drawing and RowAt, so they change together with the
// font. Any size other than 1 or 2 gets cells of 8 by 15.
void TVO_DelSkillListBox::SetFontSize(uint8_t size) {
  fontSize = size;
  charWidth = size == 1 ? 10 : size == 2 ? 12 : 8;
  rowHeight = size == 1 ? 19 : size == 2 ? 24 : 15;
}

// A row past the end of the marks array is still listed; it just has no mark to reset.
void TVO_DelSkillListBox::AddRow(const std::string& text) {
  const auto row = rows.size();
  rows.push_back(text);
  if (row < marks.size()) marks[row] = TMark{};
}

// Returns the row under a screen point, or -1. With rows 15 high and firstVisibleRow 3, a point 42
// below the list's top gives dy 32, k 2 and so row 5. With onTextOnly the right edge follows the
// text: 34 bytes of 8 pixels end at 20 + 272 = 292.
int32_t TVO_DelSkillListBox::RowAt(int32_t x, int32_t y, bool onTextOnly) const {
  const TPoint origin = ScreenPosition();
  const int32_t dy = y - origin.Y - kDelSkillRowsTop;
  // Must come before the division, which rounds towards zero: a dy of -5 would otherwise count as
  // the first row.
  if (dy < 0) return -1;
  const int32_t k = dy / rowHeight;
  if (k >= kVisibleRows) return -1;
  const int32_t row = firstVisibleRow + k;
  if (row < 0 || row >= static_cast<int32_t>(rows.size())) return -1;
  const int32_t right =
      onTextOnly ? kDelSkillHitLeft + charWidth * static_cast<int32_t>(rows[row].size()) : kDelSkillHitRight;
  const int32_t dx = x - origin.X;
  return dx >= kDelSkillHitLeft && dx < right ? row : -1;
}

void TVO_DelSkillListBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint origin = ScreenPosition();
  FillBackRect(TRect{origin.X, origin.Y, origin.X + width, origin.Y + height}, kDelSkillListColour);
  // The highlight needs the mouse on the text itself, while a left press is accepted across the
  // whole row up to kDelSkillHitRight.
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY(), true);
  for (int32_t k = 0; k < kVisibleRows; ++k) {
    const int32_t row = firstVisibleRow + k;
    if (row < 0 || row >= static_cast<int32_t>(rows.size())) break;
    const bool over = row == hovered;
    DrawWidgetText(fontSize, origin.X + kDelSkillTextLeft, origin.Y + kDelSkillRowsTop + k * rowHeight, 0,
                   over ? 0xF800 : 0, over ? 0x07E0 : 0xFFFF, width, rowHeight,
                   rows[static_cast<size_t>(row)]);
    // Rows beyond kMarks have no mark to read and are drawn unticked. The picture holds both
    // states side by side: the left 11 pixels are unticked, the next 11 ticked.
    const bool marked = row < kMarks && marks[static_cast<size_t>(row)].marked != 0;
    DrawInterfacePicturePart(checkPicture, origin.X + 2, origin.Y + 12 + k * rowHeight,
                             TRect{marked ? 11 : 0, 0, marked ? 22 : 11, 12}, true);
  }
  HitTest(manager);
}

// A left press only ever sets the mark; clearing it takes a right press. The selection and the
// mark are set before the callback because the callback may open the picker, which finds its row
// through selectedRow.
void TVO_DelSkillListBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y, false);
  if (row < 0 || row >= kMarks) return;
  selectedRow = row;
  marks[static_cast<size_t>(row)].marked = 1;
  if (onSelectRow) onSelectRow(row);
}

void TVO_DelSkillListBox::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Clearing asks for the text itself to be hit, and it leaves selectedRow as it was.
  const int32_t row = RowAt(x, y, true);
  if (row >= 0 && row < kMarks) marks[static_cast<size_t>(row)].marked = 0;
}

// --- Tmav_PickSkillPtForm --------------------------------------------------------------------------------

Tmav_PickSkillPtForm::Tmav_PickSkillPtForm() {
  SetBounds(300, 200, 200, 200);
  SetBorder(8);
  pictureId = FindInterfacePictureId("add001");
  okButton = new Tqo_Button(this);
  okButton->SetBounds(71, 154, 48, 20);
  okButton->pictureId = FindInterfacePictureId(DelSkillPicture("flw003", "flw003s"));
  // The button closes without choosing, so the row's mark is withdrawn; a choice is made by
  // pressing an option.
  okButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

Tmav_PickSkillPtForm::~Tmav_PickSkillPtForm() {
  if (mav_PickSkillPtForm == this) mav_PickSkillPtForm = nullptr;
}

void Tmav_PickSkillPtForm::ShowForm() {
  ShowOpenedWindow(this);
}

// Ends the picker both after a choice and without one. With picked still 0, the selected row loses
// its mark, including one it had from an earlier choice.
void Tmav_PickSkillPtForm::CloseForm() {
  TVO_DelSKillForm* form = VO_DelSKillForm;
  if (form != nullptr && picked == 0) {
    const int32_t row = form->checkList->selectedRow;
    if (row >= 0 && row < TVO_DelSkillListBox::kMarks)
      form->checkList->marks[static_cast<size_t>(row)].marked = 0;
  }
  CloseOpenedWindow(this, mav_PickSkillPtForm);
  if (form != nullptr) {
    // RowSelected had set kLifeDeletion. Unless the mode goes back, further life rows would open
    // no picker and ConfirmDelete would build an empty list.
    form->mode = TVO_DelSKillForm::kLifeTab;
    ShowOpenedWindow(form);
  }
}

// Options 0 to 4 form the left column and 5 to 9 the right, each as wide as its text at 10 pixels
// a byte. Option 7 lies in the right column at k 2: its eight bytes give x 98 to 160 and y 85 to
// 101. Edges are inclusive, and the three pixels between rows belong to no option.
int32_t Tmav_PickSkillPtForm::OptionAt(int32_t x, int32_t y) const {
  const int32_t dx = x - left;
  const int32_t dy = y - top;
  for (int32_t option = 0; option < kDelSkillOptions; ++option) {
    const int32_t k = option % 5;
    const auto bytes = static_cast<int32_t>(DelSkillOptionText(option).size());
    const int32_t from = option < 5 ? 18 : 98;
    const int32_t to = option < 5 ? 10 * bytes : 80 + 10 * bytes;
    if (dx >= from && dx <= to && dy >= 45 + 20 * k && dy <= 61 + 20 * k) return option;
  }
  return -1;
}

void Tmav_PickSkillPtForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tmav_PickSkillPtForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawSmallWidgetText(left + 21, top + 20, 1, kDelSkillPickColour, 0, 192, 12, GB("请选择想删除级数"));
  // The same test as in MouseDown, so the highlighted option is the one a press would take.
  const int32_t hovered = OptionAt(manager.MouseX(), manager.MouseY());
  for (int32_t option = 0; option < kDelSkillOptions; ++option) {
    const int32_t x = option < 5 ? 10 : 90;
    DrawSmallWidgetText(left + x, top + 45 + 20 * (option % 5), 1,
                        option == hovered ? kDelSkillHoverColour : kDelSkillPickColour, 0, 80, 16,
                        DelSkillOptionText(option));
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_PickSkillPtForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // A press outside the options leaves the picker open and the mark untouched.
  const int32_t option = OptionAt(x, y);
  if (option < 0) return;
  TVO_DelSKillForm* form = VO_DelSKillForm;
  if (form != nullptr) {
    const int32_t row = form->checkList->selectedRow;
    if (row >= 0 && row < TVO_DelSkillListBox::kMarks)
      form->checkList->marks[static_cast<size_t>(row)].levels = static_cast<uint8_t>(10 * (option + 1));
  }
  // Must be set before CloseForm, which would otherwise take the mark away again.
  picked = 1;
  CloseForm();
}

// --- TVO_DelSKillForm ------------------------------------------------------------------------------------

TVO_DelSKillForm::TVO_DelSKillForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(150, 50, 200, 200);
  pictureId = FindInterfacePictureId(DelSkillPicture("skl001", "skl001s"));
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(372, 20, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  deleteButton = new Tqo_Button(this);
  deleteButton->SetBounds(180, 315, 48, 20);
  deleteButton->pictureId = FindInterfacePictureId(DelSkillPicture("Skl004", "Skl004s"));
  deleteButton->onClick = [this](TObject*, int32_t) { ConfirmDelete(); };
  for (Tqo_TabButton** tab : {&lifeTab, &artTab}) {
    const bool life = tab == &lifeTab;
    *tab = new Tqo_TabButton(this);
    (*tab)->SetBounds(life ? 100 : 230, 45, 80, 20);
    (*tab)->pictureId = FindInterfacePictureId(life ? DelSkillPicture("skl002", "skl002s")
                                                    : DelSkillPicture("Skl003", "Skl003s"));
    (*tab)->tag = life ? kLifeTab : kArtTab;
    (*tab)->onClick = [this, life](TObject*, int32_t) {
      if (life) {
        ShowSkillTab();
      } else {
        ShowArtTab();
      }
    };
  }
  lifeTab->SetSelected(true);
  scrollBar = new TDox_ScrollBar(this);
  scrollBar->SetBounds(362, 113, 12, 193);
  scrollBar->SetUpButtonBounds(362, 113, 12, 12);
  scrollBar->SetDownButtonBounds(362, 292, 12, 12);
  scrollBar->SetThumbBounds(364, 124, 10, 10);
  scrollBar->SetUpButtonPicture("bok003");
  scrollBar->SetDownButtonPicture("bok004");
  scrollBar->SetThumbPicture("scr005");
  // Matches the page to the number of rows the list draws, so the scroll range ends with the last
  // row in view.
  scrollBar->rowsPerPage = TVO_DelSkillListBox::kVisibleRows;
  checkList = new TVO_DelSkillListBox(this, [this](int32_t row) { RowSelected(row); });
  checkList->SetBounds(39, 116, 323, 186);
  checkList->SetFontSize(0);
  // Loads the art names and ids. The Clear after it drops any rows this call added, so the window
  // starts with the life tab alone. Both fills use checkList and scrollBar, which must exist by
  // now.
  FillArtRows();
  checkList->Clear();
  mode = kLifeTab;
  FillSkillTab();
  visible = false;
}

TVO_DelSKillForm::~TVO_DelSKillForm() {
  // OpenSkillDeletionWindow can point the global at a new window before the old one is destroyed;
  // the test keeps the old one from clearing it.
  if (VO_DelSKillForm == this) VO_DelSKillForm = nullptr;
  // A picker left open goes with its window (it would write into this one).
  if (mav_PickSkillPtForm != nullptr) CloseOpenedWindow(mav_PickSkillPtForm, mav_PickSkillPtForm);
}

// Low byte first: 300 (0x012C) becomes 0x2C, 0x01. The result is always two bytes, zeros included,
// so a list built from it is binary and must be handled by its length.
std::string TVO_DelSKillForm::WordBytes(uint16_t value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Appends to the check list without emptying it, so callers clear it first. The life skills take
// the first kLifeSkillRows rows and the advanced skills follow.
void TVO_DelSKillForm::FillSkillTab() {
  rowNames.clear();
  advancedIndexes.clear();
  for (int32_t i = 0; i < kLifeSkillRows; ++i) rowNames.push_back(DelSkillLifeRowName(i));
  std::vector<int32_t> values;
  if (qo_Role != nullptr) {
    for (int32_t i = 0; i < kLifeSkillRows; ++i)
      values.push_back(qo_Role->LifeSkills[static_cast<size_t>(i)].level);
    for (int32_t entry = 0; entry < Tqo_Role::kAdvancedSkills; ++entry) {
      const AdvancedSkillRecord& skill = qo_Role->AdvancedSkills[static_cast<size_t>(entry)];
      // Unused records are skipped, so a row's position is not its record index; advancedIndexes
      // keeps the link. With records 0 and 2 in use it holds {0, 2}, and the second advanced row
      // leads to record 2.
      if (skill.kind == 0) continue;
      const std::string grade = DelSkillGradeName(skill.grade);
      rowNames.push_back(grade.empty() ? DelSkillKindName(skill.kind)
                                       : "(" + grade + ")" + DelSkillKindName(skill.kind));
      advancedIndexes.push_back(entry);
      values.push_back(int32_t{skill.level});
    }
  }
  // Without a role no values were collected; the padding with zeros gives every name a value to
  // print.
  values.resize(rowNames.size(), 0);
  for (size_t row = 0; row < rowNames.size(); ++row)
    checkList->AddRow(rowNames[row] + std::string(kDelSkillNameGap, ' ') + Format("%d", values[row]));
  scrollBar->SetItemCount(static_cast<int32_t>(checkList->rows.size()));
}

// Names and ids are reloaded in any mode, but rows are added only on the art tab.
void TVO_DelSKillForm::FillArtRows() {
  artNames.clear();
  artIds.clear();
  std::vector<uint16_t> levels;
  if (qo_Role != nullptr) {
    for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
      // Copies: the packed record's fields are not aligned.
      const uint16_t id = qo_Role->Arts[static_cast<size_t>(i)].artId;
      const uint16_t level = qo_Role->Arts[static_cast<size_t>(i)].level;
      // Skipped before all three pushes, so that names, ids and levels share one index, which is
      // also the row number.
      if (id == 0) continue;
      artNames.push_back(KFManager != nullptr ? KFManager->ArtName(id) : std::string());
      artIds.push_back(id);
      levels.push_back(level);
    }
  }
  if (mode != kArtTab) return;
  for (size_t i = 0; i < artNames.size(); ++i) {
    const auto length = static_cast<int32_t>(artNames[i].size());
    // A name of 10 bytes gets 21 blanks and one of 30 gets a single blank. A longer name gets none
    // and its level follows directly, which also keeps the count from going negative.
    const int32_t blanks = length > 30 ? 0 : kDelSkillArtColumn - length;
    checkList->AddRow(artNames[i] + std::string(static_cast<size_t>(blanks), ' ') + Format("%d", levels[i]));
  }
  scrollBar->SetItemCount(static_cast<int32_t>(checkList->rows.size()));
}

void TVO_DelSKillForm::ShowSkillTab() {
  advancedIndexes.clear();
  advancedEntries.clear();
  mode = kLifeTab;
  lifeTab->SetSelected(true);
  artTab->SetSelected(false);
  // Drops the marks as well, so choices made on one tab do not survive a switch to the other.
  checkList->Clear();
  FillSkillTab();
  scrollBar->ScrollToTop();
}

void TVO_DelSKillForm::ShowArtTab() {
  // Set before FillArtRows, which adds no rows in any other mode.
  mode = kArtTab;
  artTab->SetSelected(true);
  lifeTab->SetSelected(false);
  checkList->Clear();
  FillArtRows();
  scrollBar->ScrollToTop();
}

void TVO_DelSKillForm::RowSelected(int32_t row) {
  pickedRow = row;
  // Only life skills lose a chosen number of levels. Advanced skills and arts need no number, so
  // the mark alone is enough and no picker opens.
  if (row >= kLifeSkillRows || mode != kLifeTab) return;
  mode = kLifeDeletion;
  if (mav_PickSkillPtForm == nullptr) {
    mav_PickSkillPtForm = new Tmav_PickSkillPtForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(mav_PickSkillPtForm);
  }
  // The picker may be reused, and an old choice would keep the row marked when it is closed
  // without a new one.
  mav_PickSkillPtForm->picked = 0;
  mav_PickSkillPtForm->ShowForm();
}

// Encodes the marked rows by tab. A life skill takes three bytes, the row as a word and then the
// levels: row 4 with 20 levels is 04 00 14. Advanced skills go separately into advancedEntries as
// grade and kind, and arts into the list as two-byte ids.
void TVO_DelSKillForm::ConfirmDelete() {
  std::string list;
  if (mode == kLifeTab) {
    mode = kLifeDeletion;
    for (int32_t row = 0; row < static_cast<int32_t>(checkList->rows.size()); ++row) {
      const TVO_DelSkillListBox::TMark& mark = checkList->marks[static_cast<size_t>(row)];
      if (mark.marked == 0) continue;
      if (row < kLifeSkillRows) {
        list += WordBytes(static_cast<uint16_t>(row)) + std::string(1, static_cast<char>(mark.levels));
        continue;
      }
      const auto advanced = static_cast<size_t>(row - kLifeSkillRows);
      // The row must still lead to a record; without a role or an index for it, the mark is passed
      // over.
      if (advanced >= advancedIndexes.size() || qo_Role == nullptr) continue;
      const AdvancedSkillRecord& skill =
          qo_Role->AdvancedSkills[static_cast<size_t>(advancedIndexes[advanced])];
      advancedEntries.push_back(std::string{static_cast<char>(skill.grade), static_cast<char>(skill.kind)});
    }
  } else if (mode == kArtTab) {
    for (int32_t row = 0; row < static_cast<int32_t>(checkList->rows.size()); ++row) {
      if (checkList->marks[static_cast<size_t>(row)].marked != 0 && static_cast<size_t>(row) < artIds.size())
        list += WordBytes(artIds[static_cast<size_t>(row)]);
    }
  }
  deletionList = list;
  // The window is taken out of the manager and hidden but not freed, so deletionList and
  // advancedEntries still exist once the confirmation is open.
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(false, this);
    qo_MenuHandler->RemoveWindow(this);
  }
  SetVisible(false);
  OpenDeleteRoleConfirm(caDeleteSkills);
}

void TVO_DelSKillForm::CloseForm() {
  artNames.clear();
  rowNames.clear();
  advancedIndexes.clear();
  advancedEntries.clear();
  CloseOpenedWindow(this, VO_DelSKillForm);
}

void TVO_DelSKillForm::CompactArts() {
  if (qo_Role != nullptr) qo_Role->CompactArtRecords();
}

void TVO_DelSKillForm::Refresh() {
  CompactArts();
  // The old marks go with the rows, because a refill can put a different skill at the same index.
  checkList->Clear();
  if (mode == kLifeTab) {
    FillSkillTab();
  } else {
    FillArtRows();
  }
}

void TVO_DelSKillForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  scrollBar->Paint();
  // Copied before PaintChildren draws the list, so the rows and their hit test follow the scroll
  // bar within the same frame.
  checkList->firstVisibleRow = scrollBar->firstVisibleItem;
}

void TVO_DelSKillForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// Does nothing without a window manager. A window that already exists is discarded rather than
// reused, so each opening starts with fresh rows and no marks.
void OpenSkillDeletionWindow() {
  if (qo_MenuHandler == nullptr) return;
  FreeDelSKillForm();
  VO_DelSKillForm = new TVO_DelSKillForm;
  qo_MenuHandler->AddWindow(VO_DelSKillForm);
  ShowOpenedWindow(VO_DelSKillForm);
}

void FreeDelSKillForm() {
  TVO_DelSKillForm* form = VO_DelSKillForm;
  if (form == nullptr) return;
  // Cleared at once, although the object may live on in the free queue, so that a new window can
  // take the global straight away.
  VO_DelSKillForm = nullptr;
  if (qo_MenuHandler != nullptr) {
    // Its own event may be running (or the mouse still on it): the manager frees it after the event.
    if (qo_MenuHandler->modalWindow == form) qo_MenuHandler->SetModal(false, form);
    qo_MenuHandler->RemoveWindow(form);
    qo_MenuHandler->QueueFree(form);
    return;
  }
  delete form;
}
