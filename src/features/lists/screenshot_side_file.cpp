// The screenshot side file: the image of 256 masked records and its writer.
#include "features/lists/screenshot_side_file.h"

#include <cstring>
#include <memory>

#include "actors/npcs/npc_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/fight_state.h"
#include "common/code_tables.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "link/server_link.h"
#include "platform/rect.h"
#include "platform/streams.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "ui/screenshots.h"

// Writes a fixed image of 256 masked records beside a screenshot. WriteScreenshotSideFile makes a
// camera, puts it in this slot and calls WriteSideFile, which fills header records 0 to 4, adds
// nearby people or fighters from record 5 and saves the image. A guard in WriteSideFile destroys
// the camera on the way out, so the slot also marks a write in progress. Masks depend on the
// record number and the file's salt, so a finished record cannot be moved to another place.
ZEB_PhCamera* PhCameraSlot = nullptr;

namespace {

// The slot's owner; PhCameraSlot is its alias.
std::unique_ptr<ZEB_PhCamera>& PhCameraOwner() {
  static std::unique_ptr<ZEB_PhCamera> owner;
  return owner;
}

// Must equal the size of ScreenshotSideRecord::Text, since PutSideRecord copies up to this many
// bytes into it.
constexpr size_t kSideTextRoom = 24;

using TSideImage = std::array<ScreenshotSideRecord, kSideFileRecords>;

// One record's three integers (masked with the salt) and its text (scrambled, then cut to its room).
void PutSideRecord(TSideImage& image, int32_t record, const std::array<int32_t, 3>& values,
                   std::string_view text, int32_t salt) {
  ScreenshotSideRecord& r = image[static_cast<size_t>(record)];
  r.Value1 = MaskSideValue(values[0], record, 0, salt);
  r.Value2 = MaskSideValue(values[1], record, 1, salt);
  r.Value3 = MaskSideValue(values[2], record, 2, salt);
  // Scrambling keeps the length and works byte by byte, so cutting afterwards loses only the tail:
  // a 30-byte text keeps its first 24. TextLength is needed for reading, because a scrambled byte
  // may itself be zero.
  const std::string scrambled = ScrambleSideText(text);
  r.TextLength = static_cast<uint8_t>(std::min(scrambled.size(), kSideTextRoom));
  r.Text.fill(0);
  std::memcpy(r.Text.data(), scrambled.data(), r.TextLength);
}

void PutSideText(TSideImage& image, int32_t record, std::string_view text, int32_t salt) {
  // The zeros are masked as well, so the stored integers are the bare masks and not 0.
  PutSideRecord(image, record, {0, 0, 0}, text, salt);
}

std::string ActiveServerAddress() {
  return qo_Commute != nullptr ? qo_Commute->ActiveSocket().Address : std::string();
}

// A person's name as the side file keeps it: converted from Big5 while the simplified interface shows
// (as it is otherwise), and no longer than its room.
std::string SideName(std::string name) {
  if (IsSimplifiedChinese(false)) name = ConvertBig5ToGb(name);
  if (name.size() > kSideTextRoom) name.resize(kSideTextRoom);
  return name;
}

// The fighters of the battle from record 5 on; the own fighter overwrites record 4 with its cell.
void PutSideFighters(TSideImage& image, int32_t salt, int32_t ownId) {
  if (QM_Fight == nullptr) return;
  TQM_Fight& fight = *QM_Fight;
  CollectFighters(fight);
  // The combined list may hold up to 500 fighters: only those that fit in records 5..255 are written.
  int32_t next = kSideFileFirstPerson;
  const int32_t count = CombinedFighterCount(fight);
  for (int32_t i = 0; i < count; ++i) {
    const Human& h = fight.Fighters[static_cast<size_t>(i)];
    // Empty slots and downed fighters are left out. If the own fighter is down, record 4 keeps the
    // view position that WriteSideFile put there.
    if (h.InUse == 0 || h.Down != 0) continue;
    const std::array<int32_t, 3> values{h.Id, h.CellX, h.CellY};
    if (h.Id == ownId) {
      PutSideRecord(image, 4, values, SideName(h.Name.str()), salt);
    } else if (next < kSideFileRecords) {
      // Once record 255 is filled the loop still runs on, so an own fighter late in the list
      // reaches record 4.
      PutSideRecord(image, next++, values, SideName(h.Name.str()), salt);
    }
  }
}

}  // namespace

int32_t MaskSideValue(int32_t value, int32_t record, int32_t field, int32_t salt) {
  const TSideFileKeys& keys = kSideFileKeys;
  // Unsigned arithmetic lets the sum wrap without overflow. For record 2, field 1 it is 0x2D71B4C8
  // + 2 * 0x01F3A9D5 = 0x31590872; with salt 0 the next step turns that into 0x0AC72435.
  uint32_t mask = keys.fieldMasks[static_cast<size_t>(field) % keys.fieldMasks.size()] +
                  keys.recordStep * static_cast<uint32_t>(record);
  // Record 0 leaves the salt out because it carries the salt: a reader unmasks it first and then
  // has what the other records need. The + 1 makes salt 0 change the mask too.
  if (record > 0) mask ^= keys.saltStep * (static_cast<uint32_t>(salt) + 1);
  return static_cast<int32_t>(static_cast<uint32_t>(value) ^ mask);
}

std::string ScrambleSideText(std::string_view text) {
  const auto& key = kSideFileKeys.textKey;
  std::string out(text);
  // The key repeats after 8 bytes, while 29 * i is cut to a byte: at i = 9 it is 261, so 5 is used
  // with key[1]. Each byte depends only on its position, so a shortened text can still be
  // unscrambled.
  for (size_t i = 0; i < out.size(); ++i)
    out[i] =
        static_cast<char>(static_cast<uint8_t>(out[i]) ^ key[i % key.size()] ^ static_cast<uint8_t>(29 * i));
  return out;
}

std::string SideFilePathOf(std::string_view screenshotPath) {
  return ScreenshotSideFilePath(screenshotPath, kSideFileExtension);
}

int32_t ZEB_PhCamera::CollectNearbyPeople(std::vector<TSideFilePerson>& people) {
  people.clear();
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return 0;
  const int32_t viewLeft = ActorServices != nullptr ? ActorServices->ViewLeft() : 0;
  const int32_t viewTop = ActorServices != nullptr ? ActorServices->ViewTop() : 0;
  const TRect around{own->GetX() - 400, own->GetY() - 300, own->GetX() + 400, own->GetY() + 300};
  // Both loops share this limit and persons come first, so NPCs get only the places left over.
  const auto full = [&] { return static_cast<int32_t>(people.size()) >= kSideFileMostNearby; };
  if (qo_ManManager != nullptr) {
    for (int32_t slot = 0; slot < qo_ManManager->Top() && !full(); ++slot) {
      const Tqo_Man* person = qo_ManManager->GetMan(slot);
      if (person == nullptr || person == own || person->SceneId != own->SceneId || person->VehicleId != 0 ||
          !around.Contains(person->GetX(), person->GetY()))
        continue;
      // Map positions become view positions: x 1000 with the view's left edge at 700 is recorded
      // as 300.
      people.push_back({person->PersonId, person->GetX() - viewLeft, person->GetY() - viewTop,
                        SideName(person->GetName())});
    }
  }
  if (qo_NPCManager != nullptr) {
    for (int32_t slot = 0; slot < qo_NPCManager->SlotCount() && !full(); ++slot) {
      const Tqo_NPC* npc = qo_NPCManager->At(slot);
      if (npc == nullptr || npc->Visible == 0 || !around.Contains(npc->X, npc->Y)) continue;
      // NPC 42 is recorded as 100000042, which keeps it apart from a person with id 42.
      people.push_back(
          {kSideFileNpcIdBase + npc->NpcId, npc->X - viewLeft, npc->Y - viewTop, SideName(npc->Name)});
    }
  }
  return static_cast<int32_t>(people.size());
}

void ZEB_PhCamera::WriteSideFile(const std::string& screenshotPath, int32_t captureMode,
                                 const TSystemTime& captureTime) {
  // The camera goes with the file, written or not.
  struct TRelease {
    // Runs on each way out, including the early return and an exception passing through. It
    // destroys the object whose method is running, so no member may be used after it. Being
    // declared first, it is destroyed last, after the file stream has closed.
    ~TRelease() { ZEB_PhCamera::ReleaseInstance(); }
  } release;
  const auto salt = static_cast<int32_t>(Random(kSideFileSaltRange));
  // All records start as zeros, and those never filled are written that way, unmasked.
  auto image = std::make_unique<TSideImage>();
  const int32_t languageMark =
      IsSimplifiedChinese(false) ? kSideFileKeys.simplifiedMark : kSideFileKeys.traditionalMark;
  // Record 0: the salt (masked without itself), the capture mode and the unmasked language mark.
  PutSideRecord(*image, 0, {salt, captureMode, 0}, DateTimeToDisplayText(SystemTimeToDateTime(captureTime)),
                salt);
  (*image)[0].Value3 = languageMark;
  PutSideText(*image, 1, ActiveServerAddress(), salt);
  PutSideText(*image, 2, GetLocalIpAddress(), salt);
  const Tqo_Man* own = OwnPersonOrNull();
  const int32_t ownId = own != nullptr ? own->PersonId : 0;
  // Without an own person records 3 and 4 stay zero.
  if (own != nullptr) {
    const int32_t originX = SceneServices != nullptr ? SceneServices->MapOriginX() : 0;
    const int32_t originY = SceneServices != nullptr ? SceneServices->MapOriginY() : 0;
    const int32_t viewLeft = ActorServices != nullptr ? ActorServices->ViewLeft() : 0;
    const int32_t viewTop = ActorServices != nullptr ? ActorServices->ViewTop() : 0;
    // Record 3 holds the place on the whole map, with the origin added; record 4 holds the same
    // place relative to the view.
    PutSideRecord(*image, 3, {own->SceneId, own->GetX() + originX, own->GetY() + originY},
                  ShellServices != nullptr ? ShellServices->AnnouncedServerTime() : std::string(), salt);
    PutSideRecord(*image, 4, {ownId, own->GetX() - viewLeft, own->GetY() - viewTop}, SideName(own->GetName()),
                  salt);
  }
  const int32_t sceneMode = CurrentSceneMode();
  const std::string sidePath = SideFilePathOf(screenshotPath);
  // Fighters need a battle and mode 2. A tile map records people in either mode, a scene map only
  // in mode 1, and everything else takes the last branch.
  if (sceneMode == smBattle && captureMode == 2) {
    PutSideFighters(*image, salt, ownId);
  } else if (sceneMode == smTileMap || (sceneMode == smSceneMap && captureMode == 1)) {
    std::vector<TSideFilePerson> people;
    CollectNearbyPeople(people);
    int32_t record = kSideFileFirstPerson;
    // Needs no limit of its own: at most 250 people fill records 5 to 254.
    for (const TSideFilePerson& person : people)
      PutSideRecord(*image, record++, {person.id, person.x, person.y}, person.name, salt);
  } else {
    // Creating the stream is enough to leave an empty file; the header records built above are
    // discarded.
    TFileStream empty(sidePath, FileMode::Create);
    return;
  }
  TFileStream file(sidePath, FileMode::Create);
  file.WriteBuffer(image->data(), sizeof(TSideImage));
}

void ZEB_PhCamera::ReleaseInstance() {
  // Owner and slot must be cleared together, or the slot would point to a destroyed camera. A
  // second call changes nothing.
  PhCameraOwner().reset();
  PhCameraSlot = nullptr;
}

void WriteScreenshotSideFile(const std::string& screenshotPath, int32_t captureMode,
                             const TSystemTime& captureTime) {
  // While a camera is at work a further call returns at once, and its picture gets no side file.
  if (PhCameraSlot != nullptr) return;
  PhCameraOwner() = std::make_unique<ZEB_PhCamera>();
  PhCameraSlot = PhCameraOwner().get();
  // The camera is already destroyed and the slot null when this returns, so nothing may use either
  // afterwards.
  PhCameraSlot->WriteSideFile(screenshotPath, captureMode, captureTime);
}
