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
  // One frame of a martial art's animation at a screen point (the catalogue's playback mode 10; `plain`
  // for the plain form).
  virtual void PlayArtEffect(int32_t /*x*/, int32_t /*y*/, int32_t /*effectId*/, bool /*plain*/) {}
  // The battle state's kind and 32-bit battle number.
  virtual int32_t BattleKind() { return 0; }
  virtual uint32_t BattleNumber() { return 0; }
  // The battle director's state (3 while the battle's end is shown).
  virtual int32_t DirectorState() { return 0; }
  // The battle director's step of the scene tick (scene mode 2); true once it reports the battle finished.
  virtual bool StepBattle() { return false; }
  // The battle state's four attribute-weapon effect flags (any of them at 1) and its martial-doll effect
  // value (non-zero); false outside battles.
  virtual bool AttributeWeaponEffectActive() { return false; }
  virtual bool MartialDollEffectActive() { return false; }
  // TQM_Fight.RefreshCommandList: the battle commands recounted after the weapon in hand changed.
  virtual void RefreshCommandList() {}
  virtual void BattleMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void BattleMouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void BattleMouseMove(int32_t /*x*/, int32_t /*y*/) {}
  virtual void BattleDblClick() {}
  // Shift+A gives the flag 1, every other key 0.
  virtual void BattleKeyDown(uint16_t /*key*/, uint8_t /*flag*/) {}
  virtual void BattleKeyUp(uint16_t /*key*/) {}
  // Alt and Ctrl with a function key in battle.
  virtual void SelectArtByHotKey(uint16_t /*key*/, int32_t /*value*/) {}
  virtual void UseArtSlotByHotKey(uint16_t /*key*/) {}
  // Tqo_MsgSender.SendStartBattle with the battle director's pending request.
  virtual void SendPendingBattleRequest() {}
  // The same for a person the command window chose: its id and the command window's pending value go
  // with the director's prepared values.
  virtual void SendPendingBattleRequestTo(uint32_t /*targetId*/, int32_t /*pendingValue*/) {}
  // The battle menu kit sees every mouse event.
  virtual void MenuMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void MenuMouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {}
  virtual void MenuMouseMove(int32_t /*x*/, int32_t /*y*/) {}
  virtual void MenuKeyDown(uint16_t /*key*/) {}
  virtual bool MenuModal() { return false; }
  // The main martial-arts window (TDox_MainWugon) asks the text in the OK/Cancel box and takes the
  // answer (the combo-art invitation of pointer kind 50).
  virtual void AskComboArtInvitation(const std::string& /*text*/) {}
  // The battle director drops its battle state (and with it the scene controller's battle wait).
  virtual void DropBattleState() {}
  // TQM_Fight.CancelCommand: the pending battle command selection is cancelled.
  virtual void CancelCommand() {}
  // TVO_KFManager.ArtName: the martial-arts catalogue's name of an art; empty for an unknown art.
  virtual std::string ArtName(uint16_t /*artId*/) { return {}; }
  // What the control panel's gauges show in battles of kinds 11, 13 and 15: the battle's display pair
  // (current and maximum), its inner-force value, and the inner-force limit of the martial art in use
  // in the catalogue.
  virtual int32_t DisplayCurrent() { return 0; }
  virtual int32_t DisplayMaximum() { return 0; }
  virtual int32_t BattleInnerForce() { return 0; }
  virtual int32_t CurrentArtInnerForceLimit() { return 0; }
};

// Set by the battle director's creation; null before.
extern TBattleServices* BattleServices;
