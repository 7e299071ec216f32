// The home handle: what the client knows of the land plots and houses of the villages (maps 21000-21009)
// and towns (22000-22006), kept from the estate messages and read by the land and house windows. Plain
// data; the windows that show it come with the housing windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
  std::string name;  // at most 16 bytes
  std::array<int32_t, 2> places{};
  std::array<int32_t, 2> positions{};
};

// One entry of the plot table (FillPlotPlaces): the two place values of a plot of a village or town.
struct TPlotPlace {
  uint16_t map = 0;
  uint8_t plot = 0;
  std::array<int32_t, 2> places{};
};

// A point of the per-plot position table (FillPlotPositions).
struct TPlotPoint {
  int32_t x = 0;
  int32_t y = 0;
};

class Tmav_homeHandle {
 public:
  static constexpr int kOwnHouses = 6;
  static constexpr int kTownPlots = 22;
  static constexpr int kVillagePlots = 23;
  // The command modes of the land-and-house window.
  static constexpr uint8_t kOwnHousesMode = 4;
  static constexpr uint8_t kOwnPlotMode = 5;

  // The first scene number of a plot's house (the second is one more): villages 21000-21999 from 23000,
  // towns 22000-22999 from 24000, any other map from 0; a plot outside 1-23 counts as 1. ERangeError
  // when the number does not fit 16 bits.
  static uint16_t HouseSceneOfPlot(uint16_t map, uint8_t plot);
  // Every house record takes the two place values of the plot table's entry with its map and plot (none
  // found: they stay).
  void FillPlotPlaces();
  // Every house record of a known plot takes the position of its plot from the position table (town
  // plots first, then village plots), moved by (+25, -218).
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
  // The plot table and the position table of the housing data (empty until they are loaded: the plot
  // places and positions then stay as they are).
  std::vector<TPlotPlace> plotPlaces;
  std::vector<TPlotPoint> plotPositions;  // kTownPlots town points, then kVillagePlots village points
  // --- end furniture and land
  // --- shops: the state the buy stall and the house shop share with the house dialogs: the dialogs'
  // modes (input 5 asks a shop price; confirmation 3 sells to a stall order, 4 withdraws a stall order,
  // 5 withdraws a listed good), which list the item cells show (1 furniture, 2 stall orders, 3 the
  // customer's cart) and whether they draw and react, the own shop window shown, the good chosen in a
  // bag cell, the listed good chosen for withdrawal, and the stall order chosen in an item cell.
  uint8_t InputMode = 0;
  uint8_t ConfirmMode = 0;
  uint8_t ItemCellMode = 1;
  uint8_t ItemCellsEnabled = 0;
  bool ShopOpen = false;
  uint16_t ShopItemId = 0;
  uint16_t ShopItemWord = 0;
  uint8_t ShopItemUses = 0;
  std::string ShopItemName;
  uint8_t StallSlotNo = 0;
  int32_t StallCount = 0;
  uint32_t StallMoney = 0;
  std::string StallItemName;
  // --- end shops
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

// The place name of a village (21000-21009) or a town (22000-22006); an empty text for any other map.
std::string PlaceNameOfMap(int32_t map);
