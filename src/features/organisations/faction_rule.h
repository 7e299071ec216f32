// TDox_FactionRule, a player faction's fifteen rules and five automatic punishments (shown to members,
// edited by the leader with the shared rule editor), its punishment-kind pop-up TDox_PunishPop, and the
// 1570-byte rule block of 191/6 with its display-line split.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"
#include "features/organisations/org_rule_form.h"
#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_AddButton;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class Tqo_FixedLabel;
class TDox_FactionRule;

#pragma pack(push, 1)
// One condition's punishment, as received and as sent back (161/3).
struct TPunishSetting {
  uint8_t enabled;
  int32_t lower;
  int32_t upper;
  uint8_t kind;  // 2 "无法学习武功", 3 "无法使用门频"
  uint8_t minutes;
};
struct TFactionRuleBlock {
  static constexpr int32_t kRules = 15;
  static constexpr int32_t kConditions = 5;
  ShortString<100> rules[kRules];
  TPunishSetting punishments[kConditions];
};
#pragma pack(pop)
static_assert(sizeof(TPunishSetting) == 11);
static_assert(sizeof(TFactionRuleBlock) == 1570);
static_assert(offsetof(TFactionRuleBlock, punishments) == 1515);

// The block from the front of the bytes; a shorter body is zero-filled and a rule's length byte above
// 100 reads as 100.
TFactionRuleBlock ReadFactionRuleBlock(std::string_view bytes);
// The faction rules window's split: a text shorter than 50 bytes is line 1 alone; otherwise line 1 takes
// its first 49 or 50 bytes (RuleLeadBytes) and line 2 the rest. The display lines of a received rule are
// this split of its text with "n." put before line 1; the editor's answer ("n." and the text) is split
// as it stands.
TRuleLines SplitFactionRuleText(std::string_view text);
TRuleLines FactionRuleLines(int32_t rule, std::string_view text);

// The punishment kinds' pop-up: two rows from its owner's list, a click on row j picks j + 1.
class TDox_PunishPop : public Tqo_PopForm {
 public:
  explicit TDox_PunishPop(TDox_FactionRule* owner);

  // The row (0-based) under a screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  TDox_FactionRule* owner;
};

class TDox_FactionRule : public Tqo_Form {
 public:
  static constexpr int32_t kRules = TFactionRuleBlock::kRules;
  static constexpr int32_t kConditions = TFactionRuleBlock::kConditions;
  static constexpr int32_t kRowsPerPage = 5;
  static constexpr int32_t kMostMinutes = 120;

  // Mode 1 (the leader: edits) or 2 (shows only); at (65, 37), 692 × 500, hidden; mode 1 also makes and
  // registers the pop-up.
  explicit TDox_FactionRule(int32_t mode);
  // Frees the rule editor and the pop-up; empties Dox_FactionRule when it points here.
  ~TDox_FactionRule() override;

  // The block from the body, the display lines, the punishments' working copies and editors, the faction
  // name, the kinds' names; focused and modal.
  void Load(std::string_view body);
  void ShowRules();
  void ShowPunishments();
  void EditRule(int32_t button);
  void AnswerRuleEdit(bool ok, const std::string& text);
  void ChoosePunishment(int32_t condition);
  void AskPunishmentMinutes(int32_t row);
  void AnswerPunishmentMinutes(bool ok, int32_t minutes);
  void PreviousPage();
  void NextPage();
  // OK (mode 1): the changed rules (161/2), then on a valid punishment page the punishments (161/4 for
  // each unticked condition, 161/3 for the ticked ones).
  void Confirm();
  // Cancel (mode 1): the page's working copies back from the block.
  void Revert();
  void CloseWindow();
  // The first failing check's editor gets the focus and its notice is posted; true when all pass.
  bool ValidatePunishments();
  // The rule's text without its "n." prefix: line 1 after the prefix, then line 2.
  std::string CurrentRuleText(int32_t rule) const;
  bool RuleIsEmpty(int32_t rule) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // Mode 1, punishment page: a click in condition c's check box toggles it; unticking clears its kind,
  // minutes and bounds.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t mode;
  TFactionRuleBlock block{};
  std::array<TRuleLines, kRules> lines{};
  int32_t firstRule = 1;
  int32_t lastRule = 5;
  bool punishmentPage = false;
  bool rulesEdit = false;
  std::array<bool, kConditions> ticked{};
  std::array<uint8_t, kConditions> kinds{};
  std::array<uint8_t, kConditions> minutes{};
  uint8_t pendingKind = 0;
  int32_t pendingCondition = 0;
  std::vector<std::string> punishNames;
  std::string factionName;
  // The range editors of the conditions with bounds (1, 4, 5); null for 2 and 3.
  std::array<Tqo_Editor*, kConditions> lowerEditors{};
  std::array<Tqo_Editor*, kConditions> upperEditors{};
  Tqo_FixedLabel* nameLabel;  // children, owned by the window
  Tqo_CloseButton* closeBox;
  Tqo_Button* prevPage;
  Tqo_Button* nextPage;
  Tqo_Button* rulesButton = nullptr;  // mode 1 only
  Tqo_Button* punishButton = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  std::array<Tqo_Button*, kRowsPerPage> editButtons{};
  std::array<Tqo_AddButton*, kConditions> choiceButtons{};
  TDox_PunishPop* pop = nullptr;  // registered windows of their own, freed with this one
  Tqo_EditOrgRule* editor = nullptr;

 private:
  void LoadPunishments();
  void LoadRuleLines();
  void ShowApplicableWidgets();
  void PaintRulesPage();
  void PaintPunishmentPage();
  int32_t emptyRulePicture = -1;
  int32_t ruleTextPicture = -1;
  int32_t headingPicture = -1;
  int32_t lowerPicture = -1;
  int32_t tickedPicture = -1;
  int32_t untickedPicture = -1;
  int32_t kindBoxPicture = -1;
  int32_t framePicture = -1;
};

// The faction rules window while it exists.
extern TDox_FactionRule* Dox_FactionRule;
// 191/6: a window in the mode (made and registered; one that exists is freed first) loaded with the body.
void OpenFactionRuleWindow(int32_t mode, std::string_view body);
