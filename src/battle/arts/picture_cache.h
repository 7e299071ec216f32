// Tqo_CachePictures, the bounded cache of decoded martial-arts pictures (300 slots, a byte budget by the
// player's memory class, the least recently used picture going first), its request record, and
// LastCharIndex, the text routine the battle resource loaders cut base names with.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

class Tqo_Mem8bit;
class Tqo_MrgFile;

// How a caller asks for a picture: the key names the picture (equal keys mean the same picture), the
// archive and entry are read only on a miss, and the cache writes the slot where it last found or stored
// the picture into the hint (0 before the first request). The caller keeps the record between requests.
struct PictureRequest {
  int32_t key = 0;
  Tqo_MrgFile* archive = nullptr;
  int32_t entry = 0;
  int32_t slotHint = 0;
};

class Tqo_CachePictures {
 public:
  static constexpr int32_t kSlots = 300;

  Tqo_CachePictures();
  ~Tqo_CachePictures();
  Tqo_CachePictures(const Tqo_CachePictures&) = delete;
  Tqo_CachePictures& operator=(const Tqo_CachePictures&) = delete;

  // The decoded picture of the request, now the most recently used; nullptr when the budget could not
  // keep it or the entry decoded to nothing. The cache owns the picture: draw it at once, keep no
  // reference beyond the frame.
  Tqo_Mem8bit* GetPicture(PictureRequest& request);
  // Stores the byte budget (negative counts as 0) and frees pictures down to it.
  void SetCapacity(int64_t bytes);
  // Frees every picture; the cache is as made.
  void Clear();

  int64_t Capacity() const { return capacity_; }
  int64_t Used() const { return used_; }
  int32_t Newest() const { return newest_; }
  int32_t Oldest() const { return oldest_; }
  // The key and size of slot 1..300 (0 for a free slot or another number).
  int32_t SlotKey(int32_t slot) const;
  int64_t SlotSize(int32_t slot) const;

 private:
  struct Slot {
    int32_t newer = 0;  // next more recently used slot, 0 for the newest
    int32_t older = 0;  // next less recently used slot, 0 for the oldest
    std::unique_ptr<Tqo_Mem8bit> picture;
    int64_t size = 0;  // width × 2 × height of the decoded picture
    int32_t key = 0;
  };

  void MoveToFront(int32_t h);
  void LinkAsNewest(int32_t h);
  // Decodes the request's entry into slot h, counts its size and fits the budget; the slot's picture
  // after that (nullptr when the budget freed it or nothing was decoded).
  Tqo_Mem8bit* Fill(int32_t h, PictureRequest& request);
  void EvictToCapacity();

  std::array<Slot, kSlots + 1> slots_;  // slot 0 is "none"
  int64_t capacity_ = 0;
  int64_t used_ = 0;
  int32_t newest_ = 0;
  int32_t oldest_ = 0;
  bool evictionFaultLogged_ = false;
};

// The byte budget of the picture cache for a memory class (Tqo_GameSet.MemoryClass): 8, 10, 16 and
// 30 MiB for classes 0 to 3; 0 for any other class, so that nothing is kept.
int64_t PictureCacheCapacityOf(int32_t memoryClass);

// The single cache, made once when the display is first initialised (MainWindowHooks.createPictureCache)
// and kept until the program ends; nullptr before.
extern Tqo_CachePictures* qo_CachePictures;
// Makes the cache when it does not exist yet and gives it the budget.
void CreatePictureCache(int64_t capacity);

// The 1-based position of the last occurrence of `character` (its first byte) in `text`, 0 when absent.
int32_t LastCharIndex(std::string_view character, std::string_view text);
