// TZeb_ShowBmp, the treasure box being opened: after the player has confirmed a key on a box it shows
// the closed box for one second and the open box until 2.4 s have passed, then asks the server to open
// the box with that kind of key and goes.
#pragma once

#include <cstdint>

#include "ui/form.h"

class TZeb_ShowBmp : public Tqo_Form {
 public:
  // The kinds of key: 0 the classic secret key, 1 the ultimate gold or silver key, 2 the classic gold
  // key, 3 the golden key.
  static constexpr uint8_t kKinds = 4;
  static constexpr uint32_t kOpenAfterMs = 1000;
  static constexpr uint32_t kShownMs = 2400;

  // At (120, 10), 680 x 520, its clock started; hidden until shown.
  TZeb_ShowBmp();
  ~TZeb_ShowBmp() override;

  // Shown, focused and modal for the kind of key; the picture's clock starts again.
  void ShowForKind(uint8_t newKind);
  // The kind's request to open the box (none for a kind outside 0-3), then the window goes.
  void FinishAndClose();

  // The kind's closed box during the first second, the open box after it.
  void Paint() override;
  // Once 2.4 s have passed the window finishes and draws nothing; otherwise as any window.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint32_t CreationTick = 0;
  uint8_t Kind = 0;

 private:
  int32_t closedPicture_ = -1;
  int32_t openPicture_ = -1;
  int32_t stripPicture_ = -1;
};

// The window while it exists.
extern TZeb_ShowBmp* Zeb_ShowBmp;

// The window made and registered when missing, then shown for the kind; a kind below 0 only makes it.
void OpenTreasureBoxPicture(int32_t kind);
