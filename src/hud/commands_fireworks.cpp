// The firework launch, the end of gun aiming and the inner-force and special-art commands of the command
// menu (3000, 3001, 3003, 3007..3011), with the castration and doll-cart answers of item use.
#include "common/format.h"
#include "common/language.h"
#include "hud/command_menu.h"
#include "items/event_item_rules.h"
#include "link/msg_sender.h"

namespace {

// The pointer is free and the scene runs no event.
bool PointerFree() {
  TCommandWorld& world = CommandWorld();
  return world.CursorKind() == 0 && !world.SceneBusy();
}

// The talisman arts: the command, the two skills of which one must reach level 60, the least inner force
// that is still too little, the system cursor of its pointer shape (0: a removal, armed on kind 6) and the
// notice when the art is too weak.
struct TTalismanArt {
  // The least-force field is compared with <=, so a row with 29 lets the art run from 30 and one
  // with 39 from 40.
  int32_t command;
  uint16_t firstSkill;
  uint16_t secondSkill;
  int32_t tooLittleForce;
  int32_t cursorSlot;
  const char* weakNotice;
};
// The rows come in pairs that share their skills: the first of a pair arms a cursor, the second
// (slot 0) removes and costs more force. The notices are UTF-8 here and are converted when shown.
constexpr TTalismanArt kTalismanArts[] = {
    {3007, 3607, 3616, 29, 40, "第一套掌法等级不足60级"},
    {3008, 3607, 3616, 39, 0, "第一套掌法等级不足60级"},
    {3009, 1331, 1337, 29, 41, "第二套掌法等级不足60级"},
    {3010, 1331, 1337, 39, 0, "第二套掌法等级不足60级"},
};

constexpr uint16_t kTextFirework = 37012;
// Tested against an unsigned difference of ticks, which stays right when the tick counter wraps
// past zero.
constexpr int32_t kTrainingGapMs = 5000;

}  // namespace

// Picks one of three paths by item: a map effect for 37013..37015, a text firework for 37012, and
// a fire show at the pointer for the rest. Each path starts the local effect first and then tells
// the server.
void TCommandFamilies::LaunchFirework(uint16_t item, uint16_t slotValue, uint8_t targetByte) {
  TCommandWorld& world = CommandWorld();
  const uint8_t kind = static_cast<uint8_t>(world.RandomIn(1, 5));
  // Numbers the ordinary fireworks for the fire show: item 37010 gives 4. The other two paths do
  // not use it.
  const uint8_t fireworkByte = static_cast<uint8_t>(item - 37006);
  const int32_t ownX = world.OwnX();
  const int32_t ownY = world.OwnY();
  std::vector<uint32_t> ids;
  // The message names the receivers itself: the ids in a 1000 by 800 rectangle around the own
  // position. After 250 the rest are dropped, in the order NearbyIds gives them.
  for (int32_t id : world.NearbyIds(ownX - 500, ownY - 400, ownX + 500, ownY + 400)) {
    if (ids.size() == 250) break;
    ids.push_back(static_cast<uint32_t>(id));
  }
  const ItemTriple firework{item, slotValue, targetByte};
  // Shared by the three paths. Without a sender the message is skipped, but the local effect has
  // already started.
  const auto send = [&](uint8_t mode, int32_t x, int32_t y, uint8_t pick, const std::string& text) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendFirework(mode, firework, static_cast<uint32_t>(x), static_cast<uint32_t>(y), pick,
                                 ids, text);
  };
  if (item >= 37013 && item <= 37015) {
    // Item 37013 starts effect 1 and 37015 effect 3.
    world.StartMapEffect(item - 37012);
    send(5, ownX, ownY, kind, {});
    return;
  }
  if (item == kTextFirework) {
    // The slot is asked for with the byte length of the text, and 0 ends the launch before
    // anything is drawn or sent.
    const int32_t slot = world.TakeTextFireworkSlot(static_cast<int32_t>(fireworkText.size()));
    if (slot == 0) return;
    // Drawn once and used for both the local show and the message, so that the two agree.
    const uint8_t colour = static_cast<uint8_t>(world.RandomIn(1, 6));
    world.StartTextFirework(slot, ownX, ownY, fireworkText, colour);
    send(2, ownX, ownY, colour, fireworkText);
    return;
  }
  const int32_t screenX = world.PointerX();
  const int32_t screenY = world.PointerY();
  // The local show takes screen coordinates, the message map coordinates: pointer x 300 with the
  // view's left edge at 1200 is sent as 1500.
  world.StartFireShow(screenX, screenY, fireworkByte, kind);
  const int32_t mapX = screenX + world.ViewLeft();
  const int32_t mapY = screenY + world.ViewTop();
  // A point left of or above the map is shown locally but not sent; send casts to unsigned, which
  // would turn a negative coordinate into a huge one.
  if (mapX <= 0 || mapY <= 0) return;
  send(1, mapX, mapY, kind, {});
}

void TCommandFamilies::CancelGunAiming() {
  TCommandWorld& world = CommandWorld();
  world.ClearSpecialAction();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(11, {});
  world.CancelCarry();
}

// True means the command belongs here, even when it was refused or silently ignored; false is left
// for unknown numbers.
bool TCommandFamilies::RunFireworkCommand(int32_t command) {
  TCommandWorld& world = CommandWorld();
  for (const TTalismanArt& art : kTalismanArts) {
    if (art.command != command) continue;
    // A reserved own id silences the arts that arm a cursor, not the removals.
    if (art.cursorSlot != 0 && OwnIdReserved()) return true;
    if (!world.HasSkillAtLevel(art.firstSkill, 60) && !world.HasSkillAtLevel(art.secondSkill, 60)) {
      world.Notice(Utf8ToGb(art.weakNotice));
      return true;
    }
    if (world.InnerForce() <= art.tooLittleForce) {
      world.Notice(GB("内力不足"));
      return true;
    }
    if (art.cursorSlot == 0) {
      world.ArmTalismanRemoval(command);
      return true;
    }
    // The cursor slot doubles as the targeting kind, so the shape and the kind have to come from
    // the same row.
    world.LoadCursorShape("cursor\\cur31_02.ani", art.cursorSlot);
    world.SetTargetingKind(art.cursorSlot);
    world.SetTalismanTick(world.Now());
    return true;
  }
  switch (command) {
    case 3000: {
      if (OwnIdReserved() || !PointerFree()) return true;
      // Read once, so the gap test and the new stamp use the same moment.
      const uint32_t now = world.Now();
      if (now - world.TrainingTick() < kTrainingGapMs) return true;
      if (!world.HasDesignatedInnerArt()) {
        world.Notice(GB("请在武功灯笼先指定使用内功"));
      } else if (world.SceneMode() == 2 || world.SceneMode() == 3) {
        world.Notice(GB("战斗中不得执行本指令"));
      } else if (world.Qi() <= 11) {
        world.Notice(GB("气不足"));
      } else if (world.Stamina() * 2 < world.MaxStamina() || world.Spirit() * 2 < world.MaxSpirit()) {
        // Half is enough: 50 of 100 passes and 49 does not. Doubling the current value avoids a
        // division that would round.
        world.Notice(GB("精或神比例不足"));
      } else if (!world.BasicInnerArtTrained()) {
        world.Notice(GB("基本内功不足"));
      } else {
        // Stamped after the last test, so a refused attempt does not start the five-second gap.
        world.SetTrainingTick(now);
        if (qo_MsgSender != nullptr) qo_MsgSender->SendForceAction(1, std::nullopt);
      }
      return true;
    }
    case 3001:
      // Tested before the reserved id, so this notice appears even when the rest of the command
      // would stay silent.
      if (IsMartialDrillMap(world.OwnMap())) {
        world.Notice(GB("此场景不得执行本指令！"));
        return true;
      }
      if (OwnIdReserved()) return true;
      if (world.SceneNumber() == 1802) {
        world.Notice(GB("此处无法修练武功"));
        return true;
      }
      if (!PointerFree()) return true;
      world.OpenFamilyWindow(world.ThirdTurn() ? TFamilyWindow::ThirdTurnPractice : TFamilyWindow::Practice,
                             0);
      return true;
    case 3003:
      if (OwnIdReserved() || !PointerFree()) return true;
      if (world.InnerForce() < 20) {
        world.Notice(GB("内力需20点以上"));
      } else if (!world.HasDesignatedInnerArt()) {
        world.Notice(GB("请在武功灯笼先指定使用内功"));
      } else if (!world.FamilyWindowExists(TFamilyWindow::UseForce)) {
        world.OpenFamilyWindow(TFamilyWindow::UseForce, 0);
      }
      return true;
    case 3011:
      if (OwnIdReserved()) return true;
      world.OpenFamilyWindow(
          IsSimplifiedChinese(false) ? TFamilyWindow::CastrationChoice : TFamilyWindow::CastrationPicture, 0);
      return true;
    default:
      return false;
  }
}

// A yes goes back through command 3011, whose case chooses the window by language.
void TCommandFamilies::CastrationConfirmed(bool ok, int32_t /*tag*/) {
  if (ok) CommandWorld().RunCommand(3011);
}

// The three pending fields must still hold the item the question was asked about when the answer
// arrives.
void TCommandFamilies::DollCartConfirmed(bool ok, int32_t /*tag*/) {
  if (ok && qo_MsgSender != nullptr)
    qo_MsgSender->SendServiceCmd82(pendingItemId, pendingItemValue, pendingItemGrade);
}

namespace {
void RunFireworkCase(Tqo_CommandForm& form, int32_t command) {
  form.RunFireworkCommand(command);
}
// Both ends of a range are included. A new command in RunFireworkCommand also needs a range here,
// or the menu table will not lead to it.
constexpr TCommandCase kFireworkCases[] = {
    {3000, 3001, RunFireworkCase}, {3003, 3003, RunFireworkCase}, {3007, 3011, RunFireworkCase}};
}  // namespace

std::span<const TCommandCase> FireworkCommandCases() {
  return kFireworkCases;
}
