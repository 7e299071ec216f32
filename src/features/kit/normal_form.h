// TMox_NormalForm, the multi-layout window: one class, five layouts chosen at creation (0 a tip's text,
// 1 the quiz question box with its countdown, 2 the suit view of eight items, 3 the inner elixir, 4 the
// inner elixir with strengthening). At most one exists; every opener closes an open one first. The
// elixir layouts show the stage controller's elixir state (read through ElixirStateHook) and send their
// requests as 0x31 0xAF with an action byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/hint_select_boxes.h"

class Tqo_CloseButton;
class TDox_CartButton;
class TMox_ItemImage;

// The inner-elixir state as the server last sent it (189/69).
struct TElixirView {
  uint8_t attribute = 0;  // 0..5
  uint16_t level = 0;     // level x 100 + percent of the next level
  uint8_t effect = 0;     // percent
  int32_t value = 0;
  uint8_t gathered = 0;       // 1 while the inner strength is gathered
  uint8_t strengthening = 0;  // 0..12
};

// Filled by the shell with the stage controller's elixir state; null reads as a zero state.
extern TElixirView (*ElixirStateHook)();
TElixirView CurrentElixirState();

class TMox_NormalForm : public Tqo_Form {
 public:
  static constexpr int32_t kTipLayout = 0;
  static constexpr int32_t kQuizLayout = 1;
  static constexpr int32_t kSuitLayout = 2;
  static constexpr int32_t kElixirLayout = 3;
  static constexpr int32_t kElixirStrengthLayout = 4;
  static constexpr int32_t kTopElixirLevel = 1000;
  static constexpr int32_t kTopElixirValue = 5000000;
  static constexpr int32_t kTopStrengthening = 12;
  static constexpr uint16_t kSteadyBead = 37534;
  static constexpr uint16_t kBodhiBead = 37535;

  explicit TMox_NormalForm(int32_t windowLayout);
  ~TMox_NormalForm() override;

  // Layout 1: the question, the empty countdown started at 5 seconds, focused without modality. Other
  // layouts ignore the text and are focused and modal.
  void ShowText(const std::string& text);
  // Modality ended, out of the window manager, freed through its queue; the global emptied.
  void CloseForm();
  void SetQuestionNumber(int32_t number, bool doubled);
  void StartCountdown(int32_t seconds);
  // The countdown at the current tick: a new count after more than a second, the window closed at 0.
  // False once the window closed.
  bool StepCountdown();
  void ShowSuitItems(int32_t row);
  void RefreshElixirInfo();
  void RefreshElixirStrengthInfo();
  void ElixirButtonClick(int32_t tag);
  void AnswerTrainLevel(bool ok, int32_t amount);
  void AnswerStoreValue(bool ok, int32_t amount);
  void AnswerBeadStrengthen(bool ok, int32_t tag);
  // Layout 0's message record.
  void SetMessageText(const std::string& text, uint16_t colour, int32_t x, int32_t y, uint8_t style);
  void SetMessageStyle(uint8_t style);
  void SetMessageAdjust(int32_t pixels);

  // A record filled with its adjustment derived from the text (a wrap width of 0 or less counts one line).
  static void SetTextRecord(TMox_StrList& record, const std::string& text, int32_t x, int32_t y, int32_t wrap,
                            int32_t lineHeight, uint16_t colour, uint8_t style);
  void DrawTextRecord(const TMox_StrList& record) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t layout = kTipLayout;
  TMox_StrList header, question, countdown, doubledMark, rewardLine;
  bool doubledShown = false;
  bool rewardShown = false;
  int32_t secondsLeft = 0;
  uint32_t countStart = 0;
  bool countdownOn = false;
  std::vector<TMox_StrList> statusLines;
  bool elixirLinesBuilt = false;
  bool strengthLinesBuilt = false;
  Tqo_CloseButton* closeBox = nullptr;
  std::array<TMox_ItemImage*, 8> suitImages{};
  std::vector<TDox_CartButton*> buttons;
  TMox_ItemImage* elixirImage = nullptr;

 private:
  void BuildElixirButtons();
  void ShowElixirItem(uint8_t attribute);
  int32_t pipPicture_ = -1;
  std::array<int32_t, 4> tabPictures_{};
};

// The window while it exists; null otherwise.
extern TMox_NormalForm* Mox_NormalForm;

// The quiz answer's text after the sub-code's number and doubled byte (189/66).
void OpenQuizBox(uint16_t number, bool doubled, const std::string& text);
// The suit view of row 1..3 (the NPC click of scene 2800).
void OpenSuitView(int32_t row);
// Layout 3 or 4 of the elixir items (the item use sends the state request itself).
void OpenElixirWindow(int32_t layout);
// Layout 0 showing a tip's text.
void OpenTipText(const std::string& text);
// The layout of the visible window; 0 while none shows.
int32_t ShowingNormalFormLayout();
// The status lines of the elixir page rebuilt, when the visible window shows that page.
void RefreshElixirPage(int32_t page);
// The reward of a quiz question number (1..30; 0 for any other number).
int32_t QuizReward(int32_t number);

// The redemption-code window's slot: nothing fills it yet. CloseRedeemCodeWindow ends its modality,
// unregisters it, queues it to be freed and empties the slot when the slot holds a window.
extern Tqo_GrBasic* RedeemCodeWindow;
void CloseRedeemCodeWindow();
