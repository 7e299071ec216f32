// The command menu window Tqo_CommandForm: its pages of command buttons, tabs, the six-frame press
// countdown, and the button queries that the command tags use.
#include <algorithm>

#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/command_tags.h"
#include "hud/control_form.h"
#include "platform/clock.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

Tqo_CommandForm* qo_CommandForm = nullptr;

namespace {

// Page 2 has one row beyond the view; every other page fits.
constexpr std::array<int32_t, kCommandTabs> kMaxTopRow = {0, 1, 0, 0, 0, 0};
// Page 1's 13th button needs the extra-channel flag.
constexpr int32_t kExtraChannelIndex = 12;

const bool kCommandFormRegistered =
    RegisterWindowFactory("Tqo_CommandForm", []() -> Tqo_GrBasic* { return new Tqo_CommandForm; });

bool ValidTab(int32_t tab) {
  return tab >= 1 && tab <= kCommandTabs;
}

}  // namespace

Tqo_CommandForm::Tqo_CommandForm() {
  SetBounds(150, 30, 523, 458);
  framePicture_ = FindInterfacePictureId("frm001");
  for (int32_t tab = 1; tab <= kCommandTabs; ++tab) {
    const std::span<const TCommandButtonEntry> page = CommandPageEntries(tab);
    for (size_t i = 0; i < page.size() && i < pictures_[0].size(); ++i)
      pictures_[static_cast<size_t>(tab - 1)][i] = FindInterfacePictureId(page[i].picture);
  }
  lastHelpTick = GetTickCount();
  lastOrganisationRequestTick = lastHelpTick;
  if (qo_CommandForm == nullptr) qo_CommandForm = this;
}

Tqo_CommandForm::~Tqo_CommandForm() {
  if (qo_CommandForm == this) qo_CommandForm = nullptr;
}

// The index lies on the page (page 1's last button only with the extra-channel flag).
static bool OnPage(int32_t tab, int32_t index) {
  if (!ValidTab(tab) || index < 0) return false;
  if (index >= static_cast<int32_t>(CommandPageEntries(tab).size())) return false;
  return !(tab == 1 && index == kExtraChannelIndex && !CommandWorld().ExtraChannelFlag());
}

int32_t Tqo_CommandForm::PictureOfButton(int32_t tab, int32_t index) const {
  if (!OnPage(tab, index)) return -1;
  return pictures_[static_cast<size_t>(tab - 1)][static_cast<size_t>(index)];
}

int32_t Tqo_CommandForm::CommandIdOfButton(int32_t tab, int32_t index) const {
  if (!OnPage(tab, index)) return -1;
  return CommandPageBase(tab) + index;
}

std::string Tqo_CommandForm::HintOfButton(int32_t tab, int32_t index) const {
  if (!OnPage(tab, index)) return {};
  return Utf8ToGb(CommandPageEntries(tab)[static_cast<size_t>(index)].hint);
}

bool Tqo_CommandForm::IsValidNameText(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte <= 32) return false;
    if (byte >= 128) ++i;  // the second byte of a two-byte character is not tested
  }
  return true;
}

void Tqo_CommandForm::ButtonPress(int32_t column, int32_t row) {
  if (!ValidTab(currentPage)) return;
  pendingCommand = CommandPageBase(currentPage) + (topRow[static_cast<size_t>(currentPage - 1)] + row) * kColumns + column;
  pressCountdown = kPressFrames;
}

void Tqo_CommandForm::TabPress(int32_t tab) {
  if (!ValidTab(tab)) return;
  currentPage = tab;
}

void Tqo_CommandForm::SetTopRow(int32_t row) {
  if (!ValidTab(currentPage)) return;
  const size_t page = static_cast<size_t>(currentPage - 1);
  topRow[page] = std::clamp(row, 0, kMaxTopRow[page]);
}

void Tqo_CommandForm::ButtonDropped(Tqo_Button* source, Tqo_GrBasic* target) {
  if (source == nullptr) return;
  if (auto* tagButton = dynamic_cast<Tqo_TagButton*>(target)) {
    tagButton->pictureId = source->pictureId;
    tagButton->SetCommandId(source->tag);
    StoreTagCommand(tagButton->tag, source->tag);
    return;
  }
  if (qo_ControlForm != nullptr) qo_ControlForm->AddTagCommand(source->tag);
}

void Tqo_CommandForm::Paint() {}

void Tqo_CommandForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (pressCountdown > 0) {
    --pressCountdown;
    if (pressCountdown == 0) {
      SetVisible(false);
      RunCommand(pendingCommand);
      return;
    }
  }
  Tqo_Form::PaintAndHitTest(manager);
}
