// TLir_Work: starting, timing and ending the own tool work, the farm plots' growth, the area states
// and the work gains.
#include "features/housing/city_work.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "items/work_tools.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "scene/tile_map.h"
#include "services/actor_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"

// Runs the own character's tool work and the growth of the farm plots. StartWork checks tool,
// hovered object and plot or area, records the job and tells the server; WorkTick then times it,
// reporting rounds of area work itself and handing a tilled plot to PlotTick, until StopWork or
// EndTilling clears up. GrowTick ages the other sown plots on a separate clock, and the setters
// take over area states, plots and gains. The own work shares WorkKind, WorkTarget, WorkStart and
// WorkCarry; a WorkStart of 0 means that the next tick starts the clock.
TLir_Work* Lir_Work = nullptr;

namespace {

// Holds the ownership, while Lir_Work is only a plain pointer to the same object; the two are
// changed together in CreateCityWork and FreeCityWork.
std::unique_ptr<TLir_Work>& CityWorkOwner() {
  static std::unique_ptr<TLir_Work> owner;
  return owner;
}

// The life skills that the richest areas ask for at level 100: chopping area 56 and mining area 59.
constexpr int32_t kChoppingSkill = 1;
constexpr int32_t kMiningSkill = 6;
constexpr int32_t kMasterSkillLevel = 100;
// WorkTick takes any other cursor kind as the sign that the work has ended.
constexpr int32_t kWorkingPointer = 22;
constexpr int32_t kAutomaticPointer = 2;
constexpr int32_t kMaxGrowthSteps = 200;

// The area offset of a kind in the table: chopping, fishing, mining.
int32_t WorkAreaOffset(int32_t kind) {
  // The three kinds lie back to back in one table. Any kind other than 1 and 2 gets the mining
  // offset, so callers first rule out unknown kinds through LastAreaOf.
  switch (kind) {
    case 1:
      return 0;
    case 2:
      return TLir_Work::kChoppingAreas;
    default:
      return TLir_Work::kChoppingAreas + TLir_Work::kFishingAreas;
  }
}

int32_t WorkOwnMap() {
  // Map 0 makes AreasOfMap give areas -4 to 0, so FindAreaAt finds nothing while the services are
  // absent.
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

// The own work ends on this side: the normal pointer, the character idle, the drawer's working flag off.
void WorkEndsLocally() {
  // Sends nothing and leaves the clock and the target alone; callers that end a job reset those
  // themselves.
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
  if (qo_Role != nullptr) qo_Role->EndSpotWork();
  if (Lir_Draw != nullptr) Lir_Draw->WorkTargeting = false;
}

void WorkTiredNotice() {
  PostTicker(GB("(精力不足)好..累..喔...."));
}

// The own ship sails at sea: fishing there works area 0.
bool WorkAtSea() {
  return SeaServices != nullptr && SeaServices->ShipManagerPresent() && SeaServices->ShipManagerRiding() &&
         SeaServices->BoatManagerFlag();
}

bool WorkSkillMastered(int32_t skillKind) {
  // Without a role the skill counts as not mastered, so the restricted areas stay closed.
  if (qo_Role == nullptr) return false;
  return std::any_of(qo_Role->PractisedSkills.begin(), qo_Role->PractisedSkills.end(),
                     [skillKind](const PractisedSkillEntry& e) {
                       return e.skillKind == skillKind && e.value >= kMasterSkillLevel;
                     });
}

// The work gains go to the automatic store while the settings store this item and the character works
// on its own (its automatic work, or the pointer's automatic mode).
bool WorkGainStored(uint16_t item) {
  if (ShellServices == nullptr || !ShellServices->AutoStoresWorkGain(item)) return false;
  const bool ownWork = qo_Role != nullptr && qo_Role->AutoWorkMode != 0;
  const bool automaticPointer = qo_Cursor != nullptr && qo_Cursor->pointerMode == kAutomaticPointer;
  return ownWork || automaticPointer;
}

}  // namespace

void CreateCityWork() {
  std::unique_ptr<TLir_Work>& owner = CityWorkOwner();
  // Cleared first so that the global never points at an earlier instance while the assignment
  // below destroys it.
  Lir_Work = nullptr;
  owner = std::make_unique<TLir_Work>();
  Lir_Work = owner.get();
}

void FreeCityWork() {
  Lir_Work = nullptr;
  CityWorkOwner().reset();
}

TLir_Work::TLir_Work() : Areas(kCityWorkAreaRects) {}

// The 0 for other kinds doubles as a range check: no area from 1 up passes "area >
// LastAreaOf(kind)", so such a kind never reaches the table.
int32_t TLir_Work::LastAreaOf(int32_t kind) {
  switch (kind) {
    case 1:
      return kChoppingAreas;
    case 2:
      return kFishingAreas;
    case 3:
      return kMiningAreas;
    default:
      return 0;
  }
}

// Each thousand of the map number owns five areas: map 3005 gives (3 - 1) * 5 + 1 = 11, so areas
// 11 to 15. The special maps overwrite that start, and the two tests on kind must stay last
// because they overwrite the 41 set for the same maps.
void TLir_Work::AreasOfMap(int32_t map, int32_t kind, int32_t& first, int32_t& count) {
  // Maps below 1000 give a start below 1: those numbers are skipped, not read before the table.
  first = (map / 1000 - 1) * 5 + 1;
  count = 5;
  if (map == 9122 || map == 9123) first = 41;
  if (map == 9000) first = 42;
  if (map == 9140) first = 51;
  if (map == 9141) first = 58;
  if (map == 9151 || map == 9851 || map == 9852) {
    first = 43;
    count = 8;
  }
  if (map >= 9350 && map <= 9352) {
    first = 50;
    count = 10;
  }
  if (kind == 1 && map == 9122) first = 57;
  if (kind == 3 && map == 9123) first = 60;
}

// Kind 4 ignores the coordinates: the plot being tilled wins, then the hovered one. "Nothing" is 0
// or whatever the drawer holds for plots, but -1 for areas.
int32_t TLir_Work::FindAreaAt(int32_t x, int32_t y, int32_t kind) const {
  if (kind == 4) {
    if (TillingPlot != 0) return TillingPlot;
    return Lir_Draw != nullptr ? Lir_Draw->HoveredGroundEntry : 0;
  }
  const int32_t last = LastAreaOf(kind);
  if (last == 0) return -1;
  int32_t first = 0;
  int32_t count = 0;
  AreasOfMap(WorkOwnMap(), kind, first, count);
  // The count may run past the end of a kind's areas, so the last area bounds the loop as well.
  // Where rectangles overlap, the lowest area number wins.
  for (int32_t area = std::max(first, 1); area < first + count && area <= last; ++area) {
    if (Areas[static_cast<size_t>(WorkAreaOffset(kind) + area - 1)].Holds(x, y)) return area;
  }
  return -1;
}

uint8_t TLir_Work::AreaState(int32_t kind, int32_t area) const {
  if (area < 1 || area > LastAreaOf(kind)) return 0;
  return AreaStates[static_cast<size_t>(WorkAreaOffset(kind) + area - 1)];
}

// Null for a number outside 1..kFarmPlots is how the setters drop a bad plot number, so the result
// must be tested unless the number is known to be in range.
FarmPlot* TLir_Work::Plot(int32_t plot) {
  return plot >= 1 && plot <= kFarmPlots ? &Plots[static_cast<size_t>(plot - 1)] : nullptr;
}

const FarmPlot* TLir_Work::Plot(int32_t plot) const {
  return plot >= 1 && plot <= kFarmPlots ? &Plots[static_cast<size_t>(plot - 1)] : nullptr;
}

bool TLir_Work::HasEnergyForWork() const {
  if (qo_Role == nullptr) return false;
  // The two work-attribute bytes lower the energy one piece of work asks for.
  const int32_t needed = 30 - (int32_t{qo_Role->Code238} + int32_t{qo_Role->Code239}) / 8;
  return int32_t{qo_Role->Energy} >= needed;
}

// Item kinds 1 to 3 need a hovered object of the same class; kind 4 sows and any higher kind
// tills, both on class 4. False means that no job was started.
bool TLir_Work::StartWork(int32_t x, int32_t y, uint8_t toolGrade, uint16_t toolWord, uint16_t toolItem) {
  const int32_t objectKind = Lir_Draw != nullptr ? Lir_Draw->HoveredClass : -1;
  if (objectKind == -1) return false;
  const int32_t itemKind = WorkKindOfItem(toolItem);
  if (itemKind == 0) return false;
  if (itemKind <= 3) {
    if (itemKind != objectKind) return false;
    return StartAreaWork(x, y, itemKind, toolGrade, toolWord, toolItem);
  }
  if (objectKind != 4) return false;
  if (itemKind == 4) {
    if (!HasEnergyForWork()) {
      if (qo_Role != nullptr) qo_Role->ContinueAutoWork(false);
      WorkTiredNotice();
      return false;
    }
    const int32_t plot = FindAreaAt(x, y, 4);
    // Only the twenty plots are sown: another number would tell the server of a plot that is none.
    if (Plot(plot) == nullptr) return false;
    PostTicker(GB("播种..."));
    // Only the kind is set when sowing. WorkTarget follows in OccupySlot, once the plot is given
    // to the own id.
    WorkKind = 4;
    if (qo_MsgSender != nullptr) qo_MsgSender->SendWorkCmd(static_cast<uint8_t>(plot), toolItem);
    return true;
  }
  const int32_t plot = FindAreaAt(x, y, 4);
  const FarmPlot* tilled = Plot(plot);
  // Only a sown plot can be tilled; PlotTick makes the same test on each tick.
  if (tilled == nullptr || tilled->SeedItem == 0) return false;
  PostTicker(GB("耕种..."));
  WorkKind = 4;
  WorkTarget = plot;
  // Pins FindAreaAt to this plot for kind 4, wherever the pointer moves, until StopWork or
  // EndTilling clears it.
  TillingPlot = plot;
  WorkStart = 0;
  WorkCarry = 0;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendWorkArea(static_cast<uint8_t>(plot), 1, {toolItem, toolWord, toolGrade});
  return true;
}

bool TLir_Work::StartAreaWork(int32_t x, int32_t y, int32_t itemKind, uint8_t toolGrade, uint16_t toolWord,
                              uint16_t toolItem) {
  if (!HasEnergyForWork()) {
    if (qo_Role != nullptr) qo_Role->ContinueAutoWork(false);
    WorkTiredNotice();
    return false;
  }
  // Area 0 arises only here, for fishing from the ship. It needs no rectangle and passes the -1
  // test below, which turns away a spot outside the areas.
  const int32_t area = itemKind == 2 && WorkAtSea() ? 0 : FindAreaAt(x, y, itemKind);
  if ((itemKind == 1 && area == 56 && !WorkSkillMastered(kChoppingSkill)) ||
      (itemKind == 3 && area == 59 && !WorkSkillMastered(kMiningSkill))) {
    PostTicker(GB("等级不足 无法在此工作区工作"));
    return false;
  }
  PostTicker(itemKind == 1 ? GB("砍树...") : itemKind == 2 ? GB("钓鱼...") : GB("挖矿..."));
  if (area == -1) return false;
  WorkKind = itemKind;
  WorkTarget = area;
  WorkStart = 0;
  WorkCarry = 0;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendWork(1, static_cast<uint8_t>(itemKind), toolGrade, toolWord, toolItem,
                           static_cast<uint8_t>(area));
  return true;
}

void TLir_Work::WorkTick(uint16_t toolItem, uint16_t toolWord, uint8_t toolGrade) {
  // The pointer carries the state of the work: once something changes it, the next tick closes the
  // job and tells the server.
  if (qo_Cursor != nullptr && qo_Cursor->cursorKind != kWorkingPointer) {
    // StopWork also leaves the character idle and the drawer's working flag off.
    StopWork();
    if (qo_Role != nullptr) qo_Role->ContinueAutoWork(true);
    return;
  }
  // Farm work leaves before the energy test, so low energy does not end a tilling under way.
  if (WorkKind == 4) {
    WorkingKind = 4;
    PlotTick(toolItem, toolWord, toolGrade);
    return;
  }
  if (!HasEnergyForWork()) {
    WorkTiredNotice();
    if (qo_Role != nullptr && qo_Cursor != nullptr) qo_Role->RelinkQuickBarEntry(qo_Cursor->quickBarIndex);
    StopWork();
    if (qo_Role != nullptr) qo_Role->ContinueAutoWork(false);
    return;
  }
  const uint32_t now = FrameTick;
  if (WorkStart == 0) {
    WorkStart = now;
    WorkCarry = 0;
  }
  // Unsigned subtraction stays right when the tick counter wraps: a start of 0xFFFFFFF0 and a now
  // of 0x10 give 32.
  const uint32_t elapsed = now - WorkStart + WorkCarry;
  // ResetWork leaves WorkKind at -1, which would become 255 in a byte without the lower bound.
  WorkingKind = static_cast<uint8_t>(std::max(WorkKind, 0));
  if (elapsed <= kWorkIntervalMs) return;
  // The overshoot counts towards the next round, so a tick that comes 40 ms late does not slow the
  // pace. The cap keeps a long pause from paying for many rounds afterwards.
  WorkCarry = std::min(elapsed - kWorkIntervalMs, kMaxWorkCarryMs);
  WorkStart = now;
  const int32_t itemKind = WorkKindOfItem(toolItem);
  // If the tool no longer matches the job, the round passes without a message although the clock
  // has already restarted.
  if (itemKind >= 1 && itemKind <= 3 && itemKind == WorkKind && qo_MsgSender != nullptr) {
    qo_MsgSender->SendWork(2, static_cast<uint8_t>(itemKind), toolGrade, toolWord, toolItem,
                           static_cast<uint8_t>(std::max(WorkTarget, 0)));
  }
}

void TLir_Work::PlotTick(uint16_t toolItem, uint16_t toolWord, uint8_t toolGrade) {
  FarmPlot* plot = Plot(WorkTarget);
  if (plot == nullptr || plot->SeedItem == 0) return;
  const uint32_t now = FrameTick;
  if (WorkStart == 0) {
    WorkStart = now;
    WorkCarry = 0;
  }
  const uint32_t elapsed = now - WorkStart + WorkCarry;
  // WorkKind is 4 on this path, so only an item of work kind 5 advances the plot. Returning before
  // WorkStart moves lets the time go on adding up meanwhile.
  if (WorkKindOfItem(toolItem) != WorkKind + 1) return;
  // Whole steps raise the stage and the rest is carried: two steps and 300 ms take stage 1 to 3
  // and leave 300 ms in both WorkCarry and GrowthTime.
  const uint32_t steps = elapsed / kGrowthStepMs;
  WorkCarry = elapsed % kGrowthStepMs;
  // Counted wide: a long pause gives many steps, and any stage past 5 ends the tilling alike.
  const int64_t stage = int64_t{plot->Stage} + steps;
  plot->Stage = static_cast<uint8_t>(std::min<int64_t>(stage, 255));
  plot->GrowthTime = steps > 0 ? elapsed % kGrowthStepMs : elapsed;
  // Tests the wide stage, not the clamped byte. Stage 4 plus two steps is 6 and ends at once,
  // while stage 5 first waits out kRipeWaitMs.
  if (stage > 5 || (stage == 5 && plot->GrowthTime > kRipeWaitMs)) {
    EndTilling(WorkTarget, toolItem, toolWord, toolGrade);
    return;
  }
  WorkStart = now;
}

void TLir_Work::EndTilling(int32_t plotNumber, uint16_t toolItem, uint16_t toolWord, uint8_t toolGrade) {
  // The 2 closes what StartWork opened with 1 for this plot.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendWorkArea(static_cast<uint8_t>(plotNumber), 2, {toolItem, toolWord, toolGrade});
  if (FarmPlot* plot = Plot(plotNumber)) {
    plot->Stage = 0;
    plot->SeedItem = 0;
    plot->GrowthTime = 0;
  }
  // 0 is no plot number, so GrowTick no longer passes over this plot when it is sown again.
  WorkTarget = 0;
  TillingPlot = 0;
  WorkEndsLocally();
  WorkStart = 0;
  WorkCarry = 0;
}

void TLir_Work::GrowTick() {
  const uint32_t now = FrameTick;
  if (GrowthStart == 0) {
    GrowthStart = now;
    GrowthCarry = 0;
  }
  for (int32_t number = 1; number <= kFarmPlots; ++number) {
    FarmPlot& plot = *Plot(number);
    // The own target is advanced by PlotTick and would age twice if it were counted here too.
    // Stage 0 means that nothing is growing.
    if (number == WorkTarget || plot.SeedItem == 0 || plot.Stage == 0) continue;
    // A plot at stage 1 with no growth time is sown but on hold; StartGrowth releases it.
    if (plot.Stage == 1 && plot.GrowthTime == 0) continue;
    // One carry for all plots of the call, as each plot's step hands it to the next.
    const uint32_t elapsed = now - GrowthStart + GrowthCarry;
    plot.GrowthTime = elapsed;
    // The cap changes no outcome, since five steps already take a plot from stage 1 past 5. It
    // only keeps the sum small.
    const uint32_t steps = std::min<uint32_t>(elapsed / kGrowthStepMs, kMaxGrowthSteps);
    GrowthCarry = elapsed % kGrowthStepMs;
    const uint32_t stage = plot.Stage + steps;
    if (steps > 0) plot.GrowthTime = elapsed % kGrowthStepMs;
    plot.Stage = static_cast<uint8_t>(std::min<uint32_t>(stage, 255));
    // Clearing the stage alone is enough to stop the growth; the seed item stays until a setter
    // replaces it.
    if (stage > 5 || (stage == 5 && plot.GrowthTime > kRipeWaitMs)) plot.Stage = 0;
  }
  // Moves on even when no plot grew, so idle time is not credited to a plot sown later.
  GrowthStart = now;
}

void TLir_Work::StopWork() {
  WorkEndsLocally();
  // The first value tells the phase: 1 when area work starts, 2 for each finished round, 3 for the
  // stop, which needs no tool or area.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWork(3, 0, 0, 0, 0, 0);
  WorkStart = 0;
  WorkCarry = 0;
  WorkingKind = 0;
  TillingPlot = 0;
}

void TLir_Work::SetAreaState(int32_t kind, int32_t area, int32_t value) {
  // The server's kind and area index a fixed table: others are not acted on.
  if (area < 1 || area > LastAreaOf(kind)) return;
  // Any nonzero value is stored as 1, so AreaState returns only 0 or 1.
  AreaStates[static_cast<size_t>(WorkAreaOffset(kind) + area - 1)] = value != 0 ? 1 : 0;
  if (value == 0) WorkEndsLocally();
}

void TLir_Work::OccupySlot(int32_t workerId, int32_t plotNumber, uint16_t seedItem) {
  FarmPlot* plot = Plot(plotNumber);
  if (plot == nullptr) return;
  plot->SeedItem = seedItem;
  plot->Stage = 1;
  plot->WorkerId = workerId;
  // For another worker only the plot changes; the target and the bags belong to the own character.
  if (qo_Role == nullptr || workerId != static_cast<int32_t>(qo_Role->OwnId)) return;
  WorkTarget = plotNumber;
  if (Lir_Draw != nullptr) Lir_Draw->WorkTargeting = false;
  // One seed is used up: the first slot holding it is marked in use, then one such slot leaves the bags.
  const int32_t bag = Tqo_Role::BagOfItem(seedItem);
  if (bag < 1 || bag > kBagCount) return;
  Bag& slots = qo_Role->BagAt(bag);
  // The stored length is clamped to the bag's size before it bounds the index.
  const int32_t length = std::clamp(qo_Role->BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
  for (int32_t i = 0; i < length; ++i) {
    BagSlot& slot = slots[static_cast<size_t>(i)];
    if (slot.item != seedItem) continue;
    // The mark must be set before the removal, which picks its slot by item and state. Of the old
    // state only the timed bit survives.
    slot.state = static_cast<uint8_t>((slot.state & kSlotTimedBit) | kSlotUseRequested);
    qo_Role->RemoveSlotsInState(seedItem, kSlotUseRequested, 1);
    return;
  }
}

void TLir_Work::StartGrowth(int32_t /*workerId*/, int32_t plotNumber) {
  // One millisecond is the smallest value that lifts the hold GrowTick keeps on a plot at stage 1.
  if (FarmPlot* plot = Plot(plotNumber)) plot->GrowthTime = 1;
}

void TLir_Work::SetSlotOccupied(int32_t plotNumber, uint8_t stage) {
  FarmPlot* plot = Plot(plotNumber);
  if (plot == nullptr) return;
  plot->Stage = stage;
  // With stage 1 this puts the plot back on hold until StartGrowth; stage 0 also empties it.
  plot->GrowthTime = 0;
  if (stage == 0) plot->SeedItem = 0;
}

void TLir_Work::SetPlotState(int32_t plotNumber, uint8_t stage, uint16_t seedItem, uint8_t seconds) {
  FarmPlot* plot = Plot(plotNumber);
  if (plot == nullptr) return;
  // A child's sown plot keeps its own stage: the child's work drives it.
  if (plot->WorkerId > kChildWorkerBase && plot->SeedItem != 0) return;
  plot->Stage = stage;
  plot->SeedItem = seedItem;
  // Widened before multiplying: the largest byte, 255, gives 255000 ms. Zero seconds at stage 1
  // leave the plot on hold.
  plot->GrowthTime = uint32_t{seconds} * 1000u;
}

void TLir_Work::ResetWork() {
  // -1 equals no tool's work kind, so WorkTick sends no further round until a new job is started.
  // The target and TillingPlot are left as they are.
  WorkKind = -1;
  WorkStart = 0;
  WorkCarry = 0;
}

void TLir_Work::ApplyWorkGain(uint16_t item, uint8_t count, uint8_t skillKind, uint8_t skillLevel,
                              int32_t skillPoints) {
  if (count > 0) {
    // A stored gain goes out only as a cart command and the bags are not changed here; otherwise
    // the count is added to the bags directly.
    if (WorkGainStored(item)) {
      const uint8_t maxUses = ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
      // The body is '#', the item, a zero word, the maximum uses in one byte, and the count
      // widened from a byte to a word.
      std::string body(1, '#');
      body += Int16ToLeBytes(item);
      body += Int16ToLeBytes(0);
      body += static_cast<char>(maxUses);
      body += Int16ToLeBytes(count);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendCartCmd(body);
    } else if (qo_Role != nullptr) {
      qo_Role->ChangeItemCount(item, count, 0);
    }
  }
  if (qo_Role == nullptr) return;
  // Each skill has a pair of codes, level then points: skill 1 uses 192 and 193, skill 6 uses 202
  // and 203. This runs for a count of 0 too, so work that yields no item still updates the skill.
  qo_Role->SetAttributeOfCode(190 + 2 * int32_t{skillKind}, skillLevel);
  qo_Role->SetAttributeOfCode(191 + 2 * int32_t{skillKind}, skillPoints);
}
