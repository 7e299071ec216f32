// The command menu window Tqo_CommandForm: its pages of command buttons, tabs, the six-frame press
// countdown, and the button queries that the command tags use.
#include <algorithm>

#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "hud/command_menu.h"
#include "hud/command_tags.h"
#include "hud/control_form.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "services/organisation_services.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the commands page by page and turns a press into a command that runs a few frames later. A
// button has a fixed place but no fixed command: it works out its number from the form's current
// page and top row each time it is painted or hit. A press stores that number and starts a
// countdown, which the form's paint pass runs down before it hides the window and calls
// RunCommand. Tabs and scroll bar change the shared page and row, and the buttons follow by
// themselves. The global points to the first form made, until that form is destroyed.
Tqo_CommandForm* qo_CommandForm = nullptr;

namespace {

// Page 2 has one row beyond the view; every other page fits.
constexpr std::array<int32_t, kCommandTabs> kMaxTopRow = {0, 1, 0, 0, 0, 0};
// Page 1's 13th button needs the extra-channel flag.
constexpr int32_t kExtraChannelIndex = 12;

// The flag exists for its initialiser, which registers the factory during static initialisation;
// the form itself is made when the factory is called.
const bool kCommandFormRegistered =
    RegisterWindowFactory("Tqo_CommandForm", []() -> Tqo_GrBasic* { return new Tqo_CommandForm; });

// Tabs count from 1 while the arrays count from 0, hence the many tab - 1 below.
bool ValidTab(int32_t tab) {
  return tab >= 1 && tab <= kCommandTabs;
}

// In tab order, not in order of picture number: the fifth tab uses tab021. The constructor adds an
// s for simplified Chinese, giving tab021s.
constexpr const char* kTabPictures[kCommandTabs] = {"tab006", "tab005", "tab007",
                                                    "tab008", "tab021", "tab009"};
// Paints for which a button looks pressed; the form's wait before the command runs is a separate
// count, kPressFrames.
constexpr int32_t kPressedFrames = 3;
constexpr int32_t kButtonSize = 36;

}  // namespace

// A command button: it shows the command at its place on the current page and scroll position, runs it
// six frames after a press, and can be dragged onto a command tag with the right button.
class Tqo_CommandButton : public THintedTagButton {
 public:
  // Column and row stay fixed for the button's life. Column 2 in row 1 stands at left 165, top
  // 217.
  Tqo_CommandButton(Tqo_CommandForm* form, int32_t column, int32_t row)
      : THintedTagButton(form), form_(form), column_(column), row_(row) {
    SetHasHint(true);
    // Rows 0..2 stand 40 apart; the fourth row sits at 298.
    SetBounds(85 + 40 * column, row == 3 ? 298 : 177 + 40 * row, kButtonSize, kButtonSize);
    SetVisible(true);
  }

  // The raw number shown here, -1 for an empty place; the tag, picture and hint follow it.
  int32_t Refresh() {
    // With the top row at 1, the button in row 0 and column 2 shows entry kColumns + 2.
    // ButtonPress uses the same formula, and the two must stay in step or a button would run a
    // command other than the one it shows.
    const int32_t index = (form_->TopRow() + row_) * Tqo_CommandForm::kColumns + column_;
    const int32_t raw = form_->CommandIdOfButton(form_->currentPage, index);
    tag = raw;
    pictureId = raw < 0 ? -1 : form_->PictureOfButton(form_->currentPage, index);
    hint = raw < 0 ? std::string() : form_->HintOfButton(form_->currentPage, index);
    return raw;
  }
  void Paint() override {
    if (Refresh() < 0 || pictureId < 0) return;
    const int32_t frame = pressedFrames_ > 0 ? 1 : 0;
    // Counted in paints, so the pressed look lasts for three of them.
    if (pressedFrames_ > 0) --pressedFrames_;
    TPoint at = ScreenPosition();
    // 18 is half the button size, which centres the dragged picture on the pointer.
    if (dragging && qo_MenuHandler != nullptr)
      at = {qo_MenuHandler->mouseX - 18, qo_MenuHandler->mouseY - 18};
    // The two looks lie side by side in one picture: for a width of 36 the normal one spans 0 to
    // 36 and the pressed one 36 to 72.
    DrawInterfacePicturePart(pictureId, at.X, at.Y, TRect{frame * width, 0, frame * width + width, height},
                             true);
  }
  void PaintAndHitTest(Tqo_MenuHandler& manager) override {
    if (!visible || Refresh() < 0) return;
    Paint();
    HitTest(manager);
  }
  // An empty place does not claim the pointer, so it can be neither pressed nor dragged.
  void HitTest(Tqo_MenuHandler& manager) override {
    if (visible && Refresh() >= 0 && RectangleHit(ParentClientOrigin(), manager.mouseX, manager.mouseY))
      manager.ClaimHover(this);
  }
  void MouseDown(TShiftState, int32_t, int32_t) override {
    if (!enabled || Refresh() < 0) return;
    pressedFrames_ = kPressedFrames;
    form_->ButtonPress(column_, row_);
  }
  // Starts a drag in three places: this button's flag, the manager's drag source and the cursor's
  // carrying state. RightMouseUp has to undo all three.
  void RightMouseDown(TShiftState, int32_t, int32_t) override {
    if (!enabled || Refresh() < 0) return;
    dragging = true;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->dragSource = this;
    if (qo_Cursor != nullptr) {
      qo_Cursor->SetCarrying(true);
      qo_Cursor->carriedIcon = true;
    }
  }
  void RightMouseUp(TShiftState, int32_t, int32_t) override {
    if (!dragging) return;
    dragging = false;
    Tqo_GrBasic* target = nullptr;
    if (qo_MenuHandler != nullptr) {
      // Cleared only if still this button, so a drag begun elsewhere in the meantime is left
      // alone.
      if (qo_MenuHandler->dragSource == this) qo_MenuHandler->dragSource = nullptr;
      target = dynamic_cast<Tqo_GrBasic*>(qo_MenuHandler->Hover());
    }
    if (qo_Cursor != nullptr) qo_Cursor->SetCarrying(false);
    // Letting go over the button itself is passed on as no target, which ButtonDropped treats like
    // a drop beside the tags: the command goes to the control form.
    form_->ButtonDropped(this, target == this ? nullptr : target);
  }

  bool dragging = false;

 private:
  Tqo_CommandForm* form_;
  int32_t column_;
  int32_t row_;
  int32_t pressedFrames_ = 0;
};

Tqo_CommandForm::Tqo_CommandForm() {
  SetBounds(150, 30, 523, 458);
  framePicture_ = FindInterfacePictureId("frm001");
  for (int32_t tab = 1; tab <= kCommandTabs; ++tab) {
    const std::span<const TCommandButtonEntry> page = CommandPageEntries(tab);
    // The second limit keeps a page that is longer than the picture array from writing past its
    // end.
    for (size_t i = 0; i < page.size() && i < pictures_[0].size(); ++i)
      pictures_[static_cast<size_t>(tab - 1)][i] = FindInterfacePictureId(page[i].picture);
  }
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t k = 1; k <= kCommandTabs; ++k) {
    auto* tab = new Tqo_TabButton(this);
    tab->SetBounds(83 + 50 * (k - 1), 153, 56, 20);
    tab->pictureId = FindInterfacePictureId(std::string(kTabPictures[k - 1]) + (simplified ? "s" : ""));
    tab->tag = k;
    tab->onClick = [this](TObject*, int32_t tag) { TabPress(tag); };
    tab->SetVisible(true);
    tabs[static_cast<size_t>(k - 1)] = tab;
  }
  // Slots are filled column by column, so column 1, row 0 is slot kRows. Screen position does not
  // depend on this order.
  for (int32_t column = 0; column < kColumns; ++column)
    for (int32_t row = 0; row < kRows; ++row)
      buttons[static_cast<size_t>(column * kRows + row)] = new Tqo_CommandButton(this, column, row);
  scrollBar = new Tqo_ScrollBar(this);
  scrollBar->UseClientLayout();
  scrollBar->SetBounds(406, 173, 26, 166);
  scrollBar->onChange = [this](TObject*) { SetTopRow(scrollBar->position); };
  scrollBar->SetVisible(true);
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(432, 70, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->SetVisible(true);
  visible = false;
  // Has to follow the creation of the tabs and the scroll bar: TabPress skips those that are still
  // null, which would leave no tab selected and the range unset.
  TabPress(1);
  lastHelpTick = FrameTick;
  lastOrganisationRequestTick = lastHelpTick;
  if (qo_CommandForm == nullptr) qo_CommandForm = this;
}

Tqo_CommandForm::~Tqo_CommandForm() {
  // A later form that did not become the global one leaves the pointer alone when destroyed.
  if (qo_CommandForm == this) qo_CommandForm = nullptr;
}

// The index lies on the page (page 1's last button only with the extra-channel flag).
static bool OnPage(int32_t tab, int32_t index) {
  if (!ValidTab(tab) || index < 0) return false;
  if (index >= static_cast<int32_t>(CommandPageEntries(tab).size())) return false;
  // Asked on every call, so the thirteenth place of page 1 fills or empties as soon as the flag
  // changes.
  return !(tab == 1 && index == kExtraChannelIndex && !CommandWorld().ExtraChannelFlag());
}

int32_t Tqo_CommandForm::PictureOfButton(int32_t tab, int32_t index) const {
  if (!OnPage(tab, index)) return -1;
  return pictures_[static_cast<size_t>(tab - 1)][static_cast<size_t>(index)];
}

// Gives the raw number, meaning the page base plus the position, not the command itself: tab 6,
// index 7 gives 8007, which TranslateCommand later turns into 8008.
int32_t Tqo_CommandForm::CommandIdOfButton(int32_t tab, int32_t index) const {
  if (!OnPage(tab, index)) return -1;
  return CommandPageBase(tab) + index;
}

std::string Tqo_CommandForm::HintOfButton(int32_t tab, int32_t index) const {
  if (!OnPage(tab, index)) return {};
  return Utf8ToGb(CommandPageEntries(tab)[static_cast<size_t>(index)].hint);
}

// Expects text in a two-byte encoding. Empty text fails, and so does a byte up to 32 outside the
// second half of a pair: "a b" fails at its space.
bool Tqo_CommandForm::IsValidNameText(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte <= 32) return false;
    if (byte >= 128) ++i;  // the second byte of a two-byte character is not tested
  }
  return true;
}

void Tqo_CommandForm::RunGuidedCommand(int32_t feature) {
  // The organisations area owns the guide and remembers the feature for the guide's message box.
  if (OrganisationServices != nullptr) OrganisationServices->OpenFeatureGuide(feature);
}

// Just records the press; PaintAndHitTest runs it. The number is fixed now, so a change of tab or
// scroll during the wait does not alter it, while another press replaces it and restarts the
// count.
void Tqo_CommandForm::ButtonPress(int32_t column, int32_t row) {
  if (!ValidTab(currentPage)) return;
  pendingCommand =
      CommandPageBase(currentPage) + (topRow[static_cast<size_t>(currentPage - 1)] + row) * kColumns + column;
  pressCountdown = kPressFrames;
}

void Tqo_CommandForm::TabPress(int32_t tab) {
  if (!ValidTab(tab)) return;
  // Must be set before the scroll bar is updated, since TopRow() reads the row kept for the
  // current page. Each page keeps its own row, so returning to a tab restores its scroll position.
  currentPage = tab;
  for (int32_t k = 1; k <= kCommandTabs; ++k)
    if (tabs[static_cast<size_t>(k - 1)] != nullptr) tabs[static_cast<size_t>(k - 1)]->SetSelected(k == tab);
  if (scrollBar != nullptr) scrollBar->SetRange(0, kMaxTopRow[static_cast<size_t>(tab - 1)], TopRow());
}

int32_t Tqo_CommandForm::TopRow() const {
  return ValidTab(currentPage) ? topRow[static_cast<size_t>(currentPage - 1)] : 0;
}

void Tqo_CommandForm::SetTopRow(int32_t row) {
  if (!ValidTab(currentPage)) return;
  const size_t page = static_cast<size_t>(currentPage - 1);
  // On page 2 a row of 3 becomes 1; on the other pages the result is 0.
  topRow[page] = std::clamp(row, 0, kMaxTopRow[page]);
}

void Tqo_CommandForm::ButtonDropped(Tqo_Button* source, Tqo_GrBasic* target) {
  if (source == nullptr) return;
  // The cast gives null both for a null target and for a target that is not a tag, and both cases
  // end in AddTagCommand below.
  if (auto* tagButton = dynamic_cast<Tqo_TagButton*>(target)) {
    tagButton->pictureId = source->pictureId;
    tagButton->SetCommandId(source->tag);
    // Here tagButton->tag is the place of the tag and source->tag the raw command number set by
    // Refresh.
    StoreTagCommand(tagButton->tag, source->tag);
    return;
  }
  if (qo_ControlForm != nullptr) qo_ControlForm->AddTagCommand(source->tag);
}

void Tqo_CommandForm::Paint() {
  if (framePicture_ >= 0) DrawInterfacePicture(framePicture_, left, top, true);
}

// One order serves painting and hit testing. Tabs are 56 wide but stand 50 apart, so neighbours
// overlap by 6; the current tab comes after the others and is painted over both neighbours.
template <typename Visit>
void Tqo_CommandForm::ForEachChildInOrder(Visit visit) {
  for (int32_t k = kCommandTabs; k >= 1; --k)
    if (k != currentPage && tabs[static_cast<size_t>(k - 1)] != nullptr)
      visit(*tabs[static_cast<size_t>(k - 1)]);
  if (ValidTab(currentPage) && tabs[static_cast<size_t>(currentPage - 1)] != nullptr)
    visit(*tabs[static_cast<size_t>(currentPage - 1)]);
  for (Tqo_CommandButton* button : buttons)
    if (button != nullptr) visit(*button);
  if (scrollBar != nullptr) visit(*scrollBar);
  if (closeBox != nullptr) visit(*closeBox);
}

void Tqo_CommandForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Runs ahead of the visibility test, so a pending command is still carried out when the window
  // was hidden during the wait.
  if (pressCountdown > 0) {
    --pressCountdown;
    if (pressCountdown == 0) {
      if (qo_MenuHandler != nullptr)
        qo_MenuHandler->SetWindowVisible(this, false);
      else
        SetVisible(false);
      RunCommand(pendingCommand);
      return;
    }
  }
  if (!visible) return;
  Paint();
  if (!ClaimWindowArea(manager)) return;
  ForEachChildInOrder([&manager](Tqo_GrBasic& child) { child.PaintAndHitTest(manager); });
}

void Tqo_CommandForm::HitTest(Tqo_MenuHandler& manager) {
  if (!visible || !ClaimWindowArea(manager)) return;
  ForEachChildInOrder([&manager](Tqo_GrBasic& child) { child.HitTest(manager); });
}

// The close-range emote, played once its target comes near the own person: the persons in the map view
// (at most 255) see emote 27 towards the target.
void Tqo_CommandForm::PlayPendingEmote() {
  constexpr uint8_t kNearEmote = 27;
  TCommandWorld& world = CommandWorld();
  const int32_t left = world.ViewLeft();
  const int32_t top = world.ViewTop();
  std::vector<uint32_t> ids;
  // The window is hidden before the command runs.
  for (const int32_t id : world.NearbyIds(left, top, left + 800, top + 600)) {
    // Stops at 255 ids whatever the world returns; persons beyond that are left out of the
    // message.
    if (ids.size() >= 255) break;
    ids.push_back(static_cast<uint32_t>(id));
  }
  world.ShowOwnEmote(kNearEmote, nearEmoteTargetId);
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendEmote(static_cast<uint32_t>(nearEmoteTargetId), kNearEmote, ids);
  // Cleared so that the emote plays once. This happens even when there was no sender, so it is not
  // tried again.
  nearEmotePending = false;
  emoteDone = true;
}
