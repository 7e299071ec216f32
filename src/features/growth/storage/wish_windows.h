// The wish editor (Tmav_EditWishMsg), in which the own character writes the wish for the lantern the
// server chose, and the wish reader (Tmav_ReadWishMsg), which shows the text of a wished lantern. One
// window each while open, modal, freed through the window manager's queue when it closes.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class TDox_Memo;
class Tqo_Button;

class Tmav_EditWishMsg : public Tqo_Form {
 public:
  // The most bytes a wish carries: the most its memo takes.
  static constexpr size_t kWishBytes = 100;

  Tmav_EditWishMsg();
  // The memo leaves the window manager and is freed with the window.
  ~Tmav_EditWishMsg() override;

  // The memo focused, the editor modal.
  void Open();
  // A memo without text: "你还没许愿啊" and the editor stays; otherwise the lines joined without
  // separators are sent for the selected lantern, then the editor closes.
  void Send();
  // Modality off, out of the window manager, queued to be freed, global cleared.
  void Close();
  // The memo's lines joined without separators.
  std::string WishText() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  Tqo_Button* okButton = nullptr;
  TDox_Memo* memo = nullptr;
  int32_t firstPicture = -1;
  int32_t secondPicture = -1;
  bool simplified = false;
};

class Tmav_ReadWishMsg : public Tqo_Form {
 public:
  Tmav_ReadWishMsg();
  ~Tmav_ReadWishMsg() override;

  // The lantern stored, the reader focused and modal.
  void Open(uint8_t lantern);
  // Modality off, out of the window manager, queued to be freed, global cleared.
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // Any click on the reader closes it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t lanternNumber = 0;
};

extern Tmav_EditWishMsg* mav_EditWishMsg;
extern Tmav_ReadWishMsg* mav_ReadWishMsg;

// The editor made and registered when absent, then opened.
void OpenWishEditor();
// The reader made and registered when absent, then opened with the lantern.
void OpenWishReader(uint8_t lantern);
