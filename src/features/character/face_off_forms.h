// The appearance pickers: Tfy_FaceOffForm changes the own character's face and figure (the plain set,
// the special whole-figure set and the third turn's extra figures), TZeb_FaceOffForm those of the current
// child (the plain set only). Both step through the values of the sex they start in with previous and
// next buttons or a dragged thumb, show the head portrait and the animated body, and send the choice
// with OK (message 145). TFaceOffWindow is the window, the controls and the body's animation that they
// share with the stall style picker.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form.h"

class Tqo_Button;
class Tqo_ScrollButton;

class TFaceOffWindow : public Tqo_Form {
 public:
  // The window's two rows of controls (face and figure; carpet and style): previous and next buttons and
  // a horizontal thumb between its two positions.
  struct TPickerRow {
    Tqo_Button* previous = nullptr;
    Tqo_Button* next = nullptr;
    Tqo_ScrollButton* thumb = nullptr;
  };
  static constexpr int32_t kFirstRow = 0;
  static constexpr int32_t kSecondRow = 1;
  static constexpr uint32_t kStepMs = 100;

  // The value a thumb at its position stands for, between first and last (integer division).
  static int32_t ThumbValue(const Tqo_ScrollButton& thumb, int32_t first, int32_t last);
  // The thumb moved to the place of the value (kept between its two positions).
  static void PlaceThumbAt(Tqo_ScrollButton& thumb, int32_t value, int32_t first, int32_t last);
  // One animation step when more than 100 ms have passed since the last: the frame counter goes up and
  // the pose may change (slow: the standing pose lasts 12 frames and turns into 4, 5 or 6 at random,
  // pose 3 lasts 12 and poses 4..6 last 15; otherwise each lasts 7: 2 → 4, 3 → 2, 4..6 → 3).
  void StepPose(bool slow);
  // The body model in pose, direction 4, the frame counter as frame and no equipment at (x + 285,
  // y + 238); nothing for model 0.
  void DrawBody(int32_t model) const;

  std::array<TPickerRow, 2> rows{};
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  uint32_t lastStepTick = 0;
  uint8_t frameCounter = 0;
  uint8_t pose = 2;

 protected:
  // At (x, 10), 410 × 476, picture "cfc001", visible; the first row's previous button (20 × 18 at
  // (62, 287), disabled), thumb (24 × 20 at (87, 286), 87..138) and next button (20 × 18 at (165, 287));
  // the second row's at (223, 318) disabled, (248, 317) 248..299 and 20 × 16 at (326, 318); OK and
  // Cancel 56 × 30 at (100, 376) and (251, 376), pictures "Saf001" and "Saf002".
  explicit TFaceOffWindow(int32_t x);
  // The row's previous button enabled unless the value is the first, its next button unless the last.
  void SetRowButtons(int32_t row, int32_t value, int32_t first, int32_t last);
};

// What both appearance pickers share: the values, their ranges, the steps, the thumbs and the painting.
class TAppearancePicker : public TFaceOffWindow {
 public:
  static constexpr uint8_t kPlainBase = 128;
  static constexpr uint8_t kSpecialBase = 138;

  // The window picture, an animation step, the body, the head portrait at (x + 65, y + 142).
  void Paint() override;

  void NextFace();
  void PreviousFace();
  void NextFigure();
  void PreviousFigure();
  void FaceThumbMoved();
  void FigureThumbMoved();
  void PlaceFaceThumb();
  void PlaceFigureThumb();
  // The four buttons' states from the values and their ranges.
  void SetButtons();

  // The range base of the steps and thumbs: 128 for the plain set, 138 for the special one; a value
  // below it is male.
  virtual int32_t RangeBase() const { return kPlainBase; }
  // Whether the head portraits are those of the special set.
  virtual bool SpecialPortraits() const { return false; }
  // The body model the figure value stands for.
  virtual int32_t BodyModel() const { return figure; }
  // The first and last value of the current range of the face or the figure (its sex's range).
  int32_t FirstOf(bool ofFigure, int32_t value) const;
  int32_t LastOf(bool ofFigure, int32_t value) const;
  // The head portrait of the face: sex (1 female), group and number.
  struct TPortrait {
    int32_t sex = 0;
    int32_t group = 0;
    int32_t number = 0;
  };
  static TPortrait PortraitOf(int32_t face, bool special);

  uint8_t face = 1;
  uint8_t figure = 1;
  uint8_t faceLastMale = 4;
  uint8_t figureLastMale = 8;
  uint8_t faceLastFemale = 132;
  uint8_t figureLastFemale = 134;
  uint8_t mode = 0;

 protected:
  // The window at (x, 10) with the steps and thumbs wired to the face (first row) and figure.
  explicit TAppearancePicker(int32_t x);
  // Focus, modality, the two values, the buttons and both thumbs.
  void Open(uint8_t newFace, uint8_t newFigure);
  void StepFace(int32_t delta);
  void StepFigure(int32_t delta);
};

class Tfy_FaceOffForm : public TAppearancePicker {
 public:
  // The own character's modes: 0 a scene event, 1 item 40759, 3 the third turn (sent as 1).
  static constexpr uint8_t kThirdTurnMode = 3;

  // At (200, 10); the third turn's last figures 14 and 140; the special set (last values 14, 18, 141,
  // 145, face and figure 11) when the own person's face lies in 11..18 or 138..145.
  Tfy_FaceOffForm();
  ~Tfy_FaceOffForm() override;

  // With the third turn done a figure of 20..25 opens as 1 and one of 146..151 as 128.
  void OpenWithChoice(uint8_t newFace, uint8_t newFigure, uint8_t newMode);
  // Sends the figure's body model and the face with the mode (3 sent as 1), then CloseAndFree.
  void OkClick();
  // Mode 3 clears the own character's third turn (the mode becomes 1); then CloseAndFree.
  void CancelClick();
  // Ends modality, leaves the window manager and is freed through its queue; the global is emptied.
  void CloseAndFree();

  // 138 while the own person's figure lies in the special set, else 128.
  int32_t RangeBase() const override;
  // While the own person's face lies in the special set.
  bool SpecialPortraits() const override;
  // With the third turn done, 9..14 and 135..140 stand for the body models 20..25 and 146..151.
  int32_t BodyModel() const override;
};

class TZeb_FaceOffForm : public TAppearancePicker {
 public:
  // The child's mode.
  static constexpr uint8_t kChildMode = 2;

  // At (200, 10), the plain set.
  TZeb_FaceOffForm();
  ~TZeb_FaceOffForm() override;

  void OpenWithChoice(uint8_t newFace, uint8_t newFigure, uint8_t newMode);
  // Sends the figure and the face with mode 2, then the window is queued for hiding and kept.
  void OkClick();
  // Queued for hiding.
  void CancelClick();
};

// Whether an appearance value belongs to the special whole-figure set (11..18 or 138..145).
bool IsSpecialAppearance(int32_t value);

// The own character's picker while it is open; the child's picker from its first use on.
extern Tfy_FaceOffForm* fy_FaceOffForm;
extern TZeb_FaceOffForm* zeb_FaceOffForm;

// The own character's picker made and registered when none is open, then opened with the face and figure
// in the mode.
void OpenFaceOffWithChoice(uint8_t face, uint8_t figure, uint8_t mode);
// The same with the own person's current face and figure.
void OpenOwnFaceOff(uint8_t mode);
// The child's picker (item 40759 used on the current child): made and registered on first use, then
// opened with the child's face and figure in mode 2.
void OpenChildFaceOff(uint8_t face, uint8_t figure);
// A battle start or a scene event: the own picker queued for hiding when it exists and is visible.
void HideOwnFaceOff();
