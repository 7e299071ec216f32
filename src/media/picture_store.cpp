// The interface picture store: archives and ids, the head table, loading into the pool, compaction,
// display surfaces within the video budget, and the per-frame ageing.
#include "media/picture_store.h"

#include <cstring>
#include <functional>
#include <limits>
#include <utility>  // std::in_range, used by common/errors.h

#include "common/errors.h"
#include "media/display_pixels.h"
#include "media/jpeg_entry.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/display_surfaces.h"
#include "platform/streams.h"

// Turns picture ids into drawable pixels. A draw's use step asks UsePicture for a slot; a picture
// not yet loaded is read by LoadPicture into room found by AllocatePool, which may run CompactPool
// first. SurfaceOf then copies the slot's pixels to a display surface if the budget permits. ids_
// and slots_ point at each other and must change together, and compaction renumbers slots and
// moves pixels, so only ids may be kept across a load. AgeCaches only marks pictures as expired,
// by a counter of -1; their pixels stay usable until the next compaction.
int32_t PoolPixels = 1000000;
std::array<TStream*, 2> QrPictureStreams = {nullptr, nullptr};
void (*PassFormGlyphAgeing)() = nullptr;
void (*PictureNameAsked)(std::string_view name) = nullptr;

namespace {

// The archives in id order; KComMrg and KComMrg4 hold 8-bit entries.
constexpr std::array<const char*, 15> kArchiveNames = {
    "pic\\menu.mrg",    "pic\\menu2.mrg",   "pic\\menu3.mrg",   "pic\\menu4.mrg",    "pic\\menu5.mrg",
    "pic\\menu6.mrg",   "pic\\menu7.mrg",   "pic\\menu8.mrg",   "pic\\menu9.mrg",    "pic\\menu10.mrg",
    "pic\\rtmenu1.mrg", "pic\\rtmenu2.mrg", "pic\\KComMrg.mrg", "pic\\KComMrg4.mrg", "pic\\smap.mrg"};
constexpr int32_t kFirst8bit = 12, kLast8bit = 13, kSmap = 14;
// Names are looked up in this order: menu7 before menu6.
constexpr std::array<int32_t, 15> kSearchOrder = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14};

// A header of width, height and byte count: sound when the pixels fit the byte count and the bytes that
// remain. The pixel bytes, or -1.
int32_t PixelBytesOf(int32_t w, int32_t h, int32_t byteCount, int64_t remaining) {
  // A byte count above the pixels' need is accepted: 10 × 10 with 240 bytes stated and 300
  // remaining gives 200.
  if (w < 0 || h < 0 || byteCount < 0 || byteCount > remaining) return -1;
  // Multiplied in 64 bits, because two large header values would overflow int32_t. The result is
  // known to fit again once it is no greater than byteCount.
  int64_t px = int64_t{w} * h * 2;
  if (px > byteCount) return -1;
  return static_cast<int32_t>(px);
}

// An archive without entries, in memory: a header of two zero counts.
std::unique_ptr<Tqo_MrgFile> EmptyArchive() {
  return std::make_unique<Tqo_MrgFile>("(empty)", std::vector<uint8_t>(8, 0));
}

// Restores a stream's position to 0 when the read is done, however it ends.
struct RewindAtEnd {
  TStream& stream;
  ~RewindAtEnd() { stream.SetPosition(0); }
};

}  // namespace

TPictureArchives OpenPictureArchives(const std::string& menuPath) {
  TPictureArchives archives;
  archives.pictures[0] = std::make_unique<Tqo_MrgFile>(menuPath);
  for (int32_t a = 1; a < TPictureArchives::kCount; ++a) {
    archives.pictures[a] = std::make_unique<Tqo_MrgFile>(kArchiveNames[a]);
  }
  archives.newInfo = std::make_unique<Tqo_MrgFile>("pic\\newinfo.mrg");
  const bool shared = ResourceRoot.find("share") != std::string::npos;
  archives.newInfo2 = std::make_unique<Tqo_MrgFile>(shared ? "pic\\newinfo2.mrg" : "newinfo2.mrg");
  return archives;
}

Tqo_CachePicDB::Tqo_CachePicDB(const std::string& menuPath, TDirectDraw& ddraw)
    : Tqo_CachePicDB(OpenPictureArchives(menuPath), ddraw) {}

Tqo_CachePicDB::Tqo_CachePicDB(TPictureArchives archives, TDirectDraw& ddraw)
    : ddraw_(ddraw), ids_(kPictureIdCount), slots_(kPictureIdCount) {
  // The upper bound keeps the capacity in bytes, twice PoolPixels, within int32_t. PoolPixels is
  // read only here, so a later change needs a new store.
  CheckRange(PoolPixels, 0, std::numeric_limits<int32_t>::max() / 2 - 4);
  pool_.assign(static_cast<size_t>(PoolPixels) + 4, 0);
  archives_ = std::move(archives.pictures);
  newInfo_ = std::move(archives.newInfo);
  newInfo2_ = std::move(archives.newInfo2);
  // Missing archives become empty ones, so that the code below and the lookups can use every
  // pointer without a null test.
  for (std::unique_ptr<Tqo_MrgFile>* archive : {&newInfo_, &newInfo2_}) {
    if (!*archive) *archive = EmptyArchive();
  }
  for (std::unique_ptr<Tqo_MrgFile>& archive : archives_) {
    if (!archive) archive = EmptyArchive();
  }
  jpeg_ = std::make_unique<TIJL_JpgToBmp>();
  decoder8_ = std::make_unique<Tqo_Mem8bit>();

  // Every id of an archive's range, and the two run-time ids, must lie below kPictureIdCount.
  int32_t base = 0;
  for (int32_t a = 0; a < kArchiveCount; ++a) {
    // With 300 entries in the first archive and 200 in the second, the bases are 0, 300 and 500,
    // and id 310 is entry 10 of the second.
    bases_[a] = base;
    base = CheckedAdd(base, archives_[a]->EntryCount());
    if (base > kPictureIdCount) throw ERangeError();
  }
  total_ = base;
  // With 4000 entries the archives own ids 0 to 3999 and the run-time pictures take 4001 and 4002.
  // The range check therefore allows at most 4497 entries.
  QrPictureId1 = CheckedAdd(total_, 1);
  QrPictureId2 = CheckedAdd(total_, 2);
  CheckRange(QrPictureId2, 0, kPictureIdCount - 1);
  // Needs the finished bases_, since the table stores ids and not entry numbers.
  BuildHeadTable();
}

Tqo_CachePicDB::~Tqo_CachePicDB() = default;

int32_t Tqo_CachePicDB::FindPictureId(std::string_view name) const {
  if (PictureNameAsked != nullptr) PictureNameAsked(name);
  // The first archive holding the name wins, so the search order matters only for names held
  // twice. The id still comes from the archive's place in the id order.
  for (int32_t a : kSearchOrder) {
    int32_t entry = archives_[a]->IndexOfName(name);
    if (entry >= 0) return bases_[a] + entry;
  }
  return -1;
}

int32_t Tqo_CachePicDB::GetHeadPictureId(int32_t sex, int32_t set, int32_t number) const {
  CheckRange(sex, 0, 1);
  CheckRange(set, 0, 4);
  CheckRange(number, 1, 16);
  return headTable_[sex][set][number - 1];
}

int32_t Tqo_CachePicDB::FindNewInfoPageId(std::string_view name) const {
  int32_t entry = newInfo_->IndexOfName(name);
  if (entry >= 0) return entry;
  entry = newInfo2_->IndexOfName(name);
  // With 50 entries in the first archive, entry 3 of the second becomes page 53.
  if (entry >= 0) return newInfo_->EntryCount() + entry;
  return -1;
}

void Tqo_CachePicDB::BuildHeadTable() {
  static constexpr std::array<const char*, 5> kSetTexts = {"00", "10", "20", "30", ""};
  // Set 4 takes fixed names, by number 1..4; numbers 5..16 are "Nhb0" or "Nhg0" and the number.
  static constexpr std::array<std::array<const char*, 2>, 4> kSet4Names = {
      {{"hbd40", "hgd6"}, {"hgd4001", "hgd6001"}, {"hbd50", "hgd7"}, {"hbd5001", "hgd7001"}}};
  for (int32_t s = 0; s < 2; ++s) {
    for (int32_t g = 0; g < 5; ++g) {
      for (int32_t n = 1; n <= 16; ++n) {
        int32_t& id = headTable_[s][g][n - 1];
        if (g == 4) {
          // Sex 1 with number 2 gives "hgd6001"; sex 0 with number 16 gives "Nhb016". These names
          // are searched in every archive and reported to PictureNameAsked, unlike those of sets 0
          // to 3.
          std::string name = n <= 4 ? kSet4Names[n - 1][s] : (s == 0 ? "Nhb0" : "Nhg0") + std::to_string(n);
          id = FindPictureId(name);
          continue;
        }
        // Set 1, sex 0, number 3 gives "hbd103". Numbers 6 to 16 add no digit, so they all share
        // the id of "hbd10".
        std::string name =
            std::string(s == 0 ? "hbd" : "hgd") + kSetTexts[g] + (n <= 5 ? std::to_string(n) : "");
        // Only menu and menu2 are asked.
        int32_t entry = archives_[0]->IndexOfName(name);
        if (entry < 0) {
          entry = archives_[1]->IndexOfName(name);
          if (entry >= 0) entry += bases_[1];
        }
        id = entry;
      }
    }
  }
}

const PictureSlot* Tqo_CachePicDB::LoadedSlot(int32_t id) const {
  if (id < 0 || id >= kPictureIdCount || ids_[id].poolPosition < 0) return nullptr;
  return &slots_[ids_[id].slot];
}

const PictureSlot* Tqo_CachePicDB::SlotOfId(int32_t id) const {
  return LoadedSlot(id);
}

PixelPlane Tqo_CachePicDB::PlaneOfSlot(int32_t slot) const {
  const PictureSlot& s = slots_[slot];
  // Pool positions count bytes and the pool holds 16-bit pixels, hence the halving. Positions are
  // always even because every stored size is a multiple of 2.
  auto* first = const_cast<uint16_t*>(pool_.data()) + ids_[s.id].poolPosition / 2;
  return PixelPlane{first, s.width, s.height, s.width * 2};
}

// The id must already lie within 0..kPictureIdCount - 1, as it indexes ids_ unchecked.
int32_t Tqo_CachePicDB::UsePicture(int32_t id, bool forCanvas) {
  PictureIdEntry& e = ids_[id];
  if (e.poolPosition < 0) {
    if (!(forCanvas ? LoadPictureForCanvas(id) : LoadPicture(id))) return -1;
    // LoadPicture has filled the slot at slotCount_, as it stands after any compaction. Raising
    // the count here is what makes that slot part of the store.
    return slotCount_++;
  }
  int32_t& counter = slots_[e.slot].counter;
  // A picture used once a frame swings between 2 and 1. After its last use at 2, three ageings
  // bring it to -1. Several uses a frame add up, so such a picture outlives its last use by more
  // frames.
  if (counter <= 0) {
    counter = 2;
  } else if (counter < std::numeric_limits<int32_t>::max()) {
    ++counter;  // held at the top of the range
  }
  return e.slot;
}

bool Tqo_CachePicDB::LoadPictureForCanvas(int32_t id) {
  // The canvas operations decode the 8-bit entries as the surface operations do.
  return LoadPicture(id);
}

bool Tqo_CachePicDB::LoadPicture(int32_t id) {
  int32_t w = 0, h = 0, px = 0;
  // Fills `px` bytes of the pool at the given byte position.
  std::function<void(uint8_t*)> fill = [](uint8_t*) {};
  std::unique_ptr<RewindAtEnd> rewind;

  if (id == QrPictureId1 || id == QrPictureId2) {
    TStream* stream = QrPictureStreams[id == QrPictureId1 ? 0 : 1];
    if (stream != nullptr) {
      // Held by pointer because the rewind must wait for the fill near the end of the method,
      // outside this block. The temporary rewinds too as it dies here, which is harmless before
      // the read starts.
      rewind = std::make_unique<RewindAtEnd>(RewindAtEnd{*stream});
      stream->SetPosition(0);
      if (stream->Remaining() >= 12) {
        int32_t header[3];
        stream->ReadBuffer(header, sizeof header);
        px = PixelBytesOf(header[0], header[1], header[2], stream->Remaining());
        if (px >= 0) {
          w = header[0];
          h = header[1];
          // The read is put off until the pool position is known. Until then nothing may move the
          // stream, which now stands just behind the header.
          fill = [stream, &px](uint8_t* to) { stream->ReadBuffer(to, static_cast<size_t>(px)); };
        }
      }
    }
  } else {
    // Walks down from the last archive to the first whose base is not above the id. With bases 0,
    // 300, 300 the id 300 finds the third archive, so the empty second one is passed over.
    int32_t a = kSmap;
    while (a > 0 && id < bases_[a]) --a;
    Tqo_MrgFile& archive = *archives_[a];
    int32_t entry = id - bases_[a];
    if (a >= kFirst8bit && a <= kLast8bit) {
      archive.SeekEntry(entry, 0);
      try {
        decoder8_->LoadFromArchive(archive, entry);
      } catch (const EIntOverflow&) {
        // A size beyond every buffer: the decoder is empty, the picture loads as nothing.
      }
      int64_t bytes = int64_t{decoder8_->width} * decoder8_->height * 2;
      if (decoder8_->pixels != nullptr && bytes <= std::numeric_limits<int32_t>::max()) {
        w = decoder8_->width;
        h = decoder8_->height;
        px = static_cast<int32_t>(bytes);
        fill = [this, &px](uint8_t* to) { std::memcpy(to, decoder8_->pixels, static_cast<size_t>(px)); };
      }
    } else if (archive.EntrySize(entry) >= 12) {
      int32_t header[3];
      // ReadAt sets the position within the entry and each ReadNext goes on from there, up to the
      // pixels read by the fill, so the order of these calls matters.
      archive.ReadAt(entry, &header[0], 4, 0);
      archive.ReadNext(entry, &header[1], 4);
      archive.ReadNext(entry, &header[2], 4);
      px = PixelBytesOf(header[0], header[1], header[2], int64_t{archive.EntrySize(entry)} - 12);
      if (px >= 0) {
        w = header[0];
        h = header[1];
        fill = [&archive, entry, &px](uint8_t* to) { archive.ReadNext(entry, to, px); };
      }
    }
  }
  // The empty picture still takes a slot, so an unusable entry is not read again at every draw
  // while it stays loaded.
  if (px < 0 || w == 0 || h == 0) w = h = px = 0;  // read nothing: a picture of 0 × 0

  // Must precede any use of slotCount_ or poolUsed_ below, as compaction lowers both.
  int32_t position = AllocatePool(px);
  if (position < 0) return false;
  if (px > 0) fill(reinterpret_cast<uint8_t*>(pool_.data()) + position);

  PictureSlot& slot = slots_[slotCount_];
  slot.surface.reset();
  slot.id = id;
  slot.width = w;
  slot.height = h;
  slot.counter = 2;
  ids_[id] = PictureIdEntry{position, px, slotCount_};
  poolUsed_ += px;
  return true;
}

int32_t Tqo_CachePicDB::AllocatePool(int32_t n) {
  const int32_t capacity = static_cast<int32_t>(pool_.size() - 4) * 2;
  // Compared by subtraction so that the sum cannot overflow. With capacity 2,000,000, 1,900,000
  // used and 200,000 wanted, compaction must free at least 100,000 bytes. The room is not
  // reserved: LoadPicture raises poolUsed_ after the fill.
  if (n > capacity - poolUsed_) CompactPool();
  if (n > capacity - poolUsed_) return -1;
  return poolUsed_;
}

void Tqo_CachePicDB::CompactPool() {
  auto* bytes = reinterpret_cast<uint8_t*>(pool_.data());
  int32_t hole = 0, target = -1, used = 0, live = 0;
  const int32_t count = slotCount_;
  for (int32_t k = 0; k < count; ++k) {
    PictureSlot& s = slots_[k];
    PictureIdEntry& e = ids_[s.id];
    // Only expired pictures leave; a counter of 0 still protects the pixels.
    if (s.counter == -1) {
      if (s.surface) {
        s.surface.reset();
        VideoUsed = CheckedSub(VideoUsed, s.width * s.height * 2);
      }
      e.poolPosition = -1;
      hole += e.size;
      if (target < 0) target = k;
      continue;
    }
    used += e.size;
    ++live;
    if (target < 0) continue;
    if (hole > 0) {
      // Source and target overlap when the hole is smaller than the picture, hence memmove. With
      // sizes 100, 40 (expired) and 60, the third picture moves from 140 to 100 and from slot 2 to
      // slot 1.
      std::memmove(bytes + e.poolPosition - hole, bytes + e.poolPosition, static_cast<size_t>(e.size));
      e.poolPosition -= hole;
    }
    slots_[target] = std::move(s);
    e.slot = target++;
  }
  // Records behind the live ones hold nothing of the pictures that left.
  for (int32_t k = live; k < count; ++k) slots_[k] = PictureSlot{};
  slotCount_ = live;
  poolUsed_ = used;
}

void Tqo_CachePicDB::FreeIdleSurfaces() {
  for (int32_t k = 0; k < slotCount_; ++k) {
    PictureSlot& s = slots_[k];
    // Surfaces go one ageing earlier than pixels, at 0 instead of -1, since they can be made again
    // from the pool.
    if (s.surface && s.counter <= 0) {
      s.surface.reset();
      VideoUsed = CheckedSub(VideoUsed, s.width * s.height * 2);
    }
  }
  if (pageSurface_ && newInfoPageCounter_ <= 0) {
    pageSurface_.reset();
    VideoUsed = CheckedSub(VideoUsed, kPageSurfaceBytes);
  }
}

TDirectDrawSurface* Tqo_CachePicDB::SurfaceOf(int32_t slot) {
  PictureSlot& s = slots_[slot];
  if (s.surface) return s.surface.get();
  const int32_t bytes = s.width * s.height * 2;
  // With a budget of 430,080 and 400,000 used, a 200 × 100 picture needs 40,000 bytes and is over.
  if (CheckedAdd(bytes, VideoUsed) > VideoBudget) {
    if (DrawFromMemory) return nullptr;
    FreeIdleSurfaces();  // the surface is made even when this frees too little
  }
  auto surface = std::make_unique<TDirectDrawSurface>(ddraw_);
  surface->SetSize(s.width, s.height);
  surface->SetTransparentColor(0);
  PixelPlane from = PlaneOfSlot(slot);
  WritePixelsToSurface(*surface, from, TRect{0, 0, from.width, from.height}, 0, 0, false);
  // Counted with the same product that is subtracted when the surface is freed; the two must stay
  // equal or VideoUsed drifts.
  VideoUsed = CheckedAdd(VideoUsed, bytes);
  s.surface = std::move(surface);
  return s.surface.get();
}

void Tqo_CachePicDB::AgeCaches() {
  for (int32_t k = 0; k < slotCount_; ++k) {
    PictureSlot& s = slots_[k];
    // Stops at -1, the mark CompactPool looks for. The picture's surface stays until a compaction
    // or FreeIdleSurfaces takes it.
    if (ids_[s.id].poolPosition >= 0 && s.counter > -1) --s.counter;
  }
  if (newInfoPageId_ != -1 && newInfoPageCounter_ > -1) --newInfoPageCounter_;
  if (pageSurface_ && newInfoPageCounter_ == -1) {
    pageSurface_.reset();
    VideoUsed = CheckedSub(VideoUsed, kPageSurfaceBytes);
  }
  if (PassFormGlyphAgeing != nullptr) PassFormGlyphAgeing();
}
