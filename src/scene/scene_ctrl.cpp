// The scene controller: its lifetime and world objects, the mode by scene number, the scene change, the
// return from a battle, the re-sent change, headquarters access and darkness.
#include "scene/scene_ctrl.h"

#include <algorithm>
#include <array>

#include "actors/actor_hooks.h"
#include "actors/children/child_route.h"
#include "actors/scene_actors.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "common/state_file.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "link/sea_hall_hooks.h"
#include "link/sender_hooks.h"
#include "login/stage_hooks.h"
#include "media/blitters.h"
#include "media/diamond_path_finder.h"
#include "media/mem_pictures.h"
#include "media/path_finder.h"
#include "media/sound_player.h"
#include "platform/files.h"
#include "scene/char_fireworks.h"
#include "scene/event_pack.h"
#include "scene/firework_services.h"
#include "scene/flash_pics.h"
#include "scene/greeting_card.h"
#include "scene/jpeg_film.h"
#include "scene/map_objects.h"
#include "scene/npc_data.h"
#include "scene/npc_scene_link.h"
#include "scene/particle_system.h"
#include "scene/scene_ground.h"
#include "scene/scene_hunters.h"
#include "scene/scene_map.h"
#include "scene/tile_map.h"
#include "scene/weather.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/item_effect_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

// Turns a scene number into a playable scene and draws it frame by frame. EnterScene derives the
// mode from the number, drops what belonged to the old scene and loads the ground through
// PlaceOwnPersonInMode, directly or by way of EnterHouse, before objects, actors and weather
// follow. Drawing starts at DrawScene and ends with DrawSceneOverlays, both reached through
// StageHooks. Other modules see the world through plain global pointers and through SceneServices,
// while owners local to this file hold the objects. CreateSceneController and FreeSceneController
// bracket all of this, and the globals are null outside that span.
Tqo_SceneCtrl* qo_SceneCtrl = nullptr;
TLir_Draw* Lir_Draw = nullptr;
TLir_objArray* Lir_objArray = nullptr;
TParticleSystem* ParticleSystem = nullptr;

// The world's path finders (A..H), made with the scene objects.
Tqo_FindPath* qo_FindPathA = nullptr;
Tqo_FindPath* qo_FindPathB = nullptr;
Tqo_FindPath* qo_FindPathC = nullptr;
Tqo_FindPath* qo_FindPathD = nullptr;
Tqo_FindDiamondPath* qo_FindDiamondPathE = nullptr;
Tqo_FindDiamondPath* qo_FindDiamondPathF = nullptr;
Tqo_FindPath* qo_FindPathG = nullptr;
Tqo_FindPath* qo_FindPathH = nullptr;

namespace {

// EnterScene puts this cursor up over whatever cursor is shown, and ReturnFromBattle takes it down
// only if it is still the one showing.
constexpr int32_t kWaitingCursorKind = 11;
// DrawScene and EnterScene both fill exactly rows 0..599 of the light map, so the two must go on
// using the same count.
constexpr int32_t kLightRows = 600;
constexpr int32_t kPersonCapacity = 2800;

// The scene controller's side of the window manager's routes.
}  // namespace

// Adapter between the window manager's interface and the controller. It keeps no game state of its
// own, only two scratch lists and a reference to the controller that owns it. World objects such
// as Lir_Draw and VO_SceneHandle are checked for null before they are followed, because the
// adapter is published in the controller's constructor, before CreateSceneObjects makes them, and
// outlives them in FreeSceneController.
class TSceneCtrlServices : public TSceneServices {
 public:
  explicit TSceneCtrlServices(Tqo_SceneCtrl& scene) : scene_(scene) {}
  int32_t SceneMode() override { return scene_.SceneMode; }
  std::string NpcName(int32_t npcId) override {
    // The id indexes NpcIndexOfId directly, so anything outside 1..65535 is turned away first.
    // Record 0 stands for an id without an NPC, and the size check covers an index that points
    // past the loaded table. Each of these cases gives an empty name.
    if (npcId < 1 || npcId > 65535) return {};
    const uint16_t record = NpcIndexOfId[static_cast<size_t>(npcId)];
    if (record == 0 || record >= NpcMainTable.Records.size()) return {};
    return NpcMainTable.Records[record].name.str();
  }
  int32_t SceneId() override { return scene_.SceneId; }
  // --- housing interior: the house and headquarters drawers' ground and pieces
  void DrawRoomGround(int32_t viewX, int32_t viewY, std::vector<TMapPiece>& pieces) override {
    // Emptied before the check, so that without housing services the caller gets no pieces instead
    // of those of an earlier frame.
    pieces.clear();
    if (HousingServices != nullptr)
      HousingServices->DrawInteriorGround(scene_.SceneMode, viewX, viewY, pieces);
  }
  void DrawRoomPiece(int32_t viewX, int32_t viewY, int32_t index) override {
    if (HousingServices != nullptr) HousingServices->DrawInteriorPiece(scene_.SceneMode, viewX, viewY, index);
  }
  // --- end housing interior
  // The own child's work: the tile-map drawer picks a work spot, none picked yet.
  void StartWorkSpotPicking() override {
    if (Lir_Draw == nullptr) return;
    Lir_Draw->ChildTargeting = true;
    Lir_Draw->ChildTarget = -1;
  }
  bool ShowSceneNotice(int32_t action) override { return scene_.ShowSceneNotice(action); }
  TGameDate GameDate() override {
    return {scene_.ClockYear, scene_.ClockMonth, scene_.ClockDay, scene_.ClockPeriod, scene_.ClockStep};
  }
  int32_t MapOriginX() override { return scene_.CoordOffsetX; }
  int32_t MapOriginY() override { return scene_.CoordOffsetY; }
  std::string LoadedMapId() override { return VO_SceneHandle != nullptr ? VO_SceneHandle->LoadedMapId : ""; }
  // Holds from the moment a battle or a scene change is asked for until the answer has been dealt
  // with. EnterScene ends the pending change but raises SceneLoading, so the scene stays busy
  // until the loading flag is taken through StageHooks.takeSceneLoading or cleared by
  // ReturnFromBattle.
  bool Busy() override {
    return scene_.BattleWait != 0 || scene_.SceneChangePending != 0 || scene_.SceneLoading != 0;
  }
  bool WorkFlag() override { return scene_.Working != 0; }
  void ClearWorkFlag() override { scene_.Working = 0; }
  void SetWorkFlag() override { scene_.Working = 1; }
  void SetWorkStartTick(uint32_t tick) override { scene_.WorkStartedAt = tick; }
  bool EventPackRunning() override { return Lir_Event != nullptr && Lir_Event->Busy != 0; }
  void FinishCurrentEffect() override { scene_.FinishCurrentEffect(); }
  // The bytes are declared in the order b1, b3, b2, b4, b5 and passed on in that same order.
  // Sorting them by number on one side only would swap two values without a compile error, since
  // all are uint8_t. The target comes back unchanged.
  uint32_t PrepareBattleRequest(uint32_t target, uint8_t b1, uint8_t b3, uint8_t b2, uint8_t b4,
                                uint8_t b5) override {
    scene_.PrepareBattleRequest(target, b1, b3, b2, b4, b5);
    return target;
  }
  void GmTeleport(int32_t /*data*/, bool ok, const std::string& text) override {
    scene_.OnGmMoveEntered(ok, text);
  }
  // The developer's event runner (F11).
  void GmRunEvent(int32_t /*data*/, bool ok, const std::string& text) override {
    if (ok && Lir_Event != nullptr) Lir_Event->RunEventByNumber(text);
  }
  // Mini-games (mode 3) and dice tables (mode 4).
  void MiniGameMouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override {
    scene_.MiniGameMouseDown(button, shift, x, y);
  }
  void MiniGameMouseUp(TMouseButton button, TShiftState /*shift*/, int32_t x, int32_t y) override {
    scene_.MiniGameMouseUp(button, x, y);
  }
  void MiniGameMouseMove(TShiftState shift, int32_t x, int32_t y) override {
    scene_.MiniGameMouseMove(shift, x, y);
  }
  void MiniGameKeyDown(uint16_t key, TShiftState shift) override { scene_.KeyDown(key, shift); }
  void MiniGameKeyUp(uint16_t key, TShiftState shift) override { scene_.KeyUp(key, shift); }
  void DiceMouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override {
    scene_.DiceMouseDown(button, shift, x, y);
  }
  void DiceMouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override {
    scene_.DiceMouseUp(button, shift, x, y);
  }
  void DiceMouseMove(TShiftState shift, int32_t x, int32_t y) override { scene_.DiceMouseMove(shift, x, y); }
  Tqo_FindPath* TileMapFinder() override { return qo_FindPathB; }
  Tqo_FindPath* SceneMapFinder() override { return qo_FindPathA; }
  Tqo_FindDiamondPath* DiamondFinder() override { return qo_FindDiamondPathE; }
  bool IsTileCellBlocked(int32_t column, int32_t row) override {
    return Lir_Draw != nullptr && Lir_Draw->IsCellBlocked(column, row);
  }
  // Takes the row first, while IsTileCellBlocked takes the column first. Both arguments are
  // int32_t, so a mix-up compiles and tests the mirrored cell.
  bool IsSceneCellBlocked(int32_t row, int32_t column) override {
    return VO_SceneHandle != nullptr && VO_SceneHandle->IsCellBlocked(row, column);
  }
  bool IsTileFlagged(int32_t x, int32_t y) override {
    return Lir_Draw != nullptr && Lir_Draw->IsTileFlagged(x, y) != 0;
  }
  // The tile map draws onto its canvas: without one (no display yet) it draws nothing.
  static bool TileMapDrawable() { return Lir_Draw != nullptr && Lir_Draw->Canvas != nullptr; }
  void DrawTileGround(int32_t viewX, int32_t viewY, std::vector<TMapPiece>& pieces) override {
    // The list is emptied even when the tile map cannot be drawn. After that DrawGround reports
    // the upright objects as indices into Placements[1], and those indices travel in the pieces,
    // so the placements must stay as they are until the pieces have been drawn.
    pieces.clear();
    if (!TileMapDrawable()) return;
    Lir_Draw->DrawGround(viewX, viewY, tileObjects_);
    // An upright object sorts by the bottom edge of its tile row and the left edge of its column.
    const std::vector<TilePlacement>& placements = Lir_Draw->Placements[1];
    for (const int32_t i : tileObjects_) {
      const TilePlacement& p = placements[static_cast<size_t>(i)];
      pieces.push_back({i, p.tileX * kTilePixels, (p.tileY + 1) * kTilePixels});
    }
  }
  // The list position comes before the index here, but DrawSortedObject wants the index first, so
  // the two change places in the call.
  void DrawTileObject(int32_t viewX, int32_t viewY, int32_t listPosition, int32_t index) override {
    if (TileMapDrawable()) Lir_Draw->DrawSortedObject(viewX, viewY, index, listPosition);
  }
  void DrawTileUpperLayers() override {
    if (!TileMapDrawable()) return;
    Lir_Draw->DrawUpperObjects();
    Lir_Draw->DrawTopObjects();
  }
  void DrawSceneGround(int32_t viewX, int32_t viewY, std::vector<TMapPiece>& pieces) override {
    pieces.clear();
    if (VO_SceneHandle == nullptr) return;
    int32_t count = 0;
    VO_SceneHandle->DrawGround(viewX, viewY, sceneElements_, count);
    // The element list may be longer than the number of valid entries, and the count is signed.
    // With 120 elements and a count of 80, 80 pieces are listed; a count of -1 gives none, where a
    // bare cast to size_t would turn it into a huge number.
    const size_t listed = std::min(sceneElements_.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < listed; ++i)
      pieces.push_back({sceneElements_[i].number, 0, sceneElements_[i].sortKey});
  }
  void DrawSceneElement(int32_t viewX, int32_t viewY, int32_t index, uint8_t flags,
                        uint8_t secondMode) override {
    if (VO_SceneHandle != nullptr) VO_SceneHandle->DrawSortedElement(viewX, viewY, index, flags, secondMode);
  }
  void DrawSceneOverlays(int32_t viewX, int32_t viewY) override {
    if (VO_SceneHandle != nullptr) VO_SceneHandle->DrawOverlayElements(viewX, viewY);
  }
  std::string SceneElementName(int32_t viewX, int32_t viewY, int32_t index) override {
    if (VO_SceneHandle == nullptr) return {};
    int32_t x = 0, y = 0, count = 0;
    std::string name;
    VO_SceneHandle->ElementInfo(viewX, viewY, index, x, y, name, count);
    return name;
  }
  bool GreetingCardOpen() override { return Zeb_ReadBeatifyCard != nullptr; }
  // The leading :: is needed: without it the name finds this method itself, and the call would
  // recurse without end.
  bool OpenGreetingCard() override { return ::OpenGreetingCard(); }
  void PlayFilm(uint8_t mode, std::function<void(int32_t frameNo)> finished) override {
    // Noted before Show, because afterwards a film that was already running looks the same as a
    // new one. The callback is attached only to a film started by this call; a film already
    // running keeps the callback it has, and the new one is dropped.
    const bool running = B_JPGAnim != nullptr;
    TB_JPGAnim::Show(mode);
    if (!running && B_JPGAnim != nullptr) B_JPGAnim->OnFinished = std::move(finished);
  }

 private:
  // Filled anew by the ground drawing. Being members, the two lists keep their capacity from frame
  // to frame instead of allocating each time.
  std::vector<int32_t> tileObjects_;
  std::vector<TSortedElement> sceneElements_;
  Tqo_SceneCtrl& scene_;

 public:
  // The game master's "scene-seconds" answer (End key): outside battle and with OK, the two numbers become
  // the window manager's hall-test scene and seconds for the Home key; a number that does not read is
  // left as it was.
  void GmSetHallTest(int32_t /*data*/, bool ok, const std::string& text) override {
    if (!ok || qo_MenuHandler == nullptr) return;
    if (BattleServices != nullptr && BattleServices->InBattle()) return;
    int32_t value = 0;
    // Each number is stored only if its own field reads: "9601-30" sets scene 9601 and 30 seconds,
    // while "x-30" changes the seconds alone.
    if (TryTextToInt(GetDelimitedField(text, 1, '-'), value)) qo_MenuHandler->gmTestScene = value;
    if (TryTextToInt(GetDelimitedField(text, 2, '-'), value)) qo_MenuHandler->gmTestDuration = value;
  }
  // The hall test asks the server for a battle: the scene waits for it as for any battle it asked for,
  // and the tick gives up after its usual time-out.
  void SetWaitingFlag() override {
    scene_.BattleWait = 1;
    scene_.BattleWaitSince = FrameTick;
  }
  void ToggleGroundTransparency() override { scene_.GroundSeeThrough ^= 1; }
  // The scene map's element display switch and the scene's second see-through switch.
  void ToggleSceneTransparency() override {
    if (VO_SceneHandle != nullptr) VO_SceneHandle->ElementDisplay ^= 1;
    scene_.SceneSeeThrough ^= 1;
  }
  void SnapToWalkable(int32_t& x, int32_t& y) override {
    if (VO_SceneHandle != nullptr) VO_SceneHandle->FindFreePoint(x, y);
  }
  bool PointToCell(int32_t x, int32_t y, int32_t& column, int32_t& row) override {
    const int32_t mode = scene_.SceneMode;
    // Only the hall and the house have a drawer that turns points into cells. In any other mode,
    // or without housing services, the answer is false and column and row stay untouched, so
    // callers must look at the result before using them.
    if ((mode != smHall && mode != smHouse) || HousingServices == nullptr) return false;
    const MapCell cell = HousingServices->DrawerPointToCell(mode, x, y);
    column = cell.column;
    row = cell.row;
    return true;
  }
  int32_t DayPeriod() override { return scene_.ClockPeriod; }
  bool SmallFigures() override { return scene_.SmallFigures != 0; }
  // The tile map's hovered work kind back to none, as its ground drawing does.
  void ClearTileWorkKind() override {
    if (Lir_Draw != nullptr) Lir_Draw->HoveredClass = -1;
  }
};

namespace {

// These hold the world's objects; the public globals are bare pointers to the same ones. Whoever
// resets an owner must clear its global too, as FreeSceneObjects and FreeSceneController do, or
// other modules keep a dangling pointer.
std::unique_ptr<Tqo_SceneCtrl> sceneOwner;
std::unique_ptr<TLir_Draw> tileMapOwner;
std::unique_ptr<TFlashPicManager> flashPicsOwner;
std::unique_ptr<TLir_objArray> mapObjectsOwner;
std::unique_ptr<TLir_EventPack> eventPackOwner;
std::unique_ptr<TVO_SceneHandle> sceneHandleOwner;
// Slots 0..3 hold finders A..D and slots 4 and 5 hold G and H, since E and F are diamond finders
// and sit in slots 0 and 1 of the next array.
std::array<std::unique_ptr<Tqo_FindPath>, 6> gridFinders;
std::array<std::unique_ptr<Tqo_FindDiamondPath>, 2> diamondFinders;

// The scene's origin inside its region map (pixels), by scene number.
struct TCoordinateOffset {
  int32_t scene;
  uint16_t x;
  uint16_t y;
};
// A point (100, 50) in scene 4657 lies at (5860, 770) on its region map. Scenes without a row here
// get the origin (0, 0) from LoadCoordinateOffset.
constexpr std::array<TCoordinateOffset, 4> kCoordinateOffsets{{
    {4661, 5760, 0},
    {4657, 5760, 720},
    {4644, 3840, 2160},
    {5000, 25600, 0},
}};

// A text firework: `bursts` bursts of size 0 at the burst point, then the text at the text point in a
// random colour 1..6 (kind 1, layout 1), in the first free of the ten slots; false when every one is busy.
bool LaunchTextFirework(int32_t burstX, int32_t burstY, int32_t bursts, int32_t textX, int32_t textY,
                        const std::string& text) {
  if (FireworkServices == nullptr) return false;
  // The slot is found before anything is launched, so that with all ten busy no bursts go up
  // without their text. Slots count from 1, and a value outside 1..10 means that none is free.
  const int32_t slot = FireworkServices->FreeTextFireworkSlot();
  if (slot < 1 || slot > 10) return false;
  FireworkServices->LaunchBurstGroup(burstX, burstY, 0, bursts);
  FireworkServices->StartTextFirework(slot, 1, textX, textY, text, static_cast<int32_t>(Random(6)) + 1, 1);
  return true;
}

// Replaces whatever finder the slot held, which frees the old one. The returned pointer is not
// owning and stays good only until the slot is filled again or reset, so the caller must store it
// over the matching global.
Tqo_FindPath* MakeGridFinder(size_t slot, int32_t columns, int32_t rows, int32_t limit) {
  gridFinders[slot] = std::make_unique<Tqo_FindPath>();
  gridFinders[slot]->SetGridSize(columns, rows);
  gridFinders[slot]->SetMaxLength(limit);
  return gridFinders[slot].get();
}

Tqo_FindDiamondPath* MakeDiamondFinder(size_t slot, int32_t side, int32_t limit) {
  diamondFinders[slot] = std::make_unique<Tqo_FindDiamondPath>();
  diamondFinders[slot]->SetGridSize(side, side);
  diamondFinders[slot]->SetMaxLength(limit);
  return diamondFinders[slot].get();
}

// The scene according to the own actor, which is not necessarily SceneId: SceneId changes only in
// EnterScene. Without actor services it is 0.
int32_t OwnScene() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

// A negative `from` matches every cursor. Otherwise the change happens only while the cursor still
// has that kind, which keeps a late reset from wiping out a cursor set in the meantime.
void SetCursorKind(int32_t from, int32_t to) {
  if (qo_Cursor != nullptr && (from < 0 || qo_Cursor->cursorKind == from)) qo_Cursor->SetKind(to);
}

}  // namespace

// --- Scene numbers.

int32_t SceneModeOnEntry(int32_t n) {
  // Halls are tested first because the 9xxx rule further down would claim them as well: 9601 / 100
  // = 96 gives smHall, and only then does 9105 fall to smTileMap. Within the 9xxx numbers
  // 9360..9363 are left out and end as smSceneMap, the answer for every number that no rule names.
  if (n / 100 == 96 || n / 100 == 97) return smHall;
  if (n == 9902 || n == 9903) return smTileMap;
  if (n / 1000 == 23 || n / 1000 == 24) return smHouse;
  if (n == 1000 || n == 2000 || n == 3000 || n == 4000 || (n / 1000 == 9 && !Within(n, 9360, 9363))) {
    return smTileMap;
  }
  for (int32_t tile : {7000, 8000, 6457, 8201, 15046, 5000, 6000, 7, 61, 109}) {
    if (n == tile) return smTileMap;
  }
  return smSceneMap;
}

// Follows the rules of SceneModeOnEntry except for 6457 and 109, which give smTileMap on entry but
// smSceneMap here. A scene number added to one list therefore needs a decision about the other.
int32_t SceneModeAfterBattle(int32_t n) {
  if (n / 100 == 96 || n / 100 == 97) return smHall;
  if (n / 1000 == 23 || n / 1000 == 24) return smHouse;
  if (n / 1000 == 9 && !Within(n, 9360, 9363)) return smTileMap;
  for (int32_t tile : {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 8201, 15046, 7, 61}) {
    if (n == tile) return smTileMap;
  }
  return smSceneMap;
}

// Maps a scene number to its region by trying the special numbers first and falling back on the
// hundreds at the end. The order counts: 4350 has to meet the first range to become 46, because
// the fallback would make it 43.
int32_t SceneRegionOf(int32_t n) {
  if (Within(n, 4311, 4399)) return 46;
  if (n == 1 || n == 3) return 101;
  if (n == 8) return 28;
  if (Within(n, 15, 18)) return 102 + (n - 15);
  for (int32_t base : {20, 21, 22, 23, 24}) {
    // Five groups of seven scenes, where each following group moves the later numbers up by two.
    // Offset 0 collects 20, 25, 26, 36, 37, 46 and 47 into region 111; offset 2 collects 22, 29,
    // 30, 40, 41, 50 and 51 into region 113.
    const int32_t offset = base - 20;
    const std::array<int32_t, 7> group{
        base,           25 + 2 * offset, 26 + 2 * offset, 36 + 2 * offset, 37 + 2 * offset, 46 + 2 * offset,
        47 + 2 * offset};
    if (std::find(group.begin(), group.end(), n) != group.end()) return 111 + offset;
  }
  if (n == 64) return 108;
  if (n == 1234 || n == 1235) return 107;
  // Integer division packs five scenes into one region: 9001..9005 give 201, 9006..9010 give 202,
  // and 9020 gives 201 + 19 / 5 = 204.
  if (Within(n, 9001, 9020)) return 201 + (n - 9001) / 5;
  if (Within(n, 9101, 9106)) return 211 + (n - 9101);
  if (Within(n, 9111, 9113)) return 251;
  if (n == 9114) return 252;
  if (Within(n, 9151, 9160)) return 300 + n % 100;
  if (Within(n, 9201, 9210)) return 217;
  if (n == 9211) return 218;
  if (Within(n, 9212, 9219)) return 219;
  if (Within(n, 9501, 9517)) return 220 + n % 100;
  struct THall {
    int32_t region;
    std::array<int32_t, 5> scenes;
  };
  // One region takes in halls from both the 96xx and the 97xx numbers, for example 9601, 9606 and
  // 9701 in 121. The fallback by hundreds would split them into 96 and 97, so this table has to be
  // searched before it.
  static constexpr std::array<THall, 5> kHalls{{{121, {9601, 9606, 9701, 0, 0}},
                                                {122, {9602, 9607, 9702, 0, 0}},
                                                {123, {9603, 9608, 9612, 9703, 9712}},
                                                {124, {9604, 9609, 9613, 9704, 9713}},
                                                {125, {9605, 9610, 9611, 9705, 9711}}}};
  for (const THall& hall : kHalls) {
    if (std::find(hall.scenes.begin(), hall.scenes.end(), n) != hall.scenes.end()) return hall.region;
  }
  if (Within(n, 9851, 9860)) return 400 + n % 100;
  // Plain scenes go by their hundreds, so 4250 is in region 42 and 101 in region 1. What is left
  // up to and including 100 shares region 106.
  return n > 100 ? n / 100 : 106;
}

// Sorts house kinds 1..20 into the states 1, 4, 5 and 7; any other kind gives 0. HouseObjectSet
// relies on kinds 1..11 giving only 1 or 4 and kinds 12..20 only 5 or 7, since it tests for one of
// the pair and takes the other for granted.
int32_t HouseLayoutState(int32_t k) {
  if (k == 1 || k == 2 || k == 7 || k == 8) return 1;
  if (Within(k, 3, 6) || Within(k, 9, 11)) return 4;
  if (k == 12 || k == 13 || k == 17 || k == 18) return 5;
  if (Within(k, 14, 16) || k == 19 || k == 20) return 7;
  return 0;
}

// The kind picks a family of three sets. Even scene numbers share one set, and odd ones go by the
// layout state. Kind 3 in scene 23001 is odd with state 4 and gives 23004; kind 1 in the same
// scene has state 1 and gives 23001; in scene 23002 both give 23002. A kind outside 1..20 gives 0.
int32_t HouseObjectSet(int32_t k, int32_t n) {
  const int32_t s = HouseLayoutState(k);
  const bool even = n % 2 == 0;
  if (Within(k, 1, 6)) return even ? 23002 : (s == 1 ? 23001 : 23004);
  if (Within(k, 7, 11)) return even ? 23038 : (s == 1 ? 23037 : 23006);
  if (Within(k, 12, 16)) return even ? 24002 : (s == 5 ? 24001 : 24003);
  if (Within(k, 17, 20)) return even ? 24026 : (s == 5 ? 24025 : 24007);
  return 0;
}

// Some scenes have a set kind: 1305 / 100 = 13 gives 2, and 9850 gives 3. For the rest the lowest
// bit of the tick chooses between 1 and 4, so entering the same scene twice may give different
// music.
int32_t SceneMusicKind(int32_t s, uint32_t tick) {
  const int32_t hundreds = s / 100;
  if (hundreds == 13 || hundreds == 28 || hundreds == 33 || hundreds == 81 || Within(s, 20, 24) ||
      Within(s, 56, 60)) {
    return 2;
  }
  if (Within(s, 9801, 9899)) return 3;
  return (tick & 1) != 0 ? 1 : 4;
}

// Kinds count from 1 and the array from 0. A kind outside 1..4 gives null, which the caller must
// check before playing it.
const char* SceneMusicPiece(int32_t kind) {
  static constexpr std::array<const char*, 4> kPieces{"BAK001", "SCENE1", "sea", "SCENE2"};
  return kind >= 1 && kind <= 4 ? kPieces[static_cast<size_t>(kind - 1)] : nullptr;
}

// --- Lifetime.

Tqo_SceneCtrl::Tqo_SceneCtrl() {
  // The adapter is published first and takes only a reference to the controller, so it can be made
  // while the rest of the controller is still being set up.
  services_ = std::make_unique<TSceneCtrlServices>(*this);
  SceneServices = services_.get();
  particles_ = std::make_unique<TParticleSystem>();
  ParticleSystem = particles_.get();
  // A test's stand-in stays in place.
  if (FireworkServices == nullptr) FireworkServices = &SceneFireworks();
  // These hooks capture the bare `this`. The destructor has to clear every hook set in this
  // constructor, because one left behind would call into a freed controller; a new hook here needs
  // its line there.
  StageHooks.sceneTick = [this] { Tick(); };
  StageHooks.drawScene = [this] { DrawScene(); };
  StageHooks.sceneGroundCoversCanvas = [this] { return GroundCoversCanvas(); };
  StageHooks.afterDrawScene = [this] { DrawSceneOverlays(); };
  StageHooks.enterScene = [this](uint16_t scene) { EnterScene(scene); };
  StageHooks.syncGameClock = [this](int32_t value) { SyncGameClock(value); };
  StageHooks.setGameClock = [this](int32_t value) { SetGameClock(value); };
  // Reads and clears in one step, so an entry reports its loading once and the next question gets
  // false.
  StageHooks.takeSceneLoading = [this] { return std::exchange(SceneLoading, uint8_t{0}) != 0; };
  // Goes through the global instead of capturing `this`. The global is set only after construction
  // and cleared before destruction, so the hook does nothing during either.
  FinishCurrentEffectHook = [] {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
  };
  ActorHooks.keepLookedUpName = [this](const std::string& name) { LastLookedUpName = name; };
  // The map view's text fireworks (the wedding's): seven bursts at the burst point and the text at the
  // text point.
  ActorHooks.launchTextFirework = [](int32_t burstX, int32_t burstY, int32_t textX, int32_t textY,
                                     const std::string& text) {
    return LaunchTextFirework(burstX, burstY, 7, textX, textY, text);
  };
  // --- life skills model: the advanced life-skill model lives as long as the scene controller.
  if (GrowthServices != nullptr) GrowthServices->CreateSkillModel();
  // --- end life skills model
}

Tqo_SceneCtrl::~Tqo_SceneCtrl() {
  if (GrowthServices != nullptr) GrowthServices->FreeSkillModel();  // life skills model
  // Shared pointers are cleared only if they still lead to this controller's own objects, which
  // leaves a replacement set by somebody else in place. The pointer goes before the particles do,
  // so it does not dangle in between.
  if (ParticleSystem == particles_.get()) ParticleSystem = nullptr;
  if (FireworkServices == &SceneFireworks()) FireworkServices = nullptr;
  particles_.reset();
  ClearEffects();
  StageHooks.sceneTick = nullptr;
  StageHooks.drawScene = nullptr;
  StageHooks.sceneGroundCoversCanvas = nullptr;
  StageHooks.afterDrawScene = nullptr;
  StageHooks.enterScene = nullptr;
  StageHooks.syncGameClock = nullptr;
  StageHooks.setGameClock = nullptr;
  StageHooks.takeSceneLoading = nullptr;
  FinishCurrentEffectHook = nullptr;
  ActorHooks.keepLookedUpName = nullptr;
  ActorHooks.launchTextFirework = nullptr;
  if (SceneServices == services_.get()) SceneServices = nullptr;
}

void Tqo_SceneCtrl::CreateSceneObjects() {
  // Some eighty archives (most missing in a test installation) are looked for in a few folders.
  const TFolderLookScope looks;
  // Every length limit is four times the sum of the grid's sides: 4 × (51 + 39) = 360, 4 × (41 +
  // 31) = 288, and 4 × (28 + 28) = 224 for the diamonds. Each finder has a slot of its own, since
  // using a slot twice would free the first finder while its global still points to it.
  qo_FindPathA = MakeGridFinder(0, 51, 39, 360);
  qo_FindPathB = MakeGridFinder(1, 51, 39, 360);
  qo_FindPathC = MakeGridFinder(2, 41, 31, 288);
  qo_FindPathD = MakeGridFinder(3, 41, 31, 288);
  qo_FindDiamondPathE = MakeDiamondFinder(0, 28, 224);
  qo_FindDiamondPathF = MakeDiamondFinder(1, 28, 224);
  qo_FindPathG = MakeGridFinder(4, 51, 39, 360);
  qo_FindPathH = MakeGridFinder(5, 41, 31, 288);
  tileMapOwner = std::make_unique<TLir_Draw>();
  Lir_Draw = tileMapOwner.get();
  flashPicsOwner = std::make_unique<TFlashPicManager>();
  FlashPicManager = flashPicsOwner.get();
  FlashPicManager->LoadDefinitions();
  // Persons made from now on carry the three players of this table.
  MakePersonFlashPlayer = &MakeSingleFlashPicDraw;
  Lir_Draw->SetPictureBudget(3145728);
  sceneHandleOwner = std::make_unique<TVO_SceneHandle>();
  VO_SceneHandle = sceneHandleOwner.get();
  // Comes after MakePersonFlashPlayer has been set, because persons get their flash players when
  // they are made and do not pick up a factory installed later.
  CreateSceneActors(kPersonCapacity);
  CreateChildRoute();
  // Carts that take their figure from the NPC data find it by their kind (record 0 when absent).
  ActorHooks.npcFigureAndName = [](int32_t kind, int32_t& figure, std::string& name) {
    const NpcRecord& record = NpcMainTable.Records[FindNpcRecord(static_cast<uint16_t>(kind))];
    figure = record.figure;
    name = record.name.str();
  };
  CreateMapView();
  InstallNpcSceneLink();
  CreateSceneHunters();
  mapObjectsOwner = std::make_unique<TLir_objArray>();
  Lir_objArray = mapObjectsOwner.get();
  eventPackOwner = std::make_unique<TLir_EventPack>();
  Lir_Event = eventPackOwner.get();
  // --- housing interior: the interiors are prepared with the other managers and made when first needed
  if (HousingServices != nullptr) HousingServices->CreateHouseInterior();
  // --- end housing interior
  // --- housing work: the city work areas live as long as the other scene managers
  if (HousingServices != nullptr) HousingServices->CreateWorkAreas();
  // --- end housing work
}

// Takes the world down in roughly the reverse order of CreateSceneObjects. Where an object has a
// global, the global is cleared before the object is destroyed, so code that runs during the
// destruction finds null and not a half-destroyed object. The controller itself is still alive and
// reachable through qo_SceneCtrl here.
void Tqo_SceneCtrl::FreeSceneObjects() {
  // --- housing work
  if (HousingServices != nullptr) HousingServices->FreeWorkAreas();
  // --- end housing work
  // --- housing interior
  if (HousingServices != nullptr) HousingServices->FreeHouseInterior();
  // --- end housing interior
  Lir_Event = nullptr;
  eventPackOwner.reset();
  // The state file takes what the world's actors hold before they go, and the windows still registered.
  if (qo_MenuHandler != nullptr) NoteStateLine("window-kinds", qo_MenuHandler->WindowKindCounts());
  if (const std::string state = SceneActorsStateText(); !state.empty()) WriteStateFile(state);
  Lir_objArray = nullptr;
  mapObjectsOwner.reset();
  RemoveNpcSceneLink();
  FreeSceneHunters();
  FreeMapView();
  ActorHooks.npcFigureAndName = nullptr;
  FreeChildRoute();
  FreeSceneActors();
  VO_SceneHandle = nullptr;
  sceneHandleOwner.reset();
  // The persons were made with this factory and the flash picture manager, so both go only after
  // FreeSceneActors.
  MakePersonFlashPlayer = nullptr;
  FlashPicManager = nullptr;
  flashPicsOwner.reset();
  Lir_Draw = nullptr;
  tileMapOwner.reset();
  for (Tqo_FindPath** finder :
       {&qo_FindPathA, &qo_FindPathB, &qo_FindPathC, &qo_FindPathD, &qo_FindPathG, &qo_FindPathH}) {
    *finder = nullptr;
  }
  qo_FindDiamondPathE = qo_FindDiamondPathF = nullptr;
  for (auto& finder : gridFinders) finder.reset();
  for (auto& finder : diamondFinders) finder.reset();
}

// The old controller has to be gone before the new one is constructed: its destructor clears the
// stage hooks, and run afterwards it would wipe out those the new one had just set. The new
// controller is published before CreateSceneObjects, so objects made there can already reach it.
void CreateSceneController() {
  FreeSceneController();
  sceneOwner = std::make_unique<Tqo_SceneCtrl>();
  qo_SceneCtrl = sceneOwner.get();
  qo_SceneCtrl->CreateSceneObjects();
}

// Does nothing when there is no controller, so it may be called twice. The battle is dropped while
// the scene objects still exist, then those are freed, and the global is cleared last before the
// destructor runs.
void FreeSceneController() {
  if (!sceneOwner) return;
  // A battle still running when the world closes goes with it.
  if (BattleServices != nullptr) BattleServices->DropBattleState();
  sceneOwner->FreeSceneObjects();
  qo_SceneCtrl = nullptr;
  sceneOwner.reset();
}

// Queue, subjects, count, busy flag and overflow note are reset together, so that no count or busy
// flag is left over for effects that are gone.
void Tqo_SceneCtrl::ClearEffects() {
  Effects.clear();
  EffectSubjects.clear();
  EffectCount = 0;
  EffectBusy = 0;
  EffectOverflowNoted = false;
}

// --- Scene change.

void Tqo_SceneCtrl::MoveOwnPerson(int32_t x, int32_t y) {
  if (ActorServices != nullptr) ActorServices->MoveOwnPersonTo(x, y);
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendMoveState(3);
    const uint8_t facing = ActorServices != nullptr ? ActorServices->OwnFacing() : 0;
    // Coordinates are narrowed to 16 bits, so they must lie in 0..65535; 70000 would go out as
    // 4464. The position is sent after the local move, with the facing the person has by then.
    qo_MsgSender->SendPlacePosition(static_cast<uint16_t>(x), static_cast<uint16_t>(y), facing);
  }
}

// Loads the map of the mode, looks for a place where the own person can stand, reports the place
// if it changed, and then sets the map size and the view. `entering` is false on the return from a
// battle and matters only on tile maps, where it decides whether the ship is placed again.
void Tqo_SceneCtrl::PlaceOwnPersonInMode(int32_t mode, uint16_t scene, bool entering) {
  int32_t x = ActorServices != nullptr ? ActorServices->OwnX() : 0;
  int32_t y = ActorServices != nullptr ? ActorServices->OwnY() : 0;
  // Kept so that a move is made and sent only when the free place differs from where the person
  // already stood.
  const int32_t oldX = x, oldY = y;
  int32_t width = 0, height = 0;
  bool onShip = false;
  switch (mode) {
    case smTileMap:
      if (Lir_Draw == nullptr) return;
      Lir_Draw->LoadMap(std::to_string(scene));
      // The stored position counts in pixels and the blocking in cells, hence the divisions. A
      // tile map moves the person only off a blocked cell and then to a landing point of the
      // scene, while the scene map below passes every position through FindFreePoint.
      if (Lir_Draw->IsCellBlocked(x / TLir_Draw::kCellPixels, y / TLir_Draw::kCellPixels)) {
        Lir_Draw->SnapToLandingPoint(scene, x, y);
      }
      width = Lir_Draw->Width * TLir_Draw::kTilePixels;
      height = Lir_Draw->Height * TLir_Draw::kTilePixels;
      onShip = entering && ActorServices != nullptr && ActorServices->ShipNumber() != 0;
      break;
    case smSceneMap:
      if (VO_SceneHandle == nullptr) return;
      VO_SceneHandle->LoadScene(std::to_string(scene));
      // A land-plot scene shows its plots' houses, doors and signboards as the last land list left them.
      if (LandZone != 0 && ShellServices != nullptr) {
        // The last argument is the highest index, not the length: five values pass 4. The check
        // for an empty list keeps it from becoming -1.
        if (const std::vector<int32_t> values = ShellServices->LandElementValues(); !values.empty())
          VO_SceneHandle->ApplyElementStates(values, static_cast<int32_t>(values.size()) - 1);
      }
      VO_SceneHandle->FindFreePoint(x, y);
      width = VO_SceneHandle->MapWidth;
      height = VO_SceneHandle->MapHeight;
      break;
    default:
      if (HousingServices != nullptr) {
        // Only the headquarters is loaded here. A house must have been prepared by the caller,
        // through EnterHouse on entry or SetupHouseScene after a battle, before its drawer is
        // asked for a free point and a size.
        if (mode == smHall) HousingServices->LoadHeadquarters(scene);
        HousingServices->DrawerFreePoint(mode, x, y);
        HousingServices->DrawerMapSize(mode, width, height);
      }
      break;
  }
  if (x != oldX || y != oldY) MoveOwnPerson(x, y);
  if (ActorServices == nullptr) return;
  ActorServices->SetMapSize(width, height);
  if (onShip && SeaServices != nullptr) {
    const int32_t ship = ActorServices->ShipNumber();
    if (SeaServices->ShipManagerRiding()) SeaServices->PlaceShipOf(ship, x, y);
    int32_t shipX = 0, shipY = 0;
    // A ship number other than the own person's id means that the person rides on someone else's
    // ship. The view then centres on that ship if its position is known, and the return keeps the
    // last line from moving it back to the person.
    if (ship != ActorServices->OwnPersonId() && SeaServices->ShipManagerPresent() &&
        SeaServices->CurrentShipPosition(shipX, shipY) && qo_MapCtrl != nullptr) {
      qo_MapCtrl->CenterViewOn(shipX, shipY);
      return;
    }
  }
  ActorServices->CentreViewOnOwnPerson();
}

void Tqo_SceneCtrl::EnterTestScene(uint16_t scene) {
  if (VO_SceneHandle == nullptr) return;
  VO_SceneHandle->LoadScene(std::to_string(scene));
  int32_t x = ActorServices != nullptr ? ActorServices->OwnX() : 0;
  int32_t y = ActorServices != nullptr ? ActorServices->OwnY() : 0;
  const int32_t oldX = x, oldY = y;
  VO_SceneHandle->FindFreePoint(x, y);
  if (ActorServices == nullptr) return;
  // Moves the person locally only; unlike MoveOwnPerson it sends neither a move state nor a
  // position.
  if (x != oldX || y != oldY) ActorServices->MoveOwnPersonTo(x, y);
  ActorServices->SetMapSize(VO_SceneHandle->MapWidth, VO_SceneHandle->MapHeight);
  ActorServices->CentreViewOnOwnPerson();
}

// Prepares the house in steps that build on each other: the kind is chosen first, because the
// object set and the layout state come from it, then the floor is rebuilt, and the person is
// placed last, when the drawer can name a free point.
void Tqo_SceneCtrl::EnterHouse(uint16_t n) {
  InHouse = 1;
  const int32_t kind = HousingServices != nullptr ? HousingServices->SelectHouseOfCurrentMap() : 0;
  // Two floors for each step of the last two digits, the 24xxx scenes taking the odd ones: 23001
  // gives 1 * 2 + 0 = 2, 24001 gives 3, and 23002 gives 4.
  const int32_t floor = (n % 100) * 2 + (n / 1000 == 24 ? 1 : 0);
  if (HousingServices != nullptr) HousingServices->RebuildHouseFloor(floor);
  try {
    if (Lir_objArray != nullptr) Lir_objArray->LoadMapObjects(HouseObjectSet(kind, n));
  } catch (const std::exception& e) {
    // A house without its object set is still entered.
    WriteErrorLog(Format("house objects of scene %u: %s", n, e.what()));
  }
  if (HousingServices != nullptr) {
    HousingServices->SetupHouseScene(n);
    HousingServices->SetHouseLayoutState(HouseLayoutState(kind));
  }
  PlaceOwnPersonInMode(smHouse, n, true);
}

void Tqo_SceneCtrl::ApplySceneWeather(uint16_t n) {
  if (B_WeatherManager != nullptr) B_WeatherManager->MapAllows = IsWeatherMap(n) ? 1 : 0;
  // The map's permission above is updated even under forced snow, while the weather itself is then
  // left alone. Otherwise kind 1 follows the map's own rule, and any other kind follows the
  // world's weather where the scene shows it.
  if (ForcedSnow != 0 || B_WeatherManager == nullptr) return;
  if (B_WeatherManager->Kind == 1) {
    ApplyMapWeather(n);
  } else if (SceneShowsWeather(WorldWeatherKind, n)) {
    B_WeatherManager->SetWeather(WorldWeatherKind, WorldWeatherIntensity);
    if (Lightning != 0) LightningAt = FrameTick;
  } else {
    // A scene that does not show the world's weather gets kind 0, and the lightning time goes back
    // to 0 so that no flash stays scheduled from the previous scene.
    B_WeatherManager->SetWeather(0, 2);
    LightningAt = 0;
  }
}

// Runs once for each scene change, in an order that matters: old content is cleared, mode and
// SceneId are set, and the map is loaded before the objects, NPCs and hunters that stand on it.
// Test scenes and houses leave early by their own routes and so skip the NPC, hunter and weather
// steps at the end.
void Tqo_SceneCtrl::EnterScene(uint16_t n) {
  const bool gm = ActorServices != nullptr && ActorServices->GmFlag();
  if (!gm && (n == 1800 || n == 1801) && ShellServices != nullptr) ShellServices->QuitGame();
  // Has to be known before the map is loaded, because PlaceOwnPersonInMode reads it to decide
  // whether the plots' element states are applied. Scenes 21000..22999 count as land.
  LandZone = (n / 1000 == 21 || n / 1000 == 22) ? 1 : 0;
  if (HousingServices != nullptr) HousingServices->SetLandScene(LandZone != 0);
  if (ActorServices != nullptr) {
    if (n != 1300 && n != 2800 && n != 3300 && n != 8100) ActorServices->ClearSceneBoundFlag();
    ActorServices->SetAspectShow(n == 6457);
  }
  particles_->ClearAll();
  // A walk the throttle still holds leads to a point of the old scene.
  CancelPendingWalk();
  SceneChangePending = 0;
  // Blacks out the light map until the next DrawScene fills it with the real level.
  if (LightMap != nullptr) LightMapRows.Fill(*LightMap, 0, 0, kLightRows);
  const int32_t mode = SceneModeOnEntry(n);
  SceneMode = static_cast<uint8_t>(mode);
  if (HudServices != nullptr) HudServices->SetSceneName(SceneNameOf(n));
  const bool riding =
      ActorServices != nullptr && ActorServices->CartNumber() != 0 && ActorServices->ShipNumber() != 0;
  SceneLoading = riding ? 0 : 1;
  SceneEnteredAt = FrameTick;
  SetCursorKind(-1, kWaitingCursorKind);
  // Needs the scene being left, so it must stand before SceneId takes the new number.
  if (SceneId == 9000 && n == 9135) PostTicker(GB("咻~你哇的一声跌入洞内"));
  SceneId = n;
  if (mode == smTileMap) HomeTownScene = n;
  // Looks the scene up by SceneId, so it gives the right origin only after the assignment above.
  LoadCoordinateOffset();
  const int32_t music = ChooseSceneMusic();
  const std::string fixed = ShellServices != nullptr ? ShellServices->FixedMusic() : std::string();
  // Fixed music wins over the scene's own and is requested at every entry. Without it a piece
  // starts only when the kind changes, so walking between scenes of the same kind does not restart
  // the music. The kind is remembered either way.
  if (!fixed.empty()) {
    PlayBackgroundMusic(fixed);
  } else if (music != MusicKind) {
    if (const char* piece = SceneMusicPiece(music)) PlayBackgroundMusic(piece);
  }
  MusicKind = music;
  if (Lir_Draw != nullptr) Lir_Draw->FreeTextures();
  ClearSceneNpcs();
  ClearSceneHunters();
  if (mode == smTileMap && (n == 9902 || n == 9903)) {
    EnterTestScene(n);
    return;
  }
  if (mode == smHouse) {
    EnterHouse(n);
    return;
  }
  PlaceOwnPersonInMode(mode, n, true);
  if (Lir_objArray != nullptr) {
    // EnterHouse raises InHouse, and this is where entering a land scene lowers it again, before
    // the map objects are loaded.
    if (LandZone != 0) InHouse = 0;
    Lir_objArray->LoadMapObjects(n);
  }
  // Halls get hunters, the command mark and weather like the others, but neither scene NPCs nor a
  // reload of the scene's actors.
  if (mode != smHall) BuildSceneNpcs();
  BuildSceneHunters();
  if (mode != smHall && ActorServices != nullptr) ActorServices->ReloadSceneActors();
  if (ActorServices != nullptr) ActorServices->ApplyCommandMark();
  ApplySceneWeather(n);
}

void Tqo_SceneCtrl::ResetSceneInput() {
  if (qo_Cursor != nullptr) {
    // For these two cursor kinds a left click at (0, 0) is played first, which ends their target
    // picking by the cursor's own route; it has to come before CancelCarry, while the kind is
    // still set.
    if (qo_Cursor->cursorKind == 20 || qo_Cursor->cursorKind == 23) {
      qo_Cursor->ApplyTargetClick(TMouseButton::mbLeft, TShiftState{}, 0, 0);
    }
    qo_Cursor->CancelCarry();
  }
  ClearEffects();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->ResetInput();
}

// Drops the battle together with what the controller kept for it. Clearing BattleWait also lets
// Busy go false again, and the effect under way is finished so that it does not run on into the
// map.
void Tqo_SceneCtrl::LeaveBattleDirector() {
  if (BattleServices != nullptr) BattleServices->DropBattleState();
  BattleWait = 0;
  RaceTeamPicks = {};
  BattleSlots = {};
  FinishCurrentEffect();
}

// Goes back to the scene the own actor is in without a full entry: map and position are restored,
// but NPCs, hunters, music and weather are not set up again. The battle state is dropped first,
// before the mode changes.
void Tqo_SceneCtrl::ReturnFromBattle() {
  LeaveBattleDirector();
  if (ActorServices != nullptr) ActorServices->ResetOwnActionAfterBattle();
  const int32_t n = OwnScene();
  const int32_t mode = SceneModeAfterBattle(n);
  SceneMode = static_cast<uint8_t>(mode);
  if (mode == smHouse && HousingServices != nullptr) HousingServices->SetupHouseScene(n);
  PlaceOwnPersonInMode(mode, static_cast<uint16_t>(n), false);
  if (ActorServices != nullptr) ActorServices->TryMountHorse();
  // A scripted battle hands the event pack back the NPC it was fought at, so that its script goes on
  // with that NPC as its subject.
  if (EventBattle != 0 && Lir_Event != nullptr && qo_NPCManager != nullptr)
    Lir_Event->SetSubject(qo_NPCManager->FindByObject(Lir_Event->SubjectWord));
  // No loading is waited for after a battle, so the flag is cleared directly. The cursor goes back
  // to 0 only if it is still the waiting one.
  SceneLoading = 0;
  SetCursorKind(kWaitingCursorKind, 0);
}

// Repeats the change noted in ChangeTarget, ChangeX, ChangeY and ChangeFacing. A target in the
// same region goes out through the message sender, any other through the shell, and the team
// request follows with the same choice. The asking time is renewed, so waiting is counted from
// this attempt.
void Tqo_SceneCtrl::RechangeScene() {
  const bool sameRegion = IsSameRegion(ChangeTarget, OwnScene());
  const std::string account = ShellServices != nullptr ? ShellServices->AccountName() : std::string();
  WriteInfoLog(Format(sameRegion ? "Tqo_SceneCtrl.RechangeScene(ChangeScene)! map=%d, account=%s"
                                 : "Tqo_SceneCtrl.RechangeScene(Sd_ChangeScene)! map=%d, account=%s",
                      ChangeTarget, account.c_str()));
  if (qo_MsgSender != nullptr) qo_MsgSender->SendBusyState(2);
  ChangeAskedAt = FrameTick;
  if (ActorServices != nullptr) ActorServices->StopOwnPerson();
  // ChangeX may hold a large coordinate as a negative number: 40000 is stored as -25536, and this
  // cast turns it back into 40000.
  const auto x = static_cast<uint16_t>(ChangeX);
  if (sameRegion) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendSceneRechange(ChangeTarget, x, ChangeY, ChangeFacing);
  } else if (ShellServices != nullptr) {
    ShellServices->RequestSceneChange(ChangeTarget, x, ChangeY, ChangeFacing);
  }
  if (ActorServices != nullptr)
    ActorServices->SendTeamSceneChange(sameRegion, ChangeTarget, ChangeX, ChangeY, ChangeFacing);
}

void Tqo_SceneCtrl::OnGmMoveEntered(bool ok, const std::string& text) {
  if (!ok) return;
  int32_t scene = 0, x = 0, y = 0;
  // Expects three numbers such as "9001-400-300" for scene, x and y. If one of them does not read,
  // nothing at all is changed.
  if (!TryTextToInt(GetDelimitedField(text, 1, '-'), scene) ||
      !TryTextToInt(GetDelimitedField(text, 2, '-'), x) ||
      !TryTextToInt(GetDelimitedField(text, 3, '-'), y)) {
    return;
  }
  // While a change is pending its target must stay as it is, since RechangeScene would send it
  // again; the new wish is dropped. EnterScene opens the way for the next one.
  if (SceneChangePending != 0) return;
  ChangeTarget = static_cast<uint16_t>(scene);
  ChangeX = static_cast<int16_t>(x);
  ChangeY = static_cast<uint16_t>(y);
  ChangeFacing = 4;
  ChangeAskedAt = FrameTick;
  if (ShellServices != nullptr) ShellServices->QueueMessage(SceneJumpRequest(scene, x, y));
  SceneChangePending = 1;
}

void Tqo_SceneCtrl::LoadCoordinateOffset() {
  // Zeroed first, so a scene without a row does not inherit the origin of the scene before it.
  CoordOffsetX = CoordOffsetY = 0;
  for (const TCoordinateOffset& row : kCoordinateOffsets) {
    if (row.scene == SceneId) {
      CoordOffsetX = row.x;
      CoordOffsetY = row.y;
      return;
    }
  }
}

int32_t Tqo_SceneCtrl::ChooseSceneMusic() {
  return SceneMusicKind(OwnScene(), FrameTick);
}

bool Tqo_SceneCtrl::LaunchCharFirework(int32_t x, int32_t y, const std::string& text) {
  // Bursts and text share one point here, with eight bursts where the map view's hook uses seven.
  return LaunchTextFirework(x, y, 8, x, y, text);
}

// --- Headquarters access and darkness (the tick and the game clock are in scene_tick.cpp).

void Tqo_SceneCtrl::CheckHeadquartersAccess() {
  const int32_t n = SceneId;
  if (!Within(n, 9601, 9613) && !Within(n, 9701, 9705) && !Within(n, 9711, 9713)) return;
  // Brings the different number ranges down to the owner's index: 9603 gives 3, 9608 gives 8 - 5 =
  // 3, and 9703 gives 3, so these scenes are checked against the same owner.
  const int32_t index = n % 100 - (Within(n, 9606, 9613) ? 5 : 0);
  const int32_t owner = ActorServices != nullptr ? ActorServices->HeadquartersOwner(index) : 0;
  const int32_t own = ActorServices != nullptr ? ActorServices->OwnGuildNumber() : 0;
  // The test for owner 0 is needed on its own: a player without a guild also has number 0 and
  // would otherwise match headquarters that nobody owns.
  if ((owner == 0 || owner != own) && ShellServices != nullptr) ShellServices->QuitGame();
}

// Names the frames that ignore the time of day: three modes by themselves, and in a running battle
// certain kinds, with kind 12 only for battles 9601..9603. DrawScene asks it too, so that the
// dazed pattern leaves these frames alone.
bool Tqo_SceneCtrl::FullLightFrame() const {
  if (SceneMode == smMiniGame || SceneMode == smArtDemo || SceneMode == smLightBuilding) return true;
  if (SceneMode == smBattle && BattleServices != nullptr && BattleServices->InBattle()) {
    const int32_t kind = BattleServices->BattleKind();
    const uint32_t number = BattleServices->BattleNumber();
    return kind == 11 || kind == 13 || kind == 15 || kind == 19 ||
           (kind == 12 && number >= 9601 && number <= 9603);
  }
  return false;
}

// Every condition must hold, and each pointer is tested before it is followed, so the answer is
// false while any part of the scene map is absent. The mode is asked of SceneServices as well,
// because that global may point to something other than this controller's adapter.
bool Tqo_SceneCtrl::GroundCoversCanvas() const {
  return SceneMode == smSceneMap && qo_MapCtrl != nullptr && SceneServices != nullptr &&
         SceneServices->SceneMode() == smSceneMap && VO_SceneHandle != nullptr &&
         VO_SceneHandle->Loaded != 0 && VO_SceneHandle->Ground != nullptr &&
         VO_SceneHandle->Ground->CoversView(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
}

int32_t Tqo_SceneCtrl::FrameLightLevel() const {
  return FullLightFrame() ? kFullLight : static_cast<int32_t>(LightLevel);
}

// The order of the calls is the order of the layers: the map or the screen of the current mode is
// painted first and the weather last, on top. The light map is filled before any of them.
void Tqo_SceneCtrl::DrawScene() {
  if (LightMap != nullptr) {
    const int32_t level = FrameLightLevel();
    // The dazed pattern darkens the day's light too (a full daylight of 64 as well), never the frames
    // that are always fully lit.
    const bool dazed = !FullLightFrame() && ActorServices != nullptr && ActorServices->Stun() != 0;
    if (!dazed) {
      LightMapRows.Fill(*LightMap, static_cast<uint16_t>(level), 0, kLightRows);
    } else {
      // A dazed character sees every second row at half the light.
      for (int32_t row = 0; row < kLightRows; ++row) {
        // At level 64 the even rows get 64 and the odd ones 32; odd levels round down, so 5
        // alternates with 2.
        const auto value = static_cast<uint16_t>(row % 2 == 0 ? level : level / 2);
        LightMapRows.Fill(*LightMap, value, row, 1);
      }
    }
  }
  // The own character's timed item effects count down once a second; they draw nothing.
  if (ItemEffectServices != nullptr) ItemEffectServices->TickEffects();
  if (qo_MapCtrl != nullptr && (IsWalkedMapMode() || SceneMode == smSeaZoneEditing)) qo_MapCtrl->PaintMap();
  // --- housing interior: the editors of the headquarters and the house draw their own frame, whose
  // edge scrolling moves the map view
  if ((SceneMode == smHallEditing || SceneMode == smHouseEditing) && HousingServices != nullptr &&
      qo_MapCtrl != nullptr) {
    HousingServices->DrawInteriorEdit(SceneMode, qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
  }
  // --- end housing interior
  if (SceneMode == smMiniGame) DrawMiniGame();
  if (SceneMode == smDice) DrawDice();
  // The battle screen is the director's, then the combined-skill light, before the weather goes over it.
  if (SceneMode == smBattle && BattleServices != nullptr) {
    BattleServices->DrawBattleScreen();
    BattleServices->DrawCombinedSkillLight();
  }
  if (B_WeatherManager != nullptr) B_WeatherManager->Draw();
}

// Only these four modes show the map with persons walking on it. The editing modes are left out,
// so DrawSceneOverlays draws nothing for them.
bool Tqo_SceneCtrl::IsWalkedMapMode() const {
  return SceneMode == smTileMap || SceneMode == smSceneMap || SceneMode == smHall || SceneMode == smHouse;
}

// Kept apart from DrawScene and called through the afterDrawScene hook. The map view's overlays
// come first, then the tops of persons, and the pointer layers, fireworks and labels lie above
// both.
void Tqo_SceneCtrl::DrawSceneOverlays() {
  if (!IsWalkedMapMode()) return;
  if (qo_MapCtrl != nullptr) {
    qo_MapCtrl->PaintOverlays();
    qo_MapCtrl->PaintPersonTops();
  }
  DrawSceneTop();
}

void Tqo_SceneCtrl::DrawSceneTop() {
  if (ActorServices != nullptr) ActorServices->DrawPointerLayers();
  const int32_t left = ActorServices != nullptr ? ActorServices->ViewLeft() : 0;
  const int32_t top = ActorServices != nullptr ? ActorServices->ViewTop() : 0;
  // Fireworks, decorations and labels share one view origin, so they stay in line with each other;
  // it is (0, 0) without actor services. This call draws the character fireworks as well.
  particles_->Draw(left, top);
  // --- scenery: the flying arrows and the trap of the scene's events.
  if (GrowthServices != nullptr) GrowthServices->DrawSceneDecorations(left, top);
  // --- end scenery
  // --- housing directory: the land-map labels of the plots and of the house door under the pointer.
  if (HousingServices != nullptr) HousingServices->DrawLandLabels(left, top);
  // --- end housing directory
}
