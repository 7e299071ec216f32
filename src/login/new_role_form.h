// Tqo_NewRoleForm, the character-creation window of stage 2 (birthplace map, name and nickname, birth
// date, seven attributes raised by a point budget, figure set, head portrait and body model with a live
// preview), and Tqo_AddButton, the plus and minus button of its attribute rows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/buttons.h"
#include "ui/form.h"

class Tqo_Editor;
class Tqo_ScrollButton;

// A button whose strip has three frames side by side: 0 normal, 1 pressed, 2 disabled. The pressed
// frame lasts two paints.
class Tqo_AddButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;

  // Enabled with frame 0, or disabled with frame 2.
  void SetEnabled(bool flag);
  // The button's hit test (Tqo_Button's) tests the current frame, the disabled one included.
  void Paint() override;
  // Enabled: frame 1, then the callback with the tag.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t paintCount = 0;
  std::function<void(int32_t tag)> onTagPress;
};

class Tqo_NewRoleForm : public Tqo_Form {
 public:
  static constexpr int32_t kAttributeCount = 7;
  static constexpr int16_t kDefaultBirthplace = 1305;
  static constexpr uint32_t kPreviewStepMs = 100;

  // `monthPop` and `datePop` are the birth-date pop-ups (may be null); the window does not own them.
  explicit Tqo_NewRoleForm(Tqo_GrBasic* monthPop = nullptr, Tqo_GrBasic* datePop = nullptr);
  ~Tqo_NewRoleForm() override;

  // Points left from the budget, every minimum from the stage controller's base attributes, values at
  // their minimums, minus buttons disabled, plus buttons enabled; the reroll may be asked again.
  void ResetAttributes();
  // The creation record: birthplace (2 bytes), name and nickname behind a length byte, the seven
  // values, head code, body code, birth month and day.
  void BuildRoleRecord(std::string& out) const;
  static bool IsNameText(const std::string& text);
  // The character filter of names: no blank, no undrawable or non-Big5 pair, none of a few reserved
  // ranges, none of ";", "<", "=", "[", "]".
  static bool IsNameCharacters(const std::string& text);
  // The create button: the local checks, then the name question with all input blocked.
  void ConfirmCreate();
  // The answers to the name question (the handler of message 37 tells a taken name): the block ends; after
  // a taken name the create button works again.
  void NameTaken();
  void NameAccepted();

  // Buttons.
  void PlusPressed(int32_t row);
  void MinusPressed(int32_t row);
  void RerollPressed();
  void ChooseSet(int32_t set);
  void StepHead(int32_t step);
  void StepBody(int32_t step);
  void HeadSliderMoved();
  void BodySliderMoved();

  int32_t BirthMonth() const;
  int32_t BirthDay() const;
  // The figure set of the current codes: 0 below 128, else 1.
  int32_t FigureSet() const { return headCode < 128 ? 0 : 1; }

  int32_t GetCursorKind() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;

  int16_t birthplaceCode = kDefaultBirthplace;
  uint32_t previewStepTime = 0;
  uint8_t previewFrame = 0;
  uint8_t previewPose = 2;
  bool creating = false;
  int32_t attributeMaximum = 30;
  int32_t pointsLeft = 0;
  std::array<int32_t, kAttributeCount> values{};
  std::array<int32_t, kAttributeCount> minimums{};
  std::array<std::string, kAttributeCount + 1> texts;  // the seven values, then the points left
  bool rerollAsked = false;
  bool mapShown = true;
  std::array<Tqo_AddButton*, kAttributeCount> plusButtons{};
  std::array<Tqo_AddButton*, kAttributeCount> minusButtons{};
  Tqo_Button* rerollButton = nullptr;
  std::array<Tqo_Button*, 2> setButtons{};
  Tqo_Button* createButton = nullptr;
  Tqo_Editor* nameEditor = nullptr;
  Tqo_Editor* nickEditor = nullptr;
  Tqo_Button* bodyPrevious = nullptr;
  Tqo_Button* bodyNext = nullptr;
  Tqo_ScrollButton* bodySlider = nullptr;
  Tqo_Button* headPrevious = nullptr;
  Tqo_Button* headNext = nullptr;
  Tqo_ScrollButton* headSlider = nullptr;
  Tqo_Button* monthButton = nullptr;
  Tqo_Button* dayButton = nullptr;
  uint8_t headCode = 1;
  uint8_t otherHeadCode = 128;
  uint8_t bodyCode = 1;
  uint8_t otherBodyCode = 128;
  Tqo_GrBasic* monthPop = nullptr;
  Tqo_GrBasic* datePop = nullptr;

 protected:
  // While the birthplace map shows, the window takes the mouse everywhere and no child is drawn or
  // tested; otherwise its rectangle, then the children.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  // The hot spot of the birthplace map under the screen point, or -1.
  static int32_t MapSpotAt(int32_t x, int32_t y);
  int32_t PointBudget() const;
  void WriteTexts();
  // Previous and next buttons enabled for the current codes.
  void UpdateStepButtons();
  void PlaceThumbs();
  void AdvancePreview();
  void PaintMap();
  void PaintForm();

  int32_t background_ = -1;
  int32_t mapPicture_ = -1;
  std::array<int32_t, 4> spotPictures_{};
};

// The stage's windows while stage 2 runs; null otherwise.
extern Tqo_NewRoleForm* qo_NewRoleForm;

// Stage 2 begins: the window and its month and date pop-ups are made and registered, and the name
// editor gets the focus.
void CreateNewRoleWindows();
// Stage 2 ends: the three are removed from the window manager and freed.
void FreeNewRoleWindows();
