// The practice window: its art list, the press that checks and sends the practice request, the partner
// practice of art 2501, the automatic energy refill and the resume after a reconnect.
#include "features/growth/martial/practice_window.h"

#include <algorithm>
#include <array>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/growth/martial/practice_rules.h"
#include "features/kit/mall_widgets.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "items/event_item_rules.h"
#include "link/martial_art_windows.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scene_object.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lists the role's learnt arts, turns a press on a row into a checked practice request and keeps
// the energy refill switch. OpenPracticeWindow makes or reuses the one window, and OpenArtList
// fills four parallel lists that share a row index, the one held in selection. MouseDown applies
// the time gate and the role's refusals and finds the row, PracticeSelected runs the art's checks,
// and SendRequest passes the art to the sender. The sender reaches back through hooks and may
// close the window during the request, so the window's state is written before sending.
// ResumePractice replays a remembered press along the same path.
TDox_DrillWugon* Dox_DrillWugon = nullptr;

namespace {

constexpr uint16_t kDrillTitleColour = 0x07FF;
constexpr uint16_t kDrillBlack = 0x0000;
constexpr uint16_t kDrillYellow = 0xFFE0;
constexpr uint16_t kDrillRed = 0xF800;
constexpr uint16_t kDrillGreen = 0x0540;
constexpr uint16_t kDrillWhite = 0xFFFF;
// The limit itself still passes: a value of 30 in Status[9] may practise, 31 may not.
constexpr int32_t kDrillComaLimit = 30;
constexpr uint16_t kDrillMinEnergy = 10;
constexpr int32_t kDrillDrillMapLevel = 200;
// Sent with arts of class 1 and 2 in the place where an ordinary art sends the position of its
// basic art.
constexpr uint8_t kDrillSchoolArtPosition = 5;
constexpr int32_t kSelfPracticeEffectBit = 7;
constexpr int32_t kPartnerCursorKind = 6;
constexpr int32_t kFirstGardenMap = 9501;
constexpr int32_t kLastGardenMap = 9522;
// The items that give learning points, tried in this order in bag 3.
constexpr std::array<uint16_t, 4> kLearningPointItems = {58265, 63524, 58182, 48027};
// The refill switch's area (window coordinates).
constexpr TRect kRefillArea{15, 25, 79, 45};

const bool kDrillRegistered =
    RegisterWindowFactory("TDox_DrillWugon", []() -> Tqo_GrBasic* { return new TDox_DrillWugon; });

const std::string& RefillOffCaption() {
  return GB("自动补精");
}
const std::string& RefillOnCaption() {
  return GB("取消补精");
}

// The link's builder reads the opening item (its request closes the window) and closes the window.
uint16_t DrillOpeningItem() {
  // 0 stands both for no window and for a window that no item opened.
  return Dox_DrillWugon != nullptr ? Dox_DrillWugon->openingItem : 0;
}
bool DrillOffline() {
  return Dox_DrillWugon != nullptr && Dox_DrillWugon->offlineMode == 1;
}
void DrillCloseFromSender() {
  if (Dox_DrillWugon != nullptr) Dox_DrillWugon->CloseForm();
}

bool DrillInBattle() {
  return SceneServices != nullptr && SceneServices->SceneMode() == smBattle;
}

int32_t DrillOwnMap() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

int64_t DrillOnlineUnits() {
  return ShellServices != nullptr ? ShellServices->OnlineTimeUnits() : 0;
}

void DrillFocus(Tqo_GrBasic* window) {
  window->SetVisible(true);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(window);
}

}  // namespace

TDox_DrillWugon::TDox_DrillWugon() {
  SetBounds(290, 85, 290, 300);
  page = kRowsPerPage;
  backgroundPicture = FindInterfacePictureId("add011");
  trackPicture = FindInterfacePictureId("scr004");
  closeBox->SetBounds(277, 5, 16, 16);
  closeBox->ownerClosesItself = true;
  upButton->SetBounds(284, 60, 12, 12);
  upButton->pictureId = FindInterfacePictureId("scr007");
  downButton->SetBounds(284, 268, 12, 12);
  downButton->pictureId = FindInterfacePictureId("scr008");
  thumb->SetBounds(285, kThumbTop, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->minPosition = kThumbTop;
  thumb->maxPosition = kThumbBottom;
  refillCaption = RefillOffCaption();
  // The hooks are free functions that look the window up in the global, so they stay valid after
  // the window is gone and then answer false, 0 or do nothing.
  PracticeWindowOfflineHook = DrillOffline;
  PracticeWindowCountHook = DrillOpeningItem;
  ClosePracticeWindowHook = DrillCloseFromSender;
}

TDox_DrillWugon::~TDox_DrillWugon() {
  // A window that is not the one in the global leaves it alone, so freeing it can't hide the
  // window in use.
  if (Dox_DrillWugon == this) Dox_DrillWugon = nullptr;
}

// Rebuilds the rows from scratch. Empty records and, on the drill map, unfit arts are skipped, so
// a row index is not an index into the role's Arts; use artIds to get back to the art.
void TDox_DrillWugon::OpenArtList() {
  names.clear();
  artIds.clear();
  levels.clear();
  proficiencies.clear();
  const bool drillMap = IsMartialDrillMap(DrillOwnMap());
  if (qo_Role != nullptr) {
    for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
      const ArtRecord& art = qo_Role->Arts[static_cast<size_t>(i)];
      if (art.artId == 0) continue;
      // On the drill map an art of level 199 is dropped and one of level 200 stays if IsDrillArt
      // accepts it.
      if (drillMap && (art.level < kDrillDrillMapLevel || !IsDrillArt(art.artId))) continue;
      // Without the catalogue an empty name is still pushed, because the four lists must keep the
      // same length.
      names.push_back(KFManager != nullptr ? KFManager->ArtName(art.artId) : std::string());
      artIds.push_back(uint16_t{art.artId});
      levels.push_back(int32_t{art.level});
      proficiencies.push_back(int32_t{art.experience});
    }
  }
  if (drillMap && artIds.empty()) {
    PostTicker(GB("『修练等级不符』！"));
    CloseForm();
    // CloseForm has given the window up and emptied the global, so nothing below may place its
    // thumb or give it the focus.
    return;
  }
  itemCount = static_cast<int32_t>(artIds.size());
  // A reused window keeps its scroll place as far as the new list allows: with 12 arts the top row
  // can be 3 at most, with 9 or fewer it is 0.
  firstItem = std::clamp(firstItem, 0, std::max(itemCount - kRowsPerPage, 0));
  visibleCount = RowsShown();
  PlaceThumb();
  DrillFocus(this);
}

int32_t TDox_DrillWugon::RowsShown() const {
  // The rows from the top row on, at most a page: a list shorter than the page never names a row past
  // its end.
  return std::clamp(itemCount - firstItem, 0, kRowsPerPage);
}

// Clears the role's refill flag directly instead of through SetRefill, so no new refill memory is
// written here. CloseOpenedWindow stays last, since the window's members must not be touched once
// it has been given up.
void TDox_DrillWugon::CloseForm() {
  closing = true;
  if (qo_Role != nullptr) qo_Role->EnergyRefill = 0;
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  if (ShellServices != nullptr) ShellServices->ClearPracticeActivity();
  names.clear();
  artIds.clear();
  levels.clear();
  proficiencies.clear();
  itemCount = 0;
  CloseOpenedWindow(this, Dox_DrillWugon);
}

// Expects the list to be filled already. The scrolling must come before the press, because the
// remembered point names a place on the screen and not an art: with top row 3, a point on slot 2
// means row 5, but without the scrolling it would mean row 2. A zero in x or y means there is no
// press to repeat.
void TDox_DrillWugon::ResumePractice(bool refillOn, int32_t topRow, int32_t x, int32_t y) {
  if (refillOn) {
    refill = 1;
    refillCaption = RefillOnCaption();
  }
  for (int32_t i = 0; i < topRow; ++i) ScrollDown();
  visibleCount = RowsShown();
  // Going through MouseDown makes the repeated press pass the same gate, refusals and art checks
  // as a real one.
  if (x != 0 && y != 0) MouseDown({}, x, y);
}

// Takes screen coordinates and returns a slot counted from the top row shown, not a list index.
// Rows are 16 high at a step of 21, so the 5 pixels between them hit nothing: a local y of 101
// gives slot 1, while 98 gives -1.
int32_t TDox_DrillWugon::SlotAt(int32_t x, int32_t y) const {
  const int32_t localX = x - left;
  const int32_t localY = y - top;
  if (localX < kRowLeft || localX >= kRowRight) return -1;
  for (int32_t r = 0; r < RowsShown(); ++r) {
    const int32_t rowTop = kFirstRowTop + kRowStep * r;
    if (localY >= rowTop && localY < rowTop + kRowHeight) return r;
  }
  return -1;
}

bool TDox_DrillWugon::IsOwnControl(const TObject* object) const {
  return object != nullptr &&
         (object == closeBox || object == upButton || object == downButton || object == thumb);
}

void TDox_DrillWugon::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The gate stands before everything else, so within 5 seconds of a request the refill switch
  // doesn't react either and the selected row keeps its mark.
  if (FrameTick - lastRequestTime < kRequestGapMs) return;
  // Any press that gets past the gate drops the old selection, so a refused press or one beside
  // the rows leaves no row marked.
  selection = -1;
  if (DrillInBattle()) {
    PostTicker(GB("战斗中不得执行本指令"));
    return;
  }
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  if (role.Status[9] > kDrillComaLimit) {
    PostTicker(GB("昏迷中......"));
    return;
  }
  if (role.TestEffectBit(1, kSelfPracticeEffectBit)) {
    PostTicker(GB("[自修效果]使用期间内，无法自修"));
    return;
  }
  const int32_t localX = x - left;
  const int32_t localY = y - top;
  // The right and bottom edges are outside the area, as in the hover test of PaintAndHitTest, so
  // the caption lights up exactly where a press works.
  if (localX >= kRefillArea.Left && localX < kRefillArea.Right && localY >= kRefillArea.Top &&
      localY < kRefillArea.Bottom) {
    ToggleRefill();
    return;
  }
  const int32_t slot = SlotAt(x, y);
  if (slot < 0) return;
  selection = firstItem + slot;
  clickX = x;
  clickY = y;
  // Recorded before the art is checked, so a refused row is remembered too. The top row and the
  // screen point are what ResumePractice needs to find the same row again.
  if (ShellServices != nullptr) ShellServices->RecordPracticeClick(firstItem, x, y);
  PracticeSelected();
}

// The checks of the selected row in order, then the request.
void TDox_DrillWugon::PracticeSelected() {
  // Relies on MouseDown for a role that is not null and a selection inside the lists; neither is
  // tested again here.
  Tqo_Role& role = *qo_Role;
  const uint16_t art = artIds[static_cast<size_t>(selection)];
  const int32_t level = levels[static_cast<size_t>(selection)];
  // Inside the class this name means the member, which also refuses when there is no role. The
  // rule function of the same name is hidden here.
  if (IsSelfCastrationBarred(art)) return;
  if (role.Energy < kDrillMinEnergy) {
    PostTicker(GB("精不足"));
    return;
  }
  // With no points left, the first item of the list that is found in the bag is used and the same
  // press goes on. The order of kLearningPointItems therefore decides which item is spent first.
  if (role.LearningPoints == 0) {
    const auto found = std::find_if(kLearningPointItems.begin(), kLearningPointItems.end(),
                                    [](uint16_t item) { return FindBagSlotOfItem(item) >= 0; });
    if (found == kLearningPointItems.end()) {
      PostTicker(GB("学习点数不足"));
      return;
    }
    role.UseBagItem(3, FindBagSlotOfItem(*found), 0);
  }
  if (art == kPartnerPracticeArt) {
    StartPartnerPractice();
    // The result of StartPartnerPractice is not looked at, so the 5-second gate starts even when
    // it refused.
    lastRequestTime = FrameTick;
    return;
  }
  // Without the catalogue the class falls back to 0, which skips the school and demanding branch
  // and ends silently at the null test below.
  const int32_t practiceClass = KFManager != nullptr ? KFManager->ArtTeachClass(art) : 0;
  if (practiceClass == kStoneWallArtClass || practiceClass == kDemandingArtClass) {
    // The art that is already running is asked for again without its checks. The time is set here
    // because CheckPracticeRequirements, which sets it on the other path, is skipped.
    if (art == currentArt) {
      lastRequestTime = FrameTick;
      SendRequest(art, kDrillSchoolArtPosition);
      return;
    }
    // HasStoneWallCopy forgets the running art before it tests, and the requirement test starts
    // the 5-second gate when it passes. A refusal by the level cap therefore still costs the wait.
    // The new art becomes the running one after the last check.
    if (practiceClass == kStoneWallArtClass && !HasStoneWallCopy(art)) return;
    if (!CheckPracticeRequirements(practiceClass)) return;
    if (practiceClass == kStoneWallArtClass && !CheckLevelCap(art, level)) return;
    currentArt = art;
    SendRequest(art, kDrillSchoolArtPosition);
    return;
  }
  if (KFManager == nullptr) return;
  const int32_t position = FindCarryingBasicArt(TPracticeWindowKind::Practice, role, *KFManager, art, level);
  if (position < 0) return;
  // Set before the request, because the sender may close the window while it handles it.
  lastRequestTime = FrameTick;
  SendRequest(art, static_cast<uint8_t>(position));
}

// Treat the window as possibly gone when this returns: callers store currentArt and
// lastRequestTime first and touch no member afterwards.
void TDox_DrillWugon::SendRequest(uint16_t art, uint8_t value) {
  stopped = false;
  // A window opened by an item is closed by the builder right after the request.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPractice(art, value);
}

bool TDox_DrillWugon::IsSelfCastrationBarred(uint16_t art) {
  return qo_Role == nullptr || !PassesSelfCastration(*qo_Role, art);
}

bool TDox_DrillWugon::HasStoneWallCopy(uint16_t art) {
  currentArt = 0;
  const int32_t school = OwnSchoolOrNone();
  // The leading :: picks the rule function; without it the call would look for a member and not
  // compile with these arguments.
  return qo_Role != nullptr && ::HasStoneWallCopy(TPracticeWindowKind::Practice, *qo_Role, school, art);
}

bool TDox_DrillWugon::CheckPracticeRequirements(int32_t practiceClass) {
  if (qo_Role == nullptr || selection < 0 || selection >= static_cast<int32_t>(artIds.size())) return false;
  const uint16_t art = artIds[static_cast<size_t>(selection)];
  const int64_t units = DrillOnlineUnits();
  // The running art is forgotten, unless the refusal is the online time of art 3972.
  const bool onlineRefusal = practiceClass == kDemandingArtClass && art == 3972 && units * 75 / 3600 < 1500;
  // The stored units are 75 seconds long and the division rounds down to whole hours: 71,999 units
  // give 1499 and keep the running art, while 72,000 give 1500 and forget it.
  if (!onlineRefusal) currentArt = 0;
  if (!::CheckPracticeRequirements(TPracticeWindowKind::Practice, *qo_Role, units, art, practiceClass))
    return false;
  lastRequestTime = FrameTick;
  return true;
}

bool TDox_DrillWugon::CheckLevelCap(uint16_t art, int32_t level) {
  return ::CheckLevelCap(art, level);
}

bool TDox_DrillWugon::StartPartnerPractice() {
  const int32_t map = DrillOwnMap();
  if (map < kFirstGardenMap || map > kLastGardenMap) {
    PostTicker(GB("在菜园场景内才可以练习"));
    return false;
  }
  if (qo_Role == nullptr) return false;
  const Tqo_Role& role = *qo_Role;
  if (role.LearningPoints == 0) {
    PostTicker(GB("没有学习点数不能学"));
    return false;
  }
  if (role.Energy <= 9) {
    PostTicker(GB("精不足无法学习"));
    return false;
  }
  const int64_t level = selection >= 0 && selection < static_cast<int32_t>(levels.size())
                            ? levels[static_cast<size_t>(selection)]
                            : 0;
  // The demand is five times the square of the level, so level 100 needs 50,000. The product is 64
  // bits wide because it would pass the 32-bit limit from level 20,725 on.
  if (level * level * 5 > int64_t{role.CombatExperience}) {
    PostTicker(GB("实战经验不足"));
    return false;
  }
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetKind(kPartnerCursorKind);
    // The click can come after the window has closed, so the action looks the window up in the
    // global instead of capturing this.
    qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
      if (Dox_DrillWugon != nullptr) Dox_DrillWugon->PartnerPicked();
    });
  }
  PostTicker(GB("请点选要和你一起修练") + PartnerPracticeArtName() + GB("的对象"));
  return true;
}

// Runs when the armed pointer is clicked. Anything that is not another player known to the player
// manager ends it silently, before a message is sent or the command window's target changes.
void TDox_DrillWugon::PartnerPicked() {
  TObject* object = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  if (object == nullptr || !IsSceneKind(object, TSceneObjectKind::Person)) return;
  const auto* person = dynamic_cast<const Tqo_Man*>(AsSceneObject(object));
  if (person == nullptr || person->IsOwnPerson()) return;
  const int32_t id = person->PersonId;
  if (qo_PlayerManager == nullptr || qo_PlayerManager->IndexOfId(id) < 0) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(1, static_cast<uint32_t>(id), 0, std::string());
  PostTicker(GB("讯息已送出等待回应"));
  if (qo_CommandForm != nullptr) qo_CommandForm->targetId = id;
}

void TDox_DrillWugon::RefillStartedNotice() {
  PostTicker(GB("自动补精启动，若要停止请按「取消补精」"));
}

void TDox_DrillWugon::ToggleRefill() {
  // The callback posts the start notice and nothing else; the refill itself is switched on below
  // without regard to the answer.
  if (refill == 0 && qo_MessageForm != nullptr) {
    qo_MessageForm->ShowTextThen(GB("请把要补精的物品放置快捷列，系统会自动由快捷列扣除物品补精"), [] {
      if (Dox_DrillWugon != nullptr) Dox_DrillWugon->RefillStartedNotice();
    });
  }
  SetRefill(refill == 0);
  // SetRefill has already run, so refill holds the new state here and 0 means it was just switched
  // off.
  if (refill == 0) return;
  if (ShellServices != nullptr) ShellServices->MarkPracticeRefill();
  if (qo_Role != nullptr && qo_Role->IsEnergyLow(qo_Role->Energy) && CompanionServices != nullptr)
    CompanionServices->AutoRestoreEnergy();
}

// The one place that changes the window's flag, the remembered state, the caption and the role's
// flag together; changing one alone would let them disagree.
void TDox_DrillWugon::SetRefill(bool on) {
  refill = on ? 1 : 0;
  if (ShellServices != nullptr) ShellServices->SetPracticeRefillMemory(on);
  refillCaption = on ? RefillOnCaption() : RefillOffCaption();
  if (qo_Role != nullptr) qo_Role->EnergyRefill = refill;
}

// An art that is not listed changes nothing, which also covers a list already emptied.
void TDox_DrillWugon::UpdateArtRow(uint16_t art, uint16_t level, int32_t proficiency) {
  for (size_t i = 0; i < artIds.size(); ++i) {
    if (artIds[i] != art) continue;
    levels[i] = level;
    proficiencies[i] = proficiency;
  }
}

void TDox_DrillWugon::Paint() {
  DrawInterfacePicturePart(backgroundPicture, left, top, TRect{0, 0, width - 10, height}, true);
  // The right strip reaches 24 pixels past the window's width, to make room for the scroll bar's
  // track drawn at 293.
  DrawInterfacePicturePart(backgroundPicture, left + width - 10, top,
                           TRect{width - 10, 0, width + 24, height}, true);
  DrawInterfacePicturePart(trackPicture, left + 293, top + 85, TRect{0, 0, 10, 41}, true);
  DrawInterfacePicturePart(trackPicture, left + 293, top + 125, TRect{0, 150, 10, 297}, true);
  DrawWidgetText(2, left + 95, top + 15, 1, kDrillTitleColour, 0, 200, 24, GB("练习武功"));
  DrawSmallWidgetText(left + 170, top + 50, 1, kDrillYellow, 0, 120, 16, GB("等级/熟练度"));
  DrawSmallWidgetText(left + 10, top + 50, 1, kDrillWhite, 0, 160, 16, GB("(可自动修练且边聊天)"));
}

void TDox_DrillWugon::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t mouseX = manager.MouseX() - left;
  const int32_t mouseY = manager.MouseY() - top;
  const bool overRefill = mouseX >= kRefillArea.Left && mouseX < kRefillArea.Right &&
                          mouseY >= kRefillArea.Top && mouseY < kRefillArea.Bottom;
  DrawSmallWidgetText(left + 15, top + 25, 0, overRefill ? kDrillGreen : kDrillWhite,
                      overRefill ? kDrillYellow : kDrillGreen, 64, 16, refillCaption);
  // Uses the same SlotAt as the press, so the row lit under the pointer is the row a press would
  // choose.
  const int32_t hovered = SlotAt(manager.MouseX(), manager.MouseY());
  for (int32_t r = 0; r < RowsShown(); ++r) {
    const size_t row = static_cast<size_t>(firstItem + r);
    const int32_t y = top + kFirstRowTop + kRowStep * r;
    const std::string levelText = Format("%d", levels[row]);
    const std::string proficiencyText = Format("%d", proficiencies[row]);
    const bool under = r == hovered;
    const bool selected = static_cast<int32_t>(row) == selection;
    const uint16_t colour = under || selected ? kDrillYellow : kDrillWhite;
    const uint8_t mode = under ? 0 : 1;
    DrawSmallWidgetText(left + kRowLeft, y, mode, colour, kDrillRed, 150, kRowHeight, TrimBlanks(names[row]));
    // The text's width is taken off the right edge so that the digits line up: a level 24 pixels
    // wide starts at 170 and ends at 194.
    DrawSmallWidgetText(left + 194 - WidgetTextWidth(0, levelText, 0), y, mode, colour, kDrillRed, 60,
                        kRowHeight, levelText);
    DrawSmallWidgetText(left + kRowRight - WidgetTextWidth(0, proficiencyText, 0), y, mode, colour, kDrillRed,
                        90, kRowHeight, proficiencyText);
    // An art chosen for the automatic practice after the third rebirth: its name again, black on red.
    if (row < artIds.size() && IsAutoPracticeArt(artIds[row]))
      DrawSmallWidgetText(left + kRowLeft, y, 0, kDrillBlack, kDrillRed, 150, kRowHeight,
                          TrimBlanks(names[row]));
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

TDox_DrillWugon* OpenPracticeWindow(uint16_t openingItem) {
  // Only the window manager can free a closed window.
  if (qo_MenuHandler == nullptr) return nullptr;
  if (Dox_DrillWugon == nullptr) {
    Dox_DrillWugon = new TDox_DrillWugon;
    qo_MenuHandler->AddWindow(Dox_DrillWugon);
  }
  Dox_DrillWugon->openingItem = openingItem;
  // Filling the list may close the window and empty the global, so the return below reads the
  // global again instead of a saved pointer.
  Dox_DrillWugon->OpenArtList();
  return Dox_DrillWugon;  // null when the list closed it at once
}

bool IsAutoPracticeArt(uint16_t art) {
  // Art 0 means no art, so it must not match a choice that holds 0.
  if (art == 0 || qo_CommandForm == nullptr) return false;
  const std::array<uint16_t, 3>& chosen = qo_CommandForm->AutoPracticeArts();
  return std::find(chosen.begin(), chosen.end(), art) != chosen.end();
}
