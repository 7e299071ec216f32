// The practice-skill choice window: its grade lines, their hit rectangles and the hand-over to the
// composition window.
#include "features/growth/lifeskills/practice_skill_form.h"

#include "common/format.h"
#include "features/commerce/composition_facts.h"
#include "features/commerce/composition_form.h"
#include "hud/dialog_buttons.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Offers up to three practice grades of one life skill and passes the chosen one on as a tool
// number to the composition window. OpenPracticeSkillChoice checks the profession, then creates
// the single window held here and shows it. The constructor builds a line for each grade with a
// nonzero skill value; painting and clicking both work from those stored lines. A click is
// resolved through the line's text, which leads back to the table row and its tool.
TB_PracticeSKillForm* B_PracticeSKillForm = nullptr;

namespace {

const bool kPracticeSkillRegistered =
    RegisterWindowFactory("TB_PracticeSKillForm", []() -> Tqo_GrBasic* { return new TB_PracticeSKillForm; });

// Texts and tools run in parallel by grade, index 0 being grade 1, so both must keep the same
// order.
struct TPracticeSkillRow {
  uint8_t kind;
  std::array<const char*, 3> texts;
  std::array<int32_t, 3> tools;
  int32_t glyphWidth;  // the hit rectangle's width per text byte
};

const std::array<TPracticeSkillRow, 5>& PracticeSkillRows() {
  static const std::array<TPracticeSkillRow, 5> kRows = {{
      {2, {"练习日系进阶工匠", "练习月系进阶工匠", "练习星系进阶工匠"}, {61442, 61472, 61502}, 16},
      {3, {"练习日系进阶织布", "练习月系进阶织布", "练习星系进阶织布"}, {61634, 61664, 61694}, 16},
      {4, {"练习日系进阶裁缝", "练习月系进阶裁缝", "练习星系进阶裁缝"}, {61352, 61382, 61412}, 8},
      {7, {"练习日系进阶打铁", "练习月系进阶打铁", "练习星系进阶打铁"}, {61544, 61574, 61604}, 8},
      {8, {"练习日系进阶铸剑", "练习月系进阶铸剑", "练习星系进阶铸剑"}, {61262, 61292, 61322}, 16},
  }};
  return kRows;
}

// Null for a kind without a row, such as 5; callers then offer no lines or return tool 0.
const TPracticeSkillRow* PracticeSkillRow(uint8_t kind) {
  for (const TPracticeSkillRow& row : PracticeSkillRows()) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

int32_t PracticeSkillValue(int32_t grade, int32_t kind) {
  return CompositionFactsOrLive().SkillTableValue(grade, kind);
}

}  // namespace

TB_PracticeSKillForm::TB_PracticeSKillForm(uint8_t skillKind) : kind(skillKind) {
  SetBounds(250, 100, 238, 150);
  backgroundPicture = FindInterfacePictureId("add006");
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(217, 5, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->cursorKind = 9;
  close->ownerClosesItself = true;
  close->onClick = [](TObject*, int32_t) { CloseForm(); };
  closeButton = close;
  const TPracticeSkillRow* row = PracticeSkillRow(kind);
  for (int32_t grade = 1; grade <= 3 && row != nullptr; ++grade) {
    // A grade with value 0 keeps its empty text and is not painted, but its place stays free: with
    // grades 1 and 3 present the lines stand at top + 50 and top + 110.
    if (PracticeSkillValue(grade, kind) == 0) continue;
    TOption& option = options[static_cast<size_t>(grade - 1)];
    option.text = Utf8ToGb(row->texts[static_cast<size_t>(grade - 1)]);
    // Positions are absolute and computed once from the window's origin, so they would not follow
    // a window moved later.
    option.left = left + 55;
    option.top = top + 50 + 30 * (grade - 1);
    // Counted in GB bytes: eight characters are 16 bytes, which at 8 per byte gives 16 * 8 + 8 =
    // 136.
    option.width = row->glyphWidth * static_cast<int32_t>(option.text.size()) + 8;
    option.height = 20;
  }
  visible = false;
}

TB_PracticeSKillForm::~TB_PracticeSKillForm() {
  if (B_PracticeSKillForm == this) B_PracticeSKillForm = nullptr;
}

void TB_PracticeSKillForm::OpenForm(uint8_t skillKind) {
  // A window that already exists is kept as it is, even when another kind is asked for.
  if (B_PracticeSKillForm != nullptr) return;
  B_PracticeSKillForm = new TB_PracticeSKillForm(skillKind);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_PracticeSKillForm);
}

void TB_PracticeSKillForm::ShowForm() {
  if (B_PracticeSKillForm == nullptr) return;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetWindowVisible(B_PracticeSKillForm, true);
  ShowOpenedWindow(B_PracticeSKillForm);
}

void TB_PracticeSKillForm::CloseForm() {
  if (B_PracticeSKillForm == nullptr) return;
  // The local copy keeps the pointer for the delete below, whatever the close does to the global.
  TB_PracticeSKillForm* form = B_PracticeSKillForm;
  CloseOpenedWindow(form, B_PracticeSKillForm);
  // Without a window manager nothing frees it later.
  if (qo_MenuHandler == nullptr) delete form;
}

// Kind 4 with grade 2 gives 61382; an unknown kind or a grade outside 1 to 3 gives 0.
int32_t TB_PracticeSKillForm::PracticeTool(uint8_t skillKind, uint8_t grade) {
  const TPracticeSkillRow* row = PracticeSkillRow(skillKind);
  if (row == nullptr || grade < 1 || grade > 3) return 0;
  return row->tools[static_cast<size_t>(grade - 1)];
}

// Table texts are converted to GB before comparing because the window's lines hold GB. The texts
// differ across all rows, so one identifies both kind and grade; an unknown text does nothing.
void TB_PracticeSKillForm::ChooseSkill(const std::string& text) {
  for (const TPracticeSkillRow& row : PracticeSkillRows()) {
    for (size_t g = 0; g < row.texts.size(); ++g) {
      if (Utf8ToGb(row.texts[g]) != text) continue;
      // Values of 100 and above are refused, and the window stays open for another choice.
      if (PracticeSkillValue(static_cast<int32_t>(g + 1), row.kind) > 99) {
        PostTicker(GB("技能等级已是最高级，无需再练习"));
        return;
      }
      // Closed first: ending this window's modality would otherwise end the composition window's.
      const int32_t tool = row.tools[g];
      CloseForm();
      OpenCompositionForm(tool);
      return;
    }
  }
}

void TB_PracticeSKillForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  DrawSmallWidgetText(left + 47, top + 20, 1, 21, 0, 160, 20, GB("请选择欲练习之技能"));
  // Without a window manager the pointer counts as (-1, -1), outside the lines, so none is
  // highlighted.
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  for (const TOption& option : options) {
    if (option.text.empty()) continue;
    const uint16_t second = option.Holds(mouseX, mouseY) ? 0xFFFF : 0;
    DrawSmallWidgetText(option.left, option.top, 1, 31, second, option.width, 20, option.text);
  }
}

void TB_PracticeSKillForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Lines are 20 high and 30 apart, so they cannot overlap and the first hit is the only one. The
  // loop must end there, because choosing may close the window that owns the options.
  for (const TOption& option : options) {
    if (!option.Holds(x, y)) continue;
    ChooseSkill(option.text);
    return;
  }
}

void OpenPracticeSkillChoice(uint8_t kind) {
  // Entry 0 of the kind acts as the gate: zero means the profession does not match, and no window
  // is created.
  if (PracticeSkillValue(0, kind) == 0) {
    PostTicker(GB("职业不符"));
    return;
  }
  TB_PracticeSKillForm::OpenForm(kind);
  TB_PracticeSKillForm::ShowForm();
}
