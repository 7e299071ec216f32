// The house's piece picture store and the drawing of one piece picture.
#include "features/housing/house_piece_pictures.h"

#include "common/format.h"
#include "features/housing/interior_scene.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"

namespace {

// Loads piece pictures on demand into a fixed ring of slots and draws them on the scene's canvas.
// DrawPiecePicture fetches its picture through GetPicture, places it, then takes one of three
// ways: editor tint, plain checkerboard, or a normal or see-through paste with hit test.
// LastSeeThroughSlot and SeeThrough carry over between calls, so the pictures of one piece should
// be drawn one after another.
constexpr int32_t kHousePieceSlots = 120;  // piece slots 0..119 name the modules

}  // namespace

TKZEB_CachePic::TKZEB_CachePic(const std::string& archiveName) : TKZEB_CachePic(std::vector{archiveName}) {}

TKZEB_CachePic::TKZEB_CachePic(const std::vector<std::string>& archiveNames) {
  for (const std::string& name : archiveNames) archives_.push_back(std::make_unique<Tqo_MrgFile>(name));
}

// Defined here because the header only forward-declares Tqo_MrgFile, and unique_ptr needs the
// complete type to delete it.
TKZEB_CachePic::~TKZEB_CachePic() = default;

std::string TKZEB_CachePic::PictureName(int32_t picture) {
  return Format("t%05d", picture);
}

int32_t TKZEB_CachePic::GetPicture(uint16_t picture) {
  // Unused slots hold number 0, so a request for picture 0 is answered by such a slot without
  // loading.
  for (int32_t s = 0; s < kSlots; ++s) {
    if (numbers_[static_cast<size_t>(s)] == picture) return s;
  }
  const int32_t slot = cursor_;
  numbers_[static_cast<size_t>(slot)] = picture;
  Tqo_Mem8bit& target = pictures_[static_cast<size_t>(slot)];
  const std::string name = PictureName(picture);
  // The last archive is the fallback, so the loop tests only those before it; at least one archive
  // must be given.
  size_t from = archives_.size() - 1;
  for (size_t a = 0; a + 1 < archives_.size(); ++a) {
    if (archives_[a]->IndexOfName(name) >= 0) {
      from = a;
      break;
    }
  }
  Tqo_MrgFile& archive = *archives_[from];
  const int32_t entry = archive.IndexOfName(name);
  if (entry >= 0) archive.SeekEntry(entry, 0);
  // A missing entry (-1) leaves the picture empty.
  target.LoadFromArchive(archive, entry);
  target.SetUseKey(true);
  target.SetKeyColor(0);
  // The slot loaded longest ago is replaced next, however recently it was drawn; after slot 49 the
  // cursor returns to 0.
  cursor_ = (cursor_ + 1) % kSlots;
  return slot;
}

int32_t TKZEB_CachePic::DrawPiecePicture(TInteriorScene& scene, int32_t viewX, int32_t viewY,
                                         int32_t pieceSlot, int32_t tintGroup, int32_t tintSelector,
                                         uint16_t picture, int32_t layer, int32_t cellJ, int32_t cellI,
                                         int32_t sceneMode, int32_t ownX, int32_t ownY, const void* owner) {
  // A change of piece ends the see-through carried over from the previous call.
  if (pieceSlot != LastSeeThroughSlot) SeeThrough = false;
  Pasted = false;
  const TPictureAttribute& attribute = scene.PieceFiles.AttributeOf(picture);
  uint16_t shown = picture;
  if (attribute.Frames >= 2)
    shown = static_cast<uint16_t>(picture + scene.NextAnimationFrame(attribute.Frames));
  const Tqo_Mem8bit& pic = Picture(GetPicture(shown));
  Tqo_PlainPic* canvas = scene.Canvas();
  if (canvas == nullptr || canvas->pixels == nullptr || pic.pixels == nullptr) return -1;
  const int32_t w = pic.width, h = pic.height;
  const IntPoint cell = scene.CellToScreen(cellI, cellJ, viewX, viewY);
  int32_t x = cell.x;
  // Puts the picture's bottom edge 16 pixels below the cell's screen point, whatever its height.
  int32_t y = cell.y - h + 16;
  // Only pictures at least 97 wide are shifted by half their width. With anchor 0, a width of 120
  // moves x left by 60 + 48 = 108, a width of 96 by 48.
  const int32_t half = w >= 97 ? w / 2 : 0;
  if (attribute.Anchor == 0) x -= half + 48;
  if (attribute.Anchor == 1) x -= half;
  // The nudge goes by the requested number, not the animation frame, so all frames share one
  // offset.
  const TPieceNudge nudge = NudgeOf(picture);
  x += nudge.x;
  y += nudge.y;
  Pasted = true;
  PastedX = x;
  PastedY = y;
  if (TintsIn(sceneMode)) {
    TPieceTint tint;
    // Selector 3 in group 1 gives code 13: a checkerboard in tint colour 3. Tinted pictures take
    // no part in the hit test.
    if (!PieceTintOf(tintSelector + 10 * tintGroup, tint)) return -1;
    if (tint.checkerboard) {
      if (tint.colour == 0) {
        canvas->PasteHalf(x, y, pic);
      } else {
        canvas->PasteHalfTinted(x, y, pic, tint.colour);
      }
    } else if (tint.colour == 0) {
      canvas->PastePicture(x, y, pic, true);
    } else {
      canvas->PasteTinted(x, y, pic, tint.colour);
    }
    return -1;
  }
  if (PlainCheckerboardAt(cellI, cellJ)) {
    canvas->PasteHalf(x, y, pic);
    return -1;
  }
  const bool modulePiece = pieceSlot >= 0 && pieceSlot < kHousePieceSlots;
  // Once one picture of a piece was drawn see-through, its following pictures are too, even where
  // they do not cover the own person.
  bool seeThrough = modulePiece && pieceSlot == LastSeeThroughSlot && SeeThrough && MaySeeThrough(picture);
  if (!seeThrough && layer > 0 && MaySeeThrough(picture)) {
    // The box (x, y) .. (x + w, y + h - d - 10), left and top inclusive, around the own person's feet.
    const int64_t bottom = int64_t{y} + h - attribute.HeightAdjust - 10;
    seeThrough = ownX >= x && ownX < int64_t{x} + w && ownY >= y && ownY < bottom;
  }
  if (!seeThrough) {
    canvas->PastePictureHitTest(owner, scene.PointerX, scene.PointerY, x, y, pic, true);
    return -1;
  }
  canvas->PasteHalfHitTest(owner, scene.PointerX, scene.PointerY, x, y, pic);
  LastSeeThroughSlot = pieceSlot;
  SeeThrough = true;
  return pieceSlot;
}
