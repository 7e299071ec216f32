// The own character record's answers to the actor services.
#include "actors/own/own_role_services.h"

#include <algorithm>
#include <limits>

#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"

namespace {

// The status values that stop a walk.
constexpr size_t kParalysisStatus = 3;
constexpr size_t kSealedPointsStatus = 6;

// The record's bag of a services bag number; 0 for none.
int32_t RecordBag(int32_t bag) {
  // The main bag is tested first, so its number need not lie within 1..4. The result counts from
  // 1, and callers indexing BagLength subtract 1.
  if (bag == kMainBag) return 3;
  return bag >= 1 && bag <= 4 ? bag : 0;
}

}  // namespace

// The same status value makes UseBagItem refuse an item use once it exceeds 30.
int32_t TOwnRoleServices::Stun() const {
  return qo_Role != nullptr ? qo_Role->Status[9] : 0;
}

int32_t TOwnRoleServices::EquipmentItem(int32_t slot) const {
  // Slot numbers start at 1 and reach EquipAt unchanged, so slot 0 is refused here like one past
  // the last.
  if (qo_Role == nullptr || slot < 1 || slot > kEquipSlots) return 0;
  return qo_Role->EquipAt(slot).item;
}

void TOwnRoleServices::RelinkQuickBarEntry(uint8_t index) {
  if (qo_Role != nullptr) qo_Role->RelinkQuickBarEntry(index);
}

bool TOwnRoleServices::TestItemCount(int32_t item, int32_t comparison, int32_t amount) const {
  // The range is tested before the narrowing to 16 bits; without it 65537 would be counted as item
  // 1.
  if (qo_Role == nullptr || item < 0 || item > 0xFFFF) return false;
  return qo_Role->TestItemCount(static_cast<uint16_t>(item), comparison, amount);
}

int32_t TOwnRoleServices::BagSlotCount(int32_t bag) const {
  const int32_t recordBag = RecordBag(bag);
  if (qo_Role == nullptr || recordBag == 0) return 0;
  return qo_Role->BagLength[static_cast<size_t>(recordBag - 1)];
}

TBagSlotView TOwnRoleServices::BagSlotAt(int32_t bag, int32_t index) const {
  // BagSlotCount gives 0 for a missing record and for an unknown bag, so this one test refuses
  // every index in both cases before qo_Role is dereferenced.
  if (index < 0 || index >= BagSlotCount(bag)) return {};
  const BagSlot& slot = qo_Role->BagAt(RecordBag(bag))[static_cast<size_t>(index)];
  return TBagSlotView{slot.item, slot.valueWord, slot.uses, slot.state};
}

// The record holds the money unsigned. An amount of 3000000000 is answered as 2147483647, where a
// plain cast would show a negative sum.
int32_t TOwnRoleServices::Money() const {
  if (qo_Role == nullptr) return 0;
  const uint32_t money = qo_Role->Money;
  return money > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
             ? std::numeric_limits<int32_t>::max()
             : static_cast<int32_t>(money);
}

// Read from EnterWorldValues and not from the record, so the answer does not depend on a record
// existing.
uint16_t TOwnRoleServices::PaymentKindsMask() const {
  return EnterWorldValues.paymentBits;
}

int32_t TOwnRoleServices::OwnSchoolId() const {
  return qo_Role != nullptr ? qo_Role->GetFactionId() : 0;
}

void TOwnRoleServices::ContinueAutoWork(bool goOn) {
  if (qo_Role != nullptr) qo_Role->ContinueAutoWork(goOn);
}

bool TOwnRoleServices::StartAutoWork(int32_t startKind) {
  return qo_Role != nullptr && qo_Role->StartAutoWork(startKind);
}

int32_t TOwnRoleServices::WorkState() const {
  if (qo_Role == nullptr) return 0;
  // The tool work at a spot is working an area (5) from its start, when the work pointer state becomes
  // 5, to its end; the work state byte itself holds 2 meanwhile.
  if (qo_Role->WorkCursorState == Tqo_Role::kWorkCursorShown) return Tqo_Role::kWorkCursorShown;
  // With any other pointer state the byte is the answer, so a value written by SetWorkState shows
  // here once ClearWorkValue has run.
  return qo_Role->WorkState;
}

bool TOwnRoleServices::Paralysed() const {
  return qo_Role != nullptr && qo_Role->Status[kParalysisStatus] != 0;
}

bool TOwnRoleServices::SealedPoints() const {
  return qo_Role != nullptr && qo_Role->Status[kSealedPointsStatus] != 0;
}

bool TOwnRoleServices::WaitingForAnswer() const {
  return qo_Role != nullptr && qo_Role->ComboArtFlag != 0;
}

bool TOwnRoleServices::RidesCart() const {
  return qo_Role != nullptr && qo_Role->CarriageNumber != 0;
}

int32_t TOwnRoleServices::InternalPower() const {
  return qo_Role != nullptr ? qo_Role->InnerForce : 0;
}

// The raw pointer state. WorkState gives it precedence over the work state byte when it equals
// kWorkCursorShown.
int32_t TOwnRoleServices::WorkValue() const {
  return qo_Role != nullptr ? qo_Role->WorkCursorState : 0;
}

// This also changes what WorkState answers: it falls back to the work state byte, which stays as
// it was until ClearRoleWorkFlag or SetWorkState writes it.
void TOwnRoleServices::ClearWorkValue() {
  if (qo_Role != nullptr) qo_Role->WorkCursorState = 0;
}

int32_t TOwnRoleServices::ToolInHand() const {
  return qo_Role != nullptr ? qo_Role->ToolItem : 0;
}

// ToolItem is left alone, so ToolInHand still names the tool after the kind is gone.
void TOwnRoleServices::ClearActionValue() {
  if (qo_Role != nullptr) qo_Role->ToolKind = 0;
}

void TOwnRoleServices::ClearRoleWorkFlag() {
  if (qo_Role != nullptr) qo_Role->WorkState = 0;
}

void TOwnRoleServices::SetWorkState(int32_t state) {
  // A state outside a byte is ignored, not cut down: 256 would otherwise be stored as 0 and read
  // as no work.
  if (qo_Role != nullptr && state >= 0 && state <= 0xFF) qo_Role->WorkState = static_cast<uint8_t>(state);
}

// Reports without writing the record's own work state; SetWorkState does that and sends nothing.
// States other than 1 to 3 are dropped silently.
void TOwnRoleServices::SendWorkState(int32_t state) {
  if (qo_Role != nullptr && state >= 1 && state <= 3) qo_Role->ReportCursorMode(static_cast<uint8_t>(state));
}

bool TOwnRoleServices::CheckWorkTool(uint8_t& kind, uint8_t& value) const {
  // Without a record neither output is written, so a caller must look at the result before using
  // kind or value.
  return qo_Role != nullptr && qo_Role->CheckWorkTool(kind, value);
}

bool TOwnRoleServices::OffHandFitsHoveredNpc() const {
  return qo_Role != nullptr && qo_Role->AimedItemFitsNpc();
}

bool TOwnRoleServices::QuickBarItemPresent(uint8_t index) const {
  // The index test stands before the array access and stops the evaluation for an index past the
  // last entry.
  return qo_Role != nullptr && index < kQuickBarEntries && qo_Role->QuickBar[index].item != 0;
}

int32_t TOwnRoleServices::QuickBarEntryPage(uint8_t index) const {
  // The failure value is -1 because 0 is a possible page byte.
  if (qo_Role == nullptr || index >= kQuickBarEntries) return -1;
  return qo_Role->QuickBar[index].page;
}

void TOwnRoleServices::ClearQuickBarEntry(uint8_t index) {
  if (qo_Role != nullptr) qo_Role->ClearQuickBarEntry(index);
}

// Searches the item's own bag for one slot and hands that variant to RemoveItem. With grade 3 and
// matching slots of uses 1, 3 and 3, the first becomes the fallback, the second replaces it and
// the search ends there.
void TOwnRoleServices::RemoveItemPiece(uint16_t item, uint8_t grade) {
  if (qo_Role == nullptr || item == 0) return;
  const int32_t bag = Tqo_Role::BagOfItem(item);
  if (bag == 0) return;
  // The grade comes from the item table, so a piece of another grade is taken when none matches.
  const BagSlot* chosen = nullptr;
  const Bag& slots = qo_Role->BagAt(bag);
  // The clamp keeps the loop inside the slot array even if the stored length is negative or larger
  // than the bag.
  const int32_t used = std::clamp(qo_Role->BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
  for (int32_t i = 0; i < used; ++i) {
    const BagSlot& slot = slots[static_cast<size_t>(i)];
    // The top bit is left out of the comparison, so a normal or linked slot counts with or without
    // it.
    const uint8_t state = slot.state & 0x7F;
    if (slot.item != item || (state != kSlotNormal && state != kSlotLinked)) continue;
    // The first usable slot is kept as a fallback, and a later one replaces it just when it has
    // the wanted grade and the fallback has not.
    if (chosen == nullptr || (slot.uses == grade && chosen->uses != grade)) chosen = &slot;
    if (slot.uses == grade) break;
  }
  if (chosen == nullptr) return;
  // A copy, because chosen points into the bag itself and the arguments should not depend on that
  // array while RemoveItem works on it.
  const BagSlot piece = *chosen;
  qo_Role->RemoveItem(piece.item, piece.valueWord, piece.uses, static_cast<uint8_t>(piece.state & 0x7F));
}

// Overwrites the work fields as one set, since the mode, spot, area and work state describe the
// same work. The aimed item's value word and uses are not restored, just its id.
void TOwnRoleServices::RestoreAutoWork(const TAutoWorkFields& fields) {
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  role.AutoWorkMode = fields.mode;
  role.WorkSpotX = fields.firstTarget;
  role.WorkSpotY = fields.secondTarget;
  role.WorkAreaIndex = fields.area;
  role.WorkAreaValue = fields.value;
  role.WorkState = fields.actionKind;
  // The cast keeps 16 bits as a signed number, so a value of 45010 is stored as -20526.
  role.AutoWorkMaterial = static_cast<int16_t>(fields.toolCopy);
  // The tool the work was started with is aimed again, so that the automatic work finds it.
  role.AimedItemId = fields.tool;
}

void TOwnRoleServices::ClearSceneBoundFlag() {
  if (qo_Role != nullptr) qo_Role->SceneByte = 0;
}

void TOwnRoleServices::SetAspectShow(bool on) {
  if (qo_Role == nullptr) return;
  // Switching on leaves everything to LoadCoursePictures; the flags are written here just for
  // switching off, where all three go together.
  if (on) {
    qo_Role->LoadCoursePictures();
    return;
  }
  qo_Role->RaceFlag = 0;
  qo_Role->SecondRaceFlag = 0;
  qo_Role->SprintFlag = 0;
}

void TOwnRoleServices::SetPageBoyHired() {
  if (qo_Role != nullptr) qo_Role->BookBoyHired = 1;
}

void TOwnRoleServices::ClearTeamBattleFlag() {
  if (qo_Role != nullptr) qo_Role->HeroChosen = false;
}

// Stops at the mode: the spot, area and material that RestoreAutoWork writes keep their values.
void TOwnRoleServices::ClearAutoWorkFlag() {
  if (qo_Role != nullptr) qo_Role->AutoWorkMode = 0;
}
