// The faction rules and punishments window: the rule block, the rules page with the shared rule editor,
// the punishment page with its range checks and kind pop-up, and the changes sent back (161/2, 3, 4).
#include "features/organisations/faction_rule.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "actors/directories/faction_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/kit/scroll_form.h"
#include "features/organisations/modal_windows.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/new_role_form.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/picture_windows.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// A text of 49 bytes stays whole; one of 50 is already split, and its second line is then empty if
// the lead takes all 50 bytes.
constexpr size_t kFactionRuleSplitFrom = 50;
constexpr size_t kFactionLineOneStarts = 49;
constexpr int32_t kFactionRuleLeft = 135;
constexpr int32_t kFactionRuleTop = 128;
constexpr int32_t kRulePageRowPitch = 50;
constexpr int32_t kFactionLabelLeft = 277;
constexpr int32_t kFactionLabelWidth = 144;
constexpr int32_t kConditionTop = 150;
constexpr int32_t kCheckBoxLeft = 90;
constexpr int32_t kCheckBoxSize = 16;
constexpr int32_t kPopRows = 2;
// These are the kind values stored in a setting and sent back. The name of kind k sits at
// punishNames[k - 2], so adding a kind means changing the range, the name list and kPopRows
// together.
constexpr uint8_t kFirstPunishKind = 2;
constexpr uint8_t kLastPunishKind = 3;
// The PK and evil aura limits are tested on the upper bound alone; the lower one is held under it
// by the rule that lower must be less than upper. Morality may be negative, so both of its ends
// are tested.
constexpr int32_t kMostPkBound = 250;
constexpr int32_t kMostEvilBound = 1000000;
constexpr int32_t kMoralityLimit = 1000;
// Conditions (0-based): PK, killing a fellow member, eating meat, evil aura, morality.
constexpr size_t kPk = 0;
constexpr size_t kEvilAura = 3;
constexpr size_t kMorality = 4;

// The variable exists so that the registration runs during static initialisation; its value is not
// read in this file.
const bool kFactionRuleRegistered =
    RegisterWindowFactory("TDox_FactionRule", []() -> Tqo_GrBasic* { return new TDox_FactionRule(1); });
const bool kFactionRuleViewRegistered = RegisterWindowFactory(
    "TDox_FactionRule (view)", []() -> Tqo_GrBasic* { return new TDox_FactionRule(2); });

const char* FactionPicture(const char* simplified, const char* plain) {
  return IsSimplifiedChinese(false) ? simplified : plain;
}

// The names are converted on the first call and kept, so the returned reference stays valid. The
// index is not checked and must be below 5.
const std::string& ConditionName(size_t condition) {
  static const char* const kNames[] = {"PK 值", "同门相残", "不准吃荤", "煞气", "善恶值"};
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const char* name : kNames) list.push_back(Utf8ToGb(name));
    return list;
  }();
  return names[condition];
}

// This must name the same conditions as the editor places in the constructor: Confirm and the
// punishment page use the editors of these conditions without a null check.
bool HasBounds(size_t condition) {
  return condition == kPk || condition == kEvilAura || condition == kMorality;
}

// The result is relative to the window: condition 3 gives 150 + 50 * 3 = 300. Editors take it as
// it is, while painting and mouse tests add the window's top.
int32_t ConditionTop(size_t condition) {
  return kConditionTop + kRulePageRowPitch * static_cast<int32_t>(condition);
}

// A bound's value when its text is a number.
bool BoundValue(const Tqo_Editor* editor, int32_t& value) {
  return editor != nullptr && TryTextToInt(TrimBlanks(editor->Text()), value);
}

// A null editor is accepted, because a failed check of the punishment kind has no editor to point
// at.
void FocusEditor(Tqo_Editor* editor) {
  if (editor != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor);
}

// A morality text: trimmed, one leading "-" taken off (with the next four characters kept), then digits.
bool MoralityTextValid(const std::string& text) {
  // "-1000" leaves "1000" and passes; "-10x" leaves "10x" and fails. With the editor's limit of
  // five characters, the sign and four more are the whole text.
  std::string digits = TrimBlanks(text);
  if (!digits.empty() && digits[0] == '-') digits = digits.substr(1, 4);
  return IsDigitText(digits);
}

}  // namespace

TDox_FactionRule* Dox_FactionRule = nullptr;

// The packed struct is the layout of the body itself, so the bytes are copied straight in. The
// copy is limited by both sizes: a body of 1515 bytes fills the rules and leaves the five
// punishments zero, that is, off.
TFactionRuleBlock ReadFactionRuleBlock(std::string_view bytes) {
  TFactionRuleBlock block{};
  std::memcpy(&block, bytes.data(), std::min(bytes.size(), sizeof(block)));
  return block;
}

TRuleLines SplitFactionRuleText(std::string_view text) {
  if (text.size() < kFactionRuleSplitFrom) return {std::string(text), std::string()};
  const size_t first = RuleLeadBytes(text, kFactionLineOneStarts);
  return {std::string(text.substr(0, first)), std::string(text.substr(first))};
}

TRuleLines FactionRuleLines(int32_t rule, std::string_view text) {
  TRuleLines lines = SplitFactionRuleText(text);
  lines.line1.insert(0, std::to_string(rule) + ".");
  return lines;
}

// --- TDox_PunishPop --------------------------------------------------------------------------------

TDox_PunishPop::TDox_PunishPop(TDox_FactionRule* ownerWindow) : owner(ownerWindow) {
  SetUpPictureWindow(this, 0, 0, 129, 118, "cwugon6");
}

// Rows are 20 pixels apart but take only 17: row 0 covers top + 5 to top + 21 and row 1 covers top
// + 25 to top + 41. A point in the gap between them, such as top + 23, belongs to no row.
int32_t TDox_PunishPop::RowAt(int32_t x, int32_t y) const {
  if (x < left + 4 || x > left + 132) return -1;
  for (int32_t row = 0; row < kPopRows; ++row) {
    if (y >= top + 5 + 20 * row && y <= top + 21 + 20 * row) return row;
  }
  return -1;
}

void TDox_PunishPop::Paint() {
  // The part starts 5 pixels into the picture and is 134 - 5 = 129 pixels wide, the width given to
  // the window in its constructor.
  DrawInterfacePicturePart(pictureId, left, top, TRect{5, 0, 134, 118}, true);
  if (owner == nullptr) return;
  // The hovered row is worked out anew on each paint from the mouse position, so no hover state
  // has to be kept or reset.
  const int32_t hovered =
      qo_MenuHandler != nullptr ? RowAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : -1;
  const auto count = static_cast<int32_t>(owner->punishNames.size());
  // The smaller count keeps the loop inside the owner's list, which is empty until Load fills it
  // and again once CloseWindow clears it.
  for (int32_t row = 0; row < std::min(count, kPopRows); ++row) {
    const std::string& name = owner->punishNames[static_cast<size_t>(row)];
    if (row == hovered) {
      DrawSmallWidgetText(left + 5, top + 5 + 20 * row, 0, kColourNearBlack, kColourRed, 124, 20, name);
    } else {
      DrawSmallWidgetText(left + 5, top + 5 + 20 * row, 1, kColourRed, 0, 124, 20, name);
    }
  }
}

void TDox_PunishPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // The owner counts rows from 1, so the first row arrives as 1 and becomes kind 2.
  if (row >= 0 && owner != nullptr) owner->AskPunishmentMinutes(row + 1);
}

// --- TDox_FactionRule ------------------------------------------------------------------------------

TDox_FactionRule::TDox_FactionRule(int32_t windowMode) : mode(windowMode) {
  // Picture ids are looked up once here and reused by each paint. The simplified or plain variant
  // is thus fixed when the window is made.
  SetUpPictureWindow(this, 65, 37, 692, 500, FactionPicture("org001s", "org001"));
  headingPicture = FindInterfacePictureId(FactionPicture("myteam03", "myteam04"));
  lowerPicture = FindInterfacePictureId("myteam05");
  emptyRulePicture = FindInterfacePictureId("org015");
  ruleTextPicture = FindInterfacePictureId("org014");
  tickedPicture = FindInterfacePictureId("ash010");
  untickedPicture = FindInterfacePictureId("ash009");
  kindBoxPicture = FindInterfacePictureId("yes003");
  framePicture = FindInterfacePictureId("market06");
  nameLabel = new Tqo_FixedLabel(this);
  nameLabel->SetBounds(kFactionLabelLeft, 48, kFactionLabelWidth, 20);
  nameLabel->SetTextColor(kColourWhite);
  nameLabel->SetBackColor(0);
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(648, 36, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { CloseWindow(); };
  prevPage = MakePictureButton(this, false, 191, 398, 36, 20, "arr201");
  prevPage->onPress = [this](TObject*, TShiftState, int32_t) { PreviousPage(); };
  nextPage = MakePictureButton(this, false, 474, 398, 36, 20, "arr202");
  nextPage->onPress = [this](TObject*, TShiftState, int32_t) { NextPage(); };
  // A mode 2 window stops here: its leader buttons, range editors and pop-up stay null, which is
  // why the shared methods test these pointers before using them.
  if (mode != 1) return;
  rulesButton = MakePictureButton(this, false, 191, 433, 148, 28, FactionPicture("myteam01", "myteam02"));
  rulesButton->onPress = [this](TObject*, TShiftState, int32_t) { ShowRules(); };
  punishButton = MakePictureButton(this, false, 362, 433, 148, 28, FactionPicture("myteam09", "myteam10"));
  punishButton->onPress = [this](TObject*, TShiftState, int32_t) { ShowPunishments(); };
  okButton = MakePictureButton(this, false, 290, 398, 48, 20, "yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 362, 398, 48, 20, "yes002");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Revert(); };
  for (int32_t row = 0; row < kRowsPerPage; ++row) {
    Tqo_Button* button = MakePictureButton(this, false, 68, 125 + kRulePageRowPitch * row, 48, 20, "org014");
    // The row is captured by value, as the loop variable is gone when the button is pressed.
    // EditRule gets a position on the page, 1 to 5, and not a rule number.
    button->onPress = [this, row](TObject*, TShiftState, int32_t) { EditRule(row + 1); };
    editButtons[static_cast<size_t>(row)] = button;
  }
  for (size_t condition = 0; condition < kConditions; ++condition) {
    auto* button = new Tqo_AddButton(this);
    button->SetBounds(545, 148 + kRulePageRowPitch * static_cast<int32_t>(condition), 17, 20);
    button->pictureId = FindInterfacePictureId("ivt005");
    // The tag is the condition counted from 1, as ChoosePunishment and pendingCondition expect;
    // the arrays count from 0.
    button->tag = static_cast<int32_t>(condition) + 1;
    button->onTagPress = [this](int32_t tag) { ChoosePunishment(tag); };
    choiceButtons[condition] = button;
  }
  struct EditorPlace {
    size_t condition;
    int32_t lowerX;
    int32_t upperX;
    int32_t width;
    int32_t characters;
    bool digitsOnly;
  };
  // The lengths fit the largest accepted values: 3 characters for 250, 7 for 1000000 and 5 for
  // -1000. Morality needs the plain editor because its bounds may carry a minus sign.
  static constexpr EditorPlace kPlaces[] = {
      {kPk, 216, 281, 30, 3, true}, {kEvilAura, 216, 313, 70, 7, true}, {kMorality, 216, 295, 48, 5, false}};
  for (const EditorPlace& place : kPlaces) {
    const int32_t y = ConditionTop(place.condition);
    for (const int32_t x : {place.lowerX, place.upperX}) {
      Tqo_Editor* editor = place.digitsOnly ? new TDox_Editor(this) : new Tqo_Editor(this);
      editor->SetBounds(x, y, place.width, 16);
      editor->SetMaxLength(place.characters);
      editor->SetTextColor(kColourRed);
      editor->SetBackColor(0);
      // The editors have no picture of their own; PaintPunishmentPage draws the frame behind each
      // one.
      editor->pictureId = -1;
      (x == place.lowerX ? lowerEditors : upperEditors)[place.condition] = editor;
    }
  }
  // The pop-up is a registered window and not a child, so this window has to delete it itself, in
  // CloseWindow or in the destructor.
  pop = new TDox_PunishPop(this);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(pop);
  SetWindowOwner(pop, this);
}

TDox_FactionRule::~TDox_FactionRule() {
  // After CloseWindow the pop-up pointer is already null and this delete does nothing; when the
  // window is deleted directly, as on a change of mode, it does the work.
  delete pop;
  delete editor;
  if (Dox_FactionRule == this) Dox_FactionRule = nullptr;
}

void TDox_FactionRule::LoadRuleLines() {
  // The lines are working copies. The block keeps the rules as received, which lets Confirm find
  // the changed ones and Revert bring the old ones back.
  for (int32_t rule = 1; rule <= kRules; ++rule)
    lines[static_cast<size_t>(rule - 1)] = FactionRuleLines(rule, block.rules[rule - 1].str());
}

void TDox_FactionRule::LoadPunishments() {
  for (size_t condition = 0; condition < kConditions; ++condition) {
    const TPunishSetting& setting = block.punishments[condition];
    ticked[condition] = setting.enabled != 0;
    kinds[condition] = setting.kind;
    minutes[condition] = setting.minutes;
    // Editors are null for the conditions without bounds, and for all five in mode 2, where the
    // bounds are painted from the block instead.
    if (lowerEditors[condition] != nullptr) lowerEditors[condition]->SetText(std::to_string(setting.lower));
    if (upperEditors[condition] != nullptr) upperEditors[condition]->SetText(std::to_string(setting.upper));
  }
}

void TDox_FactionRule::Load(std::string_view body) {
  // The block must be read first, since the two loaders below take everything from it. The page
  // flags and firstRule are not touched, so a window that is already open stays on its page.
  block = ReadFactionRuleBlock(body);
  LoadRuleLines();
  LoadPunishments();
  const Tqo_Faction* own = qo_FactionManager != nullptr && qo_Role != nullptr
                               ? qo_FactionManager->FindFaction(qo_Role->GetFactionId())
                               : nullptr;
  factionName = own != nullptr ? own->GetName() : std::string();
  // The name is centred by counting 8 pixels per byte: a 10-byte name is 80 wide, so its left is
  // 277 + (144 - 80) / 2 = 309. A name over 18 bytes starts left of the label's normal place.
  nameLabel->SetLeft(kFactionLabelLeft +
                     (kFactionLabelWidth - 8 * static_cast<int32_t>(factionName.size())) / 2);
  nameLabel->SetCaption(factionName);
  // The order matters: entry 0 is kind 2 and entry 1 is kind 3. The point is needed too, because
  // the minutes prompt drops everything up to it.
  punishNames = {GB("2.无法学习武功"), GB("3.无法使用门频")};
  ShowQueuedModal(*this);
}

void TDox_FactionRule::ShowRules() {
  // The two flags are set as a pair here and in ShowPunishments, so for the leader at most one is
  // true. Both are false when the window is made: the rules are then readable, but the edit
  // buttons stay hidden and OK sends nothing.
  punishmentPage = false;
  rulesEdit = true;
}

void TDox_FactionRule::ShowPunishments() {
  punishmentPage = true;
  rulesEdit = false;
}

std::string TDox_FactionRule::CurrentRuleText(int32_t rule) const {
  const TRuleLines& ruleLines = lines[static_cast<size_t>(rule - 1)];
  // "7." takes two bytes and "12." three. Joining both lines after the prefix gives the same text
  // wherever the break falls, which matters because received and edited rules are split at
  // different points.
  const size_t prefix = rule < 10 ? 2 : 3;
  return (ruleLines.line1.size() > prefix ? ruleLines.line1.substr(prefix) : std::string()) + ruleLines.line2;
}

bool TDox_FactionRule::RuleIsEmpty(int32_t rule) const {
  return CurrentRuleText(rule).empty();
}

void TDox_FactionRule::EditRule(int32_t button) {
  if (button < 1 || button > kRowsPerPage) return;
  // The window gives up its modal state before the editor is shown.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  // With rules 6 to 10 on the page, button 3 edits rule 6 + 3 - 1 = 8.
  const int32_t rule = firstRule + button - 1;
  if (editor == nullptr) {
    // The editor is made on the first edit, reused for later ones and deleted by the destructor.
    // The callback below can capture this window because the editor does not outlive it.
    editor = new Tqo_EditOrgRule(1);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(editor);
    SetWindowOwner(editor, this);
  }
  const TRuleLines& ruleLines = lines[static_cast<size_t>(rule - 1)];
  editor->EditRule(
      TrimBlanks(ruleLines.line1) + TrimBlanks(ruleLines.line2),
      [this](bool ok, const std::string& text) { AnswerRuleEdit(ok, text); }, nullptr);
}

void TDox_FactionRule::AnswerRuleEdit(bool ok, const std::string& text) {
  if (!ok) return;
  // The rule is chosen by the number in front of the first point, not by the button pressed:
  // "12.abc" is stored as rule 12. A text without a point, or with a number outside 1 to 15, is
  // dropped.
  const size_t point = text.find('.');
  int32_t rule = 0;
  if (point == std::string::npos || !TryTextToInt(std::string_view(text).substr(0, point), rule)) return;
  if (rule < 1 || rule > kRules) return;
  TRuleLines& ruleLines = lines[static_cast<size_t>(rule - 1)];
  // This must join the lines exactly as EditRule did, or an untouched text would count as changed.
  if (text == TrimBlanks(ruleLines.line1) + TrimBlanks(ruleLines.line2)) return;
  // Here the "n." counts towards the split: for rule 3, 60 single bytes of text become 62 and
  // break into 49 and 13, while the same rule as received breaks into 51 and 11. Nothing is sent
  // until Confirm.
  ruleLines = SplitFactionRuleText(text);
}

void TDox_FactionRule::ChoosePunishment(int32_t condition) {
  if (condition < 1 || condition > kConditions) return;
  if (!ticked[static_cast<size_t>(condition - 1)]) {
    PostTicker(GB("请先勾选此处罚"));
    return;
  }
  // The pop-up reports only a row, so the condition it was opened for is remembered here until the
  // minutes are answered.
  pendingCondition = condition;
  // The pop-up opens 18 pixels below the top of the condition's row: for condition 3 at top + 268,
  // where the row starts at top + 250.
  ShowPopupAt(pop, left + 417, top + 168 + kRulePageRowPitch * (condition - 1));
}

void TDox_FactionRule::AskPunishmentMinutes(int32_t row) {
  if (row < 1 || row > kPopRows) return;
  pendingKind = static_cast<uint8_t>(row + 1);
  const std::string& name = punishNames[static_cast<size_t>(row - 1)];
  // For "2.…" the point is at 1 and the name is taken from 2 on. Without a point, find gives npos,
  // adding 1 wraps it to 0, and the whole name is used.
  const std::string prompt =
      GB("请输入处罚") + name.substr(std::min<size_t>(name.find('.') + 1, name.size())) + GB("(最长120分钟)");
  if (qo_TextInputForm == nullptr) return;
  // The callback goes through the global pointer and does not capture this window, so an answer
  // that comes after the window has closed is ignored.
  qo_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t value) {
    if (Dox_FactionRule != nullptr) Dox_FactionRule->AnswerPunishmentMinutes(ok, value);
  });
}

void TDox_FactionRule::AnswerPunishmentMinutes(bool ok, int32_t value) {
  // Kind and minutes are stored together or not at all, so a cancelled or out-of-range answer
  // keeps the earlier choice. The limit of 120 also makes the value fit the one-byte field.
  if (ok && value >= 1 && value <= kMostMinutes && pendingCondition >= 1 && pendingCondition <= kConditions) {
    kinds[static_cast<size_t>(pendingCondition - 1)] = pendingKind;
    minutes[static_cast<size_t>(pendingCondition - 1)] = static_cast<uint8_t>(value);
  }
  // The modal state is taken back after a refused answer as well.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TDox_FactionRule::PreviousPage() {
  // In mode 2 the punishments act as a fourth page after rules 11 to 15, so going back from them
  // returns to those rules.
  if (mode == 2 && punishmentPage) {
    punishmentPage = false;
    firstRule = 11;
  } else {
    firstRule = firstRule == 11 ? 6 : 1;
  }
  lastRule = firstRule + kRowsPerPage - 1;
}

void TDox_FactionRule::NextPage() {
  if (firstRule == 1) {
    firstRule = 6;
  } else if (firstRule == 6) {
    firstRule = 11;
  } else if (mode == 2) {
    // In mode 1 the last rules page stays where it is; the leader reaches the punishments through
    // their own button.
    punishmentPage = true;
  }
  lastRule = firstRule + kRowsPerPage - 1;
}

bool TDox_FactionRule::ValidatePunishments() {
  // The lambda returns false so that each check can focus, notify and leave in one statement. The
  // first failure ends the checks, so only one notice is posted.
  const auto fail = [](Tqo_Editor* editor, const char* notice) {
    FocusEditor(editor);
    PostTicker(Utf8ToGb(notice));
    return false;
  };
  int32_t lower = 0;
  int32_t upper = 0;
  // Unticked conditions are skipped throughout. The editors are used without null checks, which
  // holds because Confirm, the caller, goes on only in mode 1, where they exist.
  if (ticked[kMorality]) {
    if (!MoralityTextValid(lowerEditors[kMorality]->Text()))
      return fail(lowerEditors[kMorality], "善恶数值不对");
    if (!MoralityTextValid(upperEditors[kMorality]->Text()))
      return fail(upperEditors[kMorality], "善恶数值不对");
  }
  // A bound that is no number passes the limits; the emptiness check below catches it.
  if (ticked[kPk] && BoundValue(upperEditors[kPk], upper) && upper > kMostPkBound)
    return fail(upperEditors[kPk], "PK值不能大于250");
  if (ticked[kEvilAura] && BoundValue(upperEditors[kEvilAura], upper) && upper > kMostEvilBound)
    return fail(upperEditors[kEvilAura], "煞气数值不能大于1百万");
  if (ticked[kMorality]) {
    if (BoundValue(lowerEditors[kMorality], lower) && (lower < -kMoralityLimit || lower > kMoralityLimit))
      return fail(lowerEditors[kMorality], "善恶值范围在-1000与1000之间");
    if (BoundValue(upperEditors[kMorality], upper) && (upper < -kMoralityLimit || upper > kMoralityLimit))
      return fail(upperEditors[kMorality], "善恶值范围在-1000与1000之间");
  }
  for (const size_t condition : {kPk, kEvilAura, kMorality}) {
    if (!ticked[condition]) continue;
    Tqo_Editor* lowerEditor = lowerEditors[condition];
    Tqo_Editor* upperEditor = upperEditors[condition];
    if (TrimBlanks(lowerEditor->Text()).empty()) return fail(lowerEditor, "处罚范围不能空白");
    if (TrimBlanks(upperEditor->Text()).empty()) return fail(upperEditor, "处罚范围不能空白");
    lower = TextToIntOrZero(TrimBlanks(lowerEditor->Text()));
    upper = TextToIntOrZero(TrimBlanks(upperEditor->Text()));
    // Equal bounds fail too. A condition that was unticked and ticked again holds 0 and 0, so it
    // needs new bounds before it can be sent.
    if (lower >= upper) return fail(lowerEditor, "左边的范围数值不能大于或等于右边数值");
  }
  // This loop covers all five conditions, including the two without bounds. Unticking sets the
  // kind to 0, so a condition ticked again has to have its kind chosen anew.
  for (size_t condition = 0; condition < kConditions; ++condition) {
    if (ticked[condition] && (kinds[condition] < kFirstPunishKind || kinds[condition] > kLastPunishKind))
      return fail(nullptr, "请选择处罚的项目");
  }
  return true;
}

void TDox_FactionRule::Confirm() {
  if (mode != 1) return;
  if (rulesEdit) {
    std::string entries;
    for (int32_t rule = 1; rule <= kRules; ++rule) {
      // The text is cut to the 100 bytes of the block's rule field without leaving half of a
      // double-byte character at the end.
      const std::string text(WholeCharacterPrefix(CurrentRuleText(rule), 100));
      if (text == block.rules[rule - 1].str()) continue;
      // An entry is the rule number, the length and the text: 20 new bytes for rule 7 add 22
      // bytes. A rule that was emptied is still an entry, with length 0, while unchanged rules are
      // left out.
      entries += static_cast<char>(rule);
      entries += static_cast<char>(text.size());
      entries += text;
    }
    if (!entries.empty()) {
      if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(2, entries);
      PostTicker(GB("修定成功"));
    }
  }
  if (!punishmentPage || !ValidatePunishments()) return;
  std::string settings;
  for (size_t condition = 0; condition < kConditions; ++condition) {
    const auto number = static_cast<char>(condition + 1);
    if (!ticked[condition]) {
      // Each unticked condition goes out at once as a command of its own, while the ticked ones
      // are gathered into a single payload after the loop.
      if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(4, std::string(1, number));
      continue;
    }
    // The zeroed setting leaves both bounds 0 for the conditions that have none.
    TPunishSetting setting{};
    // A condition ticked here that the block held as off is sent as on.
    setting.enabled = block.punishments[condition].enabled != 0 ? block.punishments[condition].enabled : 1;
    if (HasBounds(condition)) {
      setting.lower = TextToIntOrZero(TrimBlanks(lowerEditors[condition]->Text()));
      setting.upper = TextToIntOrZero(TrimBlanks(upperEditors[condition]->Text()));
    }
    setting.kind = kinds[condition];
    setting.minutes = minutes[condition];
    settings += number;
    // The struct is packed, so an entry is 1 + 11 = 12 bytes and two ticked conditions make a
    // payload of 24.
    settings.append(reinterpret_cast<const char*>(&setting), sizeof(setting));
  }
  // With nothing ticked, the single commands above have said everything, and no success notice is
  // posted.
  if (settings.empty()) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(3, settings);
  PostTicker(GB("设定处罚成功"));
}

void TDox_FactionRule::Revert() {
  if (mode != 1) return;
  // Only the half that is being edited goes back to the received values; changes made on the other
  // half stay. Before either button has been pressed, this does nothing.
  if (punishmentPage) LoadPunishments();
  if (rulesEdit) LoadRuleLines();
}

void TDox_FactionRule::CloseWindow() {
  punishNames.clear();
  delete pop;
  // The destructor deletes the pop-up as well, so the pointer has to be cleared here to avoid a
  // second delete.
  pop = nullptr;
  // The global is emptied before the window is handed over to be freed, so a late minutes answer
  // finds no window.
  if (Dox_FactionRule == this) Dox_FactionRule = nullptr;
  FreeRulesWindow(*this);
}

void TDox_FactionRule::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (mode != 1 || !punishmentPage) return;
  for (size_t condition = 0; condition < kConditions; ++condition) {
    const int32_t boxLeft = left + kCheckBoxLeft;
    const int32_t boxTop = top + ConditionTop(condition);
    // The far edges are excluded: the box of condition 2 takes x from left + 90 to left + 105 and
    // y from top + 250 to top + 265.
    if (x < boxLeft || x >= boxLeft + kCheckBoxSize || y < boxTop || y >= boxTop + kCheckBoxSize) continue;
    ticked[condition] = !ticked[condition];
    // Ticking keeps the kind, minutes and bounds as they are; the clearing below is for unticking.
    // Only the working copies change, so Revert can still bring the received values back.
    if (ticked[condition]) return;
    kinds[condition] = 0;
    minutes[condition] = 0;
    if (lowerEditors[condition] != nullptr) lowerEditors[condition]->SetText("0");
    if (upperEditors[condition] != nullptr) upperEditors[condition]->SetText("0");
    return;
  }
}

void TDox_FactionRule::PaintRulesPage() {
  for (int32_t rule = firstRule; rule <= lastRule; ++rule) {
    const TRuleLines& ruleLines = lines[static_cast<size_t>(rule - 1)];
    const int32_t y = top + kFactionRuleTop + kRulePageRowPitch * (rule - firstRule);
    DrawSmallWidgetText(left + kFactionRuleLeft, y, 1, kColourNearBlack, 0, 600, 20, ruleLines.line1);
    if (ruleLines.line2.empty()) continue;
    // As many blanks as the "n." prefix has bytes put the second line under the text of the first
    // and not under its number.
    const std::string indent(rule < 10 ? 2 : 3, ' ');
    DrawSmallWidgetText(left + kFactionRuleLeft, y + 25, 1, kColourNearBlack, 0, 600, 20,
                        indent + ruleLines.line2);
  }
}

void TDox_FactionRule::PaintPunishmentPage() {
  DrawSmallWidgetText(left + 210, top + 120, 0, kColourWhite, kColourNearBlack, 200, 20, GB("处罚范围"));
  DrawSmallWidgetText(left + 410, top + 120, 0, kColourWhite, kColourNearBlack, 200, 20, GB("处罚项目"));
  DrawSmallWidgetText(left + 575, top + 120, 0, kColourWhite, kColourNearBlack, 200, 20, GB("处罚时间"));
  for (size_t condition = 0; condition < kConditions; ++condition) {
    const int32_t y = top + ConditionTop(condition);
    DrawInterfacePicture(ticked[condition] ? tickedPicture : untickedPicture, left + kCheckBoxLeft, y, true);
    DrawSmallWidgetText(left + 115, y, 1, kColourNearBlack, 0, 100, 20, ConditionName(condition));
    DrawInterfacePicture(kindBoxPicture, left + 410, y - 8, true);
    const uint8_t kind = kinds[condition];
    // Kind 0 means nothing has been chosen and leaves the box empty. The test against the list's
    // size also covers a list that is empty.
    if (kind >= kFirstPunishKind && kind <= kLastPunishKind &&
        static_cast<size_t>(kind - kFirstPunishKind) < punishNames.size()) {
      DrawSmallWidgetText(left + 420, y + 1, 1, kColourYellow, 0, 160, 20,
                          punishNames[static_cast<size_t>(kind - kFirstPunishKind)]);
    }
    if (minutes[condition] != 0) {
      DrawSmallWidgetText(left + 580, y + 1, 1, kColourRed, 0, 100, 20,
                          std::to_string(minutes[condition]) + GB("分"));
    }
    if (!HasBounds(condition)) continue;
    if (mode == 1) {
      Tqo_Editor* lower = lowerEditors[condition];
      Tqo_Editor* upper = upperEditors[condition];
      // Editor positions are relative to the window, hence the added left. The frame sticks out 2
      // pixels on every side of the 16-pixel-high editor.
      for (const Tqo_Editor* editor : {lower, upper}) {
        DrawInterfacePicturePart(framePicture, left + editor->left - 2, y - 2,
                                 TRect{0, 0, editor->width + 4, 20}, true);
      }
      // The mark is centred in the gap between the editors. For PK the gap runs from 216 + 30 =
      // 246 to 281, its middle is 263, and the 8-pixel mark starts at 259.
      DrawSmallWidgetText(left + (lower->left + lower->width + upper->left) / 2 - 4, y, 1, kColourNearBlack,
                          0, 8, 20, "?");
      continue;
    }
    const TPunishSetting& setting = block.punishments[condition];
    const int32_t lowerX = 217;
    // These positions lie one pixel right of the editors' places in the constructor (281, 313 and
    // 295), so both sets should be moved together.
    const int32_t upperX = condition == kPk ? 282 : condition == kEvilAura ? 314 : 296;
    DrawSmallWidgetText(left + lowerX, y, 1, kColourRed, 0, 80, 20, std::to_string(setting.lower));
    DrawSmallWidgetText(left + upperX, y, 1, kColourRed, 0, 80, 20, std::to_string(setting.upper));
  }
}

void TDox_FactionRule::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(headingPicture, left + 289, top + 76, true);
  DrawInterfacePicture(lowerPicture, left + 190, top + 432, true);
  if (punishmentPage) {
    PaintPunishmentPage();
  } else {
    PaintRulesPage();
  }
}

void TDox_FactionRule::ShowApplicableWidgets() {
  if (mode == 1) {
    // The leader pages through the fifteen rules only, so both arrows are hidden on the punishment
    // page. In mode 2 the next arrow stays on rules 11 to 15, as the punishments follow them.
    prevPage->visible = !punishmentPage && firstRule != 1;
    nextPage->visible = !punishmentPage && lastRule != kRules;
  } else {
    prevPage->visible = firstRule != 1 || punishmentPage;
    nextPage->visible = !punishmentPage;
  }
  for (size_t row = 0; row < kRowsPerPage; ++row) {
    Tqo_Button* button = editButtons[row];
    if (button == nullptr) continue;
    button->visible = mode == 1 && !punishmentPage && rulesEdit;
    // The picture is chosen again on each call, since paging or an edit can change which rule the
    // button stands for and whether that rule is empty.
    button->pictureId =
        RuleIsEmpty(firstRule + static_cast<int32_t>(row)) ? emptyRulePicture : ruleTextPicture;
  }
  for (size_t condition = 0; condition < kConditions; ++condition) {
    if (choiceButtons[condition] != nullptr) choiceButtons[condition]->visible = mode == 1 && punishmentPage;
    for (Tqo_Editor* editor : {lowerEditors[condition], upperEditors[condition]}) {
      if (editor == nullptr) continue;
      editor->visible = mode == 1 && punishmentPage;
      editor->editable = mode == 1;
    }
  }
}

void TDox_FactionRule::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Visibility is worked out here and in HitTest before the base class runs, so that drawing and
  // mouse handling both see the widgets of the current page.
  ShowApplicableWidgets();
  Tqo_Form::PaintAndHitTest(manager);
}

void TDox_FactionRule::HitTest(Tqo_MenuHandler& manager) {
  ShowApplicableWidgets();
  Tqo_Form::HitTest(manager);
}

void OpenFactionRuleWindow(int32_t mode, std::string_view body) {
  if (Dox_FactionRule != nullptr && Dox_FactionRule->mode != mode) {
    // The destructor empties the global, so the test below then makes a window in the new mode.
    // Without that, Load would run on a deleted window.
    delete Dox_FactionRule;
  }
  if (Dox_FactionRule == nullptr) {
    Dox_FactionRule = new TDox_FactionRule(mode);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_FactionRule);
  }
  Dox_FactionRule->Load(body);
}
