// The item picture store: archives and names, the icon and image rings, the icon sheet, the 120 × 120
// picture, the map images with their copies and shadows, and the dragged icon.
#include "media/item_picture_store.h"

#include <limits>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "common/format.h"
#include "media/display_pixels.h"
#include "media/item_table_view.h"
#include "media/jpeg_entry.h"
#include "media/jpeg_pictures.h"
#include "media/mrg_file.h"
#include "platform/display_surfaces.h"

// Keeps the pictures of items ready for drawing, loading them from the archives when they are
// first asked for. A draw call takes the item's slot, which finds the archive entry by name and
// loads it if no slot holds the item, and then draws to the display or to FrameCanvas. Icons and
// map images have separate rings of slots, in which a new item replaces the one loaded longest ago
// once all are taken. The large picture is held for one item at a time. Shadows are made only from
// images that already have a slot.
int32_t IconSlotCount = 100;
int32_t ImageSlotCount = 40;
TMainWindowPlacement MainWindowPlacement;

namespace {

constexpr int32_t kIconSide = 36;
constexpr int32_t kSmallSide = 27;
constexpr int32_t kPictureSide = 120;
constexpr int32_t kSheetColumns = 20;

PixelPlane PlaneOf(const Tqo_MemSur& p) {
  return PixelPlane{p.pixels, p.width, p.height, p.pitch};
}

// "bm" or "jg" and the picture number of the item's definition, five digits.
std::string PictureName(const char* prefix, uint16_t item) {
  // Picture number 42 with prefix "bm" gives "bm00042"; the number comes from the item's record
  // and is not the item number itself.
  return Format("%s%05u", prefix, static_cast<unsigned>(ItemPictureNumber(ItemRecordOfNumber(item))));
}

void MakeKeyedPicture(Tqo_PlainPic& p, int32_t side) {
  p.SetSize(side, side);
  p.SetUseKey(true);
  p.SetKeyColor(0);
}

// A mouse point relative to a picture drawn at (x, y); a difference outside int32 lies off every picture.
int32_t Relative(int32_t mouse, int32_t at) {
  int64_t d = int64_t{mouse} - at;
  // Differences too large in either direction become the lowest int32, so the narrowing cannot
  // wrap round to a point that seems to lie on the picture.
  return d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()
             ? std::numeric_limits<int32_t>::min()
             : static_cast<int32_t>(d);
}

}  // namespace

Tqo_DXSurItemDB::Tqo_DXSurItemDB(bool withSheet, TDXDraw& display) : display_(display) {
  // Both counts must be at least 1, since the ring steps divide by them, and no larger than the
  // fixed slot arrays that the loops index. They are then copied, so a later change to the globals
  // does not affect this store.
  CheckRange(IconSlotCount, 1, static_cast<int32_t>(icons_.size()));
  CheckRange(ImageSlotCount, 1, static_cast<int32_t>(images_.size()));
  iconCount_ = IconSlotCount;
  imageCount_ = ImageSlotCount;
  picture_.SetSize(kPictureSide, kPictureSide);
  pictureSurface_ = std::make_unique<TDirectDrawSurface>(display_.DDraw());
  pictureSurface_->SetSize(kPictureSide, kPictureSide);
  if (withSheet) {
    // Rows of 20 cells; a count that is no multiple of 20 still gets a cell for every slot.
    int32_t rows = (iconCount_ + kSheetColumns - 1) / kSheetColumns;
    sheet_ = std::make_unique<TDirectDrawSurface>(display_.DDraw());
    // 100 slots give 5 rows, a sheet of 720 × 180 pixels.
    sheet_->SetSize(kSheetColumns * kIconSide, rows * kIconSide);
    sheet_->SetTransparentColor(0);
  }
  for (int32_t k = 0; k < iconCount_; ++k) MakeKeyedPicture(icons_[k].icon, kIconSide);
  for (int32_t k = 0; k < imageCount_; ++k) {
    MakeKeyedPicture(images_[k].image, kIconSide);
    MakeKeyedPicture(images_[k].small, kSmallSide);
  }
  jpeg_ = std::make_unique<TIJL_JpgToBmp>();
}

Tqo_DXSurItemDB::~Tqo_DXSurItemDB() = default;

void Tqo_DXSurItemDB::OpenArchives(const std::string& itemsPath) {
  // The former item archive is let go before the new one is opened. If opening fails with an
  // exception, the place stays empty and FindItemEntry passes over it.
  archives_[0].reset();
  archives_[0] = std::make_unique<Tqo_MrgFile>(itemsPath);
  archives_[1] = std::make_unique<Tqo_MrgFile>("pic\\add.mrg");
  for (int32_t k = 2; k < kArchiveCount; ++k) {
    archives_[k] = std::make_unique<Tqo_MrgFile>(Format("pic\\add%d.mrg", k));
  }
}

Tqo_DXSurItemDB::EntryRef Tqo_DXSurItemDB::FindItemEntry(std::string_view name) const {
  // The search runs from the last archive to the first, so an entry in an add archive takes
  // precedence over one of the same name in the item archive.
  for (int32_t k = kArchiveCount - 1; k >= 0; --k) {
    if (!archives_[k]) continue;
    int32_t entry = archives_[k]->IndexOfName(name);
    if (entry >= 0) return EntryRef{entry, k};
  }
  return EntryRef{};
}

// Answers the slot holding the item, or else the first empty one; -1 means that all slots hold
// other items. The search may stop at an empty slot because slots are filled from the front and
// are not emptied again, so the caller has to look at the slot's item to tell the two cases apart.
int32_t Tqo_DXSurItemDB::FindIconSlot(uint16_t item) const {
  for (int32_t k = 0; k < iconCount_; ++k) {
    if (icons_[k].item == 0 || icons_[k].item == item) return k;
  }
  return -1;
}

int32_t Tqo_DXSurItemDB::FindImageSlot(uint16_t item) const {
  for (int32_t k = 0; k < imageCount_; ++k) {
    if (images_[k].item == 0 || images_[k].item == item) return k;
  }
  return -1;
}

TRect Tqo_DXSurItemDB::SheetCell(int32_t slot) const {
  // Slot 45 lies in column 5 of row 2, so its cell starts at (180, 72).
  int32_t left = (slot % kSheetColumns) * kIconSide, top = (slot / kSheetColumns) * kIconSide;
  return TRect{left, top, left + kIconSide, top + kIconSide};
}

void Tqo_DXSurItemDB::LoadIcon(int32_t slot, uint16_t item) {
  IconSlot& s = icons_[slot];
  EntryRef ref = FindItemEntry(PictureName("bm", item));
  // Cleared before the entry is checked, so that a slot taken over from another item does not go
  // on showing the old icon when the new one is not found.
  s.loaded = false;
  if (ref.entry < 0) return;
  s.icon.LoadFromArchive(*archives_[ref.archive], ref.entry);
  s.loaded = s.icon.pixels != nullptr && s.icon.width > 0 && s.icon.height > 0;
}

void Tqo_DXSurItemDB::CopyIconToSheet(int32_t slot) {
  const TRect cell = SheetCell(slot);
  // The whole cell is written, so that nothing of the slot's former icon stays.
  ClearSurfaceRect(*sheet_, cell);
  if (!icons_[slot].loaded) return;
  WritePixelsToSurface(*sheet_, PlaneOf(icons_[slot].icon), TRect{0, 0, kIconSide, kIconSide}, cell.Left,
                       cell.Top, false);
}

int32_t Tqo_DXSurItemDB::TakeIconSlot(uint16_t item) {
  int32_t slot = FindIconSlot(item);
  if (slot >= 0 && icons_[slot].item != 0) return slot;  // holds the item already
  if (slot < 0) {
    // All slots are taken: the one after the slot filled last is replaced, and after slot 99 of
    // 100 comes slot 0. A hit returns earlier without moving the ring, so the order is that of
    // loading, not of last use.
    iconRing_ = (iconRing_ + 1) % iconCount_;
    slot = iconRing_;
  } else {
    iconRing_ = slot;
  }
  // The item is entered even if its icon turns out to be missing, so later draws find the slot and
  // do not search the archives again.
  icons_[slot].item = item;
  LoadIcon(slot, item);
  if (sheet_) CopyIconToSheet(slot);
  return slot;
}

void Tqo_DXSurItemDB::LoadItemImage(int32_t slot, uint16_t item) {
  ImageSlot& s = images_[slot];
  s.loaded = false;
  EntryRef ref = FindItemEntry(ItemImageName(ItemRecordOfNumber(item)));
  if (ref.entry < 0) return;
  s.image.LoadFromArchive(*archives_[ref.archive], ref.entry);
  // One flag covers both the image and its small copy, which is made below only when the image is
  // usable.
  s.loaded = s.image.pixels != nullptr && s.image.width > 0 && s.image.height > 0;
  if (!s.loaded) return;
  // The three-quarter copy leaves out every fourth row (3, 7, ... 35) and every fourth pixel of a row.
  // Pixels beyond an image smaller than 36 × 36 read as 0.
  for (int32_t i = 0; i < kSmallSide; ++i) {
    // Row 2 of the copy reads row 2 of the image, row 3 reads row 4, and the last, row 26, reads
    // row 34.
    int32_t sy = i + i / 3;
    uint16_t* d = s.small.Row(i);
    for (int32_t j = 0; j < kSmallSide; ++j) {
      int32_t sx = j + j / 3;
      d[j] = sy < s.image.height && sx < s.image.width ? s.image.Row(sy)[sx] : 0;
    }
  }
}

int32_t Tqo_DXSurItemDB::TakeImageSlot(uint16_t item) {
  int32_t slot = FindImageSlot(item);
  if (slot >= 0 && images_[slot].item != 0) return slot;
  if (slot < 0) {
    imageRing_ = (imageRing_ + 1) % imageCount_;
    slot = imageRing_;
  } else {
    imageRing_ = slot;
  }
  images_[slot].item = item;
  // The shadow still held belongs to the slot's former item; kind 0 makes DrawItemImageShadow
  // build a new one.
  images_[slot].shadowKind = 0;
  LoadItemImage(slot, item);
  return slot;
}

void Tqo_DXSurItemDB::DrawItemIcon(int32_t x, int32_t y, uint16_t item, bool transparent) {
  int32_t slot = TakeIconSlot(item);
  if (!icons_[slot].loaded) return;
  TDirectDrawSurface& back = display_.Surface();
  if (sheet_) {
    back.Draw(x, y, SheetCell(slot), *sheet_, transparent);
    return;
  }
  WritePixelsToSurface(back, PlaneOf(icons_[slot].icon), TRect{0, 0, kIconSide, kIconSide}, x, y, true);
}

void Tqo_DXSurItemDB::DrawDragIcon(uint16_t item) {
  // The slot is taken even without a drag surface, so the icon is loaded in either case.
  int32_t slot = TakeIconSlot(item);
  if (DragIconSurface == nullptr) return;
  const TRect cell{0, 0, kIconSide, kIconSide};
  if (sheet_) {
    DragIconSurface->Draw(0, 0, SheetCell(slot), *sheet_, false);
    return;
  }
  // As the sheet cells are written: the whole cell, then the icon with its 0 pixels.
  ClearSurfaceRect(*DragIconSurface, cell);
  if (icons_[slot].loaded) WritePixelsToSurface(*DragIconSurface, PlaneOf(icons_[slot].icon), cell, 0, 0, false);
}

void Tqo_DXSurItemDB::DrawDragIconOnScreen(int32_t x, int32_t y) {
  if (DragIconSurface == nullptr) return;
  // The point is given relative to the window and drawn on the primary surface: (10, 10) in a
  // bordered window placed at (100, 50) goes to (113, 85).
  int32_t px = x + MainWindowPlacement.left, py = y + MainWindowPlacement.top;
  if (MainWindowPlacement.hasBorder) {
    px += 3;
    py += 25;
  }
  display_.Primary().Draw(px, py, TRect{0, 0, kIconSide, kIconSide}, *DragIconSurface, true);
}

bool Tqo_DXSurItemDB::DecodeItemPicture(uint16_t item, Tqo_PlainPic& picture) {
  EntryRef ref = FindItemEntry(PictureName("jg", item));
  if (ref.entry < 0) return false;
  // Counts attempts on entries that were found, whether or not the decoding succeeds.
  ++pictureDecodes_;
  return DecodeJpegPicture(*jpeg_, *archives_[ref.archive], ref.entry, kPictureSide, kPictureSide, picture);
}

void Tqo_DXSurItemDB::DrawItemPicture(int32_t x, int32_t y, uint16_t item) {
  if (item != currentPictureItem_) {
    pictureValid_ = DecodeItemPicture(item, picture_);
    if (pictureValid_) {
      const TRect whole{0, 0, kPictureSide, kPictureSide};
      WritePixelsToSurface(*pictureSurface_, PlaneOf(picture_), whole, 0, 0, false);
    }
    // Remembered after a failure too, so a missing picture is not looked up at every draw;
    // pictureValid_ then keeps the former item's pixels on the surface from being shown.
    currentPictureItem_ = item;
  }
  if (pictureValid_) display_.Surface().Draw(x, y, *pictureSurface_, false);
}

void Tqo_DXSurItemDB::LoadItemPicture(uint16_t item, Tqo_PlainPic& picture) {
  // Decodes into the caller's picture and leaves the one held for DrawItemPicture as it is.
  DecodeItemPicture(item, picture);
}

void Tqo_DXSurItemDB::DrawPicturePartKeyed(int32_t x, int32_t y, const Tqo_MemSur& picture, const TRect& part) {
  WritePixelsToSurface(display_.Surface(), PlaneOf(picture), part, x, y, true);
}

bool Tqo_DXSurItemDB::ImageHitTest(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, const ImageSlot& slot,
                                   const Tqo_PlainPic& image) {
  // True means that the mouse is not on the image: the pixel under it has the key colour 0. An
  // image that could not be loaded is not drawn and counts as missed.
  if (!slot.loaded) return true;
  FrameCanvas->PastePicture(x, y, image, true);
  return image.PixelEquals(Relative(mouseX, x), Relative(mouseY, y), 0);
}

bool Tqo_DXSurItemDB::DrawItemImageHitTest(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, uint16_t item) {
  const ImageSlot& s = images_[TakeImageSlot(item)];
  return ImageHitTest(mouseX, mouseY, x, y, s, s.image);
}

bool Tqo_DXSurItemDB::DrawSmallItemImageHitTest(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                                                uint16_t item) {
  const ImageSlot& s = images_[TakeImageSlot(item)];
  return ImageHitTest(mouseX, mouseY, x, y, s, s.small);
}

void Tqo_DXSurItemDB::DrawItemImageCentred(int32_t x, int32_t y, uint16_t item) {
  const ImageSlot& s = images_[TakeImageSlot(item)];
  // Half of the usual side, 18, is taken off whatever the image's real size: centre (100, 100)
  // draws from (82, 82).
  if (s.loaded) FrameCanvas->PastePicture(x - kIconSide / 2, y - kIconSide / 2, s.image, true);
}

void Tqo_DXSurItemDB::DrawItemImageShadow(int32_t x, int32_t y, uint16_t item, int32_t kind) {
  int32_t slot = FindImageSlot(item);
  // The slot is only looked up, not taken, so an item whose image has not been loaded before gets
  // no shadow. FindImageSlot may answer an empty slot, hence the test for item 0.
  if (slot < 0 || images_[slot].item == 0 || (kind != 1 && kind != 2)) return;
  ImageSlot& s = images_[slot];
  if (!s.loaded) return;
  // A slot holds one shadow, of kind 1 from the full image or kind 2 from the small one; asking
  // for the other kind makes it anew in the same picture.
  if (s.shadowKind != kind) {
    if (!s.shadow) s.shadow = std::make_unique<Tqo_PlainPic>();
    s.shadow->SetUseKey(true);
    s.shadow->SetKeyColor(0);
    // The shadow takes the size of what it is made from (36 × 36 for an image of the usual size).
    const Tqo_PlainPic& from = kind == 1 ? s.image : s.small;
    s.shadow->SetSize(from.width, from.height);
    if (Tqo_PlainPic::MakeHalfShadow(from, *s.shadow)) s.shadowKind = static_cast<uint8_t>(kind);
  }
  if (s.shadowKind == kind) FrameCanvas->PastePicture(x, y, *s.shadow, true);
}
