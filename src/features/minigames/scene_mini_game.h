// The contract of every skill game that replaces the map while the scene runs in mini-game mode: what the
// scene controller calls on the running game object. The operations a game does not take do nothing.
// Pointer positions arrive as the scene controller hands them over: screen coordinates, or already moved
// by (-74, -4) for the games that aim at the playfield. The games that the controller "writes into" take
// the press and the release through their own named setters, called from MouseDown and MouseUp.
// A game that is over writes MiniGameResult and calls Tqo_SceneCtrl::EndMiniGame as the very last thing
// it does: the end routine destroys the object before the call returns.
#pragma once

#include <cstdint>

class TSceneMiniGame {
 public:
  TSceneMiniGame() = default;
  TSceneMiniGame(const TSceneMiniGame&) = delete;
  TSceneMiniGame& operator=(const TSceneMiniGame&) = delete;
  virtual ~TSceneMiniGame() = default;

  // Once per main tick, before the frame is drawn, with the pointer the game aims at.
  virtual void Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {}
  // Once per frame: the game composes its picture on FrameCanvas.
  virtual void Paint() {}
  // After the light pass of the frame, for the games that draw over it.
  virtual void PaintOverLight() {}
  // A press of the button (mbLeft, or mbRight for the games that take it) in screen coordinates.
  virtual void MouseDown(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseUp(int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseMove(uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void KeyDown(uint16_t /*key*/, uint8_t /*shift*/) {}
  virtual void KeyUp(uint16_t /*key*/, uint8_t /*shift*/) {}
};
