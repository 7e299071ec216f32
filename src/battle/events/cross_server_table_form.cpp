// The cross-server table window: the 16 places of the own table, camps, confirmations, the table's
// setting, leaving and starting.
#include "battle/events/cross_server_table_form.h"

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/cross_server_lobby.h"
#include "battle/events/cross_server_rows.h"
#include "common/format.h"
#include "common/language.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws one cross-server lobby table as 16 places in two halves and turns clicks into requests to
// the server. Seats are read live from CrossServerLobby through Place, while the window keeps its
// own copy of the table number, the creator flag, the setting and the names and results per place.
// LoadTable has to come first, since Place depends on the table number it stores; RefreshSeats
// then fills the copies that PaintPlace draws. A click queues a request and alters neither seats
// nor setting here, so the picture changes once the lobby's data or these copies do.
TZeb_WCGSelParty* Zeb_WCGSelParty = nullptr;

namespace {

// Request codes for QueueCrossServerRequest. Leave, confirm and withdraw carry the place; camp
// carries the wanted camp, then the place; place carries 1 to open or 2 to close, then the place;
// remove carries the person's id bytes, then the place; setting carries the whole new setting;
// dissolve and start carry nothing.
constexpr uint8_t kTableLeaveCode = 34;     // '"'
constexpr uint8_t kTableCampCode = 35;      // "#"
constexpr uint8_t kTablePlaceCode = 36;     // "$"
constexpr uint8_t kTableRemoveCode = 37;    // "%"
constexpr uint8_t kTableSettingCode = 38;   // "&"
constexpr uint8_t kTableDissolveCode = 40;  // "("
constexpr uint8_t kTableStartCode = 41;     // ")"
constexpr uint8_t kTableConfirmCode = 44;   // ","
constexpr uint8_t kTableWithdrawCode = 45;  // "-"
constexpr int32_t kHalfShift = 237;         // the right half's cells lie 237 pixels further right
constexpr int32_t kPlaceStep = 40;
constexpr int32_t kPlacesPerHalf = 8;
// The setting byte holds two decimal digits: the units are the map size, the tens the status. 12
// is condition exemption on the small map, 2 the normal status on the same map.
constexpr uint8_t kExemptionStep = 10;
constexpr uint16_t kTableWhite = 0xFFFF;
constexpr uint16_t kTableGreen = 0x07E0;
constexpr uint16_t kTableYellow = 0xFFE0;
constexpr uint16_t kTableBlue = 0x001F;
constexpr uint16_t kTableRed = 0xF800;
constexpr uint16_t kTableOrange = 0xFC00;

// Exists for its side effect: initialising it registers the class name with the window factory.
const bool kCrossServerTableRegistered =
    RegisterWindowFactory("TZeb_WCGSelParty", []() -> Tqo_GrBasic* { return new TZeb_WCGSelParty; });

// 0 for the left half (places 1..8), 1 for the right (9..16). Places count from 1, so 1 is taken
// off first; otherwise place 8 would fall into the right half.
int32_t PlaceHalf(int32_t place) {
  return (place - 1) / kPlacesPerHalf;
}

// The row within the half, from 0: place 8 gives 7, place 9 starts again at 0.
int32_t PlaceRow(int32_t place) {
  return (place - 1) % kPlacesPerHalf;
}

// The x of a cell of place `place` whose left-half x is `x`.
int32_t PlaceX(int32_t place, int32_t x) {
  // Place 9 with a left-half x of 54 gives 54 + 237 = 291.
  return x + kHalfShift * PlaceHalf(place);
}

// Place 10 is the second row of its half, so a y of 60 becomes 100.
int32_t PlaceY(int32_t place, int32_t y) {
  return y + kPlaceStep * PlaceRow(place);
}

// The 1 before the ink leaves the glyph cells clear; DrawTableTextOn passes 0 there, which fills
// them with its back colour.
void DrawTableText(int32_t x, int32_t y, uint16_t ink, const std::string& text, int32_t width = 120) {
  DrawWidgetText(0, x, y, 1, ink, 0, width, 20, text, 1);
}

void DrawTableTextOn(int32_t x, int32_t y, uint16_t ink, uint16_t back, const std::string& text,
                     int32_t width = 120, int32_t lineHeight = 20) {
  DrawWidgetText(0, x, y, 0, ink, back, width, lineHeight, text, 1);
}

// The map size text of the setting's units digit.
std::string MapSizeText(uint8_t setting) {
  // The status digit drops out here, so 2 and 12 both read as the small map. Units above 2 give an
  // empty text.
  switch (setting % 10) {
    case 0:
      return GB("地图:大");
    case 1:
      return GB("地图:中");
    case 2:
      return GB("地图:小");
    default:
      return {};
  }
}

// Only 10..19 count as exemption; other values are painted as the normal status.
bool IsExemptionSetting(uint8_t setting) {
  return setting / 10 == 1;
}

}  // namespace

// Leave and start get no bounds here, because their places depend on the creator flag and
// LoadTable sets them. The setting button stays where it is put. The click handlers capture this,
// so the buttons must not outlive the window.
TZeb_WCGSelParty::TZeb_WCGSelParty() {
  SetBorder(8);
  titleHeight = 0;
  UseFrameStyle2();
  SetBounds(280, 40, 500, 450);
  const bool simplified = IsSimplifiedChinese(false);
  leaveButton = new Tqo_Button(this);
  leaveButton->pictureId = FindInterfacePictureId(simplified ? "cser_17" : "cser_11");
  leaveButton->onClick = [this](TObject*, int32_t) { Leave(); };
  startButton = new Tqo_Button(this);
  startButton->pictureId = FindInterfacePictureId(simplified ? "cser_20" : "cser_12");
  startButton->onClick = [this](TObject*, int32_t) { Start(); };
  settingButton = new Tqo_Button(this);
  settingButton->pictureId = FindInterfacePictureId("cser_7");
  PlaceCrossServerChild(*this, *settingButton, 96, 398, 18, 18);
  settingButton->onClick = [this](TObject*, int32_t) { CycleMapSize(); };
  visible = false;
}

TZeb_WCGSelParty::~TZeb_WCGSelParty() {
  // Emptied only if it still points here, so destroying an old window leaves a newer one
  // reachable.
  if (Zeb_WCGSelParty == this) Zeb_WCGSelParty = nullptr;
}

// Points into the lobby's own record, so the caller sees its present state. Null for a place
// outside the table as well as without a table, which is why callers test it before reading. Seats
// counts from 0.
const TLobbySeat* TZeb_WCGSelParty::Place(int32_t place) const {
  if (!TCrossServerLobby::IsTableNumber(tableNumber) || !TCrossServerLobby::IsSeat(place)) return nullptr;
  return &CrossServerLobby.Table(tableNumber).Seats[place - 1];
}

void TZeb_WCGSelParty::LoadTable() {
  const Tqo_Man* own = OwnPersonOrNull();
  // A missing own person and an invalid table number both end as 0; Place then returns null for
  // each place and the window paints no occupied seat.
  tableNumber = own != nullptr && TCrossServerLobby::IsTableNumber(own->LobbyTable) ? own->LobbyTable : 0;
  if (tableNumber != 0) {
    const TLobbyTable& table = CrossServerLobby.Table(tableNumber);
    // A table without an owner has id 0. Without the first test it would count as the own table
    // whenever the own id is 0 too.
    creator = table.OwnerId != 0 && table.OwnerId == CrossServerOwnId();
    // ToggleStatus and CycleMapSize work out the next value from this copy, not from the table's
    // record.
    setting = table.StatusRule;
  } else {
    creator = false;
  }
  // A member sees one button, which leaves (it lies over the start button and takes the clicks); the
  // creator sees start and leave side by side.
  if (creator) {
    PlaceCrossServerChild(*this, *leaveButton, 365, 390, 95, 32);
    PlaceCrossServerChild(*this, *startButton, 240, 390, 95, 32);
  } else {
    PlaceCrossServerChild(*this, *leaveButton, 310, 390, 95, 32);
    PlaceCrossServerChild(*this, *startButton, 310, 390, 95, 32);
  }
  ShowCrossServerWindow(*this);
}

void TZeb_WCGSelParty::RefreshSeats() {
  for (int32_t place = 1; place <= kPlaces; ++place) {
    // The array has 17 entries so that a place number can be the index; entry 0 is unused.
    TLobbySeatEntry& entry = entries[static_cast<size_t>(place)];
    const TLobbySeat* seat = Place(place);
    if (seat == nullptr || seat->PersonId == 0) {
      // Name and results are cleared, but the closed mark is carried over: it is kept in the
      // entry, and a plain reset would paint a closed place as open.
      entry = TLobbySeatEntry{.Closed = entry.Closed};
      continue;
    }
    const Tqo_Man* person = CrossServerPerson(seat->PersonId);
    // Without the person there is nothing to copy from, so the entry keeps what it had.
    if (person == nullptr) continue;
    entry.Name = person->GetName();
    entry.Wins = person->Wins;
    entry.Losses = person->Losses;
    entry.Rank = person->Rank;
    entry.ServerName = CrossServerShortName(person->NameText);
  }
}

void TZeb_WCGSelParty::CloseWindow() {
  // Emptied before the window is retired, so that nothing running from here on finds a closing
  // window through the global.
  if (Zeb_WCGSelParty == this) Zeb_WCGSelParty = nullptr;
  RetireCrossServerWindow(*this);
}

int32_t TZeb_WCGSelParty::OwnPlace() const {
  const int32_t own = CrossServerOwnId();
  for (int32_t place = 1; place <= kPlaces; ++place) {
    const TLobbySeat* seat = Place(place);
    // Empty seats hold id 0, so an own id of 0 would otherwise match the first empty seat.
    if (seat != nullptr && own != 0 && seat->PersonId == own) return place;
  }
  return 0;
}

void TZeb_WCGSelParty::ClickCampCell(int32_t place) {
  const TLobbySeat* seat = Place(place);
  if (seat == nullptr) return;
  const uint8_t number = static_cast<uint8_t>(place);
  // Tested before the creator flag, so a creator too can change camp on the own place.
  if (place == OwnPlace()) {
    // Camp 1 asks for 2; camp 2, or a seat with no camp yet, asks for 1.
    const uint8_t otherCamp = seat->Camp == 1 ? 2 : 1;
    QueueCrossServerRequest(kTableCampCode,
                            std::string{static_cast<char>(otherCamp), static_cast<char>(number)});
    return;
  }
  // The creator's own place is place 1; the others he empties, closes and opens.
  if (!creator || place < 2) return;
  // The closed mark goes first: a click on a closed place opens it, on an occupied one removes the
  // person, and on an empty open one closes it.
  if (entries[static_cast<size_t>(place)].Closed != 0) {
    // With braces the string is two bytes, the 1 and the place number. Parentheses would mean one
    // copy of the character and lose the leading 1.
    QueueCrossServerRequest(kTablePlaceCode, std::string{1, static_cast<char>(number)});
  } else if (seat->PersonId != 0) {
    QueueCrossServerRequest(kTableRemoveCode, CrossServerIdBytes(seat->PersonId) + static_cast<char>(number));
  } else {
    QueueCrossServerRequest(kTablePlaceCode, std::string{2, static_cast<char>(number)});
  }
}

void TZeb_WCGSelParty::ClickConfirmBox(int32_t place) {
  const TLobbySeat* seat = Place(place);
  // Only the own box reacts; nobody, the creator included, can confirm for another person.
  if (seat == nullptr || place != OwnPlace()) return;
  // The seat's present state picks the request, so the same click confirms and withdraws.
  QueueCrossServerRequest(seat->Confirmed != 0 ? kTableWithdrawCode : kTableConfirmCode,
                          std::string(1, static_cast<char>(place)));
}

void TZeb_WCGSelParty::ToggleStatus() {
  if (!creator) return;
  // Moves the tens digit only: 2 becomes 12 and 12 becomes 2, the map size staying small.
  const uint8_t changed = setting < kExemptionStep ? static_cast<uint8_t>(setting + kExemptionStep)
                                                   : static_cast<uint8_t>(setting - kExemptionStep);
  QueueCrossServerRequest(kTableSettingCode, std::string(1, static_cast<char>(changed)));
}

void TZeb_WCGSelParty::CycleMapSize() {
  if (!creator) return;
  const uint8_t units = setting % 10;
  const uint8_t next = units < 2 ? static_cast<uint8_t>(units + 1) : 0;
  // Swaps the units digit and keeps the status: from 12, units 2 wrap to 0 and 12 - 2 + 0 gives
  // 10. From 10 the next is 11.
  const uint8_t changed = static_cast<uint8_t>(setting - units + next);
  if (changed == setting) return;
  QueueCrossServerRequest(kTableSettingCode, std::string(1, static_cast<char>(changed)));
}

void TZeb_WCGSelParty::Leave() {
  // The creator dissolves the table without a look at the seats; a member needs a place to name
  // and sends nothing without one.
  if (creator) {
    QueueCrossServerRequest(kTableDissolveCode);
    return;
  }
  const int32_t place = OwnPlace();
  if (place != 0) QueueCrossServerRequest(kTableLeaveCode, std::string(1, static_cast<char>(place)));
}

// Goes through the occupied seats once, then reports the first obstacle only: camp one empty, camp
// two empty, someone unconfirmed. The creator's own confirmation counts as well.
void TZeb_WCGSelParty::Start() {
  if (!creator) return;
  bool campOne = false;
  bool campTwo = false;
  // Starting from true is harmless for a table with no one seated, as the test for camp one stops
  // that case first.
  bool allConfirmed = true;
  for (int32_t place = 1; place <= kPlaces; ++place) {
    const TLobbySeat* seat = Place(place);
    if (seat == nullptr || seat->PersonId == 0) continue;
    campOne = campOne || seat->Camp == 1;
    campTwo = campTwo || seat->Camp == 2;
    allConfirmed = allConfirmed && seat->Confirmed != 0;
  }
  if (!campOne) {
    PostTicker(GB("《阵营一》尚未有玩家加入.."));
  } else if (!campTwo) {
    PostTicker(GB("《阵营二》尚未有玩家加入.."));
  } else if (!allConfirmed) {
    PostTicker(GB("尚有人未确认,无法开启战役"));
  } else {
    QueueCrossServerRequest(kTableStartCode);
  }
}

// Shifts the box of place 1 to the other places and tests each in screen coordinates. The camp
// cell of place 10 begins at 213 + 237 = 450 and 60 + 40 = 100 from the window's corner. The boxes
// passed in this class are lower than the 40-pixel row step and narrower than the 237-pixel shift,
// so they do not overlap and the first hit is the only one.
int32_t TZeb_WCGSelParty::PlaceBoxAt(int32_t x, int32_t y, int32_t boxLeft, int32_t boxTop, int32_t boxWidth,
                                     int32_t boxHeight) const {
  for (int32_t place = 1; place <= kPlaces; ++place) {
    const int32_t placeLeft = left + PlaceX(place, boxLeft);
    const int32_t placeTop = top + PlaceY(place, boxTop);
    if (WithinCrossServerBox(x, y, placeLeft, placeTop, placeLeft + boxWidth, placeTop + boxHeight))
      return place;
  }
  return 0;
}

int32_t TZeb_WCGSelParty::CampCellAt(int32_t x, int32_t y) const {
  return PlaceBoxAt(x, y, 213, 60, 23, 23);
}

int32_t TZeb_WCGSelParty::ConfirmBoxAt(int32_t x, int32_t y) const {
  return PlaceBoxAt(x, y, 27, 58, 19, 19);
}

int32_t TZeb_WCGSelParty::PlaceRowAt(int32_t x, int32_t y) const {
  return PlaceBoxAt(x, y, 54, 55, 150, 35);
}

bool TZeb_WCGSelParty::IsControl(const TObject* object) const {
  return object != nullptr && (object == leaveButton || object == startButton || object == settingButton);
}

// A result of 0 means a miss and lets the next area be tried. The rectangle of the status text is
// repeated in PaintFoot for the hover colour, so the two must be changed together.
void TZeb_WCGSelParty::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (const int32_t place = CampCellAt(x, y)) {
    ClickCampCell(place);
  } else if (const int32_t box = ConfirmBoxAt(x, y)) {
    ClickConfirmBox(box);
  } else if (WithinCrossServerBox(x, y, left + 138, top + 408, left + 234, top + 424)) {
    ToggleStatus();
  }
}

void TZeb_WCGSelParty::Paint() {
  DrawCrossServerPicture(*this, "cser_1", 0, 0);
  DrawCrossServerPicture(*this, "cser_6", 32, 396);
  for (const int32_t x : {96, 337}) DrawTableText(left + x, top + 30, kTableGreen, GB("玩家名称"));
  for (const int32_t x : {206, 447}) DrawTableText(left + x, top + 30, kTableGreen, GB("阵营"));
  for (const int32_t x : {30, 265}) {
    DrawTableText(left + x, top + 17, kTableYellow, GB("确"));
    DrawTableText(left + x, top + 38, kTableYellow, GB("认"));
  }
  // Without a window manager the pointer counts as (-1, -1), which lies off the places while the
  // window stands at its usual position.
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  // Searched once per frame and handed to the 16 calls, since OwnPlace itself walks through the
  // seats.
  const int32_t ownPlace = OwnPlace();
  for (int32_t place = 1; place <= kPlaces; ++place) PaintPlace(place, ownPlace, mouseX, mouseY);
  PaintFoot(mouseX, mouseY);
}

void TZeb_WCGSelParty::PaintPlace(int32_t place, int32_t ownPlace, int32_t mouseX, int32_t mouseY) {
  const int32_t picture = FindInterfacePictureId("cser_4");
  const int32_t rowTop = top + PlaceY(place, 55);
  // The row is put together from two parts of one picture. The first covers x 54..174 and the
  // second starts at 145, so it overlaps the first and the row ends at 205, close to the 150-pixel
  // width that PlaceRowAt tests.
  DrawInterfacePicturePart(picture, left + PlaceX(place, 54), rowTop, TRect{0, 0, 120, 40}, true);
  DrawInterfacePicturePart(picture, left + PlaceX(place, 145), rowTop, TRect{120, 0, 180, 40}, true);
  DrawCrossServerPicture(*this, "cser_8", PlaceX(place, 213), PlaceY(place, 60));
  const TLobbySeatEntry& entry = entries[static_cast<size_t>(place)];
  const TLobbySeat* seat = Place(place);
  if (seat != nullptr && seat->PersonId != 0) {
    // Any camp other than 2 gets the picture of camp one.
    DrawCrossServerPicture(*this, seat->Camp == 2 ? "color_y2" : "color_b1", PlaceX(place, 215),
                           PlaceY(place, 62));
    DrawCrossServerPicture(*this, seat->Confirmed != 0 ? "ash010" : "ash009", PlaceX(place, 29),
                           PlaceY(place, 60));
    if (place == ownPlace) DrawCrossServerPicture(*this, "wcsel_r", PlaceX(place, 54), PlaceY(place, 55));
    const int32_t nameX = PlaceHalf(place) == 0 ? 64 : 304;
    DrawWidgetText(0, left + nameX, top + PlaceY(place, 66), 1, kTableWhite, 0, 350, 20, entry.Name);
    if (PlaceRowAt(mouseX, mouseY) == place) {
      // The own row already carries its own mark from above, so the hover mark is left out there.
      if (place != ownPlace) DrawCrossServerPicture(*this, "wcsel_b", PlaceX(place, 54), PlaceY(place, 55));
      const bool right = PlaceHalf(place) != 0;
      const std::string line = GB("『") + entry.ServerName + "  " + GB("胜") + "_" +
                               Format("%d", entry.Wins) + " " + GB("败") + "_" + Format("%d", entry.Losses) +
                               " " + GB("名次：") + Format("%d", entry.Rank) + GB("』");
      DrawTableTextOn(left + (right ? 200 : 154), top + PlaceY(place, 55), kTableBlue,
                      right ? kTableWhite : kTableGreen, line, 200, 16);
    }
    if (ConfirmBoxAt(mouseX, mouseY) == place) {
      const bool confirmed = seat->Confirmed != 0;
      DrawTableTextOn(left + PlaceX(place, 22), top + PlaceY(place, 70), kTableWhite,
                      confirmed ? kTableYellow : kTableRed, confirmed ? GB("已确认") : GB("未确认"));
    }
  }
  // Drawn last and whether or not someone sits there, so the closed mark lies over the row.
  if (entry.Closed != 0) {
    DrawCrossServerPicture(*this, "wcsel_c", PlaceX(place, 59), PlaceY(place, 60));
    const int32_t labelX = PlaceHalf(place) == 0 ? 210 : 448;
    DrawTableText(left + labelX, top + PlaceY(place, 64), kTableGreen, GB("关闭"));
  }
}

void TZeb_WCGSelParty::PaintFoot(int32_t mouseX, int32_t mouseY) {
  DrawWidgetText(0, left + 25, top + 375, 1, kTableWhite, 0, 400, 20, GB("《 ◎确认选择；■选择阵营 》"));
  DrawTableText(left + 40, top + 408, kTableYellow, MapSizeText(setting));
  // The hover colour is shown to the creator only, because ToggleStatus ignores a click from
  // others.
  const bool statusHover =
      creator && WithinCrossServerBox(mouseX, mouseY, left + 138, top + 408, left + 234, top + 424);
  if (IsExemptionSetting(setting)) {
    if (statusHover) {
      DrawTableTextOn(left + 138, top + 408, kTableYellow, kTableRed, GB("『状态免除』"));
    } else {
      DrawTableText(left + 138, top + 408, kTableYellow, GB("『状态免除』"));
    }
  } else {
    DrawTableTextOn(left + 138, top + 408, kTableBlue, statusHover ? kTableRed : kTableGreen,
                    GB("『一般状态』"));
  }
  if (creator)
    DrawWidgetText(0, left + 254, top + 375, 1, kTableOrange, 0, 240, 20, GB("※点选其他■即关闭该阵营栏位"));
}
