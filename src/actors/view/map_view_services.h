// TMapViewServices: the map view's side of the actor services (origin, scroll key, draw list, map size,
// the view centred on the own person, the camera target). The actors' services class derives from it and
// supplies the own person's position.
#pragma once

#include "services/actor_services.h"

class TMapViewServices : public TActorServices {
 public:
  // The team news' directory values: the top guild, the school lock, a listed school's open flag and
  // the school title rows.
  void SetTopGuildId(uint16_t guildId) override;
  void SetSchoolsSwitch(bool on) override;
  void SetSchoolSwitch(uint16_t schoolId, bool on) override;
  void ReadSchoolPosts(std::string_view posts) override;
  int32_t ViewLeft() override;
  int32_t ViewTop() override;
  void SetScrollDirection(int32_t direction) override;
  void AddToDrawList(TObject* object, int32_t kind, int32_t sortY, int32_t sortX) override;
  void SetMapSize(int32_t width, int32_t height) override;
  void CentreViewOnOwnPerson() override;
  void AddGroundItem(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t y, int32_t x) override;
  // The label of the ground item, horse or remains under the pointer (the map paint hooks' hover label).
  void DrawPointerLayers() override;
  void SetCameraTarget(int32_t x, int32_t y) override;
};
