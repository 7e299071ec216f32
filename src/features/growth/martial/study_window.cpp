// The learning window: the offer and learnt lists, the learning rules, the requests and the results.
#include "features/growth/martial/study_window.h"

#include <algorithm>
#include <array>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/lists/command_menu_lists.h"
#include "hud/account_window_parts.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/martial_art_windows.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the arts on offer beside the arts the role has learnt and asks the server to turn learning
// points into levels. AddOffer fills the offer before OpenArtList builds the learnt side and shows
// the window. A double click asks for a single step; a right click asks for a number of points,
// which PointsEntered checks and then sends or leaves for Tick to send later. ApplyLearnResult
// writes the answer into the lists and the role and sets answered, which frees CloseWindow from
// its wait. The lists and the wire swap ids 8014 and 8015, so ExchangeListArtId stands between
// them.
TDox_StudyWugon* dox_StudyWugon = nullptr;

namespace {

constexpr uint16_t kStudyFirstBasic = 8001;
constexpr uint16_t kStudyLastBasic = 8015;
constexpr int32_t kStudyBasicArts = 15;
constexpr int32_t kStudyRowTop = 180;
constexpr int32_t kStudyRowStep = 21;
constexpr int32_t kStudyRowHeight = 20;
constexpr int32_t kStudyLineHeight = 20;
constexpr uint16_t kStudyTextColour = 0x0841;
constexpr int32_t kStudyCursorKind = 11;
constexpr uint8_t kStudyWindowKind = 5;
constexpr uint8_t kStudyWindowClosed = 1;
constexpr uint8_t kStudyCopyBookSubCode = 2;
constexpr int32_t kStudyDigitWidth = 8;

const bool kStudyRegistered =
    RegisterWindowFactory("TDox_StudyWugon", []() -> Tqo_GrBasic* { return new TDox_StudyWugon; });

bool StudyIsBasic(uint16_t id) {
  return id >= kStudyFirstBasic && id <= kStudyLastBasic;
}

// The window's teacher value for the learning builders of the link.
bool StudyTeacherValue(uint16_t* value) {
  // With no window the value is left untouched and false tells the builder so.
  if (dox_StudyWugon == nullptr) return false;
  *value = dox_StudyWugon->TeacherValue();
  return true;
}

bool StudyQuickSpending() {
  return qo_CommandForm != nullptr && qo_CommandForm->quickPointRemoval != 0;
}

bool StudySpecialServer() {
  return ShellServices != nullptr && ShellServices->SpecialServerFlag();
}

void StudyNotice(const std::string& text) {
  PostTicker(text);
}

// The thumb's place for the first row shown of a list of `count` rows.
int32_t StudyThumbPlace(int32_t top, int32_t count) {
  const int32_t hidden = count - TDox_StudyWugon::kVisibleRows;
  // With no hidden rows the thumb rests at the top, which also keeps the division below from
  // dividing by zero. With 4 hidden rows and top row 1 the thumb sits a quarter of the way down.
  if (hidden <= 0) return TDox_StudyWugon::kThumbTop;
  const int32_t span = TDox_StudyWugon::kThumbBottom - TDox_StudyWugon::kThumbTop;
  return TDox_StudyWugon::kThumbTop + span * std::clamp(top, 0, hidden) / hidden;
}

// The first row shown for a thumb dragged to `thumbY`.
int32_t StudyTopOfThumb(int32_t thumbY, int32_t count, int32_t top) {
  const int32_t hidden = count - TDox_StudyWugon::kVisibleRows;
  if (hidden <= 0) return top;
  const int32_t span = TDox_StudyWugon::kThumbBottom - TDox_StudyWugon::kThumbTop;
  // The reverse of StudyThumbPlace, rounded down to a whole row: a thumb halfway along the track
  // with 4 hidden rows gives row 2. The clamp holds a thumb outside the track to the first or last
  // place.
  return std::clamp((thumbY - TDox_StudyWugon::kThumbTop) * hidden / span, 0, hidden);
}

uint16_t StudyRowsShown(int32_t top, int32_t count) {
  return static_cast<uint16_t>(count < top + TDox_StudyWugon::kVisibleRows ? count
                                                                           : TDox_StudyWugon::kVisibleRows);
}

// Right-aligned digits ending at x.
void StudyRightAligned(int32_t right, int32_t y, uint16_t colour, uint16_t back, uint8_t mode,
                       const std::string& text) {
  // Counts 8 pixels for each character, so three digits ending at 245 start at 221. It suits plain
  // digits, not text of mixed width.
  const auto x = right - kStudyDigitWidth * static_cast<int32_t>(text.size());
  DrawSmallWidgetText(x, y, mode, colour, back, 200, kStudyLineHeight, text);
}

std::string StudyOwnSchoolName() {
  const int32_t school = OwnSchoolOrNone();
  // The range test comes before the cast, which would otherwise turn a number above 0xFFFF into
  // some other school.
  if (school <= 0 || school > 0xFFFF) return {};
  return Tqo_ManManager::FactionNameOf(static_cast<uint16_t>(school));
}

}  // namespace

// The swap is its own reverse, so the same call turns a list id into a wire id and back. Other ids
// pass unchanged.
uint16_t ExchangeListArtId(uint16_t id) {
  if (id == 8014) return 8015;
  if (id == 8015) return 8014;
  return id;
}

int32_t StudyEnergyCost(uint8_t comprehension) {
  // Each two points of comprehension save one energy, down to a floor of 2: a value of 0 costs 20,
  // 10 costs 15, and from 36 on the cost stays at 2.
  return std::max(2, 20 - comprehension / 2);
}

int64_t StudyExperienceNeeded(int32_t level) {
  // The fourth power of the level over 300, rounded down: level 10 needs 33 and level 100 needs
  // 333,333. It is worked out in 64 bits because the power passes the 32-bit limit from level 216
  // on.
  const int64_t l = level;
  return l * l * l * l / 300;
}

// Counts how many of the wanted points the energy pays for. The first point is counted without a
// test, so the caller must have checked that the energy covers one. With 10 points, 50 energy and
// a cost of 15, the energy left runs 35, 20, 5 and the answer is 3.
uint16_t StudyAffordableCount(int32_t points, int32_t energy, int32_t cost) {
  if (points < 1) return 0;
  int64_t left = int64_t{energy} - cost;
  int32_t count = 1;
  while (count < points && left >= cost && count < 0xFFFF) {
    left -= cost;
    ++count;
  }
  return static_cast<uint16_t>(count);
}

TDox_StudyWugon::TDox_StudyWugon() {
  SetBounds(40, 100, 735, 407);
  backgroundPicture = FindInterfacePictureId(IsSimplifiedChinese(false) ? "lrn004s" : "lrn004");
  decorationPicture = FindInterfacePictureId("teach07");
  offerUp = MakePictureButton<Tqo_Button>(this, 312, 154, 18, 20, "lrn001");
  offerUp->onPress = [this](TObject*, TShiftState, int32_t) { ScrollOfferUp(); };
  offerDown = MakePictureButton<Tqo_Button>(this, 312, 330, 18, 20, "lrn002");
  offerDown->onPress = [this](TObject*, TShiftState, int32_t) { ScrollOfferDown(); };
  learntUp = MakePictureButton<Tqo_Button>(this, 646, 154, 18, 20, "lrn001");
  learntUp->onPress = [this](TObject*, TShiftState, int32_t) { ScrollLearntUp(); };
  learntDown = MakePictureButton<Tqo_Button>(this, 646, 330, 18, 20, "lrn002");
  learntDown->onPress = [this](TObject*, TShiftState, int32_t) { ScrollLearntDown(); };
  // Goes over the addresses of the two members so that both thumbs get the same settings;
  // comparing the address picks the x place of each.
  for (Tqo_ScrollButton** thumb : {&offerThumb, &learntThumb}) {
    *thumb = new Tqo_ScrollButton(this);
    (*thumb)->orientation = kVertical;
    (*thumb)->SetBounds(thumb == &offerThumb ? kOfferThumbX : kLearntThumbX, kThumbTop, 24, 20);
    (*thumb)->pictureId = FindInterfacePictureId("lrn003");
    (*thumb)->SetMinPos(kThumbTop);
    (*thumb)->SetMaxPos(kThumbBottom);
  }
  // While the thumb is dragged the list follows it. On release the thumb jumps to the exact place
  // of the row reached, since a drag can stop between two rows.
  offerThumb->onChange = [this](TObject*) { OfferThumbMoved(); };
  offerThumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceOfferThumb(); };
  learntThumb->onChange = [this](TObject*) { LearntThumbMoved(); };
  learntThumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceLearntThumb(); };
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 668, 45, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  // The place where the window opened is kept for MovedSinceOpening, which closes the window once
  // the role has walked away.
  if (const Tqo_Man* own = OwnPersonOrNull()) {
    openX = own->X;
    openY = own->Y;
  }
  openScene = SceneServices != nullptr ? SceneServices->SceneId() : 0;
  // Counting from the opening means that a double click has to wait out kRepeatMs on a new window
  // too.
  lastRequestTime = FrameTick;
  schoolName = StudyOwnSchoolName();
  StudyWindowTeacherValueHook = StudyTeacherValue;
  // Stays hidden until the offer has been added and OpenArtList shows the window.
  visible = false;
}

TDox_StudyWugon::~TDox_StudyWugon() {
  // A newer window may already hold the global when this one is destroyed. In that case both the
  // global and the teacher hook belong to the newer window and must stay.
  if (dox_StudyWugon == this) dox_StudyWugon = nullptr;
  // The hook is taken out only while it still points to this window's function, so that a hook set
  // by other code survives.
  if (dox_StudyWugon == nullptr && StudyWindowTeacherValueHook == StudyTeacherValue)
    StudyWindowTeacherValueHook = nullptr;
}

// The three offer lists share one row index, so rows must be added through here. OpenArtList works
// out the rows shown and the thumb's place from them, so add the offers first.
void TDox_StudyWugon::AddOffer(const std::string& name, uint16_t id, int32_t maxLevel) {
  offerNames.push_back(name);
  offerIds.push_back(id);
  offerMaxLevels.push_back(maxLevel);
}

void TDox_StudyWugon::OpenArtList(int32_t masterMode) {
  // Other values leave the mode as it was; they don't switch master mode off.
  if (masterMode == 1) mode = kModeMaster;
  learntNames.clear();
  learntIds.clear();
  learntLevels.clear();
  learntProficiencies.clear();
  auto addRow = [this](uint16_t id, int32_t level, int32_t proficiency) {
    // A level and proficiency of 0 mean the art was never learnt. One of them above 0 is enough to
    // list it.
    if (level == 0 && proficiency == 0) return;
    learntNames.push_back(CatalogueArtName(id));
    learntIds.push_back(id);
    learntLevels.push_back(level);
    learntProficiencies.push_back(proficiency);
  };
  if (qo_Role != nullptr) {
    const Tqo_Role& role = *qo_Role;
    for (int32_t p = 0; p < kStudyBasicArts; ++p) {
      const BasicSkillRecord& skill = role.BasicSkills[static_cast<size_t>(p)];
      // The role stores basic arts in wire order, so the id is exchanged for the list: position 13
      // is wire id 8014 and is listed as 8015. StoreInRole goes the other way by taking the
      // position from the wire id.
      addRow(ExchangeListArtId(static_cast<uint16_t>(kStudyFirstBasic + p)), skill.level, skill.proficiency);
    }
    if (role.ReadingArtLevel != 0 || role.ReadingArtExperience != 0) {
      learntNames.push_back(GB("读书识字"));
      learntIds.push_back(kReadingArt);
      learntLevels.push_back(role.ReadingArtLevel);
      learntProficiencies.push_back(role.ReadingArtExperience);
    }
    for (const ArtRecord& art : role.Arts) {
      if (art.artId != 0) addRow(art.artId, art.level, art.experience);
    }
  }
  offerRowsShown = StudyRowsShown(offerTop, static_cast<int32_t>(offerIds.size()));
  learntRowsShown = StudyRowsShown(learntTop, static_cast<int32_t>(learntIds.size()));
  PlaceOfferThumb();
  PlaceLearntThumb();
  ShowOpenedWindow(this);
}

void TDox_StudyWugon::CloseWindow() {
  // While a request is unanswered the window refuses to close until kCloseWaitMs has passed, so
  // that the result still finds its lists. After that it closes even without an answer.
  if (!answered && FrameTick - lastRequestTime < kCloseWaitMs) return;
  if (qo_Role != nullptr) {
    // StoreInRole fills free slots without touching ArtCount, so the count is taken again from the
    // slots in use.
    qo_Role->ArtCount = static_cast<uint8_t>(std::count_if(
        qo_Role->Arts.begin(), qo_Role->Arts.end(), [](const ArtRecord& art) { return art.artId != 0; }));
  }
  offerNames.clear();
  offerIds.clear();
  offerMaxLevels.clear();
  learntNames.clear();
  learntIds.clear();
  learntLevels.clear();
  learntProficiencies.clear();
  CloseOpenedWindow(this, dox_StudyWugon);
  // From the closing call on, the code uses globals and constants but no member, because the
  // window has been given up.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(kStudyWindowKind, kStudyWindowClosed);
  CommandListState.learningPending = false;
}

// Skips the wait for an answer, the recount, the message to the server and the pending flag;
// MakeStudyWindow uses it to replace one window with another.
void TDox_StudyWugon::FreeAtOnce() {
  CloseOpenedWindow(this, dox_StudyWugon);
}

// Without an own person the position counts as unchanged. The scene is compared when the caller
// asks for it, as painting does and the mouse handlers don't.
bool TDox_StudyWugon::MovedSinceOpening(bool withScene) const {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && (own->X != openX || own->Y != openY)) return true;
  return withScene && SceneServices != nullptr && SceneServices->SceneId() != openScene;
}

bool TDox_StudyWugon::RefusedByCatalogue(uint16_t id) const {
  // The reading art has fields of its own in the role and skips the catalogue's learning rules.
  if (id == kReadingArt || KFManager == nullptr) return false;
  const std::string refusal = KFManager->CheckLearnRules(id);
  // A blank text from the catalogue means the art may be learnt; any other text is the refusal
  // shown to the player.
  if (TrimBlanks(refusal).empty()) return false;
  PostTicker(refusal);
  return true;
}

int32_t TDox_StudyWugon::LearntRow(uint16_t id) const {
  const auto found = std::find(learntIds.begin(), learntIds.end(), id);
  return found == learntIds.end() ? -1 : static_cast<int32_t>(found - learntIds.begin());
}

int32_t TDox_StudyWugon::OfferRow(uint16_t id) const {
  const auto found = std::find(offerIds.begin(), offerIds.end(), id);
  return found == offerIds.end() ? -1 : static_cast<int32_t>(found - offerIds.begin());
}

bool TDox_StudyWugon::NoRoomFor(uint16_t id) const {
  // An art already learnt, a basic art and the reading art need no new slot, so a full table
  // doesn't stop them.
  if (LearntRow(id) >= 0 || StudyIsBasic(id) || id == kReadingArt || qo_Role == nullptr) return false;
  return std::none_of(qo_Role->Arts.begin(), qo_Role->Arts.end(),
                      [](const ArtRecord& art) { return art.artId == 0; });
}

// Takes a valid offer row. An art not yet learnt passes at once, because both tests compare the
// level it has already reached.
bool TDox_StudyWugon::AtLimitOrInexperienced(int32_t offerRow) const {
  const int32_t row = LearntRow(offerIds[static_cast<size_t>(offerRow)]);
  if (row < 0) return false;
  const int32_t level = learntLevels[static_cast<size_t>(row)];
  if (level >= offerMaxLevels[static_cast<size_t>(offerRow)]) {
    StudyNotice(GB("学习的技能等级已达极限"));
    return true;
  }
  const int64_t experience = qo_Role != nullptr ? qo_Role->CombatExperience : 0;
  // At level 100 the role needs 333,333 combat experience: 333,332 is refused and 333,333 passes.
  if (experience < StudyExperienceNeeded(level)) {
    StudyNotice(GB("实战经验不足"));
    return true;
  }
  return false;
}

uint32_t TDox_StudyWugon::MasterTeacher() const {
  const int32_t chosen = CommandListState.learningId;
  // A teacher chosen in the command lists wins over the one stored in the window; 0 means none was
  // chosen.
  return static_cast<uint32_t>(chosen != 0 ? chosen : teacherId);
}

// Asks for one point of the selected offer, or for the whole art in copy book mode. The checks
// stop at the first refusal, so the player sees one notice at a time, and nothing has been changed
// until the request goes out.
void TDox_StudyWugon::DblClick() {
  if (StudyQuickSpending()) return StudyNotice(GB("在快速消点状态下 至少要1000点才能消"));
  // offerAreaHit comes from the latest MouseDown, so a double click outside the offer area does
  // nothing even while a row is still selected.
  if ((StudySpecialServer() && mode != kModeCopyBook) || !offerAreaHit) return;
  if (MovedSinceOpening(false)) return CloseWindow();
  if (!offerFocus || offerIds.empty() || offerSelection < 0 ||
      offerSelection >= static_cast<int32_t>(offerIds.size()) || qo_Role == nullptr)
    return;
  const auto row = static_cast<size_t>(offerSelection);
  const uint16_t id = offerIds[row];
  if (RefusedByCatalogue(id)) return;
  if (qo_Role->LearningPoints == 0) return StudyNotice(GB("没有学习点数不能学"));
  // A copy book can teach a new art but not raise one that is already in the list.
  if (LearntRow(id) >= 0 && mode == kModeCopyBook) return StudyNotice(GB("已学到该武功"));
  if (NoRoomFor(id)) return StudyNotice(GB("学习项目已满"));
  if (qo_Role->Energy < StudyEnergyCost(qo_Role->Insight)) return StudyNotice(GB("精不足无法学习"));
  if (AtLimitOrInexperienced(offerSelection)) return;
  // Exactly kRepeatMs is still too early, and the click is then dropped without a notice.
  if (FrameTick - lastRequestTime <= kRepeatMs) return;
  const uint16_t wire = ExchangeListArtId(id);
  if (qo_MsgSender != nullptr) {
    if (mode == kModeMaster) {
      qo_MsgSender->SendStudyArt(MasterTeacher(), wire, 1);
    } else if (mode == kModeCopyBook) {
      qo_MsgSender->SendUtilityCmd(kStudyCopyBookSubCode, Tqo_MsgSender::WordToBytes(wire));
    } else {
      qo_MsgSender->SendLearnArt(wire, 1);
    }
  }
  // From here CloseWindow waits for ApplyLearnResult or for its time limit.
  answered = false;
  lastRequestTime = FrameTick;
}

// Takes screen coordinates and returns a list index, not a slot. Rows are 20 high at a step of 21,
// so one pixel between them hits nothing: a window y of 199 is the first row, 200 is none and 201
// is the second.
int32_t TDox_StudyWugon::OfferRowAt(int32_t x, int32_t y, int32_t rowLeft, int32_t rowRight) const {
  const int32_t rx = x - left;
  const int32_t ry = y - top;
  if (rx < rowLeft || rx >= rowRight) return -1;
  for (int32_t r = 0; r < offerRowsShown; ++r) {
    const int32_t rowTop = kStudyRowTop + kStudyRowStep * r;
    // The test against the list's size is needed as well, because offerRowsShown is not worked out
    // again when the list scrolls.
    if (ry >= rowTop && ry < rowTop + kStudyRowHeight && offerTop + r < static_cast<int32_t>(offerIds.size()))
      return offerTop + r;
  }
  return -1;
}

void TDox_StudyWugon::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (MovedSinceOpening(false)) return CloseWindow();
  // A copy book teaches the art in one go, so there is no number of points to ask for.
  if (mode == kModeCopyBook) return;
  const int32_t row = OfferRowAt(x, y, 100, 312);
  if (row < 0) return;
  offerSelection = static_cast<int16_t>(row);
  affordableCount = 0;
  if (qo_TextInputForm == nullptr) return;
  const std::string prompt = GB("请输入要学习'") + offerNames[static_cast<size_t>(row)] + "'" + GB("的点数");
  // The answer may come after the window is gone, so the callback goes through the global and does
  // nothing when it is empty.
  qo_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t points) {
    if (dox_StudyWugon != nullptr) dox_StudyWugon->PointsEntered(ok, points);
  });
}

void TDox_StudyWugon::PointsEntered(bool ok, int32_t points) {
  // Done before the first refusal, so a cancelled prompt also gives the focus and the modal state
  // back to this window.
  if (qo_MenuHandler != nullptr && visible) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
  // A count below 1 pays for nothing, not for a first point.
  if (!ok || points < 1 || qo_Role == nullptr) return;
  if (offerSelection < 0 || offerSelection >= static_cast<int32_t>(offerIds.size())) return;
  const bool quick = StudyQuickSpending();
  if (quick && points < kQuickLeast) return StudyNotice(GB("在快速消点状态下 至少要1000点才能消"));
  if (qo_Role->LearningPoints < points) return StudyNotice(GB("学习点数不足"));
  const uint16_t id = offerIds[static_cast<size_t>(offerSelection)];
  if (RefusedByCatalogue(id)) return;
  requestedPoints = points;
  int32_t rate = qo_CommandForm != nullptr ? qo_CommandForm->quickPointRate : kDefaultQuickRate;
  // A rate of 0 or less would break the division below, so the default takes its place.
  if (rate <= 0) rate = kDefaultQuickRate;
  // Whole seconds, rounded down: at a rate of 1000, 2500 points wait 2000 ms. The product is 64
  // bits wide so that a large count doesn't overflow before the cast.
  quickWait = static_cast<uint32_t>(int64_t{points / rate} * 1000);
  if (NoRoomFor(id)) return StudyNotice(GB("学习项目已满"));
  const int32_t cost = StudyEnergyCost(qo_Role->Insight);
  // Quick spending skips the energy test and the affordable count, and Tick later sends the full
  // number typed.
  if (!quick && qo_Role->Energy < cost) return StudyNotice(GB("精不足无法学习"));
  if (AtLimitOrInexperienced(offerSelection)) return;
  if (!quick) affordableCount = StudyAffordableCount(points, qo_Role->Energy, cost);
  // The later sends in Tick use this stored id, so a change of selection in the meantime doesn't
  // change the art asked for.
  wireArtId = ExchangeListArtId(id);
  // Quick spending announces itself here and leaves the batch to Tick. The role's energy, spirit
  // and inner force are emptied on this side at once.
  if (quick) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendStudyCmd152_170();
    qo_Role->Energy = 0;
    qo_Role->Spirit = 0;
    qo_Role->InnerForce = 0;
    return;
  }
  if (mode == kModeMaster) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendStudyArt(MasterTeacher(), wireArtId, affordableCount);
  } else if (StudySpecialServer()) {
    if (qo_Role->Energy < kTimedStudyEnergy) return StudyNotice(GB("精不足无法学习"));
    // A start time other than 0 marks the timed study as pending; nothing is sent yet.
    timedStudyStart = FrameTick;
    if (qo_Cursor != nullptr) {
      qo_Cursor->SetKind(kStudyCursorKind);
      qo_Cursor->SetTargeting(true);
    }
  } else if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendLearnArt(wireArtId, affordableCount);
  }
  lastRequestTime = FrameTick;
  answered = false;
}

void TDox_StudyWugon::SendBatch(uint16_t count) {
  if (qo_MsgSender == nullptr) return;
  // The mode is read at the moment of sending, while the art was fixed when the points were typed.
  if (mode == kModeMaster) {
    qo_MsgSender->SendStudyArt(MasterTeacher(), wireArtId, count);
  } else {
    qo_MsgSender->SendLearnArt(wireArtId, count);
  }
}

// Runs from PaintAndHitTest, so the pending sends move on only while the window is visible and
// being painted. A timed study that falls due takes the whole call, and the quick batch is looked
// at on a later one.
void TDox_StudyWugon::Tick() {
  const uint32_t now = FrameTick;
  // The timed study's request goes out 60 s after the points were typed.
  if (timedStudyStart != 0 && now - timedStudyStart > kTimedStudyMs) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendLearnArt(wireArtId, static_cast<uint16_t>(requestedPoints));
    if (qo_Cursor != nullptr) {
      qo_Cursor->SetTargeting(false);
      qo_Cursor->CancelCarry();
    }
    // Without this reset the request would go out again on the next paint.
    timedStudyStart = 0;
    answered = false;
    return;
  }
  if (qo_CommandForm == nullptr) return;
  Tqo_CommandForm& command = *qo_CommandForm;
  // A limit start of 0 means that no time limit runs, and the quick state then stays on.
  if (command.quickPointRemoval != 0 && command.quickPointLimitStart != 0 &&
      now - command.quickPointLimitStart > kQuickLimitMs) {
    command.quickPointRemoval = 0;
    command.quickPointLimitStart = 0;
    StudyNotice(GB("你的快速消点状态 已经结束了"));
  }
  // The quick batch waits for the server's go (the targeting tick) and, while the state lasts, for the
  // time the points take at the quick-spending rate.
  if (command.targetingTick == 0) return;
  // If the state ended just above, this wait no longer applies and the batch goes out in the same
  // call.
  if (command.quickPointRemoval != 0 && now - command.targetingTick <= quickWait) return;
  SendBatch(static_cast<uint16_t>(requestedPoints));
  // Cleared after sending so that one go from the server releases one batch.
  command.targetingTick = 0;
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetTargeting(false);
    qo_Cursor->CancelCarry();
  }
  lastRequestTime = now;
  answered = false;
}

// Writes one result into whichever part of the role holds that kind of art. The list id decides
// the kind and the wire id gives the slot of a basic art; both stay within 8001 to 8015, because
// the exchange swaps two ids inside that range.
void TDox_StudyWugon::StoreInRole(uint16_t wireId, uint16_t listId, int32_t level, int32_t proficiency,
                                  bool known) {
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  const auto shortLevel = static_cast<uint16_t>(std::clamp(level, 0, 0xFFFF));
  if (StudyIsBasic(listId)) {
    const int32_t position = wireId - kStudyFirstBasic;
    if (position < 0 || position >= kStudyBasicArts) return;
    role.BasicSkills[static_cast<size_t>(position)] = {shortLevel, proficiency};
    return;
  }
  if (listId == kReadingArt) {
    role.ReadingArtLevel = shortLevel;
    role.ReadingArtExperience = proficiency;
    return;
  }
  for (ArtRecord& art : role.Arts) {
    // A known art updates the entries that carry its id. A new one takes the first empty slot and
    // stops there, as going on would fill the other empty slots with the same art.
    if (known ? art.artId != listId : art.artId != 0) continue;
    art.artId = listId;
    art.level = shortLevel;
    art.experience = proficiency;
    if (!known) return;
  }
}

// Reads five numbers, each closed by an @, the last one too: wire id, level, proficiency, learning
// points left, energy left. For 8014@12@340@95@60@ the row listed as 8015 gets level 12 and
// proficiency 340, and the role keeps 95 points and 60 energy.
void TDox_StudyWugon::ApplyLearnResult(const std::string& text) {
  std::array<int32_t, 5> numbers{};
  size_t start = 0;
  for (int32_t& number : numbers) {
    // A missing @ or a part that is not a number ends the method before anything has been stored,
    // so a damaged text changes nothing.
    const size_t end = text.find('@', start);
    if (end == std::string::npos || !TryTextToInt(std::string_view(text).substr(start, end - start), number))
      return;
    start = end + 1;
  }
  const int32_t wire = numbers[0];
  if (wire < 0 || wire > 0xFFFF) return;
  const auto wireId = static_cast<uint16_t>(wire);
  if (qo_Role != nullptr) {
    // Points and energy are taken over before the art is looked up, so they are right even when
    // the art is in neither list.
    qo_Role->LearningPoints = static_cast<uint16_t>(std::clamp(numbers[3], 0, 0xFFFF));
    qo_Role->Energy = static_cast<uint16_t>(std::clamp(numbers[4], 0, 0xFFFF));
  }
  const uint16_t listId = ExchangeListArtId(wireId);
  const int32_t level = numbers[1];
  const int32_t proficiency = numbers[2];
  const int32_t row = LearntRow(listId);
  if (row < 0) {
    // The result carries no name, so a new row borrows it from the offer. An art that was not
    // offered is dropped.
    const int32_t offer = OfferRow(listId);
    if (offer < 0) return;
    learntNames.push_back(offerNames[static_cast<size_t>(offer)]);
    learntIds.push_back(listId);
    learntLevels.push_back(level);
    learntProficiencies.push_back(proficiency);
    StoreInRole(wireId, listId, level, proficiency, false);
    const auto count = static_cast<int32_t>(learntIds.size());
    // The new row is the last one, so the list scrolls to its end to show it.
    learntTop = count > kVisibleRows ? count - kVisibleRows : 0;
  } else {
    learntSelection = static_cast<int16_t>(row);
    learntLevels[static_cast<size_t>(row)] = level;
    learntProficiencies[static_cast<size_t>(row)] = proficiency;
    StoreInRole(wireId, listId, level, proficiency, true);
    // Puts the updated row on the last visible line, or starts the list at 0 when the row already
    // fits on the first page.
    learntTop = std::max(row - (kVisibleRows - 1), 0);
  }
  const auto count = static_cast<int32_t>(learntIds.size());
  learntRowsShown = static_cast<uint16_t>(learntTop + kVisibleRows - 1 <= count ? kVisibleRows : count);
  PlaceLearntThumb();
  // Lets CloseWindow go at once instead of waiting out its limit.
  answered = true;
}

void TDox_StudyWugon::ScrollOfferUp() {
  if (offerTop > 0) --offerTop;
  PlaceOfferThumb();
}

void TDox_StudyWugon::ScrollOfferDown() {
  // The size is made signed first: a list shorter than the page gives a negative limit and doesn't
  // scroll, where an unsigned difference would wrap to a huge number.
  if (offerTop < static_cast<int32_t>(offerIds.size()) - kVisibleRows) ++offerTop;
  PlaceOfferThumb();
}

void TDox_StudyWugon::ScrollLearntUp() {
  if (learntTop > 0) --learntTop;
  PlaceLearntThumb();
}

void TDox_StudyWugon::ScrollLearntDown() {
  if (learntTop < static_cast<int32_t>(learntIds.size()) - kVisibleRows) ++learntTop;
  PlaceLearntThumb();
}

void TDox_StudyWugon::OfferThumbMoved() {
  offerTop = StudyTopOfThumb(offerThumb->top, static_cast<int32_t>(offerIds.size()), offerTop);
}

void TDox_StudyWugon::LearntThumbMoved() {
  learntTop = StudyTopOfThumb(learntThumb->top, static_cast<int32_t>(learntIds.size()), learntTop);
}

void TDox_StudyWugon::PlaceOfferThumb() {
  offerThumb->top = StudyThumbPlace(offerTop, static_cast<int32_t>(offerIds.size()));
}

void TDox_StudyWugon::PlaceLearntThumb() {
  learntThumb->top = StudyThumbPlace(learntTop, static_cast<int32_t>(learntIds.size()));
}

// Selects a row on either side and notes which list has the focus; DblClick acts only when it is
// the offer. The track and the offer area are tested for the same press, independently of the row.
void TDox_StudyWugon::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t rx = x - left;
  const int32_t ry = y - top;
  const int32_t offer = OfferRowAt(x, y, 100, 296);
  if (offer >= 0) {
    offerSelection = static_cast<int16_t>(offer);
    offerFocus = true;
  }
  if (rx >= 414 && rx < 610) {
    for (int32_t r = 0; r < learntRowsShown; ++r) {
      const int32_t rowTop = kStudyRowTop + kStudyRowStep * r;
      if (ry < rowTop || ry >= rowTop + kStudyRowHeight) continue;
      // Slots past the end of the list can't be selected, and the slots after this one lie past it
      // too.
      if (learntTop + r >= static_cast<int32_t>(learntIds.size())) break;
      learntSelection = static_cast<int16_t>(learntTop + r);
      offerFocus = false;
    }
  }
  // A press on a thumb's track above the thumb scrolls up one row, on or below it down one row.
  if (ry >= kThumbTop && ry < kTrackBottom) {
    if (rx >= kOfferThumbX && rx < kOfferThumbX + offerThumb->width)
      ry < offerThumb->top ? ScrollOfferUp() : ScrollOfferDown();
    if (rx >= kLearntThumbX && rx < kLearntThumbX + learntThumb->width)
      ry < learntThumb->top ? ScrollLearntUp() : ScrollLearntDown();
  }
  // Set anew on every press, so a press elsewhere switches the double click off.
  offerAreaHit = rx >= 87 && rx < 300 && ry >= 154 && ry < 347;
}

void TDox_StudyWugon::Paint() {
  const int32_t x = left;
  const int32_t y = top;
  DrawInterfacePicture(backgroundPicture, x, y, true);
  DrawInterfacePicture(decorationPicture, x + 363, y + 147, true);
  if (qo_Role != nullptr) {
    const Tqo_Role& role = *qo_Role;
    StudyRightAligned(x + 245, y + 114, kStudyTextColour, 0, 1, std::to_string(role.LearningPoints));
    const std::array<std::pair<int32_t, int32_t>, 3> vitals = {
        std::pair<int32_t, int32_t>{role.Energy, role.MaxEnergy},
        {role.Health, role.MaxHealth},
        {role.Spirit, role.MaxSpirit}};
    for (size_t i = 0; i < vitals.size(); ++i) {
      // The three lines lie 33 apart: energy at 56, health at 89 and spirit at 122 from the
      // window's top.
      const int32_t rowY = y + 56 + 33 * static_cast<int32_t>(i);
      DrawSmallWidgetText(x + 552, rowY, 1, kStudyTextColour, 0, 200, kStudyLineHeight,
                          std::to_string(vitals[i].first));
      std::string maximum = "/";
      maximum += std::to_string(vitals[i].second);
      DrawSmallWidgetText(x + 592, rowY, 1, kStudyTextColour, 0, 200, kStudyLineHeight, maximum);
    }
  }
  DrawSmallWidgetText(x + 157, y + 70, 1, kStudyTextColour, 0, 200, kStudyLineHeight, schoolName);
  DrawSmallWidgetText(x + 342, y + 70, 1, kStudyTextColour, 0, 200, kStudyLineHeight, masterName);
}

void TDox_StudyWugon::DrawRows(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX() - left;
  const int32_t my = manager.mouseY - top;
  // Both lists share this routine and pass in how their texts are drawn. It receives the slot for
  // the place on the screen and the list index for the comparison with the selection.
  auto drawRow = [&](int32_t r, int32_t index, int16_t selection, int32_t hoverLeft, int32_t hoverRight,
                     auto drawTexts) {
    const int32_t rowY = kStudyRowTop + kStudyRowStep * r;
    const bool under = mx >= hoverLeft && mx < hoverRight && my >= rowY && my < rowY + kStudyRowHeight;
    if (under) {
      drawTexts(top + rowY, kColourGreen, kColourRed, 0);
    } else {
      drawTexts(top + rowY, kColourWhite, 0, 1);
    }
    // Drawn a second time over the first, so the selected row shows yellow whether or not the
    // pointer is on it.
    if (index == selection) drawTexts(top + rowY, kColourYellow, 0, 1);
  };
  for (int32_t r = 0; r < offerRowsShown && offerTop + r < static_cast<int32_t>(offerIds.size()); ++r) {
    const auto index = static_cast<size_t>(offerTop + r);
    drawRow(r, offerTop + r, offerSelection, 92, 278,
            [&](int32_t rowY, uint16_t colour, uint16_t back, uint8_t m) {
              DrawSmallWidgetText(left + 92, rowY, m, colour, back, 200, kStudyLineHeight, offerNames[index]);
              StudyRightAligned(left + 280, rowY, colour, back, m, std::to_string(offerMaxLevels[index]));
            });
  }
  for (int32_t r = 0; r < learntRowsShown && learntTop + r < static_cast<int32_t>(learntIds.size()); ++r) {
    const auto index = static_cast<size_t>(learntTop + r);
    drawRow(
        r, learntTop + r, learntSelection, 406, 605,
        [&](int32_t rowY, uint16_t colour, uint16_t back, uint8_t m) {
          DrawSmallWidgetText(left + 374, rowY, m, colour, back, 200, kStudyLineHeight, learntNames[index]);
          StudyRightAligned(left + 524, rowY, colour, back, m, std::to_string(learntLevels[index]));
          StudyRightAligned(left + 629, rowY, colour, back, m, std::to_string(learntProficiencies[index]));
        });
  }
}

void TDox_StudyWugon::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  if (MovedSinceOpening(true)) {
    // The role has moved or changed scene, so the wait for an answer is given up; without this
    // CloseWindow could refuse and the window would stay open.
    answered = true;
    CloseWindow();
    // The window has been closed, so painting must not go on with it.
    return;
  }
  Paint();
  DrawSmallWidgetText(left + 250, top + 155, 1, kColourYellow, 0, 200, kStudyLineHeight, GB("等级"));
  DrawSmallWidgetText(left + 493, top + 155, 1, kColourYellow, 0, 200, kStudyLineHeight, GB("等级"));
  DrawSmallWidgetText(left + 581, top + 155, 1, kColourYellow, 0, 200, kStudyLineHeight, GB("熟练度"));
  DrawRows(manager);
  Tick();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

TDox_StudyWugon* MakeStudyWindow(const std::string& master) {
  if (qo_MenuHandler == nullptr) return nullptr;
  // The old window goes first, because freeing it empties the global that the new one is about to
  // fill.
  if (dox_StudyWugon != nullptr) dox_StudyWugon->FreeAtOnce();
  dox_StudyWugon = new TDox_StudyWugon;
  dox_StudyWugon->masterName = master;
  qo_MenuHandler->AddWindow(dox_StudyWugon);
  // The window comes back hidden and without rows; the caller adds the offers and then calls
  // OpenArtList. Null means there is no window manager to hold it.
  return dox_StudyWugon;
}
