// The chat line's small windows: the partner-name window (Tqo_SelectTalkerForm) with its pop-up of
// recent partners (Tqo_TalkerPop), and the listening switches window (Tqo_ChannelForm).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_Editor;

// The window in which the player types the name of a private-talk partner.
class Tqo_SelectTalkerForm : public Tqo_Form {
 public:
  static constexpr int32_t kNameBytes = 16;
  // At (300, 150), 205 × 142, picture "ivt002"; the name editor, OK, Cancel and the list button.
  Tqo_SelectTalkerForm();
  ~Tqo_SelectTalkerForm() override;

  // The picture and the prompt.
  void Paint() override;
  // Shown with an empty editor that has the focus.
  void ResetAndFocus();
  // Enter in the editor: the OK button's press.
  void PressOK();
  // The typed name goes to the first of: the ship control bar while it is shown, the war HUD while it is
  // shown and the control panel is hidden, the control panel while it is shown.
  void Confirm();

  Tqo_Editor* nameEditor = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  Tqo_Button* listButton = nullptr;

 protected:
  // The window takes the mouse only over the opaque pixels of its picture.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
};

// The pop-up of the last ten private-talk partners; a press on a row puts its name into the partner-name
// window's editor.
class Tqo_TalkerPop : public Tqo_PopForm {
 public:
  static constexpr int32_t kCapacity = 10;
  static constexpr int32_t kRowHeight = 18;
  struct TTalker {
    std::string name;
    int32_t id = 0;
  };
  // At (341, 222), 106 × 200, picture "ivt006"; hidden.
  Tqo_TalkerPop();
  ~Tqo_TalkerPop() override;

  // A new partner goes last; an id already listed is ignored, and with ten listed the oldest goes.
  void AddRecentTalker(int32_t id, const std::string& name);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The row whose hit box holds the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The name as a row shows it: from 12 bytes on cut to 11, or to 10 where the 11th byte begins a
  // double-byte character.
  static std::string ShownName(const std::string& name);

  std::array<TTalker, kCapacity> talkers{};  // oldest first
  int32_t count = 0;
};

// The listening switches of the chat channels.
class Tqo_ChannelForm : public Tqo_Form {
 public:
  static constexpr int32_t kSwitches = 13;
  static constexpr int32_t kCells = 12;
  // At (290, 200), 238 × 210, border 8, frame set 3, picture "add005"; OK and Cancel.
  Tqo_ChannelForm();
  ~Tqo_ChannelForm() override;

  // Loads the switches from the settings, focuses OK and makes the window modal.
  void Open();
  // Saves the switches into the settings and sends them to the server.
  void Apply();
  void Paint() override;
  // A press on a cell toggles its switch.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The cell 1..12 under the screen point, 0 for none.
  int32_t CellAt(int32_t x, int32_t y) const;
  // The switch (1..13) a cell (1..12) controls: switch 9 has no cell.
  static int32_t SwitchOfCell(int32_t cell);
  // The settings byte that keeps a switch (1..13).
  static int32_t SettingOfSwitch(int32_t number);

  std::array<uint8_t, kSwitches> switches{};  // switch n at n - 1; 1 on
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

// Made with the HUD (the partner-name window and its pop-up) or on first opening (the switches window);
// null while absent.
extern Tqo_SelectTalkerForm* qo_SelectTalkerForm;
extern Tqo_TalkerPop* qo_TalkerPop;
extern Tqo_ChannelForm* qo_ChannelForm;

// Makes and registers the partner-name window and the recent-partner pop-up (once).
void CreateTalkerWindows();
// Frees those three windows.
void FreeChatWindows();
// Opens the listening switches window, made and registered on first use.
void OpenChannelForm();
