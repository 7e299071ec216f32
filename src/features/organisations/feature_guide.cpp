// The feature guide: reading dat\Simulate.dat, laying out a question and its answers, walking the
// answers and the history, the example pop-up and the closing message box.
#include "features/organisations/feature_guide.h"

#include <algorithm>

#include "common/format.h"
#include "platform/exceptions.h"

#include "media/resource_root.h"
#include "platform/colours16.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/organisation_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Runs a short question-and-answer guide and then opens the feature the player had chosen.
// OpenFeatureGuide stores that choice in GuideChosenFeature, and Show loads the nodes and lays out
// node 0. Clicks move current from node to node, with history kept beside it for the way back,
// until an answer whose next value is 0 closes the guide and puts its text in the message box.
// Confirm in that box leads to OpenFeatureAfterGuide, which reads the stored choice. Painting and
// hit-testing use positions cached by LayOutNode, so it has to run after each change of node.
constexpr size_t kGuideQuestionAt = 1;
// The offsets depend on each other: the question fills bytes 1 to 256, five answers of 256 bytes
// run from 257 to 1536, and their next values take 1537 to 1541. The example at 1543 closes the
// node, since 1543 + 256 = 1799.
constexpr size_t kGuideAnswersAt = 257;
constexpr size_t kGuideTextField = 256;
constexpr size_t kGuideNextAt = 1537;
constexpr size_t kGuideExampleAt = 1543;
constexpr int32_t kGuideButtonsTop = 430;
constexpr std::array<int32_t, 3> kGuideButtonLefts{200, 295, 390};
constexpr std::array<int32_t, 3> kGuideCaptionLefts{220, 323, 410};
constexpr int32_t kGuideExampleLine = 22;

// A text field: a length byte and up to 255 bytes.
std::string GuideTextField(std::span<const uint8_t> node, size_t at) {
  // A length byte is at most 255, so the text cannot run past its 256-byte field. The caller has
  // to pass a whole node, because the offset itself is not checked.
  const size_t length = node[at];
  return std::string(reinterpret_cast<const char*>(node.data()) + at + 1, length);
}

// Rounds up: at 54 bytes a line, 55 bytes give (55 + 53) / 54 = 2 lines, 54 bytes give 1 and an
// empty text gives 0. lineBytes must be above 0.
int32_t GuideLinesOf(size_t bytes, int32_t lineBytes) {
  return static_cast<int32_t>((bytes + static_cast<size_t>(lineBytes) - 1) / static_cast<size_t>(lineBytes));
}

TRect GuideButtonArea(size_t button) {
  const int32_t x = kGuideButtonLefts[button];
  return TRect{x, kGuideButtonsTop, x + 88, kGuideButtonsTop + 24};
}

// All four edges count as inside, so the first button takes x from 200 to 288 inclusive. The next
// one starts at 295, which keeps the areas apart.
bool GuideAreaHolds(const TRect& area, int32_t x, int32_t y) {
  return x >= area.Left && x <= area.Right && y >= area.Top && y <= area.Bottom;
}

// The constant exists so that its initialiser runs at start-up and registers the class under its
// name; the two below do the same.
const bool kGuideRegistered =
    RegisterWindowFactory("TDox_Simulate", []() -> Tqo_GrBasic* { return new TDox_Simulate; });
const bool kGuidePopRegistered =
    RegisterWindowFactory("TDox_SimulatePop", []() -> Tqo_GrBasic* { return new TDox_SimulatePop; });
const bool kGuideBoxRegistered =
    RegisterWindowFactory("TDox_MessageForm", []() -> Tqo_GrBasic* { return new TDox_MessageForm; });

}  // namespace

TDox_Simulate* Dox_Simulate = nullptr;
TDox_SimulatePop* Dox_SimulatePop = nullptr;
TDox_MessageForm* Dox_MessageForm = nullptr;
int32_t GuideChosenFeature = 0;

std::vector<TGuideNode> ReadGuideNodes(std::span<const uint8_t> bytes) {
  std::vector<TGuideNode> nodes;
  if (bytes.size() < 4) return nodes;
  const int32_t claimed =
      static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24));
  const size_t whole = (bytes.size() - 4) / kGuideNodeBytes;
  // The claimed count is cut to the nodes that are really there: with a claim of 5 and 3702 bytes,
  // (3702 - 4) / 1799 = 2 nodes are read. This also bounds the reserve below, whatever the file
  // claims.
  const size_t count = std::min(static_cast<size_t>(std::max(claimed, 0)), whole);
  nodes.reserve(count);
  for (size_t k = 0; k < count; ++k) {
    const std::span<const uint8_t> node = bytes.subspan(4 + k * kGuideNodeBytes, kGuideNodeBytes);
    TGuideNode& read = nodes.emplace_back();
    read.question = GuideTextField(node, kGuideQuestionAt);
    for (size_t i = 0; i < read.answers.size(); ++i) {
      read.answers[i] = GuideTextField(node, kGuideAnswersAt + kGuideTextField * i);
      read.next[i] = node[kGuideNextAt + i];
    }
    read.example = GuideTextField(node, kGuideExampleAt);
  }
  return nodes;
}

std::vector<TGuideNode> LoadGuideFile() {
  const std::string name = ResourceRoot + kGuideFileName;
  if (!DataFileExists(name)) return {};
  // A file can exist and still fail to read. Both cases end as an empty list, on which Show
  // returns false and OpenFeatureGuide goes straight to the feature.
  try {
    return ReadGuideNodes(ReadWholeFile(name));
  } catch (const EInOutError&) {
    return {};
  }
}

// --- TDox_SimulatePop
// ---------------------------------------------------------------------------------------

TDox_SimulatePop::TDox_SimulatePop() {
  SetUpPictureWindow(this, 330, 130, 254, 300, "add007");
}

TDox_SimulatePop::~TDox_SimulatePop() {
  if (Dox_SimulatePop == this) Dox_SimulatePop = nullptr;
}

void TDox_SimulatePop::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (size_t part = 0; part < labels.size(); ++part) {
    // The last part has a 10-byte label where the others have 6, so its rest starts further right.
    // The widths make up for it: 92 + 144 and 60 + 176 both end at 236.
    const bool last = part == labels.size() - 1;
    const int32_t y = top + tops[part];
    DrawSmallWidgetText(left + 12, y, 1, kColourBlue, 0, 240, 20, labels[part]);
    DrawSmallWidgetText(left + (last ? 92 : 60), y, 1, kColourNearBlack, 0, last ? 144 : 176, 20,
                        rests[part]);
  }
}

void TDox_SimulatePop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // Clicks on the pop-up do nothing, but it holds the pointer over its area.
  ClaimWindowArea(manager);
}

// --- TDox_Simulate
// --------------------------------------------------------------------------------------------

TDox_Simulate::TDox_Simulate(int32_t newKind) : kind(newKind), history{0} {
  SetUpPictureWindow(this, 200, 30, 500, 479, "sghost01");
  // The guide owns the pop-up through examplePop; the global names the same object, and the
  // pop-up's destructor clears it.
  examplePop = Dox_SimulatePop = new TDox_SimulatePop;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(examplePop);
  SetWindowOwner(examplePop, this);
}

TDox_Simulate::~TDox_Simulate() {
  if (Dox_Simulate == this) Dox_Simulate = nullptr;
  // Still set only if CloseWindow has not handed the pop-up over already. It is taken off the
  // owner list and out of the window manager before the delete, so neither is left with a dangling
  // pointer.
  if (examplePop != nullptr) {
    ForgetWindowOwner(examplePop);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(examplePop);
    delete examplePop;
  }
}

bool TDox_Simulate::Show() {
  return ShowNodes(LoadGuideFile());
}

// Starts again from node 0 even when the window was used before. With no nodes it returns before
// laying out or showing anything, and the caller has to close the window.
bool TDox_Simulate::ShowNodes(std::vector<TGuideNode> newNodes) {
  nodes = std::move(newNodes);
  current = 0;
  history = {0};
  if (nodes.empty()) return false;
  LayOutNode();
  ShowOpenedWindow(this);
  return true;
}

// Stacks the answers under the question. A 60-byte question takes 2 lines, so the first answer
// starts at 50 + 2 * 20 = 90; if that answer has 54 bytes it takes one line and the next starts at
// 110.
void TDox_Simulate::LayOutNode() {
  present.fill(false);
  answerTops.fill(0);
  answerLines.fill(0);
  if (current < 0 || current >= static_cast<int32_t>(nodes.size())) return;
  const TGuideNode& node = nodes[static_cast<size_t>(current)];
  int32_t y = 50 + kLineHeight * GuideLinesOf(node.question.size(), kLineBytes);
  for (size_t i = 0; i < node.answers.size(); ++i) {
    // An empty answer takes no space but keeps its slot, so with slots 0 and 2 filled the answers
    // are numbered 1 and 3. The index must stay the slot, because MouseDown uses it to look up the
    // next value.
    if (node.answers[i].empty()) continue;
    present[i] = true;
    answerTops[i] = y;
    answerLines[i] = GuideLinesOf(node.answers[i].size(), kLineBytes);
    y += kLineHeight * answerLines[i];
  }
}

// Cuts at the first three at signs; later ones stay in the fourth part. With fewer signs, the
// remaining text goes to the next part and those after it are empty. Each part is then split by
// bytes into label and rest, and the rest's length sets the next top: a 30-byte rest at 22 bytes a
// line takes 2 lines, moving the top from 15 to 55.
void TDox_Simulate::SplitExample(std::string_view example) {
  TDox_SimulatePop& pop = *examplePop;
  std::array<std::string, 4> parts;
  for (size_t part = 0; part < 3; ++part) {
    const size_t at = example.find('@');
    if (at == std::string_view::npos) {
      parts[part] = std::string(example);
      example = {};
      continue;
    }
    parts[part] = std::string(example.substr(0, at));
    example.remove_prefix(at + 1);
  }
  parts[3] = std::string(example);
  int32_t y = 15;
  for (size_t part = 0; part < parts.size(); ++part) {
    const size_t labelBytes = part == 3 ? 10 : 6;
    pop.labels[part] = parts[part].substr(0, labelBytes);
    pop.rests[part] = parts[part].size() > labelBytes ? parts[part].substr(labelBytes) : std::string();
    pop.tops[part] = y;
    y += kLineHeight * GuideLinesOf(pop.rests[part].size(), kGuideExampleLine);
  }
}

// Both ends of an answer's area count, so neighbours share one pixel row and the loop gives it to
// the earlier answer: with tops 90 and 110, y = 110 is still the first.
int32_t TDox_Simulate::AnswerAt(int32_t x, int32_t y) const {
  if (x < kAnswerLeft || x > kAnswerRight) return -1;
  for (size_t i = 0; i < present.size(); ++i) {
    if (present[i] && y >= answerTops[i] && y <= answerTops[i] + kLineHeight * answerLines[i])
      return static_cast<int32_t>(i);
  }
  return -1;
}

// Resolves the answer first, then the buttons, and closes the guide last. The range check at the
// top is what allows nodes to be indexed by current further down, since the steps in between only
// set it to valid nodes.
void TDox_Simulate::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (current < 0 || current >= static_cast<int32_t>(nodes.size())) return;
  const int32_t dx = x - left;
  const int32_t dy = y - top;
  std::string finalAnswer;
  bool isFinal = false;
  const int32_t answer = AnswerAt(dx, dy);
  if (answer >= 0) {
    const TGuideNode& node = nodes[static_cast<size_t>(current)];
    const uint8_t next = node.next[static_cast<size_t>(answer)];
    if (next == 0) {
      isFinal = true;
      // Copied, because the text is needed after CloseWindow, when the nodes may no longer be
      // there.
      finalAnswer = node.answers[static_cast<size_t>(answer)];
    } else if (next >= 2 && next - 1 < static_cast<int32_t>(nodes.size())) {
      // A next value past the last node leads nowhere: the guide stays on its question.
      current = next - 1;
      // The last entry of history is the node on show. After nodes 0, 3 and 5, going back pops 5
      // and returns to 3.
      history.push_back(current);
      LayOutNode();
    }
  }
  if (GuideAreaHolds(GuideButtonArea(0), dx, dy)) {
    // The first entry is kept, so going back on the opening question just lays it out again.
    if (history.size() <= 1) {
      current = 0;
    } else {
      history.pop_back();
      current = history.back();
    }
    LayOutNode();
  } else if (GuideAreaHolds(GuideButtonArea(1), dx, dy)) {
    SplitExample(nodes[static_cast<size_t>(current)].example);
    ShowPopupAt(examplePop, 0, 0);
  } else if (isFinal) {
    // From here on only globals and the local copy of the answer are used, not members of the
    // guide.
    CloseWindow();
    if (qo_MenuHandler == nullptr) return;
    if (Dox_MessageForm == nullptr) {
      Dox_MessageForm = new TDox_MessageForm;
      qo_MenuHandler->AddWindow(Dox_MessageForm);
    }
    Dox_MessageForm->ShowText(finalAnswer);
  }
}

void TDox_Simulate::CloseWindow() {
  history.clear();
  // Without a window manager the pop-up stays with the guide and goes in its destructor.
  if (examplePop != nullptr && qo_MenuHandler != nullptr) {
    ForgetWindowOwner(examplePop);
    CloseOpenedWindow(examplePop, Dox_SimulatePop);
    // Cleared so that the destructor does not delete the pop-up a second time.
    examplePop = nullptr;
  }
  CloseOpenedWindow(this, Dox_Simulate);
}

void TDox_Simulate::Paint() {
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, 500, 360}, true);
  // The background is drawn in two pieces to fill the window's height: 360 rows, then 119 rows
  // taken from row 260 of the picture, together 479.
  DrawInterfacePicturePart(pictureId, left, top + 360, TRect{0, 260, 500, 379}, true);
  if (current < 0 || current >= static_cast<int32_t>(nodes.size())) return;
  const TGuideNode& node = nodes[static_cast<size_t>(current)];
  DrawSmallWidgetText(left + 30, top + 23, 1, kColourYellow, 0, 450, kLineHeight, node.question);
  // Without a window manager the pointer counts as (-1, -1), which lies outside every answer and
  // button, so nothing is highlighted.
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->mouseX - left : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->mouseY - top : -1;
  const int32_t hovered = AnswerAt(mouseX, mouseY);
  for (size_t i = 0; i < present.size(); ++i) {
    if (!present[i]) continue;
    const bool under = hovered == static_cast<int32_t>(i);
    const uint8_t mode = under ? 0 : 1;
    const uint16_t colour = under ? kColourRed : kColourWhite;
    const uint16_t back = under ? kColourGreen : 0;
    DrawSmallWidgetText(left + 17, top + answerTops[i], mode, colour, back, 16, kLineHeight,
                        Format("%zu.", i + 1));
    DrawSmallWidgetText(left + 33, top + answerTops[i], mode, colour, back, 450, kLineHeight,
                        node.answers[i]);
  }
  const int32_t button = FindInterfacePictureId("myteam06");
  const std::array<std::string, 3> captions{GB("回上页"), GB("举例"), GB("见习生")};
  for (size_t b = 0; b < captions.size(); ++b) {
    const bool under = GuideAreaHolds(GuideButtonArea(b), mouseX, mouseY);
    DrawInterfacePicturePart(button, left + kGuideButtonLefts[b], top + kGuideButtonsTop,
                             under ? TRect{88, 0, 176, 24} : TRect{0, 0, 88, 24}, true);
    DrawSmallWidgetText(left + kGuideCaptionLefts[b], top + 435, under ? 0 : 1,
                        under ? kColourNearBlack : kColourWhite, under ? kColourWhite : 0, 88, 16,
                        captions[b]);
  }
  // The notes appear only while the pointer is over the third button. They are drawn last and so
  // cover the answers.
  if (!GuideAreaHolds(GuideButtonArea(2), mouseX, mouseY)) return;
  const std::array<std::pair<int32_t, const char*>, 5> notes{{
      {290, "※附注"},
      {310, "【门派见习生】"},
      {330, "权利：使用门频、看门派状况、捐款。"},
      {350, "可学武功：师父的基本功及部分自创武功，不能跟门派中其他的人互学。"},
      {390, "门派见习生可自行使用指令正式入派或维持门派见习生的身份或自由脱离，不受处罚。"},
  }};
  for (const auto& [y, note] : notes) {
    DrawSmallWidgetText(left + 20, top + y, 0, kColourWhite, kColourBlue, 450, kLineHeight, Utf8ToGb(note));
  }
}

// --- TDox_MessageForm
// -------------------------------------------------------------------------------------------

TDox_MessageForm::TDox_MessageForm() {
  SetUpPictureWindow(this, 300, 100, 254, 240, "add002");
  okButton = MakePictureButton(this, false, 100, 198, 48, 20, "yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
}

TDox_MessageForm::~TDox_MessageForm() {
  if (Dox_MessageForm == this) Dox_MessageForm = nullptr;
}

void TDox_MessageForm::ShowText(const std::string& newText) {
  text = newText;
  ShowOpenedWindow(this);
}

// The choice is in a global, so it is still available once the box is closed.
void TDox_MessageForm::Confirm() {
  CloseOpenedWindow(this, Dox_MessageForm);
  OpenFeatureAfterGuide();
}

void TDox_MessageForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + 17, top + 20, 1, kColourNearBlack, 0, 220, 18, text);
}

void OpenFeatureGuide(int32_t feature) {
  // A feature of 0 keeps the earlier choice. The choice is stored before the check below, so a
  // call made while the guide is open changes which feature opens at its end.
  if (feature != 0) GuideChosenFeature = feature;
  if (Dox_Simulate != nullptr || qo_MenuHandler == nullptr) return;
  Dox_Simulate = new TDox_Simulate(1);
  qo_MenuHandler->AddWindow(Dox_Simulate);
  if (Dox_Simulate->Show()) return;
  // Without questions the guide could never be answered or closed: the feature opens at once.
  Dox_Simulate->CloseWindow();
  OpenFeatureAfterGuide();
}

// Does nothing while no feature has been chosen or the services are not set.
void OpenFeatureAfterGuide() {
  if (GuideChosenFeature != 0 && OrganisationServices != nullptr)
    OrganisationServices->OpenGuidedFeature(GuideChosenFeature);
}
