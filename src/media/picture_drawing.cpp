// The drawing operations of the interface picture store: onto display surfaces (from the picture's own
// surface, or straight from the pool when over the video budget), onto 16-bit canvases, hit tests, the
// dragged icon and the full-screen information pages.
#include "media/picture_store.h"

#include <limits>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/display_pixels.h"
#include "media/jpeg_pictures.h"
#include "media/mrg_file.h"
#include "platform/display_surfaces.h"

namespace {

// The plane holds the picture's own pixel pointer and copies nothing, so writes through it land in
// the picture, and it must not be used after those pixels are freed or replaced.
PixelPlane PlaneOf(const Tqo_MemSur& p) {
  return PixelPlane{p.pixels, p.width, p.height, p.pitch};
}

}  // namespace

// Turns an id into a slot that can be drawn, or -1 for "draw nothing". A negative id is an allowed
// "no picture" and has to be caught before CheckRange, which would raise for it; an id of
// kPictureIdCount or more does raise. Slots of zero width or height also give -1.
int32_t Tqo_CachePicDB::PrepareDraw(int32_t id, bool forCanvas) {
  if (id < 0) return -1;
  CheckRange(id, 0, kPictureIdCount - 1);
  int32_t slot = UsePicture(id, forCanvas);
  if (slot < 0 || slots_[slot].width == 0 || slots_[slot].height == 0) return -1;
  return slot;
}

// Reads ids_[id].slot without any check, so the picture must already be in a slot; the draw
// methods here get that from PrepareDraw. w, h and pitch describe the destination memory, not the
// picture.
void Tqo_CachePicDB::BlitToMemory(int32_t id, uint16_t* dst, int32_t x, int32_t y, int32_t w, int32_t h,
                                  int32_t pitch, bool transparent) {
  const PictureSlot& s = slots_[ids_[id].slot];
  BlitPartToMemory(id, dst, x, y, w, h, pitch, TRect{0, 0, s.width, s.height}, transparent);
}

void Tqo_CachePicDB::BlitToMemory555(int32_t id, uint16_t* dst, int32_t x, int32_t y, int32_t w, int32_t h,
                                     int32_t pitch, bool transparent) {
  const PictureSlot& s = slots_[ids_[id].slot];
  BlitPartToMemory555(id, dst, x, y, w, h, pitch, TRect{0, 0, s.width, s.height}, transparent);
}

void Tqo_CachePicDB::BlitPartToMemory(int32_t id, uint16_t* dst, int32_t x, int32_t y, int32_t w, int32_t h,
                                      int32_t pitch, const TRect& source, bool transparent) {
  BlitPlaneRect(PlaneOfSlot(ids_[id].slot), source, PixelPlane{dst, w, h, pitch}, x, y, transparent, false);
}

void Tqo_CachePicDB::BlitPartToMemory555(int32_t id, uint16_t* dst, int32_t x, int32_t y, int32_t w,
                                         int32_t h, int32_t pitch, const TRect& source, bool transparent) {
  BlitPlaneRect(PlaneOfSlot(ids_[id].slot), source, PixelPlane{dst, w, h, pitch}, x, y, transparent, true);
}

void Tqo_CachePicDB::StretchBlitToMemory(int32_t id, uint16_t* dst, int32_t w, int32_t h, int32_t pitch,
                                         const TRect& dest, const TRect& source, bool transparent) {
  StretchBlit(ids_[id].slot, PixelPlane{dst, w, h, pitch}, dest, source, transparent, false);
}

void Tqo_CachePicDB::StretchBlitToMemory555(int32_t id, uint16_t* dst, int32_t w, int32_t h, int32_t pitch,
                                            const TRect& dest, const TRect& source, bool transparent) {
  StretchBlit(ids_[id].slot, PixelPlane{dst, w, h, pitch}, dest, source, transparent, true);
}

// Scales by walking the destination and fetching one source pixel for each. Clipping limits which
// columns and rows are visited, while the ratio still comes from the full rectangles, so a partly
// hidden picture keeps its scale. With dest from -10 to 90 and a source 50 wide starting at 20,
// the first visible column is i = 10 and reads source column 10 × 50 / 100 + 20 = 25.
void Tqo_CachePicDB::StretchBlit(int32_t slot, const PixelPlane& to, const TRect& dest, const TRect& source,
                                 bool transparent, bool to555) {
  // 64-bit, so that neither the differences of extreme coordinates nor the products i × qw and j ×
  // qh overflow.
  const int64_t dw = int64_t{dest.Right} - dest.Left, dh = int64_t{dest.Bottom} - dest.Top;
  const int64_t qw = int64_t{source.Right} - source.Left, qh = int64_t{source.Bottom} - source.Top;
  // Empty or reversed rectangles draw nothing; this also keeps dw and dh from being zero in the
  // divisions below.
  if (dw <= 0 || dh <= 0 || qw <= 0 || qh <= 0) return;
  TRect c = IntersectRect(dest, TRect{0, 0, to.width, to.height});
  if (c.IsEmpty()) return;
  const PixelPlane from = PlaneOfSlot(slot);
  // Nearest pixel: column i of the destination reads source column i × qw / dw of the rectangle.
  for (int64_t i = int64_t{c.Left} - dest.Left; i < int64_t{c.Right} - dest.Left; ++i) {
    const int64_t sx = i * qw / dw + source.Left;
    // The source rectangle may reach beyond the picture; destination pixels that would read from
    // there keep their old value.
    if (sx < 0 || sx >= from.width) continue;
    for (int64_t j = int64_t{c.Top} - dest.Top; j < int64_t{c.Bottom} - dest.Top; ++j) {
      const int64_t sy = j * qh / dh + source.Top;
      if (sy < 0 || sy >= from.height) continue;
      uint16_t p = from.Row(static_cast<int32_t>(sy))[sx];
      // The key is tested on the stored 565 value, before any conversion, so only a stored 0 is
      // skipped.
      if (transparent && p == 0) continue;
      to.Row(static_cast<int32_t>(dest.Top + j))[dest.Left + i] = to555 ? Rgb565To555(p) : p;
    }
  }
}

// The path for pictures without a surface of their own: writes into the locked target in the
// display's pixel format. A null `source` means the whole picture. When the lock fails nothing is
// drawn and there is nothing to unlock.
void Tqo_CachePicDB::DrawPartFromMemory(int32_t id, TDirectDrawSurface& target, int32_t x, int32_t y,
                                        const TRect* source, bool transparent) {
  TSurfaceDesc d;
  if (!target.Lock(d)) return;
  if (source == nullptr) {
    auto blit = IsRgb555Display ? &Tqo_CachePicDB::BlitToMemory555 : &Tqo_CachePicDB::BlitToMemory;
    (this->*blit)(id, d.pixels, x, y, d.width, d.height, d.pitch, transparent);
  } else if (IsRgb555Display) {
    BlitPartToMemory555(id, d.pixels, x, y, d.width, d.height, d.pitch, *source, transparent);
  } else {
    BlitPartToMemory(id, d.pixels, x, y, d.width, d.height, d.pitch, *source, transparent);
  }
  target.Unlock();
}

void Tqo_CachePicDB::DrawPicture(int32_t id, TDirectDrawSurface& target, int32_t x, int32_t y, bool transparent) {
  int32_t slot = PrepareDraw(id);
  if (slot < 0) return;
  if (TDirectDrawSurface* surface = SurfaceOf(slot)) {
    target.Draw(x, y, *surface, transparent);
  } else {
    DrawPartFromMemory(id, target, x, y, nullptr, transparent);
  }
}

void Tqo_CachePicDB::DrawPicturePart(int32_t id, TDirectDrawSurface& target, int32_t x, int32_t y,
                                     const TRect& source, bool transparent) {
  int32_t slot = PrepareDraw(id);
  if (slot < 0) return;
  if (TDirectDrawSurface* surface = SurfaceOf(slot)) {
    target.Draw(x, y, source, *surface, transparent);
  } else {
    DrawPartFromMemory(id, target, x, y, &source, transparent);
  }
}

void Tqo_CachePicDB::StretchDrawPicture(int32_t id, TDirectDrawSurface& target, const TRect& dest,
                                        const TRect& source, bool transparent) {
  int32_t slot = PrepareDraw(id);
  if (slot < 0) return;
  if (TDirectDrawSurface* surface = SurfaceOf(slot)) {
    target.StretchDraw(dest, source, *surface, transparent);
    return;
  }
  TSurfaceDesc d;
  if (!target.Lock(d)) return;
  if (IsRgb555Display) {
    StretchBlitToMemory555(id, d.pixels, d.width, d.height, d.pitch, dest, source, transparent);
  } else {
    StretchBlitToMemory(id, d.pixels, d.width, d.height, d.pitch, dest, source, transparent);
  }
  target.Unlock();
}

void Tqo_CachePicDB::DrawPictureToCanvas(int32_t id, Tqo_MemSur& target, int32_t x, int32_t y, bool useKey) {
  // Canvases are written from the slot's memory pixels, never from its surface, and PrepareDraw is
  // told so.
  int32_t slot = PrepareDraw(id, true);
  if (slot < 0) return;
  const PictureSlot& s = slots_[slot];
  BlitPlaneRect(PlaneOfSlot(slot), TRect{0, 0, s.width, s.height}, PlaneOf(target), x, y, useKey, false);
}

void Tqo_CachePicDB::DrawPicturePartToCanvas(int32_t id, Tqo_MemSur& target, int32_t x, int32_t y,
                                             const TRect& source, bool useKey) {
  int32_t slot = PrepareDraw(id, true);
  if (slot < 0) return;
  BlitPlaneRect(PlaneOfSlot(slot), source, PlaneOf(target), x, y, useKey, false);
}

bool Tqo_CachePicDB::IsOpaqueAt(int32_t id, int32_t x, int32_t y) const {
  return GetPixel(id, x, y) != 0;
}

// Looks only at a picture that is already loaded and never loads one. 0 stands for a negative id,
// an unloaded picture and a point outside as well as for a stored 0, so IsOpaqueAt answers false
// for all of them.
uint16_t Tqo_CachePicDB::GetPixel(int32_t id, int32_t x, int32_t y) const {
  if (id < 0) return 0;
  CheckRange(id, 0, kPictureIdCount - 1);
  const PictureSlot* s = LoadedSlot(id);
  if (s == nullptr || x < 0 || y < 0 || x >= s->width || y >= s->height) return 0;
  return PlaneOfSlot(ids_[id].slot).Row(y)[x];
}

void Tqo_CachePicDB::DrawToDragIcon(int32_t id) {
  // Tested before the surface, so an id that is too large raises even while there is no drag icon
  // surface. A negative id passes and just leaves the cell cleared, as DrawPicturePart then draws
  // nothing.
  if (id >= kPictureIdCount) throw ERangeError();
  if (DragIconSurface == nullptr) return;
  const TRect cell{0, 0, 36, 36};
  ClearSurfaceRect(*DragIconSurface, cell);
  DrawPicturePart(id, *DragIconSurface, 0, 0, cell, false);
}

void Tqo_CachePicDB::DrawNewInfoPage(int32_t pageId, TDirectDrawSurface& target) {
  if (pageId < 0) return;
  if (pageId != newInfoPageId_) {
    const int32_t firstCount = newInfo_->EntryCount();
    // Page ids run on from the first archive into the second: with 10 entries in the first, page
    // 12 is entry 2 of the second.
    Tqo_MrgFile& archive = pageId < firstCount ? *newInfo_ : *newInfo2_;
    const int32_t entry = pageId < firstCount ? pageId : pageId - firstCount;
    pageValid_ = DecodeJpegPicture(*jpeg_, archive, entry, 800, 600, pageCanvas_);
    // Remembered even when decoding failed, so a bad page is not decoded again on every draw.
    newInfoPageId_ = pageId;
    newInfoPageCounter_ = 2;
    pageDue_ = true;
  } else if (newInfoPageCounter_ <= 0) {
    newInfoPageCounter_ = 2;
  } else if (newInfoPageCounter_ < std::numeric_limits<int32_t>::max()) {
    ++newInfoPageCounter_;
  }
  if (!pageValid_) return;  // a page that could not be decoded shows nothing
  const PixelPlane canvas = PlaneOf(pageCanvas_);
  const TRect whole{0, 0, 800, 600};
  // This path leaves pageDue_ as it is, so a page surface used later still receives the new page.
  if (DrawFromMemory) {
    WritePixelsToSurface(target, canvas, whole, 0, 0, false);
    return;
  }
  if (!pageSurface_) {
    if (CheckedAdd(VideoUsed, kPageSurfaceBytes) > VideoBudget) FreeIdleSurfaces();
    // Held locally until it is sized: if SetSize throws, pageSurface_ stays empty, VideoUsed is
    // not raised and the next draw tries again.
    auto surface = std::make_unique<TDirectDrawSurface>(ddraw_);
    surface->SetSize(800, 600);
    pageSurface_ = std::move(surface);
    VideoUsed = CheckedAdd(VideoUsed, kPageSurfaceBytes);
    // A new surface holds no page yet, so it must be filled even when the page id has not changed.
    pageDue_ = true;
  }
  if (pageDue_) {
    WritePixelsToSurface(*pageSurface_, canvas, whole, 0, 0, false);
    pageDue_ = false;
  }
  target.Draw(0, 0, *pageSurface_, false);
}
