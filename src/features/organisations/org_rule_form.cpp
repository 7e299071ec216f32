// The organisation rules window and the movable rule editor: the rules' split into display lines, paging,
// rewriting by the rank-1 member and the rules sent back when they changed.
#include "features/organisations/org_rule_form.h"

#include <algorithm>
#include <utility>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/organisations/modal_windows.h"
#include "features/organisations/org_rank_window.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/memo_editors.h"
#include "ui/picture_windows.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Keeps an organisation's fifteen rules as pairs of display lines and lets the rank-1 member
// rewrite them. ShowOrgRulesWindow makes the window, and ShowRules unpacks the server's records
// through SplitOrgRuleText. A row button joins a pair again and hands it to the editor, whose
// answer returns through RuleEdited and is split anew. OK and the close box can send the changed
// rules as RuleRecords; CloseWindow then answers if asked to, frees the window and reports the
// closing. Modality passes from the rules window to the editor and back.
constexpr size_t kRuleLineOneStarts = 49;  // line 1 holds the characters that start before byte 50
constexpr size_t kRuleSplitFrom = 50;
constexpr size_t kRuleLineTwoBytes = 50;
// An editor line takes the characters that start before byte 29: 15 two-byte characters make 30
// bytes, 29 single-byte ones make 29.
constexpr size_t kEditorLineStarts = 29;
constexpr size_t kEditorLineBytes = 30;
constexpr int32_t kRuleLabelLeft = 266;
constexpr int32_t kRuleLabelWidth = 144;
constexpr int32_t kRuleTextLeft = 135;  // screen (200, 165) at the window's place (65, 37)
constexpr int32_t kRuleTextTop = 128;
constexpr int32_t kRuleRowPitch = 50;
constexpr int32_t kRuleSecondLine = 25;
constexpr uint8_t kRuleWindowKind = 5;
constexpr uint8_t kRuleWindowClosed = 1;

const bool kOrgRuleFormRegistered =
    RegisterWindowFactory("Tqo_OrgRuleForm", []() -> Tqo_GrBasic* { return new Tqo_OrgRuleForm; });
const bool kEditOrgRuleRegistered =
    RegisterWindowFactory("Tqo_EditOrgRule", []() -> Tqo_GrBasic* { return new Tqo_EditOrgRule(1); });

const char* RulePicture(const char* simplified, const char* plain) {
  return IsSimplifiedChinese(false) ? simplified : plain;
}

// The number before the first point of a rule text; 0 when it is none of 1..15.
int32_t RuleNumberOf(const std::string& text) {
  // The first point ends the number and later ones belong to the text: "7.a.b" gives 7, while
  // "16.a" and "a.b" give 0.
  const size_t point = text.find('.');
  if (point == std::string::npos) return 0;
  int32_t number = 0;
  if (!TryTextToInt(std::string_view(text).substr(0, point), number)) return 0;
  return number >= 1 && number <= Tqo_OrgRuleForm::kRules ? number : 0;
}

void SendRuleWindowClosed() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(kRuleWindowKind, kRuleWindowClosed);
}

}  // namespace

Tqo_OrgRuleForm* qo_OrgRuleForm = nullptr;

// Steps by whole characters, a byte of 0x80 or more leading a two-byte one, so a cut never splits
// a pair. With a limit of 49, two-byte text yields 50 bytes, because the pair starting at 48 still
// belongs, and single-byte text yields 49.
size_t RuleLeadBytes(std::string_view text, size_t startsBefore) {
  size_t end = 0;
  while (end < startsBefore && end < text.size()) end += static_cast<uint8_t>(text[end]) >= 0x80 ? 2 : 1;
  // A lone lead byte at the end of the text is counted as two, which would run one past the end.
  return std::min(end, text.size());
}

TRuleLines SplitOrgRuleText(std::string_view numbered) {
  if (numbered.size() < kRuleSplitFrom) return {std::string(numbered), std::string()};
  const size_t first = RuleLeadBytes(numbered, kRuleLineOneStarts);
  return {std::string(numbered.substr(0, first)),
          std::string(WholeCharacterPrefix(numbered.substr(first), kRuleLineTwoBytes))};
}

std::vector<std::string> SplitEditorLines(std::string_view body) {
  std::vector<std::string> lines;
  // A body of exactly 30 bytes stays whole here, whereas a remainder of 30 in the loop is cut once
  // more. 40 single-byte characters become lines of 29 and 11.
  if (body.size() > kEditorLineBytes) {
    do {
      const size_t cut = RuleLeadBytes(body, kEditorLineStarts);
      lines.emplace_back(body.substr(0, cut));
      body.remove_prefix(cut);
    } while (body.size() >= kEditorLineBytes);
  }
  // Runs for an empty body too, so the result has at least one line; EditRule relies on that when
  // it takes the last one. The line can be empty, as after 60 bytes of two-byte characters.
  lines.emplace_back(body);
  return lines;
}

// --- Tqo_EditOrgRule -------------------------------------------------------------------------------

Tqo_EditOrgRule::Tqo_EditOrgRule(uint8_t flag) : pictureFlag(flag) {
  SetUpPictureWindow(this, 214, 209, 353, 217, RulePicture("org016s", "org016"));
  okButton = MakePictureButton(this, true, 120, 169, 48, 20, RulePicture("org007s", "org007"));
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { OkClick(); };
  cancelButton = MakePictureButton(this, true, 189, 169, 48, 20, RulePicture("org008s", "org008"));
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { CancelClick(); };
  memo = new TDox_Memo(this);
  memo->SetBounds(49, 57, 252, 100);
  partPicture = FindInterfacePictureId(RulePicture("myteam08", "myteam07"));
}

void Tqo_EditOrgRule::EditRule(const std::string& text, TRuleAnswer newAnswer, Tqo_GrBasic* modal) {
  ShowQueuedModal(*this, memo);
  // The server's rules are GB text in either interface: they are shown as they stand.
  const size_t point = text.find('.');
  // The number is set apart from the editable body, so the player cannot change which rule the
  // answer belongs to. Without a point the whole text becomes the number and the body is empty.
  ruleNumber = text.substr(0, point);
  const std::string_view body =
      point == std::string::npos ? std::string_view() : std::string_view(text).substr(point + 1);
  memo->lines = SplitEditorLines(body);
  memo->caretLine = static_cast<int32_t>(memo->lines.size()) - 1;
  // The caret line and the current line both refer to the last line, so editing goes on at the end
  // of the rule.
  memo->SetCurrentLine(memo->lines.back());
  answer = std::move(newAnswer);
  modalAfter = modal;
}

std::string Tqo_EditOrgRule::EditedText() const {
  std::string text = ruleNumber + ".";
  // Editor lines are only a display split and are joined without a separator; blanks at a line's
  // ends are lost in the joining.
  for (const std::string& line : memo->lines) text += TrimBlanks(line);
  return std::string(WholeCharacterPrefix(text, kMostBytes));
}

void Tqo_EditOrgRule::Answer(bool ok, const std::string& text) {
  // Emptied before the call, so one opening of the editor gives at most one answer.
  TRuleAnswer once = std::move(answer);
  answer = nullptr;
  if (once) once(ok, text);
  // Modality returns to the rules window after the answer, so RuleEdited has already stored the
  // new text when that window takes input again.
  if (modalAfter != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, modalAfter);
  modalAfter = nullptr;
}

void Tqo_EditOrgRule::OkClick() {
  Answer(true, EditedText());
}

void Tqo_EditOrgRule::CancelClick() {
  Answer(false, std::string());
}

void Tqo_EditOrgRule::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (pictureFlag == 1)
    DrawInterfacePicturePart(partPicture, left + 172, top + 17, TRect{0, 0, 62, 40}, true);
}

void Tqo_EditOrgRule::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  dragging = true;
  // The grab point is kept relative to the window's corner, so the window does not jump to the
  // pointer when a drag starts.
  grabX = x - left;
  grabY = y - top;
}

void Tqo_EditOrgRule::MouseDrag(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!dragging) return;
  // Held at 0 on the left and top: with a grab offset of 16, a pointer at x 10 gives -6 and so 0.
  // The other two sides are corrected on release.
  SetLeft(std::max(0, x - grabX));
  SetTop(std::max(0, y - grabY));
}

void Tqo_EditOrgRule::MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  dragging = false;
  if (left >= 800) SetLeft(780);
  if (top >= 600) SetTop(580);
}

// --- Tqo_OrgRuleForm -------------------------------------------------------------------------------

Tqo_OrgRuleForm::Tqo_OrgRuleForm() {
  SetUpPictureWindow(this, 65, 37, 692, 500, RulePicture("org001s", "org001"));
  SetBorder(8);
  okButton = MakePictureButton(this, true, 183, 426, 148, 28, RulePicture("org002s", "org002"));
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { OkClick(); };
  editButton = MakePictureButton(this, false, 353, 426, 148, 28, RulePicture("org003s", "org003"));
  editButton->onPress = [this](TObject*, TShiftState, int32_t) { EditClick(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(640, 28, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { CloseClick(); };
  prevPage = MakePictureButton(this, false, 236, 390, 36, 20, "arr201");
  prevPage->onPress = [this](TObject*, TShiftState, int32_t) { PrevPageClick(); };
  nextPage = MakePictureButton(this, false, 406, 390, 36, 20, "arr202");
  nextPage->onPress = [this](TObject*, TShiftState, int32_t) { NextPageClick(); };
  emptyRulePicture = FindInterfacePictureId("org015");
  ruleTextPicture = FindInterfacePictureId("org014");
  for (int32_t row = 1; row <= kRowsPerPage; ++row) {
    Tqo_Button* button = MakePictureButton(this, false, 60, 67 + 50 * row, 48, 20, "org014");
    // The row is captured by value, since the loop variable is gone when the click comes. The row
    // is mapped to a rule at the click, so the same buttons serve all three pages.
    button->onPress = [this, row](TObject*, TShiftState, int32_t) { EditRowClick(row); };
    rowButtons[static_cast<size_t>(row - 1)] = button;
  }
  nameLabel = new Tqo_FixedLabel(this);
  nameLabel->SetBounds(kRuleLabelLeft, 40, kRuleLabelWidth, 20);
  nameLabel->SetTextColor(kColourWhite);
  nameLabel->SetBackColor(0);
  nameLabel->SetFontSize(0);
}

Tqo_OrgRuleForm::~Tqo_OrgRuleForm() {
  // The editor's answer method captures this window, so the editor must not outlive it. Deleting a
  // null editor, when no row was ever clicked, does nothing.
  delete editor;
  if (qo_OrgRuleForm == this) qo_OrgRuleForm = nullptr;
}

void Tqo_OrgRuleForm::ShowRules(const std::string& records, TRuleAnswer newAnswer) {
  const int32_t ownRank = qo_OrgManager != nullptr ? qo_OrgManager->GetOwnRank() : -1;
  orgName = OwnOrganisationName();
  const int32_t nameWidth = 8 * static_cast<int32_t>(orgName.size());
  // A 10-byte name is reckoned at 80 pixels and shifts the label by 32; a name too wide for the
  // label gets no shift.
  nameLabel->SetLeft(kRuleLabelLeft + std::max(0, (kRuleLabelWidth - nameWidth) / 2));
  nameLabel->SetCaption(orgName);
  ownRankOne = ownRank == 1;
  size_t at = 0;
  // A record is a number byte, a length byte and the text. The bytes 3, 5 and "abcde" set rule 3
  // to "3.abcde" and move on by 7. If a number comes twice, the later record wins.
  while (at + 2 <= records.size()) {
    const auto number = static_cast<uint8_t>(records[at]);
    const auto length = static_cast<uint8_t>(records[at + 1]);
    // A record whose length runs past the end stops the reading; the rules read before it stay.
    if (at + 2 + length > records.size()) break;
    // A number outside 1..15 is skipped, but its length is still stepped over, so the records
    // after it are read correctly.
    if (number >= 1 && number <= kRules) {
      rules[number - 1u] = SplitOrgRuleText(std::to_string(number) + "." + records.substr(at + 2, length));
    }
    at += 2u + length;
  }
  for (int32_t rule = 1; rule <= kRules; ++rule) {
    TRuleLines& lines = rules[static_cast<size_t>(rule - 1)];
    // Rules the server did not send become "n.", so each has a number and a point. RuleIsEmpty,
    // the editor and the paging build on that.
    if (lines.line1.empty()) lines = {std::to_string(rule) + ".", std::string()};
  }
  answer = std::move(newAnswer);
  ShowQueuedModal(*this);
}

// Expects a rule of 1..15. The result has the form "n.text", which both the editor and the
// comparison in RuleEdited use.
std::string Tqo_OrgRuleForm::JoinedRule(int32_t rule) const {
  const TRuleLines& lines = rules[static_cast<size_t>(rule - 1)];
  return TrimBlanks(lines.line1) + TrimBlanks(lines.line2);
}

bool Tqo_OrgRuleForm::RuleIsEmpty(int32_t rule) const {
  const std::string line = TrimBlanks(rules[static_cast<size_t>(rule - 1)].line1);
  const size_t point = line.find('.');
  // Only a bare "n." counts as empty; a line without a point does not.
  return point != std::string::npos && point + 1 == line.size();
}

void Tqo_OrgRuleForm::RuleEdited(bool ok, const std::string& text) {
  if (!ok) return;
  const int32_t rule = RuleNumberOf(text);
  // A number outside 1..15 is dropped, and a text equal to the stored one does not set the flag,
  // so confirming it causes no sending.
  if (rule == 0 || text == JoinedRule(rule)) return;
  changed = true;
  rules[static_cast<size_t>(rule - 1)] = SplitOrgRuleText(text);
}

std::string Tqo_OrgRuleForm::RuleRecords() const {
  std::string records;
  // The records hold all fifteen rules, not just the edited ones; an empty rule is its number
  // followed by a length of 0.
  for (int32_t rule = 1; rule <= kRules; ++rule) {
    const TRuleLines& lines = rules[static_cast<size_t>(rule - 1)];
    const std::string line1 = TrimBlanks(lines.line1);
    const size_t point = line1.find('.');
    const std::string afterPoint = point == std::string::npos ? line1 : line1.substr(point + 1);
    // The length has to fit in one byte, hence the limit of 255, applied to whole characters. The
    // number is left out here because the record's first byte carries it.
    const std::string text(WholeCharacterPrefix(afterPoint + TrimBlanks(lines.line2), 255));
    records += static_cast<char>(rule);
    records += static_cast<char>(text.size());
    records += text;
  }
  return records;
}

void Tqo_OrgRuleForm::CloseWindow(bool answered, bool ok, const std::string& text) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  if (answered && answer) {
    // The method is taken out before it runs, so it cannot be called twice. qo_OrgRuleForm still
    // points here at this moment, so a ShowOrgRulesWindow call from within the answer would return
    // without a new window.
    TRuleAnswer once = std::move(answer);
    answer = nullptr;
    once(ok, text);
  }
  if (qo_OrgRuleForm == this) qo_OrgRuleForm = nullptr;
  FreeRulesWindow(*this);
  SendRuleWindowClosed();
}

void Tqo_OrgRuleForm::OkClick() {
  // The records are built and sent before CloseWindow queues the window for freeing. The
  // "ViewRank" answer goes out whether or not rules were sent.
  if (changed && qo_Role != nullptr && qo_Role->AllowAction() && qo_MsgSender != nullptr)
    qo_MsgSender->SendOrgRules(RuleRecords());
  CloseWindow(true, true, "ViewRank");
}

void Tqo_OrgRuleForm::CloseClick() {
  if (changed && qo_MsgSender != nullptr) qo_MsgSender->SendOrgRules(RuleRecords());
  CloseWindow(true, false, std::string());
}

void Tqo_OrgRuleForm::EditClick() {
  if (qo_OrgManager != nullptr && qo_OrgManager->GetOwnRank() == 1) {
    // Just sets the flag; ShowApplicableWidgets shows the row buttons on the next paint or hit
    // test, and the window stays open.
    editMode = true;
    return;
  }
  PostTicker(GB("第一位阶才能修改"));
  // A member of another rank loses the window without an answer, so the organisation directory
  // hears nothing of this click.
  CloseWindow(false, false, std::string());
}

void Tqo_OrgRuleForm::EditRowClick(int32_t row) {
  if (row < 1 || row > kRowsPerPage) return;
  // This window gives up modality before the editor takes it; passing itself to EditRule is what
  // brings it back afterwards.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  // Row 3 on the page that starts at rule 6 is rule 6 + 3 - 1 = 8.
  const int32_t rule = firstRule + row - 1;
  // Made at the first row click and then reused, with EditRule replacing its text and answer
  // method each time.
  if (editor == nullptr) {
    editor = new Tqo_EditOrgRule(0);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(editor);
    SetWindowOwner(editor, this);
  }
  editor->EditRule(
      JoinedRule(rule), [this](bool ok, const std::string& text) { RuleEdited(ok, text); }, this);
}

void Tqo_OrgRuleForm::PrevPageClick() {
  // Pages start at 1, 6 and 11: 11 goes back to 6, while 6 and 1 both lead to 1.
  firstRule = firstRule == 11 ? 6 : 1;
  lastRule = firstRule + kRowsPerPage - 1;
}

void Tqo_OrgRuleForm::NextPageClick() {
  // The index counts from 0, so rules[5] is rule 6, the first of the next page. On the last page
  // neither branch applies and the page stays.
  if (lastRule == 5 && !rules[5].line1.empty()) {
    firstRule = 6;
  } else if (lastRule == 10 && !rules[10].line1.empty()) {
    firstRule = 11;
  }
  lastRule = firstRule + kRowsPerPage - 1;
}

void Tqo_OrgRuleForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  nameLabel->SetCaption(orgName);
  for (int32_t rule = firstRule; rule <= lastRule; ++rule) {
    const TRuleLines& lines = rules[static_cast<size_t>(rule - 1)];
    // Rows count from the page's first rule: rule 8 on the page from 6 is drawn 128 + 2 * 50 = 228
    // below the window's top.
    const int32_t y = top + kRuleTextTop + kRuleRowPitch * (rule - firstRule);
    DrawSmallWidgetText(left + kRuleTextLeft, y, 1, kColourNearBlack, 0, 600, 110, lines.line1);
    if (lines.line2.empty()) continue;
    const std::string indent(rule < 10 ? 2 : 3, ' ');
    DrawSmallWidgetText(left + kRuleTextLeft, y + kRuleSecondLine, 1, kColourNearBlack, 0, 600, 110,
                        indent + lines.line2);
  }
}

void Tqo_OrgRuleForm::ShowApplicableWidgets() {
  prevPage->visible = firstRule != 1;
  nextPage->visible = lastRule != kRules;
  // ownRankOne is fixed when the rules are shown, while editMode comes from a rank check at the
  // click; either one shows the row buttons.
  const bool rowsShown = editMode || ownRankOne;
  for (int32_t row = 1; row <= kRowsPerPage; ++row) {
    Tqo_Button* button = rowButtons[static_cast<size_t>(row - 1)];
    button->visible = rowsShown;
    button->pictureId = RuleIsEmpty(firstRule + row - 1) ? emptyRulePicture : ruleTextPicture;
  }
}

void Tqo_OrgRuleForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Runs before the base class, so a page turn or an edited rule shows in the buttons of this very
  // pass.
  ShowApplicableWidgets();
  Tqo_Form::PaintAndHitTest(manager);
}

void Tqo_OrgRuleForm::HitTest(Tqo_MenuHandler& manager) {
  // Needed here as well, so that a hit test between two paints does not work on the buttons of the
  // previous page.
  ShowApplicableWidgets();
  Tqo_Form::HitTest(manager);
}

void FreeRulesWindow(Tqo_GrBasic& window) {
  // Without a window manager there is no queue to free the window from, so it is just hidden.
  if (qo_MenuHandler == nullptr) {
    window.SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, &window);
  // The window is queued and not deleted at once, because the call can come from a click method of
  // one of its own buttons.
  qo_MenuHandler->QueueFree(&window);
}

bool OrgRulesWindowExists() {
  return qo_OrgRuleForm != nullptr;
}

void ShowOrgRulesWindow(const std::string& records) {
  if (qo_OrgRuleForm != nullptr) return;
  qo_OrgRuleForm = new Tqo_OrgRuleForm;
  // Registered before ShowRules, which makes the window modal.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_OrgRuleForm);
  // An answer with a false flag, as from the close box, is ignored; "ViewRank" from OK reaches the
  // organisation directory.
  qo_OrgRuleForm->ShowRules(records, [](bool ok, const std::string& text) {
    if (ok && qo_OrgManager != nullptr) qo_OrgManager->OnRuleWindowButton(text);
  });
}
