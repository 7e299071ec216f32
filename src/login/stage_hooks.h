// What the stage controller and its message handlers reach of the subsystems above the shell (the
// shared dialogs, the world's windows, the scene controller, the own character, the ride managers,
// the automation panel and the games): one slot per operation, filled by its owner when that owner is
// made. An empty slot does nothing, reads as false or 0, and a message box falls back to the system's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct TStageHooks {
  // The shared message box (Tqo_MessageForm.ShowText / ShowTextThen): `afterClose` runs when the player
  // closes it. Empty: the system message box is shown and `afterClose` runs when it returns.
  std::function<void(const std::string& text, std::function<void()> afterClose)> showMessage;
  // The shared text input (Tqo_TextInputForm.AskText): the answer (OK or cancel, the text) goes to
  // `answer`.
  std::function<void(const std::string& prompt, std::function<void(bool ok, const std::string& text)> answer)>
      askText;
  // The shared OK/Cancel box: `answer` gets true for OK.
  std::function<void(const std::string& question, std::function<void(bool ok)> answer)> askOkCancel;

  // The world stage's windows (chat panels, control panel, system buttons, carriage buttons, command,
  // information, item, martial-arts, talk, channel and map windows ...), made in their order; the
  // system buttons, money buttons, map display and notice window only when the link is not redirected.
  std::function<void(bool redirected)> createWorldWindows;
  std::function<void()> freeWorldWindows;
  // The chat editor's prefix text that channel chat lines carry.
  std::function<std::string()> chatPrefix;

  // The scene controller (Tqo_SceneCtrl, made and freed by the stage controller with the world stage):
  // its tick; its frame drawing onto the scene canvas and the light map, and its after-drawing step; the
  // scene change; the game clock.
  std::function<void()> sceneTick;
  std::function<void()> drawScene;
  std::function<void()> afterDrawScene;
  // Whether this frame's scene drawing starts with a ground that writes every pixel of the scene canvas
  // (FrameCanvasClearLeftToGround).
  std::function<bool()> sceneGroundCoversCanvas;
  // The scene's colour offset (RGB565, 0 for none) that the frame adds while it passes the light map.
  std::function<uint16_t()> sceneColourOffset;
  // In mini-game mode the player-jump game or the jigsaw draws itself over the scene.
  std::function<void()> drawMiniGame;
  std::function<void(uint16_t sceneId)> enterScene;
  // Message 30's clock (rounded to whole periods) and message 51's (taken as it stands, from now).
  std::function<void(int32_t clockValue)> syncGameClock;
  std::function<void(int32_t clockValue)> setGameClock;
  // Every roaming creature of the scene starts its wandering afresh.
  std::function<void()> restartHunters;
  // Clears the scene's loading flag; true when it was set (the scene-ready step then runs in full).
  std::function<bool()> takeSceneLoading;

  // The own character's login record: the own person's 50-byte block and the character's record. The
  // scene id of the own person afterwards.
  std::function<void(const std::string& personBlock, const std::string& roleRecord)> loadOwnRecord;
  std::function<uint16_t()> ownSceneId;
  // The own person's facing.
  std::function<uint8_t()> ownFacing;

  // Another person left the game: out of the scene and the player directory.
  std::function<void(int32_t personId)> removePerson;
  // The month card window is made once, registered and opened (an account whose time ran out).
  std::function<void()> openMonthCardWindow;
  // The identity-check window of the login: made once, registered and opened (again); closed and
  // forgotten when it is open.
  std::function<void()> openIdentityWindow;
  std::function<void()> closeIdentityWindow;

  // Rides: a running carriage ride ended (true when there was one); a boat trip ended; the two ride
  // buttons hidden; the map's weather applied again; the "下车" button's leave step.
  std::function<bool()> endCarriageRide;
  std::function<void()> endBoatTrip;
  std::function<void()> hideRideButtons;
  std::function<void()> reapplyWeather;
  std::function<void()> leaveCarriage;

  // TZeb_HappyPoke.QuitAndClose: the poke board, when open, ends and tells the server.
  std::function<void()> closePokerTable;
  // The automation panel's tick.
  std::function<void()> automationTick;
};

extern TStageHooks StageHooks;

// The ride's end (Tqo_StageCtrl::EndRide, also run by the ship manager when the own character leaves the
// deck): a carriage ride ends, else the boat trip; the ride buttons are hidden and the weather applied.
inline void RunRideEndHooks() {
  const bool carriage = StageHooks.endCarriageRide && StageHooks.endCarriageRide();
  if (!carriage && StageHooks.endBoatTrip) StageHooks.endBoatTrip();
  if (StageHooks.hideRideButtons) StageHooks.hideRideButtons();
  if (StageHooks.reapplyWeather) StageHooks.reapplyWeather();
}
