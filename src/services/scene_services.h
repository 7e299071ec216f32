// What the window manager's routes need of the scene controller and the event pack.
// Filled by the scene controller (TSceneCtrlServices, scene/scene_ctrl.cpp) while it exists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/events.h"

class Tqo_FindPath;
class Tqo_FindDiamondPath;

// Scene modes.
enum : int32_t {
  smTileMap = 0,
  smSceneMap = 1,
  smBattle = 2,
  smMiniGame = 3,
  smDice = 4,
  smShipBuilding = 5,
  smHall = 6,
  smHallEditing = 7,
  smHouse = 8,
  smHouseEditing = 9,
  smArtDemo = 10,
  smLightBuilding = 11,
  smSeaZoneEditing = 12
};

// One upright piece of the map that a ground drawing found in view: its index in its drawer and the
// key it sorts by in the frame's draw list.
struct TMapPiece {
  int32_t index = 0;
  int32_t sortX = 0;
  int32_t sortY = 0;
};

// The game clock as the scene controller keeps it: year, month 0..11, day 0..29, two-hour period 0..11
// and quarter 0..7.
struct TGameDate {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t period = 0;
  int32_t quarter = 0;
};

class TSceneServices {
 public:
  virtual ~TSceneServices() = default;
  virtual int32_t SceneMode() = 0;
  virtual int32_t SceneId() = 0;
  // Tqo_SceneCtrl.ShowSceneNotice: true when the current scene forbids the action and showed its notice.
  virtual bool ShowSceneNotice(int32_t /*action*/) = 0;
  // The game clock's date and time of day.
  virtual TGameDate GameDate() = 0;
  // The scene's origin inside its region map (pixels), added to map positions shown to the player.
  virtual int32_t MapOriginX() = 0;
  virtual int32_t MapOriginY() = 0;
  // The padded id text of the scene map in memory (TVO_SceneHandle), empty before the first map: the
  // control panel shows it to a game master on the maps that hide names.
  virtual std::string LoadedMapId() = 0;
  // Any of the scene controller's three busy flags.
  virtual bool Busy() = 0;
  virtual bool EventPackRunning() = 0;
  virtual bool WorkFlag() = 0;
  virtual void ClearWorkFlag() = 0;
  virtual void SetWorkFlag() = 0;
  virtual void SetWorkStartTick(uint32_t /*tick*/) = 0;
  // Finishes the event effect at the head of the effect queue.
  virtual void FinishCurrentEffect() = 0;
  virtual void MiniGameMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                                 int32_t /*y*/) = 0;
  virtual void MiniGameMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                               int32_t /*y*/) = 0;
  virtual void MiniGameMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void MiniGameKeyDown(uint16_t /*key*/, TShiftState /*shift*/) = 0;
  virtual void MiniGameKeyUp(uint16_t /*key*/, TShiftState /*shift*/) = 0;
  virtual void DiceMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                             int32_t /*y*/) = 0;
  virtual void DiceMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  virtual void DiceMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) = 0;
  // The answers of the game master's questions: teleport ("scene-X-Y"), the event pack's event run
  // (an event number) and the hall test ("scene-seconds", stored as the window manager's gmTestScene
  // and gmTestDuration outside battle and with OK).
  virtual void GmTeleport(int32_t /*data*/, bool /*ok*/, const std::string& /*text*/) = 0;
  virtual void GmRunEvent(int32_t /*data*/, bool /*ok*/, const std::string& /*text*/) = 0;
  virtual void GmSetHallTest(int32_t /*data*/, bool /*ok*/, const std::string& /*text*/) = 0;
  // The scene controller's waiting flag, set once the hall test 149 has been sent.
  virtual void SetWaitingFlag() = 0;
  // Fills the battle director's pending request from the scene (bytes 1, 3, 2, 4 and 5 in this order);
  // the target id as it is sent (raised by 100,000,000 for an NPC: the person flag, the fifth value, at 0).
  virtual uint32_t PrepareBattleRequest(uint32_t target, uint8_t /*b1*/, uint8_t /*b3*/, uint8_t /*b2*/,
                                        uint8_t /*b4*/, uint8_t /*b5*/) = 0;
  // The game master's transparency command: the ground-transparency switch, and the scene handle's
  // transparency flag with its second switch.
  virtual void ToggleGroundTransparency() = 0;
  virtual void ToggleSceneTransparency() = 0;
  // The own person's path finders: the tile maps' (finder B), the scene maps' and the sea's (finder A)
  // and the diamond grids' (finder E); null while the scene objects do not exist.
  virtual Tqo_FindPath* TileMapFinder() = 0;
  virtual Tqo_FindPath* SceneMapFinder() = 0;
  virtual Tqo_FindDiamondPath* DiamondFinder() = 0;
  // Walkability of the loaded map: a 16-pixel cell of the tile map (TLir_Draw.IsCellBlocked), a 20-pixel
  // cell of the scene map (TVO_SceneHandle.IsCellBlocked, row first); a point of the scene map moved to
  // the nearest walkable cell (TVO_SceneHandle.SnapToWalkable).
  virtual bool IsTileCellBlocked(int32_t /*column*/, int32_t /*row*/) = 0;
  virtual bool IsSceneCellBlocked(int32_t /*row*/, int32_t /*column*/) = 0;
  virtual void SnapToWalkable(int32_t& /*x*/, int32_t& /*y*/) = 0;
  // The grid cell of a map point in the headquarters (mode 6) or house (mode 8) drawer; false without one.
  virtual bool PointToCell(int32_t /*x*/, int32_t /*y*/, int32_t& /*column*/, int32_t& /*row*/) = 0;
  // The game clock's day period (below 3 is night) and the small-figure switch of scene maps, houses
  // and headquarters.
  virtual int32_t DayPeriod() = 0;
  virtual bool SmallFigures() = 0;
  // The map drawers as the map view's paint pass uses them (view x, y: the view origin in map pixels).
  // Each ground drawing paints the ground onto FrameCanvas and refills `pieces` with the upright pieces
  // in view. Tile maps: the map objects, one of them (its place in the list picks its animation slot),
  // then the upper and the top object layers over everything.
  virtual void DrawTileGround(int32_t /*viewX*/, int32_t /*viewY*/, std::vector<TMapPiece>& pieces) = 0;
  virtual void DrawTileObject(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*listPosition*/,
                              int32_t /*index*/) = 0;
  virtual void DrawTileUpperLayers() = 0;
  // Scene maps: the flat layers and the upright elements; one element with its two drawing-mode bytes;
  // the top element layers; an element's picture name.
  virtual void DrawSceneGround(int32_t /*viewX*/, int32_t /*viewY*/, std::vector<TMapPiece>& pieces) = 0;
  virtual void DrawSceneElement(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*index*/, uint8_t /*flags*/,
                                uint8_t /*secondMode*/) = 0;
  virtual void DrawSceneOverlays(int32_t /*viewX*/, int32_t /*viewY*/) = 0;
  // The tile map's current work kind set to none (the voyage scene with the work cursor showing).
  virtual void ClearTileWorkKind() = 0;
  virtual std::string SceneElementName(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*index*/) = 0;
  // Guild headquarters and houses: the drawer of the current mode's ground and placed pieces.
  virtual void DrawRoomGround(int32_t /*viewX*/, int32_t /*viewY*/, std::vector<TMapPiece>& pieces) = 0;
  virtual void DrawRoomPiece(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*index*/) = 0;
  // --- Hunters: the tile map's flag mask at a pixel (TLir_Draw.IsTileFlagged).
  virtual bool IsTileFlagged(int32_t /*x*/, int32_t /*y*/) = 0;
  // --- The NPC table: the name of the NPC with the id (through the NPC id map); empty for none.
  virtual std::string NpcName(int32_t /*npcId*/) = 0;
  // --- The greeting card (TZeb_ReadBeatifyCard): whether one is open, and opening a new one (false,
  // nothing changed, while one is open).
  virtual bool GreetingCardOpen() = 0;
  virtual bool OpenGreetingCard() = 0;
  // --- The film window (TB_JPGAnim): film 0 or 1 played; a new window calls `finished` with its last
  // frame number when the film has run to its end (a running film is only brought to the front).
  virtual void PlayFilm(uint8_t /*mode*/, std::function<void(int32_t frameNo)> /*finished*/) = 0;
  // The tile-map drawer's work-spot picking switched on with no spot picked (-1), for a child's work.
  virtual void StartWorkSpotPicking() = 0;
};

// Set by the scene controller while it exists (the world stage); null otherwise.
extern TSceneServices* SceneServices;

// The scene mode in force; the tile map while no scene controller is installed.
inline int32_t CurrentSceneMode() {
  return SceneServices != nullptr ? SceneServices->SceneMode() : smTileMap;
}
