// What the window manager's routes need of the battle presentation: the battle director (TQM) and the
// battle menu kit (TQM_Handle, TQM_Menu).
#pragma once

#include <cstdint>
#include <string>

#include "ui/events.h"

class TBattleServices {
 public:
  virtual ~TBattleServices() = default;
  // A battle state is present.
  virtual bool InBattle() { return false; }
  virtual void BattleMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void BattleMouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void BattleMouseMove(int32_t /*x*/, int32_t /*y*/) {}
  virtual void BattleDblClick() {}
  virtual void BattleKeyUp(uint16_t /*key*/) {}
  // The battle menu kit sees every mouse event.
  virtual void MenuMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void MenuMouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void MenuMouseMove(int32_t /*x*/, int32_t /*y*/) {}
  virtual bool MenuModal() { return false; }
  // The main martial-arts window (TDox_MainWugon) asks the text in the OK/Cancel box and takes the
  // answer (the combo-art invitation of pointer kind 50).
  virtual void AskComboArtInvitation(const std::string& /*text*/) {}
};

// Set by the battle director's creation; null before.
extern TBattleServices* BattleServices;
