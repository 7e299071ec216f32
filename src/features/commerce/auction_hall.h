// The auction hall: its full-screen window of four channels (TVO_SellsMainForm), the pop-up of the own
// consignments' places (TDox_MySellPop) and the item cell of the hall and of its consignment selection
// (TVO_SellsItemImage). The hall shows what the auction handle (TVO_SellsHandle) holds and sends
// requests; the server's messages 55, 56, 58, 60 and 181/32 change it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/image.h"
#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_CloseButton;

// A 36 x 36 item cell. Kind 0 shows a bag slot of the consignment selection, kind 1 a batch entry, kind
// 2 the item on sale of a channel (its column is the channel 0..3).
class TVO_SellsItemImage : public Tqo_TipImage {
 public:
  static constexpr uint8_t kBagCell = 0;
  static constexpr uint8_t kBatchCell = 1;
  static constexpr uint8_t kSaleIcon = 2;
  static constexpr uint32_t kTooltipDelayMs = 400;

  // The bag, the slot (by the parent's current tab) of a right press on a filled cell.
  using TRightClickEvent = std::function<void(int32_t bag, int32_t slot)>;
  // What the cell shows: false when nothing.
  using TShownEvent = std::function<bool(const TVO_SellsItemImage& cell, uint16_t& item,
                                         uint16_t& secondValue, uint8_t& grade)>;

  TVO_SellsItemImage(Tqo_GrBasic* parent, uint8_t kind, int32_t column, int32_t row);

  // Not drawn while dragged; otherwise made empty, then filled with the item it shows; the item tooltip
  // once after 400 ms of hover.
  void Paint() override;
  // The drag starts (a filled cell) and the hover ends.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The hover ends; a filled cell with a parent window names its bag slot to the right-click event.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t kind;
  int32_t column;
  int32_t row;
  TShownEvent onShown;
  TRightClickEvent onRightClick;
};

// The places pop-up: a scrolled list of the hall's combined rank list.
class TDox_MySellPop : public TDox_PopForm {
 public:
  // At (327, 253), 250 x 180, frame "add012"; hidden.
  TDox_MySellPop();
  // The base's controls and the narrow column: track "cwugon21", arrows 15 x 15 at (width - 23, 10)
  // and (width - 23, height - 21), thumb 13 x 13 at (width - 22, 27) moving from 27 to height - 36.
  void BuildScrollControls() override;
  // The frame in two pieces, the track, the visible rows (headers in cyan), the hover claim and the
  // scroll controls.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  const std::vector<std::string>* lines = nullptr;  // the hall's combined list
  std::vector<bool>* headers = nullptr;             // which of them are channel headers
};

// A rank line: the item name cut or padded to 22 bytes, then the place right-aligned in 3.
std::string AuctionRankLine(const std::string& name, int32_t place);
// The parts of a rank line: the name (its first 22 bytes, trimmed) and the place read from its last 3
// bytes (0 when they are no number).
std::string AuctionRankName(const std::string& line);
int32_t AuctionRankPlace(const std::string& line);
// The left edge of a channel's price, right-aligned on 8-pixel digits.
int32_t AuctionPriceLeft(int32_t channel, int32_t price);

class TVO_SellsMainForm : public Tqo_Form {
 public:
  static constexpr int32_t kChannels = 4;
  static constexpr uint32_t kRankQueryPauseMs = 3000;

  TVO_SellsMainForm();
  ~TVO_SellsMainForm() override;

  // Modal and focused.
  void ShowModal();
  // Leaves the auction: modality ends, the number question hidden, 36/2 sent, the selection window,
  // the pop-up and the hall removed and freed, the handle freed; all globals cleared.
  void CloseAll();
  // A consign button: the hall's modality ends, the selection window made when absent, then the
  // handle's SelectLotChannel.
  void OpenConsignment(int32_t channel);
  // 148/19 at most once in 3000 ms.
  void AskRankPlaces();

  // --- The places of the own consignments (181/32, 55 and 56/8).
  // The four rank lists and the combined list emptied.
  void ClearRankLists();
  // A line of list 1..4 (a name above 22 bytes is cut to them).
  void AddRankLine(int32_t list, const std::string& line);
  // The combined list: per channel with lines its header, then its lines; header index -1 otherwise.
  void BuildRankList();
  // BuildRankList, the pop-up's item count, the pop-up opened at (270, 410).
  void ShowRankList();
  // Channel 1..4. With a name: the first line of that name, unless at place 0, moves to place 1. With
  // none: every line moves up one place, or to the place of the only waiting item of its name; lines
  // above place 1 are dropped.
  void UpdateRankPositions(int32_t channel, const std::string& name);
  bool RankListVisible() const;

  void Paint() override;
  // The frame, the query text, the channels, the hover text, the hover claim, the children, then the
  // sale icons.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A left press on the query text asks the places.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tqo_CloseButton* closeBox;
  std::array<Tqo_Button*, kChannels> bidButtons{};
  std::array<Tqo_Button*, kChannels> consignButtons{};
  // Drawn after the children; not children (no parent window), owned here.
  std::array<TVO_SellsItemImage*, kChannels> saleIcons{};
  TDox_MySellPop* rankPop = nullptr;
  std::array<std::vector<std::string>, kChannels> rankLists;
  std::vector<std::string> combined;
  std::vector<bool> combinedHeaders;
  std::array<int32_t, kChannels> headerIndex{-1, -1, -1, -1};
  uint32_t lastRankQuery = 0;
  int32_t framePicture = -1;
};

extern TVO_SellsMainForm* VO_SellsMainForm;

// The auction command: nothing while an auction is open or without a window manager; else the handle
// made, 52 sent, and the hall made, registered and shown modal.
void OpenAuctionHall();
// The hall left (CloseAll) when it exists.
void CloseAuctionHall();
// A number question of the hall's windows (no maximum); its answer runs only while the same hall stands.
void AskAuctionNumber(const std::string& prompt, std::function<void(bool ok, int32_t value)> answer);
