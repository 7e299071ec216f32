// The general commands of the command menu: chat channels and name lists, pets, mercenaries, houses,
// porters and page boys, the game tables, the practice-skill choice, the inner-force ratio and bonds, and
// the service page. Each
// command is a row of the table at the end; the rows run after the common refusals.
#include <functional>

#include "common/format.h"
#include "hud/command_menu.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "services/growth_services.h"

namespace {

using TWindow = TCommandWorld::TWindow;

// Channel numbers of the chat line: 0..7 in the cycle, 8 the immortal channel.
constexpr int32_t kCycleChannels = 8;
// Channels 0, 1 and 2, which CycleChannel steps through on a limited second connection without
// asking for cycle flags.
constexpr int32_t kLobbyChannels = 3;
// Equal to kCycleChannels, so NextCycledChannel never returns it; the cases here select it only
// through ImmortalChannel.
constexpr int32_t kImmortalChannel = 8;
// Exclusive bound: character id 1099 may use the channel, 1100 may not.
constexpr uint32_t kImmortalMaxCharacterId = 1100;
// The server lists asked for by number (255 and the list).
constexpr int32_t kOnlineFriendsList = 101;
constexpr int32_t kDeathNoticeList = 100;
constexpr uint16_t kInvitationItem = 40386;
constexpr int32_t kPlayCardServerGroup = 4;
constexpr uint16_t kPlayCardSwitch = 0x08;
// The money limits here are compared with <=, so they are the largest sums still refused: 999 is
// too little for a page boy and 1000 is enough, just as an auction query needs 10000.
constexpr uint32_t kPageBoyMinMoney = 999;
constexpr uint32_t kAuctionQueryMinMoney = 9999;
constexpr int32_t kNoAuctionScene = 7110;

// Fetched anew by each command rather than kept, so a world put in place with SetCommandWorld
// counts from the next command on.
TCommandWorld& World() {
  return CommandWorld();
}

// Runs `build` at once on the sender, or drops the message silently when there is none. Callers
// get no sign of that, and flags they set afterwards change all the same.
void Send(const std::function<void(Tqo_MsgSender&)>& build) {
  if (qo_MsgSender != nullptr) build(*qo_MsgSender);
}

// True on the second connection until the server lifts its limits. Some cases test Redirected()
// alone and so stay closed there even with full access: channels 1001 and 1002, the points quiz,
// the coin exchange and the mall.
bool Limited(TCommandWorld& world) {
  return world.Redirected() && !world.FullAccess();
}

// --- Chat.

void SelectChannel(Tqo_CommandForm&, int32_t command) {
  TCommandWorld& world = World();
  // The table row 1000..1006 gives channels 0..6 here; channel 7 is reached only by cycling.
  const int32_t channel = command - 1000;
  if ((command == 1001 || command == 1002) && world.Redirected()) return;
  // On a limited connection 1005 becomes panel channel 2 instead of 5, and the return skips the
  // ship and stock tests below.
  if (command == 1005 && Limited(world)) {
    world.SelectPanelChannel(2);
    return;
  }
  // The first test that holds takes the channel: ship control, then shipyard stock, then the
  // control panel. With none of them showing, the command does nothing.
  if (world.ShipControlShown()) {
    world.SelectShipChannel(channel);
  } else if (world.ShipyardStockOpen()) {
    world.SelectStockChannel(channel);
  } else if (world.ControlPanelVisible()) {
    world.SelectPanelChannel(channel);
  }
}

void OpenNameList(Tqo_CommandForm&, int32_t command) {
  World().OpenWindow(TWindow::NameList, command == 1007 ? 1 : 2);
}

void OnlineFriends(Tqo_CommandForm&, int32_t) {
  World().OpenWindow(TWindow::ServerChoiceList, kOnlineFriendsList);
}

// The next channel whose cycle flag is set after `current` (a current of 7 or more starts at 0), or
// `current` when none is set. At most eight steps: a current value outside the cycle never comes round.
int32_t NextCycledChannel(TCommandWorld& world, int32_t current) {
  // The loop steps before it looks, so -1 makes 0 the first channel examined. From 3 the order is
  // 4, 5, 6, 7, 0, 1, 2; from 7, or from the immortal channel 8, it is 0, 1, 2 and so on.
  int32_t channel = current >= kCycleChannels - 1 ? -1 : current;
  for (int32_t step = 0; step < kCycleChannels; ++step) {
    channel = channel >= kCycleChannels - 1 ? 0 : channel + 1;
    // Compared before the flag is read, so the current channel's own flag plays no part: back at
    // the start means no other channel is set.
    if (channel == current) return current;
    if (world.ChannelCycleFlag(channel)) return channel;
  }
  // Reached when `current` is outside 0..7 and no flag is set: from 8 the eight steps visit 0..7
  // and never meet 8 again.
  return current;
}

void CycleChannel(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (Limited(world)) {
    // The limited cycle always acts on the panel, even with the ship control shown. It runs 0, 1,
    // 2, 0, and a panel channel above 2 also goes to 0.
    const int32_t next = world.PanelChannel() + 1;
    world.SetPanelChannel(next >= kLobbyChannels ? 0 : next);
    return;
  }
  if (world.ShipControlShown()) {
    const int32_t current = world.ShipChannel();
    const int32_t next = NextCycledChannel(world, current);
    // An unchanged result means no other channel is in the cycle, so the setter is not called for
    // nothing.
    if (next != current) world.SetShipChannel(next);
  } else if (world.ControlPanelVisible()) {
    const int32_t current = world.PanelChannel();
    const int32_t next = NextCycledChannel(world, current);
    if (next != current) world.SetPanelChannel(next);
  }
}

void ChannelCycleWindow(Tqo_CommandForm&, int32_t) {
  World().OpenWindow(TWindow::ChannelCycle, 0);
}

void ImmortalChannel(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (world.OwnCharacterId() >= kImmortalMaxCharacterId) return;
  if (world.ShipControlShown()) {
    world.SelectShipChannel(kImmortalChannel);
  } else if (world.ControlPanelVisible()) {
    world.SelectPanelChannel(kImmortalChannel);
  }
}

// --- Actions.

void TeamRecreation(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // A reserved own id ends the command without a notice, before the checks that would show one.
  if (OwnIdReserved()) return;
  if (!world.LeadsTeamWithMembers()) {
    world.Notice(GB("非队长或无队员"));
  } else if (world.BattleRunning() || world.OwnHidden()) {
    world.Notice(GB("目前无法进行康乐活动"));
  } else {
    Send([](Tqo_MsgSender& sender) { sender.SendDiceTableCmd(2); });
  }
}

// The pet follows and is at home; otherwise its notice is shown.
bool PetAtHand(TCommandWorld& world) {
  // Following is tested before being away, so at most one notice appears. The caller only has to
  // stop on false, since the reason has already been shown.
  if (!world.PetFollowing()) {
    world.Notice(GB("目前无Q宝跟随,无法使用此指令"));
    return false;
  }
  if (world.PetAway()) {
    world.Notice(GB("Q宝外出或修行去,无法使用此指令"));
    return false;
  }
  return true;
}

void PetState(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // The order matters: with a reserved id the || stops before PetAtHand, which would otherwise
  // show its notice.
  if (OwnIdReserved() || !PetAtHand(world)) return;
  Send([](Tqo_MsgSender& sender) { sender.SendQPetInfoRequest(); });
  world.OpenWindow(TWindow::PetWindow, 0);
}

void PetTrade(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (OwnIdReserved()) return;
  if (world.InContest()) {
    world.Notice(GB("比赛中无法使用本指令"));
    return;
  }
  // Tested before PetAtHand, so a pet that carries goods and is also away gives the goods notice.
  if (world.PetCarriesGoods()) {
    world.Notice(GB("目前Q宝还有金钱或物品,无法进行Q宝交易"));
    return;
  }
  if (!PetAtHand(world)) return;
  if (!world.PetTradeSwitch()) {
    world.Notice(GB("请先打开Q宝交易开关"));
    return;
  }
  // Nothing is sent here; the trade goes on from the click on a target.
  world.ArmPetTrade();
}

void MercenaryState(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (OwnIdReserved()) return;
  if (!world.HasMercenary()) {
    world.Notice(GB("目前无佣兵跟随,无法使用此指令"));
    return;
  }
  world.OpenWindow(TWindow::MercenaryWindow, 0);
  Send([](Tqo_MsgSender& sender) { sender.SendMercenaryInfoRequest(); });
}

void HouseState(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // There is no default branch: a value added to THouseAccess needs its own case, or the command
  // ends without a window or notice.
  switch (world.HouseAccess()) {
    case TCommandWorld::THouseAccess::Allowed:
      world.OpenWindow(TWindow::HouseAttributes, 0);
      break;
    case TCommandWorld::THouseAccess::NotTenant:
      world.Notice(GB("此屋已出租...你不是租贷人 无法使用此指令"));
      break;
    case TCommandWorld::THouseAccess::NotOwner:
      world.Notice(GB("你不是屋主 无法使用此指令"));
      break;
    case TCommandWorld::THouseAccess::NotHome:
      world.Notice(GB("目前你不在家里面或没有任何房子 无法使用此指令"));
      break;
  }
}

void PayHouseTax(Tqo_CommandForm&, int32_t) {
  Send([](Tqo_MsgSender& sender) { sender.SendHomeCmd24(); });
  World().SetHouseTaxRequested();
}

void GameTables(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (OwnIdReserved()) return;
  if (world.InTeam()) {
    world.Notice(GB("组队中 无法进入小游戏"));
    return;
  }
  if (world.AboardShip() || world.ConveyanceNumber() != 0) {
    world.Notice(GB("目前状态无法使用"));
    return;
  }
  // Comes after every refusal, so a refused command leaves the pointer as it was.
  world.SuspendPointerForCasino();
  world.OpenWindow(TWindow::CasinoMenu, 1);
}

void RefusedSenders(Tqo_CommandForm&, int32_t) {
  Send([](Tqo_MsgSender& sender) { sender.SendUtilityCmd(3, std::string()); });
}

// Scenes where no porter can be called.
constexpr TCommandRange kNoPorterScenes[] = {
    {2885, 2885},   {9116, 9124},   {9134, 9134},   {9140, 9141},   {9801, 9825},
    {10100, 10109}, {10200, 10201}, {10300, 10311}, {10400, 10404},
};

void HirePorter(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // One command serves two services. A merchant rank gets the servant, kept as a flag and settled
  // at once; everyone else goes on to the porter checks and the choice window.
  if (IsMerchantRank(world.SecondRankByte())) {
    if (world.ServantFlag()) {
      world.Notice(GB("已经有雇用仆人了"));
      return;
    }
    Send([](Tqo_MsgSender& sender) { sender.SendServiceCmd52(); });
    // Set right after sending, without waiting for an answer, so a second press meets the notice
    // above instead of sending again.
    world.SetServantFlag(true);
    world.Notice(GB("已经成功雇用仆人了"));
    return;
  }
  if (world.PorterJobRunning()) {
    world.Notice(GB("脚夫雇用中..."));
  } else if (CommandInRanges(world.SceneNumber(), kNoPorterScenes)) {
    world.Notice(GB("此处不可使用脚夫指令"));
  } else if (world.SceneMode() == 2 || world.InTeam() || world.AboardShip() ||
             world.ConveyanceNumber() != 0 || world.Riding()) {
    world.Notice(GB("目前状态无法使用"));
  } else {
    world.OpenWindow(TWindow::PorterChoice, 0);
    Send([](Tqo_MsgSender& sender) { sender.SendServiceCmd37(); });
  }
}

void CancelPorter(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // Must be the same rank test as in HirePorter, so that a merchant clears the servant flag set
  // there and others end the porter job. With nothing hired, both branches return silently.
  if (IsMerchantRank(world.SecondRankByte())) {
    if (!world.ServantFlag()) return;
    world.Notice(GB("脚夫功能已取消"));
    world.SetServantFlag(false);
    Send([](Tqo_MsgSender& sender) { sender.SendServiceCmd53(); });
    return;
  }
  if (!world.PorterJobRunning()) return;
  world.CancelPorterJob();
  // The dismissal with this command's own notice (the builder's notice belongs to the servant).
  Send([](Tqo_MsgSender& sender) { sender.SendPrebuilt(PorterDismissal()); });
  world.Notice(GB("成功取消雇用脚夫"));
}

void InlayChoice(Tqo_CommandForm&, int32_t) {
  World().OpenWindow(TWindow::InlayChoice, 0);
}

void HirePageBoy(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // Tested before the flag, so someone with 999 or less gets the money notice even when a page boy
  // is already hired. The money itself is not lowered here.
  if (world.Money() <= kPageBoyMinMoney) {
    world.Notice(GB("金钱不足 无法雇用书僮"));
    return;
  }
  if (world.PageBoyFlag()) {
    world.Notice(GB("已经有雇用书僮了"));
    return;
  }
  Send([](Tqo_MsgSender& sender) { sender.SendServiceCmd55(1); });
  world.SetPageBoyFlag(true);
}

void DismissPageBoy(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (!world.PageBoyFlag()) return;
  Send([](Tqo_MsgSender& sender) { sender.SendServiceCmd55(2); });
  world.SetPageBoyFlag(false);
}

// --- Inner force and bonds.

void InnerForceRatio(Tqo_CommandForm&, int32_t) {
  if (OwnIdReserved()) return;
  World().OpenWindow(TWindow::InnerForceRatio, 0);
}

void CancelBond(Tqo_CommandForm&, int32_t) {
  // Only OK sends the request. The answer captures nothing, so it can run after this function has
  // returned, and Send looks the sender up at that moment.
  World().AskOkCancel(GB("您确定要取消合体对象"), 0, [](bool ok) {
    if (ok) Send([](Tqo_MsgSender& sender) { sender.SendMergeCmd(4); });
  });
}

void NurtureBond(Tqo_CommandForm&, int32_t) {
  if (OwnIdReserved()) return;
  Send([](Tqo_MsgSender& sender) { sender.SendMergeCmd(3); });
}

// Command 4023 has its own button, picture and hint and does nothing.
void Nothing(Tqo_CommandForm&, int32_t) {}

// --- Services.

void Auction(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (world.InContest()) {
    world.Notice(GB("比赛中无法使用本指令"));
  } else if (world.SceneNumber() == kNoAuctionScene) {
    world.Notice(GB("此地无法拍卖"));
  } else if (world.AtSea()) {
    world.Notice(GB("出海无法使用此指令"));
  } else {
    world.OpenWindow(TWindow::AuctionHandle, 0);
  }
}

// A command that only opens its window.
template <TWindow window, int32_t argument = 0>
void Open(Tqo_CommandForm&, int32_t) {
  // Window and argument are template parameters, so each instance is a plain function that fits
  // TCommandRun and a table row needs no function of its own: the row 8016 opens ServerChoiceList
  // with list 100.
  World().OpenWindow(window, argument);
}

void Recharge(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // Only server group 4 depends on the payment switches. There a value of 0x0C has the bit 0x08
  // and opens the card window, while 0x07 lacks it and gives the notice.
  if (world.ServerGroup() != kPlayCardServerGroup) {
    world.OpenWindow(TWindow::RechargeChoice, 0);
  } else if ((world.PaymentSwitches() & kPlayCardSwitch) != 0) {
    world.OpenWindow(TWindow::PlayCard, 0);
  } else {
    world.Notice(GB("充值功能暂时未开放"));
  }
}

void RemainingPoints(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  world.ChatLine(GB("系统讯息: 剩下点数:") + Format("%u", world.GamePoints()) + GB("    可玩期限：永久免费"),
                 12, -1, true);
}

void SendInvitation(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (world.HoldsItem(kInvitationItem)) {
    world.OpenWindow(TWindow::Invitation, 0);
  } else {
    world.Notice(GB("身上没有喜帖"));
  }
}

void AuctionQuery(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (world.Money() <= kAuctionQueryMinMoney) {
    world.Notice(GB("钱不够"));
    return;
  }
  world.OpenWindow(TWindow::AuctionQuery, 0);
}

void CustomerMail(Tqo_CommandForm& form, int32_t) {
  // The one case in this table that changes the form; the flag is set before the window opens, so
  // it already holds while the window is being made.
  form.customerMailFlag = 1;
  World().OpenWindow(TWindow::CustomerMail, 0);
}

void PointsQuiz(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // A press while the quiz window exists is ignored, so no second one is opened.
  if (world.WindowExists(TWindow::PointsQuiz) || world.Redirected()) return;
  world.OpenWindow(TWindow::PointsQuiz, 0);
}

// The coin exchange and the mall: the window when its data has arrived, else the request for it.
void CoinExchange(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (world.Redirected()) return;
  if (world.ExchangeCatalogueArrived()) {
    world.OpenWindow(TWindow::CoinExchange, 0);
  } else {
    // This press only queues the request and opens nothing; a press after the catalogue has
    // arrived takes the branch above. Mall works the same way.
    world.QueueMessage(ExchangeCatalogueRequest());
  }
}

void Mall(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  if (world.Redirected()) return;
  if (world.MallDataArrived()) {
    world.OpenWindow(TWindow::Mall, 0);
  } else {
    world.QueueMessage(MallDataRequest());
  }
}

void SwitchLanguage(Tqo_CommandForm&, int32_t) {
  TCommandWorld& world = World();
  // Value 1 switches to 0, and any other value switches to 1.
  if (world.LanguageValue() == 1) {
    world.ChatLine(GB("系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！"), 12, -1, true);
    world.SetLanguage(0);
  } else {
    world.ChatLine(GB("系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！"), 12, -1, true);
    world.SetLanguage(1);
  }
}

// Commands 2028..2032: the practice-skill choice of sword casting, tailoring, craftsman, weaving and
// smithing.
void PracticeSkillChoice(Tqo_CommandForm&, int32_t command) {
  // Indexed by the command's distance from 2028: 2028 gives 8, 2030 gives 2, 2032 gives 7. The
  // table row 2028..2032 keeps the index within 0..4, so the row and this array must grow
  // together.
  static constexpr uint8_t kKinds[] = {8, 4, 2, 3, 7};
  if (GrowthServices != nullptr) GrowthServices->OpenPracticeChoice(kKinds[command - 2028]);
}

// Both ends of a row are inclusive, and the function receives the command itself. SelectChannel,
// OpenNameList and PracticeSkillChoice work out their values from that number, so changing their
// ranges means changing them too.
constexpr TCommandCase kGeneralCases[] = {
    {1000, 1006, SelectChannel},
    {1007, 1008, OpenNameList},
    {1009, 1009, OnlineFriends},
    {1010, 1010, CycleChannel},
    {1011, 1011, ChannelCycleWindow},
    {1012, 1012, ImmortalChannel},
    {2016, 2016, TeamRecreation},
    {2017, 2017, PetState},
    {2018, 2018, PetTrade},
    {2019, 2019, MercenaryState},
    {2022, 2022, HouseState},
    {2023, 2023, PayHouseTax},
    {2024, 2024, GameTables},
    {2025, 2025, RefusedSenders},
    {2028, 2032, PracticeSkillChoice},
    {2033, 2033, HirePorter},
    {2034, 2034, CancelPorter},
    {2035, 2035, InlayChoice},
    {2036, 2036, HirePageBoy},
    {2037, 2037, DismissPageBoy},
    {3002, 3002, InnerForceRatio},
    {3005, 3005, CancelBond},
    {3006, 3006, NurtureBond},
    {4023, 4023, Nothing},
    {8002, 8002, Auction},
    {8003, 8003, Open<TWindow::DeleteRole, 1>},
    {8006, 8006, Open<TWindow::NewcomerGuide>},
    {8008, 8008, Recharge},
    {8011, 8011, RemainingPoints},
    {8014, 8014, SendInvitation},
    {8016, 8016, Open<TWindow::ServerChoiceList, kDeathNoticeList>},
    {8017, 8017, AuctionQuery},
    {8019, 8019, CustomerMail},
    {8020, 8020, Open<TWindow::BackgroundMusic>},
    {8021, 8021, PointsQuiz},
    {8022, 8022, CoinExchange},
    {8023, 8023, Mall},
    {8029, 8029, Open<TWindow::RecipeExchange>},
    {8030, 8030, Open<TWindow::DailyLogin>},
    {8032, 8032, Open<TWindow::TipList>},
    {8033, 8033, SwitchLanguage},
    {8034, 8034, Open<TWindow::AirLightList>},
    {8035, 8035, Open<TWindow::TimedRewardBag>},
    {8036, 8036, Open<TWindow::AutomationPanel>},
    {8037, 8037, Open<TWindow::EffectList>},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const TCommandCase> GeneralCommandCases() {
  return kGeneralCases;
}
