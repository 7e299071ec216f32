// TVO_LotteryHandle, the number lottery ticket: three numbers from 0 to 31 typed into three fields and
// bought with message 132 when the own money reaches 300.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_FixedLabel;

class TVO_LotteryHandle : public Tqo_Form {
 public:
  static constexpr uint32_t kLeastMoney = 300;
  static constexpr int32_t kHighestNumber = 31;

  // At (350, 150), 200 x 100, "flw001": the three fields (Tab goes round them), buy, close, the prompt.
  TVO_LotteryHandle();
  ~TVO_LotteryHandle() override;

  // Made, registered and shown with the first field focused; a ticket already open is focused again.
  static void Open();
  // Out of the window manager, hidden and freed; the global cleared.
  void Close();
  // The money, the three numbers, then 132 and the window closes.
  void BuyClick();
  void CloseClick() { Close(); }

  void Paint() override;
  // Modal again every frame, the prompt on the work picture, then the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::array<Tqo_Editor*, 3> fields{};  // children, owned by the window
  Tqo_Button* buyButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  Tqo_FixedLabel* prompt = nullptr;
};

extern TVO_LotteryHandle* VO_LotteryHandle;
