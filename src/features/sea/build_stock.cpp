// The shipyard stock window: its buttons over the layout editor, the bench time bars, the hover texts and
// the talk line that chats through the hidden control panel.
#include "features/sea/build_stock.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "features/kit/harbour_tables.h"
#include "features/sea/build_ship.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_channel.h"
#include "features/sea/sea_talk_line.h"
#include "hud/chat_windows.h"
#include "hud/control_form.h"
#include "link/msg_sender.h"
#include "media/text_renderer.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/list_boxes.h"
#include "ui/picture_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Connects the yard's buttons, mouse and frame drawing to the layout editor behind Dox_BuildShip.
// The scroll and browse handlers change the editor's row starts and shown positions, then have it
// reload the pictures concerned; shownNumber keeps this window's copy of the selected cell's
// position. Each frame enters through PaintAndHitTest, which runs Paint and with it the bench time
// bars, then adds the selection, the child controls, the hover texts and the drag picture, so
// later steps lie over earlier ones. A bar that has run out leads to a ship command or to a plain
// clean-up, depending on who is looking. Editor, message sender and window manager may each be
// absent, so they are tested before use.
TDox_BuildStock* Dox_BuildStock = nullptr;

namespace {

constexpr int32_t kStockLeft = 0;
constexpr int32_t kStockTop = 480;
// The colours are 16-bit with five bits of red, six of green and five of blue, so 31 is full blue
// and 0xFFE0 is full red plus full green.
constexpr uint16_t kTooltipColour = 31;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kHintShade = 0x0841;
constexpr uint16_t kWorkerColour = 0x0540;
constexpr TRect kBarPicture{0, 0, 48, 6};

// The constant exists for its initialiser, which registers the factory during static
// initialisation. A window made this way is not stored in Dox_BuildStock; only OpenBuildStock does
// that.
const bool kBuildStockRegistered =
    RegisterWindowFactory("TDox_BuildStock", []() -> Tqo_GrBasic* { return new TDox_BuildStock; });

// Text on the back surface in screen coordinates, its colours given as the pair of the yard's texts:
// the background first (0 for none, else every glyph cell is filled with it), then the text's colour.
void StockText(int32_t x, int32_t y, uint16_t backColour, uint16_t textColour, int32_t wrapWidth,
               int32_t lineHeight, const std::string& text) {
  // SeaText takes the text colour before the background, the reverse of this function's order, so
  // the two are swapped here and callers must keep to the background-first order.
  SeaText(x, y, textColour, backColour, wrapWidth, lineHeight, text);
}

// Counts 8 pixels per byte, not per character: a two-byte Chinese character gives 16, so a name of
// three such characters is 48 pixels wide.
int32_t TextWidth(const std::string& text) {
  return 8 * static_cast<int32_t>(text.size());
}

// The own person works at the bench (its worker name is the own name).
bool IsOwnBench(const PartRecord& bench) {
  // The test for an empty worker name keeps an unoccupied bench from matching an own name that is
  // itself empty.
  return qo_Role != nullptr && !bench.workerName.empty() && qo_Role->GetOwnName() == bench.workerName;
}

// Does nothing for a missing button or one already in the wanted state, so the handlers can call
// it on every click without checking first.
void ShowButton(Tqo_Button* button, bool shown) {
  if (button != nullptr && button->visible != shown) button->SetVisible(shown);
}

// The range or defence line of a gun or armour part; empty for other parts.
std::string RangeLine(uint16_t partId) {
  if (partId == 20) return GB("射程：长程");
  if (partId == 21 || partId == 22) return GB("射程：中程");
  if (partId == 23 || partId == 24) return GB("射程：短程");
  // Armour ids map onto the supply names by subtracting 37: part 40 uses entry 3, part 42 entry 5
  // and part 44 entry 7. Part 45 names the two ends of that run, entries 3 and 7, together.
  if (partId >= 40 && partId <= 44) return GB("防御：") + SupplyItemNames[partId - 37];
  if (partId == 45) return GB("防御：") + SupplyItemNames[3] + "," + SupplyItemNames[7];
  return {};
}

}  // namespace

TDox_BuildStock& OpenBuildStock() {
  if (Dox_BuildStock == nullptr) {
    Dox_BuildStock = new TDox_BuildStock;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_BuildStock);
  }
  // Runs for an existing window too, so a second call brings back a hidden window instead of
  // making another.
  Dox_BuildStock->SetVisible(true);
  return *Dox_BuildStock;
}

void CloseBuildStock() {
  if (Dox_BuildStock != nullptr) Dox_BuildStock->Close();
}

TDox_BuildStock::TDox_BuildStock() {
  SetBounds(kStockLeft, kStockTop, 800, 120);
  SetBorder(0);
  doneButton = MakePictureButton(this, false, 3, 8, 55, 26, "seaf21");
  doneButton->onPress = [this](TObject*, TShiftState, int32_t) { FinishClick(); };
  talkLine = MakeSeaTalkLine(this, 246, 12, kTalkLineBytes);
  talkBackdrop = FindInterfacePictureId("seaf33");
  discardPicture = FindInterfacePictureId("seaf31");
  hoverPicture = FindInterfacePictureId("seaf22");
  selectPicture = FindInterfacePictureId("seaf23");
  channelArrow = MakePictureButton(this, false, 153, 12, 20, 20, "btn001");
  channelArrow->onPress = [this](TObject*, TShiftState, int32_t) { OpenChannelList(); };
  channelButton = new TDox_DlgButton(this);
  channelButton->SetBounds(173, 13, 76, 20);
  channelButton->TakePanelChannel();
  // The talk line must have been made by now, since the button keeps the pointer it is given here.
  channelButton->talkLine = talkLine;
  // Makes a picture button and binds its press to a member function, so each arrow below needs
  // only its place, picture and handler. The lambda captures this, so a button must not be pressed
  // after the window is gone.
  const auto button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                             void (TDox_BuildStock::*action)()) {
    Tqo_Button* made = MakePictureButton(this, false, x, y, w, h, picture);
    made->onPress = [this, action](TObject*, TShiftState, int32_t) { (this->*action)(); };
    return made;
  };
  stockLeft = button(23, 74, 28, 28, "seaf29", &TDox_BuildStock::GroupsLeft);
  stockRight = button(658, 74, 28, 28, "seaf30", &TDox_BuildStock::GroupsRight);
  middleLeft = button(136, -88, 16, 16, "seaf27", &TDox_BuildStock::MiddleRowLeft);
  middleRight = button(552, -88, 16, 16, "seaf28", &TDox_BuildStock::MiddleRowRight);
  lowerLeft = button(166, -32, 16, 16, "seaf27", &TDox_BuildStock::LowerRowLeft);
  lowerRight = button(509, -32, 16, 16, "seaf28", &TDox_BuildStock::LowerRowRight);
  upButton = button(62, 72, 10, 11, "seaf25", &TDox_BuildStock::PreviousItem);
  downButton = button(62, 89, 10, 11, "seaf26", &TDox_BuildStock::NextItem);
  // The up and down buttons are left out of this list; ShowBrowseButtons shows them, and
  // PreviousItem and NextItem each bring back the opposite one.
  for (Tqo_GrBasic* child :
       {static_cast<Tqo_GrBasic*>(doneButton), static_cast<Tqo_GrBasic*>(talkLine),
        static_cast<Tqo_GrBasic*>(channelArrow), static_cast<Tqo_GrBasic*>(channelButton),
        static_cast<Tqo_GrBasic*>(stockLeft), static_cast<Tqo_GrBasic*>(stockRight),
        static_cast<Tqo_GrBasic*>(middleLeft), static_cast<Tqo_GrBasic*>(middleRight),
        static_cast<Tqo_GrBasic*>(lowerLeft), static_cast<Tqo_GrBasic*>(lowerRight)}) {
    child->SetVisible(true);
  }
  // Entry 0 is an empty filler so that bench numbers 1 to 4 index the array directly. The
  // rectangles are screen coordinates, at the right edge of the 800-pixel width and mostly above
  // this window.
  barRects = {TRect{}, TRect{732, 136, 794, 148}, TRect{732, 241, 794, 253}, TRect{732, 346, 794, 358},
              TRect{732, 446, 794, 458}};
  channelPop = new TDox_ChannelPop(kChannelOwnerStock);
  channelPop->ownerSlot = &channelPop;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(channelPop);
  // Both callbacks look the window up through Dox_BuildStock when they run instead of capturing
  // this, so a call that comes after the window has closed finds null and does nothing.
  SetChannelOwner(kChannelOwnerStock, [](int32_t channel) {
    if (Dox_BuildStock != nullptr) Dox_BuildStock->SelectChannel(channel);
  });
  SetChannelRefocus([] {
    // For ship class 1 the lower row's arrows are hidden again after a refocus; other classes keep
    // whatever state the buttons have.
    if (Dox_BuildStock != nullptr && Dox_BuildShip != nullptr && Dox_BuildShip->shipClass == 1)
      Dox_BuildStock->HideLowerRowButtons();
  });
}

TDox_BuildStock::~TDox_BuildStock() {
  // Only the window that is still the current one removes the callbacks. After Close the slot is
  // already empty, so when the queued window is destroyed later, callbacks that a newly opened
  // window has installed in the meantime stay in place.
  if (Dox_BuildStock == this) {
    Dox_BuildStock = nullptr;
    SetChannelOwner(kChannelOwnerStock, nullptr);
    SetChannelRefocus(nullptr);
  }
  FreeOwnedPopup(channelPop);
}

// Lets go of everything that outside code could reach before the window itself is given up. The
// object still exists until the manager works off its queue, so a handler of this window that led
// here can still return normally.
void TDox_BuildStock::Close() {
  for (auto& bar : timeBars) bar.reset();
  FreeOwnedPopup(channelPop);
  SetChannelOwner(kChannelOwnerStock, nullptr);
  SetChannelRefocus(nullptr);
  // Emptied before the window is queued, so OpenBuildStock can make a fresh one at once instead of
  // showing the one about to be freed.
  if (Dox_BuildStock == this) Dox_BuildStock = nullptr;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(false, this);
    qo_MenuHandler->RemoveWindow(this);
    qo_MenuHandler->QueueFree(this);
  } else {
    // Without a manager the object ends here, so neither this method nor its caller may touch a
    // member afterwards.
    delete this;
  }
}

void TDox_BuildStock::FocusTalkLine() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(talkLine);
}

void TDox_BuildStock::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (Dox_BuildShip != nullptr) Dox_BuildShip->PickUp(x, y);
}

// --- Talk line and channels
// -----------------------------------------------------------------------------------

void TDox_BuildStock::OpenChannelList() {
  if (channelPop != nullptr) ShowPopupAt(channelPop, 0, 0);
}

void TDox_BuildStock::SetChannel(int32_t index) {
  SetSeaChannel(*channelButton, talkLine, index);
}

void TDox_BuildStock::SelectChannel(int32_t index) {
  SelectSeaChannel(*channelButton, talkLine, index);
}

// Goes from name to slot to player. A missing manager, an unknown name and an empty slot all end
// as a null player, which gives the ticker notice and leaves target and channel as they were.
void TDox_BuildStock::SetWhisperTargetByName(const std::string& name) {
  const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
  if (player == nullptr) {
    PostTicker(GB(" 不在游戏中"));
    return;
  }
  if (qo_ControlForm != nullptr) qo_ControlForm->whisperTarget = player->Id;
  if (HudServices != nullptr) HudServices->AddChatLine(GB("交谈对象设为 ") + player->GetName(), 3, -1, true);
  // Comes last, so the channel changes only once the new target is set.
  SetChannel(1);
}

// --- Stock and row buttons
// ----------------------------------------------------------------------------------------

TDox_BuildShip* TDox_BuildStock::IdleEditor() const {
  return Dox_BuildShip != nullptr && Dox_BuildShip->dragState == 0 ? Dox_BuildShip : nullptr;
}

// Scrolls the stock one group to the left. The arrow is not hidden on reaching the first group but
// on the next click that finds nothing further: from start 2 one click shows group 1, and the
// click after that hides the arrow. A successful step brings back the opposite arrow, since there
// is then a way back.
void TDox_BuildStock::GroupsLeft() {
  TDox_BuildShip* editor = IdleEditor();
  if (editor == nullptr) return;
  if (editor->firstShownGroup <= 1) {
    ShowButton(stockLeft, false);
  } else {
    ShowButton(stockRight, true);
    --editor->firstShownGroup;
    editor->LoadStockCells(editor->firstShownGroup);
  }
  // The selection belongs to a cell on the screen, not to a group, so after scrolling another
  // group lies under it and the number has to be read anew. With first shown group 3 and cell 2
  // selected, the group is 3 + 2 - 1 = 4. Cell 0 means no selection and leaves the number alone.
  if (editor->selectedCell != 0)
    shownNumber =
        editor->shownPosition[static_cast<size_t>(editor->firstShownGroup + editor->selectedCell - 1)];
}

// The mirror of GroupsLeft. The limit is the last start at which the row may stand, not the last
// group.
void TDox_BuildStock::GroupsRight() {
  TDox_BuildShip* editor = IdleEditor();
  if (editor == nullptr) return;
  if (editor->firstShownGroup >= TDox_BuildShip::kLastShownGroupStart) {
    ShowButton(stockRight, false);
  } else {
    ShowButton(stockLeft, true);
    ++editor->firstShownGroup;
    editor->LoadStockCells(editor->firstShownGroup);
  }
  if (editor->selectedCell != 0)
    shownNumber =
        editor->shownPosition[static_cast<size_t>(editor->firstShownGroup + editor->selectedCell - 1)];
}

// Steps back within the group under the selected cell. Positions count from 1, so a position below
// 2 has nothing before it and only hides the button.
void TDox_BuildStock::PreviousItem() {
  TDox_BuildShip* editor = IdleEditor();
  if (editor == nullptr || editor->selectedCell == 0) return;
  const auto group = static_cast<size_t>(editor->firstShownGroup + editor->selectedCell - 1);
  // A reference, so the step is stored in the editor and the group keeps its position when it is
  // scrolled out of view and back.
  uint8_t& position = editor->shownPosition[group];
  if (position < 2) {
    ShowButton(upButton, false);
  } else {
    ShowButton(downButton, true);
    --position;
    // Only the selected cell shows a different part now, so only its picture is reloaded; the
    // neighbouring cells stay as they are.
    editor->LoadPicture(editor->cellPictures[editor->selectedCell], editor->stock[group][position].picture);
  }
  shownNumber = position;
}

// Steps forward within the group under the selected cell, the counterpart of PreviousItem.
void TDox_BuildStock::NextItem() {
  TDox_BuildShip* editor = IdleEditor();
  if (editor == nullptr || editor->selectedCell == 0) return;
  const auto group = static_cast<size_t>(editor->firstShownGroup + editor->selectedCell - 1);
  uint8_t& position = editor->shownPosition[group];
  // The bound is tested first, so position + 1 is at most kGroupSize when it is used as an index.
  // A part id of 0 marks an empty entry and ends the walk there even when the group has room for
  // more.
  if (position < TDox_BuildShip::kGroupSize && editor->stock[group][position + 1u].partId != 0) {
    ShowButton(upButton, true);
    ++position;
    editor->LoadPicture(editor->cellPictures[editor->selectedCell], editor->stock[group][position].picture);
  } else {
    ShowButton(downButton, false);
  }
  // Copied on both paths, so the number in the tooltip also matches after a click that could not
  // move.
  shownNumber = position;
}

void TDox_BuildStock::MiddleRowLeft() {
  TDox_BuildShip* editor = IdleEditor();
  if (editor == nullptr) return;
  // Below kFirstMiddleSlot + 1 means the row already stands at its first slot; stepping back from
  // there would leave the row's slots.
  if (editor->middleStart < TDox_BuildShip::kFirstMiddleSlot + 1) {
    ShowButton(middleLeft, false);
  } else {
    ShowButton(middleRight, true);
    --editor->middleStart;
    editor->LoadMiddleRow(editor->middleStart);
  }
}

void TDox_BuildStock::MiddleRowRight() {
  TDox_BuildShip* editor = IdleEditor();
  if (editor == nullptr) return;
  // Two things stop the row: its last permitted start, and the next slot not being offered. The
  // slot tested is the one that would newly come into view, start plus number of places: with a
  // start of 10 and five places showing 10 to 14, that would be 15.
  if (editor->middleStart >= TDox_BuildShip::kLastMiddleStart ||
      !editor->SlotOffered(editor->middleStart + TDox_BuildShip::kMiddlePlaces)) {
    ShowButton(middleRight, false);
  } else {
    ShowButton(middleLeft, true);
    ++editor->middleStart;
    editor->LoadMiddleRow(editor->middleStart);
  }
}

// Works on lowerStart as MiddleRowLeft does on middleStart. The opposite arrow is shown again only
// after a real step.
void TDox_BuildStock::LowerRowLeft() {
  TDox_BuildShip* editor = IdleEditor();
  if (editor == nullptr) return;
  if (editor->lowerStart < TDox_BuildShip::kFirstLowerSlot + 1) {
    ShowButton(lowerLeft, false);
  } else {
    ShowButton(lowerRight, true);
    --editor->lowerStart;
    editor->LoadLowerRow(editor->lowerStart);
  }
}

void TDox_BuildStock::LowerRowRight() {
  TDox_BuildShip* editor = IdleEditor();
  if (editor == nullptr) return;
  // The same pair of limits as in the middle row, with the lower row's own last start and number
  // of places.
  if (editor->lowerStart >= TDox_BuildShip::kLastLowerStart ||
      !editor->SlotOffered(editor->lowerStart + TDox_BuildShip::kLowerPlaces)) {
    ShowButton(lowerRight, false);
  } else {
    ShowButton(lowerLeft, true);
    ++editor->lowerStart;
    editor->LoadLowerRow(editor->lowerStart);
  }
}

// Only the captain can finish, and not while the editor's part window mark is set. The command
// carries a single byte, the ship slot.
void TDox_BuildStock::FinishClick() {
  TDox_BuildShip* editor = Dox_BuildShip;
  if (editor == nullptr || editor->partWindowMark != 0 || !editor->IsCaptain()) return;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendShipCmd(7, std::string(1, static_cast<char>(editor->shipSlot)));
}

// Shows both buttons without looking at the position. If one of them leads nowhere, the first
// click on it hides it again.
void TDox_BuildStock::ShowBrowseButtons() {
  ShowButton(upButton, true);
  ShowButton(downButton, true);
}

void TDox_BuildStock::HideLowerRowButtons() {
  ShowButton(lowerLeft, false);
  ShowButton(lowerRight, false);
}

// --- Bench time bars
// ------------------------------------------------------------------------------------------------

void TDox_BuildStock::StartTimeBar(int32_t bench) {
  if (bench < 1 || bench > kBenches) return;
  auto bar = std::make_unique<TDox_TimeBar>();
  bar->Start(3, kBarPicture, barRects[static_cast<size_t>(bench)], 31, 21, kBarSeconds);
  // Moving the new bar in frees one still running at this bench. The report mark must be cleared
  // with it, or the run-out of the new bar would not be reported by a hired worker's client.
  timeBars[static_cast<size_t>(bench)] = std::move(bar);
  reported[static_cast<size_t>(bench)] = false;
}

// Also clears the report mark, so nothing of the finished job carries over to the next bar.
// Freeing a bench that has no bar is harmless.
void TDox_BuildStock::FreeTimeBar(int32_t bench) {
  if (bench < 1 || bench > kBenches) return;
  timeBars[static_cast<size_t>(bench)].reset();
  reported[static_cast<size_t>(bench)] = false;
}

// The payload is two bytes, ship slot and then bench: slot 2 and bench 3 are sent as 02 03.
// Without an editor there is no slot to name, so nothing is sent.
void TDox_BuildStock::SendBenchDone(int32_t bench) {
  if (Dox_BuildShip == nullptr || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendShipCmd(4, std::string(1, static_cast<char>(Dox_BuildShip->shipSlot)) +
                                   std::string(1, static_cast<char>(bench)));
}

// Puts the bench back to its idle state on this client: animation at the start, own worker
// released, bar freed. It sends nothing, so a report has to go out separately.
void TDox_BuildStock::CleanUpBench(int32_t bench) {
  if (Dox_BuildShip != nullptr) {
    BenchAnimation& step = Dox_BuildShip->animation[static_cast<size_t>(bench)];
    step.workerFrame = 0;
    step.stage = 0;
    step.stageTime = 0;
    // The own worker is released only if it stands at this very bench; otherwise finishing one
    // bench would drop the worker from another.
    if (Dox_BuildShip->ownWorkerSlot == bench) Dox_BuildShip->ownWorkerSlot = 0;
  }
  FreeTimeBar(bench);
}

// Called from Paint, so the bars advance once per drawn frame. What follows a run-out depends on
// the viewer: the captain reports and cleans up at once, the hired worker reports and keeps the
// bar, and other clients only clean up.
void TDox_BuildStock::UpdateTimeBars() {
  TDox_BuildShip* editor = Dox_BuildShip;
  for (int32_t bench = 1; bench <= kBenches; ++bench) {
    TDox_TimeBar* bar = timeBars[static_cast<size_t>(bench)].get();
    if (bar == nullptr) continue;
    bar->Advance();
    bar->Paint();
    // Without an editor nobody can be told apart, so a finished bar stays and is looked at again
    // in the next frame.
    if (bar->done == 0 || editor == nullptr) continue;
    if (editor->IsCaptain()) {
      SendBenchDone(bench);
      // Frees the bar right after the report, so the next frame finds none and the captain's
      // report goes out once without needing the mark.
      CleanUpBench(bench);
    } else if (IsOwnBench(editor->benches[static_cast<size_t>(bench)])) {
      // The bar stays until the server's answer frees it; the report goes out once.
      if (!reported[static_cast<size_t>(bench)]) {
        SendBenchDone(bench);
        reported[static_cast<size_t>(bench)] = true;
      }
      return;
    } else {
      CleanUpBench(bench);
    }
  }
}

// --- Drawing
// -------------------------------------------------------------------------------------------------------------

void TDox_BuildStock::Paint() {
  TDox_BuildShip* editor = Dox_BuildShip;
  if (talkLine->visible) {
    DrawInterfacePicture(talkBackdrop, left + 152, top + 10, true);
    if (editor != nullptr) {
      const std::string className = ShipKindName(editor->shipClass);
      // Centres the name in a field 112 pixels wide that starts at x 142: a class name of 8 bytes
      // is 64 wide and starts at 142 + 24 = 166.
      StockText(142 + (112 - TextWidth(className)) / 2, 342, 0, 21, 300, 20, className);
    }
  }
  if (editor != nullptr)
    StockText(75 + (138 - TextWidth(editor->shipName)) / 2, 19, 0, kYellow, 300, 20, editor->shipName);
  // The bars are painted before the worker names below, so the names lie on top where they touch.
  UpdateTimeBars();
  if (Dox_BuildShip == nullptr) return;
  for (int32_t bench = 1; bench <= kBenches; ++bench) {
    if (Dox_BuildShip->benches[static_cast<size_t>(bench)].partId != 0) DrawBenchWorker(bench);
  }
}

void TDox_BuildStock::DrawBenchWorker(int32_t bench) {
  if (Dox_BuildShip == nullptr) return;
  // For bench 1 the line is 43 + 105 = 148, the bottom edge of that bench's bar, so the worker's
  // name stands directly under it.
  StockText(730, 43 + 105 * bench, kWorkerColour, kWhite, 128, 16,
            Dox_BuildShip->benches[static_cast<size_t>(bench)].workerName);
}

void TDox_BuildStock::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  TDox_BuildShip* editor = Dox_BuildShip;
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  // The label appears whenever the pointer is over the discard box, the picture only while
  // something is dragged there.
  if (editor != nullptr && editor->InDiscardBox(mx, my)) {
    if (editor->dragState != 0) DrawInterfacePicture(discardPicture, left + 716, top + 60, true);
    StockText(748, 564, kYellow, kHintShade, 100, 20, GB("丢弃"));
  }
  DrawSelectionFrame();
  if (ClaimWindowArea(manager)) PaintChildren(manager);
  if (editor == nullptr) return;
  // Part texts and hover frames are left out during a drag or while the part window mark is set.
  // The tests form one chain, so at most one of bench, stock cell and layout place is described
  // per frame; numbers below 1 mean that nothing was hit.
  if (editor->partWindowMark == 0 && editor->dragState == 0) {
    if (const int32_t bench = editor->BenchAt(mx, my); bench >= 1) {
      const std::string& name = editor->benches[static_cast<size_t>(bench)].name;
      // Drawn to the left of the pointer by its own width, because the benches stand at the right
      // edge of the screen and the text would run out of view on the other side.
      StockText(mx - TextWidth(name), my - 20, kTooltipColour, kWhite, 200, 16, name);
      DrawHoverFrame(1, bench);
    } else if (const int32_t cell = editor->CellAt(mx, my); cell >= 1) {
      DrawHoverFrame(2, cell);
      DrawStockTooltip(cell, mx + 15, my - 40);
    } else if (const int32_t place = editor->PlaceAt(mx, my); place >= 1) {
      DrawHoverFrame(3, place);
      DrawSlotTooltip(place, mx + 15, my - 40);
    }
  }
  // The key hints of the browse and stock-row buttons (window coordinates).
  const std::array<std::pair<TRect, const std::string*>, 4> hints{{
      {{62, 72, 72, 83}, &GB("快键 按「↑」")},
      {{62, 89, 72, 100}, &GB("快键 按「↓」")},
      {{23, 74, 51, 108}, &GB("快键 按「←」")},
      {{658, 74, 686, 108}, &GB("快键 按「→」")},
  }};
  for (const auto& [area, text] : hints) {
    // The areas are relative to the window while the mouse is in screen coordinates, so the
    // window's corner is subtracted: the mouse at 65, 560 becomes 65, 80, which lies on the up
    // button.
    if (area.Contains(mx - left, my - top)) StockText(mx + 15, my, kYellow, kHintShade, 200, 20, *text);
  }
  // Comes last so that the dragged frame lies over the texts and controls. It follows the pointer
  // position kept by the editor, shifted by 30 each way to hang around it.
  if (editor->dragState != 0) {
    DrawDragSource();
    DrawInterfacePicture(hoverPicture, editor->pointerX - 30, editor->pointerY - 30, true);
  }
}

void TDox_BuildStock::DrawSelectionFrame() {
  if (Dox_BuildShip == nullptr) return;
  const int32_t cell = Dox_BuildShip->selectedCell;
  // Cells count from 1 while their rectangles count from 0. The range test also covers cell 0,
  // which means that nothing is selected.
  if (cell < 1 || cell > TDox_BuildShip::kStockCells) return;
  const TRect& at = Dox_BuildShip->cellRects[static_cast<size_t>(cell - 1)];
  DrawInterfacePicture(selectPicture, at.Left, at.Top, true);
}

// Kind 1 is a bench, 2 a stock cell and 3 a layout place. The rectangle pointer stays null unless
// the target passes its own test, such as holding a part, so empty cells and places get no frame.
void TDox_BuildStock::DrawHoverFrame(int32_t kind, int32_t number) {
  TDox_BuildShip* editor = Dox_BuildShip;
  if (editor == nullptr) return;
  const TRect* at = nullptr;
  if (kind == 1 && number >= 1 && number <= kBenches &&
      editor->benches[static_cast<size_t>(number)].flag == 0) {
    at = &editor->benchRects[static_cast<size_t>(number - 1)];
  } else if (kind == 2 && editor->CellPart(number) != nullptr) {
    at = &editor->cellRects[static_cast<size_t>(number - 1)];
  } else if (kind == 3 && number >= 1 && number <= TDox_BuildShip::kLayoutPlaces) {
    // A place is a fixed spot on the screen; the slot behind it is asked from the editor, so the
    // part is looked up by slot but the frame is drawn by place.
    const int32_t slot = editor->PlaceSlot(number);
    if (editor->slots[static_cast<size_t>(slot)].partId != 0)
      at = &editor->placeRects[static_cast<size_t>(number - 1)];
  }
  if (at != nullptr) DrawInterfacePicture(hoverPicture, at->Left, at->Top, true);
}

// The lines after the name of a part: durability, load amount and power effect, then its range or
// defence line; `offset` ends below the last line.
void TDox_BuildStock::DrawPartLines(uint16_t partId, uint8_t durability, int32_t x, int32_t y,
                                    bool stopWithoutRecord, int32_t& offset) {
  StockText(x, y + 20, kTooltipColour, kWhite, 200, 16, GB("耐久度：") + Format("%d", durability));
  const ShipItemRecord* item = Dox_BuildShip != nullptr ? Dox_BuildShip->ShipItem(partId) : nullptr;
  if (item != nullptr) {
    // Each line takes 20 pixels, and offset is where the next one goes. With both values present
    // the load amount stands at 40, the power effect at 60 and the range or defence line at 80.
    offset = 40;
    if (item->capacity != 0) {
      StockText(x, y + 40, kTooltipColour, kWhite, 200, 16, GB("置入量：") + Format("%d", item->capacity));
      offset = 60;
    }
    if (item->propulsion != 0) {
      StockText(x, y + offset, kTooltipColour, kWhite, 200, 16,
                GB("影响动力：") + Format("%d", item->propulsion));
    }
    offset += 20;
  } else {
    offset = 20;
    // The layout tooltip passes true and ends here; the stock tooltip passes false and goes on to
    // the range or defence line.
    if (stopWithoutRecord) return;
  }
  const std::string range = RangeLine(partId);
  if (range.empty()) return;
  StockText(x, y + offset, kTooltipColour, kWhite, 200, 16, range);
  offset += 20;
}

void TDox_BuildStock::DrawStockTooltip(int32_t cell, int32_t x, int32_t y) {
  const PartRecord* part = Dox_BuildShip != nullptr ? Dox_BuildShip->CellPart(cell) : nullptr;
  if (part == nullptr) return;
  StockText(x, y, kTooltipColour, kWhite, 200, 16, part->name);
  int32_t offset = 0;
  DrawPartLines(part->partId, part->durability, x, y, false, offset);
  // shownNumber follows the selected cell alone, so for another cell it would be the wrong number
  // and is left out.
  if (cell == Dox_BuildShip->selectedCell)
    StockText(x, y + offset, kWorkerColour, kWhite, 24, 16, Format("%d", shownNumber));
}

void TDox_BuildStock::DrawSlotTooltip(int32_t place, int32_t x, int32_t y) {
  if (Dox_BuildShip == nullptr || place < 1 || place > TDox_BuildShip::kLayoutPlaces) return;
  const int32_t slot = Dox_BuildShip->PlaceSlot(place);
  // Tested before the part record because the captain's room has a fixed text and is named even
  // when its slot holds no part.
  if (slot == TDox_BuildShip::kCaptainRoom) {
    StockText(x, y, kTooltipColour, kWhite, 200, 16, GB("舰长室"));
    return;
  }
  const PartRecord& part = Dox_BuildShip->slots[static_cast<size_t>(slot)];
  if (part.partId == 0) return;
  StockText(x, y, kTooltipColour, kWhite, 200, 16, part.name);
  int32_t offset = 0;
  DrawPartLines(part.partId, part.durability, x, y, true, offset);
}

void TDox_BuildStock::DrawDragSource() {
  if (Dox_BuildShip == nullptr) return;
  // A drag that began on the layout is stored as kPlaceDragBase plus the place: base + 3 is place
  // 3, whose rectangle has index 2. Other drag states fall outside the range and get no frame.
  const int32_t place = Dox_BuildShip->dragState - TDox_BuildShip::kPlaceDragBase;
  if (place < 1 || place > TDox_BuildShip::kLayoutPlaces) return;
  const TRect& at = Dox_BuildShip->placeRects[static_cast<size_t>(place - 1)];
  DrawInterfacePicture(selectPicture, at.Left, at.Top, true);
}
