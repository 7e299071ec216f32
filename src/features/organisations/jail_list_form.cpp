// The jail window: the prisoner list of one jail with its dates, and the rescue asked by a click.
#include "features/organisations/jail_list_form.h"

#include <algorithm>
#include <array>

#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kJailUnitsPerDay = 96;
constexpr int32_t kJailUnitsPerMonth = 2880;
constexpr int32_t kJailUnitsPerYear = 34560;
constexpr int32_t kJailUnitsPerDoubleHour = 8;
constexpr int32_t kJailDateLeft = 190;
constexpr int32_t kJailWidth = 400;
constexpr int32_t kJailHeight = 300;

const bool kJailFormRegistered =
    RegisterWindowFactory("Tfy_PureListForm", []() -> Tqo_GrBasic* { return new Tfy_PureListForm; });

}  // namespace

Tfy_PureListForm* fy_PureListForm = nullptr;

std::string JailTimeText(int32_t units) {
  if (units < 0) return std::string();
  static const std::array<const char*, 12> kDoubleHours = {"子", "丑", "寅", "卯", "辰", "巳",
                                                           "午", "未", "申", "酉", "戌", "亥"};
  const int32_t inYear = units % kJailUnitsPerYear;
  const int32_t month = inYear / kJailUnitsPerMonth + 1;
  const int32_t day = inYear % kJailUnitsPerMonth / kJailUnitsPerDay + 1;
  const int32_t inDay = units % kJailUnitsPerDay;
  const int32_t doubleHour = inDay / kJailUnitsPerDoubleHour;
  const int32_t quarter = inDay % kJailUnitsPerDoubleHour + 1;
  return Format("%d", month) + GB("月") + Format("%d", day) + GB("日") +
         Utf8ToGb(kDoubleHours[static_cast<size_t>(doubleHour)]) + GB("时") + Format("%d", quarter) +
         GB("刻");
}

Tfy_PureListForm::Tfy_PureListForm() : title(GB("狱中玩家名单")) {
  SetBounds(200, 120, kJailWidth, kJailHeight);
  pictureId = FindInterfacePictureId("cwugon2");
  visible = false;
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(kJailWidth - 30, 12, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
}

Tfy_PureListForm::~Tfy_PureListForm() {
  if (fy_PureListForm == this) fy_PureListForm = nullptr;
}

void Tfy_PureListForm::ShowInMode(uint8_t newMode) {
  mode = newMode;
  nameColumn.clear();
  dateColumn.clear();
  for (const TPrisonerEntry& entry : prisoners) {
    nameColumn.push_back(entry.name);
    dateColumn.push_back(JailTimeText(entry.jailedUntil));
  }
  visibleLines = std::min<int32_t>(kMaxVisibleLines, static_cast<int32_t>(prisoners.size()));
  topIndex = 0;
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  qo_MenuHandler->UnqueueHide(this);
  qo_MenuHandler->FocusWidget(this);
  qo_MenuHandler->SetModal(true, this);
}

void Tfy_PureListForm::Close() {
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  if (qo_MenuHandler->modalWindow == this) qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->UnqueueShow(this);
  qo_MenuHandler->QueueHide(this);
}

int32_t Tfy_PureListForm::PrisonerAt(int32_t x, int32_t y) const {
  if (x < left + kRowLeft || x >= left + width - kRowLeft) return -1;
  const int32_t offset = y - (top + kFirstRowTop);
  if (offset < 0) return -1;
  const int32_t row = offset / kRowPitch;
  if (row >= visibleLines) return -1;
  const int32_t index = topIndex + row;
  return index < static_cast<int32_t>(prisoners.size()) ? index : -1;
}

void Tfy_PureListForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + (width - static_cast<int32_t>(title.size()) * 8) / 2, top + 24, 1, kColourYellow,
                      0, width, 16, title);
  for (int32_t row = 0; row < visibleLines; ++row) {
    const size_t index = static_cast<size_t>(topIndex + row);
    if (index >= nameColumn.size()) break;
    const int32_t y = top + kFirstRowTop + kRowPitch * row;
    DrawSmallWidgetText(left + kRowLeft, y, 1, kColourWhite, 0, kJailDateLeft - kRowLeft, 16,
                        nameColumn[index]);
    if (index < dateColumn.size())
      DrawSmallWidgetText(left + kJailDateLeft, y, 1, kColourWhite, 0, width - kJailDateLeft, 16,
                          dateColumn[index]);
  }
}

void Tfy_PureListForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t index = PrisonerAt(x, y);
  if (index < 0 || mode > 2) return;
  const TPrisonerEntry& prisoner = prisoners[static_cast<size_t>(index)];
  chosenName = prisoner.name;
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendJailRescue(static_cast<uint16_t>(jailCode), static_cast<uint32_t>(prisoner.id));
}

Tfy_PureListForm& JailListWindow() {
  if (fy_PureListForm == nullptr) {
    fy_PureListForm = new Tfy_PureListForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(fy_PureListForm);
  }
  return *fy_PureListForm;
}

void OpenJailListWindow(int32_t listMode, int32_t jailScene) {
  Tfy_PureListForm& window = JailListWindow();
  window.mode = static_cast<uint8_t>(std::clamp(listMode, 0, 255));
  if (jailScene != -1) window.jailCode = jailScene;
}

void FreeJailListWindow() {
  // A window being destroyed leaves the window manager by itself.
  delete fy_PureListForm;
  fy_PureListForm = nullptr;
}
