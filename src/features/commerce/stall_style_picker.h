// TZeb_FaceOffForm2, the stall style picker: before a personal stall opens the player picks its carpet
// (1..10, shown as the "Venda" pictures) and the figure the keeper is shown with (style 1..16, drawn as
// the whole figures 11..18 and 138..145); OK sends 160/45. Made on first use, then hidden and shown.
#pragma once

#include <array>
#include <cstdint>

#include "features/character/face_off_forms.h"

class TZeb_FaceOffForm2 : public TFaceOffWindow {
 public:
  static constexpr uint8_t kCarpets = 10;
  static constexpr uint8_t kStyles = 16;

  // At (250, 10), carpet 1, style 1, the carpet pictures looked up.
  TZeb_FaceOffForm2();
  ~TZeb_FaceOffForm2() override;

  // Focus, modality, both values, the buttons (previous disabled at 1, otherwise next disabled at the
  // last value) and both thumbs.
  void OpenWithChoice(uint8_t newCarpet, uint8_t newStyle);
  void NextCarpet();
  void PreviousCarpet();
  void NextStyle();
  void PreviousStyle();
  void CarpetThumbMoved();
  void PlaceCarpetThumb();
  void StyleThumbMoved();
  void PlaceStyleThumb();
  // 160/45 with the carpet and the style, then the window queued for hiding (it stays registered).
  void OkClick();
  void CancelClick();

  // The picture, the title, an animation step, the style's body and the carpet's picture.
  void Paint() override;
  // The body model of a style: 1..8 are 11..18, 9..16 are 138..145; 0 (no body) otherwise.
  static int32_t StyleBodyModel(int32_t style);

  uint8_t carpet = 1;
  uint8_t style = 1;
  uint8_t carpetLast = kCarpets;
  uint8_t styleLast = kStyles;
  std::array<int32_t, kCarpets> carpetPictures{};

 private:
  // A press of next (delta 1) or previous (-1) on a row's value, as the stall picker steps: at the end
  // the pressed button is disabled and the value stays; otherwise it moves by one. Each press enables
  // the opposite button.
  void StepRow(int32_t row, uint8_t& value, uint8_t last, int32_t delta);
  void ThumbMoved(int32_t row, uint8_t& value, uint8_t last);
};

// The picker while it exists (from its first use on).
extern TZeb_FaceOffForm2* zeb_FaceOffForm2;

// The stall set-up's opener once the chosen place is free: made and registered on first use, opened with
// carpet 1 and style 1.
void OpenStallStylePicker();
