// The bounty hunter (TVO_PrizeHunterHandle): a small handle without a window of its own that asks, through
// text boxes, for a bounty's target and amount or for a bounty-hunter licence, and sends messages 100 and
// 101. One global instance, made on first use and kept until the licence answer (116) frees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Tqo_TextInputForm;

class TVO_PrizeHunterHandle {
 public:
  // The licence item that the own role may hold only once.
  static constexpr uint16_t kLicenceItem = 40147;

  // Makes the handle's own number box and registers it with the window manager.
  TVO_PrizeHunterHandle();
  // Removes and frees the own box.
  ~TVO_PrizeHunterHandle();
  TVO_PrizeHunterHandle(const TVO_PrizeHunterHandle&) = delete;
  TVO_PrizeHunterHandle& operator=(const TVO_PrizeHunterHandle&) = delete;

  // The licence request: refused with a notice while the PK value is not 0 or any bag slot holds the
  // licence; otherwise message 101.
  void AskLicence();
  // The shared text box asks for the target's name (TargetAnswer).
  void AskTarget();
  // OK keeps the name and the own box asks for the amount (AmountAnswer); Cancel ends the feature.
  void TargetAnswer(bool ok, const std::string& name);
  // OK keeps the amount. A negative amount (the box answers -1 for a text that is no number) is refused;
  // one above the own money (compared in 64 bits) gets "您的钱不够喔"; otherwise message 100 goes out with
  // the kept name and amount.
  void AmountAnswer(bool ok, int32_t amount);

  std::string TargetName;
  int32_t LastAmount = 0;
  Tqo_TextInputForm& AmountBox() { return *amountBox_; }

 private:
  std::unique_ptr<Tqo_TextInputForm> amountBox_;
};

// The handle while it exists.
extern TVO_PrizeHunterHandle* VO_PrizeHunterHandle;
// The handle, made when missing.
TVO_PrizeHunterHandle& PrizeHunterHandle();
// Frees the handle when one exists (the licence answer, the end of the program and tests).
void FreePrizeHunterHandle();
