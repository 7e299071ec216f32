// TB_ChangeGiftForm, the lottery character window: the counts of the 22 kinds the server reports, the
// allocation the player sets aside with the plus and minus buttons, and the 19 prizes an allocation is
// exchanged for (162/2); TB_ChooseWordForm, the king card's chooser of one character (162/3).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/games/lottery_words.h"
#include "ui/form.h"

class TB_ComboBox;
class TB_Label;
class Tqo_AddButton;
class Tqo_Button;
class Tqo_Label;

// Lottery texts on the back surface; a back colour of 0 leaves the background out.
void DrawLotteryText(int32_t x, int32_t y, uint16_t textColour, uint16_t backColour, int32_t wrapWidth,
                     int32_t lineHeight, const std::string& text);
// A label of the lottery windows on no background: its place, size, colour and text.
template <typename TLabel>
TLabel* MakeLotteryLabel(Tqo_Form* window, const TRect& place, uint16_t colour, const std::string& text) {
  auto* label = new TLabel(window);
  label->Tqo_GrBasic::SetBounds(place.Left, place.Top, place.Width(), place.Height());
  label->SetTextColor(colour);
  label->SetBackColor(0);
  label->SetCaption(text);
  return label;
}

class TB_ChangeGiftForm : public Tqo_Form {
 public:
  static constexpr int32_t kRowsPerPage = 7;
  static constexpr int32_t kPages = 4;

  // At (200, 50), 450 x 468, "lottery1": the column headers, the 22 rows, reset, close and the page
  // buttons; hidden.
  TB_ChangeGiftForm();
  ~TB_ChangeGiftForm() override;

  // Made and registered unless it exists; not shown.
  static TB_ChangeGiftForm& Open();
  // Visible with its children, focused, modal, then the current page.
  void ShowWindow();
  // Modality ends and it is queued for hiding; the window stays.
  void HideWindow();

  // 151/11: every count and allocation 0, then each listed kind's count.
  void LoadCounts(const std::string& records);
  // A charged card's character (kind 1..17): its count grows by one and the notice names it.
  void AddCharacter(int32_t kind);
  // Row r (kind r + 1): one character to the allocation, or one back to the count.
  void AllocateOne(int32_t row);
  void TakeBack(int32_t row);
  // Every allocation back to its count.
  void ResetAllocation();
  // The rows of page 0..3 (clamped) shown, the others hidden.
  void ShowPage(int32_t page);

  bool MeetsRequirement(int32_t prize) const { return LotteryPrizeMet(prize, allocation); }
  // The prize row 0..18 under the screen point; -1 for none.
  int32_t PrizeAt(int32_t x, int32_t y) const;
  // The question's answer: with OK, tag 0..18 (a prize) or 100..105 (a golden tool) is exchanged.
  void AnswerExchange(bool ok, int32_t tag);
  // The golden tool typed or picked: the question for that tool.
  void AnswerToolChoice(bool ok, const std::string& text);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A press on a prize: the requirement, then the question (prize 3: the tool input first).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::array<int32_t, kLotteryKinds> counts{};
  TLotteryAllocation allocation{};
  int32_t page = 0;
  // Children, owned by the window.
  std::array<TB_Label*, kLotteryKinds> nameLabels{};
  std::array<Tqo_Label*, kLotteryKinds> countLabels{};
  std::array<Tqo_Label*, kLotteryKinds> allocationLabels{};
  std::array<Tqo_AddButton*, kLotteryKinds> plusButtons{};
  std::array<Tqo_AddButton*, kLotteryKinds> minusButtons{};
  Tqo_Button* resetButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  Tqo_Button* previousButton = nullptr;
  Tqo_Button* nextButton = nullptr;

 private:
  // The row's count and allocation labels from the columns.
  void RefreshRow(int32_t row);
  void AskExchange(int32_t tag, const std::string& name);
};

// The window once made (it is never freed before the end).
extern TB_ChangeGiftForm* B_ChangeGiftForm;

class TB_ChooseWordForm : public Tqo_Form {
 public:
  // At (300, 170), 254 x 240, "ash002": the combo box with the names of kinds 1..21, the label, OK and
  // Cancel.
  TB_ChooseWordForm();
  ~TB_ChooseWordForm() override;

  // Unless it exists: made, registered, shown, focused and modal.
  static void Open();
  // Modality ends; it is removed and freed, the global cleared.
  void Close();
  // The combo box's text as a kind: 162/3 and the chooser closes; no name: the notice, it stays.
  void OkClick();
  void CancelClick() { Close(); }

  void Paint() override;

  TB_ComboBox* comboBox = nullptr;
  Tqo_Label* titleLabel = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

extern TB_ChooseWordForm* B_ChooseWordForm;
