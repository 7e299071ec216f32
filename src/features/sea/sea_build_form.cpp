// The sea-headquarters edit window: the device list with its counts, the device choice, the two modes,
// the pages, the pointer's map point, and confirm and cancel.
#include "features/sea/sea_build_form.h"

#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "features/sea/sea_zone_edit.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the devices in stock and turns clicks into the state of the zone editor. A click runs from
// MouseDown through RowAt to SelectEntry, which sets `chosenType` and `placing` in
// PWA_SeaZoneEdit; the mode buttons switch its `editMode` (0 add, 1 remove). Counts arrive through
// SetDeviceCounts and leave through DeviceCountsText when Confirm saves. The editor may be absent,
// so its users test the pointer first. Sea_Build is filled by EnsureSeaBuild and cleared by the
// destructor.
TSea_Build* Sea_Build = nullptr;

namespace {

// Two bytes of item, three that the reader skips, two of count.
constexpr size_t kSeaBuildRecordBytes = 7;
constexpr uint8_t kSeaBuildDepotByte = 200;
constexpr uint8_t kSeaBuildLeaveSubCode = 3;
constexpr uint16_t kSeaBuildCoordColour = 21;
constexpr uint16_t kSeaBuildYellow = 0xFFE0;
constexpr uint16_t kSeaBuildWhite = 0xFFFF;
constexpr uint16_t kSeaBuildRed = 0xF800;
constexpr uint16_t kSeaBuildChosenBack = 31;
constexpr int32_t kSeaBuildRowPitch = 25;
constexpr int32_t kSeaBuildRowTop = 45;
constexpr int32_t kSeaBuildRowLeft = 40;
// Entries 0..4 and the facility type each pays for.
constexpr const char* kSeaBuildDeviceNames[TSea_Build::kDevices] = {"炮塔碉堡", "炮台", "水闸门", "大水雷",
                                                                    "小水雷"};
// Must stay in step with the names above and with the item numbers: entry n is item
// kFirstDeviceItem + n, so entry 2 is item 49055, the water gate.
constexpr uint8_t kSeaBuildEntryTypes[TSea_Build::kDevices] = {szeCannonFort, szeCannonTower, szeWaterGate,
                                                               szeLargeMine, szeSmallMine};

// The initialiser registers the factory during static initialisation, so the window can be made by
// name later; the constant itself only holds the result.
const bool kSeaBuildRegistered =
    RegisterWindowFactory("TSea_Build", []() -> Tqo_GrBasic* { return new TSea_Build; });

void SeaBuildText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap,
                  const std::string& text) {
  DrawWidgetText(0, x, y, 1, colour, back, wrap, 12, text);
}

}  // namespace

TSea_Build::TSea_Build() {
  SetUpPictureWindow(this, 520, 85, 260, 350, "seaedit");
  SetBorder(8);
  const bool simplified = IsSimplifiedChinese(false);
  confirmButton = MakePictureButton(this, false, 26, 300, 48, 20, "yes001");
  confirmButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  addModeButton = MakePictureButton(this, false, 74, 300, 48, 20, simplified ? "org015s" : "org015");
  addModeButton->onClick = [this](TObject*, int32_t) { AddMode(); };
  removeModeButton = MakePictureButton(this, false, 122, 300, 48, 20, simplified ? "bok010s" : "bok010");
  removeModeButton->onClick = [this](TObject*, int32_t) { RemoveMode(); };
  cancelButton = MakePictureButton(this, false, 170, 300, 48, 20, "yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { Cancel(); };
  pageUpButton = MakePictureButton(this, false, 205, 20, 18, 20, "scr001");
  pageUpButton->onClick = [this](TObject*, int32_t) { PageUp(); };
  pageDownButton = MakePictureButton(this, false, 205, 240, 18, 20, "scr002");
  pageDownButton->onClick = [this](TObject*, int32_t) { PageDown(); };
  // The page buttons are left out, as Paint shows or hides them by mode.
  for (Tqo_Button* button : {confirmButton, addModeButton, removeModeButton, cancelButton})
    button->SetVisible(true);
  // Only 5 of the 20 entries get a name. The others stay empty, which is what the painting code
  // tests to skip a row, so the second page is blank.
  for (int32_t entry = 0; entry < kDevices; ++entry)
    entries[static_cast<size_t>(entry)] = SeaHallDeviceName(entry);
  // Rows are copies, so they must be filled after the entries.
  FillRows();
}

TSea_Build::~TSea_Build() {
  // Another instance can exist through the factory, so only the window that the global points to
  // clears it.
  if (Sea_Build == this) Sea_Build = nullptr;
}

uint8_t TSea_Build::TypeOfEntry(int32_t entry) {
  return entry >= 0 && entry < kDevices ? kSeaBuildEntryTypes[entry] : static_cast<uint8_t>(szeNone);
}

void ForEachDepotDevice(const std::string& body,
                        const std::function<void(int32_t entry, uint16_t count)>& device) {
  // A trailing piece shorter than a record is ignored: 16 bytes give two records and leave two
  // bytes unread.
  for (size_t at = 0; at + kSeaBuildRecordBytes <= body.size(); at += kSeaBuildRecordBytes) {
    const uint16_t item = ByteStringToWord(std::string_view(body).substr(at, 2));
    const uint16_t count = ByteStringToWord(std::string_view(body).substr(at + 5, 2));
    if (item >= TSea_Build::kFirstDeviceItem && item < TSea_Build::kFirstDeviceItem + TSea_Build::kDevices)
      device(item - TSea_Build::kFirstDeviceItem, count);
  }
}

void TSea_Build::SetDeviceCounts(const std::string& body) {
  // Devices missing from the body keep their earlier counts, and a repeated item leaves its last
  // count.
  ForEachDepotDevice(body,
                     [this](int32_t entry, uint16_t count) { counters[static_cast<size_t>(entry)] = count; });
}

std::string TSea_Build::DeviceCountsText() const {
  std::string text;
  // All five records are written, zero counts included, in the layout ForEachDepotDevice reads.
  // Entry 0 with a count of 3 becomes the bytes 9D BF 00 00 C8 03 00.
  for (int32_t entry = 0; entry < kDevices; ++entry) {
    text += Int16ToLeBytes(static_cast<uint16_t>(kFirstDeviceItem + entry)) + Int16ToLeBytes(0);
    text += static_cast<char>(kSeaBuildDepotByte);
    text += Int16ToLeBytes(static_cast<uint16_t>(counters[static_cast<size_t>(entry)]));
  }
  return text;
}

void TSea_Build::ShowWindow() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(false, this);
  }
  SetVisible(true);
}

void TSea_Build::Close() {
  CloseOpenedWindow(this, Sea_Build);
}

void TSea_Build::FillRows() {
  // `page` is only ever 0 or 1, so the highest index is 1 * 10 + 9 = 19, the last entry.
  for (int32_t row = 0; row < kRows; ++row)
    rows[static_cast<size_t>(row)] = entries[static_cast<size_t>(page * kRows + row)];
}

void TSea_Build::ShowPageButtons(bool shown) {
  pageUpButton->SetVisible(shown);
  pageDownButton->SetVisible(shown);
}

int32_t TSea_Build::RowAt(int32_t x, int32_t y) const {
  for (int32_t row = 0; row < kRows; ++row) {
    // Rows are measured in screen coordinates and touch without gaps. With `top` at 85, row 2
    // covers y from 180 to 204.
    const int32_t rowTop = top + kSeaBuildRowTop + kSeaBuildRowPitch * row;
    if (x >= left + kSeaBuildRowLeft && x < left + kSeaBuildRowLeft + width && y >= rowTop &&
        y < rowTop + kSeaBuildRowPitch)
      return row;
  }
  return -1;
}

void TSea_Build::SelectEntry(int32_t entry) {
  if (PWA_SeaZoneEdit == nullptr) return;
  // The entry is not range-checked here, so callers must pass 0 to 19; MouseDown passes only 0 to
  // 4.
  if (counters[static_cast<size_t>(entry)] > 0) {
    PWA_SeaZoneEdit->chosenType = TypeOfEntry(entry);
  } else {
    PostTicker(GB("装置不足"));
  }
  if (PWA_SeaZoneEdit->chosenType != szeNone) PWA_SeaZoneEdit->placing = 1;
}

void TSea_Build::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(shift, x, y);
  // Rows can be chosen only in add mode; in remove mode the click ends here.
  if (PWA_SeaZoneEdit == nullptr || PWA_SeaZoneEdit->editMode != 0) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // This holds the row on the page, not the entry index, and PaintAndHitTest uses it as a row.
  selectedEntry = row;
  const int32_t entry = page * kRows + row;
  if (entry >= kDevices) return;
  SelectEntry(entry);
  // The gate is not placed by a click on the map: a question replaces the preview.
  if (PWA_SeaZoneEdit->chosenType == szeWaterGate) {
    SetVisible(false);
    if (qo_OKCancelForm != nullptr)
      qo_OKCancelForm->AskWithTag(0, GB("要新增或修复水闸门吗"), [](bool ok, int32_t) {
        // The answer comes later, when the editor may be gone, so the global is tested again and
        // the window itself is not captured.
        if (PWA_SeaZoneEdit != nullptr) PWA_SeaZoneEdit->AnswerGateQuestion(ok);
      });
  } else if (PWA_SeaZoneEdit->chosenType != szeNone) {
    // The map is left free for the placement click.
    SetVisible(false);
    // The preview starts at the clicked point, without waiting for the pointer to move.
    PWA_SeaZoneEdit->DrawPreviewAt(x, y);
  } else {
    // Nothing was chosen, so the highlight is withdrawn and the list stays open for another try.
    selectedEntry = -1;
    PWA_SeaZoneEdit->placing = 0;
    SetVisible(true);
  }
}

void TSea_Build::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Form::RightMouseDown(shift, x, y);
  if (PWA_SeaZoneEdit != nullptr) {
    // The water gate's question is open: its answer ends the choice.
    if (PWA_SeaZoneEdit->chosenType == szeWaterGate) return;
    // A right click drops the pending device and brings back the window that choosing it had
    // hidden.
    PWA_SeaZoneEdit->chosenType = szeNone;
    PWA_SeaZoneEdit->placing = 0;
  }
  selectedEntry = -1;
  SetVisible(true);
  ShowPageButtons(false);
}

void TSea_Build::AddMode() {
  if (PWA_SeaZoneEdit == nullptr || PWA_SeaZoneEdit->editMode != 1) return;
  PWA_SeaZoneEdit->editMode = 0;
  ShowPageButtons(true);
}

void TSea_Build::RemoveMode() {
  ShowPageButtons(false);
  selectedEntry = -1;
  if (PWA_SeaZoneEdit == nullptr) return;
  // Choice and placing flag are cleared along with the mode switch, so a device picked earlier
  // can't remain pending in remove mode.
  PWA_SeaZoneEdit->editMode = 1;
  PWA_SeaZoneEdit->placing = 0;
  PWA_SeaZoneEdit->chosenType = szeNone;
}

void TSea_Build::PageDown() {
  // There are two pages, so a further press changes nothing and only copies the same rows again.
  if (page == 0) page = 1;
  FillRows();
}

void TSea_Build::PageUp() {
  if (page == 1) page = 0;
  FillRows();
}

void TSea_Build::Confirm() {
  // Saving must come before the editor is closed, since the layout lives there; the counts are
  // sent along with it.
  if (PWA_SeaZoneEdit != nullptr) PWA_SeaZoneEdit->Save(DeviceCountsText());
  CloseSeaZoneEditor();
  Close();
}

void TSea_Build::Cancel() {
  // The server is told of the leave with an empty body, and neither layout nor counts are saved.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(kSeaBuildLeaveSubCode, std::string());
  CloseSeaZoneEditor();
  Close();
}

void TSea_Build::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // Hidden first and shown again further down, so the early return of remove mode leaves them
  // hidden. As this runs on every paint, the mode has the last word over other calls.
  ShowPageButtons(false);
  int32_t viewX = 0;
  int32_t viewY = 0;
  SeaZoneViewOrigin(viewX, viewY);
  const int32_t pointerX = PWA_SeaZoneEdit != nullptr ? PWA_SeaZoneEdit->pointerX : 0;
  const int32_t pointerY = PWA_SeaZoneEdit != nullptr ? PWA_SeaZoneEdit->pointerY : 0;
  // The map point is the view's origin plus the pointer's place in the view: 1200 and 35 show as
  // 1235.
  SeaBuildText(left + 40, top + 280, kSeaBuildCoordColour, 0, 200,
               GB("座标：") + Format("%d %d", viewX + pointerX, viewY + pointerY));
  if (PWA_SeaZoneEdit != nullptr && PWA_SeaZoneEdit->editMode == 1) {
    SeaBuildText(left + 136, top + 25, kSeaBuildYellow, 0, 200, GB("拆除模式"));
    SeaBuildText(left + 72, top + 45, kSeaBuildYellow, 0, 200, GB("请点选设施来拆除"));
    return;
  }
  ShowPageButtons(true);
  SeaBuildText(left + 136, top + 25, kSeaBuildYellow, 0, 200, GB("新增模式"));
  for (int32_t row = 0; row < kRows; ++row) {
    const std::string& name = rows[static_cast<size_t>(row)];
    if (name.empty()) continue;
    const std::string count = Format("%d", counters[static_cast<size_t>(page * kRows + row)]);
    // The widths count bytes, and a Chinese character takes two in GB. A four-character name is 8
    // bytes plus 8 spaces, then the count is right-aligned in 4, which keeps the counts in one
    // column.
    SeaBuildText(left + kSeaBuildRowLeft, top + kSeaBuildRowTop + kSeaBuildRowPitch * row, kSeaBuildWhite, 0,
                 200, Format("%-16s%4s", name.c_str(), count.c_str()));
  }
}

void TSea_Build::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // A missing editor counts as add mode, matching Paint, which draws the list unless the mode is
  // 1.
  const bool adding = PWA_SeaZoneEdit == nullptr || PWA_SeaZoneEdit->editMode == 0;
  if (adding) {
    // The names are drawn again over Paint's text to turn the row under the pointer red; the
    // counts keep Paint's colour.
    const int32_t over = RowAt(manager.MouseX(), manager.MouseY());
    for (int32_t row = 0; row < kRows; ++row) {
      const std::string& name = rows[static_cast<size_t>(row)];
      if (name.empty()) continue;
      SeaBuildText(left + kSeaBuildRowLeft, top + kSeaBuildRowTop + kSeaBuildRowPitch * row,
                   over == row ? kSeaBuildRed : kSeaBuildWhite, 0, 200, name);
    }
    // Drawn last, so the chosen row's look wins over the pointer's red.
    if (selectedEntry >= 0 && selectedEntry < kRows && !rows[static_cast<size_t>(selectedEntry)].empty())
      SeaBuildText(left + kSeaBuildRowLeft, top + kSeaBuildRowTop + kSeaBuildRowPitch * selectedEntry,
                   kSeaBuildWhite, kSeaBuildChosenBack, 130, rows[static_cast<size_t>(selectedEntry)]);
  }
  ClaimWindowArea(manager);
  // The buttons come after the window's picture and text, which would otherwise cover them.
  PaintChildren(manager);
}

std::string SeaHallDeviceName(int32_t entry) {
  return entry >= 0 && entry < TSea_Build::kDevices ? Utf8ToGb(kSeaBuildDeviceNames[entry]) : std::string();
}

TSea_Build* EnsureSeaBuild() {
  if (Sea_Build != nullptr) return Sea_Build;
  // Tested before the window is made, so none is created that no manager would hold.
  if (qo_MenuHandler == nullptr) return nullptr;
  Sea_Build = new TSea_Build;
  qo_MenuHandler->AddWindow(Sea_Build);
  return Sea_Build;
}
