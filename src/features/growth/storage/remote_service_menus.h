// The menus that special items open to reach a city service from anywhere: the bank (Tmav_VIBank,
// items 48012 and 48015), the logistics centre (Tmav_VIExpress, item 58519) and the escort agency
// (Tmav_VIBodyGuard, item 58518). Each shows a title and numbered choices; a click on a choice starts
// the service's operation and closes the menu, unless the operation was refused by the own
// character's action rate. One window of each while open, modal, freed through the window manager's
// queue when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class TVIServiceMenu : public Tqo_Form {
 public:
  // Placed, the frame picture and the texts (GB) given.
  TVIServiceMenu(std::string titleText, std::vector<std::string> choiceTexts);

  // Focused and modal.
  void Open();
  // Modality off, out of the window manager, queued to be freed, global cleared.
  virtual void Close() = 0;
  // The choice (0-based) under the screen point, -1 for none.
  int32_t ChoiceAt(int32_t x, int32_t y) const;
  // Runs the choice's action (0-based); false when the action stopped early and the menu stays.
  virtual bool RunChoice(int32_t choice) = 0;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The choice under the point acts; the menu closes after a choice that did not stop early.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::string title;
  std::vector<std::string> choices;
};

class Tmav_VIBank : public TVIServiceMenu {
 public:
  Tmav_VIBank();
  ~Tmav_VIBank() override;
  void Close() override;
  bool RunChoice(int32_t choice) override;
};

class Tmav_VIExpress : public TVIServiceMenu {
 public:
  Tmav_VIExpress();
  ~Tmav_VIExpress() override;
  void Close() override;
  bool RunChoice(int32_t choice) override;
};

class Tmav_VIBodyGuard : public TVIServiceMenu {
 public:
  Tmav_VIBodyGuard();
  ~Tmav_VIBodyGuard() override;
  void Close() override;
  bool RunChoice(int32_t choice) override;
};

extern Tmav_VIBank* mav_VIBank;
extern Tmav_VIExpress* mav_VIExpress;
extern Tmav_VIBodyGuard* mav_VIBodyGuard;

// Each menu made and registered when absent, then opened.
void OpenVIBank();
void OpenVIExpress();
void OpenVIBodyGuard();
