// The attribute upgrade windows: their shared layout and cells, the lists by the own scene, the drop
// tests and the two requests.
#include "features/growth/upgrades/attribute_upgrades.h"

#include <array>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/growth/upgrades/inlay_window.h"
#include "items/attribute_weapons.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs two windows in which the player drops an item and a material into single cells and asks the
// server for an upgrade. The shared form builds the layout and handles showing, confirming and
// closing; the subclasses decide which bag slots are listed, which pieces a cell takes and which
// bytes are sent. An opener creates the window, adds it to the menu handler and calls ShowForm,
// which fills the list by the player's scene. Accepted drops are kept in `remembered` and
// `material` for Confirm. Closing clears the global pointer, so the next opening builds a new
// window.
Tzeb_WeapPowerAdd* zeb_WeapPowerAdd = nullptr;
Tzeb_ZoneCompound* zeb_ZoneCompound = nullptr;

namespace {

constexpr uint8_t kUpgradeCellOwnerMode = 2;
constexpr uint16_t kUpgradeTitleColour = 0xFE04;
constexpr uint16_t kUpgradeItemColour = 31;
constexpr uint16_t kUpgradeMaterialColour = 0x07E0;
constexpr uint16_t kFirstCrystal = 44076;
constexpr uint16_t kLastCrystal = 44086;
constexpr uint16_t kFirstNecklace = 24034;
constexpr uint16_t kLastNecklace = 24038;
constexpr uint16_t kFirstZoneStone = 44037;
constexpr uint16_t kLastZoneStone = 44041;
constexpr int32_t kFirstZoneScene = 9601;
constexpr int32_t kLastZoneScene = 9613;
// The first piece of each ancient-weapon series; a series holds five pieces.
constexpr std::array<uint16_t, 6> kUpgradeSeriesStarts = {11180, 12181, 13105, 14095, 15119, 18120};
// The scene of the first..fifth piece.
constexpr std::array<int32_t, 5> kUpgradePieceScenes = {9607, 9608, 9606, 9610, 9609};

const bool kWeapPowerRegistered =
    RegisterWindowFactory("Tzeb_WeapPowerAdd", []() -> Tqo_GrBasic* { return new Tzeb_WeapPowerAdd; });
const bool kZoneCompoundRegistered =
    RegisterWindowFactory("Tzeb_ZoneCompound", []() -> Tqo_GrBasic* { return new Tzeb_ZoneCompound; });

// Both ends belong to the range.
bool UpgradeInRange(uint16_t item, uint16_t first, uint16_t last) {
  return item >= first && item <= last;
}

Tqo_Button* UpgradeButton(Tqo_Form* form, int32_t x, const char* picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, 385, 70, 30);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

TDox_Grid* UpgradeCell(Tqo_Form* form, int32_t x) {
  auto* cell = new TDox_Grid(form);
  cell->SetBounds(x, 322, 38, 38);
  cell->Build(1, 1, 0, kUpgradeCellOwnerMode);
  return cell;
}

// Scene 0 stands for no own person; no weapon or necklace is listed for it.
int32_t UpgradeOwnScene() {
  const Tqo_Man* man = OwnPersonOrNull();
  return man != nullptr ? man->SceneId : 0;
}

// Remembers the piece and accepts it when it is in range; else the notice and a refusal.
bool UpgradeTake(TUpgradePiece& piece, uint16_t item, uint16_t secondValue, uint8_t grade, bool inRange,
                 const char* refusal) {
  piece = {item, secondValue, grade};
  if (inRange) return true;
  PostTicker(Utf8ToGb(refusal));
  return false;
}

}  // namespace

// --- The shared window ------------------------------------------------------------------------------------

TAttributeUpgradeForm::TAttributeUpgradeForm(const char* listPicture, const char* itemLabel,
                                             const char* materialLabel)
    : itemLabel_(Utf8ToGb(itemLabel)), materialLabel_(Utf8ToGb(materialLabel)) {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(277, 24, 483, 363);
  pictureId = FindInterfacePictureId("psn001");
  okButton = UpgradeButton(this, 100, "famark24");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = UpgradeButton(this, 200, "advskl01");
  cancelButton->onClick = [this](TObject*, int32_t) { CancelClick(); };
  list = new TDox_Grid(this);
  list->SetBounds(64, 131, 272, 50);
  // The necklace window passes null, and its list gets no background picture.
  if (listPicture != nullptr) list->SetBackgroundPicture(listPicture);
  list->Build(0, 0, 0, 0);
  // Runs at drop time, when the object is fully built, so the virtual TakesItem and TakesMaterial
  // reach the subclass. During this constructor they would not, which is also why the list is
  // filled in ShowForm.
  list->OnBeforeDrop = [this](uint16_t item, uint16_t, const std::string&, int32_t, uint8_t, uint8_t) {
    return AcceptListDrop(item);
  };
  itemCell = UpgradeCell(this, 110);
  materialCell = UpgradeCell(this, 204);
  visible = false;
}

void TAttributeUpgradeForm::ShowForm() {
  // Filled anew at each showing, so the list follows the present bag and scene.
  FillList();
  ShowOpenedWindow(this);
}

void TAttributeUpgradeForm::CloseForm() {
  // The subclass clears its own typed global, which this base class does not know.
  // CloseOpenedWindow still takes a pointer variable as its second argument, and `none` serves for
  // that.
  ForgetGlobal();
  Tqo_GrBasic* none = nullptr;
  CloseOpenedWindow<Tqo_GrBasic>(this, none);
}

// Callers must have checked ActorServices for null. The slot's values are read at this moment, so
// a later change in the bag shows only after the next fill.
void TAttributeUpgradeForm::ListSlot(int32_t tab, int32_t bag, int32_t index) {
  const TBagSlotView slot = ActorServices->BagSlotAt(bag, index);
  list->PutInFreeSlot(/*tab=*/tab, /*item=*/slot.item, /*secondValue=*/slot.secondValue, /*grade=*/slot.grade,
                      /*state=*/slot.state);
}

void TAttributeUpgradeForm::Confirm() {
  // Item id 0 marks an empty piece, so the request goes out only when both are present. The window
  // closes in either case.
  if (remembered.item != 0 && material.item != 0) SendRequest();
  CloseForm();
}

// A piece dragged back to the list empties its cell. The remembered copy has to be cleared with
// it, or Confirm would still send the piece. The drop is accepted even when it matches neither
// kind.
bool TAttributeUpgradeForm::AcceptListDrop(uint16_t item) {
  if (TakesItem(item)) {
    remembered = {};
    EmptySingleCell(*itemCell);
  } else if (TakesMaterial(item)) {
    material = {};
    EmptySingleCell(*materialCell);
  }
  return true;
}

void TAttributeUpgradeForm::Paint() {
  // The list is painted before the window picture, so the picture lies over it.
  list->Paint();
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(2, left + 132, top + 58, 1, kUpgradeTitleColour, 0, 180, 24, GB("属性升级"));
  DrawWidgetText(0, left + 115, top + 302, 1, kUpgradeItemColour, 0, 80, 15, itemLabel_);
  DrawWidgetText(0, left + 200, top + 302, 1, kUpgradeMaterialColour, 0, 80, 15, materialLabel_);
}

// --- The ancient weapon ---------------------------------------------------------------------------------

Tzeb_WeapPowerAdd::Tzeb_WeapPowerAdd() : TAttributeUpgradeForm("market03", "上古武器", "属性水晶") {
  // The base constructor has already made both cells, so the handlers can be attached here.
  itemCell->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                  uint8_t grade) { return AcceptWeapon(item, second, grade); };
  materialCell->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                      uint8_t grade) { return AcceptCrystal(item, second, grade); };
}

Tzeb_WeapPowerAdd::~Tzeb_WeapPowerAdd() {
  // CloseForm clears the global before it closes the window, so by now it may be null or name a
  // newer window; the comparison leaves that one alone.
  if (zeb_WeapPowerAdd == this) zeb_WeapPowerAdd = nullptr;
}

void Tzeb_WeapPowerAdd::ForgetGlobal() {
  if (zeb_WeapPowerAdd == this) zeb_WeapPowerAdd = nullptr;
}

// Relies on each scene in the table being nonzero, because PieceScene gives 0 for an item of no
// series.
bool Tzeb_WeapPowerAdd::IsAncientWeapon(uint16_t item) {
  return PieceScene(item) != 0;
}

// The offset inside the series picks the scene: 11182 is 11180 + 2 and gives 9606, and 18124 is
// 18120 + 4 and gives 9609.
int32_t Tzeb_WeapPowerAdd::PieceScene(uint16_t item) {
  for (uint16_t first : kUpgradeSeriesStarts) {
    if (item >= first && item < first + kUpgradePieceScenes.size())
      return kUpgradePieceScenes[static_cast<size_t>(item - first)];
  }
  return 0;
}

bool Tzeb_WeapPowerAdd::TakesMaterial(uint16_t item) const {
  return UpgradeInRange(item, kFirstCrystal, kLastCrystal);
}

void Tzeb_WeapPowerAdd::FillList() {
  // The slots are cleared before the services are tested, so without services the list is empty
  // and not left over from an earlier showing.
  for (TDox_Grid::Tab& tab : list->tabs) tab.slots.clear();
  if (ActorServices == nullptr) return;
  const int32_t scene = UpgradeOwnScene();
  for (int32_t i = 0; i < ActorServices->BagSlotCount(1); ++i) {
    const uint16_t item = ActorServices->BagSlotAt(1, i).item;
    // Without an own person the scene is 0, which is also what PieceScene gives for an item of no
    // series. The first test keeps such items out.
    if (IsAncientWeapon(item) && PieceScene(item) == scene) ListSlot(1, 1, i);
  }
  for (int32_t i = 0; i < ActorServices->BagSlotCount(4); ++i) {
    // Crystals are listed whatever the scene; only the weapons are tied to it.
    if (TakesMaterial(ActorServices->BagSlotAt(4, i).item)) ListSlot(4, 4, i);
  }
}

bool Tzeb_WeapPowerAdd::AcceptWeapon(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (list->CurrentTab() != 0 || !IsAncientWeapon(item)) {
    PostTicker(GB("请挑选上古武器"));
    return false;
  }
  // Only the own weapons the server described, entries 1..40 of the table.
  for (int32_t n = 1; n <= static_cast<int32_t>(TAttributeWeaponsB::kCount); ++n) {
    const AttributeWeaponRecordB* record = AttributeWeaponsB.At(n);
    // Item id and serial must both match, since weapons of one kind share the id. A null entry is
    // skipped and does not end the search.
    if (record == nullptr || record->Serial != secondValue || record->WeaponId != item) continue;
    remembered = {item, secondValue, grade};
    return true;
  }
  // No record fits: the drop is refused without a notice, and `remembered` keeps its former value.
  return false;
}

bool Tzeb_WeapPowerAdd::AcceptCrystal(uint16_t item, uint16_t secondValue, uint8_t grade) {
  return UpgradeTake(material, item, secondValue, grade, TakesMaterial(item), "请放入属性水晶");
}

void Tzeb_WeapPowerAdd::SendRequest() {
  // The message holds two code bytes, the weapon's serial and the crystal's item id, low byte
  // first, so serial 300 goes as 2C 01. The weapon's item id is not sent; AcceptWeapon has matched
  // it to the serial.
  Tqo_MsgSender::Queue(CodeBytes({0x31, 0x72}) + Int16ToLeBytes(remembered.secondValue) +
                       Int16ToLeBytes(material.item));
}

// --- The zone necklace ----------------------------------------------------------------------------------

Tzeb_ZoneCompound::Tzeb_ZoneCompound() : TAttributeUpgradeForm(nullptr, "项链", "属性石") {
  itemCell->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                  uint8_t grade) { return AcceptNecklace(item, second, grade); };
  materialCell->OnBeforeDrop = [this](uint16_t item, uint16_t second, const std::string&, int32_t, uint8_t,
                                      uint8_t grade) { return AcceptStone(item, second, grade); };
}

Tzeb_ZoneCompound::~Tzeb_ZoneCompound() {
  if (zeb_ZoneCompound == this) zeb_ZoneCompound = nullptr;
}

void Tzeb_ZoneCompound::ForgetGlobal() {
  if (zeb_ZoneCompound == this) zeb_ZoneCompound = nullptr;
}

// Scene 9607 has offset 6 % 5 = 1 and gives necklace 24035 and stone 44038. When the answer is
// false, both outputs keep their former values.
bool Tzeb_ZoneCompound::ZonePieces(int32_t scene, uint16_t& necklace, uint16_t& stone) {
  if (scene < kFirstZoneScene || scene > kLastZoneScene) return false;
  // 9601..9605 and 9606..9610 name the five pieces in order; 9611..9613 take the fifth.
  const int32_t offset = (scene - kFirstZoneScene) % 5;
  // The remainder would give 9611..9613 the pieces 0..2, so these scenes are set to 4 directly:
  // necklace 24038 and stone 44041.
  const int32_t piece = scene > 9610 ? 4 : offset;
  necklace = static_cast<uint16_t>(kFirstNecklace + piece);
  stone = static_cast<uint16_t>(kFirstZoneStone + piece);
  return true;
}

bool Tzeb_ZoneCompound::TakesItem(uint16_t item) const {
  return UpgradeInRange(item, kFirstNecklace, kLastNecklace);
}

bool Tzeb_ZoneCompound::TakesMaterial(uint16_t item) const {
  return UpgradeInRange(item, kFirstZoneStone, kLastZoneStone);
}

void Tzeb_ZoneCompound::FillList() {
  for (TDox_Grid::Tab& tab : list->tabs) tab.slots.clear();
  uint16_t necklace = 0;
  uint16_t stone = 0;
  // The list has been cleared by now, so outside the zone scenes the window opens empty.
  if (ActorServices == nullptr || !ZonePieces(UpgradeOwnScene(), necklace, stone)) return;
  for (int32_t i = 0; i < ActorServices->BagSlotCount(2); ++i) {
    // Lists just the one necklace of this scene, while the cell's own test takes the whole range
    // of five.
    if (ActorServices->BagSlotAt(2, i).item == necklace) ListSlot(2, 2, i);
  }
  for (int32_t i = 0; i < ActorServices->BagSlotCount(4); ++i) {
    if (ActorServices->BagSlotAt(4, i).item == stone) ListSlot(4, 4, i);
  }
}

bool Tzeb_ZoneCompound::AcceptNecklace(uint16_t item, uint16_t secondValue, uint8_t grade) {
  return UpgradeTake(remembered, item, secondValue, grade, TakesItem(item), "属性不合");
}

bool Tzeb_ZoneCompound::AcceptStone(uint16_t item, uint16_t secondValue, uint8_t grade) {
  return UpgradeTake(material, item, secondValue, grade, TakesMaterial(item), "属性不合");
}

void Tzeb_ZoneCompound::SendRequest() {
  // Twelve bytes in fixed order: two code bytes, then for the necklace and the stone in turn the
  // item id, the second value and a single grade byte. Unlike the weapon request, this one names
  // both pieces in full.
  Tqo_MsgSender::Queue(
      CodeBytes({0x96, 0xC8}) + Int16ToLeBytes(remembered.item) + Int16ToLeBytes(remembered.secondValue) +
      std::string(1, static_cast<char>(remembered.grade)) + Int16ToLeBytes(material.item) +
      Int16ToLeBytes(material.secondValue) + std::string(1, static_cast<char>(material.grade)));
}

// --- Openers ----------------------------------------------------------------------------------------------

void OpenWeaponPowerAdd() {
  // Tested before anything is created, since a new window would have no handler to be added to.
  if (qo_MenuHandler == nullptr) return;
  if (zeb_WeapPowerAdd == nullptr) {
    zeb_WeapPowerAdd = new Tzeb_WeapPowerAdd;
    qo_MenuHandler->AddWindow(zeb_WeapPowerAdd);
  }
  // A window that is still open is used again, and its list is refilled.
  zeb_WeapPowerAdd->ShowForm();
}

void OpenZoneCompound() {
  if (qo_MenuHandler == nullptr) return;
  if (zeb_ZoneCompound == nullptr) {
    zeb_ZoneCompound = new Tzeb_ZoneCompound;
    // Added to the handler before ShowForm, and only when newly made, so the same window is not
    // added twice.
    qo_MenuHandler->AddWindow(zeb_ZoneCompound);
  }
  zeb_ZoneCompound->ShowForm();
}
