// TDox_ChildMan: one child standing or walking on the map: the own child that follows the character,
// the children of other players beside their owners, and children walking routes between cities on their
// own. It keeps the child's identity and look, its position and movement (straight walks, jumps in an
// arc, routes of waypoints and city rows), its frame animation, the turn-and-fade effect of its setting
// off and coming back, the ticking of its work in a work area, and its drawing and name tag
// (child_drawing.cpp). The child manager (child_manager.h) owns every actor and advances it once a frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/children/child_route.h"
#include "common/short_string.h"
#include "platform/rect.h"
#include "ui/scene_object.h"

// A child's id is its owner's player id plus this.
inline constexpr int32_t kChildOwnerIdOffset = 30000000;

// The 39-byte scene record of a child standing in the scene (message 191 sub-code 82, and the form the
// child directory reads its entries back in).
#pragma pack(push, 1)
struct TChildSceneRecord {
  int32_t id = 0;
  uint8_t model = 0;
  uint8_t sex = 0;
  std::array<uint16_t, 3> looks{};  // the item ids worn in equipment slots 1, 3 and 6
  ShortString<16> name{};
  uint8_t state = 0;
  uint16_t toolItem = 0;
  uint8_t workSlot = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t npcId = 0;  // the NPC whose figure the child shows, 0 none
};
#pragma pack(pop)
static_assert(sizeof(TChildSceneRecord) == 39);
static_assert(offsetof(TChildSceneRecord, name) == 12 && offsetof(TChildSceneRecord, state) == 29);
static_assert(offsetof(TChildSceneRecord, toolItem) == 30 && offsetof(TChildSceneRecord, x) == 33);
static_assert(offsetof(TChildSceneRecord, npcId) == 37);

// One worn item that shows on the body: item id, second value, flag (the grade).
struct TChildLook {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t flag = 0;
};

// Child states: 0 idle, 1-4 working (4 in a work area), 5-6 walking a route, 7 stopped working.
inline constexpr uint8_t kChildIdle = 0;
inline constexpr uint8_t kChildInWorkArea = 4;
inline constexpr uint8_t kChildRouteA = 5;
inline constexpr uint8_t kChildRouteB = 6;
inline constexpr uint8_t kChildStoppedWork = 7;
// Actions: standing, walking, jumping.
inline constexpr uint8_t kChildStand = 0;
inline constexpr uint8_t kChildWalk = 1;
inline constexpr uint8_t kChildJump = 4;
// The turn-and-fade effect: the flag bit, and its kinds.
inline constexpr uint8_t kChildFadeBit = 2;
inline constexpr uint8_t kChildFadeSetOff = 1;
inline constexpr uint8_t kChildFadeReturn = 2;
inline constexpr uint8_t kChildFadeVanish = 3;
// A city row the child walks: none.
inline constexpr uint8_t kNoCityRow = 255;

class TDox_ChildMan : public TSceneObject {
 public:
  static constexpr int32_t kDefaultSpeed = 260;
  static constexpr int32_t kRoutePoints = 20;
  // The own child walking a route asks the server again after this long.
  static constexpr uint32_t kRouteTimeLimitMs = 300000;
  static constexpr uint32_t kSpeechMs = 2000;
  static constexpr uint32_t kWorkStepMs = 3200;
  static constexpr int32_t kFadeSteps = 24;

  // Create: the defaults below, the position 0, 0, the frame tick now.
  TDox_ChildMan();
  ~TDox_ChildMan() override;
  TDox_ChildMan(const TDox_ChildMan&) = delete;
  TDox_ChildMan& operator=(const TDox_ChildMan&) = delete;

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Child; }
  // A right click on the child (the window manager routes it): the own child's menu.
  void RightClick(TShiftState shift, int32_t x, int32_t y) override;

  // --- Identity.
  void SetId(int32_t id) { Id = id; }
  // At most 16 bytes are kept.
  void SetName(const std::string& text) { Name.assign(text); }
  std::string GetName() const { return Name.str(); }
  void SetSex(uint8_t sex) { Sex = sex; }
  uint8_t GetSex() const { return Sex; }
  uint8_t GetModel() const { return Model; }
  void SetScene(uint16_t scene) { Scene = scene; }
  int32_t GetX() const { return X; }
  int32_t GetY() const { return Y; }
  void SetX(int32_t x) { X = x; }
  void SetY(int32_t y) { Y = y; }
  bool IsOwnChild() const;
  // The owner's player id (the id less 30,000,000).
  int32_t OwnerId() const;

  // The scene record: name, model, sex, state, looks, facing 4; the first free spot at distance 60
  // around the record's point (else the point); the current scene; an NPC's figure when the record names
  // one.
  void InitFromRecord(const TChildSceneRecord& record);
  // Nothing when the action is already `action`; otherwise all four are set.
  void SetAction(uint8_t action, uint8_t frame = 0, uint16_t frameInterval = 100, uint8_t frameCount = 8);

  // --- Movement (child_actor_moves.cpp).
  // Stands at the point: target, position and start set to it, the move tick now, the facing given.
  void PlaceAt(int32_t x, int32_t y, uint8_t facing);
  void WalkTo(int32_t x, int32_t y);
  // The same from the ship position (ShipX, ShipY).
  void WalkOnShipTo(int32_t x, int32_t y);
  // A jump in an arc from one point to another; nothing when the target is the current position; a
  // jump of no length (from = to elsewhere) stands the child at the target.
  void StartJump(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // Once a frame (the child manager chooses): animation, walk or jump, effect, route time limit, speech.
  void Update();
  // On a ship: animation and the walk in ship coordinates only.
  void UpdateOnShip();
  // The animation step of both updates; `onShip` picks the ship's frame times.
  void AdvanceFrame(uint32_t now, bool onShip);

  // --- Routes and city rows (child_actor_routes.cpp).
  void StartRoute();
  void StartRouteAt(int32_t waypoint);
  void WalkToRouteStart(uint16_t scene);
  void StartCityRowAt();
  void ContinueCityRow();
  // A child in state 5 or 6 reached its target: the next point, the next leg, the city row, or the end.
  void NextWaypoint();
  bool WalksRoute() const { return State == kChildRouteA || State == kChildRouteB; }

  // --- Work in a work area.
  void StartWork();
  void UpdateWork();

  // --- The turn-and-fade effect (started by the child manager's StartFade).
  void UpdateFade();

  // --- The own child's menu.
  void OpenOwnChildMenu();

  // --- Drawing (child_drawing.cpp).
  // The body (in the scene or on a ship) and the bubble.
  void Draw(int32_t viewX, int32_t viewY);
  void DrawInScene(int32_t viewX, int32_t viewY);
  void DrawOnShip(int32_t viewX, int32_t viewY);
  // A child showing a figure, at full size and three-quarter size.
  void DrawFigureFull(int32_t sx, int32_t sy, int32_t pose, int32_t tint);
  void DrawFigureSmall(int32_t sx, int32_t sy, int32_t pose, int32_t tint);
  void DrawFadeEffect(int32_t viewX, int32_t viewY);
  void DrawWorkIcon(int32_t viewX, int32_t viewY);
  void DrawNameTag(int32_t viewX, int32_t viewY);
  void DrawNameTagFixed(int32_t viewX, int32_t viewY);
  // The names pass's tag of the child under the pointer: while the public-transport ride view shows
  // (`rideView`) a child in state 0 takes the tag of the ride picture, every other child its own.
  bool UsesFixedNameTag(bool rideView) const { return rideView && State == kChildIdle; }
  // What is drawn for a child showing a figure: a body of model `id` (the child's own model, or a
  // figure id of 10000 or less taken as a model), or the figure `id`; standing figures above 10000 take
  // pose 2.
  struct TFigureShape {
    bool figure = false;
    int32_t id = 0;
    int32_t pose = 0;
  };
  static TFigureShape FigureShape(uint16_t figureId, uint8_t model, int32_t pose);
  // The source rectangle of the effect's frame at a step: the 200-pixel whirl frames 0-14, then the
  // 120-pixel wind frames 0-8, clipped to the sheet's size (empty past its end).
  static TRect FadeFrame(uint8_t step, int32_t sheetWidth, int32_t sheetHeight);
  // The body's pose (1 walking, 7 standing, 4 the one-shot pose; the one-shot pose ends at frame 7).
  int32_t BodyPose();
  // The status tint: the effect's level while it runs, 10 for look-2 item 27068 early in the day.
  int32_t BodyTint() const;
  // The title line of a title code (skill and rank), empty for 0 and codes above 110.
  static std::string TitleText(uint8_t titleCode);

  // --- Fields.
  int32_t WalkFrameInterval = 100;
  uint8_t Visible = 1;
  uint8_t SpeechShown = 0;
  uint32_t WorkIconTick = 0;
  int32_t WorkIconFrame = 0;
  int32_t X = 0;
  int32_t Y = 0;
  uint32_t SpeechTick = 0;
  std::string SpeechText;
  int32_t Id = 0;  // owner id + 30,000,000
  uint16_t Scene = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  int32_t Speed = kDefaultSpeed;
  uint32_t MoveTick = 0;
  uint32_t FrameTick = 0;
  int32_t StartX = 0;
  int32_t StartY = 0;
  uint8_t Action = kChildStand;
  uint8_t Facing = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameInterval = 100;
  uint8_t RecordByte = 0;  // byte 30 of the own child record, not interpreted
  ShortString<16> Name{};
  uint8_t Sex = 0;
  uint8_t Model = 0;
  int32_t ShipX = 0;
  int32_t ShipY = 0;
  float JumpGroundX = 0;
  float JumpGroundY = 0;
  float JumpGroundZ = 0;
  float JumpVelX = 0;  // ground units per 5 ms
  float JumpVelY = 0;
  float JumpVelZ = 0;
  int32_t JumpPoseMs = 0;
  uint8_t OneShotPose = 0;
  std::array<TChildLook, 3> Looks{};  // equipment slots 1, 3 and 6
  uint8_t TitleCode = 0;
  uint8_t State = kChildIdle;
  ChildRoute Route{};
  int8_t Waypoint = -1;
  uint8_t CityRow = kNoCityRow;
  uint32_t RouteTimerTick = 0;
  uint8_t BubbleShown = 0;
  int32_t BubbleOffsetX = 0;
  int32_t BubbleOffsetY = 0;
  uint8_t BubbleKind = 0;
  int32_t BubbleValue = 0;
  uint32_t BubbleTick = 0;
  uint32_t BubbleDuration = 0;
  int32_t CarriageId = 0;
  int32_t Sailing = 0;
  uint32_t WorkTick = 0;
  uint8_t WorkStep = 0;
  uint8_t Working = 0;
  uint8_t WorkSlot = 0;
  uint16_t WorkTool = 0;
  uint8_t FadeFlags = 0;
  uint8_t FadeStep = 0;
  uint8_t FadeLevel = 0;
  uint8_t FadeStepMs = 100;
  uint8_t FadeKind = 0;
  uint32_t SpinTick = 0;
  uint32_t FadeTick = 0;
  uint8_t HasFigure = 0;
  uint16_t FigureId = 0;
  // Set when the child is to leave the manager (it vanished, or its route ended in a city): the manager
  // frees it at the end of its frame loop, and the update stops touching it.
  bool RemovalPending = false;

  // --- own child's items, walk orders, work and the directory's calls (child_items.cpp,
  // child_walk_orders.cpp, child_work.cpp)
  // --- end own child's items

 private:
  // A straight walk from the point (the map or the ship position) to (x, y), facing it.
  void BeginWalk(int32_t fromX, int32_t fromY, int32_t x, int32_t y);
  // The walk step of both updates: writes the map position or the ship position.
  void StepWalk(uint32_t now, bool onShip);
  void StepJump(uint32_t now);
  // Jumps to a route point and walks to the next.
  void WalkRouteLeg(int32_t from);
  void RouteEnded();
  void RequestRemoval();
};
