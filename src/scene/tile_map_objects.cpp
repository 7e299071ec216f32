// The tile-map drawer's map objects: the definition files, the four placement lists near the view,
// animation by drawing slot, the cache of decoded object pictures under its byte budget, the hover
// tests under the mouse, and the pictures of trees, mines, fishing spots and farm plots that show the
// state of the work system.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/format.h"
#include "common/logs.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "scene/tile_map.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/housing_services.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

#pragma pack(push, 1)
// Draws the objects placed on a map and finds the one under the mouse. LoadObjectDefinitions fills
// the definitions; lists 0, 2 and 3 are drawn in list order, while list 1 is collected as indices
// and drawn singly through DrawSortedObject. Both paths end in DrawMapObject, which picks the
// animation frame, lets DrawWorkObjectState substitute another picture, fetches the decoded
// picture and tests the mouse. Placements share their definition, so its Source and Hidden
// describe the object being drawn. The view fields come from DrawGround, which must have run
// first.
struct ObjectIndexRecord {
  int32_t code;
  int32_t offset;  // into "Pic\S02.pak"
};
// Read from the file byte for byte, so the order and width of the fields are part of the format;
// the assertions below pin them down.
struct ObjectDefinitionRecord {
  uint8_t fileName[100];  // length byte, then up to 99 characters
  int32_t code;
  uint16_t width;
  uint16_t height;
  uint16_t anchorX;
  uint16_t anchorY;
  uint16_t spare1;
  uint16_t frameCount;
  uint16_t frameDelay;
  uint8_t spare2;
  uint8_t spare3[5];
};
#pragma pack(pop)
static_assert(sizeof(ObjectIndexRecord) == 8);
static_assert(sizeof(ObjectDefinitionRecord) == 124);
static_assert(offsetof(ObjectDefinitionRecord, code) == 100 &&
              offsetof(ObjectDefinitionRecord, spare2) == 118);

// Positions in FixedPictures. They follow from the order of kComNames: 145 is its first name, 157
// and 158 are its last two.
constexpr int32_t kDropStone = 145;
constexpr int32_t kTreeStump = 157;
constexpr int32_t kSmallTreeStump = 158;

// The work class of an object code: 4 code 3544, 1 trees, 3 mines, 2 fishing spots, else -1.
int32_t WorkClassOf(int32_t code) {
  if (code == 3544) return 4;
  if (code >= 3545 && code <= 3549) return 1;
  if (code >= 3555 && code <= 3557) return 3;
  if (code >= 3558 && code <= 3571) return 2;
  // Codes 3550 to 3554 also end here, although DrawMapObject passes them to DrawWorkObjectState.
  return -1;
}

// The crop number h of a seed item (the crop picture is 145 + h up to 11, 151 + h from 12).
int32_t CropOfSeed(int32_t seed) {
  if ((seed >= 16121 && seed <= 16125) || seed == 44201 || seed == 44231 ||
      (seed >= 59601 && seed <= 59630) || (seed >= 59634 && seed <= 59663) ||
      (seed >= 59667 && seed <= 59696)) {
    // Crop 9 is picture 145 + 9 = 154, which LoadFixedPictures fills with "Rice".
    return 9;
  }
  switch (seed) {
    case 44202:
      return 8;
    case 44203:
      return 6;
    case 44204:
      return 11;
    case 44205:
      return 7;
    case 44211:
      return 10;
    case 44229:
      return 18;
    default:
      break;
  }
  // Gives 12 to 15, hence pictures 163 to 166, which are loaded under these same item numbers.
  if (seed >= 44218 && seed <= 44221) return seed - 44206;
  // Gives 12 to 18, so these seeds share the pictures of 44218 to 44221 and 55001 to 55003.
  if (seed >= 44222 && seed <= 44228) return seed - 44210;
  if (seed >= 55001 && seed <= 55003) return seed - 54985;
  // Gives 19 to 39, hence pictures 170 to 190; seed 55001 above gives 16 and picture 167.
  if (seed >= 55028 && seed <= 55048) return seed - 55009;
  return 0;
}

}  // namespace

// Folds the code ranges into table positions. The highest results are 3589 for code 5839 and 3599
// for code 9999, so Definitions needs 3600 entries. Callers must skip the object on -1.
int32_t TLir_Draw::ObjectCodeToIndex(int32_t code) {
  if (code >= 0 && code <= 999) return code;
  if (code >= 1000 && code <= 1999) return code - 500;
  if (code >= 2000 && code <= 2199) return code - 1300;
  if (code >= 2200 && code <= 2399) return code - 1450;
  if (code >= 2400 && code <= 2599) return code - 1600;
  if (code >= 2600 && code <= 2999) return code - 1750;
  if (code >= 3000 && code <= 3199) return code - 2100;
  if (code >= 3200 && code <= 5839) return code - 2250;
  if (code >= 9990 && code <= 9999) return code - 6400;
  return -1;
}

// Marks the slot before handing out a writable reference. Drawing goes through here too, since it
// changes Source and Hidden. The slot must not be -1.
TLir_Com& TLir_Draw::DefinitionToWrite(int32_t slot) {
  definitionMarks_[static_cast<size_t>(slot)] = 1;
  return Definitions[static_cast<size_t>(slot)];
}

void TLir_Draw::LoadObjectDefinitions() {
  const std::string indexName = ResourceRoot + "pic\\Comt2.Pos";
  const std::string recordsName = ResourceRoot + "Pic\\S02.pak";
  // With either file absent the definitions stay as they are and nothing is logged.
  if (!DataFileExists(indexName) || !DataFileExists(recordsName)) return;
  try {
    TFileStream index(indexName, FileMode::OpenRead);
    TFileStream records(recordsName, FileMode::OpenRead);
    // The division drops an incomplete record at the end of the index.
    const int64_t count = index.Size() / static_cast<int64_t>(sizeof(ObjectIndexRecord));
    for (int64_t i = 0; i < count; ++i) {
      ObjectIndexRecord entry{};
      index.ReadBuffer(&entry, sizeof entry);
      const int32_t slot = ObjectCodeToIndex(entry.code);
      if (slot < 0) continue;
      // A record that lies outside the file, or whose name is longer than its field, is refused.
      if (entry.offset < 0 ||
          entry.offset > records.Size() - static_cast<int64_t>(sizeof(ObjectDefinitionRecord))) {
        WriteErrorLog(
            Format("Object definition %d refused: offset %d beyond S02.pak", entry.code, entry.offset));
        continue;
      }
      ObjectDefinitionRecord record{};
      records.SetPosition(entry.offset);
      records.ReadBuffer(&record, sizeof record);
      if (record.fileName[0] > 99) {
        WriteErrorLog(Format("Object definition %d refused: file name of %d characters", entry.code,
                             record.fileName[0]));
        continue;
      }
      std::string fileName(reinterpret_cast<const char*>(record.fileName + 1), record.fileName[0]);
      TLir_Com& definition = DefinitionToWrite(slot);
      // Cuts the name at its first dot and at 20 characters; without a dot find returns the
      // largest value and the limit of 20 applies. CachedPicture looks the picture up by this
      // name.
      definition.Name = fileName.substr(0, std::min<size_t>(fileName.find('.'), 20));
      definition.Code = record.code;
      definition.Width = record.width;
      definition.Height = record.height;
      definition.AnchorX = record.anchorX;
      definition.AnchorY = record.anchorY;
      definition.Spare1 = static_cast<uint8_t>(record.spare1);
      // Only the low byte is kept, so a stored 256 becomes 0. The values 0 and 255 both leave the
      // object unanimated.
      definition.FrameCount = static_cast<uint8_t>(record.frameCount);
      // The low byte is taken as signed: a stored 255 becomes -1, which AnimateObject adds to the
      // delay of the slot.
      definition.FrameDelay = static_cast<int8_t>(static_cast<uint8_t>(record.frameDelay));
      definition.Spare2 = record.spare2;
      std::memcpy(definition.Spare3, record.spare3, sizeof definition.Spare3);
      definition.Source = {0, 0, definition.Width, definition.Height};
    }
  } catch (const Exception& e) {
    // Definitions read before the failure stay in place, and the caller carries on.
    WriteErrorLog(Format("Object definitions refused: %s", e.what()));
  }
}

void TLir_Draw::LoadFixedPictures() {
  static constexpr const char* kComNames[] = {"DropStone", "farm1", "farm2", "farm3", "farm4",
                                              "farm5",     "fruit", "Mayn",  "My",    "Rice",
                                              "Vigitable", "Ma",    "KTree", "KSTree"};
  auto load = [](Tqo_Mem8bit& picture, Tqo_MrgFile& archive, const std::string& name) {
    const int32_t entry = archive.IndexOfName(name);
    archive.SeekEntry(entry, 0);
    picture.LoadFromArchive(archive, entry);
    picture.SetKeyColor(0);
    picture.SetUseKey(true);
  };
  // The names stand in the order of the picture numbers, so a new one must not be inserted between
  // them.
  for (int32_t i = 0; i < 14; ++i)
    load(FixedPictures[static_cast<size_t>(145 + i)], ObjectArchive(1), kComNames[i]);
  // Needs a crop archive already opened, because front() is taken without a test.
  Tqo_MrgFile& crops = *cropArchive_.front();
  for (int32_t i = 0; i < 4; ++i)
    load(FixedPictures[static_cast<size_t>(163 + i)], crops, std::to_string(44218 + i));
  for (int32_t i = 0; i < 3; ++i)
    load(FixedPictures[static_cast<size_t>(167 + i)], crops, std::to_string(55001 + i));
  for (int32_t i = 0; i < 21; ++i)
    load(FixedPictures[static_cast<size_t>(170 + i)], crops, std::to_string(55028 + i));
}

void TLir_Draw::PasteFixed(int32_t number, int32_t x, int32_t y) {
  Canvas->PastePicture(x, y, FixedPictures[static_cast<size_t>(number)], true);
}

void TLir_Draw::ClearHover() {
  // HoveredGroundEntry and ChildHit are not touched here.
  HoveredClass = -1;
  ChildTarget = -1;
}

// Draws the entries of one list near the view in list order, so later ones cover earlier ones.
void TLir_Draw::DrawObjectList(int32_t list) {
  const int32_t top = ViewTileY - 4;
  const int32_t bottom = ViewTileY + VisibleRows + 4;
  const int32_t left = ViewTileX - 4;
  const int32_t right = ViewTileX + VisibleColumns + 4;
  // Counts the objects drawn, not the entries, so an object's animation slot depends on which
  // others are near the view.
  int32_t slot = 0;
  const std::vector<TilePlacement>& placements = Placements[static_cast<size_t>(list)];
  for (size_t i = 0; i < placements.size(); ++i) {
    const TilePlacement& p = placements[i];
    if (p.tileY < top || p.tileY > bottom || p.tileX < left || p.tileX > right) continue;
    const int32_t index = ObjectCodeToIndex(p.code);
    if (index < 0) continue;
    TLir_Com& definition = DefinitionToWrite(index);
    // An object five tiles right of the view tile, with anchor 30 and sub-tile shift 10, is drawn
    // at 240 - 30 - 10 = 200.
    const int32_t x = (p.tileX - ViewTileX) * kTilePixels - definition.AnchorX - SubTileX;
    const int32_t y = (p.tileY - ViewTileY) * kTilePixels - definition.AnchorY - SubTileY;
    // Counted from 1 and set before the call, because DrawWorkObjectState uses it to ask for the
    // farm plot.
    if (list == 0) CurrentGroundEntry = static_cast<int32_t>(i) + 1;
    const bool hovered = DrawMapObject(definition, x, y, slot++);
    if (list == 0 && hovered) HoveredGroundEntry = static_cast<int32_t>(i) + 1;
  }
}

void TLir_Draw::CollectSortedObjects(std::vector<int32_t>& sorted) const {
  const int32_t top = ViewTileY - 5;
  // The margin is widest at the bottom, since an object anchored well below the view can still
  // reach up into it.
  const int32_t bottom = ViewTileY + VisibleRows + 12;
  const int32_t left = ViewTileX - 10;
  const int32_t right = ViewTileX + VisibleColumns + 10;
  const std::vector<TilePlacement>& placements = Placements[1];
  for (size_t i = 0; i < placements.size(); ++i) {
    const TilePlacement& p = placements[i];
    if (p.tileY >= top && p.tileY <= bottom && p.tileX >= left && p.tileX <= right) {
      // These are indices into Placements[1], so they hold only until that list changes.
      sorted.push_back(static_cast<int32_t>(i));
    }
  }
}

void TLir_Draw::DrawSortedObject(int32_t viewX, int32_t viewY, int32_t placement, int32_t slot) {
  const std::vector<TilePlacement>& placements = Placements[1];
  // An index collected earlier may no longer fit the list, so it is tested again here.
  if (placement < 0 || static_cast<size_t>(placement) >= placements.size()) return;
  const TilePlacement& p = placements[static_cast<size_t>(placement)];
  const int32_t index = ObjectCodeToIndex(p.code);
  if (index < 0) return;
  const int32_t tx0 = viewX / kTilePixels;
  const int32_t ty0 = viewY / kTilePixels;
  // Collected placements lie near the view, so these products stay small.
  if (std::llabs(int64_t{p.tileX} - tx0) > kMaxTileColumns ||
      std::llabs(int64_t{p.tileY} - ty0) > kMaxTileRows)
    return;
  TLir_Com& definition = DefinitionToWrite(index);
  // The same sum as in DrawObjectList, taken from the arguments. DrawWorkObjectState still
  // converts with the stored view fields, so the view must be the one last given to DrawGround.
  DrawMapObject(definition, (p.tileX - tx0) * kTilePixels - definition.AnchorX - viewX % kTilePixels,
                (p.tileY - ty0) * kTilePixels - definition.AnchorY - viewY % kTilePixels, slot);
}

void TLir_Draw::DrawGroundObjects() {
  DrawObjectList(0);
}

// List 1 has no method of this kind: its objects are drawn one at a time through DrawSortedObject.
void TLir_Draw::DrawUpperObjects() {
  DrawObjectList(2);
}

void TLir_Draw::DrawTopObjects() {
  DrawObjectList(3);
}

void TLir_Draw::AnimateObject(TLir_Com& definition, int32_t slot) {
  // A frame count of 0 would divide by zero: such an object stays on its first frame.
  if (definition.FrameCount == 0) return;
  // The first 1024 entries of Animation hold frames and the next 1024 hold delays. Slot 1024
  // shares its entries with slot 0.
  const auto s = static_cast<size_t>(slot % 1024);
  int32_t delay = Animation[1024 + s] + definition.FrameDelay;
  if (delay <= 0) delay = 2;
  // The left side runs from 1 to 100. A delay of 5 advances the frame at counter values 4, 9 and
  // so on to 99, and a delay above 100 never does.
  if ((FrameCounter + 1) % delay == 0) {
    Animation[s] = static_cast<uint8_t>((Animation[s] + 1) % definition.FrameCount);
  }
  // The remainder is taken again because the slot may last have served an object with more frames.
  // Frames lie one below another: frame 2 of height 64 covers rows 128 to 192.
  const int32_t f = Animation[s] % definition.FrameCount;
  definition.Source = {0, f * definition.Height, definition.Width, (f + 1) * definition.Height};
}

// Finds the decoded picture by object code, or loads it into the slot at the cursor, replacing
// what was there. The reference is good until that slot is refilled or trimmed.
Tqo_Mem8bit& TLir_Draw::CachedPicture(const TLir_Com& definition) {
  for (size_t i = 0; i < CacheCodes.size(); ++i) {
    if (CacheCodes[i] == definition.Code) return CachePictureSlots[i];
  }
  const auto filled = static_cast<size_t>(CacheCursor);
  // Recorded whether or not the picture is found, so a missing one is not searched for again at
  // every draw.
  CacheCodes[filled] = definition.Code;
  Tqo_Mem8bit& picture = CachePictureSlots[filled];
  int32_t entry = -1;
  if (Tqo_MrgFile* archive = FindEntry(objectArchives_, definition.Name, entry)) {
    archive->SeekEntry(entry, 0);
    picture.LoadFromArchive(*archive, entry);
  } else {
    picture.LoadFromArchive(*objectArchives_.front(), -1);  // a picture in no archive stays empty
  }
  picture.SetKeyColor(0);
  picture.SetUseKey(true);
  // Must run before the cursor moves on, because trimming spares the slot at the cursor, which is
  // the one just filled.
  TrimPictureCache();
  CacheCursor = (CacheCursor + 1) % kPictureCacheSlots;
  return picture;
}

void TLir_Draw::TrimPictureCache() {
  auto sizeOf = [this](size_t slot) {
    // Reckons two bytes per pixel: a picture of 200 x 300 counts as 120,000 bytes.
    return int64_t{CachePictureSlots[slot].width} * CachePictureSlots[slot].height * 2;
  };
  int64_t total = 0;
  for (size_t i = 0; i < CacheCodes.size(); ++i) {
    if (CacheCodes[i] != -1) total += sizeOf(i);
  }
  // Goes round from the slot after the cursor, the next in line for replacement, and stops before
  // it returns to the cursor. A single picture larger than the budget therefore stays.
  for (int32_t step = 1; step < kPictureCacheSlots && total > PictureBudget; ++step) {
    const auto slot = static_cast<size_t>((CacheCursor + step) % kPictureCacheSlots);
    if (CacheCodes[slot] == -1) continue;
    // Subtracted before the picture is emptied, since sizeOf reads its present width and height.
    total -= sizeOf(slot);
    CachePictureSlots[slot].LoadFromArchive(*objectArchives_.front(), -1);
    CacheCodes[slot] = -1;
  }
}

bool TLir_Draw::DrawMapObject(TLir_Com& definition, int32_t x, int32_t y, int32_t slot) {
  // Reset for each object, so the value describes the latest one drawn and has to be read before
  // the next.
  HoveredCode = -1;
  // An earlier placement with the same definition may have set it.
  definition.Hidden = false;
  if (definition.FrameCount != 255) AnimateObject(definition, slot);
  if (definition.Code >= 3544 && definition.Code <= 3571) DrawWorkObjectState(definition, x, y);
  // Fetched even for a hidden object, because the hover test below still reads its pixels.
  const Tqo_Mem8bit& picture = CachedPicture(definition);
  if (!definition.Hidden) Canvas->PastePicturePart(x, y, picture, definition.Source, true);

  // Without a menu handler both coordinates are -1, so nothing counts as hit.
  const int32_t mx = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() - x : -1;
  const int32_t my = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() - y : -1;
  const bool inside = mx >= 0 && my >= 0 && mx < definition.Width && my < definition.Height;
  // Pixels of value 0, the key colour, do not count as part of the object.
  const bool onPicture = inside && !picture.PixelEquals(mx, my, 0);
  if (WorkTargeting) {
    // The first object hit that has a work class keeps the hover for the frame. One of class -1
    // leaves it open to the next.
    if (HoveredClass == -1 && onPicture) {
      HoveredCode = definition.Code;
      HoveredClass = WorkClassOf(definition.Code);
      return true;
    }
    return false;
  }
  if (ChildTargeting && ChildTarget == -1) {
    if (onPicture) {
      HoveredCode = definition.Code;
      HoveredClass = WorkClassOf(definition.Code);
      if (qo_Cursor != nullptr) qo_Cursor->SetKind(67);
      // Stays set when ClearHover resets ChildTarget for an object drawn later.
      ChildHit = true;
      ChildTarget = CompanionServices != nullptr ? CompanionServices->ChosenChild() : -1;
      return true;
    }
    if (inside && qo_Cursor != nullptr) qo_Cursor->SetKind(64);
    ClearHover();
    return false;
  }
  ClearHover();
  return false;
}

void TLir_Draw::DrawWorkObjectState(TLir_Com& definition, int32_t x, int32_t y) {
  const int32_t map = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
  // Integer division selects maps 9500 to 9599, where the state comes from the farm plot and not
  // from a work area.
  if (map / 100 == 95) {
    uint8_t state = 0;
    int32_t seed = 0;
    if (HousingServices == nullptr || !HousingServices->FarmPlot(CurrentGroundEntry, state, seed)) return;
    // States above 17 are not the work system's: they change nothing.
    if (state == 0 || state > 17) return;
    // State 3 pastes picture 148, "farm3". The crop follows, so it lies on top of the plot, and
    // Hidden then keeps the object's own picture from covering both.
    PasteFixed(kDropStone + state, x, y);
    const int32_t h = CropOfSeed(seed);
    PasteFixed(h <= 11 ? 145 + h : 151 + h, x + 24, y);
    definition.Hidden = true;
    return;
  }
  const int32_t code = definition.Code;
  auto area = [&](int32_t kind, bool& flag) {
    flag = false;
    // With no housing services no area is found: trees then show as stumps, while mines and
    // fishing spots keep their pictures.
    if (HousingServices == nullptr) return 0;
    // Undoes the view shift: x 200 with view tile 20 and sub-tile shift 10 gives map pixel 1170.
    return HousingServices->FindWorkAreaAt(x + ViewTileX * kTilePixels + SubTileX,
                                           y + ViewTileY * kTilePixels + SubTileY, kind, flag);
  };
  bool flag = false;
  if (code >= 3545 && code <= 3549) {
    // The area must be looked up first because the call sets the flag. A tree keeps its picture
    // only with an area found and its flag set.
    if (area(1, flag) >= 1 && flag) return;
    PasteFixed(code <= 3547 ? kTreeStump : kSmallTreeStump, x + 48, y + 144);
    definition.Hidden = true;
  } else if (code >= 3555 && code <= 3557) {
    // The reverse of the trees: the stone replaces a mine only if an area is found and its flag is
    // clear.
    if (area(3, flag) < 1 || flag) return;
    PasteFixed(kDropStone, x, y + 24);
    definition.Hidden = true;
  } else if (code >= 3558 && code <= 3571 && map != 9804) {
    // A fishing spot in that state is hidden with nothing drawn in its place.
    if (area(2, flag) >= 1 && !flag) definition.Hidden = true;
  }
}
