// The do-nothing answers of the scene services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/scene_services.h"

class TNullSceneServices : public TSceneServices {
 public:
  int32_t SceneMode() override { return smTileMap; }
  int32_t SceneId() override { return 0; }
  bool ShowSceneNotice(int32_t /*action*/) override { return false; }
  TGameDate GameDate() override { return {}; }
  int32_t MapOriginX() override { return 0; }
  int32_t MapOriginY() override { return 0; }
  std::string LoadedMapId() override { return {}; }
  bool Busy() override { return false; }
  bool EventPackRunning() override { return false; }
  bool WorkFlag() override { return false; }
  void ClearWorkFlag() override {}
  void SetWorkFlag() override {}
  void SetWorkStartTick(uint32_t /*tick*/) override {}
  void FinishCurrentEffect() override {}
  void MiniGameMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                         int32_t /*y*/) override {}
  void MiniGameMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/,
                       int32_t /*y*/) override {}
  void MiniGameMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void MiniGameKeyDown(uint16_t /*key*/, TShiftState /*shift*/) override {}
  void MiniGameKeyUp(uint16_t /*key*/, TShiftState /*shift*/) override {}
  void DiceMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void DiceMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void DiceMouseMove(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void GmTeleport(int32_t /*data*/, bool /*ok*/, const std::string& /*text*/) override {}
  void GmRunEvent(int32_t /*data*/, bool /*ok*/, const std::string& /*text*/) override {}
  void GmSetHallTest(int32_t /*data*/, bool /*ok*/, const std::string& /*text*/) override {}
  void SetWaitingFlag() override {}
  uint32_t PrepareBattleRequest(uint32_t target, uint8_t /*b1*/, uint8_t /*b3*/, uint8_t /*b2*/,
                                uint8_t /*b4*/, uint8_t /*b5*/) override {
    return target;
  }
  void ToggleGroundTransparency() override {}
  void ToggleSceneTransparency() override {}
  Tqo_FindPath* TileMapFinder() override { return nullptr; }
  Tqo_FindPath* SceneMapFinder() override { return nullptr; }
  Tqo_FindDiamondPath* DiamondFinder() override { return nullptr; }
  bool IsTileCellBlocked(int32_t /*column*/, int32_t /*row*/) override { return false; }
  bool IsSceneCellBlocked(int32_t /*row*/, int32_t /*column*/) override { return false; }
  void SnapToWalkable(int32_t& /*x*/, int32_t& /*y*/) override {}
  bool PointToCell(int32_t /*x*/, int32_t /*y*/, int32_t& /*column*/, int32_t& /*row*/) override {
    return false;
  }
  int32_t DayPeriod() override { return 3; }
  bool SmallFigures() override { return false; }
  void DrawTileGround(int32_t /*viewX*/, int32_t /*viewY*/, std::vector<TMapPiece>& pieces) override {
    pieces.clear();
  }
  void DrawTileObject(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*listPosition*/,
                      int32_t /*index*/) override {}
  void DrawTileUpperLayers() override {}
  void DrawSceneGround(int32_t /*viewX*/, int32_t /*viewY*/, std::vector<TMapPiece>& pieces) override {
    pieces.clear();
  }
  void DrawSceneElement(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*index*/, uint8_t /*flags*/,
                        uint8_t /*secondMode*/) override {}
  void DrawSceneOverlays(int32_t /*viewX*/, int32_t /*viewY*/) override {}
  void ClearTileWorkKind() override {}
  std::string SceneElementName(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*index*/) override {
    return {};
  }
  void DrawRoomGround(int32_t /*viewX*/, int32_t /*viewY*/, std::vector<TMapPiece>& pieces) override {
    pieces.clear();
  }
  void DrawRoomPiece(int32_t /*viewX*/, int32_t /*viewY*/, int32_t /*index*/) override {}
  bool IsTileFlagged(int32_t /*x*/, int32_t /*y*/) override { return false; }
  std::string NpcName(int32_t /*npcId*/) override { return {}; }
  bool GreetingCardOpen() override { return false; }
  bool OpenGreetingCard() override { return false; }
  void PlayFilm(uint8_t /*mode*/, std::function<void(int32_t frameNo)> /*finished*/) override {}
  void StartWorkSpotPicking() override {}
};
