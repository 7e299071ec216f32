// The do-nothing answers of the world object services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/world_object_services.h"

class TNullWorldObjectServices : public TWorldObjectServices {
 public:
  bool OwnPersonOnVehicle() override { return false; }
  bool OwnVehicleBoarding() override { return false; }
  int32_t VehicleFlag(const TObject* /*vehicle*/) override { return 0; }
  void UseOwnCampfire(TObject* /*campfire*/) override {}
  void RoastItem(int32_t /*objectId*/, uint16_t /*item*/, uint8_t /*uses*/, uint16_t /*valueWord*/) override {
  }
  int32_t FindItemNpc(int32_t /*ownerId*/, int32_t /*kind*/) override { return -1; }
  bool IsPointBlocked(int32_t /*x*/, int32_t /*y*/) override { return false; }
  void MakeAmmunitionManager() override {}
  void ClearSceneObjects() override {}
  void StepAmmunition() override {}
  void StepItemNpcs() override {}
  bool PlacedObjectTakesCell(int32_t /*column*/, int32_t /*row*/) override { return false; }
  int32_t FindCartIndex(int32_t /*cartId*/) override { return -1; }
  int32_t PassengerAt(int32_t /*cartIndex*/, int32_t /*seat*/) override { return 0; }
  bool StallGoodsShown() override { return false; }
  bool RideViewOn() override { return false; }
  bool RideSceneOn() override { return false; }
  void HandleCartMessage(const std::string& /*body*/) override {}
  bool PlacedObjectsExist() override { return false; }
  void PreparePlacedObjects(int32_t /*kind*/) override {}
  void AddItemNpc(int32_t /*id*/, int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/, uint8_t /*look*/,
                  uint8_t /*state*/) override {}
  void SetItemNpcLook(int32_t /*id*/, uint8_t /*look*/) override {}
  void SetItemNpcState(int32_t /*id*/, uint8_t /*state*/) override {}
  void RemoveItemNpc(int32_t /*id*/, int32_t /*kind*/) override {}
  void WorkAreaMessage(uint8_t /*subCode*/, const std::string& /*data*/) override {}
  void AddTreeFromMessage(const std::string& /*data*/) override {}
  void ShowTreeWish(const std::string& /*data*/) override {}
  bool BarbecueExists() override { return false; }
  void OpenBarbecue(const std::string& /*data*/) override {}
  void UpdateBarbecue(const std::string& /*data*/) override {}
  void SetBarbecueValue(int32_t /*which*/, uint16_t /*value*/) override {}
  void AddCannonShots(int32_t /*mode*/, const std::string& /*data*/) override {}
  void UpdateCannonShots(int32_t /*mode*/, const std::string& /*data*/) override {}
  bool CartPosition(int32_t /*cartIndex*/, int32_t& /*x*/, int32_t& /*y*/) override { return false; }
  void PlaceStallObject(int32_t /*ownerId*/, int32_t /*x*/, int32_t /*y*/, const std::string& /*goods*/,
                        uint8_t /*style*/) override {}
  void KeepStallSign(uint16_t /*nameColour*/, const std::vector<std::string>& /*talkLines*/,
                     const std::string& /*name*/) override {}
  void LoadWorkAreas(const std::string& /*body*/) override {}
  bool WorkAreaExists(uint16_t /*areaId*/) override { return false; }
  void SetWorkAreaWorkers(uint16_t /*areaId*/, const std::vector<int32_t>& /*workerIds*/) override {}
  bool WorkAreaPermits(uint16_t /*areaId*/, std::array<int32_t, 4>& /*slots*/) override { return false; }
  void ShowRideViewButton() override {}
  void DrawAmmunition(int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void CreateVehicles() override {}
  void FreeVehicles() override {}
  void StepVehicles() override {}
  void ClearVehicles() override {}
};
