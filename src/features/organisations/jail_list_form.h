// Tfy_PureListForm, the jail window: the prisoners of one jail (name and jailed-until date), opened by
// the jailer's talk and filled by the server's prisoner list; a click on a prisoner asks the server to
// rescue him. One window, made on first use and kept until the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_CloseButton;

// One prisoner: person id, name (at most 16 bytes) and the game time he is jailed until.
struct TPrisonerEntry {
  int32_t id = 0;
  std::string name;
  int32_t jailedUntil = 0;
};

// A game-clock value, in 75 s units (96 a day, 2,880 a month, 34,560 a year), as month, day, double-hour and
// quarter: "3月12日午时5刻". A negative time gives an empty text.
std::string JailTimeText(int32_t units);

class Tfy_PureListForm : public Tqo_Form {
 public:
  static constexpr int32_t kMaxVisibleLines = 10;
  static constexpr size_t kNameBytes = 16;
  static constexpr int32_t kRowPitch = 20;
  static constexpr int32_t kFirstRowTop = 60;
  static constexpr int32_t kRowLeft = 20;

  // Hidden, titled "狱中玩家名单", with its close box.
  Tfy_PureListForm();
  // Empties fy_PureListForm when it points here.
  ~Tfy_PureListForm() override;

  // Fills the columns from the prisoner list (modes 0-2: names and jailed-until dates), shows at most
  // ten lines, focuses the window and makes it modal.
  void ShowInMode(uint8_t newMode);
  // The close box: modality ends and the window is queued for hiding.
  void Close();
  // The prisoner (index into the list) under a screen point; -1 for none.
  int32_t PrisonerAt(int32_t x, int32_t y) const;

  void Paint() override;
  // A click on a prisoner's line keeps his name as the chosen one and asks for his rescue from the
  // jail the window shows.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::string title;
  std::vector<TPrisonerEntry> prisoners;
  uint8_t mode = 0;
  std::string chosenName;
  int32_t jailCode = 0;
  // The two columns as ShowInMode filled them.
  std::vector<std::string> nameColumn;
  std::vector<std::string> dateColumn;
  int32_t visibleLines = 0;
  int32_t topIndex = 0;
  Tqo_CloseButton* closeBox = nullptr;  // a child, owned by the window
};

// The jail window while it exists.
extern Tfy_PureListForm* fy_PureListForm;
// The jail window, made and registered with the window manager when missing.
Tfy_PureListForm& JailListWindow();
// The jailer's talk opens the list of a jail: the window made when missing, its mode (0-2) and, for a
// jail scene (not -1), its jail code.
void OpenJailListWindow(int32_t listMode, int32_t jailScene);
// Frees the jail window (the end of the program and tests).
void FreeJailListWindow();
