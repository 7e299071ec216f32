// TLir_EventPack: the map's events as the scene controller reaches them each tick: the input lock that
// waits for the server's confirmation, the objects under the own person and the mouse, and firing an
// object's events. So far it holds no objects and no events: the event archives, the map-object files
// and the conditions come with the map events; until then nothing is listed and nothing fires.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/event_effect.h"

// A map event object as the battle requests see it: its object type (3 a hunter) and its name.
struct TLir_EventObjInfo {
  int32_t ObjectType = 0;
  std::string Name;
};

class TLir_EventPack {
 public:
  static constexpr uint32_t kInputLockMs = 3000;

  // The objects in use that the own person's point hits, in number order, into `objects`; 1 when the
  // mouse point hits a plain object, else -1.
  int32_t ObjectsAt(int32_t ownX, int32_t ownY, std::vector<int32_t>& objects, int32_t mouseX,
                    int32_t mouseY);
  // Fires the events of the map object on behalf of the subject; true when one fired.
  bool Happen(int32_t object, void* subject);

  // An event is in progress (the server judges it or an effect waits for the server).
  uint8_t Busy = 0;
  // The server's confirmation is awaited; clicks are refused while set.
  uint8_t InputLocked = 0;
  // When InputLocked was last set or cleared (millisecond tick).
  uint32_t RequestTime = 0;
  // A talk window is open for an effect; Happen refuses while set.
  uint8_t CloseFight = 0;

  // The effects by number and the map's event objects by number, as the event archives fill them.
  std::vector<TLir_Effect> EffectTable;
  std::vector<TLir_EventObjInfo> EventObjects;
  // The effect of a number, the event object of a number; null when there is none.
  const TLir_Effect* EffectAt(int32_t number) const;
  const TLir_EventObjInfo* EventObjectAt(int32_t number) const;

  // The follow-up events of the scripted battle being fought (-1 none), and whether its result is awaited.
  int32_t BattleWinEventNo = -1;
  int32_t BattleLoseEventNo = -1;
  uint8_t FWaitResult = 0;
};

// The event pack of the current map while the scene controller exists; null otherwise.
extern TLir_EventPack* Lir_EventPack;
