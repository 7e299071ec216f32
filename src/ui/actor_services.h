// What the window manager's routes need of the world's actors: the own character (Tqo_Role), the own
// person and the person manager (Tqo_ManManager), and the map view (Tqo_MapCtrl).
#pragma once

#include <cstdint>

class TObject;

class TActorServices {
 public:
  virtual ~TActorServices() = default;
  // The own character.
  virtual int32_t Stun() { return 0; }
  virtual bool Paralysed() { return false; }
  virtual bool SealedPoints() { return false; }
  virtual bool WaitingForAnswer() { return false; }
  virtual bool RidesCart() { return false; }
  virtual bool Aboard() { return false; }  // aboard a ship
  virtual int32_t WorkValue() { return 0; }
  virtual void ClearWorkValue() {}
  virtual int32_t ToolInHand() { return 0; }
  virtual bool EventFlag() { return false; }
  virtual bool SecondEventFlag() { return false; }
  virtual bool HorseFlag() { return false; }
  virtual void RelinkQuickBarEntry(uint8_t /*index*/) {}
  virtual void ContinueAutoWork(bool /*flag*/) {}
  virtual void SendWorkState(int32_t /*state*/) {}
  // The own person (the first person record).
  virtual const TObject* OwnPerson() { return nullptr; }
  virtual bool OwnPersonWalking() { return false; }
  virtual void StopOwnPerson() {}
  virtual int32_t OwnProfession() { return 0; }
  virtual int32_t OwnMapNumber() { return 0; }
  // Both the own person's horse reference and its horse byte are set.
  virtual bool OwnHorseReady() { return false; }
  // The person manager's move orders (map coordinates) and its leap flag.
  virtual bool LeapFlag() { return false; }
  virtual void WalkTo(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void LeapTo(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void WalkToByGrid(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void WalkToInScene(int32_t /*mapX*/, int32_t /*mapY*/) {}
  virtual void WalkToInHall(int32_t /*mapX*/, int32_t /*mapY*/) {}
  // The map view: its origin in map pixels and its scroll direction (0 none).
  virtual int32_t ViewLeft() { return 0; }
  virtual int32_t ViewTop() { return 0; }
  virtual void SetScrollDirection(int32_t /*direction*/) {}
};

// Set while the own character and the scene's actors exist; null otherwise.
extern TActorServices* ActorServices;
