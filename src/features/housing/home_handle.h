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

class Tmav_homeHandle {
 public:
  static constexpr int kOwnHouses = 6;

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
  uint8_t instalmentsLeft = 0;      // loan instalments still to pay
  uint8_t offerKind = 0;            // the offer the answer window shows: 0 rent, 1 land
  int32_t goodsCount = 0;           // goods in the own shop window
  int32_t withdrawnGood = 0;        // the entry number (1-30) of the good the player asked to withdraw
  uint16_t cancelledOrderItem = 0;  // the item of the purchase order the player asked to cancel
  bool boardOpenedInHouse = false;  // the mini-game board was opened in a house
};

// The client's one home handle (made at start-up, never null while the world runs).
Tmav_homeHandle& HomeHandle();
