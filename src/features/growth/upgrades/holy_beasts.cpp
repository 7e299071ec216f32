// The holy-beast menu of the headquarters buildings, the beast's window, the feeding window and the
// leader's feeding amount box: their layouts, checks, requests and drawing.
#include "features/growth/upgrades/holy_beasts.h"

#include <array>
#include <string_view>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "features/commerce/composition_form.h"
#include "features/growth/upgrades/attribute_upgrades.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/item_table_view.h"
#include "media/role_drawing.h"
#include "platform/clock.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Leads the player from a numbered menu to upgrading and feeding the beast of the headquarters he
// stands in. His scene number gives a zone, the zone gives the beast's record, and the windows
// check that record and the own bag before queueing a short byte message. The menu opens the
// beast's window, a click there opens the feeding window, and each closes itself once the next has
// been made. The amount box stands apart and is opened by its own function. These four globals
// hold the current instance of each window; the openers test them so that no second one is made.
Tzeb_ZoneCompound_Pop* zeb_ZoneCompound_Pop = nullptr;
Tzeb_NewHoly* zeb_NewHoly = nullptr;
Tzeb_HolyGrowItem* zeb_HolyGrowItem = nullptr;
TInputEditForm* InputEditForm = nullptr;

namespace {

// Scenes 9601 to 9613 are the headquarters; HolyBeastZoneOfScene turns them into zones 1 to 8 and
// gives 0 for anything else.
constexpr int32_t kBeastFirstScene = 9601;
constexpr int32_t kBeastLastScene = 9613;
constexpr uint8_t kBeastFamily = 0x9B;
// Colours are 16-bit words with five bits of red, six of green and five of blue, so 31 is full
// blue and 0xF800 full red.
constexpr uint16_t kBeastDarkText = 0x0841;
constexpr uint16_t kBeastBlue = 31;
constexpr uint16_t kBeastGreen = 0x07E0;
constexpr uint16_t kBeastRed = 0xF800;
constexpr uint16_t kBeastGold = 0xFE04;
constexpr uint16_t kBeastYellow = 0xFFE0;
constexpr int32_t kBeastBarMax = 229;
constexpr int32_t kBeastTopLevel = 5;
constexpr int32_t kBeastTopFeeding = 375000;
// Bag number counted from 1, as BagAt takes it; BagLength counts from 0, so its entry for this bag
// is kBeastFoodBag - 1.
constexpr int32_t kBeastFoodBag = 4;
// Effect code of food that suits every beast. Other food carries 8000 plus the series of the beast
// it suits.
constexpr int32_t kBeastAnyFood = 8004;
constexpr int32_t kBeastFoodBase = 8000;

// The flag exists so that the registrations run during static initialisation. The factories return
// a bare window: they neither set the zeb_ globals nor add the window to the manager, which the
// open functions here do themselves.
const bool kBeastRegistered = [] {
  RegisterWindowFactory("Tzeb_ZoneCompound_Pop", []() -> Tqo_GrBasic* { return new Tzeb_ZoneCompound_Pop; });
  RegisterWindowFactory("Tzeb_NewHoly", []() -> Tqo_GrBasic* { return new Tzeb_NewHoly; });
  RegisterWindowFactory("Tzeb_HolyGrowItem", []() -> Tqo_GrBasic* { return new Tzeb_HolyGrowItem; });
  RegisterWindowFactory("TInputEditForm", []() -> Tqo_GrBasic* { return new TInputEditForm; });
  return true;
}();

// Puts the family byte 0x9B and the code in front of the fields. The fields must already be packed
// in their final byte order; with none given the message is two bytes long.
void BeastSend(uint8_t code, const std::string& fields = {}) {
  std::string message;
  message += static_cast<char>(kBeastFamily);
  message += static_cast<char>(code);
  Tqo_MsgSender::Queue(message + fields);
}

// Low byte first: 0x1234 becomes the bytes 34 12.
std::string BeastWord(uint16_t value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Low word first, so the whole value runs from the lowest byte up: 10000 (0x2710) becomes 10 27 00
// 00.
std::string BeastDWord(uint32_t value) {
  return BeastWord(static_cast<uint16_t>(value & 0xFFFF)) + BeastWord(static_cast<uint16_t>(value >> 16));
}

// The menu and the beast's window call this on every paint, so they take focus and the modal state
// back if something else got them. The tests keep the manager from being called again when nothing
// has changed.
void BeastKeepModal(Tqo_GrBasic* window) {
  if (qo_MenuHandler == nullptr) return;
  if (qo_MenuHandler->focused != window) qo_MenuHandler->FocusWidget(window);
  if (!qo_MenuHandler->modal || qo_MenuHandler->modalWindow != window) qo_MenuHandler->SetModal(true, window);
}

// Left and top belong to the area, right and bottom do not, so areas that touch never both report
// the mouse.
bool BeastMouseIn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (qo_MenuHandler == nullptr) return false;
  const int32_t x = qo_MenuHandler->MouseX(), y = qo_MenuHandler->MouseY();
  return x >= left && x < right && y >= top && y < bottom;
}

// The click does nothing but run the given callback, so closing goes through the window's own
// CloseForm. The coordinates are the form's.
Tqo_Button* BeastCloseBox(Tqo_Form& form, int32_t x, int32_t y, std::function<void()> close) {
  auto* box = new Tqo_CloseButton(&form);
  box->ownerClosesItself = true;
  box->SetBounds(x, y, 16, 16);
  box->pictureId = FindInterfacePictureId("cls002");
  box->onClick = [close = std::move(close)](TObject*, int32_t) { close(); };
  return box;
}

// The city names of zones 1..8, chosen for this client (the headquarters of the eight cities).
const std::array<std::string, 8>& BeastCities() {
  // Converted once, at the first call, and kept for the rest of the run, so references to the
  // names stay valid. The index is the zone minus 1.
  static const std::array<std::string, 8> kCities = [] {
    std::array<std::string, 8> names;
    const char* utf8[] = {"洛阳总坛", "长安总坛", "开封总坛", "大理总坛",
                          "杭州总坛", "成都总坛", "扬州总坛", "襄阳总坛"};
    for (size_t i = 0; i < names.size(); ++i) names[i] = Utf8ToGb(utf8[i]);
    return names;
  }();
  return kCities;
}

// Eight zones share five beasts: zones 5 and 6 have the same name, as do 3 and 7, and 4 and 8. The
// name alone therefore does not identify a zone.
const std::array<std::string, 8>& BeastNames() {
  static const std::array<std::string, 8> kNames = [] {
    std::array<std::string, 8> names;
    const char* utf8[] = {"玄武圣兽", "朱雀圣兽", "白虎圣兽", "麒麟圣兽",
                          "青龙圣兽", "青龙圣兽", "白虎圣兽", "麒麟圣兽"};
    for (size_t i = 0; i < names.size(); ++i) names[i] = Utf8ToGb(utf8[i]);
    return names;
  }();
  return kNames;
}

// Levels outside 1 to 10 give an empty text, so DrawBeast then shows the label without a numeral.
std::string BeastLevelNumeral(int32_t level) {
  static constexpr std::array<const char*, 10> kNumerals = {"一", "二", "三", "四", "五",
                                                            "六", "七", "八", "九", "十"};
  if (level < 1 || level > 10) return {};
  return Utf8ToGb(kNumerals[static_cast<size_t>(level - 1)]);
}

// The spaces push the upper limit towards the right end of the bar. The limits belong to the
// divisors in BarLength: change one and the other must follow. Level 5 has no range left, just the
// final total.
std::string BeastRangeHint(int32_t level) {
  switch (level) {
    case 1:
      return "0                     1500";
    case 2:
      return "0                     7500";
    case 3:
      return "0                    75000";
    case 4:
      return "0                   375000";
    case 5:
      return "375000";
    default:
      return {};
  }
}

// Both ends of a band are included. The bands do not overlap, so their order in the table does not
// matter.
struct TBeastFigureBand {
  int32_t first, last;
  int32_t x, y;
};
// The figure positions; ids of no band stand at (320, 400), the place of most grown beasts.
constexpr TBeastFigureBand kBeastFigureBands[] = {
    {41391, 41391, 320, 340}, {41393, 41394, 320, 340}, {41396, 41396, 320, 340}, {44001, 44004, 320, 340},
    {44006, 44009, 320, 340}, {44012, 44014, 320, 340}, {41392, 41392, 320, 370}, {41395, 41395, 320, 370},
    {44005, 44005, 320, 370}, {44010, 44011, 320, 370}, {44015, 44015, 320, 370}, {44022, 44030, 280, 430},
    {44032, 44032, 350, 400}, {44037, 44037, 350, 400}, {44042, 44042, 350, 400}, {44050, 44050, 350, 400},
    {44055, 44055, 350, 400}, {44060, 44075, 350, 400}, {44033, 44033, 340, 420}, {44038, 44038, 340, 420},
    {44043, 44043, 340, 420}, {44034, 44034, 330, 420}, {44039, 44039, 330, 420}, {44044, 44044, 330, 420},
    {44047, 44047, 340, 400}, {44052, 44052, 340, 400}, {44057, 44057, 340, 400},
};
constexpr TPoint kBeastDefaultFigure{320, 400};

}  // namespace

int32_t HolyBeastZoneOfScene(int32_t scene) {
  if (scene < kBeastFirstScene || scene > kBeastLastScene) return 0;
  // The remainder is 1 to 13. 9601 to 9605 give zones 1 to 5, 9606 to 9610 give 1 to 5 again, and
  // 9611 to 9613 give 6 to 8. For example 9607 leaves 7 and becomes zone 2, while 9613 leaves 13
  // and becomes zone 8.
  const int32_t z = scene % 9600;
  return z > 5 ? z - 5 : z;
}

// Without an own person the scene is 0, which HolyBeastZoneOfScene turns into zone 0, so callers
// need just the one test for 0.
int32_t OwnHolyBeastScene() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->SceneId : 0;
}

int32_t OwnHolyBeastZone() {
  return HolyBeastZoneOfScene(OwnHolyBeastScene());
}

// When the services are absent the record keeps its default values. Callers look at the fields, as
// RunEntry does with series 0 for a beast not yet raised.
THolyBeastRecord HolyBeastRecordOfZone(int32_t zone) {
  THolyBeastRecord record;
  if (ShellServices != nullptr) ShellServices->HolyBeastOfZone(zone, record);
  return record;
}

// --- Tzeb_ZoneCompound_Pop ------------------------------------------------------------------------------

Tzeb_ZoneCompound_Pop::Tzeb_ZoneCompound_Pop() {
  SetBorder(8);
  SetBounds(300, 200, 254, 240);
  pictureId = FindInterfacePictureId("ash002");
  closeBox = BeastCloseBox(*this, 223, 5, [this] { CloseForm(); });
  visible = false;
}

Tzeb_ZoneCompound_Pop::~Tzeb_ZoneCompound_Pop() {
  // The test matters because a window made by a registered factory is not the one in the global,
  // and destroying it must not clear the pointer to another.
  if (zeb_ZoneCompound_Pop == this) zeb_ZoneCompound_Pop = nullptr;
}

void Tzeb_ZoneCompound_Pop::CloseForm() {
  CloseOpenedWindow(this, zeb_ZoneCompound_Pop);
}

void Tzeb_ZoneCompound_Pop::ShowForm() {
  BeastKeepModal(this);
}

// An entry out of range gives a lasting empty string, so the returned reference is valid for any
// argument.
const std::string& Tzeb_ZoneCompound_Pop::EntryText(int32_t entry) {
  static const std::array<std::string, kEntries> kTexts = {Utf8ToGb("1. 制作武器装备"),
                                                           Utf8ToGb("2. 升级装备"), Utf8ToGb("3. 圣兽升级"),
                                                           Utf8ToGb("4. 圣兽养成"), Utf8ToGb("5. 属性提升")};
  static const std::string kNone;
  if (entry < 0 || entry >= kEntries) return kNone;
  return kTexts[static_cast<size_t>(entry)];
}

int32_t Tzeb_ZoneCompound_Pop::EntryAt(int32_t x, int32_t y) const {
  int32_t chosen = -1;
  for (int32_t i = 0; i < kEntries; ++i) {
    const auto bytes = static_cast<int32_t>(EntryText(i).size());
    // The width comes from the byte count of the converted text, in which a Chinese character
    // takes two bytes. Entry 2 has 3 + 4 * 2 = 11 bytes, so it reacts from left + 18 up to left +
    // 131, and from top + 92 up to top + 110. Rows are 25 apart and 19 high, so a click between
    // two rows gives -1.
    if (x >= left + 18 && x < left + bytes * 12 && y >= top + 42 + 25 * i && y < top + 61 + 25 * i)
      chosen = i;
  }
  return chosen;
}

void Tzeb_ZoneCompound_Pop::Paint() {
  // The frame is put together from the top 110 and the bottom 110 rows of the picture. With a
  // height of 240 the rows 110 to 129 are left out, and the drawn window is 220 high.
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, width, 110}, true);
  DrawInterfacePicturePart(pictureId, left, top + 110, TRect{0, height - 110, width, height}, true);
}

void Tzeb_ZoneCompound_Pop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  Paint();
  ShowForm();
  for (int32_t i = 0; i < kEntries; ++i) {
    const std::string& text = EntryText(i);
    const auto bytes = static_cast<int32_t>(text.size());
    // Worked out afresh on every paint, so the highlight follows the mouse without any stored
    // state.
    const bool hover = BeastMouseIn(left + 18, top + 45 + 25 * i, left + bytes * 12, top + 61 + 25 * i);
    DrawWidgetText(0, left + 18, top + 45 + 25 * i, hover ? 0 : 1, hover ? kBeastBlue : kBeastDarkText,
                   hover ? kBeastGreen : 0, bytes * 12, 16, text);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tzeb_ZoneCompound_Pop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // A click beside the entries arrives as -1 and takes the default branch of RunEntry, which
  // closes the menu.
  RunEntry(EntryAt(x, y));
}

void Tzeb_ZoneCompound_Pop::RunEntry(int32_t entry) {
  switch (entry) {
    case 0:
      // buildingKind is read before CloseForm, while the menu is still open. The composition form
      // gets the modal state after the close, so that it is the last to take it.
      OpenCompositionForm(buildingKind);
      CloseForm();
      if (qo_MenuHandler != nullptr && Lir_ComChooseForm2 != nullptr)
        qo_MenuHandler->SetModal(true, Lir_ComChooseForm2);
      return;
    case 1:
      CloseForm();
      OpenZoneCompound();
      return;
    case 2:
      // Rank 1 is the leader. For him the request goes out and the menu stays open; anyone else
      // gets a notice and the menu closes.
      if (qo_OrgManager != nullptr && qo_OrgManager->GetOwnRank() == 1) {
        BeastSend(0x1F, std::string(1, '\x03'));
        return;
      }
      PostTicker(Utf8ToGb("您不是帮主,无法使用此指令"));
      CloseForm();
      return;
    case 3: {
      const int32_t zone = OwnHolyBeastZone();
      // Outside a headquarters nothing happens and the menu stays open.
      if (zone == 0) return;
      // Series 0 means the beast has not been upgraded yet, so there is nothing to show or feed.
      if (HolyBeastRecordOfZone(zone).series == 0) {
        PostTicker(Utf8ToGb("圣兽尚未升级"));
        CloseForm();
        return;
      }
      // The window made below does not wait for an answer: it starts from the record at hand, and
      // SetHolyBeastWindowFeeding can put in a newer total later.
      BeastSend(0x21);
      if (zeb_NewHoly == nullptr && qo_MenuHandler != nullptr) {
        zeb_NewHoly = new Tzeb_NewHoly;
        qo_MenuHandler->AddWindow(zeb_NewHoly);
        zeb_NewHoly->SetVisible(true);
        zeb_NewHoly->ShowForm();
      }
      CloseForm();
      return;
    }
    case 4:
      OpenWeaponPowerAdd();
      CloseForm();
      return;
    default:
      CloseForm();
      return;
  }
}

void OpenHolyBeastMenu(int32_t buildingKind) {
  // The menu also stays shut while the feeding window exists, since both claim the modal state
  // when they paint.
  if (zeb_HolyGrowItem != nullptr || zeb_ZoneCompound_Pop != nullptr || qo_MenuHandler == nullptr) return;
  zeb_ZoneCompound_Pop = new Tzeb_ZoneCompound_Pop;
  qo_MenuHandler->AddWindow(zeb_ZoneCompound_Pop);
  zeb_ZoneCompound_Pop->buildingKind = buildingKind;
  zeb_ZoneCompound_Pop->SetVisible(true);
  zeb_ZoneCompound_Pop->ShowForm();
}

// --- Tzeb_NewHoly ---------------------------------------------------------------------------------------

Tzeb_NewHoly::Tzeb_NewHoly() {
  SetBorder(8);
  SetBounds(160, 60, 522, 397);
  pictureId = FindInterfacePictureId("market01");
  closeBox = BeastCloseBox(*this, 470, 10, [this] { CloseForm(); });
  feedPicture = FindInterfacePictureId("lote01");
  barFramePicture = FindInterfacePictureId("gstove1");
  barFillPicture = FindInterfacePictureId("gstove2");
  // The menu opens the window only inside the headquarters; elsewhere the zone stays 0 and the record
  // empty.
  zone = OwnHolyBeastZone();
  // The record is copied once. Later changes to it do not reach an open window, apart from the
  // feeding total set through SetHolyBeastWindowFeeding.
  const THolyBeastRecord record = HolyBeastRecordOfZone(zone);
  series = record.series;
  level = record.level;
  feeding = record.feeding;
  figure = record.figure;
  frameTick = MillisecondsSinceStart();
  visible = false;
}

Tzeb_NewHoly::~Tzeb_NewHoly() {
  if (zeb_NewHoly == this) zeb_NewHoly = nullptr;
}

void Tzeb_NewHoly::ShowForm() {
  BeastKeepModal(this);
}

void Tzeb_NewHoly::CloseForm() {
  CloseOpenedWindow(this, zeb_NewHoly);
}

int32_t Tzeb_NewHoly::BarLength(int32_t level, int32_t feeding) {
  // The top level shows a full bar whatever the total is.
  if (level == kBeastTopLevel) return kBeastBarMax;
  if (feeding <= 0) return 0;
  // One divisor for each of levels 1 to 4, chosen so that the level's limit just fills the bar:
  // 1500 / 13, 7500 / 65, 75000 / 652 and 375000 / 3260 all give 115, doubled 230, cut to 229.
  static constexpr std::array<int32_t, 4> kDivisors = {13, 65, 652, 3260};
  if (level < 1 || level > 4) return 0;
  // The division drops the remainder before the doubling, so the bar grows in steps of two pixels.
  // At level 2 a total of 3000 gives 3000 / 65 = 46 and a length of 92.
  const int64_t length = int64_t{feeding / kDivisors[static_cast<size_t>(level - 1)]} * 2;
  return static_cast<int32_t>(std::min<int64_t>(length, kBeastBarMax));
}

TPoint Tzeb_NewHoly::FigurePosition(int32_t figureId) {
  for (const TBeastFigureBand& band : kBeastFigureBands)
    if (figureId >= band.first && figureId <= band.last) return TPoint{band.x, band.y};
  // 44031..44059 not named above stand at (320, 400), as do ids outside the table.
  return kBeastDefaultFigure;
}

// Milliseconds a frame is held: figures 44016 to 44030 run at half the speed of the others.
uint32_t Tzeb_NewHoly::FrameInterval(int32_t figureId) {
  return figureId >= 44016 && figureId <= 44030 ? 200 : 100;
}

const std::string& Tzeb_NewHoly::CityName(int32_t zone) {
  static const std::string kNone;
  return zone >= 1 && zone <= 8 ? BeastCities()[static_cast<size_t>(zone - 1)] : kNone;
}

const std::string& Tzeb_NewHoly::BeastName(int32_t zone) {
  static const std::string kNone;
  return zone >= 1 && zone <= 8 ? BeastNames()[static_cast<size_t>(zone - 1)] : kNone;
}

void Tzeb_NewHoly::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tzeb_NewHoly::DrawBeast() {
  const uint32_t now = MillisecondsSinceStart();
  // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps. A paint
  // moves on by one frame at most, through 0 to 9 and back to 0, so after a long pause no frames
  // are skipped.
  if (now - frameTick > FrameInterval(figure)) {
    frame = static_cast<uint8_t>(frame >= 9 ? 0 : frame + 1);
    frameTick = now;
  }
  // At the top level the total is fixed at every paint, so a value set from outside is replaced
  // before it is drawn.
  if (level == kBeastTopLevel) feeding = kBeastTopFeeding;
  const int32_t bar = BarLength(level, feeding);
  DrawWidgetText(2, left + 280, top + 70, 1, kBeastRed, 0, 200, 12, CityName(zone));
  DrawWidgetText(2, left + 280, top + 100, 1, kBeastRed, 0, 200, 12, BeastName(zone));
  DrawWidgetText(2, left + 280, top + 130, 1, kBeastRed, 0, 200, 12,
                 Utf8ToGb("等级") + Utf8ToGb("：") + BeastLevelNumeral(level) + Utf8ToGb("级"));
  // These are screen positions, not offsets from left and top. The button is 86 by 30 pixels and
  // MouseDown tests the same rectangle, so the two must be changed together.
  DrawInterfacePicturePart(feedPicture, 400, 400, TRect{86, 0, 172, 30}, true);
  DrawWidgetText(2, 410, 402, 1, kBeastGold, 0, 150, 12, Utf8ToGb("喂 养"), 1);
  DrawInterfacePicture(barFramePicture, 400, 340, true);
  // The fill lies 6 pixels inside the frame, and its source rectangle is cut to the bar length,
  // which is what makes the bar grow.
  if (bar > 0) DrawInterfacePicturePart(barFillPicture, 406, 346, TRect{0, 0, bar, 26}, true);
  DrawWidgetText(0, 486, 326, 1, kBeastGreen, 0, 200, 12, "Exp:" + Format("%d", feeding));
  if (mainrole != nullptr && DXDraw != nullptr && figure != 0) {
    const TPoint at = FigurePosition(figure);
    DrawFigureInRect(*mainrole, at.X, at.Y, this, figure, 4, 3, frame, *DXDraw, TRect{}, 0);
  }
}

void Tzeb_NewHoly::PaintAndHitTest(Tqo_MenuHandler& manager) {
  Paint();
  DrawBeast();
  ShowForm();
  if (BeastMouseIn(406, 346, 634, 371))
    DrawWidgetText(0, 406, 380, 1, kBeastBlue, 0, 300, 12, BeastRangeHint(level));
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tzeb_NewHoly::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Clicks outside the feeding button are ignored and leave the window open.
  if (x < 400 || x >= 486 || y < 400 || y >= 430) return;
  if (zeb_HolyGrowItem == nullptr && qo_MenuHandler != nullptr) {
    zeb_HolyGrowItem = new Tzeb_HolyGrowItem;
    zeb_HolyGrowItem->SetVisible(true);
    qo_MenuHandler->AddWindow(zeb_HolyGrowItem);
  }
  // Closes even when a feeding window already existed. The feeding window takes the modal state by
  // itself when it paints.
  CloseForm();
}

// Changes the total alone; the level, and with it the scale of the bar, stays as it was read when
// the window opened.
void SetHolyBeastWindowFeeding(int32_t total) {
  if (zeb_NewHoly != nullptr) zeb_NewHoly->feeding = total;
}

// Closes the beast's window; an open feeding window or amount box is left as it is.
void CloseHolyBeastWindows() {
  if (zeb_NewHoly != nullptr) zeb_NewHoly->CloseForm();
}

// --- Tzeb_HolyGrowItem ----------------------------------------------------------------------------------

Tzeb_HolyGrowItem::Tzeb_HolyGrowItem() {
  SetBounds(277, 24, 483, 363);
  pictureId = FindInterfacePictureId("psn001");
  closeButton = new Tqo_Button(this);
  closeButton->SetBounds(200, 385, 70, 30);
  closeButton->pictureId = FindInterfacePictureId("advskl01");
  closeButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  list = new TDox_Grid(this);
  list->SetBounds(64, 131, 272, 50);
  list->Build(4, 5, 4, 0);
  // A right click on a listed food starts the question for the number; sending waits until
  // AnswerFeedCount.
  list->OnCellRightClick = [this](uint16_t item, uint16_t secondValue, uint8_t, uint8_t, int32_t, int32_t) {
    AskFeedCount(item, secondValue);
  };
  visible = false;
}

Tzeb_HolyGrowItem::~Tzeb_HolyGrowItem() {
  if (zeb_HolyGrowItem == this) zeb_HolyGrowItem = nullptr;
}

void Tzeb_HolyGrowItem::CloseForm() {
  CloseOpenedWindow(this, zeb_HolyGrowItem);
}

bool Tzeb_HolyGrowItem::IsFoodForBeast(uint16_t item) const {
  if (item == 0) return false;
  const int32_t code = ItemEffectCodeOfRecord(ItemRecordOfNumber(item), 0);
  const THolyBeastRecord record = HolyBeastRecordOfZone(OwnHolyBeastZone());
  // A beast of series 2 takes codes 8002 and 8004 and refuses 8003.
  return code == kBeastAnyFood || code == kBeastFoodBase + record.series;
}

int32_t Tzeb_HolyGrowItem::CountItemVariant(uint16_t item, uint16_t secondValue) const {
  if (qo_Role == nullptr) return 0;
  // The stored length is clamped to the size of the bag, so neither a negative nor a too large
  // length can lead outside it.
  const Bag& bag = qo_Role->BagAt(kBeastFoodBag);
  const int32_t length =
      std::clamp(qo_Role->BagLength[kBeastFoodBag - 1], 0, static_cast<int32_t>(bag.size()));
  int32_t n = 0;
  // Both the item and its second value must match, and each slot counts as one. Three slots with
  // second value 7 and one with 8 give 3 when asked for 7.
  for (int32_t i = 0; i < length; ++i)
    if (bag[static_cast<size_t>(i)].item == item && bag[static_cast<size_t>(i)].valueWord == secondValue) ++n;
  return n;
}

void Tzeb_HolyGrowItem::FillList() {
  if (OwnHolyBeastZone() == 0 || qo_Role == nullptr) return;
  // Paint calls this every time, so the slots must be emptied first or the same food would be
  // added again and again. In return the list follows the bag without any notification.
  for (TDox_Grid::Tab& tab : list->tabs)
    for (GridSlot& slot : tab.slots) slot = GridSlot{};
  const Bag& bag = qo_Role->BagAt(kBeastFoodBag);
  const int32_t length =
      std::clamp(qo_Role->BagLength[kBeastFoodBag - 1], 0, static_cast<int32_t>(bag.size()));
  for (int32_t i = 0; i < length; ++i) {
    const BagSlot& slot = bag[static_cast<size_t>(i)];
    if (!IsFoodForBeast(slot.item)) continue;
    list->PutInFreeSlot(/*tab=*/4, /*item=*/slot.item, /*secondValue=*/slot.valueWord, /*grade=*/slot.uses,
                        /*state=*/slot.state);
  }
}

void Tzeb_HolyGrowItem::AskFeedCount(uint16_t item, uint16_t secondValue) {
  if (qo_TextInputForm == nullptr) return;
  // The number is kept as the upper limit against which AnswerFeedCount checks the reply.
  count = CountItemVariant(item, secondValue);
  const std::string name = ItemNameOfRecord(ItemRecordOfNumber(item));
  const std::string prompt = Utf8ToGb("请输入要喂养「") + name + Utf8ToGb("」") + Utf8ToGb("物品的数量") +
                             "(1.." + Format("%d", count) + ")";
  // The input form is shared, so the limit of 5 characters is set for this question and put back
  // to 16 in AnswerFeedCount.
  qo_TextInputForm->Editor().SetMaxLength(5);
  // The callback goes through the global instead of capturing this, because the window may be gone
  // by the time the answer comes.
  qo_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t value) {
    if (zeb_HolyGrowItem != nullptr) zeb_HolyGrowItem->AnswerFeedCount(ok, value);
  });
  chosenItem = item;
  // While set, the window neither paints nor takes the mouse. Painting would claim the modal state
  // and take it from the number question.
  asking = true;
}

void Tzeb_HolyGrowItem::AnswerFeedCount(bool ok, int32_t value) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->Editor().SetMaxLength(16);
  if (value <= 0 || value > count) {
    PostTicker(Utf8ToGb("请输入正确数量"));
  } else if (ok) {
    // Item and number each go as two bytes, low byte first: item 0x1234 three times is sent as 9B
    // 22 34 12 03 00.
    BeastSend(0x22, BeastWord(chosenItem) + BeastWord(static_cast<uint16_t>(value)));
    CloseForm();
    // Leaves at once, so that no field is touched after the window has closed. The other paths
    // clear asking, which brings the list back.
    return;
  }
  asking = false;
}

void Tzeb_HolyGrowItem::Paint() {
  FillList();
  list->Paint();
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(pictureId, 374, 344, TRect{100, 34, 260, 130}, true);
  DrawWidgetText(2, left + 132, top + 58, 1, kBeastGold, 0, 180, 12, Utf8ToGb("圣兽喂养"));
}

void Tzeb_HolyGrowItem::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible || asking) return;
  Paint();
  manager.SetModal(true, this);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tzeb_HolyGrowItem::HitTest(Tqo_MenuHandler& manager) {
  if (!visible || asking) return;
  ClaimWindowArea(manager);
  HitTestChildren(manager);
}

// --- TInputEditForm -------------------------------------------------------------------------------------

TInputEditForm::TInputEditForm() {
  SetBorder(8);
  SetBounds(300, 200, 194, 133);
  pictureId = FindInterfacePictureId("add004");
  const bool simplified = IsSimplifiedChinese(false);
  editor = new Tqo_Editor(this);
  editor->SetBounds(18, 45, 140, 32);
  editor->pictureId = FindInterfacePictureId("yes003");
  // This limit also protects Confirm: five digits are at most 99999, which std::stoi can always
  // convert.
  editor->SetMaxLength(5);
  editor->textColor = kBeastYellow;
  editor->backColor = 0;
  editor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  okButton = new Tqo_Button(this);
  okButton->SetBounds(30, 102, 48, 20);
  okButton->pictureId = FindInterfacePictureId(simplified ? "flw002s" : "flw002");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = new Tqo_Button(this);
  cancelButton->SetBounds(112, 102, 48, 20);
  cancelButton->pictureId = FindInterfacePictureId(simplified ? "flw003s" : "flw003");
  cancelButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

TInputEditForm::~TInputEditForm() {
  if (InputEditForm == this) InputEditForm = nullptr;
}

// An empty text passes as well, which is why Confirm tests for it beforehand; std::stoi would
// throw on it.
bool TInputEditForm::IsAllDigits(const std::string& text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Serves both as the first showing and as the return after a refused input: the box is made
// visible, the editor gets the keyboard and the box the modal state.
void TInputEditForm::FocusEditor() {
  SetVisible(true);
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(editor);
  qo_MenuHandler->SetModal(true, this);
}

// Reached by the OK button and by Enter in the editor. Refused input keeps the box open, and the
// request is sent just before it closes.
void TInputEditForm::Confirm() {
  const std::string text = editor->Text();
  if (text.empty()) {
    PostTicker(Utf8ToGb("请输入正确数字"), 2);
    FocusEditor();
    return;
  }
  if (!IsAllDigits(text)) {
    editor->SetText("");
    FocusEditor();
    return;
  }
  // At most five digits: the value fits 32 bits.
  const int32_t value = std::stoi(text);
  // Zero, also typed as 00000, sends nothing and leaves the box open with its text and without a
  // notice.
  if (value == 0) return;
  // kMaxAmount itself is still accepted.
  if (value > kMaxAmount) {
    PostTicker(Utf8ToGb("喂养单位值不可大于 1 万"), 2);
    editor->SetText("");
    FocusEditor();
    return;
  }
  BeastSend(0x20, BeastDWord(static_cast<uint32_t>(value)));
  CloseForm();
}

void TInputEditForm::CloseForm() {
  CloseOpenedWindow(this, InputEditForm);
}

void TInputEditForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(0, left + 20, top + 20, 1, kBeastBlue, 0, 240, 12, Utf8ToGb("请输入一单位喂养金额"));
  Tqo_Form::Paint();
}

void TInputEditForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // Claims the hover for the whole box first; the children are handled after it.
  manager.ClaimHover(this);
  Paint();
  PaintChildren(manager);
}

void TInputEditForm::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  manager.ClaimHover(this);
  HitTestChildren(manager);
}

void OpenHolyBeastAmountBox() {
  if (InputEditForm != nullptr || qo_MenuHandler == nullptr) return;
  InputEditForm = new TInputEditForm;
  qo_MenuHandler->AddWindow(InputEditForm);
  // The constructor leaves the box hidden, so this call is what shows it. It comes after AddWindow
  // so that the manager knows the window before it gets focus and the modal state.
  InputEditForm->FocusEditor();
}
