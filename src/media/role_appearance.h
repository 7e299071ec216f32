// Tmainrole, the character appearance renderer: the palettes of the equipment parts, the appearance
// codes of the items, the part archives, the work buffer and the three part caches that every figure
// on the screen is drawn from. One instance, created at the display's first start-up.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"
#include "media/part_entry.h"
#include "media/role_drawing.h"
#include "media/role_part_caches.h"

class Tbrymem8bit;
class TDecodedFrameCache;
class Tqo_MrgFile;

// The palettes of one equipment part on one body model: a six-character code (palette prefix of the
// model and part code, "M1MA01") and a 256-colour RGB565 palette for each of six colour variants.
// In a .pal file a record is 3,079 bytes: length byte, 6 code bytes, then the six palettes.
struct RolePaletteRecord {
  ShortString<6> code = {};
  uint16_t palettes[6][256] = {};
};
constexpr int32_t kRolePaletteFileRecordSize = 3079;
constexpr int32_t kRolePaletteRecords = 561;
constexpr int32_t kColourVariants = 6;

// The palette table from the bytes of the palette files in reading order (files that are absent left
// out). The files lie back to back: a trailing partial record is not counted and the next file's first
// record overwrites it; bytes beyond the table's kRolePaletteRecords records are not read. Fills
// `records` (resized to kRolePaletteRecords, codes in upper case, records beyond the bytes zero) and
// answers the number of whole records. The renderer's loader reads the files and hands their bytes here.
int32_t ReadRolePaletteTable(const std::vector<std::vector<uint8_t>>& files,
                             std::vector<RolePaletteRecord>& records);

// The appearance codes of one item: part code (four characters) and colour variant (two digits),
// such as "MA0101"; empty when the item changes no part of the figure.
struct AppearanceCodePair {
  ShortString<6> female = {};
  ShortString<6> male = {};
};
constexpr int32_t kAppearanceCodeEntries = 65536;
constexpr uint16_t kDefaultGarmentEntry = 65535;  // the default garment "MA0101"

// What an item looks like on a body model.
struct AppearanceCode {
  std::string partCode;       // up to four characters; empty when the item shows nothing
  int32_t colourVariant = 0;  // the number in characters 5 and 6 of the code, 0 without digits
};

class Tmainrole {
 public:
  // Fills the tint planes, makes the 700 × 700 work buffer, loads the palette files, fills the
  // appearance codes from the item table view and opens the part archives below ResourceRoot. A required
  // palette file ("role\girl.pal", "role\boy01.pal", "role\boy02.pal") that cannot be read raises the file
  // error, and so does an archive that cannot be opened or created. The budgets start at 0.
  Tmainrole();
  ~Tmainrole();
  Tmainrole(const Tmainrole&) = delete;
  Tmainrole& operator=(const Tmainrole&) = delete;

  // Fills AppearanceCodes from the item table view (ItemTableView); without "dat\item3.dat" shows "<path> not
  // found!" and fills nothing. Called by the constructor.
  void LoadItemAppearanceCodes();
  // The part code and colour variant of an item on a body model; empty for models that are not player
  // bodies.
  AppearanceCode GetAppearanceCode(uint16_t itemId, int32_t model) const;
  // Stores in equipment slot `slot` the number of the first palette record whose code equals the text
  // exactly, or 0 when none does. ERangeError for a slot outside the array.
  void FindPaletteRecord(int32_t slot, std::string_view paletteCode);
  // The palette of colour variant `variant` of palette record `record`, or nullptr when either number
  // is out of range (the layer is then not drawn).
  const uint16_t* PaletteOf(int32_t record, int32_t variant) const;

  // Sets the three cache budgets and that of the converted frames of memory class 0 to 3
  // (Tqo_GameSet.MemoryClass); any other class leaves them as they are.
  void SetCacheBudgets(int32_t memoryClass);

  // The loaders of the part caches: the slot that holds the part (a hit, or loaded now), or -1 when
  // nothing can be found or the entry breaks its format. A slot stays valid until the next load into
  // the same cache. Directions outside 0 to 7 and poses outside 0 to 255 give -1.
  // kind: 0 the body, 1 the shadow (other kinds give -1).
  int32_t GetBodyPart(int32_t model, int32_t pose, int32_t direction, int32_t kind);
  // Also gives the item's colour variant, whether or not a part is found.
  int32_t GetEquipPart(int32_t model, int32_t pose, int32_t direction, uint16_t itemId,
                       int32_t& colourVariant);
  // action 1 to 6 (others give -1); figure id 0 gives -1 (it marks a free slot).
  int32_t GetFigurePart(int32_t figureId, int32_t action, int32_t direction);

  // Release a slot in use (its block, its bytes from the cache's total); a free slot is left alone.
  // ERangeError for a slot outside the array.
  void FreeBodySlot(int32_t slot);
  void FreeEquipSlot(int32_t slot);
  void FreeFigureSlot(int32_t slot);
  // Bring a cache back within its budget, dropping the parts the cursor would reuse first and keeping
  // the one just loaded (the cursor's); the slots in use stay an unbroken run from slot 0.
  void TrimBodyCache();
  void TrimEquipCache();
  void TrimFigureCache();

  std::vector<BodyPartSlot> BodyCache;      // kBodySlots; the first kBodySlotsInUse are used
  std::vector<EquipPartSlot> EquipCache;    // kEquipCacheSlots; the first kEquipCacheSlotsInUse are used
  std::vector<FigurePartSlot> FigureCache;  // kFigureSlots; the first kFigureSlotsInUse are used
  int32_t BodyCursor = 0;                   // the slot last filled in each cache
  int32_t EquipCursor = 0;
  int32_t FigureCursor = 0;
  PartFrameRecord FrameScratch[kMaxPartFrames] = {};  // the frame table of the entry being loaded
  std::vector<RolePaletteRecord> PaletteRecords;      // kRolePaletteRecords
  std::unique_ptr<Tbrymem8bit> WorkBuffer;
  // Frames already converted by the work buffer, within the budget of the memory class; a part slot
  // released or reloaded drops its frames.
  std::unique_ptr<TDecodedFrameCache> DecodedFrames;
  uint64_t PartLoads = 0;  // loads into the part caches so far: the number of the last one
  std::array<std::unique_ptr<Tqo_MrgFile>, 15> BoyArchives;   // "role\boy01.mrg" … "role\boy15.mrg"
  std::array<std::unique_ptr<Tqo_MrgFile>, 14> GirlArchives;  // "role\girl.mrg", "role\girl02.mrg" …
  std::array<std::unique_ptr<Tqo_MrgFile>, 35> NpcArchives;   // the non-player figure archives
  std::unique_ptr<Tqo_MrgFile> HorseArchive;                  // "role\Horse.mrg"
  // The body archives a missing body figure was logged for (once each, not on every frame).
  std::vector<const Tqo_MrgFile*> MissingBodyLogged;
  int32_t FigureBytes = 0;  // unpacked bytes held by each cache, and each cache's budget
  int32_t FigureBudget = 0;
  int32_t BodyBytes = 0;
  int32_t BodyBudget = 0;
  int32_t EquipBytes = 0;
  int32_t EquipBudget = 0;
  int32_t PaletteRecordCount = 0;
  std::vector<AppearanceCodePair> AppearanceCodes;  // kAppearanceCodeEntries, indexed by item id

 private:
  void LoadPaletteFiles();
  void OpenArchives();
  // The archive of a model for a pose (the riding archive for poses 8 and 9 where the model has one).
  Tqo_MrgFile* ArchiveOf(int32_t model, int32_t pose) const;
};

// The display's first start-up: creates the renderer and sets its budgets by the memory class
// (Tqo_GameSet.MemoryClass). Does nothing when the renderer exists; when creation fails the error is
// raised and no renderer exists. The renderer lives until the program ends.
void CreateMainRole(int32_t memoryClass);
