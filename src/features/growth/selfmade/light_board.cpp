// The light board of self-made arts and its window in the bottom band.
#include "features/growth/selfmade/light_board.h"

#include <algorithm>
#include <set>
#include <utility>

#include "actors/own/own_role.h"
#include "battle/arts/art_effect_records.h"
#include "battle/arts/kf_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "features/growth/selfmade/self_made_window.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/standard_windows.h"
#include "ui/strip_animation.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the choice of four light pictures and one sound for a self-made art, split between a board
// state drawn onto the scene picture and a form that holds the buttons. An opener makes both
// objects, fills the state, computes the light level and then draws the sound list, in that order,
// because the level sets how many sounds are offered. Drags on the board fill the slots, and the
// form packs the slots and the sound number into the preview and finish messages. The two objects
// reach each other through globals that may be null, so handlers test them first. Closing restores
// the earlier scene mode and ends both.
TDox_BuildLight* Dox_BuildLight = nullptr;
TDox_LightForm* Dox_LightForm = nullptr;

namespace {

constexpr const char* kLightArchive = "pic\\DoxGame4.mrg";
constexpr int32_t kBasicInnerForce = 5;
constexpr uint16_t kBoardTextColour = kColourNearBlack;
// Also the step of firstLight per row; the cell offsets in ThumbnailCell rest on this value.
constexpr int32_t kLightsPerRow = 8;
// Sub-codes for SendLight. Each finishing code has its own field layout, built in AnswerFinishAsk.
constexpr uint8_t kLightCancel = 10;
constexpr uint8_t kLightPreview = 8;
constexpr uint8_t kSoloFinish = 4;
constexpr uint8_t kCombinedFinish = 9;
constexpr uint8_t kChangeFinish = 12;

// Indexed by sound number minus 1. Some titles occur twice (sounds 6 and 72 share one), so a title
// does not identify a sound; carry the number instead.
constexpr std::array<const char*, kSelfMadeSounds> kLightSoundTitles{
    "行云流水", "剑气狂啸", "掌如雷鸣", "剑如行云", "剑如流水", "平地雷响", "剑风飒飒", "石破天惊",
    "排山倒海", "招中有招", "一气呵成", "一挥而就", "迅如雷电", "招无虚发", "及锋而试", "奋力一击",
    "虚虚实实", "变化莫测", "望风披靡", "咄咄逼人", "幻化无形", "风驰电掣", "席卷天下", "绵绵不绝",
    "致命一击", "掌风呼啸", "迎面而来", "气贯日月", "惊憾人心", "丝丝入扣", "连绵不绝", "动人心魄",
    "招招致命", "肃杀之气", "杀气腾腾", "会心一击", "惊天憾地", "千变万化", "招不虚发", "风起云涌",
    "鬼哭神号", "疾如电光", "风云际会", "气贯山河", "睥睨天下", "气吞山河", "风云变色", "不卑不亢",
    "游目骋怀", "一针见血", "英华发外", "剑拔弩张", "绵延百里", "腾云驾雾", "急如星火", "踔厉风发",
    "掷地有声", "一泻千里", "闪电凌空", "剑气寒森", "惊虹掣电", "凌空飘飞", "风轻夜静", "开碑裂心",
    "势如破竹", "横扫千军", "速战速决", "憾人心弦", "古怪诡奇", "所向披靡", "层见叠出", "平地雷响",
    "靡靡之音", "听风辨形", "龙吟虎啸", "火水相济", "电光一击", "雷电一闪", "刚猛无俦", "激荡冲突",
    "听风辨形", "疾风闪电", "百步穿杨", "直撄其锋", "虚无缥缈", "变化万千", "形相观雅", "剑气内蕴",
    "烟波浩渺", "慈和温存", "奥妙莫测", "寒风扑面", "曲直如意", "雷震疾风", "震天憾地", "灵光一现",
    "浑然天成", "惊涛骇浪", "决战天下", "独霸一方", "挥掌凌空", "繁弦急管", "长江三叠", "直上凌云",
    "朝阳白雾", "拳藏袖底", "闷雷作响", "声震屋瓦", "天际长虹", "白虹贯日", "拨云见日", "掌力虚飘",
    "剑绝风清", "随心所欲", "星火燎原", "攻于无形", "急转直下", "先发致人", "致命一击", "剑气飞扬"};

// The initialiser runs for its side effect at program start: it enters the form in the window
// factory under its class name.
const bool kLightFormRegistered =
    RegisterWindowFactory("TDox_LightForm", []() -> Tqo_GrBasic* { return new TDox_LightForm; });

// Without a sender the request is dropped silently, and the caller carries on, for example with
// closing the choice.
void SendLight(uint8_t subCode, const std::string& fields) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendComboSkillRequest(subCode, fields);
}

// The part of frame 1..6 of a light picture (frame 0 shows frame 1).
TRect LightFramePart(uint8_t frame) {
  const int32_t f = frame == 0 ? 1 : frame;
  // The frames lie one below the other, so frame 3 is the strip from y 160 to 240.
  return TRect{0, TDox_BuildLight::kCell * (f - 1), TDox_BuildLight::kCell, TDox_BuildLight::kCell * f};
}

bool InCell(int32_t x, int32_t y, int32_t cellX, int32_t cellY) {
  // Right and bottom edges are excluded. Thumbnail cells stand 84 apart but are 80 wide, so a
  // point in the 4-pixel gap hits none.
  return x >= cellX && x < cellX + TDox_BuildLight::kCell && y >= cellY && y < cellY + TDox_BuildLight::kCell;
}

void SetSceneMode(uint8_t mode) {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = mode;
}

// Makes the state and the form of a choice (an open one closed first) and registers the form.
bool MakeLightChoice() {
  if (qo_MenuHandler == nullptr) return false;
  // Must come before the new form is made: closing puts the earlier scene mode back, and the new
  // form's constructor then saves that mode. The other way round it would save the light-building
  // mode and return to it at the end.
  CloseLightChoice();
  Dox_BuildLight = new TDox_BuildLight;
  Dox_LightForm = new TDox_LightForm;
  qo_MenuHandler->AddWindow(Dox_LightForm);
  return true;
}

// Needs both globals set and the purpose and levels filled in. The level is computed first because
// FillSoundList draws as many sounds as soundCount says.
void ShowLightChoice() {
  Dox_BuildLight->ComputeLightLevel();
  Dox_LightForm->FillSoundList();
  Dox_LightForm->SetVisible(true);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(Dox_LightForm);
  SetSceneMode(smLightBuilding);
}

}  // namespace

std::string SelfMadeSoundTitle(int32_t number) {
  if (number < 1 || number > kSelfMadeSounds) return {};
  return Utf8ToGb(kLightSoundTitles[static_cast<size_t>(number - 1)]);
}

int32_t CreationLightLevel(int32_t weaponLevel, int32_t innerForceLevel, int32_t referenceLevel) {
  // Summed in 64 bits so that large levels cannot overflow. Levels 100, 60 and 50 give 100 + 60 +
  // 900 = 1060.
  const int64_t numerator = int64_t{weaponLevel} + innerForceLevel + int64_t{18} * referenceLevel;
  constexpr int64_t kDenominator = 40;
  int64_t quotient = numerator / kDenominator;
  int64_t remainder = numerator % kDenominator;
  // Division truncates towards zero, so a negative sum leaves a negative remainder. This turns it
  // into floor division: -10 becomes quotient -1, remainder 30, which the next step rounds up to
  // 0.
  if (remainder < 0) {
    remainder += kDenominator;
    --quotient;
  }
  // Compares twice the remainder to avoid fractions. 1060 gives 26 remainder 20, an exact half,
  // and stays at the even 26; 1100 gives 27 remainder 20 and goes up to 28.
  if (2 * remainder > kDenominator || (2 * remainder == kDenominator && quotient % 2 != 0)) ++quotient;
  // The result is kept in a 16-bit field, so it is clamped to that range before callers narrow it.
  return static_cast<int32_t>(std::clamp<int64_t>(quotient, 0, UINT16_MAX));
}

TLightOffer LightOfferOfLevel(int32_t level) {
  for (int32_t k = 0; k <= 10; ++k) {
    // Each 5 levels above 34 add a row and 10 sounds. Level 40 passes the limits 34 and 39 and
    // stops at 44 (k = 2): 10 rows, 50 sounds. At k = 9 the sounds already reach 120, the size of
    // the title table, so k = 10 adds a row but no sounds.
    if (level <= 34 + 5 * k) return {8 + k, k < 10 ? 30 + 10 * k : 120};
  }
  return {18, 120};
}

std::string LightEntryName(int32_t light) {
  return Format("L%02d", light);
}

std::vector<std::string> DrawSortedSoundNumbers(int32_t count) {
  // The upper clamp lets the drawing loop end: it runs until the set holds this many distinct
  // numbers, and more than 120 do not exist.
  const auto wanted = static_cast<size_t>(std::clamp(count, 1, kSelfMadeSounds));
  std::set<std::string> drawn;
  while (drawn.size() < wanted) drawn.insert(std::to_string(Random(kSelfMadeSounds) + 1));
  return {drawn.begin(), drawn.end()};
}

// --- TDox_BuildLight -----------------------------------------------------------------------------------

TDox_BuildLight::TDox_BuildLight() {
  // The pictures are made before the archive is tried, because DrawBoard dereferences them without
  // a test even when nothing could be loaded.
  background = std::make_unique<Tqo_Mem8bit>();
  titleStrip = std::make_unique<Tqo_Mem8bit>();
  dragged = std::make_unique<Tqo_Mem8bit>();
  for (auto& picture : slotPictures) picture = std::make_unique<Tqo_Mem8bit>();
  for (auto& picture : thumbnails) picture = std::make_unique<Tqo_Mem8bit>();
  try {
    archive = std::make_unique<Tqo_MrgFile>(kLightArchive);
  } catch (const Exception& e) {
    // The failure is logged and not passed on, so the choice still opens. The archive pointer
    // stays null, which makes each later LoadLight return false.
    WriteErrorLog(Format("%s: %s", kLightArchive, e.what()));
    return;
  }
  LoadKeyedArchiveEntry(*archive, "cwugon", *background);
  LoadKeyedArchiveEntry(*archive, "cwtitle", *titleStrip);
  ReloadThumbnails();
}

TDox_BuildLight::~TDox_BuildLight() {
  // Cleared only when it still points here, so destroying another instance leaves the current one
  // registered.
  if (Dox_BuildLight == this) Dox_BuildLight = nullptr;
}

bool TDox_BuildLight::LoadLight(int32_t light, Tqo_Mem8bit& picture) {
  return archive != nullptr && LoadKeyedArchiveEntry(*archive, LightEntryName(light), picture);
}

void TDox_BuildLight::ReloadThumbnails() {
  for (int32_t t = 1; t <= kThumbnails; ++t)
    LoadLight(firstLight + t - 1, *thumbnails[static_cast<size_t>(t - 1)]);
}

void TDox_BuildLight::ComputeLightLevel() {
  // An existing art counts with its own level; a creation has none yet, so its level is weighed
  // from the arts it is based on.
  if (purpose == kSelfMadeLightChange) {
    lightLevel = static_cast<uint16_t>(qo_Role != nullptr ? qo_Role->GetSkillValue(referenceId) : 0);
  } else {
    const int32_t innerForce = qo_Role != nullptr ? qo_Role->BasicSkills[kBasicInnerForce].level : 0;
    lightLevel = static_cast<uint16_t>(CreationLightLevel(weaponLevel, innerForce, referenceLevel));
  }
  const TLightOffer offer = LightOfferOfLevel(lightLevel);
  rowCount = offer.rows;
  soundCount = offer.sounds;
}

void TDox_BuildLight::PrepareLightChange() {
  const TSelfMadeCommandState* command = SelfMadeCommand();
  referenceId = command != nullptr ? command->artField : 0;
  artName = KFManager != nullptr ? KFManager->ArtName(referenceId) : std::string();
  // Must be set before ComputeLightLevel, which chooses its formula by the purpose.
  purpose = kSelfMadeLightChange;
  ComputeLightLevel();
}

void TDox_BuildLight::Animate() {
  const uint32_t now = GetTickCount();
  // The unsigned difference stays right when the tick counter wraps round to 0.
  if (now - frameTick <= kFrameMs) return;
  // Frame 0 exists only before the first step: it goes to 1, and after 6 the cycle returns to 1.
  frame = static_cast<uint8_t>(frame >= kFrames ? 1 : frame + 1);
  frameTick = now;
}

// Thumbnails 1 to 8 fill the upper row from x 66 to 654, and 9 to 16 the lower row at the same
// places: 84 × 9 - 690 is 66 again. Drawing, hit testing and the hover frame all use this method,
// so they stay in step.
void TDox_BuildLight::ThumbnailCell(int32_t thumbnail, int32_t& x, int32_t& y) {
  if (thumbnail <= kLightsPerRow) {
    x = 84 * thumbnail - 18;
    y = 204;
  } else {
    x = 84 * thumbnail - 690;
    y = 288;
  }
}

int32_t TDox_BuildLight::ThumbnailAt(int32_t x, int32_t y) {
  for (int32_t t = 1; t <= kThumbnails; ++t) {
    int32_t cellX = 0, cellY = 0;
    ThumbnailCell(t, cellX, cellY);
    if (InCell(x, y, cellX, cellY)) return t;
  }
  return 0;
}

int32_t TDox_BuildLight::SlotAt(int32_t x, int32_t y) {
  // The slots start at x 120, 280, 440 and 600. DrawBoard repeats the formula with a count from 0,
  // so change both together.
  for (int32_t i = 1; i <= kSlots; ++i)
    if (InCell(x, y, 160 * (i - 1) + 120, 98)) return i;
  return 0;
}

// Paints from back to front: background, row counter, title, filled slots, thumbnails and last the
// dragged light, so that it lies on top.
void TDox_BuildLight::DrawBoard() {
  if (FrameCanvas == nullptr) return;
  Tqo_PlainPic& canvas = *FrameCanvas;
  canvas.PastePicture(0, 0, *background, false);
  DrawSmallWidgetText(750, 263, 1, kBoardTextColour, 0, 40, 15, std::to_string(rowPosition));
  DrawSmallWidgetText(750, 278, 1, kBoardTextColour, 0, 40, 15, "/");
  DrawSmallWidgetText(750, 293, 1, kBoardTextColour, 0, 40, 15, std::to_string(rowCount));
  // The strip holds two title versions, each 60 high, one above the other; the lower one is for
  // simplified Chinese.
  const int32_t titleTop = IsSimplifiedChinese(false) ? 60 : 0;
  canvas.PastePicturePart(255, 27, *titleStrip, TRect{0, titleTop, 294, titleTop + 60}, true);
  // One frame part serves the slots, the thumbnails and the dragged light, so they all animate in
  // step.
  const TRect part = LightFramePart(frame);
  for (int32_t i = 0; i < kSlots; ++i) {
    if (slotLights[static_cast<size_t>(i)] != 0)
      canvas.PastePicturePart(160 * i + 120, 98, *slotPictures[static_cast<size_t>(i)], part, true);
  }
  for (int32_t t = 1; t <= kThumbnails; ++t) {
    int32_t x = 0, y = 0;
    ThumbnailCell(t, x, y);
    canvas.PastePicturePart(x, y, *thumbnails[static_cast<size_t>(t - 1)], part, true);
  }
  const bool dragging = Dox_LightForm != nullptr && Dox_LightForm->draggedThumbnail != 0;
  // The pointer stays at (0, 0) until the first move after a press, and nothing is drawn till
  // then. Half a cell is taken off to centre the picture on the pointer.
  if (dragging && (pointerX != 0 || pointerY != 0))
    canvas.PasteAdditivePart(pointerX - kCell / 2, pointerY - kCell / 2, *dragged, part, true);
}

void TDox_BuildLight::BoardMouseDown(TMouseButton button, TShiftState /*shift*/, int32_t x, int32_t y) {
  if (button != mbLeft || Dox_LightForm == nullptr) return;
  const int32_t t = ThumbnailAt(x, y);
  if (t == 0) return;
  LoadLight(firstLight + t - 1, *dragged);
  Dox_LightForm->draggedThumbnail = t;
}

void TDox_BuildLight::BoardMouseMove(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Moves are noted only during a drag, which keeps the pointer at (0, 0) for the start of the
  // next one.
  if (Dox_LightForm == nullptr || Dox_LightForm->draggedThumbnail == 0) return;
  pointerX = x;
  pointerY = y;
}

void TDox_BuildLight::BoardMouseUp(TMouseButton button, TShiftState /*shift*/, int32_t x, int32_t y) {
  if (button != mbLeft || Dox_LightForm == nullptr || Dox_LightForm->draggedThumbnail == 0) return;
  const int32_t slot = SlotAt(x, y);
  // With first light 9, dragging thumbnail 3 puts light 11 into the slot, replacing what was
  // there. A release outside the slots changes none of them but still ends the drag.
  if (slot != 0) {
    const int32_t light = firstLight + Dox_LightForm->draggedThumbnail - 1;
    LoadLight(light, *slotPictures[static_cast<size_t>(slot - 1)]);
    slotLights[static_cast<size_t>(slot - 1)] = light;
  }
  Dox_LightForm->draggedThumbnail = 0;
  pointerX = 0;
  pointerY = 0;
}

// Positions 1 and 2 show the same two rows of thumbnails. Going from 3 to 2 moves the first light
// from 9 to 1, while going from 2 to 1 changes just the counter.
void TDox_BuildLight::RowUp() {
  if (rowPosition < 2) return;
  --rowPosition;
  if (rowPosition < 2) return;
  firstLight -= kLightsPerRow;
  ReloadThumbnails();
}

void TDox_BuildLight::RowDown() {
  if (rowPosition >= rowCount) return;
  ++rowPosition;
  // The mirror of RowUp: the step from 1 to 2 loads nothing. With 8 rows, position 8 has first
  // light 49, so the 16 thumbnails end at light 64, the last of row 8.
  if (rowPosition <= 2) return;
  firstLight += kLightsPerRow;
  ReloadThumbnails();
}

// --- TDox_LightForm ------------------------------------------------------------------------------------

TDox_LightForm::TDox_LightForm() {
  SetBounds(0, 380, 800, 120);
  const bool simplified = IsSimplifiedChinese(false);
  fieldPicture = FindInterfacePictureId("cwugon26");
  cellFramePicture = FindInterfacePictureId("cwugon28");
  okButton = AddWugonButton(this, 302, 66, 48, 20, "yes001", [this] { OKClick(); });
  cancelButton = AddWugonButton(this, 450, 66, 48, 20, "yes002", [this] { CancelClick(); });
  soundButton = AddWugonButton(this, 332, 18, 17, 20, "ivt005", [this] { SoundDropDownClick(); });
  listenButton =
      AddWugonButton(this, 435, 16, 90, 25, simplified ? "cwugon18" : "cwugon17", [this] { ListenClick(); });
  previewButton =
      AddWugonButton(this, 575, 16, 90, 25, simplified ? "cwugon14" : "cwugon13", [this] { PreviewClick(); });
  // The negative tops lift the row buttons above the form's band, next to the row counter that
  // DrawBoard paints.
  rowUpButton = AddWugonButton(this, 744, -147, 21, 31, "cwugon8", [this] { RowUpClick(); });
  rowDownButton = AddWugonButton(this, 744, -72, 21, 31, "cwugon9", [this] { RowDownClick(); });
  popup = new TDox_WugonPop(TDox_WugonPop::kSoundRows);
  popup->onChoose = [this](int32_t row) { ChooseSound(row); };
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(popup);
  SetWindowOwner(popup, this);
  // Read here, before ShowLightChoice switches the scene mode, so that CloseForm can bring back
  // the mode from before the choice.
  savedSceneMode = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneMode : 0;
  visible = false;
}

TDox_LightForm::~TDox_LightForm() {
  if (Dox_LightForm == this) Dox_LightForm = nullptr;
  // True when the form is deleted without CloseForm. After CloseForm the pop-up has already been
  // handed to ReleaseWugonWindows, and freeing it here would free it twice.
  if (!closed_) {
    ForgetWindowOwner(popup);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(popup);
    delete popup;
  }
}

void TDox_LightForm::FillSoundList() {
  soundNumbers = DrawSortedSoundNumbers(Dox_BuildLight != nullptr ? Dox_BuildLight->soundCount : 30);
  std::vector<std::string> rows;
  // Row i must stay the entry soundNumbers[i], since ChooseSound maps a row back by index. If the
  // first drawn text is "10", row 0 reads "1." and the title of sound 10.
  for (size_t i = 0; i < soundNumbers.size(); ++i)
    rows.push_back(std::to_string(i + 1) + "." + SelfMadeSoundTitle(std::stoi(soundNumbers[i])));
  popup->SetRows(std::move(rows));
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
}

void TDox_LightForm::ChooseSound(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(soundNumbers.size())) return;
  // A text that is not empty also marks that a sound was chosen; listening, previewing and
  // finishing test it.
  chosenSoundText = popup->rowTexts[static_cast<size_t>(row)];
  soundNumber = static_cast<uint16_t>(std::stoi(soundNumbers[static_cast<size_t>(row)]));
  soundName = SelfMadeSoundName(soundNumber);
}

void TDox_LightForm::SoundDropDownClick() {
  popup->PopUpAt(left + 164, top + 37);
}

void TDox_LightForm::ListenClick() {
  if (!chosenSoundText.empty()) PlaySoundEffect(soundName, true);
}

bool TDox_LightForm::AllSlotsFilled() const {
  // Lights count from 1, so 0 marks an empty slot. A true result also proves that the board state
  // exists, which lets callers dereference it afterwards.
  return Dox_BuildLight != nullptr &&
         std::none_of(Dox_BuildLight->slotLights.begin(), Dox_BuildLight->slotLights.end(),
                      [](int32_t light) { return light == 0; });
}

// The four light numbers and the sound number, one byte each.
std::string TDox_LightForm::LightBytes() const {
  // Needs the board state. The values fit a byte: 18 rows of 8 end at light 144, and sounds end at
  // 120.
  std::string bytes;
  for (int32_t light : Dox_BuildLight->slotLights) bytes += static_cast<char>(light);
  bytes += static_cast<char>(soundNumber);
  return bytes;
}

void TDox_LightForm::PreviewClick() {
  if (!AllSlotsFilled()) return;
  if (chosenSoundText.empty()) {
    PostTicker(GB("请选择音效"));
    return;
  }
  const TDox_BuildLight& board = *Dox_BuildLight;
  // A combined art is previewed through the server: 4 bytes of partner id, then the five light and
  // sound bytes. The form stays open meanwhile.
  if (board.purpose == kSelfMadeCombined) {
    const TSelfMadeCommandState* command = SelfMadeCommand();
    SendLight(kLightPreview, Int32ToLeBytes(command != nullptr ? command->partnerId : 0) + LightBytes());
    return;
  }
  // The other purposes preview locally. The form is hidden, not closed, so the slots and the sound
  // survive until ShowLightChoiceAgain.
  SetVisible(false);
  // Modality is given up only when this form holds it, so another modal window is left alone.
  if (qo_MenuHandler != nullptr && qo_MenuHandler->modalWindow == this) qo_MenuHandler->SetModal(false, this);
  if (GrowthServices == nullptr || GrowthServices->LightEditorExists()) return;
  // The preview plays the four slots' lights in slot order, as the server's preview message gives them.
  const std::array<uint8_t, 4> values{
      static_cast<uint8_t>(board.slotLights[0]), static_cast<uint8_t>(board.slotLights[1]),
      static_cast<uint8_t>(board.slotLights[2]), static_cast<uint8_t>(board.slotLights[3])};
  GrowthServices->OpenLightEditor(1, soundName, values);
}

void TDox_LightForm::OKClick() {
  if (!AllSlotsFilled()) {
    PostTicker(GB("请挑选武功光影"));
    return;
  }
  if (chosenSoundText.empty() || HudServices == nullptr) return;
  HudServices->AskWithTag(0, GB("确定要完成此自创「") + Dox_BuildLight->artName + GB("」武功？"),
                          [](bool ok, int32_t) {
                            // The answer arrives later, when the form may be gone, so the callback
                            // captures nothing and looks the form up again.
                            if (Dox_LightForm != nullptr) Dox_LightForm->AnswerFinishAsk(ok);
                          });
}

void TDox_LightForm::AnswerFinishAsk(bool ok) {
  if (Dox_BuildLight == nullptr) return;
  const TDox_BuildLight& board = *Dox_BuildLight;
  // A refusal does not lead back to the board: it sends the cancel code, and the choice closes
  // just as after a yes.
  if (!ok) {
    SendLight(kLightCancel, std::string());
  } else if (board.purpose == kSelfMadeSolo) {
    // Two bytes of id, one of kind, four lights and the sound make 8 bytes; the name follows
    // without a length because it is last.
    SendLight(kSoloFinish, Int16ToLeBytes(board.referenceId) + std::string(1, static_cast<char>(board.kind)) +
                               LightBytes() + board.artName);
  } else if (board.purpose == kSelfMadeCombined) {
    // As for a solo art but with a second reference id after the first, so the name starts after
    // 10 bytes.
    SendLight(kCombinedFinish, Int16ToLeBytes(board.referenceId) + Int16ToLeBytes(board.otherReferenceId) +
                                   std::string(1, static_cast<char>(board.kind)) + LightBytes() +
                                   board.artName);
  } else {
    // The art already exists, so neither kind nor name is sent: 7 bytes in all.
    SendLight(kChangeFinish, Int16ToLeBytes(board.referenceId) + LightBytes());
  }
  // Must stay last: it frees the state that `board` refers to and releases this form too, so no
  // member may be used after it.
  CloseLightChoice();
}

void TDox_LightForm::CancelClick() {
  // A creation tells the server that it was given up; a change of lights just closes.
  if (Dox_BuildLight != nullptr && Dox_BuildLight->purpose != kSelfMadeLightChange)
    SendLight(kLightCancel, std::string());
  CloseLightChoice();
}

void TDox_LightForm::RowUpClick() {
  if (Dox_BuildLight != nullptr) Dox_BuildLight->RowUp();
}

void TDox_LightForm::RowDownClick() {
  if (Dox_BuildLight != nullptr) Dox_BuildLight->RowDown();
}

void TDox_LightForm::CloseForm() {
  if (closed_) return;
  // Set before the rest so that a repeated call returns at once and the destructor leaves the
  // pop-up alone.
  closed_ = true;
  SetSceneMode(savedSceneMode);
  soundNumbers.clear();
  // Cleared before the release, so that code looking for the form from here on finds none.
  if (Dox_LightForm == this) Dox_LightForm = nullptr;
  ReleaseWugonWindows(this, popup);
}

void TDox_LightForm::Paint() {
  DrawInterfacePicture(fieldPicture, left + 157, top + 12, true);
  DrawSmallWidgetText(left + 85, top + 20, 1, kColourBlue, 0, 80, 15, GB("音效挑选"));
  DrawSmallWidgetText(left + 170, top + 21, 1, kColourYellow, 0, 160, 15, chosenSoundText);
}

void TDox_LightForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  int32_t thumbnail = draggedThumbnail;
  // During a drag the frame stays on the thumbnail the light came from; otherwise it follows the
  // mouse.
  if (thumbnail == 0) thumbnail = TDox_BuildLight::ThumbnailAt(manager.MouseX(), manager.MouseY());
  if (thumbnail != 0) {
    int32_t x = 0, y = 0;
    TDox_BuildLight::ThumbnailCell(thumbnail, x, y);
    // Placed one pixel up and to the left so that the frame surrounds the cell.
    DrawInterfacePicture(cellFramePicture, x - 1, y - 1, true);
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

// --- Openers --------------------------------------------------------------------------------------------

void StartLightChoice(const TLightChoiceSetup& setup) {
  if (!MakeLightChoice()) return;
  TDox_BuildLight& board = *Dox_BuildLight;
  // All fields go in before ShowLightChoice, which computes the level from the purpose and the two
  // levels.
  board.referenceId = setup.referenceId;
  board.referenceLevel = setup.referenceLevel;
  board.weaponLevel = setup.weaponLevel;
  board.artName = setup.artName;
  board.kind = setup.kind;
  board.purpose = setup.purpose;
  board.otherReferenceId = setup.otherReferenceId;
  ShowLightChoice();
}

void StartLightChange() {
  if (!MakeLightChoice()) return;
  Dox_BuildLight->PrepareLightChange();
  ShowLightChoice();
}

// Unlike ShowLightChoice this computes and draws nothing anew, so the sound list, the chosen sound
// and the filled slots stay as they were.
void ShowLightChoiceAgain() {
  if (Dox_LightForm == nullptr) return;
  Dox_LightForm->SetVisible(true);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(Dox_LightForm);
  SetSceneMode(smLightBuilding);
}

void CloseLightChoice() {
  // CloseForm clears the form's global itself. Null tests and deleting a null pointer make the
  // call harmless when nothing is open, which MakeLightChoice relies on.
  if (Dox_LightForm != nullptr) Dox_LightForm->CloseForm();
  delete Dox_BuildLight;
  Dox_BuildLight = nullptr;
}
