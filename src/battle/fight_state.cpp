// The battle state: creation and release, the per-battle reset, music, lookups, the combined fighter
// list and the restart of the timers and view.
#include "battle/fight_state.h"
#include "battle/battle_message_builders.h"
#include "battle/battle_numbers.h"
#include "battle/fight_surroundings.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "actors/actor_hooks.h"
#include "battle/battle_fields.h"
#include "battle/client_hit_lists.h"
#include "battle/client_move_messages.h"
#include "battle/client_report_messages.h"
#include "battle/client_side_messages.h"
#include "battle/fight_without_surroundings.h"
#include "battle/hero_actions.h"
#include "battle/position_reports.h"
#include "media/sound_player.h"
#include "scene/kept_buffer.h"

// Keeps the state of one battle from its creation to its release and answers questions about it.
// The constructor takes the large grids from kept buffers, starts the timers and the music and
// registers the battle as the source of outgoing messages; the destructor undoes this and hands
// the grids back. Lookups read either the camp arrays or Fighters, the combined list that
// CollectFighters copies from them. Whatever lies outside the battle, such as weather, scene and
// items, is reached through BattleSurroundings.
TFightSurroundings* FightSurroundings = nullptr;
TQM_Fight* QM_Fight = nullptr;

TFightSurroundings& BattleSurroundings() {
  static TFightWithoutSurroundings none;
  return FightSurroundings ? *FightSurroundings : none;
}

namespace {

// The grid of the last battle, kept for the next one: its cells are 38 MB.
TKeptBuffer<BattleCell> keptCells;
TKeptBuffer<Occupancy> keptOccupancy;
TKeptBuffer<CellEffect> keptCellEffects;

// The music that played when the last battle began; played again when it ends.
std::string MusicBeforeBattle;

constexpr int32_t kEndBattleItem = 58494;
constexpr int32_t kSpecialBattleItem = 51323;
// The modulus from which, with the count, the roster message derives its check selector.
constexpr int32_t kRosterCheckModulus = 12;

}  // namespace

void TQM_Fight::PrepareGrid() {
  static bool prepared = false;
  // The exchange sets the flag and returns its old value in one step, so only the first call
  // allocates.
  if (std::exchange(prepared, true)) return;
  // New vectors are zeroed already: the first Take need not clear them again.
  keptCells.GiveCleared(std::vector<BattleCell>(kCellCount));
  keptOccupancy.GiveCleared(std::vector<Occupancy>(kLayerCellCount));
  keptCellEffects.GiveCleared(std::vector<CellEffect>(kLayerCellCount));
}

// Members are set up before anything outside can ask for them: the grids come first, then the
// timers and the pointers to them, and the registration as send source last.
TQM_Fight::TQM_Fight()
    : cells_(keptCells.Take(kCellCount)),
      occupancy_(keptOccupancy.Take(kLayerCellCount)),
      cellEffects_(keptCellEffects.Take(kLayerCellCount)) {
  NpcCtrl = std::make_unique<TNpcCtrl>();
  JudgeTimer = std::make_unique<TGTime>();
  AnimTimer = std::make_unique<TGTime>();
  ResultTimer = std::make_unique<TGTime>();
  NpcTurnTimer = std::make_unique<TGTime>();
  StepTimer = std::make_unique<TGTime>();
  FourthTimer = std::make_unique<TGTime>();
  AlertTimer = std::make_unique<TGTime>();
  BattleClock = std::make_unique<KTime>();
  CountdownText = std::make_unique<TJumpTimeText>();
  // The timers held in place start here, after the grid is taken, as the others do.
  for (int32_t i = 0; i < kCommandCount; ++i) {
    CommandTimers[i].Restart();
    // The command points into an array of this same object, so the pointer holds only while the
    // battle stays at its address. The gauge timers of the second camp follow the same pattern.
    Commands[i].CoolTimer = &CommandTimers[i];
  }
  OwnGaugeTimer = std::make_unique<TGTime>();
  CampOne[0].GaugeTimer = OwnGaugeTimer.get();
  for (int32_t i = 0; i < kCampSize; ++i) {
    CampTwoGaugeTimers[i].Restart();
    CampTwo[i].GaugeTimer = &CampTwoGaugeTimers[i];
  }
  PlayBattleMusic(*this, 2);
  Reset();
  BattleSendSource = &sendSource_;
}

TQM_Fight::~TQM_Fight() {
  // No battle message leaves once the state is going.
  if (BattleSendSource == &sendSource_) BattleSendSource = nullptr;
  TFightSurroundings& around = BattleSurroundings();
  // The message needs both a battle word of at least 10000 and at least one of the item.
  if (around.OwnBattleWord() >= 10000 && around.OwnItemCount(kEndBattleItem) >= 1)
    around.QueueMessage(EndBattleItemMessage());
  // 1 switches the weather on, 2 switches it off, and any other value leaves the switch alone. The
  // byte is set back to 0 below so that it does not act again after the next battle.
  uint8_t back = around.BattleReturnByte();
  if (back == 1) around.SetWeatherSwitch(true);
  if (back == 2) around.SetWeatherSwitch(false);
  around.ApplyOwnMapWeather();
  around.SetBattleReturnByte(0);
  if (!SavedControlText.empty()) around.SetControlPanelText(SavedControlText);
  // The owned objects go with the members; the effect pictures' parts are cleared first, as the
  // presentation may still hold them for its last frame.
  for (int32_t i = 0; i < kCampSize; ++i) {
    if (TKImage* image = CampOne[i].EffectImage) image->Rect = {};
  }
  around.DisposeArtShow();
  around.ClearCatalogueBattleFlag();
  PlayBattleMusic(*this, 1);
  // The grids are moved out last, because the vectors are empty afterwards and no cell may be
  // read. They go back with this battle's contents, hence Give and not GiveCleared.
  keptCells.Give(std::move(cells_));
  keptOccupancy.Give(std::move(occupancy_));
  keptCellEffects.Give(std::move(cellEffects_));
}

// Clears the values that belong to a single battle. The grids, the fighters apart from the first
// one's charge state, and the timers are not touched, so this alone does not make a used battle
// new.
void TQM_Fight::Reset() {
  ItemCells.clear();
  ItemCellCount = 0;
  QuickItemId = 0;
  QuickItemFlag = 0;
  SavedControlText.clear();
  CampOne[0].ChargeState = 0;
  ResetFlag = 0;
  HideNames = BattleSurroundings().HideNamesInBattle() ? 1 : 0;
  for (auto& list : MarkerLists) list = {};
  MarkerCounts = {};
  ServerTargetNumbers = {};
  // Copied from one kept fresh set: the copy reuses the placement grid's block (189 KB) where a new set
  // would make another.
  static const TSpecialBattleValues fresh;
  Special = fresh;
}

void PlayBattleMusic(TQM_Fight& fight, int32_t mode) {
  if (mode == 2) {
    // The current name must be saved before the battle music starts. A second call with mode 2
    // during a battle would save the battle's own music, and mode 1 would then play that.
    MusicBeforeBattle = CurrentMusicName.str();
    static constexpr uint8_t kFight3Kinds[] = {3,  5,  6,  7,  9,  10, 11, 12, 13, 15, 18,
                                               19, 22, 23, 24, 25, 26, 28, 29, 31, 32};
    bool fight3 =
        std::find(std::begin(kFight3Kinds), std::end(kFight3Kinds), fight.WarKind) != std::end(kFight3Kinds);
    PlayBackgroundMusic(fight3 ? "Fight3" : "Fight");
  } else if (mode == 1) {
    // The integer division picks scenes 9800 to 9899, which get the sea music whatever played
    // before.
    PlayBackgroundMusic(BattleSurroundings().SceneNumber() / 100 == 98 ? std::string("sea")
                                                                       : MusicBeforeBattle);
  }
}

int32_t CampOneIndexOfId(const TQM_Fight& fight, int32_t id) {
  // The count is capped at the array size, so a count that is too large cannot lead the loop past
  // the end.
  for (int32_t i = 0; i < std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize); ++i)
    if (fight.CampOne[i].InUse && fight.CampOne[i].Id == id) return i;
  return -1;
}

// Finds only fighters who are standing and visible; the search by id below also returns those who
// are down or hidden. The index refers to Fighters, so the list must have been collected.
int32_t FighterIndexOfNumber(const TQM_Fight& fight, int32_t number) {
  for (int32_t i = 0; i < fight.FighterCount; ++i) {
    const Human& f = fight.Fighters[i];
    if (f.InUse && !f.Down && !f.Hidden && f.Number == number) return i;
  }
  return -1;
}

int32_t FighterIndexOfId(const TQM_Fight& fight, int32_t id) {
  // 0 stands for no id; without this test an entry in use whose Id is 0 would match.
  if (id == 0) return -1;
  for (int32_t i = 0; i < fight.FighterCount; ++i)
    if (fight.Fighters[i].InUse && fight.Fighters[i].Id == id) return i;
  return -1;
}

bool IsPlainFighter(const TQM_Fight& fight, int32_t index) {
  // The limit is the array's size and not FighterCount, so an index past the collected fighters is
  // accepted and reads whatever that entry holds.
  if (index < 0 || index >= TQM_Fight::kFighterSize) return false;
  const Human& f = fight.Fighters[index];
  if (f.Down == 1) return false;
  // The player's own fighter passes here whatever its director byte says, but only when it is not
  // down.
  if (f.Number == BattleSurroundings().OwnPersonId()) return true;
  return f.Hidden || f.DirectorByte1 != 1;
}

bool IsZoneBattle(const TQM_Fight& fight) {
  // These battle numbers count as zone battles under any war kind.
  if (fight.BattleId >= 9601 && fight.BattleId <= 9603) return true;
  return fight.WarKind == kWarKindHeadquarters || fight.WarKind == kWarKindNpcTournament ||
         fight.WarKind == kWarKindRoleCampaign || fight.WarKind == kWarKindSiegeEngine;
}

uint8_t RandomDraw(const TQM_Fight& fight, int32_t index, int32_t n) {
  // Also keeps the remainder below from dividing by zero.
  if (n < 1) return 0;
  // The sum is made in 64 bits so that it cannot overflow, then wrapped into 0..255: index 250
  // with cursor 10 gives 4. A negative remainder is lifted by 256, so -3 becomes 253.
  int32_t k = static_cast<int32_t>((static_cast<int64_t>(index) + fight.RandomCursor) % 256);
  if (k < 0) k += 256;
  return static_cast<uint8_t>(BattleSurroundings().RandomTableByte(k, k) % n);
}

void RaiseMaxSide(TQM_Fight& fight, uint8_t side) {
  fight.MaxSide = std::max(fight.MaxSide, side);
}

bool SpecialItemReady(const TQM_Fight& fight) {
  return fight.SpecialItemArmed && BattleSurroundings().OwnRoleListsItem(kSpecialBattleItem);
}

// Counts steps along rows and columns, without diagonals: from (3, 5) to (6, 1) is 4 + 3 = 7.
int32_t GridDistance(int32_t y1, int32_t x1, int32_t y2, int32_t x2) {
  return std::abs(x1 - x2) + std::abs(y1 - y2);
}

int32_t CombinedFighterCount(const TQM_Fight& fight) {
  return std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize) +
         std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
}

// Rebuilds the combined list by value, the first camp from index 0 and the second directly after
// it. Later changes to a camp do not reach the copies until this runs again, and changes to the
// copies never flow back. FighterCount is not set here, and entries beyond the two camps keep
// their old contents.
void CollectFighters(TQM_Fight& fight) {
  int32_t one = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  int32_t two = std::min<int32_t>(fight.CampTwoCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < one; ++i) {
    fight.Fighters[i] = fight.CampOne[i];
    fight.Fighters[i].Camp = 1;
  }
  for (int32_t j = 0; j < two; ++j) {
    fight.Fighters[one + j] = fight.CampTwo[j];
    fight.Fighters[one + j].Camp = 2;
  }
}

namespace {

// Stores the new object with its owner, which destroys the previous one, and then points the
// fighter's field at it. Pointers to the old object are invalid from then on, including those
// copied into Fighters, until CollectFighters runs again. With a slot out of range the new object
// is destroyed and the result is null.
template <typename T, typename Field>
T* ReplaceOwned(std::array<std::unique_ptr<T>, TQM_Fight::kCampSize>& owners,
                std::array<Human, TQM_Fight::kCampSize>& camp, int32_t slot, std::unique_ptr<T> fresh,
                Field field) {
  if (slot < 0 || slot >= TQM_Fight::kCampSize) return nullptr;
  owners[slot] = std::move(fresh);
  camp[slot].*field = owners[slot].get();
  return owners[slot].get();
}

}  // namespace

KTime* TQM_Fight::ReplaceExtraClockA(int32_t slot) {
  return ReplaceOwned(ExtraClocksA, CampOne, slot, std::make_unique<KTime>(), &Human::ExtraClockA);
}

KTime* TQM_Fight::ReplaceExtraClockB(int32_t slot) {
  return ReplaceOwned(ExtraClocksB, CampOne, slot, std::make_unique<KTime>(), &Human::ExtraClockB);
}

// An empty image is allowed: it frees the slot's old one and leaves the fighter's pointer null.
TKImage* TQM_Fight::ReplaceEffectImage(int32_t slot, std::unique_ptr<TKImage> image) {
  return ReplaceOwned(EffectImages, CampOne, slot, std::move(image), &Human::EffectImage);
}

uint8_t FighterLimit(uint8_t warKind, int32_t battleId) {
  switch (warKind) {
    case kWarKindHeadquarters:
    case kWarKindNpcTournament:
    case 12:
    case kWarKindRoleCampaign:
    case 14:
    case kWarKindSiegeEngine:
    case 28:
    case 29:
      return 250;
    // For this war kind the battle number decides: 21208 allows 55 fighters, 5602 or 16016 allows
    // 250, and any other number 50.
    case 3:
      if (battleId == 21208) return 55;
      if ((battleId >= 5601 && battleId <= 5603) || (battleId >= 16015 && battleId <= 16017)) return 250;
      return 50;
    default:
      return 50;
  }
}

// The field's width and height must be set before this call, since the origin and the grid size
// are worked out from them. The alert timer, the battle clock and the command and gauge timers are
// not in the list and run on.
void RestartTimersAndView(TQM_Fight& fight) {
  fight.StoryBase = 0;
  fight.LastTurnMs = -1000;
  for (TGTime* timer : {fight.JudgeTimer.get(), fight.AnimTimer.get(), fight.ResultTimer.get(),
                        fight.NpcTurnTimer.get(), fight.StepTimer.get(), fight.FourthTimer.get()})
    timer->Restart();
  fight.ViewX = 0;
  fight.ViewY = 0;
  // A field 1200 wide and 800 high gets its origin at 600 - 96 = 504 and -400.
  fight.GridOriginX = fight.FieldWidth / 2 - 96;
  fight.GridOriginY = -(fight.FieldHeight / 2);
  fight.GridSize = TQM_Fight::GridSizeFor(fight.FieldHeight);
}

// The payload of each client battle code; codes that are not listed send nothing. The builders live
// with their families (client_move_messages, client_hit_lists, client_side_messages,
// client_report_messages, position_reports); the one-field payloads are written here.
std::optional<std::string> BuildBattlePayload(TQM_Fight& fight, uint8_t code, uint8_t variant,
                                              int32_t value) {
  // An absent result means that there is nothing to send, while an empty string is a valid payload
  // without fields, as for code 226.
  switch (code) {
    case 210:  // d battle number, b fields per row and column
      // GridSize is the last index, so one more gives the number of fields in a row.
      return BattleIntToBytes(BattleSurroundings().DirectorBattleNumber()) +
             BattleByteToBytes(static_cast<uint32_t>(fight.GridSize) + 1);
    case 211:
      return OwnMoveReport(fight, variant, value);
    case 212:
      return variant == 1 ? NpcMoveReport(fight, value) : std::nullopt;
    case 214:
      return SideReport(fight, variant, value);
    case 215:
      if (variant == 0) return OwnAttackReport(fight);
      return variant == 1 ? NpcAttackReport(fight, value) : std::nullopt;
    case 216:
    case 223:
      return FighterHitList(fight, code, variant, value);
    case 217:
      return EscapeCellsReport(fight);
    case 218:
      // The roster message is built and sent by its own builder.
      BuildRosterDigest(fight, 218, kRosterCheckModulus);
      // Returning nothing here keeps the caller from sending a second message for the same code.
      return std::nullopt;
    case 219:
      return BattleByteToBytes(fight.SceneByte);
    case 222:
      return StanceReport(fight, variant, value);
    case 226:
      return std::string();
    case 227:
      return PlacementReport(fight, variant, value);
    case 228:
      return PickUpRequest(fight);
    case 229:
    case 230:
      return ResultReport(fight, code);
    case 231:
      return FacingReport(fight, variant, value);
    case 232:
      return ArrayMembersReport(fight, variant, value);
    case 236:
      return ArrayReport(fight);
    case 237:
      return BattleByteToBytes(fight.MaxFrameAdvance);
    case 238:
      return BattleByteToBytes(BattleCheckValue(238, {}));
    case 241:
      return ObjectHitsFighterReport(fight, variant, value);
    case 242:
      return GroundObjectHitList(fight, variant, value);
    case 243:
      return GroundObjectStateReport(fight, variant, value);
    case 245:
      return BattleByteToBytes(variant);
    case 246:
      return BattlefieldObjectHitList(fight, variant, value);
    case 249:
      return EscapeRequest(fight);
    default:
      return std::nullopt;
  }
}

uint32_t BattleMaskValue(const TQM_Fight& fight) {
  // The casts come before the multiplication so that a large battle number wraps instead of
  // overflowing a signed type. Battle 100 with cursor 5 gives 3105, and the value changes whenever
  // the cursor moves.
  return static_cast<uint32_t>(fight.BattleId) * 31u + static_cast<uint32_t>(fight.RandomCursor);
}

std::optional<std::string> TQM_Fight::SendSource::BuildBattlePayload(uint8_t code, uint8_t variant,
                                                                     int32_t value) {
  // The leading :: selects the free function; without it the name would be looked up in the class
  // first and find this method. The same holds for the mask value below.
  return ::BuildBattlePayload(fight_, code, variant, value);
}

uint32_t TQM_Fight::SendSource::BattleMaskValue() const {
  return ::BattleMaskValue(fight_);
}
