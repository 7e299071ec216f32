// The behaviour modules of the placed house pieces (TZEB_NPCModule): the object under the pointer for a
// piece's picture, whose left click opens a cabinet, uses a stall, asks to rest in a bed or starts the
// board game, for the occupant and for visitors, and whose right click opens the occupant's command.
#pragma once

#include <cstdint>

#include "ui/scene_object.h"

class TZEB_NPCModule : public TSceneObject {
 public:
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::HousePiece; }
  // The left click in scene mode 8: UsePiece; the right click: OpenPieceCommands.
  void Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override { UsePiece(); }
  void RightClick(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override { OpenPieceCommands(); }

  // Active for a slot of the floor on show that holds a kind other than 69..74.
  bool Active() const;
  void UsePiece();
  // The occupant hands the slot to the house directory's command for the piece.
  void OpenPieceCommands();
  // The shared OK/Cancel box's answers: OK sends 158/35 (rest) or 158/36 (paid game).
  static void ConfirmRest(bool ok);
  static void ConfirmPaidRest(bool ok);
  static void ConfirmPaidGame(bool ok);

  int16_t slot = 0;
};

// Module k of the piece store (0..119), serving slot k of the floor on show; null outside.
TZEB_NPCModule* HousePieceModule(int32_t slot);
// The object a piece picture's hit test makes the one under the pointer: the slot's module while it is
// active, else none.
const void* HousePieceHoverOwner(int32_t slot);
// Whether the own character is the occupant of the current house: its tenant when rented, else its
// owner.
bool OwnIsHouseOccupant();
