// The renderer's three part caches: lookup by key, loading a part's direction into the slot at the
// cursor, releasing slots, and trimming a cache back within its byte budget.
#include "media/role_part_caches.h"

#include <algorithm>
#include <array>

#include "common/errors.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/decoded_frame_cache.h"
#include "media/mrg_file.h"
#include "media/role_appearance.h"
#include "media/role_models.h"

namespace {

// The non-player archives (indexes into NpcArchives) in the order they are searched for an entry.
constexpr auto kNpcSearchOrder =
    std::to_array<int8_t>({10, 7,  5,  8,  6,  4,  3,  2,  1,  0,  11, 9,  12, 13, 14, 15, 16, 17,
                           18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34});

// The converted frames take two bytes a pixel where the parts take one: their budget is that of the
// body cache.
constexpr auto kBudgets = std::to_array<RoleCacheBudgets>({
    {4194304, 4194304, 4194304, 4194304},
    {5242880, 5242880, 4194304, 5242880},
    {6291456, 5242880, 5242880, 6291456},
    {10485760, 10485760, 10485760, 10485760},
});

// Releases a slot in use: its block goes, its bytes leave the total, its converted frames leave the
// frame cache, and every record and pointer of the slot is cleared with it, so that nothing of the old
// part can be drawn from it again.
template <class Slot>
void FreeSlotOf(std::vector<Slot>& cache, int32_t slot, int32_t& total, TDecodedFrameCache& decoded) {
  CheckRange(slot, 0, static_cast<int32_t>(cache.size()) - 1);
  Slot& s = cache[static_cast<size_t>(slot)];
  if (!s.InUse()) return;
  total -= s.bytes;
  decoded.DropSource(s.load);
  s = Slot{};
}

// Searches the `inUse` slots from 0 for one that `matches`; the search stops at the first free slot.
// A hit is returned as it is. Otherwise the cursor moves to that free slot, or, in a full cache, one
// slot on, and the result is -1.
template <class Slot, class Matches>
int32_t FindOrAdvance(const std::vector<Slot>& cache, int32_t inUse, int32_t& cursor, Matches matches) {
  for (int32_t i = 0; i < inUse; ++i) {
    const Slot& s = cache[static_cast<size_t>(i)];
    if (!s.InUse()) {
      cursor = i;
      return -1;
    }
    if (matches(s)) return i;
  }
  cursor = (cursor + 1) % inUse;
  return -1;
}

// Moves a loaded direction into a freed slot as load number `load` (the key is the caller's).
template <int N>
void Install(PartFramesOf<N>& slot, PartDirection& part, uint64_t load) {
  slot.load = load;
  slot.frameCount = part.frameCount;
  for (int32_t k = 0; k < part.frameCount; ++k) slot.frames[k] = part.frames[k];
  slot.block = std::move(part.block);
  for (int32_t k = 0; k < part.frameCount; ++k) slot.framePixels[k] = slot.block.get() + part.offsets[k];
  slot.bytes = part.bytes;
}

// Reads the direction of entry `entry` and, when the entry holds to its format, puts the part into
// the cursor's slot: the old part there is released, `setKey` writes the key (and the palette), and
// the frames and their bytes follow. False, with no slot changed, for a refused entry.
template <class Slot, class SetKey>
bool LoadIntoSlot(Tmainrole& role, std::vector<Slot>& cache, int32_t cursor, int32_t& total,
                  Tqo_MrgFile& archive, int32_t entry, int32_t direction, int32_t maxFrames, SetKey setKey) {
  if (entry < 0) return false;
  PartDirection part;
  if (!ReadPartDirection(ArchiveEntryReader(archive, entry), direction, maxFrames, role.FrameScratch, part))
    return false;
  FreeSlotOf(cache, cursor, total, *role.DecodedFrames);
  Slot& slot = cache[static_cast<size_t>(cursor)];
  setKey(slot, part);
  Install(slot, part, ++role.PartLoads);
  total += slot.bytes;
  return true;
}

// Frees slots until the total is within the budget, first those behind the cursor's slot p, then
// those from slot 0, and closes the gaps so that the slots in use run unbroken from slot 0. The slot
// just loaded is always kept. Returns the new cursor: where that slot now lies.
template <class Slot>
int32_t TrimCacheOf(std::vector<Slot>& cache, int32_t inUse, int32_t p, int32_t& total, int32_t budget,
                    TDecodedFrameCache& decoded) {
  auto at = [&cache](int32_t i) -> Slot& { return cache[static_cast<size_t>(i)]; };
  for (int32_t i = p + 1; i < inUse; ++i) {
    FreeSlotOf(cache, i, total, decoded);
    if (total <= budget) {
      int32_t to = p + 1;
      for (int32_t from = i + 1; from < inUse; ++from) at(to++) = std::move(at(from));
      for (; to < inUse; ++to) at(to) = Slot{};
      return p;
    }
  }
  for (int32_t k = 0; k < p; ++k) {
    FreeSlotOf(cache, k, total, decoded);
    if (total <= budget) {
      int32_t to = 0;
      for (int32_t from = k + 1; from <= p; ++from) at(to++) = std::move(at(from));
      for (; to <= p; ++to) at(to) = Slot{};
      return p - k - 1;
    }
  }
  if (p != 0) {
    at(0) = std::move(at(p));
    at(p) = Slot{};
  }
  return 0;
}

bool ValidDirectionAndPose(int32_t direction, int32_t pose) {
  return direction >= 0 && direction < kPartDirections && pose >= 0 && pose <= 255;
}

}  // namespace

bool RoleCacheBudgetsOf(int32_t memoryClass, RoleCacheBudgets& budgets) {
  if (memoryClass < 0 || memoryClass >= static_cast<int32_t>(kBudgets.size())) return false;
  budgets = kBudgets[static_cast<size_t>(memoryClass)];
  return true;
}

std::string FigureIdText(int32_t id) {
  std::string text = std::to_string(id);
  if (id >= 0 && id <= 999) text.insert(0, 4 - text.size(), '0');
  return text;
}

bool FigureActionWord(int32_t action, std::string& word) {
  static constexpr std::array<const char*, 6> kWords{"w", "s", "a", "", "w-s", "s-s"};
  if (action < 1 || action > 6) return false;
  word = kWords[static_cast<size_t>(action - 1)];
  return true;
}

Tqo_MrgFile* Tmainrole::ArchiveOf(int32_t model, int32_t pose) const {
  const RoleModel* m = FindRoleModel(model);
  if (!m) return nullptr;
  if ((pose == 8 || pose == 9) && m->horseForRiding) return HorseArchive.get();
  const size_t index = static_cast<size_t>(m->archive);
  return m->female ? GirlArchives.at(index).get() : BoyArchives.at(index).get();
}

int32_t Tmainrole::GetBodyPart(int32_t model, int32_t pose, int32_t direction, int32_t kind) {
  if (!ValidDirectionAndPose(direction, pose) || kind < 0 || kind > 1) return -1;
  const int32_t hit = FindOrAdvance(BodyCache, kBodySlotsInUse, BodyCursor, [&](const BodyPartSlot& s) {
    return s.model == model && s.pose == pose && s.direction == direction && s.kind == kind;
  });
  if (hit >= 0) return hit;

  Tqo_MrgFile* archive = ArchiveOf(model, pose);
  if (!archive) return -1;
  const RoleModel* m = FindRoleModel(model);
  const std::string entryName = (kind == 0 ? m->bodyEntry : m->shadowEntry) + std::to_string(pose);
  const int32_t entry = archive->IndexOfName(entryName);
  if (entry < 0 &&
      std::find(MissingBodyLogged.begin(), MissingBodyLogged.end(), archive) == MissingBodyLogged.end()) {
    // A missing or short body archive draws persons without bodies: said once per archive.
    MissingBodyLogged.push_back(archive);
    WriteErrorLog(Format("Body figure %s is not in %s: persons of model %d are drawn without it",
                         entryName.c_str(), archive->FileName().c_str(), model));
  }
  const bool loaded =
      LoadIntoSlot(*this, BodyCache, BodyCursor, BodyBytes, *archive, entry, direction, kMaxPlayerPartFrames,
                   [&](BodyPartSlot& slot, const PartDirection& part) {
                     slot.model = static_cast<uint8_t>(model);
                     slot.pose = static_cast<uint8_t>(pose);
                     slot.direction = static_cast<uint8_t>(direction);
                     slot.kind = static_cast<uint8_t>(kind);
                     std::copy(std::begin(part.palette), std::end(part.palette), slot.palette);
                   });
  if (!loaded) return -1;
  if (BodyBytes > BodyBudget) TrimBodyCache();
  return BodyCursor;
}

int32_t Tmainrole::GetEquipPart(int32_t model, int32_t pose, int32_t direction, uint16_t itemId,
                                int32_t& colourVariant) {
  const AppearanceCode code = GetAppearanceCode(itemId, model);
  colourVariant = code.colourVariant;
  if (code.partCode.empty()) return -1;
  // This model's "MB" garments keep poses 2 and 3 under each other's numbers.
  if (model == 4 && code.partCode.find("MB") != std::string::npos) {
    if (pose == 2) {
      pose = 3;
    } else if (pose == 3) {
      pose = 2;
    }
  }
  if (!ValidDirectionAndPose(direction, pose)) return -1;
  const int32_t hit =
      FindOrAdvance(EquipCache, kEquipCacheSlotsInUse, EquipCursor, [&](const EquipPartSlot& s) {
        return s.model == model && s.pose == pose && s.direction == direction &&
               CodeOf(s.partCode) == code.partCode;
      });
  if (hit >= 0) return hit;

  Tqo_MrgFile* archive = ArchiveOf(model, pose);
  if (!archive) return -1;
  const RoleModel* m = FindRoleModel(model);
  const int32_t entry = archive->IndexOfName(m->equipPrefix + code.partCode + ".cp" + std::to_string(pose));
  // The entry's palette is not used: equipment takes its colours from the palette records.
  const bool loaded = LoadIntoSlot(*this, EquipCache, EquipCursor, EquipBytes, *archive, entry, direction,
                                   kMaxPlayerPartFrames, [&](EquipPartSlot& slot, const PartDirection&) {
                                     slot.model = static_cast<uint8_t>(model);
                                     slot.pose = static_cast<uint8_t>(pose);
                                     slot.direction = static_cast<uint8_t>(direction);
                                     slot.partCode.assign(code.partCode);
                                   });
  if (!loaded) return -1;
  FindPaletteRecord(EquipCursor, m->palettePrefix + code.partCode);
  if (EquipBytes > EquipBudget) TrimEquipCache();
  return EquipCursor;
}

int32_t Tmainrole::GetFigurePart(int32_t figureId, int32_t action, int32_t direction) {
  std::string word;
  if (figureId == 0 || !FigureActionWord(action, word) || !ValidDirectionAndPose(direction, 0)) return -1;
  const int32_t hit =
      FindOrAdvance(FigureCache, kFigureSlotsInUse, FigureCursor, [&](const FigurePartSlot& s) {
        return s.figureId == figureId && s.action == action && s.direction == direction;
      });
  if (hit >= 0) return hit;

  const std::string name = "role\\" + FigureIdText(figureId) + word + ".cp";
  Tqo_MrgFile* archive = nullptr;
  int32_t entry = -1;
  for (int8_t index : kNpcSearchOrder) {
    archive = NpcArchives[static_cast<size_t>(index)].get();
    entry = archive->IndexOfName(name);
    if (entry >= 0) break;
  }
  if (entry < 0) return -1;
  const bool loaded =
      LoadIntoSlot(*this, FigureCache, FigureCursor, FigureBytes, *archive, entry, direction,
                   kMaxFigurePartFrames, [&](FigurePartSlot& slot, const PartDirection& part) {
                     slot.figureId = figureId;
                     slot.action = static_cast<uint8_t>(action);
                     slot.direction = static_cast<uint8_t>(direction);
                     std::copy(std::begin(part.palette), std::end(part.palette), slot.palette);
                   });
  if (!loaded) return -1;
  if (FigureBytes > FigureBudget) TrimFigureCache();
  return FigureCursor;
}

void Tmainrole::FreeBodySlot(int32_t slot) {
  FreeSlotOf(BodyCache, slot, BodyBytes, *DecodedFrames);
}
void Tmainrole::FreeEquipSlot(int32_t slot) {
  FreeSlotOf(EquipCache, slot, EquipBytes, *DecodedFrames);
}
void Tmainrole::FreeFigureSlot(int32_t slot) {
  FreeSlotOf(FigureCache, slot, FigureBytes, *DecodedFrames);
}

void Tmainrole::TrimBodyCache() {
  BodyCursor = TrimCacheOf(BodyCache, kBodySlotsInUse, BodyCursor, BodyBytes, BodyBudget, *DecodedFrames);
}
void Tmainrole::TrimEquipCache() {
  EquipCursor =
      TrimCacheOf(EquipCache, kEquipCacheSlotsInUse, EquipCursor, EquipBytes, EquipBudget, *DecodedFrames);
}
void Tmainrole::TrimFigureCache() {
  FigureCursor =
      TrimCacheOf(FigureCache, kFigureSlotsInUse, FigureCursor, FigureBytes, FigureBudget, *DecodedFrames);
}
