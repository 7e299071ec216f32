// TDox_BuildShip: the ship layout editor of the shipyard (scene mode 5). It mirrors the server's state of
// one ship under construction (four work benches, the layout slots of the ship's class, the stock of
// finished parts in twelve groups and the part held while the server answers), applies message 186's
// shipyard sub-codes, sends the captain's requests as message 156, draws the yard and takes its pointer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/sea/ship_tables.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;

// One ship part as the editor keeps it, for a bench, a layout slot, a stock position or the held part.
struct PartRecord {
  uint16_t partId = 0;    // 0: empty; only the low byte travels in messages
  int32_t slotClass = 0;  // the layout slot kind the part fits; a layout slot's own class; a bench's number
  std::string name;       // at most 20 bytes
  std::string picture;    // "B" and the part id in three digits
  uint8_t durability = 0;
  int32_t present = 0;     // 1 once filled
  uint8_t flag = 0;        // slot: offered by the ship; bench: a worker is there; stock and held part: 1
  std::string workerName;  // bench only, at most 16 bytes
};

// The animation of one bench: the making stage (0..3) with its start tick and the worker's frame (0..7).
struct BenchAnimation {
  uint8_t stage = 0;
  uint32_t stageTime = 0;
  uint8_t workerFrame = 0;
  uint32_t frameTime = 0;
};

class TDox_BuildShip {
 public:
  static constexpr int32_t kBenches = 4;
  static constexpr int32_t kSlots = 42;
  static constexpr int32_t kGroups = 12;
  static constexpr int32_t kGroupSize = 50;
  static constexpr int32_t kStockLimit = 50;
  static constexpr int32_t kStockCells = 7;
  static constexpr int32_t kFixedPlaces = 12;
  static constexpr int32_t kMiddlePlaces = 5;
  static constexpr int32_t kLowerPlaces = 4;
  static constexpr int32_t kLayoutPlaces = 21;
  static constexpr int32_t kCaptainRoom = 13;
  static constexpr uint16_t kCaptainRoomPart = 99;
  static constexpr int32_t kFirstMiddleSlot = 13;
  static constexpr int32_t kLastMiddleStart = 23;
  static constexpr int32_t kFirstLowerSlot = 28;
  static constexpr int32_t kLastLowerStart = 39;
  static constexpr int32_t kLastShownGroupStart = 6;
  static constexpr int32_t kPlaceDragBase = 100;
  static constexpr int32_t kRichLimit = 6000000;

  // Captain id -1, stock room 1, the rest cleared; reads the part catalogue and sets the hit rectangles.
  TDox_BuildShip();
  ~TDox_BuildShip();
  TDox_BuildShip(const TDox_BuildShip&) = delete;
  TDox_BuildShip& operator=(const TDox_BuildShip&) = delete;

  // --- Messages: the body of a 186 shipyard message, its sub-code first.
  void HandleMessage(std::string_view body);

  // --- The part catalogue (its own copy of "dat\ShipItem.dat").
  void LoadShipItems();
  int32_t FindShipItem(uint16_t partId) const;  // the last record of the id, -1 when none
  std::string ShipItemName(uint16_t partId) const;
  int32_t ShipItemClass(uint16_t partId) const;
  const ShipItemRecord* ShipItem(uint16_t partId) const;

  // --- Costs, materials and hiring.
  void PayShipCost(int32_t shipClass);
  void RemoveMaterial(int32_t count, uint16_t itemId);
  void PayPartMaterials(uint16_t partId);
  bool CanMakePart(uint16_t partId);
  void HireRequest(int32_t hiringCaptain, uint8_t partId, uint32_t salary);
  void HireAnswer(bool ok, int32_t partId);

  // --- Entering and leaving the yard.
  void EnterYard();
  void ApplyHullTable();
  void LoadLayout(std::string_view triples);
  void ResetLayout();
  // A hired worker leaves: the layout is reset, the stock window closes, the scene returns; the editor
  // stays for the next visit.
  void WorkerLeavesYard();
  // The captain's yard closes (186/12, 186/13): the stock window, the pictures and the editor go.
  static void FreeAll();

  // --- Benches.
  void LoadBenches(std::string_view entries);
  void FillBench(int32_t bench, int32_t workerId, uint8_t partId);
  void StartBench(int32_t workerId, int32_t bench, uint8_t partId);
  void BenchLeft(int32_t workerId, int32_t bench);
  void BenchDone(int32_t workerId, int32_t bench, uint8_t durability);
  void ClearBench(int32_t bench);
  void FileFinishedPart(int32_t bench, uint8_t durability);

  // --- Stock.
  void LoadStock(std::string_view pairs);
  bool HasStockRoom() const;
  int32_t FirstFreeInGroup(int32_t group) const;  // -1 when full
  // The first group and position holding the part with this durability; false when none.
  bool FindStockPart(uint8_t durability, uint16_t partId, int32_t& group, int32_t& position) const;
  void RemoveStockPart(int32_t group, int32_t position);
  void AddStockGroup(const PartRecord& record);
  void ReturnHeldPart();
  // The stock row scrolls so that the group is among the seven shown.
  void FollowGroup(int32_t group);
  // The part a stock cell (1..7) shows, null when none.
  const PartRecord* CellPart(int32_t cell) const;

  // --- Layout.
  bool SlotOffered(int32_t slot) const;
  // The slot a layout place (1..21) shows through the window starts.
  int32_t PlaceSlot(int32_t place) const;
  void RequestInstall(int32_t group, int32_t slot);
  void HoldPart(int32_t source, int32_t position, int32_t group);
  void PartInstalled(int32_t slot, uint8_t partId, uint8_t durability);
  void PartDiscarded(int32_t refund, int32_t slot, uint8_t partId, uint8_t durability);
  void ClearSlot(int32_t slot);
  void TakeOutAnswer(int32_t slot, uint8_t result);

  // --- Pictures ("pic\DoxBoat.mrg").
  // Decodes the entry into the picture with colour 0 as its key; false (the picture as it was) when the
  // archive, the entry or its decoding fails.
  bool LoadPicture(std::unique_ptr<Tqo_Mem8bit>& picture, const std::string& entry);
  void LoadPictures();
  void LoadLayoutPictures();
  void LoadBenchPictures();
  void LoadStockPictures();
  void LoadStockCells(int32_t firstGroup);
  void LoadMiddleRow(int32_t firstSlot);
  void LoadLowerRow(int32_t firstSlot);
  void ShowPartPreview(uint16_t partId);
  // The part preview goes when the ship part window closes.
  void ClosePartPreview();
  void OpenPartWindow();

  // --- Screen and pointer.
  // The 1-based number of the first rectangle holding the point, -1 when none.
  static int32_t HitTest(std::span<const TRect> rectangles, int32_t lastIndex, int32_t x, int32_t y);
  int32_t BenchAt(int32_t x, int32_t y) const;
  int32_t CellAt(int32_t x, int32_t y) const;
  int32_t PlaceAt(int32_t x, int32_t y) const;
  bool InDiscardBox(int32_t x, int32_t y) const;
  void MouseDown(int32_t x, int32_t y);
  void MouseUp(int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  void PickUp(int32_t x, int32_t y);
  void Draw();
  void Animate();
  bool IsCaptain() const;

  // --- State.
  std::vector<ShipItemRecord> shipItems;
  std::array<PartRecord, kBenches + 1> benches{};                           // 1..4
  std::array<PartRecord, kSlots + 1> slots{};                               // 1..42
  std::array<std::array<PartRecord, kGroupSize + 1>, kGroups + 1> stock{};  // groups 1..12, positions 1..50
  std::array<uint8_t, kGroups + 1> shownPosition{};
  // The row starts begin at their first values, so that a message before the yard opens finds them in
  // range.
  uint8_t firstShownGroup = 1;
  uint8_t selectedCell = 0;
  uint8_t middleStart = kFirstMiddleSlot;
  uint8_t lowerStart = kFirstLowerSlot;
  PartRecord heldPart;
  uint8_t held = 0;
  int32_t dragState = 0;
  int8_t shipSlot = 0;
  int8_t hireCode = 0;
  int32_t captainId = -1;
  std::string shipName;
  uint8_t shipClass = 0;
  uint8_t ownWorkerSlot = 0;
  uint8_t stockHasRoom = 1;
  uint8_t partWindowMark = 0;
  uint8_t loaded = 0;
  std::array<BenchAnimation, kBenches + 1> animation{};
  int32_t pointerX = 0;  // the last pointer movement in the yard
  int32_t pointerY = 0;

  // --- Pictures.
  std::unique_ptr<Tqo_MrgFile> archive;
  std::unique_ptr<Tqo_Mem8bit> background;
  std::unique_ptr<Tqo_Mem8bit> namePlate;
  std::unique_ptr<Tqo_Mem8bit> partBackdrop;
  std::unique_ptr<Tqo_Mem8bit> slotFrame;
  std::unique_ptr<Tqo_Mem8bit> emptyCell;
  std::unique_ptr<Tqo_Mem8bit> partPreview;  // only while the ship part window is open
  std::array<std::unique_ptr<Tqo_Mem8bit>, kBenches + 1> workerPictures;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kBenches + 1> benchPictures;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kFixedPlaces + 1> hullPictures;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kMiddlePlaces + 1> middlePictures;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kLowerPlaces + 1> lowerPictures;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kStockCells + 1> cellPictures;

  // --- Hit rectangles (screen).
  std::array<TRect, kBenches> benchRects{};
  std::array<TRect, kStockCells> cellRects{};
  std::array<TRect, kLayoutPlaces> placeRects{};
  TRect discardBox{};

 private:
  void FillRecord(PartRecord& record, uint16_t partId, uint8_t durability) const;
  void SelectGroup(int32_t group, int32_t position);
  void ShowSlotPicture(int32_t slot);
  void LoadRowPicture(std::unique_ptr<Tqo_Mem8bit>& picture, int32_t slot);
  void LeaveScene();
  void Refuse() const;
};

// The one editor, null while no yard is open.
extern TDox_BuildShip* Dox_BuildShip;
// The editor, made when absent (the new ship and ship choice windows, messages 186/1 and 186/2).
TDox_BuildShip& EnsureBuildShip();
// Frees the editor and empties Dox_BuildShip.
void DestroyBuildShip();

// The ship part window (TDox_DoShipItem), which the editor opens for a free bench: whether it exists, and
// its opening (made, registered, filled and shown). Filled by that window's file; empty, no window opens.
struct TShipPartWindowHooks {
  std::function<bool()> exists;
  std::function<void()> open;
};
extern TShipPartWindowHooks ShipPartWindowHooks;

// Which layout slots a ship class offers: slot 13 for every class; the rows of classes 1..6.
bool HullOffersSlot(int32_t shipClass, int32_t slot);
// The fixed slot class of a layout slot 1..42.
int32_t LayoutSlotClass(int32_t slot);
// Parts of kinds 1 and 6 are made by a worker shown as "P004" throughout; the others start with "P003"
// and change to "P001" and "P002" as the making goes on.
bool KeepsFirstWorkerPicture(uint16_t partId);
// The part picture name: "B" and the id in three digits.
std::string PartPictureName(uint16_t partId);
// The stock list's order: each pair as "<part id>#<durability>", sorted by case-insensitive byte order.
std::vector<std::pair<uint16_t, uint8_t>> SortStockPairs(std::string_view pairs);
