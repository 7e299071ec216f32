// The scene controller's mini-games: starting a game of kind 1..64 in scene mode 3, its tick, drawing and
// input, and its end, which restores the scene, reports the result to the server (practice effects) or
// fires the starting effect's follow-up event, and finishes that effect; the dice tables of mode 4.
#include "scene/mini_games.h"

#include <array>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/state_file.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/events.h"
#include "services/hud_services.h"
#include "services/mini_game_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

int32_t MiniGameResult = 0;
TMiniGameServices* MiniGameServices = nullptr;

namespace {

constexpr uint8_t kPracticeEffect = 18;
constexpr uint8_t kPoisonTestEffect = 26;
constexpr uint8_t kGameStarted = 15;
constexpr uint8_t kGameEnded = 19;
// The pointer pictures of the aiming games have their hot spot here.
constexpr int32_t kAimX = 74;
constexpr int32_t kAimY = 4;

bool InList(int32_t kind, std::initializer_list<int32_t> kinds) {
  for (int32_t k : kinds) {
    if (k == kind) return true;
  }
  return false;
}

// The input each game object takes: D down, M move, U up, K key down, R key up.
const char* InputOf(int32_t k) {
  if (InList(k, {2, 4, 8, 12, 54, 16, 18, 21, 22, 23, 29, 30, 61, 31, 32, 36, 39, 46, 56})) return "D";
  if (InList(k, {1, 62, 5, 6, 7, 49, 9, 19, 11, 53, 13, 24, 33, 34, 35, 50, 25, 64, 26, 51, 63})) return "DU";
  if (InList(k, {14, 47, 48, 52, 60})) return "DUK";
  if (k == 15) return "DMUKR";
  if (k == 20 || k == 28) return "K";
  if (k == 27) return "KR";
  if (k == 37 || k == 38) return "DMU";
  if (k == 55 || k == 57) return "DM";
  if (k == 58) return "M";
  return "";
}

bool Has(const char* letters, char c) {
  for (const char* p = letters; *p != 0; ++p) {
    if (*p == c) return true;
  }
  return false;
}

void SendGameCode(uint8_t code) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWeddingCmd(std::string(1, static_cast<char>(code)));
}

// The name of the practised art followed by "熟练度加" and the gain.
void GainNotice(int32_t kind, int32_t gain) {
  const std::string name =
      MiniGameServices != nullptr ? MiniGameServices->PractisedArtName(kind, OwnSchoolOrNone()) : "";
  PostTicker(name + GB("熟练度加") + std::to_string(gain));
}

// The level of the first record of the art (0 without it).
int32_t ArtLevel(uint16_t art) {
  return qo_Role != nullptr ? qo_Role->GetSkillValue(art) : 0;
}

// The level of the last record of the art (0 without it): the paper game counts the latest entry when
// the list holds the art twice.
int32_t LastArtLevel(uint16_t art) {
  if (qo_Role == nullptr) return 0;
  int32_t level = 0;
  for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
    const ArtRecord& record = qo_Role->Arts[static_cast<size_t>(i)];
    if (record.artId == art) level = record.level;
  }
  return level;
}

// The own character holds exactly one piece of the item.
bool HoldsOnePiece(uint16_t item) {
  constexpr int32_t kEqual = 2;
  return qo_Role != nullptr && qo_Role->TestItemCount(item, kEqual, 1);
}

// The two arguments the game object of a kind is made with.
std::array<int32_t, 2> CreationArguments(int32_t k) {
  switch (k) {
    case 1:
    case 62:
      return {1, 150};
    case 5: {
      const int32_t level = ArtLevel(2503);
      int32_t birds = 18;
      if (level >= 1 && level <= 20) birds = 9;
      if (level >= 46 && level <= 70) birds = 27;
      if (level >= 71 && level <= 300) birds = 36;
      return {birds / 9, birds};
    }
    case 6: {
      const int32_t level = LastArtLevel(3202);
      if (level == 0) return {1, 0};
      return {level < 49 ? 1 + level % 40 : 10, 0};
    }
    case 14:
    case 47:
    case 48:
    case 52:
    case 60: {
      constexpr std::array<int32_t, 5> kinds{14, 47, 48, 52, 60};
      for (size_t v = 0; v < kinds.size(); ++v) {
        if (kinds[v] == k) return {static_cast<int32_t>(v), 0};
      }
      return {0, 0};
    }
    case 18:
      if (HoldsOnePiece(50659)) return {9, 0};
      if (HoldsOnePiece(50658)) return {7, 0};
      if (HoldsOnePiece(50657)) return {5, 0};
      return {3, 0};
    case 19:
      return {0, 1};  // the carving game's second mode
    case 25:
    case 64:
      return {5, 15};
    case 26:
    case 51:
    case 63:
      return {1, 0};
    case 33:
    case 50:
      return {1, 0};
    case 34:
      return {2, 0};
    case 35:
      return {3, 0};
    case 46:
      return {0, 1};
    case 55:
      return {10, 0};
    default:
      return {0, 0};
  }
}

// The result a game master always gets, or none (-1).
int32_t GameMasterResult(int32_t k) {
  if (InList(k, {3, 9, 14, 16, 17, 19, 22, 23, 25, 27, 28, 30, 31, 32})) return 1;
  if (k == 26) return 10;
  if (k == 46) return 7;
  if (k == 49) return 20;
  return -1;
}

void FreeGameObject(int32_t k) {
  TMiniGameServices* games = MiniGameServices;
  if (games == nullptr) return;
  if (MiniGameKindOf(k).hasObject) games->FreeGame(k);
  if (InList(k, {14, 47, 48, 52, 60})) games->FreeWeatherOverlay();
  if (k == 17) games->RemoveQuizWindow();
  if (InList(k, {5, 7, 25, 49, 64})) games->ResetSystemPointer();
  if (k == 36 || k == 39) games->FreeGameMessageWindow();
}

// Applies the result of kind k: practice results to the server (P), follow-up events (F), notices.
// Without a starting effect (a game of the chooser board, or a queue a scene change dropped) the
// follow-up events have nowhere to go and are skipped; the server reports and notices still happen.
void ApplyResult(int32_t k, int32_t r, const TLir_Effect* head, bool gm) {
  const bool e18 = head != nullptr && head->Kind == kPracticeEffect;
  const auto P = [](int32_t code, int32_t value) {
    if (qo_MsgSender != nullptr) {
      qo_MsgSender->SendPracticeResult(static_cast<uint8_t>(code), static_cast<uint8_t>(value));
    }
  };
  const auto F = [head](int32_t outcome) {
    if (head != nullptr && Lir_Event != nullptr) Lir_Event->FireBattleFollowUp(outcome, head->Index);
  };
  const int32_t school = OwnSchoolOrNone();
  switch (k) {
    case 1:
      if (r == 1) {
        if (e18) {
          P(4, 1);
          PostTicker(GB("基本内功熟练度加10，酒醉度加最大的一半"));
        } else {
          F(1);
        }
      } else if (e18) {
        P(4, 0);
        PostTicker(GB("酒量尚需练习"));
      } else {
        F(0);
      }
      break;
    case 2: {
      constexpr std::array<int32_t, 5> kGains{3, 8, 12, 17, 25};
      const int32_t level = r == 3 ? 1 : r == 5 ? 2 : r == 7 ? 3 : r == 9 ? 4 : r == 11 ? 5 : 0;
      if (level == 0) PostTicker(GB("能力太差尚待加强"));
      P(1, level);
      if (level > 0 && InList(school, {19, 25, 36})) GainNotice(k, kGains[static_cast<size_t>(level - 1)]);
      break;
    }
    case 4: {
      const bool won = r == 1;
      if (e18) {
        P(3, won ? 1 : 0);
      } else {
        F(won ? 1 : 0);
      }
      int32_t gain = 0;
      if (won) {
        gain = InList(school, {11, 15})       ? 15
               : InList(school, {12, 19})     ? 12
               : InList(school, {32, 33, 36}) ? 10
                                              : 0;
      } else {
        gain = InList(school, {11, 19}) ? 3 : InList(school, {12, 15, 32, 33, 36}) ? 2 : 0;
      }
      if (gain > 0) GainNotice(k, gain);
      break;
    }
    case 5: {
      constexpr std::array<int32_t, 4> kBirds{9, 18, 27, 36};
      constexpr std::array<int32_t, 4> kGains{5, 20, 50, 100};
      bool hit = false;
      for (size_t i = 0; i < kBirds.size(); ++i) {
        if (r != kBirds[i]) continue;
        P(6, 10 * static_cast<int32_t>(i + 1));
        GainNotice(k, kGains[i]);
        hit = true;
      }
      if (!hit) {
        P(6, 0);
        PostTicker(GB("练习失败"));
      }
      break;
    }
    case 6:
      if (e18) P(2, r >= 1 && r <= 10 ? r : 0);
      if (r == 0) {
        PostTicker(GB("练习失败"));
      } else {
        GainNotice(k, r * 10);
      }
      break;
    case 7: {
      if (r <= 0) {
        PostTicker(GB("练习失败"));
        break;
      }
      const int32_t value = r > 127 ? 127 : r;
      P(5, value);
      PostTicker(GB("毒术熟练度加") + std::to_string(value >= 10 ? value : 5));
      break;
    }
    case 49:
      if (head != nullptr && head->Kind == kPoisonTestEffect) F(r >= 25 ? 1 : 0);
      break;
    case 8:
      if (e18) {
        const int32_t value = r > 9 ? 9 : r;
        P(7, value);
        if (school == 10 || school == 23) GainNotice(k, value * 10);
      } else {
        F(r >= 9 ? 1 : 0);
      }
      break;
    case 9: {
      int32_t marked = MiniGameServices != nullptr && MiniGameServices->CarvingMarkIsX() ? 1 : 0;
      if (gm) marked = 1;
      if (e18 || marked != 1) {
        P(8, marked);
      } else {
        F(1);
      }
      break;
    }
    case 19:
      if (!e18) F(MiniGameServices != nullptr && MiniGameServices->CarvingMarkIsX() ? 1 : 0);
      break;
    case 11: {
      const int32_t v = MiniGameServices != nullptr
                            ? MiniGameServices->CatchValue() + 3 * MiniGameServices->CatchCount()
                            : 0;
      P(10, v);
      PostTicker(GB("基本内功熟练度上升") + std::to_string(v * 10) + GB("点"));
      break;
    }
    case 53:
      if (!e18 && MiniGameServices != nullptr) {
        F(MiniGameServices->CatchValue() + MiniGameServices->CatchCount() > 9 ? 1 : 0);
      }
      break;
    case 12:
      P(11, r);
      PostTicker(GB("基本身法熟练度加") + std::to_string(r));
      PostTicker(GB("门派技能熟练度加50"));
      break;
    case 54:
      if (!e18 && MiniGameServices != nullptr) F(MiniGameServices->FruitScore() > 19 ? 1 : 0);
      break;
    case 13:
      P(9, r);
      GainNotice(k, r * 10);
      PostTicker(GB("门派技能熟练度加50"));
      break;
    case 20:
      if (!e18) F(MiniGameServices != nullptr && !MiniGameServices->BallGameMissed() ? 1 : 0);
      break;
    case 25:
      if (!e18) F(r != 0 ? 1 : 0);
      break;
    case 26:
      if (!e18) F(r == 10 ? 1 : 0);
      break;
    case 46:
      if (!e18) F(r > 6 ? 1 : 0);
      break;
    case 3:
    case 14:
    case 47:
    case 48:
    case 52:
    case 60:
    case 15:
    case 16:
    case 17:
    case 18:
    case 21:
    case 22:
    case 23:
    case 24:
    case 33:
    case 34:
    case 35:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
      if (!e18) F(r);
      break;
    default:
      break;  // table games, the pet-shark games and the kinds without a game report nothing
  }
}

// The pointer, in map-view pixels, as the game of a kind aims it.
void AimedPointer(int32_t k, int32_t& x, int32_t& y) {
  x = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  y = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  if (InList(k, {3, 5, 7, 49, 25, 64})) {
    x -= kAimX;
    y -= kAimY;
  } else if (k == 4) {
    x -= kAimX;
  }
}

// The chat panel shows its first display mode (all lines) while a game runs and after it.
void ShowAllChatLines() {
  if (HudServices != nullptr) HudServices->SetNoteDisplayMode(1, false);
}

}  // namespace

TMiniGameKind MiniGameKindOf(int32_t k) {
  TMiniGameKind kind;
  if (k < 1 || k > 64) return kind;
  kind.hasObject = !(k == 10 || k == 17 || Within(k, 40, 45));
  kind.stepped = Within(k, 1, 9) || Within(k, 11, 14) || k == 16 || Within(k, 18, 20) || Within(k, 24, 28) ||
                 Within(k, 32, 35) || Within(k, 46, 60) || Within(k, 62, 64);
  kind.lateOnly =
      Within(k, 1, 9) || Within(k, 11, 17) || k == 19 || k == 20 || InList(k, {47, 48, 52, 53, 54, 60});
  const bool table = Within(k, 36, 45) || k == 49 || k == 55 || k == 56 || Within(k, 61, 64);
  kind.tableEnd = table;
  kind.tableStart = table || k == 50 || k == 51;
  const char* input = InputOf(k);
  kind.mouseDown = Has(input, 'D');
  kind.mouseMove = Has(input, 'M');
  kind.mouseUp = Has(input, 'U');
  kind.keyDown = Has(input, 'K');
  kind.keyUp = Has(input, 'R');
  return kind;
}

void Tqo_SceneCtrl::StartMiniGame(int32_t kind) {
  SavedMode = SceneMode;
  if (kind != 17) SceneMode = smMiniGame;
  MiniGameKind = kind;
  const TMiniGameKind about = MiniGameKindOf(kind);
  if (!about.tableStart) SendGameCode(kGameStarted);
  TMiniGameServices* games = MiniGameServices;
  if (games != nullptr) games->HideScenePanels();
  ShowAllChatLines();
  if (kind == 17) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(13, 0, 0, std::string());
    return;
  }
  if (games == nullptr || !about.hasObject) return;
  if (kind == 7 || kind == 49) games->HideSystemPointer();
  const std::array<int32_t, 2> args = CreationArguments(kind);
  games->CreateGame(kind, args[0], args[1]);
  if (kind == 5 || kind == 25 || kind == 64) games->LoadBirdPointers();
}

void Tqo_SceneCtrl::EndMiniGame() {
  TMiniGameServices* games = MiniGameServices;
  if (games != nullptr && (games->CommandGameFlag() || games->HousingGameFlag())) {
    CloseMiniGame();
    games->FreeWeatherOverlay();
    return;
  }
  SceneMode = SavedMode;
  if (games != nullptr) games->ShowScenePanels();
  ShowAllChatLines();
  const int32_t kind = MiniGameKind;
  NoteStateLine("mini-game-end", Format("kind %d mode %d", kind, static_cast<int32_t>(SceneMode)));
  const bool gm = ActorServices != nullptr && ActorServices->GmFlag();
  if (gm && GameMasterResult(kind) >= 0) MiniGameResult = GameMasterResult(kind);
  const bool late = FrameTick - MiniGameEndedAt >= kMiniGameGapMs;
  const TMiniGameKind about = MiniGameKindOf(kind);
  // The effect that started the game, if any (none for the chooser board's games).
  const TLir_Effect* head = Effects.empty() ? nullptr : Effects.front().get();
  if (late || !about.lateOnly) ApplyResult(kind, MiniGameResult, head, gm);
  const bool practice = head != nullptr && head->Kind == kPracticeEffect;
  FreeGameObject(kind);
  if (kind >= 57 && kind <= 59) {
    SendGameCode(kGameEnded);
    return;
  }
  if (!about.tableEnd && !practice) SendGameCode(kGameEnded);
  FinishCurrentEffect();
  MiniGameEndedAt = FrameTick;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(5, 1);
  const uint8_t workState = qo_Cursor != nullptr ? qo_Cursor->pointerMode : 0;
  if (games != nullptr && workState != 0) games->ResumePointerWork(workState);
  if (qo_Cursor != nullptr) qo_Cursor->pointerMode = 0;
}

void Tqo_SceneCtrl::CloseMiniGame() {
  SceneMode = SavedMode;
  TMiniGameServices* games = MiniGameServices;
  if (games != nullptr) games->ShowScenePanels();
  ShowAllChatLines();
  FreeGameObject(MiniGameKind);
  MiniGameEndedAt = FrameTick;
  if (games != nullptr && games->CommandGameFlag()) {
    games->ClearCommandGameFlag();
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(5, 1);
  if (games != nullptr) games->ClearHousingGameFlag();
}

void Tqo_SceneCtrl::StepMiniGame() {
  if (MiniGameServices == nullptr || !MiniGameKindOf(MiniGameKind).stepped) return;
  int32_t x = 0;
  int32_t y = 0;
  AimedPointer(MiniGameKind, x, y);
  MiniGameServices->StepGame(MiniGameKind, x, y);
}

void Tqo_SceneCtrl::DrawMiniGame() {
  if (MiniGameServices != nullptr && MiniGameKindOf(MiniGameKind).hasObject)
    MiniGameServices->DrawGame(MiniGameKind);
}

void Tqo_SceneCtrl::MiniGameMouseDown(int32_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (MiniGameServices == nullptr || !MiniGameKindOf(MiniGameKind).mouseDown) return;
  // The shark training game jumps on the right button; the rising stones (a hop to each side), the
  // hospital (needle or jar) and the mahjong table take both; every other game takes the left button only.
  bool taken = button == mbLeft;
  if (MiniGameKind == 57) taken = button == mbRight;
  if (MiniGameKind == 4 || MiniGameKind == 16 || MiniGameKind == 38)
    taken = button == mbLeft || button == mbRight;
  if (!taken) return;
  MiniGameServices->GameMouseDown(MiniGameKind, button, x, y);
}

void Tqo_SceneCtrl::MiniGameMouseMove(uint8_t shift, int32_t x, int32_t y) {
  if (MiniGameServices == nullptr || !MiniGameKindOf(MiniGameKind).mouseMove) return;
  MiniGameServices->GameMouseMove(MiniGameKind, shift, x, y);
}

void Tqo_SceneCtrl::MiniGameMouseUp(int32_t button, int32_t x, int32_t y) {
  if (button != mbLeft || MiniGameServices == nullptr || !MiniGameKindOf(MiniGameKind).mouseUp) return;
  MiniGameServices->GameMouseUp(MiniGameKind, x, y);
}

void Tqo_SceneCtrl::KeyDown(uint16_t key, uint8_t shift) {
  TMiniGameServices* games = MiniGameServices;
  if (games == nullptr) return;
  constexpr uint16_t kInsert = 45;
  const bool needle = (MiniGameKind == 9 || MiniGameKind == 19) && key == kInsert &&
                      (shift & (ssCtrl | ssAlt | ssShift)) == (ssCtrl | ssAlt | ssShift);
  if (needle) {
    games->RaiseNeedleCount();
  } else if (MiniGameKindOf(MiniGameKind).keyDown) {
    games->GameKeyDown(MiniGameKind, key, shift);
  }
  // The chat editor focused at the start keeps its editing keys during every game.
  if (key == 8 || key == 13 || key == 37 || key == 39) games->PassKeyToFocusedEditor(key, shift);
}

void Tqo_SceneCtrl::KeyUp(uint16_t key, uint8_t shift) {
  if (MiniGameServices == nullptr || !MiniGameKindOf(MiniGameKind).keyUp) return;
  MiniGameServices->GameKeyUp(MiniGameKind, key, shift);
}

void Tqo_SceneCtrl::DrawDice() {
  if (MiniGameServices != nullptr) MiniGameServices->DrawDice(DiceKind);
}

void Tqo_SceneCtrl::DiceMouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) {
  if (MiniGameServices != nullptr) MiniGameServices->DiceMouseDown(DiceKind, button, shift, x, y);
}

void Tqo_SceneCtrl::DiceMouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) {
  if (MiniGameServices != nullptr) MiniGameServices->DiceMouseUp(DiceKind, button, shift, x, y);
}

void Tqo_SceneCtrl::DiceMouseMove(uint8_t shift, int32_t x, int32_t y) {
  if (MiniGameServices != nullptr) MiniGameServices->DiceMouseMove(DiceKind, shift, x, y);
}
