// The faction feature points window: the starting values of a new faction by its founding kind, the
// points spent with plus and minus, and the 161/20 that sends the values.
#include "features/organisations/faction_feature_form.h"

#include <string>

#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "login/new_role_form.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t kFeatureSetValues = 20;  // 161/20
constexpr int32_t kFeatureRowPitch = 27;
constexpr int32_t kFeatureStepSize = 15;
// The 15 by 15 piece of a step button's picture that starts at x 30. Paint draws it where a plus
// or minus button is hidden, so it has to stay the size of kFeatureStepSize.
constexpr TRect kFeatureDisabledFrame{30, 0, 45, 15};

// The starting values of a new faction, by founding kind 1..12.
constexpr std::array<std::array<int16_t, TDox_MyFactionFeature::kFeatures>,
                     TDox_MyFactionFeature::kFoundingKinds>
    kFeatureFoundingValues{{
        {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30},
        {-50, -50, 0, 0, 0, -30, -30, 0, 0, 0},
        {-50, -50, 0, 0, 0, -30, -30, 0, -30, -30},
        {-50, -50, -30, 0, 0, -30, -30, 0, -30, -30},
        {-50, -50, -30, 0, 0, -30, -30, -30, -30, -30},
        {-30, -50, -30, 0, 0, 0, -30, -30, 0, -30},
        {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30},
        {-50, -50, 0, -30, 0, -30, -30, -30, -30, -30},
        {20, -50, -30, -30, -30, -30, -30, -30, -30, -30},
        {-50, -50, 0, -30, 0, -30, 0, -30, 0, -30},
        {-50, -50, 0, 0, 0, -30, -30, -30, 0, -30},
        {-50, -50, 0, 0, 0, 0, 0, 0, 0, 0},
    }};

// Feature k (0-based) sits in the left column for 0..4 and the right one for 5..9; these are the
// column's x offsets of the name, the value's end, the plus and the minus button.
struct TFeatureColumn {
  int32_t name;
  // Left edge of the frame behind the value. The frame is 58 pixels wide, so in the left column it
  // covers 65 to 123 and ends before the plus button at 128.
  int32_t box;
  int32_t valueEnd;
  int32_t plus;
  int32_t minus;
};
// Each right offset is the left one plus 145, which keeps both columns spaced alike.
constexpr std::array<TFeatureColumn, 2> kFeatureColumns{{{28, 65, 110, 128, 148}, {173, 210, 255, 273, 293}}};

const TFeatureColumn& FeatureColumnOf(size_t k) {
  return kFeatureColumns[k / 5];
}
// The row repeats per column: k = 7 is row 2 of the right column, 54 pixels below the top row.
int32_t FeatureRowTop(size_t k) {
  return kFeatureRowPitch * static_cast<int32_t>(k % 5);
}

// The initialiser runs the registration during static initialisation. A window made through this
// factory is neither loaded nor stored in Dox_MyFactionFeature; only OpenFactionFeatureWindow does
// both.
const bool kFactionFeatureRegistered = RegisterWindowFactory(
    "TDox_MyFactionFeature", []() -> Tqo_GrBasic* { return new TDox_MyFactionFeature; });

}  // namespace

TDox_MyFactionFeature* Dox_MyFactionFeature = nullptr;

// Features are numbered from 1 here, as in the button tags, while the arrays count from 0. Numbers
// outside 1..10 give an empty string. The result refers to a static, so it stays valid after the
// call.
const std::string& FactionFeatureName(int32_t feature) {
  static const std::array<std::string, TDox_MyFactionFeature::kFeatures> names = {
      GB("毒"), GB("医"), GB("刀"),   GB("剑"),   GB("拳掌"),
      GB("鞭"), GB("棍"), GB("刺术"), GB("暗器"), GB("枪")};
  static const std::string none;
  if (feature < 1 || feature > TDox_MyFactionFeature::kFeatures) return none;
  return names[static_cast<size_t>(feature - 1)];
}

TDox_MyFactionFeature::TDox_MyFactionFeature() {
  SetUpPictureWindow(this, 275, 150, 353, 217, "amuse21");
  valueColours.fill(kUnchangedColour);
  for (size_t k = 0; k < kFeatures; ++k) {
    const TFeatureColumn& column = FeatureColumnOf(k);
    const auto makeStep = [this, k](int32_t x, const char* picture) {
      auto* button = new Tqo_AddButton(this);
      button->SetBounds(x, 30 + FeatureRowTop(k), kFeatureStepSize, kFeatureStepSize);
      button->pictureId = FindInterfacePictureId(picture);
      // The tag is the 1-based feature number that Raise and Lower expect; they subtract 1 again
      // for the arrays.
      button->tag = static_cast<int32_t>(k) + 1;
      return button;
    };
    plusButtons[k] = makeStep(column.plus, "new005");
    plusButtons[k]->onTagPress = [this](int32_t feature) { Raise(feature); };
    minusButtons[k] = makeStep(column.minus, "new006");
    minusButtons[k]->onTagPress = [this](int32_t feature) { Lower(feature); };
  }
  okButton = MakePictureButton(this, false, 206, 170, 48, 20, "yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 261, 170, 48, 20, "yes002");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Revert(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(320, 17, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  // Closing this way sends nothing, so raised values are dropped; only Confirm sends them.
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
}

TDox_MyFactionFeature::~TDox_MyFactionFeature() {
  // A window the global doesn't point to, such as one from the factory, must not clear it when
  // destroyed.
  if (Dox_MyFactionFeature == this) Dox_MyFactionFeature = nullptr;
}

void TDox_MyFactionFeature::SyncStepButtons() {
  // The buttons follow the values: plus while points are left, minus while a value stands above its
  // base. Set again before every paint, since focusing the window shows all of its children.
  for (size_t k = 0; k < kFeatures; ++k) {
    plusButtons[k]->visible = pointsLeft > 0;
    minusButtons[k]->visible = values[k] > baseValues[k];
  }
}

void TDox_MyFactionFeature::Load(int32_t foundingKind, std::string_view body) {
  // A founding kind outside the table's rows reads the values from the body, as kind 0 does.
  if (foundingKind >= 1 && foundingKind <= kFoundingKinds) {
    pointsAtLoad = kFoundingPoints;
    values = kFeatureFoundingValues[static_cast<size_t>(foundingKind - 1)];
  } else {
    // The body holds 21 bytes: the points, then ten 16-bit values, low byte first. A longer body
    // is cut and a shorter one padded with zeros, so the reads below stay in range and missing
    // values become 0.
    std::string block(body.substr(0, 1 + 2 * kFeatures));
    block.resize(1 + 2 * kFeatures, '\0');
    pointsAtLoad = static_cast<uint8_t>(block[0]);
    for (size_t k = 0; k < kFeatures; ++k) {
      // Going through uint8_t keeps a negative char from spreading its sign over the high byte.
      // The bytes CE FF join to 0xFFCE, which is -50.
      const auto low = static_cast<uint8_t>(block[1 + 2 * k]);
      const auto high = static_cast<uint8_t>(block[2 + 2 * k]);
      values[k] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
  }
  pointsLeft = pointsAtLoad;
  // This copy is the floor for Lower and what Revert returns to, so the player can take back only
  // points spent in this window.
  baseValues = values;
  valueColours.fill(kUnchangedColour);
  ShowOpenedWindow(this);
  SyncStepButtons();
}

void TDox_MyFactionFeature::Raise(int32_t feature) {
  // Each raise costs one point and each lowering returns one, so the points left plus all the
  // raises add up to pointsAtLoad.
  if (pointsLeft == 0 || feature < 1 || feature > kFeatures) return;
  const auto k = static_cast<size_t>(feature - 1);
  if (values[k] == INT16_MAX) return;
  ++values[k];
  --pointsLeft;
  valueColours[k] = kRaisedColour;
  SyncStepButtons();
}

void TDox_MyFactionFeature::Lower(int32_t feature) {
  if (feature < 1 || feature > kFeatures) return;
  const auto k = static_cast<size_t>(feature - 1);
  if (values[k] <= baseValues[k] || pointsLeft == UINT8_MAX) return;
  --values[k];
  ++pointsLeft;
  // The raised colour stays until the value is back at its base: -30 raised twice is -28, lowered
  // once it is -29 and still marked, lowered again it is -30 and unmarked.
  if (values[k] == baseValues[k]) valueColours[k] = kUnchangedColour;
  SyncStepButtons();
}

void TDox_MyFactionFeature::Confirm() {
  baseValues = values;
  // Builds the same 21-byte layout that Load reads, with unspent points in the first byte. Nothing
  // requires all the points to be spent.
  std::string fields(1, static_cast<char>(pointsLeft));
  for (const int16_t value : values) {
    // The unsigned copy makes the shift yield the plain high byte: -50 is 0xFFCE and goes out as
    // CE, then FF.
    const auto word = static_cast<uint16_t>(value);
    fields += static_cast<char>(word & 0xFF);
    fields += static_cast<char>(word >> 8);
  }
  // Without a sender nothing goes out, but the window still closes.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(kFeatureSetValues, fields);
  CloseWindow();
}

void TDox_MyFactionFeature::Revert() {
  // Points and values must be reset together, or points would be gained or lost. The window stays
  // open and nothing is sent.
  pointsLeft = pointsAtLoad;
  values = baseValues;
  SyncStepButtons();
  // pointsLeft equals pointsAtLoad here. If that is 0, nothing could have been raised and the
  // colours are already the unchanged ones.
  if (pointsLeft > 0) valueColours.fill(kUnchangedColour);
}

void TDox_MyFactionFeature::CloseWindow() {
  CloseOpenedWindow(this, Dox_MyFactionFeature);
}

void TDox_MyFactionFeature::Paint() {
  SyncStepButtons();
  DrawInterfacePicture(pictureId, left, top, true);
  const int32_t box = FindInterfacePictureId("myteam06");
  // Joins two pieces of one picture into a 58-pixel frame: the first 50 columns, then the 18
  // columns from x 70, laid over the last 10 pixels of the first piece.
  const auto drawBox = [&](int32_t x, int32_t y) {
    DrawInterfacePicturePart(box, left + x, top + y, TRect{0, 0, 50, 24}, true);
    DrawInterfacePicturePart(box, left + x + 40, top + y, TRect{70, 0, 88, 24}, true);
  };
  for (size_t k = 0; k < kFeatures; ++k) {
    const TFeatureColumn& column = FeatureColumnOf(k);
    const int32_t row = FeatureRowTop(k);
    drawBox(column.box, 25 + row);
    DrawSmallWidgetText(left + column.name, top + 30 + row, 1, kColourBlue, 0, 64, 16,
                        FactionFeatureName(static_cast<int32_t>(k) + 1));
    const std::string shown = std::to_string(values[k]);
    // Right-aligns the number by counting 8 pixels per character: "-50" in the left column starts
    // at 110 - 24 = 86.
    DrawSmallWidgetText(left + column.valueEnd - 8 * static_cast<int32_t>(shown.size()), top + 30 + row, 1,
                        valueColours[k], 0, 64, 16, shown);
    for (const Tqo_AddButton* step : {plusButtons[k], minusButtons[k]}) {
      if (step->visible) continue;
      // The button's position is already in screen coordinates, so the window's left and top are
      // not added as they are for the texts.
      const TPoint at = step->ScreenPosition();
      DrawInterfacePicturePart(step->pictureId, at.X, at.Y, kFeatureDisabledFrame, true);
    }
  }
  drawBox(65, 167);
  DrawSmallWidgetText(left + 28, top + 172, 1, kColourBlue, 0, 64, 16, GB("点数"));
  const std::string points = std::to_string(pointsLeft);
  DrawSmallWidgetText(left + 110 - 8 * static_cast<int32_t>(points.size()), top + 172, 1, kColourNearBlack, 0,
                      64, 16, points);
}

void OpenFactionFeatureWindow(int32_t foundingKind, std::string_view body) {
  // While a window exists a further call is ignored, new body included, so points being spent are
  // not overwritten.
  if (Dox_MyFactionFeature != nullptr || qo_MenuHandler == nullptr) return;
  Dox_MyFactionFeature = new TDox_MyFactionFeature;
  // The window is added to the manager before Load, because Load also shows it.
  qo_MenuHandler->AddWindow(Dox_MyFactionFeature);
  Dox_MyFactionFeature->Load(foundingKind, body);
}
