// Tmav_GunBulletLoaded: the gun loading window. The bullets carried in the third bag on the left, the
// gun's bullets as a column of cells on the right; moving a bullet into the column asks the server to
// load one (163/7), moving it back to unload one (163/8). The window counts the carried bullets itself;
// the gun's loaded count and free space come from the command window's current gun, which the server
// keeps up to date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/hud_services.h"
#include "ui/form.h"

class TDox_Grid;
class Tqo_CloseButton;

class Tmav_GunBulletLoaded : public Tqo_Form {
 public:
  static constexpr uint16_t kBullet = 58214;
  static constexpr uint8_t kLoadedGrade = 200;
  static constexpr uint32_t kRightClickMs = 500;

  // The bare window at (160, 30), 570 x 449, with the close box and the carried-bullets grid.
  Tmav_GunBulletLoaded();
  ~Tmav_GunBulletLoaded() override;

  // The gun becomes the command window's current gun; the carried bullets of the third bag fill the
  // left grid, the column is built for the gun's capacity with one bullet per loaded bullet.
  void SetGun(const TGunEntry& gun);
  void ShowForm();
  void CloseForm();

  // The grids' events: a drop onto the column (false refuses it), a drop onto the carried grid, and the
  // right-clicks on a carried or loaded bullet.
  bool LoadDropped();
  bool UnloadDropped();
  void LoadOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot);
  void UnloadOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // The gun as the command window holds it now (the one given at opening while it holds none).
  TGunEntry CurrentGun() const;

  // The five texts that PaintAndHitTest draws, window-relative: the gun record's name and range, the
  // loaded count and free space, and the carried count.
  struct TInfoText {
    std::string text;
    int32_t x;
    int32_t y;
  };
  std::vector<TInfoText> InfoTexts() const;

  int32_t carriedCount = 0;
  uint8_t capacity = 0;
  uint32_t lastMoveTick = 0;
  TGunEntry gun;
  TDox_Grid* carriedGrid = nullptr;
  TDox_Grid* loadedColumn = nullptr;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  void SendMove(uint8_t subCode) const;
  bool GunIsFull() const;
};

// The window while it exists; null otherwise.
extern Tmav_GunBulletLoaded* mav_GunBulletLoaded;

// The gun choice's opening for a gun: "你身上没有子弹可装填, 这把枪也没有子弹可取出" when no bullet is
// carried and the gun holds none; otherwise the window made (once), registered and shown.
void OpenGunBulletLoaded(const TGunEntry& gun);
