// Tfy_PetListForm, the boarded-pet list: the pets left with the pet keeper, one at a time, with their
// values as they will be after boarding (tameness and mood raised by one a game day), the boarding date
// and the fee of 10 a game day; the player pages through them and collects the one shown. The server's
// list (183/12) fills the pet slots from slot 1 and opens the window.
#pragma once

#include <cstdint>
#include <string>

#include "features/companions/pet_figure.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
struct TPetRecord;

// The month and day of a game-clock point: month, "月", day, "日", a number below 10 led by a blank.
std::string BoardingDateText(uint32_t time);
// Whole game days from `boarded` to `now` counted in months of 30 days; -1 when `now` lies in an earlier
// year.
int32_t BoardedDays(uint32_t boarded, uint32_t now);
// The game clock's current point, from the scene's date (0 without a scene).
uint32_t CurrentGameClock();
// The boarding time a pet slot keeps (the pet list's value after the growth points).
uint32_t BoardingTimeOf(const TPetRecord& pet);

class Tfy_PetListForm : public Tqo_Form {
 public:
  static constexpr int32_t kFeePerDay = 10;
  static constexpr int32_t kTamenessCap = 50;
  static constexpr int32_t kMoodCap = 65;

  // At (100, 60), 599 x 422, picture "alf001", with the close box, collect, cancel, previous and next.
  Tfy_PetListForm();
  ~Tfy_PetListForm() override;

  // Reset, focused and modal.
  void Open();
  // Modality ended; queued for hiding.
  void Close();
  // Slot 1 shown with its figure; the boarded pets counted (slots 1-5 with InUse 1).
  void Reset();
  void PreviousPet();
  void NextPet();
  // The fee of the shown pet: when it is no more than the own money (or the clock ran behind), message
  // 151/11 with the slot; otherwise the notice "银两不足,无法领取Q宝". The window closes either way.
  void CollectClick();
  // 10 a game day since the boarding time; -1 when the clock lies behind it.
  static int32_t CollectFee(uint32_t boardingTime);
  // One a day, at most 50 (tameness) or 65 (mood); -1 when the clock lies behind.
  static int32_t TamenessGain(uint32_t boardingTime);
  static int32_t MoodGain(uint32_t boardingTime);
  // The value shown after boarding: a value at the cap or above stays; else value + gain, at most the cap;
  // a negative gain (clock behind) adds nothing.
  static int32_t RaisedValue(uint8_t value, int32_t gain, int32_t cap);
  // The emotion code the list shows for a pet: its mood raised by the days of boarding, read by the pet
  // trade's rule (below 25 angry, 25..49 sad, 50..75 normal, 76..100 happy, above 100 normal).
  static uint8_t ShownEmotion(uint8_t mood, uint32_t boardingTime);
  void DrawPetInfo();
  void DrawPetFigure();

  void Paint() override;
  // While visible: Paint, the pet's values, the figure, the hover claim, then the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t shownSlot = 1;
  uint8_t boardedCount = 0;
  int32_t fee = 0;
  int32_t figure = 0;
  uint8_t direction = 5;
  uint16_t interval = 150;
  TPetFigureAnimation animation;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* collectButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* previousButton = nullptr;
  Tqo_Button* nextButton = nullptr;

 private:
  // The shown slot's record; null without an own role or a slot shown.
  const TPetRecord* ShownSlot() const;
  // The shown slot's record and kind; null when no slot is shown or it holds no pet.
  const TPetRecord* ShownPet(int32_t* kind = nullptr) const;
  void ShowSlotFigure();
};

// The window, made on first use and kept; null before.
extern Tfy_PetListForm* fy_PetListForm;

// The pet list handler's opening: the window made and registered when missing, then opened.
void OpenPetListForm();
// The window freed (it leaves the window manager first).
void FreePetListForm();
