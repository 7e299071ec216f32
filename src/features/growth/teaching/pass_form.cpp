// The verification prompt: its layout, the distorted glyph cells, the attempts and the cell surfaces'
// ageing.
#include "features/growth/teaching/pass_form.h"

#include <span>

#include "common/format.h"
#include "common/random_numbers.h"
#include "media/picture_store.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws a challenge as distorted glyphs and hands the typed text to a caller's callback until it
// is accepted or the attempts run out. OpenPassForm makes or reuses the one form held in
// Mox_PassForm, and ShowChallenge resets the attempts, callback and cells before the glyphs are
// built. Characters go from font bits to a work grid and from there, row by row shifted, into
// their cell's pixels. Those pixels are the lasting copy: painting makes a surface from them when
// none exists, and the ageing hook drops surfaces that are no longer painted.
TMox_PassForm* Mox_PassForm = nullptr;

namespace {

constexpr uint16_t kPassTextColour = 0x0841;
constexpr uint16_t kPassFieldColour = 0xFFE0;
// None of these may be 0, because 0 marks an empty pixel in the grids and is the transparent
// colour of the surfaces.
constexpr std::array<uint16_t, 10> kPassColours = {0xF800, 0x07E0, 0x001F, 0xF81F, 0xFD55,
                                                   0xFFE0, 0xFE04, 0x07FF, 0x8410, 0xFC00};
constexpr std::array<uint8_t, 8> kPassBitMasks = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
constexpr int32_t kPassSingleBytes = 48;  // 24 rows of 2 bytes
constexpr int32_t kPassDoubleBytes = 72;  // 24 rows of 3 bytes
constexpr int32_t kPassDoubleBase = 12288;
// A single-byte glyph is 16 pixels wide, so it fills columns 6 to 21 before the wave.
constexpr int32_t kPassSingleColumn = 6;
// A double-byte glyph is 24 pixels wide and lands on columns -2 to 21; PassPaintBits clips its two
// leftmost columns.
constexpr int32_t kPassDoubleColumn = -2;

const bool kPassRegistered =
    RegisterWindowFactory("TMox_PassForm", []() -> Tqo_GrBasic* { return new TMox_PassForm; });

// The hook is a plain function that looks the form up at each call, so it holds no pointer to a
// form that may be gone.
void PassAgeing() {
  if (Mox_PassForm != nullptr) Mox_PassForm->AgeCellSurfaces();
}

using TPassGrid = std::array<uint16_t, TMox_PassForm::kCellSize * TMox_PassForm::kCellSize>;

// Sets the work grid's pixels of the glyph rows: `bytesPerRow` bytes per row, leftmost column `column`.
void PassPaintBits(TPassGrid& work, std::span<const uint8_t> bits, int32_t bytesPerRow, int32_t column,
                   uint16_t colour) {
  for (int32_t row = 0; row < TMox_PassForm::kCellSize; ++row) {
    for (int32_t bit = 0; bit < bytesPerRow * 8; ++bit) {
      const uint8_t byte = bits[static_cast<size_t>(row * bytesPerRow + bit / 8)];
      if ((byte & kPassBitMasks[static_cast<size_t>(bit % 8)]) == 0) continue;
      const int32_t x = column + bit;
      if (x < 0 || x >= TMox_PassForm::kCellSize) continue;
      work[static_cast<size_t>(row * TMox_PassForm::kCellSize + x)] = colour;
    }
  }
}

// Random(n) gives 0 to n - 1, so the result is a valid index.
uint16_t PassColour() {
  return kPassColours[Random(static_cast<uint32_t>(kPassColours.size()))];
}

}  // namespace

TMox_PassForm::TMox_PassForm() {
  SetBorder(8);
  SetBounds(300, 200, 194, 195);
  UseFrameStyle3();
  pictureId = FindInterfacePictureId("add001");
  input = new Tqo_Editor(this);
  input->SetBounds(20, 107, 140, 32);
  input->textColor = kPassFieldColour;
  input->caretPicture = FindInterfacePictureId("crt007");
  input->pictureId = FindInterfacePictureId("yes003");
  input->SetMaxLength(16);
  input->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  okButton = new Tqo_Button(this);
  okButton->SetBounds(30, 149, 48, 20);
  okButton->pictureId = FindInterfacePictureId("yes001");
  okButton->textColor = kPassFieldColour;
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = new Tqo_ModalButton(this);
  cancelButton->SetBounds(112, 149, 48, 20);
  cancelButton->pictureId = FindInterfacePictureId("yes002");
  cancelButton->textColor = kPassFieldColour;
  cancelButton->onClick = [this](TObject*, int32_t) { Cancel(); };
  // The hook is shared by the whole program; the destructor takes it away again once no form is
  // registered.
  PassFormGlyphAgeing = PassAgeing;
  visible = false;
}

TMox_PassForm::~TMox_PassForm() {
  if (Mox_PassForm == this) Mox_PassForm = nullptr;
  // While Mox_PassForm still names another form the hook stays, since that form's surfaces need
  // it.
  if (Mox_PassForm == nullptr) PassFormGlyphAgeing = nullptr;
}

// Arms the form for a new challenge. A callback left from an earlier one is replaced without being
// called.
void TMox_PassForm::ShowChallenge(const std::string& promptText, const std::string& challengeText,
                                  int32_t attemptLimit, int32_t drawMode, TAnswer answerMethod) {
  mode = static_cast<uint8_t>(drawMode);
  limit = static_cast<uint8_t>(attemptLimit);
  count = 0;
  input->SetAlignment(0);
  input->SetNumeric(false);
  input->SetText("");
  answer = std::move(answerMethod);
  SetVisible(true);
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(input);
    qo_MenuHandler->SetModal(true, this);
  }
  // PlaceWorkGrid writes coloured pixels only, so leftovers of the previous challenge would show
  // through if the cells were not cleared here. A cell that gets no character keeps inUse at 0 and
  // is not painted.
  for (TGlyphCell& cell : cells) {
    cell.pixels.fill(0);
    cell.inUse = 0;
    cell.surface.reset();
  }
  prompt = promptText;
  challenge = challengeText;
  // Centres the prompt, counting 8 pixels per byte: with a width of 194, a prompt of 10 bytes
  // starts at 97 - 40 = 57.
  promptX = width / 2 - 4 * static_cast<int32_t>(prompt.size());
  if (!challenge.empty()) BuildGlyphCells();
}

// Walks the bytes and fills at most four cells. A byte pair with a glyph number below kGlyphLimit
// takes one cell and two bytes; anything else is drawn as a single byte. A last byte without a
// partner keeps g at 0xFFFF and so takes the single-byte way.
void TMox_PassForm::BuildGlyphCells() {
  size_t i = 0;
  for (int32_t k = 1; k <= kCells && i < challenge.size(); ++k) {
    const auto a = static_cast<uint8_t>(challenge[i]);
    uint16_t g = 0xFFFF;
    if (i + 1 < challenge.size())
      g = Tqo_Chinese::GlyphIndexOfBig5(a, static_cast<uint8_t>(challenge[i + 1]));
    if (g < kGlyphLimit) {
      DrawDoubleByteGlyph(k, g >= kFirstSymbol ? static_cast<uint16_t>(g - kFirstSymbol) : g);
      i += 2;
    } else {
      DrawSingleByteGlyph(k, a);
      i += 1;
    }
  }
}

void TMox_PassForm::DrawSingleByteGlyph(int32_t cell, uint8_t c) {
  cells[static_cast<size_t>(cell - 1)].inUse = cell;
  TPassGrid work{};
  // In other modes the cell counts as used but its pixels stay 0.
  if (mode != 1) return;
  std::array<uint8_t, kPassSingleBytes> bits{};
  // The offset is that of the glyph's last byte: for '0', code 48, it is 48 x 48 + 47 = 2351.
  Tqo_Chinese::CopyGlyphBits(bits, kLargeHalfBits, c * kPassSingleBytes + kPassSingleBytes - 1);
  const uint16_t colour = PassColour();
  PassPaintBits(work, bits, 2, kPassSingleColumn, colour);
  // The slash goes into the work grid before the wave is applied, so it bends together with the
  // digit.
  if (c == '0') {
    for (int32_t row = 8; row <= 15; ++row) {
      const int32_t x = SlashColumn(row);
      work[static_cast<size_t>(row * kCellSize + x)] = colour;
      work[static_cast<size_t>(row * kCellSize + x - 1)] = colour;
    }
  }
  MakeWaveOffsets();
  PlaceWorkGrid(cell, work);
}

void TMox_PassForm::DrawDoubleByteGlyph(int32_t cell, uint16_t glyph) {
  cells[static_cast<size_t>(cell - 1)].inUse = cell;
  TPassGrid work{};
  if (mode != 1) return;
  std::array<uint8_t, kPassDoubleBytes> bits{};
  Tqo_Chinese::CopyGlyphBits(bits, kLargeFullBits,
                             glyph * kPassDoubleBytes + kPassDoubleBase + kPassDoubleBytes - 1);
  PassPaintBits(work, bits, 3, kPassDoubleColumn, PassColour());
  MakeWaveOffsets();
  PlaceWorkGrid(cell, work);
}

int32_t TMox_PassForm::SlashColumn(int32_t row) {
  // 14 - (row - 8) x 5/8, rounded half to even on the exact eighths.
  const int32_t eighths = 14 * 8 - (row - 8) * 5;
  int32_t whole = eighths / 8;
  const int32_t rest = eighths % 8;
  if (rest > 4 || (rest == 4 && whole % 2 != 0)) ++whole;
  return whole;
}

// Fills rowOffsets with a wave in which a shift of v lasts v rows. With a first peak of 3 the rows
// begin 1, 2, 2, 3, 3, 3, 2, 2, 1 if the next peak drawn is above 2. Peaks are 2 to 5, so each
// shift lies between 1 and 5. At v of 0 or -1 no row is written, and -1 turns the wave upwards
// again.
void TMox_PassForm::MakeWaveOffsets() {
  int32_t v = 0, step = 1;
  int32_t peak = 2 + static_cast<int32_t>(Random(4));
  int32_t row = 0;
  while (row < kCellSize) {
    if (v >= peak) {
      peak = 2 + static_cast<int32_t>(Random(4));
      step = -1;
    }
    if (v < 0) step = 1;
    for (int32_t n = 0; n < v && row < kCellSize; ++n) rowOffsets[static_cast<size_t>(row++)] = v;
    v += step;
  }
}

// Needs fresh offsets from MakeWaveOffsets. Pixels pushed past column 23 are lost: column 21 with
// a shift of 5 would be 26.
void TMox_PassForm::PlaceWorkGrid(int32_t cell, const TPassGrid& work) {
  TGlyphCell& target = cells[static_cast<size_t>(cell - 1)];
  for (int32_t r = 0; r < kCellSize; ++r) {
    for (int32_t x = 0; x < kCellSize; ++x) {
      const uint16_t p = work[static_cast<size_t>(r * kCellSize + x)];
      const int32_t to = x + rowOffsets[static_cast<size_t>(r)];
      if (p == 0 || to < 0 || to >= kCellSize) continue;
      target.pixels[static_cast<size_t>(r * kCellSize + to)] = p;
    }
  }
  // Forces the next paint to build the surface from the new pixels.
  target.surface.reset();
}

// Counts the attempt before asking, so with a limit of 3 the third call carries the last-attempt
// flag and closes the form even when refused. Without a callback or a visible input the form
// simply closes.
void TMox_PassForm::Confirm() {
  ++count;
  bool accepted = true;
  if (input->visible && answer) accepted = answer(true, count == limit, input->Text());
  if (accepted || count >= limit) CloseForm();
}

void TMox_PassForm::Cancel() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  // A cancelled prompt is reported as not ok and final, with no text; the return value is not
  // used.
  if (answer) answer(false, true, "");
}

void TMox_PassForm::CloseForm() {
  if (Mox_PassForm == this) CloseOpenedWindow(this, Mox_PassForm);
}

// Painting sets the age to 1, so a surface is released at the second call here without a paint in
// between. Its pixels remain, and a later paint rebuilds it.
void TMox_PassForm::AgeCellSurfaces() {
  for (TGlyphCell& cell : cells) {
    if (cell.inUse == -1 || cell.age < 0) continue;
    --cell.age;
    if (cell.age == -1) cell.surface.reset();
  }
}

void TMox_PassForm::PaintCell(int32_t k) {
  TGlyphCell& cell = cells[static_cast<size_t>(k - 1)];
  if (cell.inUse == 0 || DXDraw == nullptr || !DXDraw->Initialized()) return;
  if (cell.surface == nullptr) {
    cell.surface = std::make_unique<TDirectDrawSurface>(DXDraw->DDraw());
    cell.surface->SetSize(kCellSize, kCellSize);
    cell.surface->SetTransparentColor(0);
    TSurfaceDesc desc;
    if (cell.surface->Lock(desc)) {
      const bool rgb555 = cell.surface->IsRgb555();
      for (int32_t r = 0; r < kCellSize; ++r) {
        for (int32_t x = 0; x < kCellSize; ++x) {
          const uint16_t p = cell.pixels[static_cast<size_t>(r * kCellSize + x)];
          // The pitch is in bytes, hence the halving for 16-bit pixels. For 555 surfaces red and
          // green move down one bit and green loses its lowest: 0xFFE0 becomes 0x7FE0.
          desc.pixels[static_cast<size_t>(r) * static_cast<size_t>(desc.pitch / 2) + static_cast<size_t>(x)] =
              rgb555 ? static_cast<uint16_t>(((p >> 6) << 5) | (p & 0x1F)) : p;
        }
      }
      cell.surface->Unlock();
    }
  }
  cell.age = 1;
  // k runs from 1, so the four cells start 49, 73, 97 and 121 pixels from the form's left edge.
  DXDraw->Surface().Draw(left + 25 + kCellSize * k, top + 70, *cell.surface, false);
}

void TMox_PassForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, false);
  for (int32_t k = 1; k <= kCells; ++k) PaintCell(k);
  DrawWidgetText(0, left + promptX, top + 30, 1, kPassTextColour, 0, 160, 18, prompt);
  if (ShellServices != nullptr && ShellServices->GmDisplayOn())
    DrawWidgetText(0, left + promptX, top + 50, 1, kPassTextColour, 0, 160, 18, "Beta:" + challenge);
}

void TMox_PassForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenPassForm(const std::string& prompt, const std::string& challenge, int32_t attempts, int32_t mode,
                  TMox_PassForm::TAnswer answer) {
  if (Mox_PassForm == nullptr) {
    // Without a window manager nothing opens and the callback is not called.
    if (qo_MenuHandler == nullptr) return;
    Mox_PassForm = new TMox_PassForm;
    qo_MenuHandler->AddWindow(Mox_PassForm);
  }
  Mox_PassForm->ShowChallenge(prompt, challenge, attempts, mode, std::move(answer));
}
