// The games service's members for the scene's skill games: the bird games' pointers, the poison games'
// hidden pointer and the arrow back at a game's end, the pointer work a game interrupted taken up again,
// the names of the arts the games practise, and the editing keys the focused chat editor keeps.
#include <array>
#include <string>

#include "common/format.h"
#include "features/kit/game_live.h"
#include "media/resource_root.h"
#include "platform/screen_cursors.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// The bird games' three pointers: the net (shown), the net closing and the catch.
constexpr int32_t kBirdPointerSlot = 16;
constexpr std::array<const char*, 3> kBirdPointerFiles{"cursor\\Cur80_01.ani", "cursor\\Cur80_03.ani",
                                                       "cursor\\Cur80_04.ani"};
// The slot that holds the blank pointer of the poison games.
constexpr int32_t kBlankPointerSlot = -1;

// The pointer work a game interrupted (Tqo_Cursor::pointerMode).
constexpr int32_t kPracticeWork = 1;
constexpr int32_t kAreaWork = 2;
constexpr int32_t kSkillWork = 3;
constexpr int32_t kPracticePointer = 45;
constexpr int32_t kAreaWorkPointer = 22;
constexpr int32_t kItemUsePointer = 47;
constexpr int32_t kGoldStovePointer = 89;
constexpr int32_t kWorkingAtArea = 5;

// One name of a practised art: the game kind and the sect; sect 0 names the art for every sect without
// a row of its own.
struct TArtNameRow {
  int32_t kind;
  int32_t school;
  const char* name;
};
constexpr std::array<TArtNameRow, 15> kArtNames{{
    {2, 19, "点穴手"},
    {2, 25, "指力"},
    {2, 36, "认穴功"},
    {4, 11, "轻身术"},
    {4, 12, "踏云步"},
    {4, 15, "飞燕功"},
    {4, 19, "游身步"},
    {4, 32, "登萍步"},
    {4, 33, "凌空步"},
    {4, 36, "移形步"},
    {5, 0, "擒拿手"},
    {6, 0, "巧手功"},
    {8, 10, "驭鹰术"},
    {8, 23, "御风术"},
    {13, 0, "暗器手法"},
}};

// The pointer kind shown again with targeting on, whatever the screen showed during the game.
void RearmPointer(Tqo_Cursor& cursor, int32_t kind) {
  cursor.SetTargeting(true);
  cursor.SetKind(kind);
  Tqo_Cursor::ApplySystemCursor(kind);
}

}  // namespace

void TMiniGameLive::LoadBirdPointers() {
  for (size_t i = 0; i < kBirdPointerFiles.size(); ++i) {
    ScreenCursors().LoadSlot(kBirdPointerSlot + static_cast<int32_t>(i), ResourceRoot + kBirdPointerFiles[i]);
  }
  Tqo_Cursor::ApplySystemCursor(kBirdPointerSlot);
}

void TMiniGameLive::HideSystemPointer() {
  // A one-pixel picture in the key colour: nothing of it is shown.
  auto blank = std::make_shared<TCursorFile>();
  blank->frames.push_back(TCursorImage{.width = 1, .height = 1, .hotX = 0, .hotY = 0, .pixels = {0}});
  blank->steps.push_back(TCursorStep{});
  ScreenCursors().SetSlot(kBlankPointerSlot, blank);
  ScreenCursors().SetCursor(kBlankPointerSlot);
}

void TMiniGameLive::ResetSystemPointer() {
  Tqo_Cursor::ApplySystemCursor(0);
}

void TMiniGameLive::ResumePointerWork(int32_t workState) {
  Tqo_Cursor* cursor = qo_Cursor;
  if (cursor == nullptr) return;
  TGrowthServices* growth = GrowthServices;
  switch (workState) {
    case kPracticeWork:
      // The practice window still open takes its practice pointer back.
      if (growth != nullptr && growth->DrillWindowPresent() && !growth->DrillClosing()) {
        cursor->LoadAndSetKind(0, kPracticePointer, "cursor\\cur36_02.ani");
      }
      break;
    case kAreaWork:
      if (ActorServices != nullptr && ActorServices->WorkState() == kWorkingAtArea) {
        RearmPointer(*cursor, kAreaWorkPointer);
      }
      break;
    case kSkillWork:
      if (cursor->cursorKind == kItemUsePointer) {
        RearmPointer(*cursor, kItemUsePointer);
      } else if (growth != nullptr && growth->GoldStovePresent()) {
        RearmPointer(*cursor, kGoldStovePointer);
      }
      break;
    default:
      break;
  }
}

std::string TMiniGameLive::PractisedArtName(int32_t kind, int32_t school) {
  const char* common = nullptr;
  for (const TArtNameRow& row : kArtNames) {
    if (row.kind != kind) continue;
    if (row.school == school) return Utf8ToGb(row.name);
    if (row.school == 0) common = row.name;
  }
  return common != nullptr ? Utf8ToGb(common) : std::string();
}

void TMiniGameLive::PassKeyToFocusedEditor(uint16_t key, uint8_t shift) {
  if (qo_MenuHandler == nullptr) return;
  if (auto* editor = dynamic_cast<Tqo_Editor*>(qo_MenuHandler->focused)) editor->KeyDown(key, shift);
}
