// The objects the server places on the ordinary maps (campfires, the wish tree, sand castles, resource
// work areas and vendor stands): TDox_ItemNpc, one object with its per-kind fields, animation, drawing
// and clicks, and TDox_ItemNpcManager, the 2500 slots that hold them, their pictures, the wish tree's
// ornaments, the occupancy tests and the server's updates. One manager at most, made by the first message
// that needs it and freed at every scene change of the own character.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"
#include "ui/scene_object.h"

class Tqo_Mem8bit;
class TDox_ItemNpcManager;

// What a placed object is (the kind byte); no other kind is ever made.
enum PlacedObjectKind : uint8_t {
  pkCampfire = 1,
  pkWishTree = 3,
  pkSandCastle = 6,
  pkResourceArea = 21,
  pkVendorStand = 22,
};

// The area sorts of a resource work area (its state byte).
enum ResourceAreaSort : uint8_t { raLumbering = 1, raFishing = 2, raMining = 3, raFarming = 4 };

class TDox_ItemNpc : public TSceneObject {
 public:
  static constexpr size_t kSignLines = 5;
  static constexpr size_t kSignLineBytes = 50;
  static constexpr uint8_t kNothing = 255;  // no content on a campfire, no fire
  static constexpr int32_t kGlowSeconds = 300;

  // The kind's creation defaults (frame counts, interval, light size, stand sign colour).
  explicit TDox_ItemNpc(uint8_t newKind);

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::PlacedObject; }
  int32_t Id() const override { return id; }
  // A left press on the object (also the targeted actions of cursor kinds 22, 56, 58, 59, 63 and 102).
  void Click(TShiftState shift, int32_t x, int32_t y) override;
  // Cursor kind 52's click, within reach of the own person: an own bare campfire is lit (152/17).
  void CampfireToolClick();

  // One animation step by the kind, at the frame tick `now`; the manager serves the wish tree's
  // ornaments and the finishing sand castle's removal.
  void Tick(TDox_ItemNpcManager& manager, uint32_t now);
  // The first pass onto the scene picture (with the hit tests), the second onto the screen, and the
  // label while the object is under the mouse.
  void Draw(int32_t viewX, int32_t viewY);
  void DrawOverlay(int32_t viewX, int32_t viewY);
  void DrawHoverLabel(int32_t viewX, int32_t viewY);
  // A vendor stand's owner label and advertising bubble (the line shown changes every 3 s).
  void DrawStandSign(int32_t sx, int32_t sy);
  // The next line of the sign to show from `from` on: the first non-empty of from..4, else of 0..4
  // (from itself when every line is empty).
  uint8_t NextSignLine(uint8_t from) const;
  // The sand castle's picture stage of a progress: 1..6, 0 above 120.
  static uint8_t CastleStage(uint8_t progress);
  // The wish tree's age (change) is below 300 seconds: it glows and its ornaments shine.
  bool Glowing() const { return change < kGlowSeconds; }

  int32_t id = 0;
  int32_t originX = 0, originY = 0;
  int32_t sortX = 0, sortY = 0;
  int32_t boardX = 0, boardY = 0;
  uint32_t lastFrameTime = 0;
  uint32_t lastSecondTime = 0;
  uint8_t rise = 0;
  uint16_t frameA = 0;
  uint16_t frameB = 0;
  uint8_t frameCountA = 0;
  uint8_t frameCountB = 0;
  uint16_t frameInterval = 0;
  uint8_t kind = 0;
  uint8_t variant = 0;
  uint8_t state = 0;
  uint8_t pictureSet = 0;
  TRect sourceA{};
  TRect sourceB{};
  uint8_t finishing = 0;
  std::string label;
  int16_t change = 0;
  uint16_t resourceItem = 0;
  struct TBlock {
    int16_t x = 0, y = 0;
    bool set = false;
  };
  std::array<TBlock, 3> blocks{};
  uint8_t blockRow = 0;
  std::array<std::string, kSignLines> signLines{};
  uint8_t signLineCount = 0;
  uint8_t currentSignLine = 0;
  uint32_t lastSignSwitch = 0;
  uint16_t signColour = 0xF800;
  std::string ownerName;
  int32_t ownerId = 0;
  std::array<int32_t, 4> permittedWorkers{};

 private:
  void TickCampfire(uint32_t now);
  void TickWishTree(TDox_ItemNpcManager& manager, uint32_t now);
  // False when the finished castle took itself out of the manager (the object is gone then).
  bool TickSandCastle(TDox_ItemNpcManager& manager, uint32_t now);
  void DrawResourceArea(int32_t sx, int32_t sy);
  void ClickCampfire(int32_t x, int32_t y);
  void ClickResourceArea(int32_t x, int32_t y);
};

// The sign of the next stand of the second stall family, staged by the stall handler just before the
// stand is added.
struct TStandSignStage {
  std::array<std::string, TDox_ItemNpc::kSignLines> lines{};
  uint8_t count = 0;
  uint16_t colour = 0;
  std::string ownerName;
};

class TDox_ItemNpcManager {
 public:
  static constexpr int32_t kSlots = 2500;
  static constexpr int32_t kOrnaments = 39;
  static constexpr size_t kRoastingPlaces = 10;
  // The campfire item's pointer, and the same pointer while it lies over a campfire.
  static constexpr int32_t kCampfireCursor = 51;
  static constexpr int32_t kCampfireOverCursor = 52;

  TDox_ItemNpcManager();
  ~TDox_ItemNpcManager();
  TDox_ItemNpcManager(const TDox_ItemNpcManager&) = delete;
  TDox_ItemNpcManager& operator=(const TDox_ItemNpcManager&) = delete;

  // --- Slots.
  // The object in slot 0..2499; null outside or for an empty slot.
  TDox_ItemNpc* GetItemNpc(int32_t slot) const;
  int32_t FindFreeSlot() const;
  // The lowest slot below the high-water mark with the id and kind; -1 none.
  int32_t FindItemNpc(int32_t id, int32_t kind) const;
  TDox_ItemNpc* Find(int32_t id, int32_t kind) const { return GetItemNpc(FindItemNpc(id, kind)); }
  // Places an object by its kind's rules at the server's point; -1 (nothing added) when all slots are
  // taken. Another object of the id is not looked for.
  int32_t AddItemNpc(int32_t id, uint8_t kind, int32_t x, int32_t y, uint8_t variant, uint8_t state);
  void RemoveItemNpc(int32_t id, int32_t kind);
  // Frees every object and every loaded kind's pictures.
  void Clear();
  int32_t HighWater() const { return highWater_; }

  // --- Pictures, loaded once per kind.
  void LoadKindPictures(uint8_t kind);
  bool KindLoaded(uint8_t kind) const;
  // A loaded picture by entry name; null when absent or empty.
  const Tqo_Mem8bit* Picture(std::string_view name) const;

  // --- Occupancy.
  bool IsPointBlocked(int32_t x, int32_t y) const;
  bool IsCellInResourceArea(int32_t cellX, int32_t cellY) const;
  // The block offsets (dx1, dy1, dx2, dy2) of row 0..5.
  static const std::array<int16_t, 4>& BlockOffsets(uint8_t row);

  // --- Frame.
  // Scene modes 0 and 1: every object whose sort point lies in the view's margin enters the draw list.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // Every object's tick; the campfire cursor and the barbecue window follow the objects. Objects that
  // end themselves during the walk leave the slots after it.
  void Tick();
  // Marks a finished object for removal after the current tick.
  void RemoveAfterTick(int32_t id, uint8_t kind);

  // --- The wish tree's ornaments.
  void NewOrnamentPattern(TDox_ItemNpc& tree);
  void AdvanceOrnamentRun(TDox_ItemNpc& tree);
  bool OrnamentLit(int32_t number) const;
  std::vector<int32_t> litOrnaments;
  uint8_t ornamentRunning = 0;
  uint8_t ornamentDirection = 0;  // 1 upward, 2 downward
  static const std::array<std::array<int16_t, 2>, kOrnaments>& OrnamentOffsets();

  // --- Server updates.
  void AddItemNpcList(uint8_t kind, const std::string& records);
  void SetCampfireContent(int32_t id, uint8_t content);
  void SetCampfireFire(int32_t id, uint8_t fireState);
  void AddWishTree(const std::string& record);
  void ShowWish(const std::string& body);
  void HandleSandCastleMessage(uint8_t subCode, const std::string& body);
  void SetProgress(uint8_t kind, int32_t id, uint8_t threshold, uint8_t value);
  void UpdateResourceAreas(const std::string& records);
  // The stands: goods (3-byte records: display byte, item id) shown as the owner's ground items.
  void AddStandWithGoods(int32_t ownerId, int32_t x, int32_t y, uint8_t style, uint8_t state,
                         const std::string& goods);
  void AddStandWithSign(int32_t ownerId, int32_t x, int32_t y, uint8_t style, uint8_t state,
                        const std::string& goods);
  int32_t AddStandRecord(int32_t ownerId, uint8_t kind, int32_t x, int32_t y, uint8_t style, uint8_t state);
  void RemoveStand(int32_t ownerId);
  TStandSignStage signStage;

  // --- Roasting.
  static bool IsRoastable(uint16_t item);
  void SendRoastRequest(int32_t campfireId, uint16_t item, uint16_t attributeWord, uint8_t uses);

 private:
  void ShowStandGoods(int32_t ownerId, int32_t x, int32_t y, uint8_t style, const std::string& goods);
  void PlaceByKind(TDox_ItemNpc& object, int32_t x, int32_t y, uint8_t variant, uint8_t state);
  void LoadPicture(class Tqo_MrgFile& archive, const std::string& name);

  std::array<std::unique_ptr<TDox_ItemNpc>, kSlots> slots_{};
  int32_t highWater_ = 0;
  std::map<uint8_t, bool> loaded_;
  std::map<std::string, std::unique_ptr<Tqo_Mem8bit>> pictures_;  // by upper-case entry name
  std::vector<std::pair<int32_t, uint8_t>> ended_;
  bool ticking_ = false;
};

// The manager while it exists; null otherwise.
extern TDox_ItemNpcManager* Dox_ItemNpcManager;
// The manager, made on first use (with its paint hooks installed).
TDox_ItemNpcManager& ItemNpcManager();
// The scene change: the manager cleared and freed, the barbecue closed with it.
void FreeItemNpcManager();

// The paint pass's hooks of the placed objects: their draw-list entries, both drawing passes and the hover
// label; installed with the manager, taken out when it is freed.
void InstallItemNpcPaintHooks();
void RemoveItemNpcPaintHooks();

// The own character's id (0 without one): the owner test of campfires, castles, stands and wishes.
int32_t PlacedObjectOwnId();

// The id of the campfire clicked last, which the barbecue window takes over when it opens (0 none).
extern int32_t PlacedObjectCurrentId;
