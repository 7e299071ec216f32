// The character-creation window and its plus and minus buttons.
#include "login/new_role_form.h"

#include <algorithm>

#include "common/code_tables.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/role_appearance.h"
#include "media/role_drawing.h"
#include "platform/colours16.h"
#include "services/hud_services.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/list_boxes.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player compose a new character and packs the choices into one byte record. Plus and
// minus buttons move points between pointsLeft and values; step buttons and sliders change the
// same head and body codes, whose size tells their figure set. ConfirmCreate checks names and
// points and asks the stage about the name, NameTaken and NameAccepted lift the modal state, and
// BuildRoleRecord reads the fields. While mapShown is set, the same window draws and tests the
// birthplace map instead. CreateNewRoleWindows and FreeNewRoleWindows handle the window together
// with its two date popups.
Tqo_NewRoleForm* qo_NewRoleForm = nullptr;

namespace {

constexpr uint16_t kTextColour = kColourNearBlack;

// The hot spots of the birthplace map, tested in this order.
struct TMapSpot {
  // The circle that takes the mouse, in the coordinates of a map drawn at 0, 0. The picture
  // position below is where the spot's own picture appears while the mouse is over it.
  int32_t x, y, radius;
  int32_t pictureX, pictureY;
  int16_t code;
};
// The order must match spotPictures_, which the constructor fills and PaintMap reads with the same
// index.
constexpr std::array<TMapSpot, 4> kMapSpots = {{{125, 121, 30, 94, 100, 1305},
                                                {120, 522, 30, 86, 502, 3304},
                                                {742, 87, 50, 679, 44, 2802},
                                                {747, 457, 50, 685, 428, 8105}}};

// The codes of one choice in one figure set, with the code that is never taken (0: none), and the
// track of its thumb.
struct TCodeRange {
  int32_t first, last, skipped;
};
constexpr std::array<TCodeRange, 2> kHeadRanges = {{{1, 4, 0}, {128, 132, 0}}};
constexpr std::array<TCodeRange, 2> kBodyRanges = {{{1, 8, 5}, {128, 134, 131}}};
struct TTrack {
  int32_t minimum, maximum;
};
constexpr TTrack kHeadTrack = {338, 390};
constexpr TTrack kBodyTrack = {499, 551};

// The code alone tells the figure set: entry 0 serves codes below 128, entry 1 those from 128 up.
const TCodeRange& RangeOf(const std::array<TCodeRange, 2>& ranges, int32_t code) {
  return ranges[code < 128 ? 0 : 1];
}

// Spreads the codes evenly over the track in whole numbers. Body code 4 gives 499 + 52 * 3 / 7 =
// 521, and the first and last codes land exactly on the ends. The division needs last to differ
// from first, as it does in both tables.
int32_t ThumbPlace(const TCodeRange& range, const TTrack& track, int32_t code) {
  return track.minimum + (track.maximum - track.minimum) * (code - range.first) / (range.last - range.first);
}

// The way back from a thumb position to a code, rounded down. At 530 on the body track it gives 1
// + 31 * 7 / 52 = 5, the skipped code, so 4 is taken. The clamp holds a position outside the track
// within the range, and stepping down stays inside it because no skipped code is the first of its
// range.
int32_t CodeAtThumb(const TCodeRange& range, const TTrack& track, int32_t thumb) {
  int32_t code =
      range.first + (thumb - track.minimum) * (range.last - range.first) / (track.maximum - track.minimum);
  code = std::clamp(code, range.first, range.last);
  if (code == range.skipped) --code;
  return code;
}

// Two characters, a space before numbers below 10.
std::string TwoColumnNumber(int32_t number) {
  std::string text = std::to_string(number);
  if (number < 10) text.insert(text.begin(), ' ');
  return text;
}

Tqo_Button* MakeButton(Tqo_Form* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                       int32_t picture) {
  auto* button = new Tqo_Button(parent);
  button->SetBounds(left, top, width, height);
  button->pictureId = picture;
  return button;
}

// The track's ends are places of the thumb's left edge, the same scale that ThumbPlace and
// CodeAtThumb use.
Tqo_ScrollButton* MakeThumb(Tqo_Form* parent, int32_t top, const TTrack& track) {
  auto* thumb = new Tqo_ScrollButton(parent);
  thumb->SetBounds(track.minimum, top, 24, 20);
  thumb->pictureId = FindInterfacePictureId("new009");
  thumb->SetMinPos(track.minimum);
  thumb->SetMaxPos(track.maximum);
  return thumb;
}

// A plus or minus button made by name has no parent, and until onTagPress is set a press changes
// only its look.
const bool kRegistered =
    RegisterWindowFactory("Tqo_NewRoleForm", []() -> Tqo_GrBasic* { return new Tqo_NewRoleForm; }) &&
    RegisterWindowFactory("Tqo_AddButton", []() -> Tqo_GrBasic* {
      auto* button = new Tqo_AddButton(nullptr);
      button->SetBounds(10, 10, 15, 15);
      return button;
    });

}  // namespace

// --- Tqo_AddButton

void Tqo_AddButton::SetEnabled(bool flag) {
  Tqo_GrBasic::SetEnabled(flag);
  // State 0 is normal, 1 pressed and 2 disabled; enabling also ends a press that is still showing.
  state = flag ? 0 : 2;
}

void Tqo_AddButton::Paint() {
  // A press shows for one paint: the first raises the count to 1 and draws the pressed state, the
  // second reaches 2 and returns to normal before drawing.
  if (state == 1 && ++paintCount == 2) {
    state = 0;
    paintCount = 0;
  }
  DrawFrame(true);
  DrawCaption();
}

void Tqo_AddButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (!enabled) return;
  // Set before the handler runs, because the handler may disable this very button, as PlusPressed
  // does when the last point is spent. The other way round, state 1 would overwrite the disabled
  // state.
  state = 1;
  if (onTagPress) onTagPress(tag);
}

// --- Tqo_NewRoleForm: building

Tqo_NewRoleForm::Tqo_NewRoleForm(Tqo_GrBasic* monthPopup, Tqo_GrBasic* datePopup)
    : monthPop(monthPopup), datePop(datePopup) {
  SetBounds(46, 10, 707, 579);
  background_ = FindLanguagePicture("frm016", "frm016s");
  mapPicture_ = FindLanguagePicture("map006", "map006s");
  spotPictures_ = {FindInterfacePictureId("map008"), FindInterfacePictureId("map009"),
                   FindInterfacePictureId("map007"), FindInterfacePictureId("home18")};

  const int32_t plusPicture = FindInterfacePictureId("new005");
  const int32_t minusPicture = FindInterfacePictureId("new006");
  for (int32_t row = 0; row < kAttributeCount; ++row) {
    // Each row gets a plus and a minus side by side, rows 34 apart, so row 2 lies at 191 + 68 =
    // 259. The tag carries the row to the shared handlers.
    for (const bool plus : {true, false}) {
      auto* button = new Tqo_AddButton(this);
      button->SetBounds(plus ? 234 : 265, 191 + 34 * row, 15, 15);
      button->pictureId = plus ? plusPicture : minusPicture;
      button->tag = row;
      if (plus) {
        button->onTagPress = [this](int32_t tag) { PlusPressed(tag); };
        plusButtons[row] = button;
      } else {
        button->onTagPress = [this](int32_t tag) { MinusPressed(tag); };
        minusButtons[row] = button;
      }
    }
  }
  rerollButton = MakeButton(this, 154, 468, 52, 28, FindLanguagePicture("add023", "new003s"));
  rerollButton->onClick = [this](TObject*, int32_t) { RerollPressed(); };
  setButtons[0] = MakeButton(this, 313, 378, 40, 40, FindLanguagePicture("add021", "new001s"));
  setButtons[0]->onClick = [this](TObject*, int32_t) { ChooseSet(0); };
  setButtons[1] = MakeButton(this, 400, 378, 40, 40, FindLanguagePicture("add022", "new002s"));
  setButtons[1]->onClick = [this](TObject*, int32_t) { ChooseSet(1); };
  createButton = MakeButton(this, 522, 457, 80, 28, FindLanguagePicture("add024", "new004s"));
  createButton->onClick = [this](TObject*, int32_t) { ConfirmCreate(); };

  nameEditor = new Tqo_Editor(this);
  SetUpEntryEditor(*nameEditor, 177, 85, 150, 20, 16, 0);
  nickEditor = new Tqo_Editor(this);
  SetUpEntryEditor(*nickEditor, 177, 119, 150, 20, 16, 0);
  const auto focus = [](Tqo_GrBasic* element) {
    return [element](TObject*, uint16_t&, TShiftState) {
      if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(element);
    };
  };
  // The lambda copies the pointer it is given, so both editors have to exist before these handlers
  // are set.
  nameEditor->onEnter = nameEditor->onTab = focus(nickEditor);
  nickEditor->onEnter = nickEditor->onTab = focus(nameEditor);

  const int32_t previousPicture = FindInterfacePictureId("new007");
  const int32_t nextPicture = FindInterfacePictureId("new008");
  bodyPrevious = MakeButton(this, 474, 374, 20, 18, previousPicture);
  bodyPrevious->onClick = [this](TObject*, int32_t) { StepBody(-1); };
  bodyNext = MakeButton(this, 577, 374, 20, 16, nextPicture);
  bodyNext->onClick = [this](TObject*, int32_t) { StepBody(1); };
  bodySlider = MakeThumb(this, 373, kBodyTrack);
  bodySlider->onChange = [this](TObject*) { BodySliderMoved(); };
  headPrevious = MakeButton(this, 313, 343, 20, 18, previousPicture);
  headPrevious->onClick = [this](TObject*, int32_t) { StepHead(-1); };
  headNext = MakeButton(this, 416, 343, 20, 18, nextPicture);
  headNext->onClick = [this](TObject*, int32_t) { StepHead(1); };
  headSlider = MakeThumb(this, 342, kHeadTrack);
  headSlider->onChange = [this](TObject*) { HeadSliderMoved(); };
  bodyPrevious->SetEnabled(false);
  headPrevious->SetEnabled(false);

  const int32_t datePicture = FindInterfacePictureId("new010");
  monthButton = MakeButton(this, 190, 157, 18, 20, datePicture);
  monthButton->onClick = [this](TObject*, int32_t) {
    if (monthPop != nullptr) ShowPopupAt(monthPop, 0, 0);
  };
  dayButton = MakeButton(this, 309, 157, 18, 20, datePicture);
  dayButton->onClick = [this](TObject*, int32_t) {
    if (datePop != nullptr) ShowPopupAt(datePop, 0, 0);
  };

  // Comes after the building because it enables and disables the plus and minus buttons made
  // above.
  ResetAttributes();
}

Tqo_NewRoleForm::~Tqo_NewRoleForm() {
  // FreeNewRoleWindows has already cleared the global; this covers a window deleted in another
  // way. The popups are not freed here.
  if (qo_NewRoleForm == this) qo_NewRoleForm = nullptr;
}

// --- Attributes

int32_t Tqo_NewRoleForm::PointBudget() const {
  // Without a stage the kind counts as 0, so the budget is 5.
  switch (LoginStageServices != nullptr ? LoginStageServices->ServerKind() : 0) {
    case 0:
      return 5;  // no kind announced
    case 3:
      return 32;
    case 4:
      return 15;
    default:
      return 12;
  }
}

// The painted numbers come from these strings, so a change of values or pointsLeft has to be
// followed by this call. The points left take the slot after the last attribute.
void Tqo_NewRoleForm::WriteTexts() {
  for (int32_t i = 0; i < kAttributeCount; ++i) texts[i] = std::to_string(values[i]);
  texts[kAttributeCount] = std::to_string(pointsLeft);
}

// Starts the distribution again from the stage's base values, which also become the floor. The
// minus buttons go off because no value is above its floor yet, and clearing rerollAsked allows
// another request.
void Tqo_NewRoleForm::ResetAttributes() {
  pointsLeft = PointBudget();
  for (int32_t i = 0; i < kAttributeCount; ++i) {
    minimums[i] = LoginStageServices != nullptr ? LoginStageServices->BaseAttribute(i) : 0;
    values[i] = minimums[i];
    minusButtons[i]->SetEnabled(false);
    plusButtons[i]->SetEnabled(true);
  }
  WriteTexts();
  rerollAsked = false;
}

// Checks neither points nor maximum itself: it relies on Tqo_AddButton ignoring presses while
// disabled. The sum of values and pointsLeft stays the same. With a budget of 5, the fifth press
// brings pointsLeft to 0 and the loop turns off the plus buttons of all rows, not only this one.
void Tqo_NewRoleForm::PlusPressed(int32_t row) {
  ++values.at(row);
  --pointsLeft;
  WriteTexts();
  minusButtons[row]->SetEnabled(true);
  for (int32_t i = 0; i < kAttributeCount; ++i) {
    if (values[i] == attributeMaximum || pointsLeft == 0) plusButtons[i]->SetEnabled(false);
  }
}

// The point given back can go to any attribute, so the loop turns on every plus button whose value
// is below the maximum. A minus button goes off once its value is back at the floor.
void Tqo_NewRoleForm::MinusPressed(int32_t row) {
  --values.at(row);
  ++pointsLeft;
  WriteTexts();
  plusButtons[row]->SetEnabled(true);
  for (int32_t i = 0; i < kAttributeCount; ++i) {
    if (values[i] == minimums[i]) minusButtons[i]->SetEnabled(false);
    if (values[i] < attributeMaximum) plusButtons[i]->SetEnabled(true);
  }
}

void Tqo_NewRoleForm::RerollPressed() {
  if (rerollAsked) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSwitch118(3);
  // Stays set until ResetAttributes runs, so repeated presses do not send the request again.
  rerollAsked = true;
}

// --- Figure

void Tqo_NewRoleForm::ChooseSet(int32_t set) {
  if (FigureSet() == set) return;
  std::swap(headCode, otherHeadCode);
  std::swap(bodyCode, otherBodyCode);
  UpdateStepButtons();
  PlaceThumbs();
}

void Tqo_NewRoleForm::UpdateStepButtons() {
  const TCodeRange& head = RangeOf(kHeadRanges, headCode);
  const TCodeRange& body = RangeOf(kBodyRanges, bodyCode);
  headPrevious->SetEnabled(headCode != head.first);
  headNext->SetEnabled(headCode != head.last);
  bodyPrevious->SetEnabled(bodyCode != body.first);
  bodyNext->SetEnabled(bodyCode != body.last);
}

void Tqo_NewRoleForm::PlaceThumbs() {
  headSlider->left = ThumbPlace(RangeOf(kHeadRanges, headCode), kHeadTrack, headCode);
  bodySlider->left = ThumbPlace(RangeOf(kBodyRanges, bodyCode), kBodyTrack, bodyCode);
}

void Tqo_NewRoleForm::StepHead(int32_t step) {
  const TCodeRange& range = RangeOf(kHeadRanges, headCode);
  headCode = static_cast<uint8_t>(std::clamp(headCode + step, range.first, range.last));
  UpdateStepButtons();
  PlaceThumbs();
}

void Tqo_NewRoleForm::StepBody(int32_t step) {
  const TCodeRange& range = RangeOf(kBodyRanges, bodyCode);
  // The hole is stepped over in the direction of travel: forward from 4, 5 becomes 6; back from 6,
  // 5 becomes 4. The clamp comes last and holds 8 + 1 at 8.
  int32_t code = bodyCode + step;
  if (code == range.skipped) code += step;
  bodyCode = static_cast<uint8_t>(std::clamp(code, range.first, range.last));
  UpdateStepButtons();
  PlaceThumbs();
}

// The thumb is read here and not placed; PlaceThumbs would pull it away from where the player has
// moved it. The old code picks the range, which keeps the slider within the present figure set.
void Tqo_NewRoleForm::HeadSliderMoved() {
  headCode = static_cast<uint8_t>(CodeAtThumb(RangeOf(kHeadRanges, headCode), kHeadTrack, headSlider->left));
  UpdateStepButtons();
}

void Tqo_NewRoleForm::BodySliderMoved() {
  bodyCode = static_cast<uint8_t>(CodeAtThumb(RangeOf(kBodyRanges, bodyCode), kBodyTrack, bodySlider->left));
  UpdateStepButtons();
}

int32_t Tqo_NewRoleForm::BirthMonth() const {
  // Without a popup or HudServices the month counts as 1, and BirthDay does the same for the day.
  return monthPop != nullptr && HudServices != nullptr ? HudServices->BirthPopupNumber(monthPop) : 1;
}

int32_t Tqo_NewRoleForm::BirthDay() const {
  return datePop != nullptr && HudServices != nullptr ? HudServices->BirthPopupNumber(datePop) : 1;
}

// --- Names and creation

bool Tqo_NewRoleForm::IsNameText(const std::string& text) {
  return IsPrintableText(text);
}

// Walks the text character by character, two bytes from 0x80 up and one below, and stops at the
// first that is refused. An empty text passes here; ConfirmCreate catches it with IsNameText.
bool Tqo_NewRoleForm::IsNameCharacters(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead >= 0x80) {
      // A lead byte at the end has no pair, and so no Big5 character.
      const std::string_view pair = std::string_view(text).substr(i, 2);
      // Tested before pair[1] is read, as pair holds a single byte when the text ends on a lead
      // byte.
      if (!IsBig5DoubleByte(pair)) return false;
      const auto trail = static_cast<uint8_t>(pair[1]);
      if (IsBlankGlyph(2, lead, trail)) return false;
      // After 0xC7 a second byte of 0x7E gets past this line and 0xA1 does not. After 0xC8 the
      // span from 0x2B to 0xD3 is out, and with 0xA1 or 0xFA as lead byte nothing passes.
      if (lead == 0xC7 && trail >= 0x89) return false;
      if (lead == 0xC8 && trail >= 0x2B && trail <= 0xD3) return false;
      if (lead == 0xA1 || lead == 0xFA) return false;
      i += 2;
    } else {
      if (IsBlankGlyph(1, lead)) return false;
      if (std::string_view(";<=[]").find(static_cast<char>(lead)) != std::string_view::npos) return false;
      i += 1;
    }
  }
  return true;
}

void Tqo_NewRoleForm::ConfirmCreate() {
  if (creating) return;
  const std::string& name = nameEditor->Text();
  const std::string& nick = nickEditor->Text();
  TLoginStageServices* stage = LoginStageServices;
  // The tests stop at the first failure. Blanks around the name are dropped only for the
  // comparison with this one word; the name itself is passed on as typed.
  const bool refused = !IsNameText(name) || !IsNameText(nick) || TrimBlanks(name) == GB("系统") ||
                       !IsNameCharacters(name) ||
                       (stage != nullptr && (stage->IsForbiddenText(name) || stage->IsForbiddenText(nick)));
  if (refused) {
    ShowLoginMessage(GB("请输入正确玩家姓名及外号"));
    return;
  }
  if (pointsLeft != 0) {
    ShowLoginMessage(GB("创建角色前,需要把属性点全部分配！"));
    return;
  }
  // Set only after the checks have passed, so a refused player can correct the input and press
  // again.
  creating = true;
  if (stage != nullptr) stage->RequestRoleName(name);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, nullptr);
}

// Clearing creating lets ConfirmCreate run again with another name.
void Tqo_NewRoleForm::NameTaken() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, nullptr);
  creating = false;
}

// Leaves creating set, so the create button cannot start a second request once the name is
// settled.
void Tqo_NewRoleForm::NameAccepted() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, nullptr);
}

// Nothing in the record marks its fields, so their order and widths are the format: birthplace
// code, name and nick each behind a length byte, one byte per attribute, then head, body, month
// and day. The name "Abc" goes in as 3 and its three bytes. Old contents of out are dropped.
void Tqo_NewRoleForm::BuildRoleRecord(std::string& out) const {
  const std::string& name = nameEditor->Text();
  const std::string& nick = nickEditor->Text();
  out.clear();
  out += Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(birthplaceCode));
  // The editors hold at most 16 bytes each, so a byte counts them.
  out += static_cast<char>(name.size());
  out += name;
  out += static_cast<char>(nick.size());
  out += nick;
  for (const int32_t value : values) out += static_cast<char>(value);
  out += static_cast<char>(headCode);
  out += static_cast<char>(bodyCode);
  out += static_cast<char>(BirthMonth());
  out += static_cast<char>(BirthDay());
}

// --- Birthplace map

int32_t Tqo_NewRoleForm::MapSpotAt(int32_t x, int32_t y) {
  // Squared distances need no root, and the wide type holds them even far off the map, where a
  // difference of 50000 already squares past 32 bits. The rim is outside: 29 below the centre of
  // spot 0 gives 841 < 900 and hits, 30 gives 900 and misses.
  for (size_t i = 0; i < kMapSpots.size(); ++i) {
    const TMapSpot& spot = kMapSpots[i];
    const int64_t dx = int64_t{x} - spot.x;
    const int64_t dy = int64_t{y} - spot.y;
    if (dx * dx + dy * dy < int64_t{spot.radius} * spot.radius) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t Tqo_NewRoleForm::GetCursorKind() {
  if (!mapShown || qo_MenuHandler == nullptr) return 0;
  return MapSpotAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) >= 0 ? 4 : 0;
}

void Tqo_NewRoleForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (!mapShown) return;
  // Any press closes the map; one that misses every spot keeps the birthplace chosen before.
  mapShown = false;
  const int32_t spot = MapSpotAt(x, y);
  if (spot >= 0) birthplaceCode = kMapSpots[spot].code;
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
}

// --- Drawing

void Tqo_NewRoleForm::PaintMap() {
  DrawInterfacePicture(mapPicture_, 0, 0, true);
  if (qo_MenuHandler == nullptr) return;
  const int32_t spot = MapSpotAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY());
  if (spot >= 0)
    DrawInterfacePicture(spotPictures_[spot], kMapSpots[spot].pictureX, kMapSpots[spot].pictureY, true);
}

void Tqo_NewRoleForm::AdvancePreview() {
  // Moves one step at most per paint, however late the paint comes, so a slow display slows the
  // figure down instead of skipping frames.
  if (FrameTick - previewStepTime <= kPreviewStepMs) return;
  ++previewFrame;
  const auto change = [this](uint8_t pose) {
    previewPose = pose;
    previewFrame = 0;
  };
  // With these bodies pose 2 runs 12 steps and leads to a pose of 4 plus a random number, that one
  // runs 15 and leads to 3, and 3 runs 12 and leads back to 2.
  if (bodyCode == 1 || bodyCode == 2 || bodyCode == 128) {
    if (previewPose == 2) {
      if (previewFrame == 12) change(static_cast<uint8_t>(4 + Random(3)));
    } else if (previewPose == 3) {
      if (previewFrame == 12) change(2);
    } else if (previewFrame == 15) {
      change(3);
    }
  } else if (previewFrame > 6) {
    // The other bodies change pose at step 7 in the fixed circle 2, 4, 3, 2. The test is > and not
    // ==, since a switch from one of the bodies above can leave previewFrame already past 7.
    change(previewPose == 2 ? 4 : previewPose == 3 ? 2 : 3);
  }
  previewStepTime = FrameTick;
}

void Tqo_NewRoleForm::PaintForm() {
  DrawInterfacePicture(background_, left, top, true);
  AdvancePreview();
  if (mainrole != nullptr && DXDraw != nullptr) {
    DrawRoleInRect(*mainrole, 580, 310, this, bodyCode, previewPose, 4, previewFrame, EquipmentCodes{0, 0, 0},
                   *DXDraw, TRect{}, 0, 0);
  }
  if (qo_CachePicDB != nullptr) {
    // Head codes of the second set start at 128 while their pictures are asked for from 1, so 128
    // becomes 1 and 132 becomes 5.
    const int32_t head = FigureSet() == 0 ? qo_CachePicDB->GetHeadPictureId(0, 0, headCode)
                                          : qo_CachePicDB->GetHeadPictureId(1, 0, headCode - 127);
    DrawInterfacePicture(head, left + 315, top + 198, true);
  }
  DrawSmallWidgetText(left + 159, top + 158, 1, kTextColour, 0, 20, 15, TwoColumnNumber(BirthMonth()));
  DrawSmallWidgetText(left + 278, top + 158, 1, kTextColour, 0, 20, 15, TwoColumnNumber(BirthDay()));
  for (int32_t i = 0; i < kAttributeCount; ++i)
    DrawSmallWidgetText(left + 188, top + 190 + 34 * i, 1, kTextColour, 0, 48, 20, texts[i]);
  DrawSmallWidgetText(left + 196, top + 428, 1, kTextColour, 0, 48, 20, texts[kAttributeCount]);
}

void Tqo_NewRoleForm::Paint() {
  if (mapShown) {
    PaintMap();
  } else {
    PaintForm();
  }
}

bool Tqo_NewRoleForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  if (!mapShown) return Tqo_Form::ClaimWindowArea(manager);
  // The open map takes the mouse everywhere, and returning false keeps the form's buttons and
  // editors from being drawn or tested over it.
  manager.ClaimHover(this);
  return false;
}

// --- The stage's windows

void CreateNewRoleWindows() {
  FreeNewRoleWindows();
  // The popups are optional: without HudServices both stay null and the two date buttons do
  // nothing.
  Tqo_GrBasic* monthPop = HudServices != nullptr ? HudServices->CreateBirthPopup(true) : nullptr;
  Tqo_GrBasic* datePop = HudServices != nullptr ? HudServices->CreateBirthPopup(false) : nullptr;
  qo_NewRoleForm = new Tqo_NewRoleForm(monthPop, datePop);
  if (qo_MenuHandler == nullptr) return;
  for (Tqo_GrBasic* window : {static_cast<Tqo_GrBasic*>(qo_NewRoleForm), monthPop, datePop}) {
    if (window != nullptr) qo_MenuHandler->AddWindow(window);
  }
  qo_MenuHandler->FocusWidget(qo_NewRoleForm->nameEditor);
}

void FreeNewRoleWindows() {
  Tqo_NewRoleForm* window = qo_NewRoleForm;
  if (window == nullptr) return;
  // Cleared before anything is freed, so code that runs during the deletes finds null here and not
  // a half-destroyed window.
  qo_NewRoleForm = nullptr;
  // The list copies the three pointers before the loop starts, so nothing is read from the window
  // after its delete.
  for (Tqo_GrBasic* element : {window->monthPop, window->datePop, static_cast<Tqo_GrBasic*>(window)}) {
    if (element == nullptr) continue;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(element);
    delete element;
  }
}
