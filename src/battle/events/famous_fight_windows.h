// The famous-clan battle's windows: the slot window Tzeb_SelFamousFight_Num with its drop-down slot list
// Tzeb_RankPop (open a battle or join an opened one), the camp window Tzeb_FamousFight (opener, slot,
// battlefield, countdown, three camps of eight members, camp, join, start and battlefield buttons) and
// the spoils-money shop Tzeb_Famous_BuyItem. Each is one global window made and registered on first use
// and destroyed when closed; their choices go out as message 49 with a sub-code.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/events/event_windows.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_CloseButton;

// The drop-down list of the ten slots: numbers, and for an opened slot its count and opener.
class Tzeb_RankPop : public Tqo_PopForm {
 public:
  // At (310, 266), 40 × 220, picture "new011".
  Tzeb_RankPop();
  // The slot 1..10 whose number the screen point lies on; 0 for none.
  int32_t SlotAt(int32_t x, int32_t y) const;
  // A started slot is refused with a notice; another becomes the chosen slot.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
};

class Tzeb_SelFamousFight_Num : public TEventForm {
 public:
  static constexpr int32_t kMatches = 10;
  static constexpr size_t kRecordBytes = 9;
  static constexpr size_t kNameBytes = 30;

  // One slot: its opener (0: not opened), the opener's name (empty when not in sight), the player count
  // and whether its battle has begun.
  struct TMatch {
    int32_t OpenerId = 0;
    std::string OpenerName;
    int32_t Count = 0;
    uint8_t Started = 0;
  };

  // At (300, 160), 254 × 240, with the drop button and the close box; slot 1 chosen.
  Tzeb_SelFamousFight_Num();
  ~Tzeb_SelFamousFight_Num() override;

  // Every slot cleared, then whole 9-byte records: slot 1..10, opener id (not negative), three camp
  // counts (summing below 256), started byte. The first record that breaks a bound ends the reading;
  // the records before it stay.
  void LoadMatches(std::string_view payload);
  // Row 1: 49/22 and closed. Row 2: 49/23/slot and closed when the chosen slot has an opener name, else
  // the notice "尚未有人开启名门之战！".
  void PickRow(int32_t row);
  // The row 1..2 under the screen point; 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The slot list shown as the window manager's pop-up.
  void ShowSlotList();
  // The slot list and the window destroyed, modality ended, unregistered.
  void CloseWindow();
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;

  int32_t ChosenSlot = 1;
  std::array<TMatch, kMatches> Matches{};
  Tzeb_RankPop* SlotList = nullptr;
  Tqo_Button* DropButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
};

class Tzeb_FamousFight : public TEventForm {
 public:
  static constexpr int32_t kCamps = 3;
  static constexpr int32_t kMembers = 8;
  static constexpr size_t kNameBytes = 30;
  static constexpr uint16_t kFirstField = 1750;
  static constexpr uint16_t kSecondField = 1751;

  struct TMember {
    int32_t Id = 0;  // 0: free
    std::string Name;
  };

  // At (0, 0), 800 × 500 drawn, with its buttons at their places.
  Tzeb_FamousFight();
  ~Tzeb_FamousFight() override;

  // Focused and modal.
  void ShowWindow();
  // Tells the server the own character leaves the match (49, 27, slot, 1 from the opener; 49, 25, slot
  // from a member that chose a camp), then the window is destroyed.
  void CloseWindow();
  // The person put into the first free place of camp 1..3 with the name cut to its room; the place, or
  // null when the camp is full or not 1..3 (the entry is dropped).
  TMember* PlaceMember(int32_t camp, int32_t id, const std::string& name);
  // Whether the id stands in any camp.
  bool HasMember(int32_t id) const;
  // Whether the own character opened this match.
  bool OwnOpener() const;
  // The buttons' actions.
  void ChooseCamp(int32_t camp);
  void Join();
  // The opener's start: 49/27/slot/2 and destroyed without a further message when camp 2 or 3 has a
  // member, else the notice "其他阵营人数不足".
  void Start();
  // The opener's battlefield 1 or 2: 49/26/slot/scene unless it is the current one.
  void ChooseBattlefield(uint8_t field);
  // The countdown at the tick: one second less when more than 1000 ms passed since the last one.
  void TickCountdown(uint32_t now);
  // "离开战时间剩余:" + minutes + "分" + seconds + "秒".
  std::string CountdownText() const;
  // Title picture k (1..4): "Famous" + k, with an "s" behind on the simplified interface.
  static std::string TitlePictureName(int32_t k);
  // The own join: the join button and the other camps' buttons hidden with zero bounds.
  void KeepOnlyCamp(int32_t camp);
  // The opener's window keeps camp 1 and loses its join and other camp buttons; a joiner's window loses
  // the start and battlefield buttons.
  void ApplyRole();
  void Paint() override;

  int32_t OpenerId = 0;  // 0 in the window of a joining player
  uint8_t MatchNumber = 0;
  uint8_t ChosenCamp = 0;   // 0: none
  uint8_t Battlefield = 1;  // 1 "三叉林", 2 "冰 原"
  int32_t SecondsLeft = 0;
  uint32_t CountdownTick = 0;
  uint32_t BlinkTick = 0;
  std::array<std::array<TMember, kMembers>, kCamps> Camps{};
  std::array<Tqo_Button*, kCamps> CampButtons{};
  Tqo_Button* JoinButton = nullptr;
  Tqo_Button* LeaveButton = nullptr;
  Tqo_Button* StartButton = nullptr;
  std::array<Tqo_Button*, 2> FieldButtons{};
  Tqo_CloseButton* CloseBox = nullptr;

 protected:
  // The buttons of the role, before each frame's drawing.
  void FrameStep() override { ApplyRole(); }
};

class Tzeb_Famous_BuyItem : public TEventForm {
 public:
  static constexpr int32_t kGoods = 8;
  struct TGoods {
    uint16_t Item;
    uint16_t Price;
  };
  static const std::array<TGoods, kGoods> Goods;

  // At (220, 80), 357 × 217, with the buy and cancel buttons; the goods' names from the item table.
  Tzeb_Famous_BuyItem();
  ~Tzeb_Famous_BuyItem() override;

  // The goods 1..8 whose name rectangle holds the screen point; 0 for none.
  int32_t GoodsAt(int32_t x, int32_t y) const;
  // Nothing without a selection; "战利金金额不足" when the price is above the spoils money; else the item
  // on the shortcut bar, 49/28/3/item sent and the shop closed.
  void Buy();
  void CloseWindow();
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Paint() override;

  std::array<std::string, kGoods> Names{};
  int32_t Selected = -1;  // 1..8, -1 for none
  Tqo_Button* BuyButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

// The windows while they exist.
extern Tzeb_SelFamousFight_Num* zeb_SelFamousFight_Num;
extern Tzeb_FamousFight* zeb_FamousFight;
extern Tzeb_Famous_BuyItem* zeb_Famous_BuyItem;

// A new slot window (the old one, if any, freed first), made, registered and shown.
Tzeb_SelFamousFight_Num& CreateMatchPicker();
// A new camp window, made and registered (its opener shows it).
Tzeb_FamousFight& CreateCampWindow();
// The shop opened unless open (event menu command 37 with parameter 2).
void OpenFamousBuyItem();
// Frees the windows (the end of the program and tests).
void FreeMatchPicker();
void FreeCampWindow();
void FreeFamousBuyItem();
// The own person's id (0 without the own character).
int32_t FamousOwnId();
