// The offer answer window Tmav_TradeAnsForm: a rent or a plot sale offered by another player.
#include "features/housing/house_offer_form.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_plot_tables.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows a rent or plot sale offer, takes the player's answer and sends it to the server.
// ShowHouseTradeOffer makes the single window when there is none and hands the offer to OpenOffer,
// which stores the values that Texts draws and SendAnswer sends back. The kind of offer is not
// stored in the window: it is read from the home handle each time, so offerKind must be set before
// the offer is shown and must not change until the answer is out.
Tmav_TradeAnsForm* mav_TradeAnsForm = nullptr;

namespace {

constexpr uint8_t kRentOffer = 0;
constexpr int32_t kOfferLineHeight = 12;
constexpr int32_t kOfferWrap = 180;

const bool kTradeAnswerRegistered =
    RegisterWindowFactory("Tmav_TradeAnsForm", []() -> Tqo_GrBasic* { return new Tmav_TradeAnsForm; });

bool OfferIsRent() {
  return HomeHandle().offerKind == kRentOffer;
}

std::string OfferPlotAddress(int32_t landMap, int32_t plot) {
  // The range is checked before the cast to 16 bits: 70000 would otherwise wrap to 4464 and find
  // the plot of another map. A plot without a table row gives an empty address as well.
  if (landMap < 0 || landMap > UINT16_MAX) return {};
  const Rmav_EmptySpace* row = LandPlotTable(PlaceIndexOf(static_cast<uint16_t>(landMap), plot));
  return row != nullptr ? row->address : std::string();
}

}  // namespace

Tmav_TradeAnsForm::Tmav_TradeAnsForm() {
  SetUpPictureWindow(this, 300, 200, 194, 133, "add001");
  SetBorder(8);
  const bool simplified = IsSimplifiedChinese(false);
  acceptButton = MakePictureButton(this, false, 24, 150, 48, 20, simplified ? "flw002s" : "flw002");
  // The handlers capture a plain this, so the buttons must not be pressed once the window is gone.
  acceptButton->onPress = [this](TObject*, TShiftState, int32_t) { Accept(); };
  refuseButton = MakePictureButton(this, false, 106, 150, 48, 20, simplified ? "flw003s" : "flw003");
  refuseButton->onPress = [this](TObject*, TShiftState, int32_t) { Refuse(); };
}

Tmav_TradeAnsForm::~Tmav_TradeAnsForm() {
  // The window factory can make further instances, so the global is cleared only by the window it
  // points to.
  if (mav_TradeAnsForm == this) mav_TradeAnsForm = nullptr;
}

void Tmav_TradeAnsForm::OpenOffer(int32_t map, int32_t newOffererId, uint8_t newPlot, int32_t newPrice) {
  Tmav_homeHandle& home = HomeHandle();
  if (OfferIsRent()) {
    // A rent names a floor, not a plot, so the house is located first and the address is then
    // looked up from the handle's currentMap and currentPlot.
    home.LocateHouseMap(map);
    address = OfferPlotAddress(home.currentMap, home.currentPlot);
  } else {
    address = OfferPlotAddress(map, newPlot);
    plot = newPlot;
  }
  // Maps above 32767 turn negative here and are restored by the cast in SendAnswer: 40000 is kept
  // as -25536 and sent as 40000.
  offerMap = static_cast<int16_t>(map);
  offererId = newOffererId;
  bool known = false;
  const std::string name = PlayerNameOf(newOffererId, &known);
  if (known) offererName = name;
  price = newPrice;
  ShowOpenedWindow(this);
}

void Tmav_TradeAnsForm::Close() {
  CloseOpenedWindow(this, mav_TradeAnsForm);
}

void Tmav_TradeAnsForm::SendAnswer(uint8_t answer) {
  // Without a sender the answer is dropped silently.
  if (qo_MsgSender == nullptr) return;
  if (OfferIsRent()) {
    qo_MsgSender->SendServiceCmd12(static_cast<uint16_t>(offerMap), static_cast<uint32_t>(offererId),
                                   static_cast<uint32_t>(price), answer);
  } else {
    qo_MsgSender->SendServiceCmd27(static_cast<uint16_t>(offerMap), plot, static_cast<uint32_t>(offererId),
                                   static_cast<uint32_t>(price), answer);
  }
}

void Tmav_TradeAnsForm::Refuse() {
  SendAnswer(kRefuse);
  Close();
}

void Tmav_TradeAnsForm::Accept() {
  Close();
  SendAnswer(kAccept);
  // A price the money does not cover (or a negative one) changes nothing here: the server's answers set
  // the money.
  if (qo_Role == nullptr || price < 0 || static_cast<uint32_t>(price) > qo_Role->Money) return;
  // The check above keeps the price within 0 and Money, so the unsigned subtraction cannot wrap:
  // 800 less 500 leaves 300.
  qo_Role->Money -= static_cast<uint32_t>(price);
  if (!OfferIsRent()) return;
  const auto floor = static_cast<uint16_t>(offerMap);
  for (Rmav_EmptySpace& house : HomeHandle().houses) {
    // The offer may name either of a house's two scenes, so a record is passed over only when
    // neither matches.
    if (house.scenes[0] != floor && house.scenes[1] != floor) continue;
    house.tenant = static_cast<uint32_t>(Tmav_homeHandle::OwnId());
    house.loanLeft = 0;
  }
}

std::vector<Tmav_TradeAnsForm::TOfferText> Tmav_TradeAnsForm::Texts() const {
  const std::string priceText = Format("%d", price) + GB(" 两");
  std::vector<TOfferText> texts = {
      {{22, 18, GB("~房屋租卖确定表格~")}}, {{15, 39, GB("房主")}}, {{85, 39, offererName}}};
  // The address is listed for a rent only; a plot sale shows just the price.
  if (OfferIsRent()) {
    texts.push_back({{15, 64, GB("地址")}});
    texts.push_back({{20, 85, address}, kAddressColour});
    texts.push_back({{15, 108, GB("租卖价钱")}});
    texts.push_back({{85, 108, priceText}});
    texts.push_back({{33, 136, GB("欲租贷请点选确定")}});
  } else {
    texts.push_back({{15, 64, GB("租卖价钱")}});
    texts.push_back({{85, 85, priceText}});
    texts.push_back({{28, 136, GB("欲买此地请点选确定")}});
  }
  return texts;
}

void Tmav_TradeAnsForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (const TOfferText& line : Texts()) {
    DrawSmallWidgetText(left + line.text.x, top + line.text.y, 1, line.colour, 0, kOfferWrap,
                        kOfferLineHeight, line.text.text);
  }
}

void Tmav_TradeAnsForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The battle check comes before any drawing, and the return keeps a closed window from being
  // painted or claiming its area.
  if (BattleServices != nullptr && BattleServices->InBattle()) {
    Close();
    return;
  }
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void ShowHouseTradeOffer(int32_t map, int32_t offererId, int32_t price, uint8_t plot) {
  if (qo_MenuHandler == nullptr) return;
  // A second offer reuses the open window and overwrites the first one's values.
  if (mav_TradeAnsForm == nullptr) {
    mav_TradeAnsForm = new Tmav_TradeAnsForm;
    qo_MenuHandler->AddWindow(mav_TradeAnsForm);
  }
  mav_TradeAnsForm->OpenOffer(map, offererId, plot, price);
}
