// Tmav_SearchFriPop, the scrollable pop-up list of the player's friends: a click on a name hands its
// index to the window that opened the list (the pet life-skill window fills its name editor with it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/list_boxes.h"

// The index of the chosen friend in the friend names.
using TFriendChosenEvent = std::function<void(int32_t index)>;

class Tmav_SearchFriPop : public TDox_PopForm {
 public:
  static constexpr int32_t kRowHeight = 20;

  // At (90, 50), 140 x 199, picture "mav001", with its scroll controls (8 rows).
  Tmav_SearchFriPop();
  ~Tmav_SearchFriPop() override;

  // Takes the names and the chooser, shows the first rows and pops up at (x, y).
  void Open(std::vector<std::string> names, TFriendChosenEvent chooser, int32_t x, int32_t y);

  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // The shown row under the mouse hands its friend's index to the chooser; the list stays open.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The shown row (0-based) whose click rectangle holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  std::vector<std::string> friendNames;
  TFriendChosenEvent onChoose;

 private:
  bool InHoverRect(int32_t row, int32_t x, int32_t y) const;
};

// The one picker, made and registered on its first opening and kept; null before.
extern Tmav_SearchFriPop* mav_SearchFriPop;

// The pet life-skill window's opening of the picker: the friend names of the per-character settings,
// at (405, 100).
void OpenFriendPicker(TFriendChosenEvent chooser);
