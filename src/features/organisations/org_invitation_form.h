// Tqo_AskJoinOrgForm, the invitation to join an organisation (message 84): the organisation's record
// (name, fifteen names, three figures, fifteen rules shown one at a time) and the question, answered
// by accepting or refusing. Made per message, modal, freed when answered.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/short_string.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_FixedLabel;

#pragma pack(push, 1)
// The organisation as the invitation shows it; short texts keep their fixed fields.
struct OrgInviteRecord {
  static constexpr int32_t kNames = 15;
  static constexpr int32_t kRules = 15;
  ShortString<20> orgName;
  std::array<ShortString<16>, kNames> names;
  uint32_t firstRowFigure;
  uint32_t thirdRowFigure;
  int64_t secondRowFigure;
  std::array<ShortString<100>, kRules> rules;
};
#pragma pack(pop)
static_assert(sizeof(OrgInviteRecord) == 1807);
static_assert(offsetof(OrgInviteRecord, names) == 21 && offsetof(OrgInviteRecord, firstRowFigure) == 276 &&
              offsetof(OrgInviteRecord, thirdRowFigure) == 280 &&
              offsetof(OrgInviteRecord, secondRowFigure) == 284 && offsetof(OrgInviteRecord, rules) == 292);

// The record from its first 1807 bytes; a shorter block is zero-filled. A text's length byte above its
// field is read as the field's size (ShortString::str), so no text reads into the next field.
OrgInviteRecord ReadOrgInviteRecord(std::string_view bytes);

class Tqo_AskJoinOrgForm : public Tqo_Form {
 public:
  // The answer method: accepted, and the inviter's name.
  using TAnswer = std::function<void(bool ok, const std::string& inviter)>;

  // At (109, 49), 610 x 450: accept, refuse, the two rule arrows and the name label; rule 1; hidden.
  Tqo_AskJoinOrgForm();
  ~Tqo_AskJoinOrgForm() override;

  // "<inviter>@#@<record bytes>": the inviter and the record; focused and modal; the answer kept.
  void ShowInvitation(const std::string& text, TAnswer answerMethod);
  // One rule back or on, staying within 1..15.
  void PreviousRule();
  void NextRule();
  void Accept();
  void Refuse();
  // Freed without an answer (a window that gives way to a newer one).
  void Close();
  // The question's left edge: (620 - bytes of the inviter's name) / 2.
  int32_t QuestionLeft() const;

  // Only once a record text is present: the background, the names, figures, the current rule and the
  // question.
  void Paint() override;

  OrgInviteRecord record{};
  bool hasRecord = false;
  int32_t currentRule = 1;
  std::string inviter;
  Tqo_Button* acceptButton;  // children, owned by the window
  Tqo_Button* refuseButton;
  Tqo_Button* previousRuleButton;
  Tqo_Button* nextRuleButton;
  Tqo_FixedLabel* nameLabel;

 private:
  void Finish(bool ok);
  TAnswer answer;
};

// The invitation window while it exists.
extern Tqo_AskJoinOrgForm* qo_AskJoinOrgForm;
// Message 84: a new invitation window (none when one exists or no window manager runs) answering to the
// organisation directory.
void OpenOrgInvitation(const std::string& text);
