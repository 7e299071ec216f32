// Tfy_AirLightForm, the sky-lantern window: a theme (at most 8 bytes, with a picker of ready themes) and
// a wish (a four-line memo, with a picker of classic wishes) sent to a player chosen by pointing at him
// or by name, and announced on chat channel 13.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "features/organisations/pick_list.h"
#include "ui/form.h"
#include "ui/general_memo.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class Tqo_Label;
class Tqo_ScrollButton;

// The wish memo: any change of its text runs the change action.
class Tfy_AirLightMemo : public Tfy_GeneralMemo {
 public:
  using Tfy_GeneralMemo::Tfy_GeneralMemo;
  void InsertChar(char character) override;
  void KeyDown(uint16_t key, TShiftState shift) override;

  std::function<void()> onChange;
};

class Tfy_AirLightForm : public Tqo_Form {
 public:
  static constexpr int32_t kThemeBytes = 8;
  static constexpr int32_t kShownWishBytes = 56;
  static constexpr int32_t kPickerRows = 6;

  // Builds the widgets at (80, 100); both picker-open flags 0; hidden until OpenMode.
  Tfy_AirLightForm();
  // Empties fy_AirLightForm when it points here; frees the pickers.
  ~Tfy_AirLightForm() override;

  // Labels back to their prompts, editor and memo cleared, the three texts emptied, item id 0.
  void Reset();
  // Focused and modal; mode 0 shows the by-name button with the pointing button at (184, 215), mode 1
  // hides it and puts the pointing button at (264, 215).
  void OpenMode(int32_t mode);
  // Queues the window for hiding.
  void Hide();
  void ToggleThemePicker();
  void ToggleWishPicker();
  // Both picker-open flags 0, so that the next drop-down click opens its picker again.
  void ClearPickerFlags();
  // The pickers' picks (purposes 0 and 1).
  void PickTheme(int32_t index);
  void PickWish(int32_t index);
  // Each existing picker taken out of the window list and freed; the modality ends.
  void FreePickers();
  void GiveByName();
  void GiveByPointing();
  // The pointer's click: the person under it gets the lantern.
  void PointedAtPlayer();
  // The name input's answer.
  void AnswerRecipientName(bool ok, const std::string& name);
  // The lantern to the player: 152/1, then the announcement.
  void SendLantern(int32_t recipientId, const std::string& name);
  void AnnounceLantern(int32_t recipientId);

  void Paint() override;
  // A click on the window clears the picker-open flags.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::string recipientName;
  std::string themeText;
  std::string wishText;
  int32_t itemId = 0;
  Tqo_Button* byNameButton;  // children, owned by the window
  Tqo_Button* pointingButton;
  Tqo_CloseButton* closeBox;
  Tqo_Button* themeDropDown;
  Tqo_Button* wishDropDown;
  Tqo_Button* memoUp;
  Tqo_Button* memoDown;
  Tqo_ScrollButton* memoThumb;
  Tqo_Editor* themeEditor;
  Tfy_AirLightMemo* wishMemo;
  Tqo_Label* themeLabel;
  Tqo_Label* wishLabel;
  Tfy_AirLightList* themePicker = nullptr;  // registered windows of their own
  Tfy_AirLightList* wishPicker = nullptr;
  bool themePickerOpen = false;
  bool wishPickerOpen = false;
  int32_t extraPicture1 = -1;
  int32_t extraPicture2 = -1;

 private:
  // Opens a picker (made and registered on first use) or closes it.
  void TogglePicker(Tfy_AirLightList*& picker, bool& open, const char* frame, int32_t dy,
                    TPickPurpose purpose);
};

// Made and registered by the first lantern use, then kept.
extern Tfy_AirLightForm* fy_AirLightForm;
// The use of a lantern item (40497-40499): the window made when needed, reset, given the item and
// opened in mode 0.
void OpenAirLightForm(int32_t itemId);
