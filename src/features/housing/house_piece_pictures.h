// TKZEB_CachePic: the 50-slot store of the house's piece pictures (8-bit entries "t00007" ... of
// pic\HomeObj.mrg, key colour 0) and the drawing of one piece picture: animation, anchor and fine
// placement, the editor's tints, the see-through of furniture in front of the own character and the
// pixel-exact hit test that makes a piece's module the object under the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "media/mem8bit.h"

class Tqo_MrgFile;
class TInteriorScene;

// The fine placement of a requested picture number (before animation), in pixels.
struct TPieceNudge {
  int32_t x = 0;
  int32_t y = 0;
};
TPieceNudge PieceNudgeOf(int32_t picture);
// The tint of an editor tint code (selector + 10 x group): whether the paste is a checkerboard and the
// colour added (0: none). False for codes above 19, which draw nothing.
struct TPieceTint {
  bool checkerboard = false;
  uint16_t colour = 0;
};
bool PieceTintOf(int32_t code, TPieceTint& tint);

class TKZEB_CachePic {
 public:
  static constexpr int32_t kSlots = 50;

  // Opens the archive (the resource root goes in front; a missing archive reads as empty).
  explicit TKZEB_CachePic(const std::string& archiveName);
  // --- headquarters windows: several archives in look-up order: a name is taken from the first that
  // holds it, otherwise from the last whether it holds it or not.
  explicit TKZEB_CachePic(const std::vector<std::string>& archiveNames);
  // --- end headquarters windows
  virtual ~TKZEB_CachePic();
  TKZEB_CachePic(const TKZEB_CachePic&) = delete;
  TKZEB_CachePic& operator=(const TKZEB_CachePic&) = delete;

  // "t" and the number in five digits with leading zeros ("t00007", "t12345").
  static std::string PictureName(int32_t picture);
  // The slot holding the picture, loading it into the slot at the round-robin cursor when absent. A
  // number whose entry is missing from the archive gives an empty picture (not the slot's previous one).
  int32_t GetPicture(uint16_t picture);
  const Tqo_Mem8bit& Picture(int32_t slot) const { return pictures_[static_cast<size_t>(slot)]; }
  // The picture number a slot holds (0 = free).
  uint16_t NumberInSlot(int32_t slot) const { return numbers_[static_cast<size_t>(slot)]; }

  // Draws one picture of `scene` at cell (i, j) with the view: the piece slot (0..119 names the piece
  // module in play), the tint group and selector (editing and battle), the picture number, the layer
  // (0 flat: never see-through). `sceneMode` is the scene controller's mode; `own` the own person's
  // screen point; `owner` the module for the hit test (null: a hit makes nothing the object under the
  // pointer). Returns the slot when drawn see-through, else -1.
  int32_t DrawPiecePicture(TInteriorScene& scene, int32_t viewX, int32_t viewY, int32_t pieceSlot,
                           int32_t tintGroup, int32_t tintSelector, uint16_t picture, int32_t layer,
                           int32_t cellJ, int32_t cellI, int32_t sceneMode, int32_t ownX, int32_t ownY,
                           const void* owner);

  int32_t LastSeeThroughSlot = -1;
  bool SeeThrough = false;
  // --- hqscene: where the last DrawPiecePicture pasted its picture (its top-left corner on the canvas);
  // Pasted is false when that call drew nothing from the store (no canvas or an empty picture).
  bool Pasted = false;
  int32_t PastedX = 0;
  int32_t PastedY = 0;
  // --- end hqscene

 protected:
  // --- headquarters windows: what the headquarters' store draws otherwise: the fine placement, the
  // modes that tint, whether a picture at a cell may be see-through and whether it is pasted as a plain
  // checkerboard without hit test.
  virtual TPieceNudge NudgeOf(int32_t picture) const { return PieceNudgeOf(picture); }
  virtual bool TintsIn(int32_t sceneMode) const { return sceneMode == 9 || sceneMode == 2; }
  virtual bool MaySeeThrough(int32_t /*picture*/) const { return true; }
  virtual bool PlainCheckerboardAt(int32_t /*cellI*/, int32_t /*cellJ*/) const { return false; }
  // --- end headquarters windows

 private:
  std::vector<std::unique_ptr<Tqo_MrgFile>> archives_;
  std::array<Tqo_Mem8bit, kSlots> pictures_{};
  std::array<uint16_t, kSlots> numbers_{};
  int32_t cursor_ = 0;
};
