// Tqo_JoinRaceForm, the contest sign-up result: the account and password the server gives for a
// contest, shown in a small modal window until its OK button. The password lives only in the window's
// label: it is never logged.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_DoCloseButton;
class Tqo_FixedLabel;

class Tqo_JoinRaceForm : public Tqo_Form {
 public:
  // 196 x 144 at (300, 200), border 8, frame style 3, hidden; the two labels and the OK button.
  Tqo_JoinRaceForm();
  ~Tqo_JoinRaceForm() override;

  // The glyphs of font size 0, 1 and 2: 8 x 15, 10 x 19, 12 x 24.
  void SetFontSize(uint8_t size);
  // The two texts into the labels as they arrived; modal and queued for showing.
  void ShowAccount(const std::string& account, const std::string& password);
  // OK: hidden, modality and keyboard focus ended.
  void CloseClick();

  void Paint() override;

  int32_t textWidth = 20;
  uint8_t textFontSize = 0;
  int32_t glyphWidth = 8;
  int32_t glyphHeight = 15;
  Tqo_DoCloseButton* okButton = nullptr;  // children, owned by the window
  Tqo_FixedLabel* accountLabel = nullptr;
  Tqo_FixedLabel* passwordLabel = nullptr;
};

// The window while it exists.
extern Tqo_JoinRaceForm* qo_JoinRaceForm;
// 169/1: the window made and registered on first use, then ShowAccount.
void ShowContestAccount(const std::string& account, const std::string& password);
