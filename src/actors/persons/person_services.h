// TPersonServices: the window manager's and scene controller's view of the persons of the scene (the own
// person's position, facing and walking, the scene change), set as ActorServices while they exist.
#pragma once

#include <cstdint>

#include "actors/view/map_view_services.h"

class TPersonServices : public TMapViewServices {
 public:
  const TObject* OwnPerson() override;
  int32_t OwnPersonId() override;
  int32_t OwnX() override;
  int32_t OwnY() override;
  bool OwnPersonWalking() override;
  void StopOwnPerson() override;
  int32_t OwnProfession() override;
  int32_t OwnMapNumber() override;
  uint8_t OwnFacing() override;
  int32_t ShipNumber() override;
  void MoveOwnPersonTo(int32_t x, int32_t y) override;
  void ClearSceneActors() override;
  void CreateOwnPerson(int32_t x, int32_t y, uint8_t facing, uint16_t scene) override;
  int32_t OwnActionState() override;
  void RememberRide() override;
  bool LeapFlag() override;
  void SetLeapFlag() override;
};
