// The lantern riddles: the twenty lanterns' places, animation, glow, hit test, texts and click, and the
// handler's riddle updates from the server.
#include "features/minigames/lantern_riddles.h"

#include <functional>
#include <memory>

#include "actors/directories/player_manager.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/minigames/quiz_tables.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "media/light_masks.h"
#include "media/mem_pictures.h"
#include "media/mouse_hover.h"
#include "platform/colours16.h"
#include "platform/exceptions.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

// Lets the lanterns join the map's own paint pass through three hooks: one adds those near the
// view to the draw list, one paints and hit-tests them, one draws the texts of the hovered
// lantern. Server updates change the lanterns' state and texts, which the hooks read at the next
// paint. A click only records the lantern and sends a request, so the lantern itself changes when
// an update arrives. The hooks outlive the handler and therefore go through this pointer, which is
// null whenever no handler exists.
TDox_GuessLightHandler* Dox_GuessLightHandler = nullptr;

namespace {

constexpr struct {
  int32_t x;
  int32_t y;
} kRiddleLanternPlaces[TDox_GuessLightHandler::kLanterns] = {
    {103, 760},  {213, 723},  {323, 677},  {447, 633},  {551, 597},  {655, 562},  {751, 528},
    {843, 497},  {928, 469},  {1022, 441}, {1114, 418}, {1256, 405}, {1326, 435}, {1405, 457},
    {1487, 485}, {1582, 516}, {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945},
};
// Lanterns 1..11 use the first picture, 12..20 the second.
constexpr int32_t kLastFirstPictureLantern = 11;
// Furthest offsets from the view's corner, to the right and downward, at which a lantern still
// joins the draw list.
constexpr int32_t kRiddleCollectRight = 895;
constexpr int32_t kRiddleCollectBottom = 744;
constexpr int32_t kRiddleTextLine = 18;
constexpr int32_t kRiddleTextWrap = 128;
constexpr int32_t kWinnerTextWrap = 240;
// The riddle text wraps every 16 bytes; each of its lines moves the answer 20 pixels down.
constexpr size_t kRiddleLineBytes = 16;
constexpr int32_t kRiddleLinePitch = 20;
constexpr uint16_t kPrizeShade = 0x0540;
constexpr size_t kPrizeNoticeBytes = 74;
// One byte for the lantern, four for the player and two for the prize.
constexpr size_t kWinnerBodyBytes = 7;

// Owns the handler; the global pointer is only a view of it, and the make and free functions
// change both together.
std::unique_ptr<TDox_GuessLightHandler> guessLightOwner;
std::function<void(int32_t, int32_t)> otherRiddleAdds;
std::function<void(TSceneObject&, int32_t, int32_t)> otherRiddleObjects;
std::function<void(TSceneObject&)> otherRiddleLabels;
// Stays true after the handler is freed, because the hooks stay installed. Installing them twice
// would save these same lambdas as the earlier hooks, and each would then call itself without end.
bool riddleHooksInstalled = false;

bool InRiddleScene() {
  return SceneServices != nullptr && SceneServices->SceneId() == kRiddleLanternScene;
}

// The map paint pass's call points for the lanterns; the hooks installed before stay for other kinds.
void InstallRiddleLanternPaintHooks() {
  if (riddleHooksInstalled) return;
  riddleHooksInstalled = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  otherRiddleAdds = hooks.addRemains;
  hooks.addRemains = [](int32_t viewX, int32_t viewY) {
    // Earlier hooks run first, then the lanterns if a handler exists at that moment.
    if (otherRiddleAdds) otherRiddleAdds(viewX, viewY);
    if (Dox_GuessLightHandler != nullptr) Dox_GuessLightHandler->AddToMap(viewX, viewY);
  };
  otherRiddleObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    // The kind is tested before the cast; objects of other kinds go on to the hook that was there
    // before.
    if (object.SceneKind() == TSceneObjectKind::RiddleLantern) {
      static_cast<TDox_GuessLight&>(object).PaintAndHitTest(viewX, viewY, qo_MenuHandler);
    } else if (otherRiddleObjects) {
      otherRiddleObjects(object, viewX, viewY);
    }
  };
  otherRiddleLabels = hooks.drawHoverLabel;
  hooks.drawHoverLabel = [](TSceneObject& hovered) {
    if (hovered.SceneKind() == TSceneObjectKind::RiddleLantern) {
      if (qo_MapCtrl != nullptr)
        static_cast<TDox_GuessLight&>(hovered).DrawTexts(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
    } else if (otherRiddleLabels) {
      otherRiddleLabels(hovered);
    }
  };
}

int32_t RiddleTextLines(const std::string& text) {
  // Rounds up, counting bytes and not characters: 0 bytes give 0 lines, 16 give 1 and 17 give 2.
  return static_cast<int32_t>((text.size() + kRiddleLineBytes - 1) / kRiddleLineBytes);
}

}  // namespace

void TDox_GuessLight::PaintAndHitTest(int32_t viewX, int32_t viewY, Tqo_MenuHandler* manager) {
  if (!InRiddleScene()) return;
  DrawGlowAndHover(viewX, viewY, Lit != 0, THoverFrame::Drawn, manager);
}

void TDox_GuessLight::DrawTexts(int32_t viewX, int32_t viewY) const {
  const int32_t x = X - viewX;
  const int32_t y = Y - viewY;
  // A riddle of 40 bytes takes 3 lines, so drop is 60: the answer stands at y + 100, the winner at
  // y + 120 and the prize at y + 140.
  const int32_t drop = kRiddleLinePitch * RiddleTextLines(RiddleText);
  DrawSmallWidgetText(x, y + 40, 1, kColourWhite, kColourBlue, kRiddleTextWrap, kRiddleTextLine, RiddleText);
  DrawSmallWidgetText(x, y + 40 + drop, 1, kColourWhite, kColourRed, kRiddleTextWrap, kRiddleTextLine,
                      AnswerText);
  // An empty answer marks a riddle that nobody has solved, so there is no winner or prize to draw.
  if (AnswerText.empty()) return;
  DrawSmallWidgetText(x, y + 60 + drop, 1, kColourWhite, kColourBlue, kWinnerTextWrap, kRiddleTextLine,
                      GB("答对者：") + Answerer);
  DrawSmallWidgetText(x, y + 80 + drop, 1, kColourWhite, kPrizeShade, kWinnerTextWrap, kRiddleTextLine,
                      GB("奖品：") + PrizeName);
}

void TDox_GuessLight::Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  TDox_GuessLightHandler* handler = Dox_GuessLightHandler;
  // Busy holds back further requests, and a dark lantern has nothing left to ask for.
  if (handler == nullptr || handler->Busy != 0 || Lit == 0) return;
  handler->CurrentLantern = static_cast<uint8_t>(Number);
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendActionCmd(15, 0, static_cast<uint8_t>(Number), std::string());
}

TDox_GuessLightHandler::TDox_GuessLightHandler() {
  for (int32_t n = 1; n <= kLanterns; ++n) {
    TDox_GuessLight& lantern = Lanterns[static_cast<size_t>(n - 1)];
    lantern.Number = n;
    lantern.X = kRiddleLanternPlaces[n - 1].x;
    lantern.Y = kRiddleLanternPlaces[n - 1].y;
    lantern.Lit = 1;
    lantern.PictureId = FindInterfacePictureId(n <= kLastFirstPictureLantern ? "glt002" : "glt001");
  }
  Riddles = LoadQuestionSet(2);
  // Hooks go in with the first handler; a later handler finds them in place and is reached through
  // the global pointer.
  InstallRiddleLanternPaintHooks();
}

TDox_GuessLight* TDox_GuessLightHandler::Lantern(int32_t number) {
  if (number < 1 || number > kLanterns) return nullptr;
  return &Lanterns[static_cast<size_t>(number - 1)];
}

void TDox_GuessLightHandler::AddToMap(int32_t viewX, int32_t viewY) {
  if (!InRiddleScene() || qo_MapCtrl == nullptr) return;
  for (TDox_GuessLight& lantern : Lanterns) {
    // The difference is taken in 64 bits so that extreme view positions cannot overflow. With the
    // view at (1000, 400), lantern 10 at (1022, 441) gives 22 and 41 and is kept, while lantern 18
    // at x 2326 gives 1326 and is skipped.
    const int64_t dx = int64_t{lantern.X} - viewX;
    const int64_t dy = int64_t{lantern.Y} - viewY;
    // The limits on the left and top allow one frame size, so a lantern partly outside the view is
    // still drawn.
    if (dx < -TDox_GuessLight::kFrameWidth || dx > kRiddleCollectRight ||
        dy < -TDox_GuessLight::kFrameHeight || dy > kRiddleCollectBottom)
      continue;
    qo_MapCtrl->AddToDrawList(&lantern, 0, lantern.X, lantern.Y);
  }
}

std::string TDox_GuessLightHandler::RiddleTextOf(int32_t question) const {
  // Numbers count from 1 while the vector counts from 0. When no riddles were loaded, every number
  // yields an empty text.
  if (question < 1 || static_cast<size_t>(question) > Riddles.size()) return {};
  return Riddles[static_cast<size_t>(question - 1)].Question.str();
}

void TDox_GuessLightHandler::SetAllRiddles(const std::string& body) {
  size_t at = 0;
  for (TDox_GuessLight& lantern : Lanterns) {
    // A short body updates only the lanterns it has whole numbers for: 5 bytes set lanterns 1 and
    // 2 and leave the rest as they were.
    if (at + 2 > body.size()) break;
    // The field reader counts positions from 1, hence the added one.
    const int32_t question = ByteStringToWordAt(body, static_cast<int32_t>(at) + 1);
    at += 2;
    lantern.Lit = 1;
    lantern.QuestionNumber = question;
    if (question != 0) {
      lantern.RiddleText = RiddleTextOf(question);
    } else {
      lantern.Lit = 0;
      lantern.RiddleText = GB("已被答过！");
    }
  }
}

void TDox_GuessLightHandler::Unlight(int32_t number) {
  if (TDox_GuessLight* lantern = Lantern(number)) lantern->Lit = 0;
}

void TDox_GuessLightHandler::SetRiddle(int32_t number, int32_t question) {
  TDox_GuessLight* lantern = Lantern(number);
  if (lantern == nullptr) return;
  lantern->QuestionNumber = question;
  lantern->RiddleText = RiddleTextOf(question);
  // The old answer has to go, because DrawTexts takes a filled answer as solved and would show the
  // previous winner under the new riddle.
  lantern->AnswerText.clear();
  lantern->Answerer.clear();
  lantern->PrizeName.clear();
  lantern->Lit = 1;
}

void TDox_GuessLightHandler::ShowWinner(const std::string& body) {
  if (body.size() < kWinnerBodyBytes)
    throw EReadError("lantern winner of " + std::to_string(body.size()) + " bytes");
  // b lantern, d player, w prize; positions of the field readers count from 1.
  const int32_t number = static_cast<uint8_t>(body[0]);
  // The id starts at the second byte, so the view drops the lantern byte first.
  const int32_t player = ByteStringToLongInt(std::string_view(body).substr(1));
  const uint16_t item = ByteStringToWordAt(body, 6);
  TDox_GuessLight* lantern = Lantern(number);
  if (lantern == nullptr) return;
  lantern->Lit = 0;
  // The message carries no riddle number; the one stored by an earlier update finds the texts. If
  // it is outside the loaded riddles, the riddle and answer texts stay as they are.
  const int32_t question = lantern->QuestionNumber;
  if (question >= 1 && static_cast<size_t>(question) <= Riddles.size()) {
    const TQuizRecord& riddle = Riddles[static_cast<size_t>(question - 1)];
    lantern->RiddleText = riddle.Question.str();
    // The first answer of the record is the one displayed as correct.
    lantern->AnswerText = riddle.Answers[0].str();
  }
  if (qo_PlayerManager != nullptr) {
    // A winner the player manager does not find leaves the name unchanged.
    if (const Tqo_Player* winner = qo_PlayerManager->FindPlayer(player))
      lantern->Answerer = winner->GetName();
  }
  lantern->PrizeName = ItemNameOfRecord(ItemRecordOfNumber(item));
  const Tqo_Man* own = OwnPersonOrNull();
  // Only the winner's own client posts the notice, cut to 74 bytes without splitting a character.
  if (own != nullptr && own->PersonId == player)
    PostTicker(CutToWholeCharacters(GB("获得奖品：") + lantern->PrizeName, kPrizeNoticeBytes));
}

void MakeGuessLightHandler() {
  if (Dox_GuessLightHandler != nullptr) return;
  // The constructor already installs the hooks, which do nothing for lanterns until the pointer is
  // set on the next line.
  guessLightOwner = std::make_unique<TDox_GuessLightHandler>();
  Dox_GuessLightHandler = guessLightOwner.get();
}

void FreeGuessLightHandler() {
  if (Dox_GuessLightHandler == nullptr) return;
  // The pointer forgets a lantern it rests on before the lanterns go.
  for (const TDox_GuessLight& lantern : Dox_GuessLightHandler->Lanterns) {
    // The lanterns live inside the handler, so a hover pointer left on one would dangle once the
    // handler is destroyed.
    if (MouseHover.widgetUnderMouse == AsHoverOwner(&lantern)) MouseHover.widgetUnderMouse = nullptr;
    if (MouseHover.widgetUnderMouseLastFrame == AsHoverOwner(&lantern))
      MouseHover.widgetUnderMouseLastFrame = nullptr;
  }
  // Cleared before the destruction, so nothing can reach a half-destroyed handler through the
  // global pointer.
  Dox_GuessLightHandler = nullptr;
  guessLightOwner.reset();
}
