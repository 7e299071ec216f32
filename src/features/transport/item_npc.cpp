// The placed-object manager: its slots, the placing rules of each kind, the pictures, the occupancy
// tests, the per-frame ticks and the wish tree's ornament patterns.
#include "features/transport/item_npc.h"

#include <algorithm>
#include <cctype>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/view/map_ctrl.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/transport/barbecue_form.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"
#include "services/scene_services.h"
#include "ui/cursor.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

// Holds the objects placed on the map in a fixed set of slots and places, animates, tests and
// removes them by kind. AddItemNpc fills a slot and PlaceByKind turns the given map point into a
// picture origin, a sort point and, for some kinds, blocked cells. Tick moves the animations on,
// and AddToDrawList hands objects near the view to the map. An object is addressed by id and kind
// together, and highWater_ bounds the walks over the slots. A removal asked for during a tick
// waits in ended_ until the walk is over.
TDox_ItemNpcManager* Dox_ItemNpcManager = nullptr;
int32_t PlacedObjectCurrentId = 0;

namespace {

// This pointer owns the manager; Dox_ItemNpcManager is a plain view of it, set and cleared
// alongside it.
std::unique_ptr<TDox_ItemNpcManager> ItemNpcManagerOwner;

constexpr const char* kItemNpcArchive1 = "pic\\ItemNpc1.mrg";
constexpr const char* kItemNpcArchive2 = "pic\\ItemNpc2.mrg";
constexpr uint32_t kCastleStepMs = 80;
// Compared with frameCountB, which TickSandCastle uses as a step counter while finishing. From the
// constructor's 13 it takes nine steps to get here.
constexpr uint8_t kCastleLastStep = 22;
constexpr uint8_t kRiseTop = 40;
constexpr uint16_t kTreePatternMs = 150;
constexpr uint16_t kTreeRunMs = 40;

// Each row holds two x, y pairs: where the second and third block of a resource area lie relative
// to the first.
constexpr std::array<std::array<int16_t, 4>, 6> kBlockOffsets = {{
    {-40, -25, 50, -30},
    {-40, -25, 40, 30},
    {-40, 25, 40, 30},
    {-40, 25, 50, -30},
    {-50, 0, 50, 0},
    {0, -40, 0, 40},
}};

constexpr std::array<std::array<int16_t, 2>, TDox_ItemNpcManager::kOrnaments> kOrnamentOffsets = {{
    {89, 1},    {99, 38},   {81, 44},   {116, 62}, {106, 72},  {93, 84},   {76, 89},   {60, 99},
    {131, 88},  {116, 103}, {104, 115}, {88, 123}, {66, 130},  {48, 135},  {35, 143},  {147, 133},
    {129, 143}, {114, 159}, {89, 171},  {66, 177}, {41, 181},  {17, 183},  {165, 164}, {142, 180},
    {122, 195}, {92, 208},  {63, 217},  {38, 223}, {11, 230},  {179, 210}, {158, 224}, {135, 235},
    {99, 250},  {73, 258},  {42, 261},  {14, 265}, {193, 247}, {173, 264}, {141, 274},
}};

// Used both when a picture is stored and when it is looked up, which makes picture names
// independent of case.
std::string UpperName(std::string_view name) {
  std::string upper(name);
  // toupper is undefined for negative values other than EOF, so bytes above 127 have to pass
  // through unsigned char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The entry names of a kind, by archive (1 or 2).
std::vector<std::pair<int32_t, std::string>> KindPictureNames(uint8_t kind) {
  std::vector<std::pair<int32_t, std::string>> names;
  switch (kind) {
    case pkCampfire:
      for (const char* name : {"gempty", "gother", "gfish", "gchick", "gpig", "bfire", "mfire", "sfire"})
        names.emplace_back(1, name);
      break;
    case pkWishTree:
      names.emplace_back(1, "XMasTree");
      for (int32_t n = 1; n <= 5; ++n) names.emplace_back(1, Format("snowpm%d", n));
      // Ornament numbers start at 1 and get two digits in the name: 7 becomes "TL07".
      for (int32_t n = 1; n <= TDox_ItemNpcManager::kOrnaments; ++n)
        names.emplace_back(1, Format("TL%.2d", n));
      break;
    case pkSandCastle:
      for (int32_t design = 1; design <= 3; ++design) {
        // The first digit is the design and the second runs over the six building stages: design 2
        // at stage 5 is "ksand25".
        for (int32_t n = 1; n <= 6; ++n) names.emplace_back(2, Format("ksand%d%d", design, n));
      }
      break;
    case pkResourceArea:
      for (const char* name : {"sun", "moon", "star", "rTree1", "rTree2", "yTree1", "yTree2", "bTree1",
                               "bTree2", "yfish", "rfish", "bfish"})
        names.emplace_back(1, name);
      for (const char* name : {"rSeed", "ySeed", "bSeed"}) names.emplace_back(2, name);
      break;
    case pkVendorStand:
      for (int32_t style = 1; style <= 10; ++style) names.emplace_back(2, Format("Vendor%.2d", style));
      names.emplace_back(2, "Vendor22");
      break;
    default:
      break;
  }
  return names;
}

// Advances a frame index, back to 0 at `count`.
uint16_t NextFrame(uint16_t frame, uint8_t count) {
  // With a count of 5 the frame after 4 is 0. A count of 0 also gives 0, and a frame already past
  // the count falls back to the start.
  return static_cast<uint16_t>(frame + 1 >= count ? 0 : frame + 1);
}

// The left and top edges belong to the box, the right and bottom ones do not: centre 100 with half
// width 50 covers 50 to 149.
bool InBox(int32_t x, int32_t y, int32_t centreX, int32_t centreY, int32_t halfWidth, int32_t halfHeight) {
  return x >= centreX - halfWidth && x < centreX + halfWidth && y >= centreY - halfHeight &&
         y < centreY + halfHeight;
}

}  // namespace

// --- The object ------------------------------------------------------------------------------------

TDox_ItemNpc::TDox_ItemNpc(uint8_t newKind) : kind(newKind) {
  // A vendor stand has no case here and keeps the members' defaults; Tick does not animate it
  // either.
  switch (kind) {
    case pkCampfire:
      frameInterval = 120;
      frameCountA = 4;
      frameCountB = 6;
      pictureSet = 2;
      break;
    case pkWishTree:
      frameInterval = kTreePatternMs;
      frameCountA = 2;
      frameCountB = 13;
      break;
    case pkSandCastle:
      frameInterval = static_cast<uint16_t>(kCastleStepMs);
      frameCountA = 13;
      frameCountB = 13;
      break;
    case pkResourceArea:
      frameInterval = 160;
      frameCountA = 5;
      frameCountB = 0;
      break;
    default:
      break;
  }
}

// The upper bounds are inclusive: 60 is still stage 3 and 61 is stage 4. Stage 6 covers 100 to
// 120. Above that comes 0, which PlaceByKind takes as "leave the picture set alone".
uint8_t TDox_ItemNpc::CastleStage(uint8_t progress) {
  if (progress <= 20) return 1;
  if (progress <= 40) return 2;
  if (progress <= 60) return 3;
  if (progress <= 80) return 4;
  if (progress <= 99) return 5;
  if (progress <= 120) return 6;
  return 0;
}

void TDox_ItemNpc::Tick(TDox_ItemNpcManager& manager, uint32_t now) {
  switch (kind) {
    case pkCampfire:
      TickCampfire(now);
      break;
    case pkWishTree:
      TickWishTree(manager, now);
      break;
    case pkSandCastle:
      TickSandCastle(manager, now);
      break;
    case pkResourceArea:
      // The difference is unsigned, so the comparison also holds across a wrap of the tick
      // counter.
      if (now - lastFrameTime > frameInterval) {
        frameA = NextFrame(frameA, frameCountA);
        lastFrameTime = now;
      }
      break;
    default:
      break;
  }
}

void TDox_ItemNpc::TickCampfire(uint32_t now) {
  if (now - lastFrameTime > frameInterval) {
    frameA = NextFrame(frameA, frameCountA);
    frameB = NextFrame(frameB, frameCountB);
    lastFrameTime = now;
  }
  // The source rectangles are worked out at every tick, not only when the frame moves, so a new
  // state shows at once. Frame 2 of the first strip starts at x 192, frame 5 of the second at x
  // 720.
  const int32_t a = frameA * 96;
  // State 0 takes a picture 96 high, states 1 and 2 one 48 high; another state keeps the rectangle
  // it had.
  if (state == 0) sourceA = TRect{a, 0, a + 96, 96};
  if (state == 1 || state == 2) sourceA = TRect{a, 0, a + 96, 48};
  const int32_t b = frameB * 144;
  sourceB = TRect{b, 0, b + 144, 144};
}

void TDox_ItemNpc::TickWishTree(TDox_ItemNpcManager& manager, uint32_t now) {
  if (!Glowing()) return;
  if (now - lastFrameTime > frameInterval) {
    frameA = NextFrame(frameA, frameCountA);
    // With two frames this is true at every second step. A still pattern therefore lasts over 300
    // ms (2 × 150), while a run moves on after a little over 80 ms (2 × 40).
    if (frameA == 0) {
      // The lit ornaments belong to the manager, not to the tree, so glowing trees share one
      // pattern and each of them moves it on.
      if (manager.ornamentRunning != 0) {
        manager.AdvanceOrnamentRun(*this);
      } else {
        manager.NewOrnamentPattern(*this);
      }
    }
    lastFrameTime = now;
  }
  // Counts seconds on top of the value PlaceByKind gave, and only while the tree glows.
  if (now - lastSecondTime > 1000) {
    ++change;
    lastSecondTime = now;
  }
}

// Returns false only at the step that ends the finishing effect and asks for the removal. While
// finishing is set, the rise below is not reached.
bool TDox_ItemNpc::TickSandCastle(TDox_ItemNpcManager& manager, uint32_t now) {
  if (now - lastFrameTime <= kCastleStepMs) return true;
  if (finishing != 0) {
    frameA = NextFrame(frameA, frameCountA);
    ++frameCountB;
    if (frameCountB >= kCastleLastStep) {
      // The castle is taken out after the frame's walk over the slots, not from inside it.
      finishing = 0;
      manager.RemoveAfterTick(id, pkSandCastle);
      return false;
    }
    // The effect's frames are 150 pixels square and stacked downwards: frame 2 spans y 300 to 450.
    sourceA = TRect{0, 150 * frameA, 150, 150 * frameA + 150};
    lastFrameTime = now;
  }
  if (change != 0) {
    ++rise;
    // rise climbs to 40; the 41st step sets it back and clears change. At a little over 80 ms a
    // step the movement lasts about 3.3 seconds.
    if (rise > kRiseTop) {
      rise = 0;
      change = 0;
    }
  }
  lastFrameTime = now;
  return true;
}

// --- The manager: slots --------------------------------------------------------------------------------

TDox_ItemNpcManager::TDox_ItemNpcManager() = default;

TDox_ItemNpcManager::~TDox_ItemNpcManager() = default;

// A slot outside the range gives null, so the -1 that FindItemNpc returns for "not found" may be
// passed straight in.
TDox_ItemNpc* TDox_ItemNpcManager::GetItemNpc(int32_t slot) const {
  if (slot < 0 || slot >= kSlots) return nullptr;
  return slots_[static_cast<size_t>(slot)].get();
}

// The lowest free slot is taken, so gaps are filled before the used range grows.
int32_t TDox_ItemNpcManager::FindFreeSlot() const {
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (!slots_[static_cast<size_t>(slot)]) return slot;
  }
  return -1;
}

int32_t TDox_ItemNpcManager::FindItemNpc(int32_t id, int32_t kind) const {
  for (int32_t slot = 0; slot < highWater_; ++slot) {
    // The id alone is not enough, since objects of different kinds may carry the same one.
    const TDox_ItemNpc* object = slots_[static_cast<size_t>(slot)].get();
    if (object != nullptr && object->id == id && object->kind == kind) return slot;
  }
  return -1;
}

// Gives the slot, or -1 for an unknown kind or when the slots are full. It does not look for an
// object with the same id and kind; with two of them, FindItemNpc returns the one in the lower
// slot.
int32_t TDox_ItemNpcManager::AddItemNpc(int32_t id, uint8_t kind, int32_t x, int32_t y, uint8_t variant,
                                        uint8_t state) {
  if (kind != pkCampfire && kind != pkWishTree && kind != pkSandCastle && kind != pkResourceArea &&
      kind != pkVendorStand)
    return -1;
  const int32_t slot = FindFreeSlot();
  if (slot < 0) return -1;
  // Below the mark the first gap is used, so a free slot is never higher than highWater_ itself
  // and raising the mark by one is enough.
  if (slot == highWater_) ++highWater_;
  auto object = std::make_unique<TDox_ItemNpc>(kind);
  object->id = id;
  PlaceByKind(*object, x, y, variant, state);
  slots_[static_cast<size_t>(slot)] = std::move(object);
  return slot;
}

// x and y are the object's map point. The origin is worked back from it with fixed distances for
// each kind, and the sort point is what AddToDrawList tests against the view and passes to the
// map.
void TDox_ItemNpcManager::PlaceByKind(TDox_ItemNpc& o, int32_t x, int32_t y, uint8_t variant, uint8_t state) {
  switch (o.kind) {
    case pkCampfire:
      o.originX = x - 52;
      o.originY = y - 76;
      o.sortX = x;
      o.sortY = y;
      o.variant = variant;
      o.state = state;
      // The states do not map to the picture sets in order: 0 uses set 2, 1 uses set 3 and 2 uses
      // set 1. Another state keeps the constructor's set 2.
      if (state == 0) o.pictureSet = 2;
      if (state == 1) o.pictureSet = 3;
      if (state == 2) o.pictureSet = 1;
      break;
    case pkWishTree:
      o.originX = x;
      o.originY = y;
      o.sortX = x + 110;
      o.sortY = y + 320;
      // For the tree the two bytes are added to form its starting counter. The sum is made as int,
      // so 200 and 100 give 300 and do not wrap at 256.
      o.change = static_cast<int16_t>(static_cast<uint16_t>(variant + state));
      break;
    case pkSandCastle: {
      o.originX = x - 40;
      o.originY = y - 146;
      o.sortX = o.originX + 52;
      o.sortY = o.originY + 76;
      o.variant = variant;
      o.state = state;
      const uint8_t stage = TDox_ItemNpc::CastleStage(state);
      if (stage != 0) o.pictureSet = stage;
      // A castle's id is looked up as a player's id. The label is taken once, at placing, and
      // stays untouched when the player or the organisation is not known at that moment.
      const Tqo_Player* owner = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(o.id) : nullptr;
      const Tqo_Organization* org = owner != nullptr && qo_OrgManager != nullptr
                                        ? qo_OrgManager->FindOrganization(owner->OrgId)
                                        : nullptr;
      if (org != nullptr) o.label = org->GetName();
      break;
    }
    case pkResourceArea: {
      o.variant = variant;
      o.state = state;
      // Turns map pixels into cells of 16 by 16 by dropping the remainder: the point (200, 130)
      // lies in cell (12, 8).
      const auto blockAt = [](int32_t px, int32_t py) {
        return TDox_ItemNpc::TBlock{static_cast<int16_t>(px / 16), static_cast<int16_t>(py / 16), true};
      };
      if (state == raLumbering) {
        o.originX = x - 96;
        o.originY = y - 220;
        o.sortX = o.originX;
        o.sortY = o.originY + 235;
        o.blockRow = 0;
        // One block only, at 16 pixels left of and 12 above the given point once the origin's
        // distances are taken off.
        o.blocks[0] = blockAt(o.originX + 80, o.originY + 208);
      } else if (state == raFishing) {
        // A fishing place is given no blocks, and its frames run slower than the 160 ms the
        // constructor set.
        o.originX = x - 32;
        o.originY = y - 25;
        o.sortX = o.originX + 32;
        o.sortY = o.originY;
        o.blockRow = 2;
        o.frameInterval = 250;
      } else if (state == raMining || state == raFarming) {
        o.originX = x - 25;
        o.originY = y - 32;
        o.sortX = o.originX;
        o.sortY = o.originY + 32;
        o.blockRow = state == raMining ? 2 : 0;
        // A mine uses offset row 2, a field row 0. For a mine at (400, 300) the three points are
        // (400, 300), (360, 325) and (440, 330), which give the cells (25, 18), (22, 20) and (27,
        // 20).
        const std::array<int16_t, 4>& d = BlockOffsets(o.blockRow);
        o.blocks[0] = blockAt(x, y);
        o.blocks[1] = blockAt(x + d[0], y + d[1]);
        o.blocks[2] = blockAt(x + d[2], y + d[3]);
      }
      break;
    }
    case pkVendorStand: {
      o.variant = variant;
      o.state = state;
      o.originX = x - 140;
      o.originY = y - 70;
      o.sortX = o.originX;
      o.sortY = o.originY;
      static constexpr std::array<std::array<int16_t, 2>, 10> kBoards = {{{140, -42},
                                                                          {162, -26},
                                                                          {151, -46},
                                                                          {174, -50},
                                                                          {174, -50},
                                                                          {172, -47},
                                                                          {151, -46},
                                                                          {151, -46},
                                                                          {150, -30},
                                                                          {168, -57}}};
      // The table has ten boards and variants count from 1; another variant leaves the board
      // position alone. Variant 1 at (500, 300) has its origin at (360, 230) and its board at
      // (500, 188).
      if (variant >= 1 && variant <= 10) {
        o.boardX = o.originX + kBoards[variant - 1u][0];
        o.boardY = o.originY + kBoards[variant - 1u][1];
      }
      break;
    }
    default:
      break;
  }
}

void TDox_ItemNpcManager::RemoveItemNpc(int32_t id, int32_t kind) {
  const int32_t slot = FindItemNpc(id, kind);
  if (slot < 0) return;
  // Destroys the object at once, so a pointer from GetItemNpc is dead afterwards. Code running
  // inside Tick has to go through RemoveAfterTick instead.
  slots_[static_cast<size_t>(slot)].reset();
  // The mark is searched again from the top. With slots 0, 2 and 5 in use, removing slot 5 lowers
  // it from 6 to 3, while removing slot 0 leaves it at 6.
  highWater_ = 0;
  for (int32_t s = kSlots - 1; s >= 0; --s) {
    if (slots_[static_cast<size_t>(s)]) {
      highWater_ = s + 1;
      break;
    }
  }
}

void TDox_ItemNpcManager::Clear() {
  for (auto& slot : slots_) slot.reset();
  highWater_ = 0;
  ended_.clear();
  pictures_.clear();
  // Has to go together with pictures_, or KindLoaded would still answer true for kinds whose
  // pictures are gone.
  loaded_.clear();
  litOrnaments.clear();
  ornamentRunning = 0;
  ornamentDirection = 0;
}

// --- Pictures ----------------------------------------------------------------------------------------

void TDox_ItemNpcManager::LoadPicture(Tqo_MrgFile& archive, const std::string& name) {
  std::unique_ptr<Tqo_Mem8bit> picture = LoadKeyedArchivePicture(archive, name);
  // A picture that cannot be loaded adds no entry, so Picture later answers null for its name.
  if (picture != nullptr) pictures_[UpperName(name)] = std::move(picture);
}

void TDox_ItemNpcManager::LoadKindPictures(uint8_t kind) {
  // Marked before the loading starts, so a kind whose archive fails still counts as loaded.
  loaded_[kind] = true;
  const std::vector<std::pair<int32_t, std::string>> names = KindPictureNames(kind);
  for (const int32_t number : {1, 2}) {
    const char* archiveName = number == 1 ? kItemNpcArchive1 : kItemNpcArchive2;
    // An archive is opened only when the kind has names in it. The resource areas need both, the
    // campfire only the first and an unknown kind neither.
    if (std::none_of(names.begin(), names.end(), [number](const auto& n) { return n.first == number; }))
      continue;
    // A missing or damaged archive leaves the kind without pictures: its objects draw nothing.
    try {
      Tqo_MrgFile archive(archiveName);
      for (const auto& [in, name] : names) {
        if (in == number) LoadPicture(archive, name);
      }
    } catch (const Exception& e) {
      WriteErrorLog(Format("%s: %s", archiveName, e.what()));
    }
  }
  if (kind == pkSandCastle && KFManager != nullptr) {
    // The finishing effect comes from the shared martial-arts archives.
    if (Tqo_MrgFile* first = KFManager->PictureArchive(1)) {
      LoadPicture(*first, "012");
      LoadPicture(*first, "014");
    }
    if (Tqo_MrgFile* sixth = KFManager->PictureArchive(6)) LoadPicture(*sixth, "374");
  }
}

bool TDox_ItemNpcManager::KindLoaded(uint8_t kind) const {
  const auto found = loaded_.find(kind);
  return found != loaded_.end() && found->second;
}

const Tqo_Mem8bit* TDox_ItemNpcManager::Picture(std::string_view name) const {
  const auto found = pictures_.find(UpperName(name));
  // A picture without pixels is treated like a missing one, so callers need a single null test.
  // The pointer still belongs to pictures_ and ends with Clear.
  if (found == pictures_.end() || found->second->pixels == nullptr) return nullptr;
  return found->second.get();
}

// --- Occupancy --------------------------------------------------------------------------------------

const std::array<int16_t, 4>& TDox_ItemNpcManager::BlockOffsets(uint8_t row) {
  // at() throws for a row beyond the six in the table, where a plain index would read past it.
  return kBlockOffsets.at(row);
}

// Castles, mines and vendor stands block a point here. Campfires, wish trees and the other
// resource areas do not.
bool TDox_ItemNpcManager::IsPointBlocked(int32_t x, int32_t y) const {
  for (int32_t slot = 0; slot < highWater_; ++slot) {
    const TDox_ItemNpc* o = slots_[static_cast<size_t>(slot)].get();
    if (o == nullptr) continue;
    switch (o->kind) {
      case pkSandCastle:
        // Measured from the picture's origin the box runs from -35 to 164 both ways.
        if (InBox(x, y, o->originX + 65, o->originY + 65, 100, 100)) return true;
        break;
      case pkResourceArea:
        if (o->state == raMining && InBox(x, y, o->originX + 30, o->originY + 40, 90, 40)) return true;
        break;
      case pkVendorStand: {
        // The stand's rectangle against the 250 x 150 box below the point: they overlap when the larger
        // left lies left of the smaller right, and the same downward.
        const int32_t left = std::max(o->originX + 15, x - 125);
        const int32_t right = std::min(o->originX + 265, x + 125);
        const int32_t top = std::max(o->originY + 10, y);
        const int32_t bottom = std::min(o->originY + 140, y + 150);
        if (left < right && top < bottom) return true;
        break;
      }
      default:
        break;
    }
  }
  return false;
}

bool TDox_ItemNpcManager::IsCellInResourceArea(int32_t cellX, int32_t cellY) const {
  for (int32_t slot = 0; slot < highWater_; ++slot) {
    const TDox_ItemNpc* o = slots_[static_cast<size_t>(slot)].get();
    if (o == nullptr || o->kind != pkResourceArea) continue;
    for (const TDox_ItemNpc::TBlock& block : o->blocks) {
      // Takes cells, not pixels. A block covers 5 by 2 cells from its corner, so one at (25, 18)
      // holds the columns 25 to 29 and the rows 18 and 19.
      if (block.set && cellX >= block.x && cellX < block.x + 5 && cellY >= block.y && cellY < block.y + 2)
        return true;
    }
  }
  return false;
}

// --- Frame -----------------------------------------------------------------------------------------------

void TDox_ItemNpcManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  const int32_t mode = CurrentSceneMode();
  if ((mode != smTileMap && mode != smSceneMap) || qo_MapCtrl == nullptr) return;
  for (int32_t slot = 0; slot < highWater_; ++slot) {
    TDox_ItemNpc* o = slots_[static_cast<size_t>(slot)].get();
    if (o == nullptr) continue;
    // The sort point is tested, not the picture's outline, so the margin around the view lets an
    // object whose sort point lies just outside still show its visible part.
    if (o->sortX < viewX - 150 || o->sortX > viewX + 950 || o->sortY < viewY - 150 || o->sortY > viewY + 690)
      continue;
    qo_MapCtrl->AddToDrawList(o, 0, o->sortX, o->sortY);
  }
}

// Lets an object ask for its own removal: removing it at once would destroy it while its Tick is
// still running. Outside the walk there is nothing to protect and it goes immediately.
void TDox_ItemNpcManager::RemoveAfterTick(int32_t id, uint8_t kind) {
  if (ticking_) {
    ended_.emplace_back(id, kind);
  } else {
    RemoveItemNpc(id, kind);
  }
}

void TDox_ItemNpcManager::Tick() {
  const TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  bool hovered = false;
  ticking_ = true;
  for (int32_t slot = 0; slot < highWater_; ++slot) {
    TDox_ItemNpc* o = slots_[static_cast<size_t>(slot)].get();
    if (o == nullptr) continue;
    if (o == hover) hovered = true;
    o->Tick(*this, FrameTick);
  }
  ticking_ = false;
  // The waiting objects are removed by id and kind, not by pointer, so an entry whose object is
  // already gone does nothing.
  for (const auto& [id, kind] : ended_) RemoveItemNpc(id, kind);
  ended_.clear();
  // Gives the cursor back its plain campfire shape once the mouse is over none of the placed
  // objects. Other cursor shapes are left alone.
  if (!hovered && qo_Cursor != nullptr && qo_Cursor->cursorKind == kCampfireOverCursor)
    qo_Cursor->SetKind(kCampfireCursor);
  BarbecueFollowsCampfire();
}

// --- The wish tree's ornaments ------------------------------------------------------------------

const std::array<std::array<int16_t, 2>, TDox_ItemNpcManager::kOrnaments>&
TDox_ItemNpcManager::OrnamentOffsets() {
  return kOrnamentOffsets;
}

void TDox_ItemNpcManager::NewOrnamentPattern(TDox_ItemNpc& tree) {
  litOrnaments.clear();
  const auto n = static_cast<int32_t>(Random(kOrnaments));
  // These three draws start a run of light along the tree. Another n lights ornaments picked at
  // random.
  if (n == 1 || n == 11 || n == 21) {
    const auto r = static_cast<int32_t>(Random(40));
    // An even r starts the run at the highest ornament and moves down; an odd one starts at 1 and
    // moves up.
    if ((r + 1) % 2 != 0) {
      litOrnaments = {kOrnaments};
      ornamentDirection = 2;
    } else {
      litOrnaments = {1};
      ornamentDirection = 1;
    }
    ornamentRunning = 1;
  } else {
    // Makes n + 1 draws that may repeat, so fewer ornaments than that can be lit.
    for (int32_t k = 0; k <= n; ++k) litOrnaments.push_back(static_cast<int32_t>(Random(kOrnaments)) + 1);
  }
  tree.frameInterval = kTreePatternMs;
}

void TDox_ItemNpcManager::AdvanceOrnamentRun(TDox_ItemNpc& tree) {
  if (ornamentRunning == 0) return;
  // The first number of the lit group is the position of the run, so the groups below must keep it
  // in front.
  const int32_t f = litOrnaments.empty() ? 0 : litOrnaments.front();
  if (ornamentDirection == 1) {
    if (f >= 40) {
      ornamentRunning = 0;
      ornamentDirection = 0;
    } else {
      // Going up, {1} becomes {2, 3, 4}, then {3, 4, 5}, and the run ends when the front reaches
      // 40.
      litOrnaments = {f + 1, f + 2, f + 3};
    }
  } else {
    if (f < 2) {
      ornamentRunning = 0;
      ornamentDirection = 0;
    } else {
      // Going down, the front drops by one each time: from 39 to {38, 39, 40}, then {37, 38, 39},
      // until it is below 2. The last group stays lit until NewOrnamentPattern replaces it.
      litOrnaments = {f - 1, f, f + 1};
    }
  }
  tree.frameInterval = kTreeRunMs;
}

bool TDox_ItemNpcManager::OrnamentLit(int32_t number) const {
  return std::find(litOrnaments.begin(), litOrnaments.end(), number) != litOrnaments.end();
}

int32_t PlacedObjectOwnId() {
  // Gives 0 while there is no own role.
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// --- Life --------------------------------------------------------------------------------------------------

TDox_ItemNpcManager& ItemNpcManager() {
  if (!ItemNpcManagerOwner) {
    ItemNpcManagerOwner = std::make_unique<TDox_ItemNpcManager>();
    // The global is set before the paint hooks are installed, so they can already reach the
    // manager. The hooks are installed again if the manager is made anew after FreeItemNpcManager.
    Dox_ItemNpcManager = ItemNpcManagerOwner.get();
    InstallItemNpcPaintHooks();
  }
  return *ItemNpcManagerOwner;
}

void FreeItemNpcManager() {
  if (!ItemNpcManagerOwner) return;
  // The objects are cleared and the barbecue is closed while the manager still exists. The global
  // is nulled before the manager is destroyed, so it never points to a dead one.
  ItemNpcManagerOwner->Clear();
  CloseBarbecue();
  Dox_ItemNpcManager = nullptr;
  ItemNpcManagerOwner.reset();
  PlacedObjectCurrentId = 0;
}
