// The home handle: what the client knows of the land plots and houses of the villages (maps 21000-21009)
// and towns (22000-22006), kept from the estate messages and read by the land and house windows. Plain
// data; the windows that show it come with the housing windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"

// One plot as the land messages carry it (30 bytes: owner, tenant, plot, style, two door states, signboard,
// a house name of a length byte and 16 bytes of room).
struct LandRecord {
  static constexpr size_t kBytes = 30;
  static constexpr size_t kNameRoom = 16;
  uint32_t owner = 0;      // 0: nobody owns the plot
  uint32_t tenant = 0;     // 0: not rented
  uint8_t plot = 0;        // 1-23 in villages, 1-22 in towns
  uint8_t style = 0;       // 0 no house, 1-11 village styles, 12-20 town styles
  uint8_t firstDoor = 0;   // 1 open, 2 closed
  uint8_t secondDoor = 0;  // 1 open, 2 closed
  uint8_t signboard = 0;   // 0 none, 1-6
  std::string name;        // at most 16 bytes
};

// A house record of the handle: one per plot of the current village or town, and the own houses.
struct Rmav_EmptySpace {
  uint16_t map = 0;
  uint32_t owner = 0;
  uint32_t tenant = 0;
  uint8_t plot = 0;
  uint8_t style = 0;
  std::array<uint16_t, 2> scenes{};  // the house's two scene numbers: first door (odd), second door (even)
  uint8_t firstDoor = 0;
  uint8_t secondDoor = 0;
  uint8_t signboard = 0;
  std::string name;                    // at most 16 bytes
  std::array<int32_t, 2> places{};     // the label position (the plot's click-area corner)
  std::array<int32_t, 2> positions{};  // the signboard position (the house anchor moved by (+25, -218))
  // --- directory: the plot table's own fields (address, land price, click area, land tax), the loan
  // instalments left kept with the current house, and the owner label of the hover label.
  std::string address;  // at most 30 bytes
  int32_t landPrice = 0;
  TRect clickArea;
  int32_t landTax = 0;
  uint8_t loanLeft = 0;
  std::string ownerLabel;
  // --- end directory
};

class Tmav_homeHandle {
 public:
  static constexpr int kOwnHouses = 6;
  static constexpr int kTownPlots = 22;
  static constexpr int kVillagePlots = 23;
  // The command modes of the land-and-house window.
  static constexpr uint8_t kPermissionMode = 3;
  static constexpr uint8_t kOwnHousesMode = 4;
  static constexpr uint8_t kOwnPlotMode = 5;

  // The first scene number of a plot's house (the second is one more): villages 21000-21999 from 23000,
  // towns 22000-22999 from 24000, any other map from 0; a plot outside 1-23 counts as 1. ERangeError
  // when the number does not fit 16 bits.
  static uint16_t HouseSceneOfPlot(uint16_t map, uint8_t plot);
  // Every house record takes the label position (click-area left and top) of the plot table's row with
  // its map and plot (none found: it stays).
  void FillPlotPlaces();
  // Every house record of a known plot takes its signboard position: the house anchor of its plot
  // (town when the map is 22000 or above, else village) moved by (+25, -218); other plots keep theirs.
  void FillPlotPositions();

  std::vector<LandRecord> landList;       // the last land message's records, as received
  std::vector<LandRecord> sceneLandList;  // the last full list's records
  std::vector<Rmav_EmptySpace> houses;    // one per plot of the current village or town
  std::array<Rmav_EmptySpace, kOwnHouses> ownHouses{};
  // The current house (inside a house): its index in `houses` (-1 none), owner, tenant and door states.
  int32_t currentHouse = -1;
  uint32_t currentOwner = 0;
  uint32_t currentTenant = 0;
  uint8_t currentFirstDoor = 0;
  uint8_t currentSecondDoor = 0;
  // --- transactions, shops and services
  // The rest of the current house as SelectHouseOfCurrentMap copies it.
  uint16_t currentMap = 0;
  uint8_t currentPlot = 0;
  uint8_t currentStyle = 0;
  uint8_t currentSignboard = 0;
  std::string currentName;
  uint8_t offerKind = 0;            // the offer the answer window shows: 0 rent, 1 land
  int32_t goodsCount = 0;           // goods in the own shop window
  int32_t withdrawnGood = 0;        // the entry number (1-30) of the good the player asked to withdraw
  uint16_t cancelledOrderItem = 0;  // the item of the purchase order the player asked to cancel
  bool boardOpenedInHouse = false;  // the mini-game board was opened in a house
  // --- furniture and land: the loan instalments left on the current house (the furniture reminders and
  // the loan payments set it), the land-and-house window's command mode, and the mark that the player
  // asked for the house command.
  uint8_t remainingInstalments = 0;
  uint8_t commandMode = 0;
  bool houseCommandAsked = false;
  // --- end furniture and land

  // --- directory: the land-map click, the current house's kind data, the house exit, the hover door
  // and the small state of the house attribute window.
  // Sets HouseLandMapId (currentMap) and HousePlotNo (currentPlot) from a house floor number (23xxx
  // village, 24xxx town; both floors give the same); false, nothing changed, for any other number.
  bool LocateHouseMap(int32_t floorMap);
  // For a ground floor (odd): the land map and plot as LocateHouseMap finds them, the layout class and
  // facing of the listed house's kind (kind 0 leaves both) and the exit point, the house anchor of the
  // plot. An even floor changes nothing and gives false; a plot outside its place's plots raises
  // ERangeError.
  bool PrepareHouseExit(int32_t floorMap);
  // The street door of a ground floor for the event effect that leaves the house: the land map, the
  // exit point and the facing PrepareHouseExit finds; false for anything else, a range error included,
  // so that the effect still finishes.
  bool HouseDoorOf(int32_t floorMap, int32_t& street, int32_t& x, int32_t& y, int32_t& facing);
  // The upstairs door state of the first listed house with this ground floor (0 when none), and whether
  // one with a house kind stands there.
  uint8_t UpstairsDoorOfHouseMap(int32_t map) const;
  bool HasHouseOnMap(int32_t map) const;
  // At least 3 of the 6 own plots are taken (the limit of three plots per character).
  bool OwnPlotsFull() const;
  // The own person's id (0 without one), and whether an id is it.
  static int32_t OwnId();
  static bool IsOwnId(int32_t id) { return id != 0 && id == OwnId(); }
  // The occupant rule: the tenant when the house is rented, else the owner.
  bool IsOccupant(int32_t id) const {
    return id != 0 && (currentTenant != 0 ? id == static_cast<int32_t>(currentTenant)
                                          : id == static_cast<int32_t>(currentOwner));
  }

  void Reset();
  // A left click on land map `scene` at a map point: the plot under it (the first row of the plot table
  // of that map whose click area holds the point) is remembered and what it offers opened; true when a
  // plot was hit (the character then does not walk).
  bool ClickLandMap(int32_t scene, int32_t x, int32_t y);
  // The listed house of the clicked plot: its owner and whether a house stands there; false when the
  // plot is not listed (it is for sale).
  bool FindClickedPlot();
  // After a hit: a plot for sale asks for the own plots and offers the plot; an own empty plot opens the
  // land command window (mode 5); another player's empty plot is refused; a built plot does nothing.
  void OpenPlotCommand();
  void AskBuyPlot();
  // The land-and-house command window (Tmav_PickUpForm) in a command mode: made when absent, registered
  // and shown.
  void ShowCommandWindow(uint8_t mode);
  // The house purchase list of the clicked plot (the mercenary window's house-purchase page).
  void OpenHouseStyleList();
  // The occupant's use of the placed piece of `kind` in floor slot `slot` (0..119): the permission menu
  // for pieces 1..16, the price input for beds (25..32) and the game board (77).
  void UseFurniturePiece(int32_t slot, int32_t kind);

  // The land-map labels of the listed plots for a view origin: "此空地已售出" over each empty plot, the
  // signboard names, and the hover label of the house door under the pointer.
  struct TLandLabel {
    std::string text;
    int32_t x = 0, y = 0;
    int32_t lineHeight = 0, wrapWidth = 0;
    uint16_t colour = 0;
    bool large = false;
  };
  std::vector<TLandLabel> SoldPlotLabels(int32_t viewLeft, int32_t viewTop) const;
  std::vector<TLandLabel> SignboardLabels(int32_t viewLeft, int32_t viewTop) const;
  std::vector<TLandLabel> HoveredHouseLabels(int32_t viewLeft, int32_t viewTop);

  int32_t ClickedOwnerId = 0;
  int16_t ClickedMapId = 0;
  int32_t ClickedPlaceIndex = 0;
  int16_t ClickedPlotNo = 0;
  bool ClickedPlotBuilt = false;
  bool PlotClickConsumed = false;
  int32_t HouseTotalPrice = 0;
  int32_t HouseTax = 0;
  int32_t HouseLoanInstalment = 0;
  std::string HouseKindName;
  std::string HouseAddress;
  uint8_t HouseLayoutClass = 0;
  uint8_t HouseFacing = 0;
  int32_t HouseExitX = 0;
  int32_t HouseExitY = 0;
  uint8_t InputMode = 0;
  uint8_t ConfirmMode = 0;
  uint8_t ItemCellMode = 0;
  uint8_t ItemCellsEnabled = 0;
  uint8_t SelectedPieceNo = 0;
  int32_t FurnitureClass = 0;
  bool OnLandMap = false;
  bool HoverHouseDoor = false;
  uint16_t HoverHouseMapId = 0;
  // --- end directory
  // --- shops: the state the buy stall and the house shop share with the house dialogs: the dialogs'
  // modes (input 5 asks a shop price; confirmation 3 sells to a stall order, 4 withdraws a stall order,
  // 5 withdraws a listed good), which list the item cells show (1 furniture, 2 stall orders, 3 the
  // customer's cart) and whether they draw and react, the own shop window shown, the good chosen in a
  // bag cell, the listed good chosen for withdrawal, and the stall order chosen in an item cell.
  bool ShopOpen = false;
  uint16_t ShopItemId = 0;
  uint16_t ShopItemWord = 0;
  uint8_t ShopItemUses = 0;
  std::string ShopItemName;

  // --- commerce: what the house confirmation and input dialogs read and keep besides their modes
  // (InputMode, ConfirmMode: the caller sets the mode, then shows the dialog). `commandMode` above is the
  // command window's mode, `offerKind` the offer window's, `goodsCount` the house shop's item count and
  // `withdrawnGood` its entry that the confirmation dialog sends.
  static constexpr uint8_t kGrantHouseMode = 0;
  static constexpr uint8_t kRevokeHouseMode = 1;
  static constexpr uint8_t kSignboardMode = 2;
  uint8_t GrantEditAction = 0;  // the furniture grant names: 1 add, 2 remove
  // The signboard chosen in the command window (0-5 a kind - 1, 6 none); the signboard name dialog
  // sends it.
  uint8_t SignboardChoice = 0;
  // The tenant and rent, the buyer and price typed in the rent-out and land-sale dialogs.
  int32_t RenterId = 0;
  int32_t RentPrice = 0;
  int32_t BuyerId = 0;
  int32_t SalePrice = 0;
  // The buyer-stall order chosen in an item cell: slot 1-12, pieces wanted, money offered, item name.
  uint8_t StallSlotNo = 0;
  int32_t StallCount = 0;
  uint32_t StallMoney = 0;
  std::string StallItemName;
  // --- end shops
  // The item chosen in the house shop (id, attribute word, uses) and the name of the listed item chosen
  // for withdrawal.
  // The command menu's tax-voucher mode: set by using the voucher (item 63063), cleared when the command
  // window closes; the house-tax list then pays with the voucher.
  bool TaxVoucherMode = false;
  // --- end commerce
};

// The client's one home handle (made at start-up, never null while the world runs).
Tmav_homeHandle& HomeHandle();

// Villages and towns by map number.
inline bool IsVillageMap(int32_t map) {
  return map >= 21000 && map <= 21009;
}
inline bool IsTownMap(int32_t map) {
  return map >= 22000 && map <= 22006;
}

// Whether a plot number exists on a land map: 1..22 on a town, 1..23 on any other map.
inline bool IsPlotOfMap(int32_t map, int32_t plot) {
  return plot >= 1 && plot <= (IsTownMap(map) ? Tmav_homeHandle::kTownPlots : Tmav_homeHandle::kVillagePlots);
}

// The place name of a village (21000-21009) or a town (22000-22006); an empty text for any other map.
std::string PlaceNameOfMap(int32_t map);
