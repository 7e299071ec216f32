// The recording world of the command families' tests.
#include "support/command_family_world.h"

#include <algorithm>
#include <new>

#include "common/format.h"

namespace {

// Implements the recording world by answering questions from the fields a test has set and turning
// effects into journal lines, notices or kept callbacks. A command under test reaches the world
// through the pointer that its constructor registers; the test then takes the journal and compares
// its text, so the wording of the entries is part of what tests rely on. Questions to the user
// don't block: the prompt and the answer callback are stored, and the test runs the callback when
// it wants the command to go on. The fixture at the end connects the message sender and can put
// the world back to its defaults between cases.
template <typename T>
bool Contains(const std::vector<T>& values, const T& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Has no default case, so a compiler can warn when a new window lacks a name. The texts end up in
// journal entries, and changing one changes what OpenFamilyWindow records.
const char* FamilyWindowName(TFamilyWindow window) {
  switch (window) {
    case TFamilyWindow::SparChoice:
      return "spar choice";
    case TFamilyWindow::OrgRules:
      return "org rules";
    case TFamilyWindow::OrgOnline:
      return "org online";
    case TFamilyWindow::OrgRankView:
      return "org rank view";
    case TFamilyWindow::HistoryTextBox:
      return "history text box";
    case TFamilyWindow::OrgRank:
      return "org rank";
    case TFamilyWindow::ExpelGang:
      return "expel gang";
    case TFamilyWindow::HallDepot:
      return "hall depot";
    case TFamilyWindow::MergeInput:
      return "merge input";
    case TFamilyWindow::PurchaseAmount:
      return "purchase amount";
    case TFamilyWindow::GraveAction:
      return "grave action";
    case TFamilyWindow::ThirdTurnPractice:
      return "third-turn practice";
    case TFamilyWindow::Practice:
      return "practice";
    case TFamilyWindow::UseForce:
      return "use force";
    case TFamilyWindow::CastrationChoice:
      return "castration choice";
    case TFamilyWindow::CastrationPicture:
      return "castration picture";
    case TFamilyWindow::StudyWindow:
      return "study window";
  }
  // Reached for a value without a case above, so the journal still gets a printable entry.
  return "?";
}

TRecordingCommandWorld::TRecordingCommandWorld() {
  SetCommandWorld(this);
}

// Leaves no world registered, rather than the one before it. With two alive at once, destroying
// either would take the registration from the other.
TRecordingCommandWorld::~TRecordingCommandWorld() {
  SetCommandWorld(nullptr);
}

// Swapping with an empty vector hands over the entries and empties the journal in one step, so a
// second call in a row gives nothing. Notices are kept apart and stay until they are taken
// themselves.
std::vector<std::string> TRecordingCommandWorld::TakeJournal() {
  std::vector<std::string> taken;
  taken.swap(journal_);
  return taken;
}

std::vector<std::string> TRecordingCommandWorld::TakeNotices() {
  std::vector<std::string> taken;
  taken.swap(notices_);
  return taken;
}

// Takes the notices even when there are several. Two notices "a" and "b" come back as "several
// notices: [a] [b]", which won't match an expected single text and shows both in the failure
// output.
std::string TRecordingCommandWorld::OnlyNotice() {
  const std::vector<std::string> taken = TakeNotices();
  if (taken.empty()) return {};
  if (taken.size() == 1) return taken.front();
  std::string all = "several notices:";
  for (const std::string& notice : taken) all += " [" + notice + "]";
  return all;
}

bool TRecordingCommandWorld::HoldsItem(uint16_t item) {
  return Contains(heldItems, item);
}

// Bag 3 is the one bag modelled. An item listed in heldItems isn't found here, so a test that
// needs both answers must list it in both vectors.
bool TRecordingCommandWorld::HoldsItemInBag(int32_t bag, uint16_t item) {
  return bag == 3 && Contains(thirdBagItems, item);
}

std::string TRecordingCommandWorld::SchoolName(int32_t school) {
  return Format("school%d", school);
}

// A listed skill counts as trained to exactly 60: a question about level 60 or 1 is true, one
// about 61 is false.
bool TRecordingCommandWorld::HasSkillAtLevel(uint16_t skill, int32_t level) {
  return level <= 60 && Contains(skillsAt60, skill);
}

// The field answers question 2; other question numbers get false even while it is set.
bool TRecordingCommandWorld::ActionBlocker(int32_t question) {
  return question == 2 && actionBlocker;
}

// The index has to match headquartersIndex as well, so a command that asks about the wrong
// headquarters gets false.
bool TRecordingCommandWorld::HeadquartersUpgraded(int32_t index) {
  return index == headquartersIndex && headquartersUpgraded;
}

std::optional<TKnownPlayer> TRecordingCommandWorld::FindPlayer(const std::string& name) {
  const auto found = players.find(name);
  if (found == players.end()) return std::nullopt;
  return found->second;
}

bool TRecordingCommandWorld::IsForbiddenText(const std::string& text) {
  return Contains(forbiddenTexts, text);
}

// A kind that isn't listed leaves no journal entry, so the entry and the true result go together.
bool TRecordingCommandWorld::ShowSceneNotice(int32_t which) {
  if (!Contains(sceneNoticeKinds, which)) return false;
  Log(Format("scene notice %d", which));
  return true;
}

std::string TRecordingCommandWorld::ItemName(uint16_t item) {
  return Format("item%d", item);
}

std::optional<TTargetPerson> TRecordingCommandWorld::PersonById(int32_t id) {
  const auto found = persons.find(id);
  if (found == persons.end()) return std::nullopt;
  return found->second;
}

int32_t TRecordingCommandWorld::NpcIdOfGroup(int32_t group) {
  const auto found = npcOfGroup.find(group);
  return found == npcOfGroup.end() ? -1 : found->second;
}

// The rectangle is recorded but doesn't filter: the ids come back as the test set them, and the
// test checks the bounds through the journal.
std::vector<int32_t> TRecordingCommandWorld::NearbyIds(int32_t left, int32_t top, int32_t right,
                                                       int32_t bottom) {
  Log(Format("nearby %d %d %d %d", left, top, right, bottom));
  return nearbyIds;
}

// Keeps the callback for the test to call as the target click. Arming again replaces the earlier
// one.
void TRecordingCommandWorld::ArmTarget(int32_t kind, std::function<void()> armed) {
  click = std::move(armed);
  Log(Format("arm %d", kind));
}

void TRecordingCommandWorld::LoadCursorShape(const std::string& path, int32_t slot) {
  Log(Format("cursor shape %s %d", path.c_str(), slot));
}

void TRecordingCommandWorld::SetTargetingKind(int32_t kind) {
  Log(Format("targeting %d", kind));
}

void TRecordingCommandWorld::ShowOwnEmote(int32_t emote, int32_t targetId) {
  Log(Format("emote %d to %d", emote, targetId));
}

void TRecordingCommandWorld::RequestBattle(int32_t targetId, const TBattleKind& kind, int32_t group) {
  Log(Format("battle %d kind %d %d %d %d group %d", targetId, kind.kind, kind.third, kind.personFlag,
             kind.fourth, group));
}

// The three text questions share one kept answer, so a later question overwrites the callback of
// an earlier one; the journal entry tells which kind was asked.
void TRecordingCommandWorld::AskText(const std::string& prompt, TTextAnswer answer) {
  prompts.push_back(prompt);
  textAnswer = std::move(answer);
  Log("ask text");
}

void TRecordingCommandWorld::AskHistoryText(int32_t kind, const std::string& prompt, TTextAnswer answer) {
  prompts.push_back(prompt);
  textAnswer = std::move(answer);
  Log(Format("ask history text %d", kind));
}

void TRecordingCommandWorld::AskMaskedText(const std::string& prompt, TTextAnswer answer) {
  prompts.push_back(prompt);
  textAnswer = std::move(answer);
  Log("ask masked text");
}

// The maximum is recorded but not enforced: a test can pass a larger number to the kept answer to
// see how the command copes.
void TRecordingCommandWorld::AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer) {
  prompts.push_back(prompt);
  numberAnswer = std::move(answer);
  Log(Format("ask number %d", maximum));
}

void TRecordingCommandWorld::AskOkCancel(const std::string& question, int32_t tag,
                                         std::function<void(bool)> answer) {
  prompts.push_back(question);
  confirmTag = tag;
  confirmAnswer = std::move(answer);
  Log(Format("confirm %d", tag));
}

void TRecordingCommandWorld::SetTextInputLimit(int32_t limit) {
  Log(Format("input limit %d", limit));
}

// The text joins the prompts, but there is no callback to keep. Tag 5 with cancel at 40 and hideOk
// gives "countdown 5 cancel at 40 without OK".
void TRecordingCommandWorld::ShowCountdown(int32_t tag, const std::string& text, int32_t cancelLeft,
                                           bool hideOk) {
  prompts.push_back(text);
  Log(Format("countdown %d cancel at %d%s", tag, cancelLeft, hideOk ? " without OK" : ""));
}

// Records the request without adding to existingWindows, so FamilyWindowExists doesn't change by
// itself.
void TRecordingCommandWorld::OpenFamilyWindow(TFamilyWindow window, int32_t argument) {
  Log(Format("open %s %d", FamilyWindowName(window), argument));
}

bool TRecordingCommandWorld::FamilyWindowExists(TFamilyWindow window) {
  return Contains(existingWindows, window);
}

void TRecordingCommandWorld::SetMailButtonState(int32_t state) {
  Log(Format("mail button %d", state));
}

void TRecordingCommandWorld::SetTalismanTick(uint32_t tick) {
  Log(Format("talisman tick %u", tick));
}

void TRecordingCommandWorld::RunSceneEventAction(int32_t action) {
  Log(Format("scene action %d", action));
}

// Records the number without running the command, so a chained command leaves one entry and none
// of its own effects.
void TRecordingCommandWorld::RunCommand(int32_t command) {
  Log(Format("run %d", command));
}

// The slot isn't used up: repeated calls give the same number until the test changes the field.
int32_t TRecordingCommandWorld::TakeTextFireworkSlot(int32_t textLength) {
  Log(Format("take slot for %d bytes", textLength));
  return freeFireworkSlot;
}

void TRecordingCommandWorld::StartTextFirework(int32_t slot, int32_t x, int32_t y, const std::string& text,
                                               int32_t colour) {
  Log(Format("text firework %d at %d %d colour %d: %s", slot, x, y, colour, text.c_str()));
}

void TRecordingCommandWorld::StartMapEffect(int32_t effect) {
  Log(Format("map effect %d", effect));
}

void TRecordingCommandWorld::StartFireShow(int32_t screenX, int32_t screenY, int32_t fireworkByte,
                                           int32_t kind) {
  Log(Format("fire show at %d %d byte %d kind %d", screenX, screenY, fireworkByte, kind));
}

// Draws are handed out unchecked, even outside the range asked for. With draws 7 and 3 the calls
// give 7, 3 and from then on `low`.
int32_t TRecordingCommandWorld::RandomIn(int32_t low, int32_t /*high*/) {
  if (randomDraws.empty()) return low;
  const int32_t draw = randomDraws.front();
  randomDraws.erase(randomDraws.begin());
  return draw;
}

// The base goes first, so the sender set here is the one in place when the test body starts;
// TearDown undoes the steps in reverse.
void CommandFamilyTest::SetUp() {
  CatalogueTest::SetUp();
  qo_MsgSender = &sender_;
}

void CommandFamilyTest::TearDown() {
  qo_MsgSender = nullptr;
  CatalogueTest::TearDown();
}

// Copying is deleted, so the world is destroyed and built again in place. It keeps its address,
// and pointers to `world` stay usable. The order matters too: the destructor clears the
// registration and the constructor then sets it again. Facts return to their defaults, while
// journal, notices, prompts and kept callbacks are dropped.
void CommandFamilyTest::ResetWorld() {
  world.~TRecordingCommandWorld();
  new (&world) TRecordingCommandWorld;
}
