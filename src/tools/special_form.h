// Tqo_SpecialForm, the option switches window: 32 game options toggled with the mouse, stored in the
// per-character settings on OK, twelve of them told to the server, and the display mode of the next start.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;

class Tqo_SpecialForm : public Tqo_Form {
 public:
  static constexpr int32_t kSwitchCount = 32;
  // The switches that act at once when toggled.
  static constexpr int32_t kDisplayModeSwitch = 23;
  static constexpr int32_t kReconnectSwitch = 21;
  static constexpr int32_t kMaterialFilterSwitch = 26;

  Tqo_SpecialForm();
  ~Tqo_SpecialForm() override;

  // Loads the switches, focuses OK (which shows the window) and makes it modal.
  void Open();
  void LoadSwitches();
  void StoreSwitches();
  // OK: the switches stored, message 36 with the twelve the server keeps, and the display mode for the
  // next start (with a message box when it changes).
  void Confirm();
  // The answer of the reconnect password question: kept scrambled in memory on OK, the switch off again
  // on Cancel; the masked editor is wiped either way.
  void ReconnectPasswordAnswer(bool ok, const std::string& text);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The switch (1..32) whose click rectangle holds the screen point; 0 for none.
  int32_t SwitchAt(int32_t x, int32_t y) const;
  // The label shown for the switch's current byte (switch 30 shows its labels the other way round) and
  // whether it is drawn as "on".
  std::string ShownLabel(int32_t number, bool& on) const;

  std::array<uint8_t, kSwitchCount + 1> switches{};  // 1..32; 0 unused
  std::string displayModeText;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  int32_t background_ = -1;
};

// Made and registered on first use by the system menu, kept; null before.
extern Tqo_SpecialForm* qo_SpecialForm;
void OpenSpecialForm();
