// TDox_Cart, one carriage or ferry of the public transport lines in the own person's scene, and
// TDox_CartManager, the single transport manager of the world stage: the network data, the vehicles
// and their motion, the server's transport notices (message 185, sub-codes 1 to 11), boarding, riding
// and alighting.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/transport/cart_network.h"
#include "features/transport/transport_tables.h"
#include "ui/scene_object.h"

class TDox_CartManager;
class TDox_CartButton;
class Tqo_Man;

class TDox_Cart : public TSceneObject {
 public:
  static constexpr int32_t kFrameCount = 8;

  explicit TDox_Cart(TDox_CartManager& manager);

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::PublicVehicle; }
  int32_t Id() const override { return CartId; }
  // The window manager's press on the vehicle (its team rule is applied by the caller).
  void Click(TShiftState shift, int32_t x, int32_t y) override;

  void SetId(int32_t id) { CartId = id; }
  // Figure and speed by line: 1-2 figure 42104 at 700, 3-4 42106 at 850, 5-6 20605 at 600.
  void SetLineLook(int32_t line);

  // The per-frame step: the straight move toward the target, the next target at its end, the riding
  // view and the animation frame.
  void Move();
  // The next point of the current segment path as the target; false when the path is used up or the
  // line has no segment of these nodes (the vehicle then stops).
  bool AdvanceTarget();
  bool StepAlongPath(const std::vector<uint32_t>& path);
  void SetNextTarget(uint32_t point);
  // The end of a segment path; always true (the vehicle stops and waits for the server).
  bool EndOfPath(uint8_t toNode);

  void Draw(int32_t viewX, int32_t viewY);
  // The hover text: line name and run, next stop, passengers, countdown.
  void ShowHoverInfo(int32_t viewX, int32_t viewY);
  // The texts of the hover lines (an empty string for a line not shown).
  std::array<std::string, 4> HoverLines() const;

  // The rules of a click on the vehicle (refusals on the ticker); see the manager's boarding.
  void HandleClick();
  // The own person's team fits into the free seats.
  bool HasRoomForTeam() const;
  int32_t OccupiedSeats() const;
  // The own person rides this vehicle (the own role's riding id is 16-bit).
  bool OwnRides() const;

  uint32_t CountdownTick = 0;
  int32_t Countdown = 0;
  int32_t CartId = 0;
  uint8_t RunNo = 0;
  uint8_t Line = 0;
  int32_t FigureId = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t Speed = 0;  // pixels per 2000 ms
  uint32_t LegStartTick = 0;
  uint32_t AnimationTick = 0;
  int32_t StartX = 0;
  int32_t StartY = 0;
  uint8_t Moving = 0;
  uint8_t Facing = 3;
  uint8_t Frame = 0;
  uint8_t FrameCount = kFrameCount;
  uint16_t FrameInterval = 30;
  uint8_t FromNode = 0;
  uint8_t ToNode = 0;
  uint8_t PointIndex = 0;
  uint8_t StationCode = 0;
  uint8_t EntryIndex = 0;
  uint8_t AtStation = 1;
  uint8_t MoreStops = 1;
  std::array<int32_t, kCartSeats> Seats{};  // seat s at index s - 1; 0 = free

 private:
  TDox_CartManager& manager_;
};

// The facing (0 up, then counter-clockwise) of a straight move; a zero move faces down (4).
uint8_t CartFacing(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY);

// What the transport reaches beyond its own objects; an empty slot does nothing or answers false.
struct TCartRideHooks {
  // The ship-line talk panel of a ferry passenger: exists, opened (control panel hidden), closed
  // (control panel shown again).
  std::function<bool()> shipLineTalkExists;
  std::function<void()> openShipLineTalk;
  std::function<void()> closeShipLineTalk;
  // The destination window: exists; made, registered and opened for the vehicle at its station.
  std::function<bool()> destinationWindowExists;
  std::function<void(int32_t vehicleId, int32_t line, int32_t station)> openDestinationWindow;
};
extern TCartRideHooks CartRideHooks;

class TDox_CartManager {
 public:
  static constexpr int32_t kSlots = 100;

  // Reads the three cart files below the resource root (a missing file leaves its table empty).
  TDox_CartManager();
  // The tables given as file contents (tests and tools).
  TDox_CartManager(std::string_view stations, std::string_view routes, std::string_view paths);
  ~TDox_CartManager();
  TDox_CartManager(const TDox_CartManager&) = delete;
  TDox_CartManager& operator=(const TDox_CartManager&) = delete;

  // --- Network data (cart_manager_network.cpp).
  void LoadStationsAndRoutes();
  void LoadPaths();
  void LoadTables(std::string_view stations, std::string_view routes, std::string_view paths);
  void StoreLinePath(const CartPathRecord& record);
  // The number 1..N of the first station record of the code; -1 when none.
  int32_t StationIndex(int32_t stationCode) const;
  const CartStationRecord* StationRecord(int32_t stationCode) const;
  // The route record of a line 1..6 (an all-zero record when the file holds none; ERangeError for
  // another line).
  const CartRouteRecord& Route(int32_t line) const;
  int32_t StopStationCode(int32_t positionCode, int32_t line) const;
  int32_t StopCodeOf(int32_t stationCode, int32_t line, int32_t entryIndex) const;
  int32_t EntryIndexAtStop(int32_t line, int32_t positionCode, int32_t stopNumber) const;
  // The 0-based segment of the line with these nodes, -1 when none.
  int32_t FindSegment(int32_t line, int32_t fromNode, int32_t toNode) const;
  // The path (x + 65536 y per point) of a 0-based segment of the line.
  const std::vector<uint32_t>& SegmentPath(int32_t line, int32_t segment) const;

  // --- Vehicles and placement (cart_manager_vehicles.cpp).
  void Clear();
  int32_t FindCartIndex(int32_t id) const;
  TDox_Cart* GetCart(int32_t slot) const;
  int32_t FreeSlot() const;
  void RemoveVehicle(int32_t id);
  void Tick();
  void AddToDrawList(int32_t viewX, int32_t viewY);
  void PlaceVehicle(int32_t slot, int32_t positionCode);
  void PlaceAtStop(int32_t slot, int32_t stopNumber, int32_t stationRecord);
  void PlaceAtSceneEntry(int32_t slot);
  void SetEntrySegment(TDox_Cart& cart, int32_t entry);
  void PlaceOnLeg(int32_t line, int32_t slot, int32_t positionCode);
  void PlaceOnLegPath(int32_t slot, int32_t segment, double distance);
  // The index of the point before whose remaining path the distance lies; -1 for an empty path.
  int32_t FindPointAtDistance(const std::vector<uint32_t>& path, double distance);
  void PlaceAtPathPoint(int32_t slot, const std::vector<uint32_t>& path, int32_t index, uint8_t fromNode,
                        uint8_t toNode);

  // --- Server notices (cart_manager_notices.cpp): the whole body of message 185 (sub-code first).
  void HandleMessage(const std::string& body);
  // The state file's "transport" line (--save-state): vehicles, the own riding id, the own position, the
  // view origin and the first vehicle's id and position.
  void NoteState() const;

  // --- Boarding, riding and alighting (cart_manager_riding.cpp).
  void AskAlight();
  void AlightConfirmed(bool ok);
  void SendAlightRequest(int32_t slot);
  void SeatPassengers();
  void FollowOwnVehicle();
  void SwitchFerryView(int32_t mode);
  std::string BuildPassengerRecipients() const;
  int32_t SeatPerson(int32_t slot, int32_t seat) const;
  bool TeamEscortsGoods() const;
  // The inside view left by the view button: true when it was open.
  bool EndRide();
  void OpenInsideView(TDox_Cart& cart);
  // The vehicle the own person rides (none: null).
  TDox_Cart* OwnCart() const;
  // The ride buttons: made once, shown (view button first) or queued for hiding.
  void ShowRideButtons();
  // The view button alone (the own character went on its ship's deck; its click leaves the deck map).
  void ShowRideViewButton();
  void HideRideButtons();
  // The weather of a map applied again, with the overlay's map flag.
  static void ApplyRideWeather(int32_t map);

  int32_t CartCount = 0;
  float DistanceSum = 0;
  std::array<std::unique_ptr<TDox_Cart>, kSlots> Carts;
  int32_t SavedMapWidth = 0;
  int32_t SavedMapHeight = 0;
  int32_t SavedViewLimitX = 0;
  int32_t SavedViewLimitY = 0;
  int32_t HighIndex = 0;
  uint8_t InsideView = 0;
  uint8_t RideUnderWay = 0;
  int32_t RideX = 0;
  int32_t RideY = 0;
  uint8_t BoardingPending = 0;

  std::vector<CartStationRecord> Stations;
  std::vector<CartRouteRecord> Routes;
  std::array<std::vector<std::vector<uint32_t>>, kCartLines> Paths;
  TDox_CartButton* ViewButton = nullptr;
  TDox_CartButton* AlightButton = nullptr;

 private:
  friend class TDox_Cart;
  // A slot for the id (found, or a new vehicle); -1 when every slot is taken.
  int32_t TakeSlot(int32_t id);
  // The same, with the station and the passed entries of the position code.
  int32_t TakeCodedSlot(int32_t id, int32_t positionCode);
  void SeatEntry(TDox_Cart& cart, int32_t passengerId, int32_t seat);
  void AddOrUpdateVehicle(int32_t id, int32_t positionCode,
                          const std::vector<std::pair<int32_t, int32_t>>& entries);
  void VehicleEntersScene(int32_t id, int32_t positionCode,
                          const std::vector<std::pair<int32_t, int32_t>>& entries);
  void ArriveAtStop(int32_t slot, int32_t stationCode);
  // Steps 1..5 of an unknown vehicle's arrival; its slot (-1 when none is free).
  int32_t AddArrivedVehicle(int32_t id, int32_t stationCode,
                            const std::vector<std::pair<int32_t, int32_t>>& entries);
  void OnDepart(int32_t id, int32_t stationCode);
  void OnPassengersLeave(int32_t id, const std::vector<int32_t>& ids);
  void BoardPassengers(int32_t slot, const std::vector<std::pair<int32_t, int32_t>>& entries);
  void AlightPassengers(int32_t slot, const std::vector<std::pair<int32_t, int32_t>>& entries);
  void ArrivalNotice(const TDox_Cart& cart, int32_t line, int32_t run);
  void LandingPosition(const TDox_Cart& cart, int32_t stationCode, int32_t& x, int32_t& y) const;
  void FinalStationTest(TDox_Cart& cart, int32_t stationCode) const;
  void FreeRideButtons();
};

extern TDox_CartManager* Dox_CartManager;
// Made when the world stage begins (with its paint hooks), freed with the scene's actors.
void CreateCartManager();
void FreeCartManager();
