// Tfy_MercenaryForm, the mercenary window: the own current mercenary's values (mode 0), the merchant's
// hire list (1), the owned mercenaries to collect (2) or dismiss (3), and the house styles for sale on a
// land plot (6), paged with two arrows; and Tfy_ListForm, the small list of the eight action modes from
// which the player picks the current mercenary's battle behaviour. Both are made on first use,
// registered once and kept until the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "services/companion_services.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Tfy_ListForm : public Tqo_Form {
 public:
  static constexpr int32_t kEntryWidth = 80;
  static constexpr int32_t kEntryHeight = 13;

  // Hidden at (300, 150), 238 × 150, with its close box and the eight action modes.
  Tfy_ListForm();
  ~Tfy_ListForm() override;

  // Keeps the purpose (0: the mercenary's action mode), marks the current mercenary's mode, focuses the
  // list and makes it modal.
  void OpenForMode(uint8_t newPurpose);
  // The entry (0..7) under a screen point, the left column first; -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A chosen entry sends the action mode (purpose 0) and presses the close box, so that the list hides
  // 250 ms later.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t marked = 0;
  uint8_t purpose = 0;
  Tqo_CloseButton* closeBox = nullptr;
  std::vector<std::string> names;  // the eight modes' names
  std::string prompt;

 private:
  TRect EntryRect(int32_t entry) const;
};

class Tfy_MercenaryForm : public Tqo_Form {
 public:
  static constexpr uint8_t kOwnMode = 0;
  static constexpr uint8_t kHireMode = 1;
  static constexpr uint8_t kCollectMode = 2;
  static constexpr uint8_t kDismissMode = 3;
  static constexpr uint8_t kHouseMode = 6;
  static constexpr int32_t kAnimationMs = 150;
  // The questions' text before the name is cut to this many bytes.
  static constexpr size_t kQuestionBytes = 23;

  // Hidden at (120, 50), 599 × 422, with its buttons and the action-mode list (registered with it).
  Tfy_MercenaryForm();
  ~Tfy_MercenaryForm() override;

  // Cuts a text into lines of n bytes at whole characters, each line taking the character that crosses
  // n bytes (a line may hold n + 2 bytes); a remainder shorter than n bytes is the last line.
  static std::vector<std::string> LineCut(const std::string& text, size_t n);
  // The figure of a mercenary id; 0 for any other id.
  static int32_t FigureOfId(int32_t id);

  // Shows the window in a mode: mode 6 pages over the styles 1..20 from the current index the opener
  // set, the others over the entries from index 0; focused and modal.
  void OpenMode(uint8_t newMode);
  // Ends the modality and queues the window for hiding.
  void Close();
  void UpdateArrows();
  // The entry list filled with the ten kinds for hiring.
  void FillHireList();
  // The house purchase on a land plot (index 1..384, its number): the first style of the plot's group
  // shown in mode 6. False, and nothing opens, for a plot of no group.
  bool OpenHouseList(int32_t plotIndex, uint16_t plotNumber);
  // The shown values refreshed from the entry, the house style or the own current mercenary.
  void RefreshShown();

  void ConfirmClick();
  void PreviousClick();
  void NextClick();
  void AnswerHire(bool ok);
  void AnswerHireName(bool ok, const std::string& name);
  void AnswerCollect(bool ok);
  void AnswerDismiss(bool ok);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Mode 0: the two text buttons (dismiss, change the action mode).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The counter text ("3/10"), empty in the modes without one.
  std::string CounterText() const;

  int32_t firstIndex = 0;
  int32_t lastIndex = 0;
  int32_t animationFrame = 0;
  uint32_t animationTick = 0;
  uint8_t mode = 0;
  int32_t figure = 0;
  // The house style shown (mode 6).
  std::string styleName;
  uint8_t floors = 0;
  uint8_t styleNumber = 0;
  uint32_t downPayment = 0;
  uint32_t totalPrice = 0;
  uint32_t tax = 0;
  int32_t currentIndex = 0;
  TRect pictureCell;
  uint8_t requestedMode = 0;
  // The land plot of the house purchase: index (1..384) and number.
  int32_t plotIndex = 0;
  uint16_t plotNumber = 0;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* confirmButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* previousButton = nullptr;
  Tqo_Button* nextButton = nullptr;
  std::vector<TMercenaryEntry> entries;
  TMercenaryEntry shown;
  Tfy_ListForm* modeList = nullptr;  // registered with the window manager, freed with this window

 private:
  void DrawTexts() const;
  void DrawFigure();
  void SetPictureCell();
  // The page of an index after an arrow.
  void StepTo(int32_t index);
  void AskDismiss();
  int32_t housePicture = 0;
};

// The windows while they exist.
extern Tfy_MercenaryForm* fy_MercenaryForm;
extern Tfy_ListForm* fy_ListForm;
// The mercenary window, made and registered (with its list) when missing.
Tfy_MercenaryForm& MercenaryWindow();
// The command's and the mercenary figure's opening: without a current mercenary the ticker says so and
// nothing opens; otherwise one entry of the own current mercenary, and in a battle the action-mode list,
// else the window in mode 0.
void OpenOwnMercenary(bool inBattle);
// The merchant's hire choice: the ten kinds in mode 1. The collect choice: the next list from the server
// opens in mode 2, the window hidden until then.
void OpenMercenaryHire();
void PrepareMercenaryCollect();
// Queues the window for hiding when it exists and shows (a battle starts).
void HideMercenaryForm();
// Frees both windows (the end of the program and tests).
void FreeMercenaryForm();
