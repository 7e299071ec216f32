// TZeb_ReadBeatifyCard: the small modal window of the new-year greeting card, a card picture with one of
// six seven-line blessings chosen at random and a fixed signature; the first click closes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

// One text of the card as it is painted: its place and the text (the blessing's empty lines keep their
// place).
struct TGreetingCardText {
  int32_t x = 0;
  int32_t y = 0;
  int32_t wrapWidth = 0;
  std::string text;
};

class TZeb_ReadBeatifyCard : public Tqo_Form {
 public:
  static constexpr int32_t kBlessingLines = 7;
  static constexpr uint16_t kTextColour = 0xFFF2;

  // At (250, 140), 376 x 251, with a random blessing 1..6 and the card picture "Beatify".
  TZeb_ReadBeatifyCard();
  ~TZeb_ReadBeatifyCard() override;

  // Focused and modal.
  void Show();
  // The seven lines of the blessing, then the signature, where Paint draws them.
  std::array<TGreetingCardText, kBlessingLines + 1> PaintedTexts() const;

  // Modality ends, the window leaves the window manager and is freed; the global is emptied.
  void Close();
  void Paint() override;
  // Any click closes the card: modality ends, the window leaves the window manager and is freed.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Blessing = 1;  // 1..6
  int32_t PictureId = -1;
};

// The open card; null while none is open.
extern TZeb_ReadBeatifyCard* Zeb_ReadBeatifyCard;

// Opens a new card (the greeting-card item's use): made, registered and shown; false, changing nothing,
// while one is open or without a window manager.
bool OpenGreetingCard();
