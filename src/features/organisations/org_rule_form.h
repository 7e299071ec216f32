// Tqo_OrgRuleForm, the organisation's fifteen rules five to a page with their rewriting by the rank-1
// member, and Tqo_EditOrgRule, the movable rule editor that this window and the faction rules window share;
// with the splitters that cut a rule text into its display lines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_FixedLabel;
class TDox_Memo;

// A rule's two display lines.
struct TRuleLines {
  std::string line1;
  std::string line2;
};

// The bytes of the whole characters (a byte of 0x80 or above leads a pair) that start before byte
// `startsBefore`: startsBefore or startsBefore + 1 bytes, never more than the text holds.
size_t RuleLeadBytes(std::string_view text, size_t startsBefore);
// The organisation rules window's split of a numbered rule ("7." and the text): a text shorter than 50
// bytes is line 1 alone; otherwise line 1 is its first 49 or 50 bytes (RuleLeadBytes) and line 2 the
// whole characters of the next 50 bytes at most; the rest is dropped.
TRuleLines SplitOrgRuleText(std::string_view numbered);
// The rule editor's lines of a rule body: a body of 30 bytes or less is one line; a longer one loses lines
// of 29 or 30 bytes (RuleLeadBytes) from its front until fewer than 30 bytes remain, the rest being the
// last line.
std::vector<std::string> SplitEditorLines(std::string_view body);

// The answer of the rules window and of the rule editor: ok flag and text.
using TRuleAnswer = std::function<void(bool ok, const std::string& text)>;

class Tqo_EditOrgRule : public Tqo_Form {
 public:
  static constexpr size_t kMostBytes = 100;

  // At (214, 209), 353 × 217, no border, hidden; the picture flag (1 for the faction rules window) draws
  // the team picture part over the background.
  explicit Tqo_EditOrgRule(uint8_t pictureFlag = 0);

  // The text ("n." and the rule's text, GB as it stands) into the text field; focused and modal. The
  // answer runs once, from OK or Cancel; `modalAfter` (may be null) is made modal again after it.
  void EditRule(const std::string& text, TRuleAnswer answer, Tqo_GrBasic* modalAfter);
  // The number, ".", the trimmed lines joined, at most 100 bytes of whole characters.
  std::string EditedText() const;
  void OkClick();
  void CancelClick();

  void Paint() override;
  // A press outside the widgets grabs the editor; the drag moves it (never left of 0 or above 0); the
  // release puts a window beyond the screen's right or bottom edge back at 780 or 580.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_Button* okButton;  // children, owned by the window
  Tqo_Button* cancelButton;
  TDox_Memo* memo;
  std::string ruleNumber;
  bool dragging = false;
  int32_t grabX = 0;
  int32_t grabY = 0;
  TRuleAnswer answer;
  Tqo_GrBasic* modalAfter = nullptr;
  uint8_t pictureFlag = 0;
  int32_t partPicture = -1;

 private:
  // The answer is taken out before it runs, so that it runs once.
  void Answer(bool ok, const std::string& text);
};

class Tqo_OrgRuleForm : public Tqo_Form {
 public:
  static constexpr int32_t kRules = 15;
  static constexpr int32_t kRowsPerPage = 5;

  // At (65, 37), 692 × 500, border 8, hidden; page 1-5, all flags clear.
  Tqo_OrgRuleForm();
  // Frees the rule editor; empties qo_OrgRuleForm when it points here.
  ~Tqo_OrgRuleForm() override;

  // Message 89's records (number, length, text) into the rules; records numbered outside 1..15 are
  // skipped and a record cut short ends the list. Own rank, organisation name, focus and modality.
  void ShowRules(const std::string& records, TRuleAnswer answer);
  // The editor's answer: a changed text of a valid rule number replaces its lines and sets the flag.
  void RuleEdited(bool ok, const std::string& text);
  // The fifteen records of message 70.
  std::string RuleRecords() const;
  // trimmed line 1 followed by trimmed line 2 of rule r (1..15).
  std::string JoinedRule(int32_t rule) const;
  // Whether rule r's trimmed line 1 ends with its first point (the rule is empty).
  bool RuleIsEmpty(int32_t rule) const;

  void OkClick();
  void CloseClick();
  void EditClick();
  void EditRowClick(int32_t row);
  void PrevPageClick();
  void NextPageClick();

  void Paint() override;
  // The arrows and the row buttons are shown only where they apply (so only those can be pressed).
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  Tqo_Button* okButton;  // children, owned by the window
  Tqo_Button* editButton;
  Tqo_CloseButton* closeBox;
  Tqo_Button* prevPage;
  Tqo_Button* nextPage;
  std::array<Tqo_Button*, kRowsPerPage> rowButtons{};
  Tqo_FixedLabel* nameLabel;
  std::string orgName;
  std::array<TRuleLines, kRules> rules{};
  Tqo_EditOrgRule* editor = nullptr;  // a registered window of its own, freed with this one
  int32_t firstRule = 1;
  int32_t lastRule = 5;
  bool ownRankOne = false;
  bool editMode = false;
  bool changed = false;
  TRuleAnswer answer;

 private:
  void ShowApplicableWidgets();
  // Ends the modality, answers when `answered`, frees the window and sends 36/5/1.
  void CloseWindow(bool answered, bool ok, const std::string& text);
  int32_t emptyRulePicture = -1;
  int32_t ruleTextPicture = -1;
};

// Shared by the rules windows (shown through ShowQueuedModal, modal_windows.h): modality off and the
// window queued for freeing (without a window manager only hidden). The own organisation's name is
// OwnOrganisationName (org_rank_window.h).
void FreeRulesWindow(Tqo_GrBasic& window);

// The rules window while it exists.
extern Tqo_OrgRuleForm* qo_OrgRuleForm;
// Whether a rules window exists (the organisation service's window test for the rules kind).
bool OrgRulesWindowExists();
// Message 89: nothing while a rules window exists; otherwise one is made, registered and shown with the
// records, answering the guild directory.
void ShowOrgRulesWindow(const std::string& records);
