// The disguise list (Tmav_CutBBInfoForm: pick a figure, see it animated, confirm the choice that the
// used disguise item pays for) and the castration warning (Tmav_CastrateInfo: think twice, then the
// password confirmation). Both exist only while shown: made per opening, modal, and freed through the
// window manager's queue when they close.
#pragma once

#include <cstdint>

#include "ui/form.h"

class Tqo_Button;

class Tmav_CutBBInfoForm : public Tqo_Form {
 public:
  static constexpr uint8_t kOwnItemMode = 0;
  static constexpr uint8_t kChildItemMode = 10;
  static constexpr int32_t kLists = 7;
  static constexpr uint16_t kBodyItem = 48018;
  static constexpr uint16_t kFirstFigureItem = 58012;
  static constexpr uint16_t kLastFigureItem = 58016;

  Tmav_CutBBInfoForm();
  ~Tmav_CutBBInfoForm() override;

  // Focused and modal; code 100 shows list 6, 200 list 7, another code that list (1..5).
  void OpenForKind(int32_t code, uint8_t openMode);
  // OK: the choice sent (the child's message in mode 10; otherwise the own one and the used item
  // taken out of the bags), then Close. Without a picked entry the choice's entry is 0: the server's
  // answer decides.
  void Confirm();
  // Ends modality, leaves the window manager and is freed through its queue; the global is emptied.
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The entry under the mouse becomes the selected one; a click elsewhere keeps it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void PaintTitle();
  void PaintList();

  // The number of entries of the current list, the entry (1-based) whose area holds the screen point
  // (0 for none), and the area of entry i in window coordinates.
  int32_t EntryCount() const;
  int32_t EntryAt(int32_t x, int32_t y) const;
  TRect EntryArea(int32_t entry) const;
  // The three bytes of the choice: the list byte (lists 6 and 7 share 7), the entry (list 7's numbered on
  // from 8) and the grade.
  void Choice(uint8_t& listByte, uint8_t& entry) const;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  uint32_t animationTick = 0;
  int32_t frameCounter = 0;
  uint8_t mode = kOwnItemMode;
  uint8_t list = 1;
  uint8_t selectedEntry = 0;  // 1-based; 0 none
  uint8_t itemGrade = 0;      // the grade of the used item, recorded by the opener
};

class Tmav_CastrateInfo : public Tqo_Form {
 public:
  Tmav_CastrateInfo();
  ~Tmav_CastrateInfo() override;

  // Focused and modal.
  void Open();
  // The password confirmation of the castration (made when missing), then Close.
  void Confirm();
  // Ends modality, leaves the window manager and is freed through its queue; the global is emptied.
  void Close();
  void Paint() override;
  // The picture takes no mouse of its own: only its buttons do.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

// The windows while shown; null otherwise.
extern Tmav_CutBBInfoForm* mav_CutBBInfoForm;
extern Tmav_CastrateInfo* mav_CastrateInfo;

// The list code a disguise item opens for a character of that sex (1 male): items 58012..58016 their
// list 1..5, item 48018 200 for a man and 100 for a woman; 0 for any other item.
int32_t DisguiseListCode(uint16_t item, int32_t sex);
// The disguise list made and registered when none is shown, the used item's grade recorded, and opened
// with the code and mode (0 the own item, 10 the child's).
void OpenDisguiseList(int32_t code, uint8_t mode, uint8_t grade);
// The castration warning: refused with a notice for a woman (sex not 1) and for a character already
// castrated; otherwise made and registered when none is shown, and opened.
void OpenCastrationWarning(int32_t sex, bool castrated);
