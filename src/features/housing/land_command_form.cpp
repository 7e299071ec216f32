// The land and house command window Tmav_PickUpForm: its menus, their click rectangles and actions.
#include "features/housing/land_command_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "features/housing/home_handle.h"
#include "features/housing/house_dialogs.h"
#include "features/housing/house_plot_tables.h"
#include "features/kit/mall_widgets.h"
#include "features/organisations/mercenary_tables.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws a small menu chosen by the home handle's command mode and turns a click on one of its
// lines into a message or a further dialog. Lines builds the texts and click rectangles anew at
// each call, and painting, hover and clicks all go through it, so they agree on where a line is.
// MouseDown hands the line index to LineAction, which picks the handler for the mode. The handlers
// read their plot or piece from HomeHandle(), so the mode and that selection must be set before
// ShowLandCommandForm runs. Close empties the global pointer, and the next call makes a new
// window.
Tmav_PickUpForm* mav_PickUpForm = nullptr;

namespace {

constexpr int32_t kLandMenuTitleY = 20;
constexpr int32_t kLandMenuTitleHeight = 12;
constexpr int32_t kLandMenuLineHeight = 16;
constexpr int32_t kLandMenuClickLeft = 18;
constexpr int32_t kLandMenuClickBottom = 61;
constexpr int32_t kLandMenuByteWidth = 12;
constexpr uint8_t kLandMenuOwnPlots = 6;

// Where a mode draws its title and lines: title x and wrap width, line x, the top a line is drawn at and
// the top of its click rectangle, and the step between lines.
struct TLandMenuLayout {
  int32_t titleX;
  int32_t wrap;
  int32_t lineX;
  int32_t drawTop;
  int32_t clickTop;
  int32_t step;
};
// One row per mode, 0 to 5, so the order must follow the mode numbers. With the common click
// bottom of 61 a rectangle is 16 or 19 high (61 - 45 or 61 - 42), less than the smallest step of
// 23, so the rectangles of two lines never overlap.
constexpr TLandMenuLayout kLandMenuLayouts[] = {
    {33, 168, 18, 45, 45, 25}, {27, 216, 10, 42, 42, 25}, {21, 216, 10, 45, 45, 23},
    {21, 264, 10, 45, 45, 23}, {33, 264, 18, 45, 45, 25}, {33, 264, 18, 45, 42, 25},
};

// Indexed by mode like the layouts. In the line tables below, the number printed in a text is one
// more than the index its handler switches on: "3." is case 2. Reordering a table therefore means
// reordering its handler too.
constinit const TextTable<0, 6> kLandMenuTitles{"请选择授权方式",         "请选择取消授权方式",
                                                "请选择想放置的招牌",     "请选择家俱授权使用方式",
                                                "请点选欲缴纳房税之房子", "请点选要如何处理此空地"};
constinit const TextTable<0, 3> kGrantHouseLines{"1. 授权给组织所有人", "2. 输入被授权人姓名",
                                                 "3. 查看授权名单"};
constinit const TextTable<0, 4> kRevokeHouseLines{"1. 取消授权给组织所有人", "2. 输入取消被授权人姓名",
                                                  "3. 取消全部授权人(不含组织)", "4. 查看授权名单"};
// The index of a line is also the value stored as SignboardChoice, and the last one, 6, must stay
// equal to kNoSignboard in SignboardLine.
constinit const TextTable<0, 7> kSignboardLines{"1. 门派招牌",   "2. 武器店招牌", "3. 杂货店招牌",
                                                "4. 防具店招牌", "5. 木工所招牌", "6. 食堂招牌",
                                                "7. 不放置招牌"};
constinit const TextTable<0, 6> kFurnitureGrantLines{"1. 输入被授权人姓名",   "2. 输入取消被授权人姓名",
                                                     "3. 授权给组织所有人",   "4. 取消授权给组织所有人",
                                                     "5. 取消全部授权人使用", "6. 查看授权名单"};
constinit const TextTable<0, 4> kEmptyPlotLines{"1. 我要卖掉此空地给系统", "2. 我要在此空地建造房子",
                                                "3. 我要缴纳此空地税", "4. 我要卖掉此空地给他人"};

// Copies a fixed table into a vector, so that Lines can treat fixed texts and house addresses
// alike. The loop counts from 0, which fits the tables passed here because their First is 0.
template <int First, size_t Count>
std::vector<std::string> LandMenuTexts(const TextTable<First, Count>& table) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < Count; ++i) texts.push_back(table[i]);
  return texts;
}

const Tmav_homeHandle& LandMenuHome() {
  return HomeHandle();
}

// The clamp keeps the mode inside the six layouts and six titles: a command mode of 9 is handled
// as 5, the own empty plot, which is also the default branch of the switches.
uint8_t LandMenuMode() {
  return std::min<uint8_t>(HomeHandle().commandMode, Tmav_homeHandle::kOwnPlotMode);
}

Tqo_MsgSender* LandMenuSender() {
  return qo_MsgSender;
}

// The address of the table row of an own plot with a house; empty for a plot without one.
std::string LandMenuHouseAddress(const Rmav_EmptySpace& plot) {
  if (plot.style == 0) return {};
  // The address comes from the land table row and not from the own-plot record, which supplies
  // just the map and plot number for the lookup. A missing row also gives an empty text, and the
  // line is then not clickable.
  const Rmav_EmptySpace* row = LandPlotTable(PlaceIndexOf(plot.map, plot.plot));
  return row != nullptr ? row->address : std::string();
}

// A floor number of a house deed names this plot of this land map.
bool DeedNamesPlot(uint16_t floor, int32_t landMap, int32_t plot) {
  int32_t deedMap = 0;
  if (floor >= 23001 && floor <= 23999) deedMap = 21000 + (floor % 23000) / 100;
  if (floor >= 24001 && floor <= 24999) deedMap = 22000 + (floor % 24000) / 100;
  return deedMap != 0 && deedMap == landMap && (floor % 100 + 1) / 2 == plot;
}

// The 157 messages of the furniture permission menu: sub-code, the piece, and an optional last byte.
std::string FurnitureGrantBody(uint8_t subCode, uint8_t piece) {
  // The braces build the string from single characters, so a piece number of 0 stays in the body
  // as a byte instead of ending the text. Piece 5 with sub-code 9 gives the two bytes 9 and 5.
  return std::string{static_cast<char>(subCode), static_cast<char>(piece)};
}

// The initialiser does the registering when the program's static objects are set up; the bool just
// gives that call a place to run. A window made through this factory is not stored in
// mav_PickUpForm.
const bool kLandCommandRegistered =
    RegisterWindowFactory("Tmav_PickUpForm", []() -> Tqo_GrBasic* { return new Tmav_PickUpForm; });

}  // namespace

Tmav_PickUpForm::Tmav_PickUpForm() {
  // The background and the button position are fixed here once, while Lines and the title read the
  // mode at each call. The mode must therefore be set before the window is made.
  const uint8_t mode = HomeHandle().commandMode;
  const bool wide = mode == Tmav_homeHandle::kSignboardMode || mode == Tmav_homeHandle::kPermissionMode;
  SetUpPictureWindow(this, 300, 200, 254, 240, wide ? "add002" : "add003");
  SetBorder(8);
  const bool simplified = IsSimplifiedChinese(false);
  cancelButton = MakePictureButton(this, false, wide ? 90 : 80, wide ? 198 : 156, 48, 20,
                                   simplified ? "flw003s" : "flw003");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
}

Tmav_PickUpForm::~Tmav_PickUpForm() {
  // The comparison matters because Close may already have emptied the global and a newer window
  // may have taken it; clearing it regardless would lose that window.
  if (mav_PickUpForm == this) mav_PickUpForm = nullptr;
}

void Tmav_PickUpForm::ShowForm() {
  ShowOpenedWindow(this);
}

void Tmav_PickUpForm::Close() {
  // The voucher mode lasts for one opening of the menu. A handler that needs it has to read it
  // before calling Close, as HouseTaxLine does.
  HomeHandle().TaxVoucherMode = false;
  CloseOpenedWindow(this, mav_PickUpForm);
}

std::vector<Tmav_PickUpForm::TMenuLine> Tmav_PickUpForm::Lines() const {
  const uint8_t mode = LandMenuMode();
  const TLandMenuLayout& layout = kLandMenuLayouts[mode];
  std::vector<std::string> texts;
  switch (mode) {
    case Tmav_homeHandle::kGrantHouseMode:
      texts = LandMenuTexts(kGrantHouseLines);
      break;
    case Tmav_homeHandle::kRevokeHouseMode:
      texts = LandMenuTexts(kRevokeHouseLines);
      break;
    case Tmav_homeHandle::kSignboardMode:
      texts = LandMenuTexts(kSignboardLines);
      break;
    case Tmav_homeHandle::kPermissionMode:
      texts = LandMenuTexts(kFurnitureGrantLines);
      break;
    case Tmav_homeHandle::kOwnHousesMode: {
      const auto& plots = LandMenuHome().ownHouses;
      // Bounded by both the own-plot count and the six plots the menu can hold. A plot without a
      // house still adds its empty text, so that line i stays plot i for HouseTaxLine.
      for (size_t i = 0; i < std::min(ownPlotCount, kLandMenuOwnPlots); ++i)
        texts.push_back(LandMenuHouseAddress(plots[i]));
      break;
    }
    default:
      texts = LandMenuTexts(kEmptyPlotLines);
      break;
  }
  std::vector<TMenuLine> lines;
  for (size_t i = 0; i < texts.size(); ++i) {
    const int32_t shift = layout.step * static_cast<int32_t>(i);
    TMenuLine line;
    line.text = texts[i];
    line.x = left + layout.lineX;
    line.y = top + layout.drawTop + shift;
    line.click = TRect{left + kLandMenuClickLeft, top + layout.clickTop + shift,
                       left + kLandMenuByteWidth * static_cast<int32_t>(line.text.size()),
                       top + kLandMenuClickBottom + shift};
    lines.push_back(line);
  }
  return lines;
}

int32_t Tmav_PickUpForm::LineAt(int32_t x, int32_t y) const {
  const std::vector<TMenuLine> lines = Lines();
  int32_t found = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TRect& r = lines[i].click;
    if (!lines[i].text.empty() && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
      found = static_cast<int32_t>(i);
  }
  return found;
}

void Tmav_PickUpForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tmav_PickUpForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The background goes first, since it would cover the title and lines, and the children go last
  // so that the cancel button lies on top.
  Paint();
  const uint8_t mode = LandMenuMode();
  const TLandMenuLayout& layout = kLandMenuLayouts[mode];
  DrawSmallWidgetText(left + layout.titleX, top + kLandMenuTitleY, 1, kLineColour, 0, layout.wrap,
                      kLandMenuTitleHeight, kLandMenuTitles[mode]);
  // With no line under the mouse this is -1, which equals no index below, so all lines keep the
  // normal colour.
  const int32_t hovered = LineAt(manager.MouseX(), manager.MouseY());
  const std::vector<TMenuLine> lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    const uint16_t colour = static_cast<int32_t>(i) == hovered ? kHoverColour : kLineColour;
    DrawSmallWidgetText(lines[i].x, lines[i].y, 1, colour, 0, layout.wrap, kLandMenuLineHeight,
                        lines[i].text);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_PickUpForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // CheckDeedForPlot can set this flag but never clears it, so a deed found for one click would
  // otherwise still count for the next. A caller that goes straight to LineAction skips this
  // reset.
  deedHeld = false;
  LineAction(LineAt(x, y));
}

void Tmav_PickUpForm::LineAction(int32_t line) {
  switch (LandMenuMode()) {
    case Tmav_homeHandle::kGrantHouseMode:
      GrantHouseLine(line);
      break;
    case Tmav_homeHandle::kRevokeHouseMode:
      RevokeHouseLine(line);
      break;
    case Tmav_homeHandle::kSignboardMode:
      SignboardLine(line);
      break;
    case Tmav_homeHandle::kPermissionMode:
      FurnitureGrantLine(line);
      break;
    case Tmav_homeHandle::kOwnHousesMode:
      HouseTaxLine(line);
      break;
    default:
      EmptyPlotLine(line);
      break;
  }
}

// The lines that open a further dialog close the menu first: closing ends the window manager's
// modality, which the dialog then takes.

void Tmav_PickUpForm::GrantHouseLine(int32_t line) {
  Tqo_MsgSender* sender = LandMenuSender();
  switch (line) {
    case 0: {
      Close();
      // Odd scene numbers are ground floors and even ones upper floors, the same pairing
      // DeedNamesPlot relies on. Without a scene controller the floor counts as an upper one and
      // the grant is refused.
      const bool groundFloor = qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneId % 2 == 1;
      if (!groundFloor) {
        PostTicker(GB("2楼无法授权给组织"));
      } else if (qo_Role == nullptr || qo_Role->GetOrgId() == 0) {
        PostTicker(GB("你并无任何组织 无法使用此指令"));
      } else if (sender != nullptr) {
        sender->SendServiceCmd8_1();
      }
      break;
    }
    case 1:
      Close();
      ShowHouseInputForm(kInputName);
      break;
    case 2:
      if (sender != nullptr) sender->SendServiceCmd7();
      Close();
      break;
    default:
      break;
  }
}

void Tmav_PickUpForm::RevokeHouseLine(int32_t line) {
  Tqo_MsgSender* sender = LandMenuSender();
  switch (line) {
    case 0:
      Close();
      if (sender != nullptr) sender->SendServiceCmd8_2();
      break;
    case 1:
      Close();
      ShowHouseInputForm(kInputName);
      break;
    case 2:
      Close();
      if (sender != nullptr) sender->SendServiceCmd6();
      break;
    case 3:
      if (sender != nullptr) sender->SendServiceCmd7();
      Close();
      break;
    default:
      break;
  }
}

void Tmav_PickUpForm::SignboardLine(int32_t line) {
  constexpr int32_t kNoSignboard = 6;
  if (line < 0 || line > kNoSignboard) return;
  // Stored before the name dialog opens, because the dialog is given just its kind and not the
  // chosen signboard.
  HomeHandle().SignboardChoice = static_cast<uint8_t>(line);
  Close();
  if (line < kNoSignboard) {
    ShowHouseInputForm(kInputSignboardName);
  } else if (Tqo_MsgSender* sender = LandMenuSender()) {
    // Removing the signboard needs no name, so the message goes out at once with 0 and an empty
    // text.
    sender->SendServiceCmd9(0, {});
  }
}

void Tmav_PickUpForm::FurnitureGrantLine(int32_t line) {
  Tmav_homeHandle& home = HomeHandle();
  // Closing comes before the switch, so a click beside the lines (-1) also closes this menu. The
  // piece number is copied first, so the messages below use the value held at the click.
  const uint8_t piece = home.SelectedPieceNo;
  Close();
  Tqo_MsgSender* sender = LandMenuSender();
  switch (line) {
    case 0:
    case 1:
      // Both lines open the same name dialog; this value tells them apart, 1 for granting and 2
      // for revoking.
      home.GrantEditAction = static_cast<uint8_t>(line + 1);
      ShowHouseInputForm(kInputName);
      break;
    case 2:
      if (sender != nullptr) sender->SendHouseText157_2(FurnitureGrantBody(9, piece) + '\x01');
      break;
    case 3:
      if (sender != nullptr) sender->SendHouseText157_1(FurnitureGrantBody(9, piece) + '\x02');
      break;
    case 4:
      if (sender != nullptr) sender->SendHouseText157_6(FurnitureGrantBody(13, piece));
      break;
    case 5:
      if (sender != nullptr) sender->SendHouseText157_3(FurnitureGrantBody(10, piece));
      break;
    default:
      break;
  }
}

void Tmav_PickUpForm::HouseTaxLine(int32_t line) {
  // Keeps the index inside the six own houses and drops the -1 of a click beside the lines, which
  // leaves the menu open.
  if (line < 0 || line >= kLandMenuOwnPlots) return;
  Tmav_homeHandle& home = HomeHandle();
  const Rmav_EmptySpace plot = home.ownHouses[static_cast<size_t>(line)];
  const THouseStyle* style = HouseStyle(plot.style);
  const int64_t tax = style != nullptr ? int64_t{style->tax} : 0;
  const bool voucherMode = home.TaxVoucherMode;
  // Must run before the voucher branch below, which reads deedHeld. Outside the voucher mode the
  // deed plays no part.
  if (voucherMode && style != nullptr) CheckDeedForPlot(plot.map, plot.plot);
  const uint16_t groundFloor = plot.scenes[0];
  const int32_t voucher = FindBagSlotOfItem(kTaxVoucherItem);
  const int64_t money = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  Tqo_MsgSender* sender = LandMenuSender();
  // The plain payment is taken when no voucher is in the bag or the menu was not opened in voucher
  // mode; a voucher carried outside that mode is left untouched.
  if (voucher == -1 || !voucherMode) {
    if (money > tax) {
      if (sender != nullptr) sender->SendServiceCmd15(groundFloor, plot.style);
    } else {
      PostTicker(GB("你的金钱不足, 缴税失败"));
    }
  } else if (money >= kVoucherTaxes * tax) {
    if (!deedHeld) {
      PostTicker(GB("房贷尚未缴完前 不用缴税"));
    } else {
      // The voucher is used first and the tax message follows; the message itself carries the same
      // floor and style as a plain payment.
      if (qo_Role != nullptr) qo_Role->UseBagItem(3, voucher, 0);
      if (sender != nullptr) sender->SendServiceCmd15(groundFloor, plot.style);
    }
  } else {
    PostTicker(GB("你的金钱不足, 缴税失败"));
  }
  Close();
}

void Tmav_PickUpForm::EmptyPlotLine(int32_t line) {
  Tmav_homeHandle& home = HomeHandle();
  switch (line) {
    case 0:
      Close();
      // The answer arrives after this window has closed, so the callback captures nothing and goes
      // to a static method instead of holding a pointer to the form.
      if (qo_OKCancelForm != nullptr)
        qo_OKCancelForm->AskWithTag(0, GB("你确定要卖掉此空地吗?"),
                                    [](bool ok, int32_t) { SellLandAnswer(ok); });
      break;
    case 1:
      Close();
      home.OpenHouseStyleList();
      break;
    case 2: {
      Close();
      // The tax is looked up by the clicked place index, while the message names the plot by map
      // and number. Without a table row the tax counts as 0.
      const Rmav_EmptySpace* row = LandPlotTable(home.ClickedPlaceIndex);
      const int64_t tax = row != nullptr ? row->landTax : 0;
      const int64_t money = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
      if (money < tax) {
        PostTicker(GB("你的金钱不足, 缴税失败"));
      } else if (qo_MsgSender != nullptr) {
        qo_MsgSender->SendServiceCmd30(static_cast<uint16_t>(home.ClickedMapId),
                                       static_cast<uint8_t>(home.ClickedPlotNo));
      }
      break;
    }
    case 3:
      Close();
      ShowHouseInputForm(kInputBuyer);
      break;
    default:
      break;
  }
}

int32_t Tmav_PickUpForm::FindBagSlotOfItem(uint16_t item) {
  // The leading :: selects the free function; without it this method would call itself without
  // end.
  return ::FindBagSlotOfItem(item);
}

void Tmav_PickUpForm::CheckDeedForPlot(int32_t landMap, int32_t plot) {
  TActorServices* actors = ActorServices;
  if (actors == nullptr) return;
  const int32_t count = actors->BagSlotCount(kMainBag);
  for (int32_t i = 0; i < count; ++i) {
    const TBagSlotView slot = actors->BagSlotAt(kMainBag, i);
    // The loop goes through the whole bag, since several deeds may be carried and just one has to
    // name this plot.
    if (slot.item == kDeedItem && DeedNamesPlot(slot.secondValue, landMap, plot)) deedHeld = true;
  }
}

void Tmav_PickUpForm::SellLandAnswer(bool ok) {
  if (!ok || qo_MsgSender == nullptr) return;
  // The plot is read when the answer comes, not when the question is asked, so the clicked plot in
  // the home handle has to stay unchanged in between.
  const Tmav_homeHandle& home = HomeHandle();
  qo_MsgSender->SendServiceCmd25(static_cast<uint16_t>(home.ClickedMapId),
                                 static_cast<uint8_t>(home.ClickedPlotNo));
}

void ShowLandCommandForm() {
  if (qo_MenuHandler == nullptr) return;
  if (mav_PickUpForm == nullptr) mav_PickUpForm = new Tmav_PickUpForm;
  // An existing window is reused, and the check keeps it from being added to the manager twice.
  if (!qo_MenuHandler->IsRegistered(mav_PickUpForm)) qo_MenuHandler->AddWindow(mav_PickUpForm);
  mav_PickUpForm->ShowForm();
}
