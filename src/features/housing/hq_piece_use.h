// Using the placed pieces of a headquarters in play: the piece module TLir_NPCModule (beds ask to rest,
// cabinets ask the server for their use, guardian altars open the holy-beast menu) and the cabinet menu
// TLir_BoxSelectMenu that the server's answer opens (store items, take items, cancel).
#pragma once

#include <cstdint>

#include "ui/form.h"
#include "ui/scene_object.h"

class TLir_ListBox7;

class TLir_NPCModule : public TSceneObject {
 public:
  explicit TLir_NPCModule(int16_t moduleKind = 0) : kind(moduleKind) {}
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::HallPiece; }
  // A left click on the piece in play.
  void Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override { UsePiece(); }

  // By kind: 3, 33-35 ask "是否要休息？"; 72, 80 send 147/9 with 0 (locked); 73, 74 with 1; 93-97 and
  // 160-162 open the holy-beast menu.
  void UsePiece();
  // OK to the rest question: 148/6.
  static void ConfirmRest();

  int16_t kind = 0;
};

class TLir_BoxSelectMenu : public Tqo_Form {
 public:
  // With "ivt006" at the pointer's last position; the list at (20, 20) with its three rows.
  TLir_BoxSelectMenu();
  ~TLir_BoxSelectMenu() override;

  void Paint() override;

  TLir_ListBox7* choiceList = nullptr;
  int32_t backgroundPicture = -1;

 private:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
};

extern TLir_BoxSelectMenu* Lir_BoxSelectMenu;

// The server's cabinet answer: a new menu, shown and registered (an older one is closed first).
void OpenHqBoxSelectMenu();
// Hands out the menu and clears the global; null when there is none.
TLir_BoxSelectMenu* TakeHqBoxSelectMenu();
