// The scene change effect: a map script moves the own person through a door, a gate or onto the ship,
// inside the current scene or through the server to another scene, after the checks of the target.
#include <string>

#include "common/format.h"
#include "common/logs.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "scene/effect_executor.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "services/actor_services.h"
#include "services/effect_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kLargeCell = 48;
constexpr int32_t kSmallCell = 20;
constexpr int32_t kPortScene = 66;
constexpr int32_t kShipScene = 2885;
constexpr int32_t kSeaHeadquarters = 9;

// A house door leads to the neighbouring room, whatever the script names.
int32_t HouseDoorTarget(int32_t target, int32_t ownScene) {
  // The listed numbers only give a direction: the result is counted from the room the person
  // stands in. In scene 23014 a script target of 23001 gives 23013 and 23002 gives 23015; a number
  // not listed passes through unchanged.
  switch (target) {
    case 23001:
    case 23004:
    case 23006:
    case 23037:
    case 24001:
    case 24003:
    case 24007:
    case 24025:
      return ownScene - 1;
    case 23002:
    case 23038:
    case 24002:
    case 24026:
      return ownScene + 1;
    default:
      return target;
  }
}

// A guild headquarters admits only its own organisation, never a team, never during its war.
bool RefuseHeadquarters(int32_t target, TEffectServices& facts) {
  // The last two digits choose the headquarters, and values above 5 fold back by 5: 9603 gives 3
  // and 9607 gives 2. Numbers that end up outside the range, such as 9600 (0) or 9614 (9), are
  // refused without a notice.
  int32_t k = target % 100;
  if (k > 5) k -= 5;
  if (!Within(k, 1, 8)) return true;
  if (facts.HeadquartersWarAt(k)) {
    const std::string& text = GB("开战期间,请找总坛看守员");
    // The war notice is posted only while the ticker does not already hold it, so repeated
    // attempts at the gate do not stack copies.
    if (!facts.TickerHolds(text)) PostTicker(text);
    return true;
  }
  if (facts.OwnInTeam()) {
    PostTicker(GB("组队不能进入"));
    return true;
  }
  const int32_t owner = ActorServices != nullptr ? ActorServices->HeadquartersOwner(k) : 0;
  const int32_t own = ActorServices != nullptr ? ActorServices->OwnGuildNumber() : 0;
  // The zero test must stay: a person without a guild and a headquarters without an owner would
  // otherwise compare equal and be admitted. Missing actor services also give 0 and so refuse.
  return owner == 0 || owner != own;
}

void ApplyTargetWeather(Tqo_SceneCtrl& scene, int32_t target) {
  // Set before the manager test, so the scene number is kept even when no weather manager exists.
  scene.WeatherScene = static_cast<uint32_t>(target);
  if (B_WeatherManager == nullptr) return;
  if (B_WeatherManager->Kind == 1) {
    ApplyMapWeather(target);
    if (B_WeatherManager != nullptr) B_WeatherManager->MapAllows = IsWeatherMap(target) ? 1 : 0;
  } else if (SceneShowsWeather(scene.WorldWeatherKind, scene.SceneId)) {
    B_WeatherManager->SetWeather(scene.WorldWeatherKind, scene.WorldWeatherIntensity);
    if (scene.Lightning != 0) scene.LightningAt = FrameTick;
  } else {
    B_WeatherManager->SetWeather(0, 2);
    scene.LightningAt = 0;
  }
}

// Both ways of leaving the scene call this before sending their request. While SceneChangePending
// is set, RunSceneChangeEffect neither moves the person nor asks again; nothing here clears it.
void MarkChangePending(Tqo_SceneCtrl& scene, int32_t target, int32_t x, int32_t y, uint8_t facing) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendBusyState(2);
  scene.SceneChangePending = 1;
  scene.ChangeTarget = static_cast<uint16_t>(target);
  scene.ChangeX = static_cast<int16_t>(x);
  scene.ChangeY = static_cast<uint16_t>(y);
  scene.ChangeFacing = facing;
  scene.ChangeAskedAt = FrameTick;
  if (ActorServices != nullptr) ActorServices->StopOwnPerson();
}

}  // namespace

// Only the first obstacle found is told: a person with both a pet and a horse hears about the pet,
// and about the horse on the next try.
bool RefuseShipBoarding(TEffectServices& facts) {
  if (facts.CarriesPet()) {
    PostTicker(GB("宠物不能带上船"));
  } else if (facts.HasMercenary()) {
    PostTicker(GB("佣兵不能带上船"));
  } else if (facts.CarriesRestrictedItem()) {
    PostTicker(GB("运镖不能上船"));
  } else if (facts.OwnHasHorse()) {
    PostTicker(GB("带马不能上船"));
  } else {
    return false;
  }
  return true;
}

// The thousands rule takes round numbers only: 3000 has large cells, 3001 small ones. Scenes 9360
// to 9363 are left out of the 9000 block and use small cells.
bool UsesLargeEffectCells(int32_t scene) {
  return (scene % 1000 == 0 && Within(scene, 1000, 8000)) || Within(scene, 9000, 9359) ||
         Within(scene, 9364, 9999);
}

void EffectCellToPixels(int32_t scene, int32_t cellX, int32_t cellY, int32_t& x, int32_t& y) {
  // Computed wide: a script's cell may be any 32-bit value; the messages carry 16 bits of the point.
  const int64_t cell = UsesLargeEffectCells(scene) ? kLargeCell : kSmallCell;
  // Half a cell is added to reach the centre: cell 10 becomes 10 * 20 + 10 = 210 with small cells
  // and 10 * 48 + 24 = 504 with large ones.
  x = static_cast<int32_t>(static_cast<int64_t>(cellX) * cell + cell / 2);
  y = static_cast<int32_t>(static_cast<int64_t>(cellY) * cell + cell / 2);
}

bool IsPorterScene(int32_t scene) {
  return Within(scene, 9116, 9124) || scene == 9134 || scene == 9141 || Within(scene, 9801, 9825) ||
         Within(scene, 10100, 10109) || scene == 10200 || scene == 10201 || Within(scene, 10300, 10311) ||
         Within(scene, 10400, 10404);
}

// Every path returns false, so this effect never waits at the head of the queue; a change still
// under way lives on in the scene's Change fields. The queue must not be empty, because the front
// effect is read unchecked.
bool RunSceneChangeEffect(Tqo_SceneCtrl& scene) {
  TEffectServices& facts = EffectFacts();
  const TLir_Effect& effect = *scene.Effects.front();
  const bool inTeam = facts.OwnInTeam();
  const bool leads = inTeam && facts.OwnLeadsTeam();
  // Members who do not lead do nothing themselves: the leader's run places them or sends the
  // team's scene change.
  if (inTeam && !leads) return false;
  if (scene.BattleWait != 0 || scene.SceneMode == smBattle) return false;
  if (ShellServices != nullptr) ShellServices->ClearPendingAction();

  // Only the low 16 bits count, the width in which the target is later sent.
  int32_t target = effect.SceneId & 0xFFFF;
  const uint8_t facing = effect.Facing;
  const int32_t ownScene = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
  // Tested on the script's own target, before a house door may replace it below.
  if (IsPorterScene(target) && facts.PorterHired()) {
    facts.ClearPorterState();
    if (qo_MsgSender != nullptr) qo_MsgSender->SendCancelPorter();
    PostTicker(GB("此地不能雇用脚夫 脚夫功能已被取消"));
  }
  // Replaced before the checks that follow, so they judge the room really entered.
  if (scene.InHouse != 0) target = HouseDoorTarget(target, ownScene);
  if ((Within(target, 21000, 21009) || Within(target, 22000, 22006) || Within(target, 23001, 24500)) &&
      facts.OwnInGroup()) {
    PostTicker(GB("组队中,无法进入玩家的家"));
    return false;
  }
  if (Within(target, 10600, 10609) || Within(target, 16001, 16100)) return false;
  // The refusal call stands last because it posts notices; it must run only when the port and ship
  // test has passed. The headquarters test below is ordered likewise.
  if (scene.SceneId == kPortScene && target == kShipScene && RefuseShipBoarding(facts)) return false;
  if ((target / 100 == 96 || target / 100 == 97) && RefuseHeadquarters(target, facts)) return false;
  ApplyTargetWeather(scene, target);
  // Only odd numbers in this range ask whether the house is built: 23015 does, 23016 does not.
  if (target % 2 == 1 && Within(target, 23000, 25000) && !facts.IsHouseBuilt(target)) return false;

  int32_t x = 0;
  int32_t y = 0;
  // The cell size follows the destination, not the scene being left, so the final target must be
  // known by now.
  EffectCellToPixels(target, effect.CellX, effect.CellY, x, y);
  if (scene.SceneChangePending != 0) return false;

  // A move inside the current scene is done at once and marks no pending change.
  if (ownScene == target) {
    if (!inTeam || leads) {
      if (qo_MsgSender != nullptr) {
        qo_MsgSender->SendMoveState(3);
        qo_MsgSender->SendPlacePosition(static_cast<uint16_t>(x), static_cast<uint16_t>(y), facing);
      }
      facts.PlaceOwnPerson(x, y, facing);
    }
    if (leads) facts.PlaceTeamMembers(x, y, facing);
    return false;
  }

  const std::string account = ShellServices != nullptr ? ShellServices->AccountName() : std::string();
  // Within a region the change goes straight to the server as a rechange message. Any other target
  // goes through the shell services, after the horse is dealt with; the team message's first
  // argument tells the two cases apart.
  if (Tqo_SceneCtrl::IsSameRegion(target, ownScene)) {
    MarkChangePending(scene, target, x, y, facing);
    WriteInfoLog(Format("Tqo_SceneCtrl.RunEffect(ChangeScene)! map=%d, account=%s", target, account.c_str()));
    if (qo_MsgSender != nullptr) {
      qo_MsgSender->SendSceneRechange(static_cast<uint16_t>(target), static_cast<uint16_t>(x),
                                      static_cast<uint16_t>(y), facing);
    }
    if (leads && ActorServices != nullptr)
      ActorServices->SendTeamSceneChange(true, static_cast<uint16_t>(target), x, y, facing);
    return false;
  }

  if (facts.SceneNeedsStabledHorse(target)) {
    // A rider's horse command goes out before the stable command; where no stable is needed, an
    // owned horse is remembered for the arrival instead.
    if (facts.OwnRidesHorse() && qo_MsgSender != nullptr) qo_MsgSender->SendHorseCmd(2);
    PostTicker(GB("马匹寄放至马厩"));
    if (qo_MsgSender != nullptr) qo_MsgSender->SendHorseCmd4();
  } else if (facts.OwnHasHorse()) {
    facts.RememberHorseForArrival();
  }
  MarkChangePending(scene, target, x, y, facing);
  if (ShellServices != nullptr) {
    ShellServices->RequestSceneChange(static_cast<uint16_t>(target), static_cast<uint16_t>(x),
                                      static_cast<uint16_t>(y), facing);
  }
  if (leads && ActorServices != nullptr)
    ActorServices->SendTeamSceneChange(false, static_cast<uint16_t>(target), x, y, facing);
  if (scene.SceneId == kPortScene && target == kShipScene && ActorServices != nullptr) {
    const int32_t own = ActorServices->OwnGuildNumber();
    // The test for 0 keeps a person without a guild from matching a headquarters that has no
    // owner.
    if (own != 0 && ActorServices->HeadquartersOwner(kSeaHeadquarters) == own && qo_MsgSender != nullptr) {
      qo_MsgSender->SendHallCmd(4, std::string());
    }
  }
  return false;
}
