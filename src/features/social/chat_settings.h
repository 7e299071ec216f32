// The chat panel's small settings windows: TDox_ChannelHotKey (the channels that the channel-switch
// command steps through), TDox_SetNoteColor (the eight channel colours and their reset) and
// TDox_SelectColor (one channel colour edited as red, green and blue of RGB565).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;

// The eight channel-switch flags are the per-character settings 34..41, one per talk channel 0..7.
constexpr int32_t kChannelFlagFirstSetting = 34;
constexpr int32_t kChannelFlags = 8;
// Whether the channel-switch command stops at channel 0..7 (false outside and without settings).
bool ChannelFlagOn(int32_t channel);

class TDox_ChannelHotKey : public Tqo_Form {
 public:
  // 238 x 210 at (290, 170), border 8, frame style 3, picture "add005", OK and Cancel buttons.
  TDox_ChannelHotKey();
  ~TDox_ChannelHotKey() override;

  // Copies the flags from the settings, focuses OK and becomes modal.
  void Show();
  void LoadFlags();
  // OK: the working flags go into the settings.
  void SaveFlags();
  void Paint() override;
  // Toggles the working flag of the first item whose band holds the press.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The screen band of item i that a press toggles.
  TRect ItemBand(int32_t item) const;

  std::array<bool, kChannelFlags> flags{};
  Tqo_Button* okButton;  // children, owned by the window
  Tqo_Button* cancelButton;
};

class TDox_SetNoteColor : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 8;

  // 260 x 350 at (290, 110), picture "add011", close box at (264, 10).
  TDox_SetNoteColor();
  ~TDox_SetNoteColor() override;

  // Focus and modality.
  void Show();
  void CloseForm();
  void Paint() override;
  // A row opens the colour picker for it; "重设" puts back the reset colours of channels 0..7.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void ResetColours();

  TRect RowBand(int32_t row) const;
  TRect ResetBand() const;

  int32_t chosenRow = -1;
  Tqo_CloseButton* closeBox;
};

class TDox_SelectColor : public Tqo_Form {
 public:
  // 577 x 412 at (150, 70), picture "clr001", three number editors, OK and Cancel.
  TDox_SelectColor();
  ~TDox_SelectColor() override;

  // Edits row `row`'s colour: its components shown, focus and modality.
  void OpenFor(int32_t row);
  // Red, green and blue from the working colour into the editors as decimal text.
  void ShowComponents();
  // The components from the editors (empty counts 0) into the working colour.
  void ReadComponents();
  // OK: the row takes the working colour; then the picker closes.
  void Accept();
  // Ends modality, is freed, and TDox_SetNoteColor is modal again.
  void CloseForm();
  // Each frame: an editor value over its range empties the editor, another change is read in.
  void CheckEditors();
  void Paint() override;
  // A press on the colour field or a swatch takes the picture's pixel; every press shows the components.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t row = 0;
  uint16_t colour = 0;
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;
  std::array<Tqo_Editor*, 3> editors{};  // red, green, blue
  Tqo_Button* okButton;
  Tqo_Button* cancelButton;
};

// Made on use, freed on close; null while closed.
extern TDox_ChannelHotKey* Dox_ChannelHotKey;
extern TDox_SetNoteColor* Dox_SetNoteColor;
extern TDox_SelectColor* Dox_SelectColor;

// Command 1011: a new channel window, registered and shown (an earlier one stays hidden).
void OpenChannelHotKeyWindow();
// The chat panel's colour choice: the colour window made, registered and shown modal.
void OpenNoteColourWindow();
// The component range's upper bound (exclusive): 32 for red and blue, 64 for green.
int32_t ColourComponentLimit(int32_t component);
