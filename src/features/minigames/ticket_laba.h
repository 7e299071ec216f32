// The ticket slot machine (TDox_Laba): three reels over nine prizes, a lever right of the window and the
// prize list. A pull uses a ticket or sends a spin request; the server names the prize and the reels then
// run and stop on it (three different symbols for a prize without a line). One machine at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "media/mem_pictures.h"
#include "platform/rect.h"
#include "ui/form.h"

class Tqo_CloseButton;

class TDox_Laba : public Tqo_Form {
 public:
  static constexpr int32_t kReels = 3;
  static constexpr int32_t kPrizes = 9;
  static constexpr int32_t kSymbolSize = 120;
  static constexpr uint8_t kItemMachine = 10;
  static constexpr int32_t kWidth = 622;
  static constexpr int32_t kHeight = 450;

  struct TPrize {
    uint16_t item = 0;
    uint16_t second = 0;
    uint8_t uses = 0;
    std::string name;
  };
  struct TReel {
    uint8_t offset = 5;  // pixels 0..120 the current symbol has moved down
    uint16_t step = 1;   // symbols passed, counted from 1
    uint8_t interval = 40;
    uint32_t stamp = 0;
    uint8_t place = 0;  // index into the reel's order
    uint8_t target = 0;
    uint8_t speed = 5;
    bool stopped = false;
    std::array<uint8_t, kPrizes> order{};
    TRect current{}, next{};
  };

  TDox_Laba();
  ~TDox_Laba() override;

  // 1..9: a built-in machine with its ticket; any other value: the machine of that item. Armed, focused
  // and modal.
  void ShowForTicket(int32_t value);
  // The server's prize: the reels run to it.
  void ShowResult(uint16_t item);
  // A bonus prize, shown by the next lever pull.
  void SetBonusItem(uint16_t item) { bonusItem = item; }
  // Credits a prize still owed, then leaves the window manager and is freed.
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The reel's pixels per step by its step counter.
  static void SetReelSpeed(TReel& reel);
  // The lever's rectangle on the screen.
  TRect LeverRect() const;
  // The prize index whose symbol is at place 0..8 of the reel.
  int32_t SymbolAt(int32_t reel, int32_t place) const {
    return reels[static_cast<size_t>(reel)].order[static_cast<size_t>(place)];
  }
  // The index 0..8 of the item among the prizes, -1 when it is none of them.
  int32_t PrizeIndexOf(uint16_t item) const;
  bool IsNoLineItem(uint16_t item) const;

  uint8_t kind = 0;
  uint16_t ticket = 0;
  std::string title;
  std::string resultText;
  std::string prizeName;
  std::array<TPrize, kPrizes> prizes{};
  std::array<Tqo_PlainPic, kPrizes> symbols;
  std::array<TReel, kReels> reels{};
  bool spinning = false;
  bool announced = false;
  bool leverIdle = true;
  bool pullFinished = false;
  uint8_t leverCounter = 0;
  uint8_t pullCountdown = 4;
  uint32_t leverStamp = 0;
  int32_t hoveredPrize = -1;
  uint16_t pendingItemResult = 0;
  uint16_t bonusItem = 0;
  uint16_t noLineItem = 0;
  uint16_t kind5Symbol = 0;
  int32_t backgroundPicture = -1;
  int32_t leverPicture = -1;
  Tqo_CloseButton* closeBox = nullptr;

 protected:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;

 private:
  void Arm(int32_t value);
  // The kind's nine prize ids (the item machine's from its definition, with its no-line prize).
  std::array<uint16_t, kPrizes> GetPrizeIds();
  void LoadPrizes(const std::array<uint16_t, kPrizes>& ids);
  void ShuffleReels();
  void ResetReels();
  void ClearSpin();
  void PrepareNextSpin();
  void StepReels();
  void StepReel(TReel& reel);
  void DrawReels();
  void DrawLever();
  // The lever's animation steps; each answers the frame to draw.
  int32_t DrawLeverIdle();
  int32_t DrawLeverPull();
  void Announce();
  // The place on the reel where it must stop for the prize index.
  int32_t ReelPositionOf(int32_t reel, int32_t prize) const;
  // The prize index all reels look for: the kind-5 table maps the server's item to a symbol.
  int32_t ResultIndexFor(uint16_t item);
  void PullLever();
  void UseTicket();
  void CreditPrize(uint16_t item);
  void UsePictures(bool bonusStage);
};

extern TDox_Laba* Dox_Laba;

// The machine made and registered when none exists, then armed for the ticket or item (ShowForTicket);
// nullptr without a window manager.
TDox_Laba* OpenTicketSlotMachine(int32_t value);
