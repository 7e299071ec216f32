// What the main window calls of the subsystems above the shell (items, NPCs, battle, GM tools, HUD,
// pointer, payment codes): one slot per operation, filled by its owner when that owner is made; an
// empty slot does nothing (and reads as false or 0).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/rect.h"

// What the game master's diagnostic overlay shows.
struct TGmOverlayFacts {
  int32_t personsInScene = 0;
  int32_t playersKnown = 0;
  int32_t groundItems = 0;
  int32_t mapNumber = 0;
  int32_t ownX = 0;
  int32_t ownY = 0;
  bool battleExists = false;
  int32_t battleValue = 0;
  int32_t battleByteA = 0;
  int32_t battleByteB = 0;
  bool battleThinking = false;
  std::string windowUnderMouseClass;  // class name of the window under the mouse; empty for none
  bool atSea = false;
  std::string seaAreaName;  // GB
  int32_t seaX = 0;         // the ship's position plus the scene's origin
  int32_t seaY = 0;
};

struct TMainWindowHooks {
  // The main window's creation, in this order.
  std::function<void()> createBattleDirector;      // TQM
  std::function<void()> createEffectManager;       // TEffectManager
  std::function<void()> createRankUnion;           // Tqo_RankUnion
  std::function<void()> createPaymentCodeManager;  // TQRcodeManager

  // The display's first start-up.
  std::function<void()> createMartialArtsCatalogue;         // TVO_KFManager
  std::function<void(uint32_t budget)> createPictureCache;  // Tqo_CachePictures, budget in bytes
  std::function<void()> turnOnControlPanelSwitches;

  // Each set-up and release of the drawing surfaces: the battle director's surfaces with its random
  // table, the battle input adapter TQM_Handle and the battle menu TQM_Menu.
  std::function<void()> makeBattleSurfaces;
  std::function<void()> freeBattleSurfaces;

  // The tick.
  std::function<bool()> gameMasterMode;      // the own character's game-master flag
  std::function<int32_t()> gmRepeatMinutes;  // the GM window's repeat time
  std::function<void()> resendGmCommand;     // GM command 15 to the GM window's target
  std::function<void()> drawBattle;          // the battle director's picture and the battle overlay
  std::function<void()> drawBattleMenu;      // TQM_Menu
  std::function<void()> battleStepWithoutDrawing;
  std::function<bool()> specialBattleMode;  // IsSpecialBattleMode
  std::function<TGmOverlayFacts()> gmOverlayFacts;
  std::function<void()> drawPointer;  // Tqo_Cursor.DrawCarried, then Tqo_Cursor.UpdateFrame

  // Activation: the battle state's reactivation flag, when a battle state exists.
  std::function<void()> setBattleReactivation;
  // Deactivation: the battle draws no combatant overlay for the rest of the battle, when one runs.
  std::function<void()> setBattleDeactivation;

  // Shut-down.
  std::function<bool()> ownCharacterExists;
  std::function<bool()> personManagerExists;
  std::function<uint32_t()> ownPersonId;
  std::function<void()> freePaymentCodeManager;
  // Each tick, with the game window's place on the desktop: the tool panels' own windows take their
  // input, follow their models and paint; freed before the display goes.
  std::function<void(const TRect& mainWindow)> stepSideWindows;
  std::function<void()> freeSideWindows;
  std::function<void()> freeBattleDirector;  // after the stage controller, before the sound player
};

extern TMainWindowHooks MainWindowHooks;
