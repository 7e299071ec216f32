// The combined-skill light, the art-trigger show and its picture holder.
#include "battle/arts/skill_overlays.h"

#include "battle/battle_timers.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "media/text_renderer.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"

// Plays two battle overlays from picture strips whose frames lie one below the other: a single
// light, and a show per fighter with a flashing label. Each Draw call picks the current frame's
// rectangle, advances the frame when its period has passed, and clears the state once the last
// frame is over. The global light frees itself at its end, while the show object stays until
// ReleasePureShow and keeps each fighter's progress in ArtShowTable. Art pictures come through
// ArtPictureArchiveHook, which must be set before they are loaded; the light opens its own archive
// files.
Tqo_MrgFile* (*ArtPictureArchiveHook)(int32_t number) = nullptr;
TZEB_CooperateLight* ZEB_CooperateLight = nullptr;
TZEB_PureShow* ZEB_PureShow = nullptr;
// An entry with fighterId 0 is free. The table is global, so progress does not depend on the life
// of the show object.
std::array<ArtShowEntry, kArtShowEntries> ArtShowTable{};

namespace {

std::unique_ptr<TZEB_CooperateLight> CooperateLightOwner;
std::unique_ptr<TZEB_PureShow> PureShowOwner;

// The search order matters: the first archive that has the name supplies the picture.
constexpr std::array<int32_t, 9> kImageArchiveOrder = {2, 9, 8, 7, 6, 5, 4, 3, 1};
constexpr uint32_t kLightPeriodMs = 50;
constexpr uint32_t kShowPeriodMs = 20;
constexpr int32_t kShowFrames = 17;
constexpr int32_t kShowCell = 150;

// Decodes one entry of an archive file of its own (the light's strips); nullptr when the file or the
// entry is missing or the entry decodes to nothing.
std::unique_ptr<Tqo_Mem8bit> LoadLightStrip(const char* fileName, std::string_view entryName) {
  // Testing for the file first makes a missing one a quiet nullptr; only failures while reading
  // reach the log.
  if (!DataFileExists(ResourceRoot + fileName)) return nullptr;
  try {
    Tqo_MrgFile archive(fileName);
    const int32_t entry = archive.IndexOfName(entryName);
    if (entry < 0) return nullptr;
    auto picture = std::make_unique<Tqo_Mem8bit>();
    archive.SeekEntry(entry, 0);
    picture->LoadFromArchive(archive, entry);
    if (picture->pixels == nullptr) return nullptr;
    picture->SetUseKey(true);
    picture->SetKeyColor(0);
    return picture;
  } catch (const Exception& e) {
    WriteErrorLog(std::string("light picture ") + fileName + ": " + e.what());
    return nullptr;
  }
}

bool ShowCodeWithin(int32_t v, int32_t low, int32_t high) {
  return v >= low && v <= high;
}

// The codes that start a show: A in mode 2, B in mode 3.
bool ShowsCodeA(int32_t a) {
  // Code 20 is left out. Codes 34 to 42 pass here but have no text in LabelOfCode, so their label
  // is taken from a2.
  return ShowCodeWithin(a, 17, 19) || ShowCodeWithin(a, 21, 42) || ShowCodeWithin(a, 59, 62);
}
bool ShowsCodeB(int32_t b) {
  return ShowCodeWithin(b, 34, 43) || b == 73;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

TMyImage1::TMyImage1(std::string_view name) {
  if (ArtPictureArchiveHook == nullptr) return;
  for (const int32_t number : kImageArchiveOrder) {
    Tqo_MrgFile* archive = ArtPictureArchiveHook(number);
    const int32_t entry = archive != nullptr ? archive->IndexOfName(name) : -1;
    // The -1 covers both a missing archive and a missing name, and the search goes on.
    if (entry < 0) continue;
    picture = std::make_unique<Tqo_Mem8bit>();
    try {
      archive->SeekEntry(entry, 0);
      picture->LoadFromArchive(*archive, entry);
    } catch (const Exception& e) {
      WriteErrorLog("art picture " + std::string(name) + ": " + e.what());
    }
    // An entry that was found but gave no pixels ends the search as well; later archives are not
    // tried. Dropping the object leaves a null picture as the one sign of failure that callers
    // test.
    if (picture->pixels == nullptr) picture.reset();
    return;
  }
}

TMyImage1::~TMyImage1() = default;

// ---------------------------------------------------------------------------------------------------

void TZEB_CooperateLight::Start(uint8_t lightKind) {
  // Each start loads the strip again and replaces the old one, so a running light can be restarted
  // with the other kind. The position is left alone.
  picture =
      lightKind == 0 ? LoadLightStrip("pic\\KongFu6.mrg", "383") : LoadLightStrip("pic\\KongFu7.mrg", "399");
  kind = lightKind;
  active = true;
  frame = 0;
  timer = std::make_unique<TvoTime>();
}

void TZEB_CooperateLight::Advance() {
  timer->StartPeriod();
  const int32_t s = kind == 0 ? 180 : 80;
  // The rectangle is set before the frame advances, so the current frame is the one drawn. Frame 2
  // of kind 1 gives rows 160 to 240. At most one frame is added per call: slow drawing stretches
  // the light and skips nothing.
  source = {0, s * frame, s, s * frame + s};
  if (timer->PeriodElapsed(kLightPeriodMs)) ++frame;
}

void TZEB_CooperateLight::Draw(Tqo_PlainPic& target) {
  if (!active) return;
  // A light without its strip draws nothing and ends at once.
  if (picture != nullptr && timer != nullptr) {
    // The light advances even when the target has no pixels, so it still comes to its end.
    Advance();
    if (target.pixels != nullptr) target.PasteAdditivePart(x, y, *picture, source, true);
    if (frame < FrameCountOf(kind)) return;
  }
  frame = 0;
  active = false;
  // Only the light held by the global owner destroys itself. The global pointer is cleared first
  // so that it never points to a freed object.
  if (ZEB_CooperateLight == this) {
    ZEB_CooperateLight = nullptr;
    CooperateLightOwner.reset();  // frees this light: nothing may follow
  }
}

// A light that is still there, of either kind, is left to finish and the new request is dropped.
void StartCombinedSkillLight() {
  if (ZEB_CooperateLight != nullptr) return;
  CooperateLightOwner = std::make_unique<TZEB_CooperateLight>();
  ZEB_CooperateLight = CooperateLightOwner.get();
  ZEB_CooperateLight->Start(0);
}

// Unlike the combined-skill light, this one takes over a running light and restarts it.
void StartPartnerLight(int32_t x, int32_t y) {
  if (ZEB_CooperateLight == nullptr) {
    CooperateLightOwner = std::make_unique<TZEB_CooperateLight>();
    ZEB_CooperateLight = CooperateLightOwner.get();
  }
  ZEB_CooperateLight->Start(1);
  // Half of the 80-pixel frame centres it on x: for 400, 300 the frame covers 360 to 440 across
  // and starts at row 200.
  ZEB_CooperateLight->x = x - 40;
  ZEB_CooperateLight->y = y - 100;
}

void DrawCooperateLight(Tqo_PlainPic& target) {
  // Draw may free the light, so the pointer must be read anew for each call.
  if (ZEB_CooperateLight != nullptr) ZEB_CooperateLight->Draw(target);
}

// ---------------------------------------------------------------------------------------------------

TZEB_PureShow::TZEB_PureShow()
    : timer(std::make_unique<TvoTime>()), image(std::make_unique<TMyImage1>("048")) {}

TZEB_PureShow::~TZEB_PureShow() = default;

std::string TZEB_PureShow::LabelOfCode(int32_t code) {
  // Code 20 names no art (the drawing never shows it); 17..31 otherwise take entries 0..14.
  if (ShowCodeWithin(code, 17, 31) && code != 20) return ArtTriggerName(code - 17);
  switch (code) {
    case 32:
      return ArtTriggerName(15);
    case 33:
      return ArtTriggerName(16);
    // Codes 59 and 60 take entries 18 and 17, against the numeric order, so they cannot be folded
    // into an offset.
    case 59:
      return ArtTriggerName(18);
    case 60:
      return ArtTriggerName(17);
    case 61:
      return ArtTriggerName(19);
    case 62:
      return ArtTriggerName(20);
    default:
      return {};
  }
}

// For id 0 this finds any free entry and returns true, which keeps Draw from adding a fighter 0.
bool TZEB_PureShow::HasFighter(int32_t fighterId) {
  for (const ArtShowEntry& entry : ArtShowTable)
    if (entry.fighterId == fighterId) return true;
  return false;
}

// Duplicates are not checked, so HasFighter must be asked first. When the table is full nothing is
// stored, and Draw then finds no entry and shows nothing.
void TZEB_PureShow::AddFighter(int32_t fighterId) {
  for (ArtShowEntry& entry : ArtShowTable) {
    if (entry.fighterId != 0) continue;
    entry.fighterId = fighterId;
    return;
  }
}

void ResetArtShowEntry(int32_t fighterId) {
  // Id 0 marks the free entries, so there is nothing to reset for it.
  if (fighterId == 0) return;
  for (ArtShowEntry& entry : ArtShowTable)
    if (entry.fighterId == fighterId) entry = {};
}

// Frame 3 selects rows 450 to 599. The timer and the image's source rectangle are shared by all
// fighters, so the picture must be pasted before the next fighter's step.
void TZEB_PureShow::Step(ArtShowEntry& entry) {
  timer->StartPeriod();
  const int32_t c = std::clamp(entry.frame, 0, kShowFrames);
  image->source = {0, kShowCell * c, kShowCell, kShowCell * c + kShowCell - 1};
  if (timer->PeriodElapsed(kShowPeriodMs)) ++entry.frame;
}

void TZEB_PureShow::Draw(int32_t mode, int32_t x, int32_t y, int32_t fighterId, ArtTriggerCodes& codes,
                         Tqo_PlainPic& target) {
  // Leaving here, before the table is touched, keeps fighters without a show from using up
  // entries.
  if (!ShowsCodeA(codes.a) && !ShowsCodeB(codes.b)) return;
  if (!HasFighter(fighterId)) AddFighter(fighterId);
  // The whole table is searched (an index of full width: every one of the 500 entries can play).
  ArtShowEntry* entry = nullptr;
  for (ArtShowEntry& e : ArtShowTable) {
    if (e.fighterId == fighterId && e.fighterId != 0) {
      entry = &e;
      break;
    }
  }
  if (entry == nullptr) return;
  const bool canDraw = target.pixels != nullptr;
  if (mode == 2) {
    // Frames 0 to 16 play. Freeing the entry lets the next show begin at frame 0, and clearing the
    // codes keeps this one from starting again on the next call.
    if (entry->frame >= kShowFrames) {
      *entry = {};
      codes.a = 0;
      codes.a2 = 0;
      return;
    }
    Step(*entry);
    // A missing "048" strip leaves out the picture; the label still flashes.
    if (canDraw && image->picture != nullptr)
      target.PasteAdditivePart(x - 75, y - 120, *image->picture, image->source, true);
    std::string label = LabelOfCode(codes.a);
    // An empty text means the first code has no label, so the second code gets its turn.
    if (label.empty()) label = LabelOfCode(codes.a2);
    static constexpr std::array<uint16_t, 4> kColours = {0xF800, 0x0000, 0xFFFF, 0xFFE0};
    // The frame has already been advanced by Step; its remainder by 4 picks the colour, so frame 5
    // uses the second one.
    if (canDraw && qo_Chinese != nullptr)
      qo_Chinese->DrawTextOnPicture(x - 35, y - 60, 0, kColours[static_cast<size_t>(entry->frame % 4)], 0,
                                    200, 100, label, target, true);
    return;
  }
  if (mode != 3 || !ShowsCodeB(codes.b)) return;
  if (entry->frame >= kShowFrames) {
    *entry = {};
    codes.b = 0;
    codes.a2 = 0;
    return;
  }
  Step(*entry);
  // Only code 43 shows the picture; the other codes of this mode flash their label alone.
  if (canDraw && codes.b == 43 && image->picture != nullptr)
    target.PasteAdditivePart(x - 75, y - 120, *image->picture, image->source, true);
  // Codes 34 to 43 take entries 0 to 9, and 73 takes entry 11.
  const std::string label = InnerArtName(codes.b == 73 ? 11 : codes.b - 34);
  static constexpr std::array<uint16_t, 4> kInnerColours = {0xA800, 0x0000, 0xFFFF, 0xAD60};
  if (canDraw && qo_Chinese != nullptr)
    qo_Chinese->DrawTextOnPicture(x - 35, y - 109, 0, kInnerColours[static_cast<size_t>(entry->frame % 4)], 0,
                                  200, 100, label, target, true);
}

void EnsurePureShow() {
  if (ZEB_PureShow != nullptr) return;
  PureShowOwner = std::make_unique<TZEB_PureShow>();
  ZEB_PureShow = PureShowOwner.get();
}

// ArtShowTable is not cleared here, so entries in use keep their frame for a show object made
// later.
void ReleasePureShow() {
  PureShowOwner.reset();
  ZEB_PureShow = nullptr;
}

std::unique_ptr<TKImage> LoadArtImage(const std::string& name) {
  // The battle state's pictures search pic\KongFu2, 7, 6, 5, 4, 3 and pic\KongFu.mrg.
  static constexpr std::array<int32_t, 7> kOrder = {2, 7, 6, 5, 4, 3, 1};
  std::vector<Tqo_MrgFile*> archives;
  for (const int32_t number : kOrder) {
    Tqo_MrgFile* archive = ArtPictureArchiveHook != nullptr ? ArtPictureArchiveHook(number) : nullptr;
    // Archives the hook cannot supply are left out, so TKImage gets no null pointers.
    if (archive != nullptr) archives.push_back(archive);
  }
  // The span views a local vector and is valid only during this constructor call.
  return std::make_unique<TKImage>(name, std::span<Tqo_MrgFile* const>(archives));
}

// ---------------------------------------------------------------------------------------------------

std::string ArtTriggerName(int32_t entry) {
  // The table keeps addresses between calls, so GB must yield strings that live as long as the
  // program.
  static const std::array<const std::string*, 21> kNames = {
      &GB("破军"), &GB("连环"), &GB("追魂"), &GB("断脉"), &GB("封穴"), &GB("夺魄"), &GB("回春"),
      &GB("护体"), &GB("疾风"), &GB("震慑"), &GB("穿心"), &GB("碎甲"), &GB("吸星"), &GB("乱神"),
      &GB("定身"), &GB("反震"), &GB("化劲"), &GB("天罡"), &GB("地煞"), &GB("归元"), &GB("无极")};
  // An entry outside the table gives an empty text, which Draw treats as no label.
  if (entry < 0 || entry >= static_cast<int32_t>(kNames.size())) return {};
  return *kNames[static_cast<size_t>(entry)];
}

std::string InnerArtName(int32_t entry) {
  static const std::array<const std::string*, 15> kNames = {
      &GB("金刚护体"), &GB("易筋洗髓"),   &GB("九阳真气"), &GB("九阴真气"), &GB("北冥吸气"),
      &GB("化功散气"), &GB("紫霞真气"),   &GB("先天真气"), &GB("混元真气"), &GB("太极真气"),
      &GB("龟息内功"), &GB("乾坤大挪移"), &GB("斗转星移"), &GB("移花接木"), &GB("凌波真气")};
  // The same bounds rule as for the trigger names: no text instead of a read outside the table.
  if (entry < 0 || entry >= static_cast<int32_t>(kNames.size())) return {};
  return *kNames[static_cast<size_t>(entry)];
}
