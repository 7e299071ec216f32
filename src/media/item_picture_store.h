// Tqo_DXSurItemDB, the store of item pictures: 36 × 36 icons in a ring of slots (and, with enough video
// memory, on a sheet surface the display draws from), the 120 × 120 JPEG picture of the item windows, the
// map images with their three-quarter copies and dotted shadows, and the icon that follows the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "media/mem_pictures.h"
#include "platform/rect.h"

class TDXDraw;
class TDirectDrawSurface;
class TIJL_JpgToBmp;
class Tqo_MrgFile;

// Slots of the two rings, set by the stage controller before it makes the store: 1..200 icon slots and
// 1..80 image slots (other counts raise ERangeError when the store is made).
extern int32_t IconSlotCount;
extern int32_t ImageSlotCount;

// Where the game picture lies on the primary surface: the main window fills it. With our display the
// primary surface is the game picture itself, so it stays at (0, 0) without a border.
struct TMainWindowPlacement {
  int32_t left = 0;
  int32_t top = 0;
  bool hasBorder = false;  // windowed display: the picture starts 3 right and 25 down of the window
};
extern TMainWindowPlacement MainWindowPlacement;

struct IconSlot {
  uint16_t item = 0;  // 0: empty
  bool loaded = false;  // the icon was found and read; a slot without one draws nothing
  Tqo_PlainPic icon;
};

struct ImageSlot {
  uint16_t item = 0;  // 0: empty
  bool loaded = false;
  Tqo_PlainPic image;  // 36 × 36 as made; loading gives it the size of its entry
  Tqo_PlainPic small;  // the three-quarter copy, 27 × 27
  uint8_t shadowKind = 0;  // 0 none, 1 made from the image, 2 made from the copy
  std::unique_ptr<Tqo_PlainPic> shadow;
};

class Tqo_DXSurItemDB {
 public:
  // Makes the pictures and surfaces on `display`'s display object; the icon sheet when `withSheet`.
  Tqo_DXSurItemDB(bool withSheet, TDXDraw& display);
  ~Tqo_DXSurItemDB();
  Tqo_DXSurItemDB(const Tqo_DXSurItemDB&) = delete;
  Tqo_DXSurItemDB& operator=(const Tqo_DXSurItemDB&) = delete;

  // Opens items from the full path (closing an earlier one), then add, add2 ... add10.
  void OpenArchives(const std::string& itemsPath);

  // The icon onto the back surface; without a sheet the 0 pixels are always left out.
  void DrawItemIcon(int32_t x, int32_t y, uint16_t item, bool transparent);
  // The icon into DragIconSurface at (0, 0), 0 pixels included (the surface's key hides them).
  void DrawDragIcon(uint16_t item);
  // DragIconSurface's (0, 0, 36, 36), keyed, onto the primary surface at the point plus the placement.
  void DrawDragIconOnScreen(int32_t x, int32_t y);
  // The 120 × 120 picture onto the back surface, decoded only when the item shown changes.
  void DrawItemPicture(int32_t x, int32_t y, uint16_t item);
  // Decodes the item's 120 × 120 picture into the caller's picture (sized 120 × 120); a picture that is
  // missing or cannot be decoded leaves it as it was.
  void LoadItemPicture(uint16_t item, Tqo_PlainPic& picture);
  // The rectangle `part` of a caller's picture onto the back surface with its top-left corner at (x, y),
  // key 0, clipped to the picture and the surface.
  void DrawPicturePartKeyed(int32_t x, int32_t y, const Tqo_MemSur& picture, const TRect& part);
  // The map image onto FrameCanvas at (x, y), keyed; true unless the mouse point lies on one of its opaque
  // pixels.
  bool DrawItemImageHitTest(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, uint16_t item);
  // The same with the three-quarter copy.
  bool DrawSmallItemImageHitTest(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, uint16_t item);
  // The dotted shadow (kind 1 of the image, kind 2 of the copy) onto FrameCanvas at (x, y); nothing while
  // the item's image is not cached.
  void DrawItemImageShadow(int32_t x, int32_t y, uint16_t item, int32_t kind);
  // The image onto FrameCanvas with its centre at (x, y).
  void DrawItemImageCentred(int32_t x, int32_t y, uint16_t item);

  // What the rings hold, for those who watch them.
  uint16_t CurrentPictureItem() const { return currentPictureItem_; }
  int32_t IconRing() const { return iconRing_; }
  int32_t ImageRing() const { return imageRing_; }
  const IconSlot& IconSlotAt(int32_t k) const { return icons_[k]; }
  const ImageSlot& ImageSlotAt(int32_t k) const { return images_[k]; }
  bool HasSheet() const { return sheet_ != nullptr; }
  int32_t PictureDecodes() const { return pictureDecodes_; }

 private:
  static constexpr int32_t kArchiveCount = 11;

  struct EntryRef {
    int32_t entry = -1;
    int32_t archive = 0;
  };
  // The entry of a name in the first archive holding it (add10, add9 ... add2, add, items).
  EntryRef FindItemEntry(std::string_view name) const;
  int32_t FindIconSlot(uint16_t item) const;
  int32_t FindImageSlot(uint16_t item) const;
  void LoadIcon(int32_t slot, uint16_t item);
  void LoadItemImage(int32_t slot, uint16_t item);
  void CopyIconToSheet(int32_t slot);
  // The slot of the item in its ring, taken and loaded when needed.
  int32_t TakeIconSlot(uint16_t item);
  int32_t TakeImageSlot(uint16_t item);
  TRect SheetCell(int32_t slot) const;
  // The item's 120 × 120 picture into `picture`; false when missing or undecodable.
  bool DecodeItemPicture(uint16_t item, Tqo_PlainPic& picture);
  bool ImageHitTest(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, const ImageSlot& slot,
                    const Tqo_PlainPic& image);

  TDXDraw& display_;
  std::array<std::unique_ptr<Tqo_MrgFile>, kArchiveCount> archives_;  // items, add, add2 ... add10
  std::unique_ptr<TIJL_JpgToBmp> jpeg_;
  uint16_t currentPictureItem_ = 0;
  bool pictureValid_ = false;  // the picture surface shows CurrentPictureItem's picture
  int32_t pictureDecodes_ = 0;
  Tqo_PlainPic picture_;
  std::unique_ptr<TDirectDrawSurface> pictureSurface_;
  std::unique_ptr<TDirectDrawSurface> sheet_;
  int32_t iconRing_ = 0;
  int32_t imageRing_ = 0;
  int32_t iconCount_ = 0;
  int32_t imageCount_ = 0;
  std::array<IconSlot, 200> icons_;
  std::array<ImageSlot, 80> images_;
};
