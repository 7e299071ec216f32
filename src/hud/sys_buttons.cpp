// The main HUD buttons and the system menu.
#include "hud/sys_buttons.h"

#include <cmath>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "hud/chat_windows.h"
#include "hud/choice_forms.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/dialog_buttons.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_form.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws the column of main buttons, decides whether a press is let through, and opens one main
// window while closing others; the system menu is one of these windows. A press runs from
// MouseDown(), which refuses by scene and contest, to OpenWindow(), which acts on the button's
// tag; a menu choice runs through RunChoice(). Facts about the scene, battle and player come
// through SysButtonWorld(), which can be replaced as a whole. The buttons are reached through
// qo_SysButtons, so that one press slides them all.
std::array<Tqo_SysButton*, Tqo_SysButton::kButtons> qo_SysButtons{};
// Also the mark that CreateSysButtons() has run: while it is set, a second call does nothing.
Tqo_SysForm* qo_SysForm = nullptr;

namespace {

// Not owned. When null, SysButtonWorld() falls back to the running client's facts.
TSysButtonWorld* sysButtonWorld = nullptr;

// A button's rectangle on the screen and its picture name for each of the two Chinese scripts.
struct TSysButtonPlace {
  int32_t x, y, width, height;
  const char* simplified;
  const char* traditional;
};
// The row number is the button's tag, on which OpenWindow() switches, so rows cannot be reordered
// alone. The first five stack without gaps: four of 61 pixels reach 244, and the fifth, of 65,
// ends at 309.
constexpr std::array<TSysButtonPlace, Tqo_SysButton::kButtons> kSysButtonPlaces{{
    {756, 0, 44, 61, "zav036", "zav031"},
    {756, 61, 44, 61, "zav037", "zav032"},
    {756, 122, 44, 61, "zav038", "zav033"},
    {756, 183, 44, 61, "zav039", "zav034"},
    {756, 244, 44, 65, "zav040", "zav035"},
    {767, 315, 24, 24, "zav013", "zav013"},
}};

// Rows follow the choice numbers that RunChoice() receives; column 0 is the simplified picture,
// column 1 the traditional one.
constexpr std::array<std::array<const char*, 2>, Tqo_SysForm::kChoices> kSysChoicePictures{{
    {"add031s", "sys002"},
    {"add037s", "sys008"},
    {"add033s", "sys004"},
    {"add039s", "sys010"},
    {"add035s", "sys006"},
    {"add036s", "sys007"},
    {"add032s", "sys003"},
    {"add040s", "sys011"},
    {"add034s", "sys005"},
    {"add038s", "sys009"},
}};

// Sliding moves 0.08 pixels for every millisecond since the slide started.
constexpr double kSlidePixelsPerMs = 0.08;
// Scenes where the buttons are gone, and where the quiz contest or special rules refuse them.
constexpr int32_t kNoButtonSceneFirst = 17011;
constexpr int32_t kNoButtonSceneLast = 17090;
// In these scenes the buttons go only while the headquarters arrangement window exists; see
// HiddenByScene().
constexpr int32_t kArrangementSceneFirst = 9606;
constexpr int32_t kArrangementSceneLast = 9613;
constexpr std::array<int32_t, 4> kQuizScenes{1300, 2800, 3300, 8100};
constexpr std::array<int32_t, 4> kSpecialScenes{1741, 1742, 1743, 6457};
constexpr int32_t kSilentScene = 17004;
constexpr int32_t kHouseEditingMode = 9;
constexpr int32_t kJailScene = 1802;
// 3600 / 75 = 48 units make an hour.
constexpr int32_t kSecondsPerUnit = 75;

const bool kSysRegistered =
    RegisterWindowFactory("Tqo_SysForm", []() -> Tqo_GrBasic* { return new Tqo_SysForm; });

template <size_t N>
bool OneOf(int32_t value, const std::array<int32_t, N>& list) {
  for (int32_t entry : list) {
    if (entry == value) return true;
  }
  return false;
}

// Accepts null, because MainWindow() returns it for a window that does not exist. The manager does
// the hiding when there is one, otherwise the window is hidden directly.
void HideWindow(Tqo_GrBasic* window) {
  if (window == nullptr) return;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetWindowVisible(window, false);
  } else {
    window->SetVisible(false);
  }
}

// Without a manager the window is shown but gets no focus.
void FocusWindow(Tqo_GrBasic* window) {
  if (window == nullptr) return;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(window);
  } else {
    window->SetVisible(true);
  }
}

// The six windows the buttons open; each press hides the ones it does not open.
enum class TMainWindow : uint8_t { Arts, Info, MerchantInfo, Command, System, Inventory };

// Looks the window up at each call instead of keeping pointers, so a window made or freed in
// between is seen. The result is null when the window or the service that holds it is missing.
Tqo_GrBasic* MainWindow(TMainWindow window) {
  switch (window) {
    case TMainWindow::Arts:
      return ItemServices != nullptr ? ItemServices->ArtsForm() : nullptr;
    case TMainWindow::Info:
      return ItemServices != nullptr ? ItemServices->InfoForm(false) : nullptr;
    case TMainWindow::MerchantInfo:
      return ItemServices != nullptr ? ItemServices->InfoForm(true) : nullptr;
    case TMainWindow::Command:
      return qo_CommandForm;
    case TMainWindow::System:
      return qo_SysForm;
    case TMainWindow::Inventory:
      return qo_ItemForm;
  }
  return nullptr;
}

// Hides the other main windows one by one; the callers focus the shown window before this.
void HideAllBut(TMainWindow shown, bool keepMerchantInfo = false) {
  for (TMainWindow window : {TMainWindow::Arts, TMainWindow::Info, TMainWindow::MerchantInfo,
                             TMainWindow::Command, TMainWindow::System, TMainWindow::Inventory}) {
    if (window == shown || (keepMerchantInfo && window == TMainWindow::MerchantInfo)) continue;
    HideWindow(MainWindow(window));
  }
}

}  // namespace

// --- The running client's facts -------------------------------------------------------------------------

bool TSysButtonWorld::QuizContest() {
  return CommandWorld().QuizRunning();
}

bool TSysButtonWorld::SharkLobbyShown() {
  return CommandWorld().SharkRaceLobbyShown();
}

int32_t TSysButtonWorld::SceneNumber() {
  // The fallback 0 lies outside the scene numbers and ranges tested here, so a missing scene
  // service refuses nothing.
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}

int32_t TSysButtonWorld::SceneMode() {
  return CurrentSceneMode();
}

bool TSysButtonWorld::InBattle() {
  return BattleServices != nullptr && BattleServices->InBattle();
}

uint8_t TSysButtonWorld::FirstRankByte() {
  return CommandWorld().FirstRankByte();
}

// The person record keeps no busy byte of its own yet: it never holds the button back.
bool TSysButtonWorld::OwnBusy() {
  return false;
}

// Without growth services or a skill state the value is 0, which OpenWindow() takes as no work
// under way.
int32_t TSysButtonWorld::SkillWorkValue() {
  const THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  return skill != nullptr ? skill->workingValue : 0;
}

bool TSysButtonWorld::ZoneWorkFormExists() {
  return HousingServices != nullptr &&
         HousingServices->ArrangementWindowExists(TArrangementWindow::Headquarters);
}

void TSysButtonWorld::CompactBags() {
  if (qo_Role != nullptr) qo_Role->CompactBags();
}

// The live object is made on the first call and kept until the program ends. Callers fetch the
// reference anew in each method, so a replacement takes effect at the next press or paint.
TSysButtonWorld& SysButtonWorld() {
  static TSysButtonWorld live;
  return sysButtonWorld != nullptr ? *sysButtonWorld : live;
}

// The caller keeps ownership: the object must live until another one, or null for the live facts,
// is set.
void SetSysButtonWorld(TSysButtonWorld* world) {
  sysButtonWorld = world;
}

// --- Tqo_SysButton ---------------------------------------------------------------------------------------

Tqo_SysButton::Tqo_SysButton(int32_t index) {
  // at() throws std::out_of_range for an index outside the table; a negative one becomes a huge
  // size_t and throws too.
  const TSysButtonPlace& place = kSysButtonPlaces.at(static_cast<size_t>(index));
  tag = index;
  SetBounds(place.x, place.y, place.width, place.height);
  pictureId = FindInterfacePictureId(IsSimplifiedChinese(false) ? place.simplified : place.traditional);
  if (index == kSlideButton) secondPicture = FindInterfacePictureId("zav012");
  visible = true;
}

// Empties the button's slot, so that sliding, which walks the slots, does not reach a freed
// button.
Tqo_SysButton::~Tqo_SysButton() {
  for (Tqo_SysButton*& button : qo_SysButtons) {
    if (button == this) button = nullptr;
  }
}

// Tests the battle first, then the scene. With the number 9610 the buttons are hidden while the
// headquarters window exists and shown otherwise; with 17050 they are hidden in either case.
bool Tqo_SysButton::HiddenByScene() {
  TSysButtonWorld& world = SysButtonWorld();
  if (world.InBattle()) return true;
  const int32_t scene = world.SceneNumber();
  if (Within(scene, kArrangementSceneFirst, kArrangementSceneLast) && world.ZoneWorkFormExists()) return true;
  return Within(scene, kNoButtonSceneFirst, kNoButtonSceneLast);
}

// Each call adds the whole distance since the start to the offset already reached, so the slide
// speeds up. Sliding out from 0 with a paint every 16 ms, the distances 1.28, 2.56 and 3.84 give
// the offsets -1, -3 and -6 after truncation. The offset is held between kSlidOut and 0.
void Tqo_SysButton::MoveSlide() {
  const double moved = kSlidePixelsPerMs * static_cast<double>(FrameTick - slideStartTick);
  if (slideFlag != 0) {
    if (slideOffset < kSlidOut + 1) return;
    const double offset = std::trunc(static_cast<double>(slideOffset) - moved);
    slideOffset = offset < kSlidOut ? kSlidOut : static_cast<int32_t>(offset);
  } else if (slideOffset < 0) {
    const double offset = std::trunc(static_cast<double>(slideOffset) + moved);
    slideOffset = offset > 0 ? 0 : static_cast<int32_t>(offset);
  }
}

// Keeps slideOffset and restarts the clock, so a slide turned round halfway goes back from where
// it stands.
void Tqo_SysButton::ToggleSlide() {
  slideFlag = slideFlag != 0 ? 0 : 1;
  slideStartTick = FrameTick;
}

void Tqo_SysButton::Paint() {
  if (state == kPressedFrame) {
    // The pressed frame shows for one paint, then the lit one.
    if (pressedPaints >= 1) {
      state = 1;
      // Cleared for the next press, which needs its own paint of the pressed frame.
      pressedPaints = 0;
    } else {
      ++pressedPaints;
    }
  }
  if (hoverFlag != 0) {
    // States 0 and 1, idle and lit, enter the hover animation at its first frame. The pressed
    // frame is left alone, so a press under the mouse stays visible.
    if (state < kPressedFrame) {
      state = kFirstHoverFrame;
      frameTick = FrameTick;
    }
    if (FrameTick - frameTick > kHoverFrameMs) {
      ++state;
      frameTick = FrameTick;
    }
    // Past the last hover frame the animation starts over, for as long as the mouse stays.
    if (state > kLastHoverFrame) state = kFirstHoverFrame;
  }
  // Drawn before the button's own picture, which therefore lies on top. Both move with
  // slideOffset.
  if (tag == kSlideButton && secondPicture >= 0) {
    DrawInterfacePicture(secondPicture, left + kSecondPictureX, top + slideOffset + kSecondPictureY, true);
  }
  if (pictureId >= 0)
    DrawInterfacePicturePart(pictureId, left, top + slideOffset, StripFrame(state, width, height), true);
}

// Tests the picture's pixels, not the rectangle, with the frame and offset that Paint() uses. A
// change to one must be made in the other, or clicks will miss what is drawn.
bool Tqo_SysButton::UnderMouse(int32_t x, int32_t y) const {
  if (StripFrameOpaqueAt(*this, TPoint{left, top + slideOffset}, state, x, y)) return true;
  // The slide button's back picture is part of it on the screen: a press on it ends at the button, not
  // on the map behind.
  return tag == kSlideButton && secondPicture >= 0 &&
         InterfacePictureOpaqueAt(secondPicture, x - (left + kSecondPictureX),
                                  y - (top + slideOffset + kSecondPictureY));
}

// While the scene hides the button the slide does not move, but its time runs on, so it may finish
// in one step afterwards. Moving comes before the visibility test, so an invisible button keeps
// sliding with the rest.
void Tqo_SysButton::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (HiddenByScene()) return;
  MoveSlide();
  if (!visible) return;
  Paint();
  if (UnderMouse(manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
}

// Claims the mouse under the same conditions as PaintAndHitTest(), without painting or moving the
// slide.
void Tqo_SysButton::HitTest(Tqo_MenuHandler& manager) {
  if (visible && !HiddenByScene() && UnderMouse(manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
}

// The slide button shows its lit frame without animation; for the others the flag starts the hover
// frames in Paint().
void Tqo_SysButton::MouseEnter() {
  if (tag == kSlideButton) {
    hoverFlag = 0;
    state = 1;
  } else {
    hoverFlag = 1;
  }
}

void Tqo_SysButton::MouseLeave() {
  hoverFlag = 0;
  state = 0;
}

void Tqo_SysButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // Set before the refusals below, so a refused press is still seen to go down.
  state = kPressedFrame;
  pressedPaints = 0;
  TSysButtonWorld& world = SysButtonWorld();
  // Tags 0 to 3 open the arts, character, inventory and command windows. The system menu and the
  // slide button are exempt from the checks that use this flag.
  const bool opensMainWindow = tag <= 3;
  if (opensMainWindow && world.QuizContest()) {
    PostTicker(GB("「智力大挑战活动尚未结束」"));
    return;
  }
  // Refused without a ticker line, unlike the contest above.
  if (opensMainWindow && world.SharkLobbyShown()) return;
  const int32_t scene = world.SceneNumber();
  // Reached during a contest only by tags above 3: in scene 1300 the system menu and the slide
  // button are refused as well, while elsewhere they still work.
  if (OneOf(scene, kQuizScenes) && world.QuizContest()) {
    PostTicker(GB("「智力大挑战活动尚未结束」"));
    return;
  }
  if (OneOf(scene, kSpecialScenes) && opensMainWindow) {
    PostTicker(GB("特殊场景不能使用此指令"));
    return;
  }
  // Refuses every button, again without a message.
  if (scene == kSilentScene || Within(scene, kNoButtonSceneFirst, kNoButtonSceneLast)) return;
  OpenWindow();
}

// Acts on a press that MouseDown() let through. A case may still refuse for its own reasons, and
// it does so before it changes a window.
void Tqo_SysButton::OpenWindow() {
  TSysButtonWorld& world = SysButtonWorld();
  const bool merchant = IsMerchantRank(world.FirstRankByte());
  switch (tag) {
    case 0:
      if (merchant) {
        PostTicker(GB("商人,不能使用此指令"));
        return;
      }
      FocusWindow(MainWindow(TMainWindow::Arts));
      if (ItemServices != nullptr) ItemServices->RebuildArtLists();
      HideAllBut(TMainWindow::Arts);
      return;
    case 1: {
      // Merchants have their own character window; the same flag then tells RefreshInfoForm()
      // which one to refresh.
      const TMainWindow info = merchant ? TMainWindow::MerchantInfo : TMainWindow::Info;
      FocusWindow(MainWindow(info));
      if (ItemServices != nullptr) ItemServices->RefreshInfoForm(merchant);
      // The character windows stay as they are; the others close.
      HideWindow(MainWindow(TMainWindow::Command));
      HideWindow(MainWindow(TMainWindow::System));
      HideWindow(MainWindow(TMainWindow::Arts));
      HideWindow(MainWindow(TMainWindow::Inventory));
      return;
    }
    case 2:
      if (world.OwnBusy()) return;
      // A press is dropped without a message while the command window is missing or its
      // inventoryFlag is 0, during house editing, or while a skill is at work.
      if (qo_CommandForm == nullptr || qo_CommandForm->inventoryFlag == 0 ||
          world.SceneMode() == kHouseEditingMode || world.SkillWorkValue() != 0) {
        return;
      }
      // Comes after the refusals, so a refused press leaves the bags as they were.
      world.CompactBags();
      if (qo_ItemForm != nullptr) qo_ItemForm->OpenFromHud();
      HideAllBut(TMainWindow::Inventory);
      if (GrowthServices != nullptr) {
        GrowthServices->RecalcGearBonuses(0);
        GrowthServices->RecalcWorkBonuses(0);
      }
      return;
    case 3:
      FocusWindow(MainWindow(TMainWindow::Command));
      HideAllBut(TMainWindow::Command);
      return;
    case 4:
      FocusWindow(MainWindow(TMainWindow::System));
      HideAllBut(TMainWindow::System);
      return;
    case kSlideButton:
      // Every button toggles, not just the pressed one, and all take the same FrameTick, so the
      // column moves as one. Slots without a button are skipped.
      for (Tqo_SysButton* button : qo_SysButtons) {
        if (button != nullptr) button->ToggleSlide();
      }
      // Replaces the pressed frame set in MouseDown() before it is ever painted.
      state = 0;
      return;
    default:
      return;
  }
}

// --- Tqo_SysForm -----------------------------------------------------------------------------------------

Tqo_SysForm::Tqo_SysForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(150, 30, 523, 458);
  pictureId = FindInterfacePictureId("sys001");
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t k = 0; k < kChoices; ++k) {
    auto* button = new Tqo_DoCloseButton(this);
    button->tag = k;
    // Even numbers go left, odd ones right, with a row for every two: choice 5 sits at x 282 and y
    // 103 + 57 × 2 = 217.
    button->SetBounds(k % 2 == 0 ? 100 : 282, 103 + 57 * (k / 2), 140, 30);
    button->pictureId =
        FindInterfacePictureId(kSysChoicePictures[static_cast<size_t>(k)][simplified ? 0 : 1]);
    // k is captured by value, because the press comes long after the loop has ended.
    button->onPress = [this, k](TObject*, TShiftState, int32_t) { RunChoice(k); };
    choiceButtons[static_cast<size_t>(k)] = button;
  }
  closeButton = new Tqo_CloseButton(this);
  closeButton->SetBounds(432, 70, 16, 16);
  closeButton->pictureId = FindInterfacePictureId("cls002");
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { AfterChoice(); };
  visible = false;
}

Tqo_SysForm::~Tqo_SysForm() {
  if (qo_SysForm == this) qo_SysForm = nullptr;
}

void Tqo_SysForm::Paint() {
  if (pictureId >= 0) DrawInterfacePicture(pictureId, left, top, true);
}

// The picture is painted first and the children last, so that the buttons lie on top of it.
void Tqo_SysForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// Seconds short of a full minute are dropped. 100 units are 7500 seconds: 7500 / 3600 gives 2
// hours, and the remaining 300 seconds give 5 minutes.
std::string OnlineTimeText(int64_t units) {
  const int64_t seconds = units * kSecondsPerUnit;
  return GB("累计上线时间：") + std::to_string(seconds / 3600) + GB("小时") +
         std::to_string(seconds % 3600 / 60) + GB("分");
}

void Tqo_SysForm::ShowOnlineTime() {
  // Without shell services the message shows zero hours and minutes.
  const int64_t units = ShellServices != nullptr ? ShellServices->OnlineTimeUnits() : 0;
  if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(OnlineTimeText(units));
}

// Runs the choice and then AfterChoice(), whichever case was taken. Choices that open a window or
// ask a question return at once, so AfterChoice() does not wait for their answer.
void Tqo_SysForm::RunChoice(int32_t choice) {
  switch (choice) {
    case kOnlineTime:
      ShowOnlineTime();
      break;
    case kChangePassword:
      if (SysButtonWorld().SceneNumber() == kJailScene) {
        PostTicker(GB("狱中不能使用任何指令"));
      } else {
        CommandWorld().OpenWindow(TCommandWorld::TWindow::ChangePassword, 0);
      }
      break;
    case kNewcomerGuide:
      OpenNewInfoForm();
      break;
    case kMusic:
    case kSoundEffects: {
      const bool music = choice == kMusic;
      // `on` is the new state, the opposite of the stored one: a byte of 0 means off now and is
      // switched on. Byte 4 holds the music setting and byte 5 the sound effects. Without shell
      // services `on` is false.
      const bool on = ShellServices != nullptr && ShellServices->SettingByte(music ? 4 : 5) == 0;
      if (ShellServices != nullptr) {
        if (music) {
          ShellServices->SetMusicOn(on);
        } else {
          ShellServices->SetSoundOn(on);
        }
      }
      if (music) {
        PostTicker(on ? GB("音乐打开") : GB("音乐关闭"));
      } else {
        PostTicker(on ? GB("音效打开") : GB("音效关闭"));
      }
      break;
    }
    case kListening:
      OpenChannelForm();
      break;
    case kClearChat:
      if (HudServices != nullptr) HudServices->ClearScreenChat();
      PostTicker(GB("荧幕对话清除"));
      break;
    case kOptionSwitches:
      CommandWorld().OpenWindow(TCommandWorld::TWindow::OptionSwitches, 0);
      break;
    case kChatDisplay: {
      // Read before the switch is flipped, since the ticker text and linesShown below both derive
      // from the old state. A missing shell service counts as on.
      const bool wasOn = ShellServices == nullptr || ShellServices->NoticeSwitchOn();
      if (ShellServices != nullptr) ShellServices->SetNoticeSwitch(!wasOn);
      PostTicker(wasOn ? GB("荧幕对话关闭") : GB("荧幕对话打开"));
      // Keeps the note window's lines in step with the stored switch.
      if (qo_NoteForm != nullptr) qo_NoteForm->linesShown = !wasOn;
      break;
    }
    case kQuit:
      if (qo_OKCancelForm != nullptr) {
        // The tag is not used, so 0 is passed and ignored. During a mini-game the box answers with
        // ok false even for OK, so the game is not left from there.
        qo_OKCancelForm->AskWithTag(0, GB("确定要离开游戏？"), [this](bool ok, int32_t) { ConfirmQuit(ok); });
      }
      break;
    default:
      break;
  }
  AfterChoice();
}

// In battle, using the menu gives up the command being chosen; the close button runs this too.
// Outside battle it does nothing.
void Tqo_SysForm::AfterChoice() {
  if (BattleServices != nullptr && BattleServices->InBattle()) BattleServices->CancelCommand();
}

void Tqo_SysForm::ConfirmQuit(bool ok) {
  if (ok && ShellServices != nullptr) ShellServices->LeaveGame();
}

// --- Making and freeing -------------------------------------------------------------------------------

void CreateSysButtons() {
  // Guards against a second set of buttons and a second menu. The menu is made on the lobby too,
  // so the guard works there as well.
  if (qo_SysForm != nullptr) return;
  // On the cross-server lobby the HUD has no main buttons.
  const bool lobby = CurrentChatMode() == TChatMode::Lobby;
  for (int32_t index = 0; !lobby && index < Tqo_SysButton::kButtons; ++index) {
    auto* button = new Tqo_SysButton(index);
    // Each button goes into the slot of its tag, from which its destructor removes it again.
    qo_SysButtons[static_cast<size_t>(index)] = button;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(button);
  }
  qo_SysForm = new Tqo_SysForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_SysForm);
}

// The destructors empty qo_SysForm and the slots, so CreateSysButtons() can run again afterwards.
// The loop copies each pointer, so a slot emptied during its own delete does no harm, and deleting
// a null entry does nothing.
void FreeSysButtons() {
  delete qo_SysForm;
  for (Tqo_SysButton* button : qo_SysButtons) delete button;
}
