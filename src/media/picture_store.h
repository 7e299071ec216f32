// Tqo_CachePicDB, the single store of interface pictures: fifteen archives joined into one id space and two
// pictures made at run time, a memory pool of decoded pixels compacted when it runs short, display
// surfaces kept within a video budget, use counters aged once per frame, the head-portrait table and the
// full-screen information pages. Also the hooks through which higher layers feed and follow it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/mem_pictures.h"
#include "platform/pixel_rows.h"
#include "platform/rect.h"

class TDirectDraw;
class TDirectDrawSurface;
class TIJL_JpgToBmp;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class TStream;

// Ids run from 0 to kPictureIdCount - 1; larger ids raise ERangeError, negative ones mean no picture.
constexpr int32_t kPictureIdCount = 4500;

// Pixels of the pool (set by the display set-up before it makes the store): the pool holds
// (PoolPixels + 4) × 2 bytes, of which 2 × PoolPixels are handed out.
extern int32_t PoolPixels;

// The payment-code manager's two QR pictures, each a stream of int32 width, int32 height, int32 byte
// count, then the RGB565 pixels, left at position 0. The manager points these at its streams; null while
// it has none. Read when QrPictureId1 or QrPictureId2 is first drawn (and again after an eviction).
extern std::array<TStream*, 2> QrPictureStreams;

// The verification prompt window's ageing of its glyph surfaces: set by that window while it exists,
// cleared when it is freed. AgeCaches calls it once per frame.
extern void (*PassFormGlyphAgeing)();

// Called with every name FindPictureId looks up, found or not, while set: the demo data writer's
// census of the interface pictures the windows ask for. Null in the program.
extern void (*PictureNameAsked)(std::string_view name);

// Where an id's pixels lie: pool position (-1 while not loaded), byte size, slot number.
struct PictureIdEntry {
  int32_t poolPosition = -1;
  int32_t size = 0;
  int32_t slot = 0;
};

// One loaded picture; slots in use are kept in pool order.
struct PictureSlot {
  std::unique_ptr<TDirectDrawSurface> surface;
  int32_t id = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t counter = 0;
};

// The archives of the store: the fifteen picture archives in id order ("pic\menu.mrg" ... "pic\smap.mrg";
// the 13th and 14th, KComMrg and KComMrg4, hold 8-bit entries), then the two information archives.
struct TPictureArchives {
  static constexpr int32_t kCount = 15;
  std::array<std::unique_ptr<Tqo_MrgFile>, kCount> pictures;
  std::unique_ptr<Tqo_MrgFile> newInfo;
  std::unique_ptr<Tqo_MrgFile> newInfo2;
};
// Opens the store's archive files: the first from `menuPath`, the rest below ResourceRoot ("newinfo2.mrg"
// in pic\ only when the root is a "share" folder).
TPictureArchives OpenPictureArchives(const std::string& menuPath);

class Tqo_CachePicDB {
 public:
  // Opens the archives (OpenPictureArchives) and builds the id space and the head table; too many
  // entries for the ids raise ERangeError. Surfaces are made on `ddraw`.
  Tqo_CachePicDB(const std::string& menuPath, TDirectDraw& ddraw);
  // The same over archives already open, such as archives held in memory; a missing one counts as an
  // archive without entries.
  Tqo_CachePicDB(TPictureArchives archives, TDirectDraw& ddraw);
  ~Tqo_CachePicDB();
  Tqo_CachePicDB(const Tqo_CachePicDB&) = delete;
  Tqo_CachePicDB& operator=(const Tqo_CachePicDB&) = delete;

  // Id of the name (any letter case), -1 when no archive holds it.
  int32_t FindPictureId(std::string_view name) const;
  // Head-portrait id of sex 0..1, set 0..4, number 1..16; other arguments raise ERangeError.
  int32_t GetHeadPictureId(int32_t sex, int32_t set, int32_t number) const;
  // Page id of an information page: its entry in newinfo, else count of newinfo + its entry in the
  // second information archive; -1 when neither holds it.
  int32_t FindNewInfoPageId(std::string_view name) const;
  // Once per frame after every window has drawn: lowers the use counters and frees the page surface of an
  // expired page.
  void AgeCaches();

  // Drawing. A negative id draws nothing; ids of kPictureIdCount and more raise ERangeError. Transparent
  // (use key) leaves out pixels of value 0. Pixels written into display surfaces are RGB555 while
  // IsRgb555Display is set; canvases keep RGB565.
  void DrawPicture(int32_t id, TDirectDrawSurface& target, int32_t x, int32_t y, bool transparent);
  // Draws the rectangle `source` of the picture with its top-left corner at (x, y).
  void DrawPicturePart(int32_t id, TDirectDrawSurface& target, int32_t x, int32_t y, const TRect& source,
                       bool transparent);
  // Stretches `source` of the picture into `dest` (nearest pixel).
  void StretchDrawPicture(int32_t id, TDirectDrawSurface& target, const TRect& dest, const TRect& source,
                          bool transparent);
  void DrawPictureToCanvas(int32_t id, Tqo_MemSur& target, int32_t x, int32_t y, bool useKey);
  void DrawPicturePartToCanvas(int32_t id, Tqo_MemSur& target, int32_t x, int32_t y, const TRect& source,
                               bool useKey);
  // Whether the pixel at (x, y) of a loaded picture is not 0; false outside it, for a negative id and for
  // a picture not loaded. Neither loads nor counts.
  bool IsOpaqueAt(int32_t id, int32_t x, int32_t y) const;
  // The pixel at (x, y) of a loaded picture; 0 where IsOpaqueAt answers false for being outside.
  uint16_t GetPixel(int32_t id, int32_t x, int32_t y) const;
  // The rectangle (0, 0, 36, 36) of the picture, opaque, into DragIconSurface at (0, 0); the cell is
  // cleared first so that no earlier icon shows through.
  void DrawToDragIcon(int32_t id);
  // The 800 × 600 page onto the target at (0, 0); a negative page id draws nothing.
  void DrawNewInfoPage(int32_t pageId, TDirectDrawSurface& target);

  // Set by the display set-up after making the store.
  uint8_t DrawFromMemory = 0;
  int32_t VideoBudget = 0;
  // Bytes of display surfaces made by the store.
  int32_t VideoUsed = 0;
  int32_t QrPictureId1 = 0;
  int32_t QrPictureId2 = 0;

  // The state, for those who watch the budgets.
  int32_t PoolUsed() const { return poolUsed_; }
  int32_t SlotCount() const { return slotCount_; }
  int32_t NewInfoPageId() const { return newInfoPageId_; }
  int32_t NewInfoPageCounter() const { return newInfoPageCounter_; }
  bool HasPageSurface() const { return pageSurface_ != nullptr; }
  // The slot of a loaded id, null when it is not loaded (or the id lies outside 0..kPictureIdCount - 1).
  const PictureSlot* SlotOfId(int32_t id) const;

 private:
  static constexpr int32_t kArchiveCount = TPictureArchives::kCount;
  static constexpr int32_t kPageSurfaceBytes = 800 * 600 * 2;

  void BuildHeadTable();
  // The use step of every draw: loads the id when needed (no room: -1) and raises its counter; the slot.
  int32_t UsePicture(int32_t id, bool forCanvas);
  // Reads the picture into the pool and fills slot SlotCount (the caller raises SlotCount). False when
  // the pool has no room for it: nothing is loaded.
  bool LoadPicture(int32_t id);
  // The loader of the canvas operations: the same as LoadPicture.
  bool LoadPictureForCanvas(int32_t id);
  // Pool position of n bytes, compacting when short; -1 when there is no room.
  int32_t AllocatePool(int32_t n);
  void CompactPool();
  void FreeIdleSurfaces();
  // The slot's surface, made when the budget allows (or regardless without DrawFromMemory); null when
  // the picture is to be drawn from the pool into the target.
  TDirectDrawSurface* SurfaceOf(int32_t slot);
  // The slot of a picture ready to draw (used and non-empty), -1 for nothing to draw.
  int32_t PrepareDraw(int32_t id, bool forCanvas = false);
  PixelPlane PlaneOfSlot(int32_t slot) const;
  const PictureSlot* LoadedSlot(int32_t id) const;

  void BlitToMemory(int32_t id, uint16_t* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pitch,
                    bool transparent);
  void BlitToMemory555(int32_t id, uint16_t* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pitch,
                       bool transparent);
  void BlitPartToMemory(int32_t id, uint16_t* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pitch,
                        const TRect& source, bool transparent);
  void BlitPartToMemory555(int32_t id, uint16_t* dst, int32_t x, int32_t y, int32_t w, int32_t h,
                           int32_t pitch, const TRect& source, bool transparent);
  void StretchBlitToMemory(int32_t id, uint16_t* dst, int32_t w, int32_t h, int32_t pitch, const TRect& dest,
                           const TRect& source, bool transparent);
  void StretchBlitToMemory555(int32_t id, uint16_t* dst, int32_t w, int32_t h, int32_t pitch,
                              const TRect& dest, const TRect& source, bool transparent);
  void StretchBlit(int32_t slot, const PixelPlane& to, const TRect& dest, const TRect& source,
                   bool transparent, bool to555);
  // Draws the picture part from the pool into the locked target (the over-budget path).
  void DrawPartFromMemory(int32_t id, TDirectDrawSurface& target, int32_t x, int32_t y, const TRect* source,
                          bool transparent);

  TDirectDraw& ddraw_;
  std::array<std::array<std::array<int32_t, 16>, 5>, 2> headTable_{};
  std::unique_ptr<TIJL_JpgToBmp> jpeg_;
  std::array<std::unique_ptr<Tqo_MrgFile>, kArchiveCount> archives_;  // in id order
  std::array<int32_t, kArchiveCount> bases_{};
  std::unique_ptr<Tqo_MrgFile> newInfo_;
  std::unique_ptr<Tqo_MrgFile> newInfo2_;
  int32_t total_ = 0;
  std::unique_ptr<Tqo_Mem8bit> decoder8_;
  int32_t poolUsed_ = 0;
  std::vector<uint16_t> pool_;
  int32_t slotCount_ = 0;
  Tqo_PlainPic pageCanvas_;  // sized by the first page decoded into it
  bool pageValid_ = false;   // the canvas holds the decoded page NewInfoPageId
  std::unique_ptr<TDirectDrawSurface> pageSurface_;
  bool pageDue_ = false;  // the page surface waits for the canvas's pixels
  int32_t newInfoPageId_ = -1;
  int32_t newInfoPageCounter_ = 0;
  std::vector<PictureIdEntry> ids_;
  std::vector<PictureSlot> slots_;
};
