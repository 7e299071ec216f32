// TDox_Bonus, the small modal window of several modes: the two codes the server sends (mode 3), the
// item quick actions (mode 4), the gift-bag choices (modes 5, 6 and 7) and the referral questions that the
// server starts. Made per use, held in one global, and freed through the window manager's queue when it
// closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/item_quick_actions.h"
#include "ui/form.h"

class Tqo_Button;

class TDox_Bonus : public Tqo_Form {
 public:
  TDox_Bonus();
  ~TDox_Bonus() override;

  // Mode, place, frame and rows (mode 3: the text's first 10 bytes and the next 20 are the two codes;
  // mode 4: the quick actions of the inventory window's selection, the text its name, "#@#" and the
  // count range); then focused and modal.
  void OpenInMode(uint8_t newMode, const std::string& text);
  // Ends modality, leaves the window manager and is freed through its queue; the global is emptied.
  void Close();
  // The action of the mode and the choice: mode 4 runs the quick action, modes 5..7 ask before the
  // choice is sent.
  void ChoiceMade();
  // The row (from 1) whose area holds the screen point; 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void ReferralCodeAnswered(bool ok, const std::string& text);
  void IntroducerNameAnswered(bool ok, const std::string& name);
  void GiveUpAnswered(bool ok, const std::string& tagText);
  void RecommendAnswered(bool ok, const std::string& name);
  void GiftChoiceAnswered(bool ok, int32_t tag);
  // The name question asked again, answered here.
  void AskIntroducerName();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t mode = 4;
  int32_t choice = 0;
  Tqo_Button* closeBox = nullptr;
  std::string firstCode;
  std::string secondCode;
  std::vector<std::string> rows;
  // Mode 4: the selection, prompts, count text and the actions (in the quick-action world).
  TItemQuickActions quickActions;
};

extern TDox_Bonus* Dox_Bonus;

// The accepted two-letter referral prefixes (upper case).
bool IsReferralPrefix(const std::string& prefix);
// The main window's four server-region flags, tested in order for the referral prefix.
extern std::array<bool, 4> ServerRegionFlags;
// The prefix the referrer's account starts with: one per server region (the first region flag set
// chooses), the home region's when none is set.
std::string ReferralPrefix();
// A new bonus window made, registered and opened in the mode (item use and the server's messages);
// nothing while one exists.
void OpenBonusWindow(uint8_t mode, const std::string& text);
// The server's referral questions: a hidden bonus window (unless one exists) answers the shared text
// input (modal): the referrer's account code (the editor starts with the referral prefix),
// or the referrer's character name (an empty editor).
void AskReferralCode();
void AskIntroducerNameFromServer();
