// Item use from a bag cell and from the short-cut bar: a table of item rows (item and state → the
// messages sent, the notice and the requests and effects), the refusals of the general guards, the
// wearing from bags 1 and 2, the kind rules with the ticket rule, and the bar's own differences.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "items/item_pick_lists.h"
#include "items/item_table.h"
#include "items/item_use.h"
#include "media/resource_root.h"
#include "support/item_file_writer.h"
#include "support/item_use_fixture.h"
#include "support/null_item_use_world.h"
#include "support/test_dirs.h"

namespace {

// A world of plain facts; every effect is written to the journal, notices apart.
constexpr uint16_t kUseUniform = 11177;  // a uniform piece, worn at position 6

// Stands in for the game behind the item-use code: the public fields are the facts that the query
// methods return, and the effect methods mostly just write a line to the journal. Few effects
// change a fact, so a test that needs a consequence, such as a running slot, sets it itself.
// Notices are kept in a separate list, so their order relative to the effects is not checked.
class UseRecordingWorld : public TNullItemUseWorld {
 public:
  // Facts.
  bool battle = false;
  int32_t battleKind = 1;
  int32_t battleNumber = 0;
  int32_t scene = 1000;
  int32_t map = 1000;
  // The rows treat 11, 12, 18, 138 and 145 as a merchant; the default 0 is another profession.
  uint8_t rank = 0;
  bool party = false;
  bool leader = false;
  bool restricted = false;
  bool mudDoll = false;
  bool weaponEffect = false;
  bool attributeFull = false;
  bool secondLink = false;
  bool uniformWorn = false;
  bool safeZone = false;
  uint16_t school = 0;
  bool busy = false;
  // Minutes since midnight. The rows for 57010 use 21:59, which is 1319 and still refused for the
  // event, and 22:01, which is 1321 and gets through to the art-level rule.
  int32_t serverMinute = 0;
  int32_t bookCount = 0;
  int32_t attributeEach = 20;
  // Values by status index; an index that is not set reads as 0. Index 9 is the stun, where 30
  // still lets the role use items and 31 does not.
  std::map<int32_t, int32_t> status;
  // Filled only by the tests. StartTimedEffect does not add to it, so a slot started by one use
  // still counts as free for the next.
  std::set<int32_t> runningSlots;
  std::set<int32_t> runningTimers;
  int32_t learningPoints = 0;
  int32_t online = 0;
  // The limit is small so that a row can run out of room easily: a load of 41 leaves 59, which is
  // too little for 37170.
  int32_t maxLoad = 100;
  int32_t load = 0;
  int64_t fame = 0;
  // High enough for the battle pill 28252 by default; the row that wants the refusal lowers it to
  // 9999.
  int32_t hitPoints = 20000;
  std::set<uint16_t> heldItems;
  std::map<char, uint8_t> toolFlags;
  int32_t fishing = 0;
  int32_t blocker = 0;
  std::map<std::pair<int32_t, int32_t>, TBagSlotView> slots;
  std::map<int32_t, TBagSlotView> bar;
  bool guardian1 = false;
  bool guardian2 = false;
  std::map<uint16_t, int32_t> artLevels;
  bool merchantInUse = false;
  uint16_t wornSpecial = 0;

  // The answer of the last OK/Cancel question.
  TAnswer answer;

  // Returns the entries and leaves the list empty in one step, so each call covers only what
  // happened since the one before.
  std::vector<std::string> TakeJournal() { return std::exchange(journal_, {}); }
  std::vector<std::string> TakeNotices() { return std::exchange(notices_, {}); }

  bool BattleRunning() override { return battle; }
  int32_t BattleKind() override { return battleKind; }
  int32_t BattleNumber() override { return battleNumber; }
  int32_t SceneNumber() override { return scene; }
  int32_t OwnMap() override { return map; }
  uint8_t FirstRankByte() override { return rank; }
  bool InParty() override { return party; }
  bool PartyLeader() override { return leader; }
  bool RestrictionFlag() override { return restricted; }
  bool MudDollEffect() override { return mudDoll; }
  bool WeaponAttributeEffectOn() override { return weaponEffect; }
  // Looks before indexing, because operator[] on a map would insert an entry for an index that was
  // only asked about.
  int32_t StatusValue(int32_t index) override { return status.contains(index) ? status[index] : 0; }
  bool TimedEffectSlotFree(int32_t slot) override { return !runningSlots.contains(slot); }
  void StartTimedEffect(int32_t slot, uint16_t item, uint16_t, uint8_t, uint32_t) override {
    Log(Format("slot %d takes %u", slot, item));
  }
  bool EffectTimerRunning(int32_t timer) override { return runningTimers.contains(timer); }
  void StartEffectTimer(int32_t timer, int32_t seconds) override {
    Log(Format("timer %d for %d s", timer, seconds));
  }
  void SetAutoPill(int32_t timer, bool outside, bool on) override {
    Log(Format("auto pill %d %s %s", timer, outside ? "outside" : "in battle", on ? "on" : "off"));
  }
  // All arguments are ignored: one flag answers for whichever attribute and limit the code asks
  // about.
  bool TestAttribute(int32_t, int32_t, int64_t) override { return attributeFull; }
  int32_t AttributeValue(int32_t) override { return attributeEach; }
  bool SecondLink() override { return secondLink; }
  // Item 0 asks whether a uniform piece is worn.
  bool IsUniformSeries(uint16_t item) override { return item == 0 ? uniformWorn : item == kUseUniform; }
  void TakeOffNonUniformPieces() override { Log("take off the other pieces"); }
  bool InBattleSafeZone() override { return safeZone; }
  uint16_t SchoolId() override { return school; }
  bool BusyMarkSet() override { return busy; }
  int32_t ServerMinuteOfDay() override { return serverMinute; }
  int32_t CountBagThreeRange(uint16_t, uint16_t) override { return bookCount; }
  int32_t LearningPoints() override { return learningPoints; }
  // Changes the fact without a journal entry, so a test of the points has to look at
  // learningPoints itself.
  void SetLearningPoints(int32_t value) override { learningPoints = value; }
  int32_t OnlineTime() override { return online; }
  int32_t MaxLoad() override { return maxLoad; }
  int32_t CurrentLoad() override { return load; }
  int64_t Fame() override { return fame; }
  int32_t HitPoints() override { return hitPoints; }
  bool HoldsItem(uint16_t item) override { return heldItems.contains(item); }
  uint8_t SpecialToolFlag(char flag) override { return toolFlags.contains(flag) ? toolFlags[flag] : 0; }
  int32_t FishingLevel() override { return fishing; }
  int32_t ActionBlocker(int32_t) override { return blocker; }
  // Place 1 has its own flag, and any other number is answered by the second one.
  bool GuardianPlaceTaken(int32_t place) override { return place == 1 ? guardian1 : guardian2; }
  // An art that is not in the map is unknown and fails for any level, even 0.
  bool KnowsArtAtLeast(uint16_t art, int32_t level) override {
    return artLevels.contains(art) && artLevels[art] >= level;
  }
  // A made-up name lets a row predict the notice: art 500 reads "art500", and an item whose art is
  // 0 gives "art0".
  std::string ArtName(uint16_t art) override { return Format("art%u", art); }
  int32_t ArtsKnown() override { return static_cast<int32_t>(artLevels.size()); }
  std::string bookRefusal;  // UTF-8; the art-book rule's answer
  // Logged although it is a query, so that a row can show the rule was consulted, and for which
  // art, also when it allows the use. An empty answer allows it; other text becomes the refusal
  // notice, which is why it is returned already converted.
  std::string ArtBookRefusal(uint16_t art) override {
    Log(Format("book rule %u", art));
    return Utf8ToGb(bookRefusal.c_str());
  }
  bool MerchantInUse() override { return merchantInUse; }
  void SetMerchantInUse() override { Log("merchant in use"); }
  uint16_t WornSpecialItem() override { return wornSpecial; }

  TBagSlotView Slot(int32_t bag, int32_t slot) override {
    // find() gives an untouched slot an empty view without creating an entry that FindItemSlot
    // would then walk over.
    const auto it = slots.find({bag, slot});
    return it != slots.end() ? it->second : TBagSlotView{};
  }
  void SetSlotState(int32_t bag, int32_t slot, uint8_t state) override {
    // Stored as well as logged, so a later Slot call sees the new state. For 45020 the journal
    // shows the slot going to 4 before the chooser opens and back to 0 after the window is hidden.
    slots[{bag, slot}].state = state;
    Log(Format("state %d/%d = %u", bag, slot, state));
  }
  // Only logged: the item stays in the slots map, so a test must not expect the slot to be empty
  // afterwards.
  void ClearBagSlot(int32_t bag, int32_t slot) override { Log(Format("clear slot %d/%d", bag, slot)); }
  // Item, second value and grade must all match, and the state must be 0 once its top bit is
  // masked off: 0x80 qualifies, 0x84 leaves 4 and does not. The map is ordered, so the lowest bag
  // and then the lowest slot wins. When nothing matches, bag and slot keep their old values.
  bool FindItemSlot(uint16_t item, uint16_t second, uint8_t grade, int32_t& bag, int32_t& slot) override {
    for (const auto& [place, view] : slots) {
      if (view.item == item && view.secondValue == second && view.grade == grade &&
          (view.state & 0x7F) == 0) {
        bag = place.first;
        slot = place.second;
        return true;
      }
    }
    return false;
  }
  void RemoveOneItem(uint16_t item, uint16_t, uint8_t) override { Log(Format("remove one %u", item)); }
  TBagSlotView QuickBarEntry(int32_t entry) override {
    return bar.contains(entry) ? bar[entry] : TBagSlotView{};
  }
  void RemoveFromQuickBar(int32_t entry) override { Log(Format("consume entry %d", entry)); }
  void ClearQuickBarEntry(int32_t entry) override { Log(Format("clear entry %d", entry)); }
  void DropQuickBarEntry(int32_t entry) override { Log(Format("drop entry %d", entry)); }
  void SetShortcutSource(int32_t source) override {
    // A source of 255 is left out of the journal, so the rows list only the other values, such as
    // "source 2" for entry 2.
    if (source != 255) Log(Format("source %d", source));
  }

  // The tick is dropped from the entry. "use 3 12" therefore means mode 3 and slot 12, and the
  // book row's "use 7 12" differs in the mode.
  void UseBagItem(int32_t mode, int32_t slot, uint32_t) override { Log(Format("use %d %d", mode, slot)); }
  void WearItem(int32_t position, int32_t bag, int32_t slot) override {
    Log(Format("wear %d from %d/%d", position, bag, slot));
  }
  void BeginItemTargeting(uint16_t item, uint16_t, uint8_t) override { Log(Format("target %u", item)); }
  void BeginSkillTargeting(uint16_t item, uint16_t, uint8_t) override {
    Log(Format("skill target %u", item));
  }
  void SelectItemAction(uint16_t item, uint16_t, uint8_t) override { Log(Format("choose %u", item)); }
  void ReadSkillBook(uint16_t item, uint16_t, uint8_t) override { Log(Format("read %u", item)); }
  void HideWindow(Tqo_GrBasic*) override { Log("hide"); }
  void Notice(const std::string& text) override { notices_.push_back(text); }
  void AskOkCancel(const std::string& text, int32_t tag, TAnswer a) override {
    // The leading "? " tells a question from a plain notice in the same list; the rows write their
    // expected questions in the same way.
    notices_.push_back("? " + text);
    Log(Format("ask tag %d", tag));
    // Kept instead of called, so the test decides when the player answers and with what.
    answer = std::move(a);
  }
  void SetPendingItem(uint16_t item, uint16_t, uint8_t) override { Log(Format("pending %u", item)); }
  void OpenFeature(TItemFeature feature, int32_t argument) override {
    // Enumerators are logged as numbers. Expected entries are built with Opened and Listed, so
    // they follow along if the enumeration is reordered.
    Log(Format("open %d with %d", static_cast<int32_t>(feature), argument));
  }
  void ShowFeatureList(int32_t kind, const std::string& text) override {
    Log(Format("feature list %d", kind) + (text.empty() ? "" : " " + text));
  }
  void ArmCursor(const std::string& file, int32_t, int32_t kind, TItemClick) override {
    Log(Format("cursor %d ", kind) + file);
  }
  void StartFireShowCounter() override { Log("fire show counter"); }
  void SetToolUseFlag() override { Log("tool use flag"); }
  void ShowPickList(const TItemPickList& list) override {
    Log(Format("list %d", static_cast<int32_t>(list.kind)));
  }
  void SetToolFields(int32_t which, uint16_t item, uint16_t, uint8_t) override {
    Log(Format("tool fields %d %u", which, item));
  }

 private:
  void Log(const std::string& entry) { journal_.push_back(entry); }
  std::vector<std::string> journal_;
  std::vector<std::string> notices_;
};

// The fixture items with the kinds and fields their rules read.
constexpr uint16_t kUseSword = 11001;       // wearable at position 6
constexpr uint16_t kUseDart = 16010;        // kind 6
constexpr uint16_t kUseBook = 33553;        // an art book of art 500
constexpr uint16_t kUseLottery = 40001;     // use class 1, value 3
constexpr uint16_t kUseVoucher = 40002;     // use class 1, value 7
constexpr uint16_t kUseCardPet = 54107;     // kind 44
constexpr uint16_t kUseQPetFood = 54001;    // kind 44
constexpr uint16_t kUseSummon = 38001;      // kind 38
constexpr uint16_t kUseFemaleOnly = 63586;  // a plain use for female roles

class ItemUseTest : public ItemUseCatalogueTest {
 protected:
  // The base fixture is set up first, then the item records are loaded, and the world is
  // registered last. The registered pointer is to a member, so resetting that member later by
  // assignment keeps it valid.
  void SetUp() override {
    ItemUseCatalogueTest::SetUp();
    FrameTick = 5000;
    // Every field after kind has a default, so a row names only what its rule reads. Designated
    // initialisers must follow the order of declaration; a new field has to be placed with that in
    // mind.
    struct Fields {
      uint16_t id;
      uint8_t kind;
      uint8_t position = 0;
      uint8_t useClass = 0;
      int32_t useValue = 0;
      uint16_t art = 0;
      uint8_t sex = 0;
    };
    const Fields fields[] = {
        {.id = kUseSword, .kind = 1, .position = 6},
        {.id = kUseUniform, .kind = 1, .position = 6},
        {.id = kUseDart, .kind = 6},
        {.id = kUseBook, .kind = 25, .art = 500},
        {.id = kUseLottery, .kind = 50, .useClass = 1, .useValue = 3},
        {.id = kUseVoucher, .kind = 50, .useClass = 1, .useValue = 7},
        {.id = kUseCardPet, .kind = 44},
        {.id = kUseQPetFood, .kind = 44},
        {.id = kUseSummon, .kind = 38},
        {.id = 28203, .kind = 18},
        {.id = 28252, .kind = 18},
        {.id = 28322, .kind = 21},
        {.id = 28324, .kind = 21},
        {.id = 28314, .kind = 30},
        {.id = 58179, .kind = 30},
        {.id = kUseFemaleOnly, .kind = 50, .sex = 2},
    };
    std::vector<ItemDefinition> records;
    for (const Fields& f : fields) {
      ItemDefinition d = MakeItemDefinition(f.id, Format("item %u", f.id));
      d.ItemKind = f.kind;
      d.EquipPosition = f.position;
      d.UseClass = f.useClass;
      d.UseClassValue = f.useValue;
      // The art number of a book travels in AntidoteMode: 500 for kUseBook is what turns up as
      // "art500" in the notice at level 200.
      d.AntidoteMode = f.art;
      d.RequiredSex = f.sex;
      records.push_back(d);
    }
    LoadItems(records);
    SetItemUseWorld(&world);
  }

  // Puts the item in bag `bag` slot 12 and right-clicks its cell.
  void UseFromBag(uint16_t item, int32_t bag = 3, uint8_t state = 0) {
    // Second value 5 and grade 2 are fixed so that they can be recognised in the sent bytes. For
    // 28251, which is 0x6E5B, the message ends in 5B 6E 05 00 02: the item and the second value
    // with the low byte first, then the grade.
    world.slots[{bag, 12}] = {item, 5, 2, state};
    // No window is passed; the recording world logs "hide" without looking at the pointer.
    UseItemFromBagCell(nullptr, bag, 12);
  }

  UseRecordingWorld world;
};

// The journal's entry of a shown pick list.
std::string Listed(TItemPickKind kind) {
  return Format("list %d", static_cast<int32_t>(kind));
}

// The journal's entry of an opened feature.
std::string Opened(TItemFeature feature, int32_t argument) {
  return Format("open %d with %d", static_cast<int32_t>(feature), argument);
}

// Converts expected texts from the UTF-8 of this source to the encoding in which notices are
// posted, because the comparison is byte for byte.
std::vector<std::string> GbAll(std::initializer_list<const char*> texts) {
  std::vector<std::string> out;
  for (const char* t : texts) out.push_back(Utf8ToGb(t));
  return out;
}

// One use from bag 3: the item and the world's state → the notices, the journal and the bytes sent.
struct BagUseCase {
  const char* name;
  uint16_t item;
  std::function<void(UseRecordingWorld&)> setup;
  std::vector<std::string> notices;  // UTF-8
  std::vector<std::string> journal;
  std::string sent;  // hex, " | " between messages
};

TEST_F(ItemUseTest, BagRowsSendTheirRequestsOrRefuse) {
  // Where a rule has a limit, neighbouring rows usually stand on both sides of it: stun 30 and 31,
  // 24999 and 25000 points, 19 and 20 books, art level 199 and 200, and online time 48 × 1500 =
  // 72000 against one less. The journal is compared in full and in order, so "hide" being present
  // or absent is part of each item's rule.
  const std::vector<BagUseCase> cases = {
      // General guards.
      {"a stunned role is refused before any row",
       28280,
       [](auto& w) { w.status[9] = 31; },
       {"昏迷状态下无法使用"},
       {},
       ""},
      {"stun 30 still uses", 28280, [](auto& w) { w.status[9] = 30; }, {}, {"use 3 12", "hide"}, ""},
      {"requirements not met", kUseFemaleOnly, [](auto&) {}, {"使用条件不符"}, {}, ""},
      {"the jail refuses everything", 28280, [](auto& w) { w.map = 1802; }, {"狱中不能使用任何物品"}, {}, ""},
      {"the busy mark refuses everything",
       28280,
       [](auto& w) { w.busy = true; },
       {"已经在使用中..."},
       {},
       ""},
      {"scene 6457 refuses every item",
       28280,
       [](auto& w) { w.scene = 6457; },
       {"特殊场景不能使用此指令"},
       {},
       ""},
      {"a merchant may not use 40787", 40787, [](auto& w) { w.rank = 12; }, {"商人,不能使用此指令"}, {}, ""},
      {"the mud doll holds in battle",
       28280,
       [](auto& w) {
         w.battle = true;
         w.mudDoll = true;
       },
       {"绝学泥偶效用仍在,不得使用此指令"},
       {},
       ""},
      {"the restriction flag withholds 37162 silently",
       37162,
       [](auto& w) { w.restricted = true; },
       {},
       {},
       ""},
      {"28408 is never used", 28408, [](auto&) {}, {}, {}, ""},
      // Battle and party gates.
      {"28294 in battle", 28294, [](auto& w) { w.battle = true; }, {"战斗中不能使用此物品"}, {}, ""},
      {"48013 for a party member", 48013, [](auto& w) { w.party = true; }, {"队员无法使用此物品"}, {}, ""},
      {"48013 for the leader",
       48013,
       [](auto& w) {
         // The row before sets only the party flag and is refused as a member; with the leader
         // flag added the same item sends its message.
         w.party = true;
         w.leader = true;
       },
       {},
       {"hide"},
       "57 05 04 00 00 00 2B"},
      // Timed and service pills.
      {"28250 with slot 9 running", 28250, [](auto& w) { w.runningSlots = {9}; }, {"丹药药效中..."}, {}, ""},
      {"28251 records slot 9 and sends sub-code 10",
       28251,
       [](auto&) {},
       {},
       {"slot 9 takes 28251", "hide"},
       "9E 50 0A 01 5B 6E 05 00 02"},
      {"28254 with slot 5 running",
       28254,
       [](auto& w) { w.runningSlots = {5}; },
       {"正露丸药效中..."},
       {},
       ""},
      {"28217 service pill", 28217, [](auto&) {}, {}, {"hide"}, "9E 4A 02 01"},
      {"28220 hall pill", 28220, [](auto&) {}, {}, {}, "A6 09 02"},
      {"58524 in a party", 58524, [](auto& w) { w.party = true; }, {"组队状态下不可使用此物品"}, {}, ""},
      // Values of the character.
      {"63523 below 25,000 points",
       63523,
       [](auto& w) { w.learningPoints = 24999; },
       {"学点为25000以上才能记忆"},
       {"hide"},
       ""},
      {"63523 at 25,000 asks",
       63523,
       [](auto& w) { w.learningPoints = 25000; },
       {"? 确定现在要记忆学点吗？"},
       {"ask tag 12", "hide"},
       ""},
      {"28283 at the fame limit", 28283, [](auto& w) { w.fame = 100000000; }, {"名声已达100000000!"}, {}, ""},
      {"31200 short of online time",
       31200,
       [](auto& w) { w.online = 48 * 1500 - 1; },
       {"累计在线时间不足！"},
       {},
       ""},
      {"31200 with online time", 31200, [](auto& w) { w.online = 48 * 1500; }, {}, {"use 3 12", "hide"}, ""},
      {"37170 without room", 37170, [](auto& w) { w.load = 41; }, {"空间或负重不足"}, {}, ""},
      {"63041 in battle", 63041, [](auto& w) { w.battle = true; }, {"战斗中不能使用此物品"}, {}, ""},
      {"28206 does nothing", 28206, [](auto&) {}, {}, {}, ""},
      // Merchant tools: the profession and the in-use flag, checked in each row's order.
      {"58593 for a merchant", 58593, [](auto& w) { w.rank = 11; }, {}, {"use 3 12", "hide"}, ""},
      {"58593 already in use", 58593, [](auto& w) { w.merchantInUse = true; }, {"已经在使用中..."}, {}, ""},
      {"58593 for another profession", 58593, [](auto&) {}, {"非商人不能用..."}, {}, ""},
      {"58641 for a merchant marks the flag",
       58641,
       [](auto& w) { w.rank = 145; },
       {},
       {"use 3 12", "merchant in use"},
       ""},
      {"58641 the profession before the flag",
       58641,
       [](auto& w) { w.merchantInUse = true; },
       {"此角色无法使用..."},
       {},
       ""},
      {"58641 already in use",
       58641,
       [](auto& w) {
         // The profession has to pass first, otherwise the row would get the notice about the role
         // and never reach the in-use flag.
         w.rank = 12;
         w.merchantInUse = true;
       },
       {"已经在使用中..."},
       {},
       ""},
      {"63533 refuses a merchant", 63533, [](auto& w) { w.rank = 138; }, {"此角色无法使用..."}, {}, ""},
      {"63583 for another profession", 63583, [](auto&) {}, {}, {"use 3 12"}, ""},
      {"63065 with tool 23062 worn",
       63065,
       [](auto& w) {
         w.rank = 11;
         // The in-use flag stays false here: wearing tool 23062 is enough to bring up the same
         // notice.
         w.wornSpecial = 23062;
       },
       {"已经在使用中..."},
       {},
       ""},
      {"63065 for a merchant", 63065, [](auto& w) { w.rank = 18; }, {}, {"use 3 12", "hide"}, ""},
      // Medicines by kind.
      {"28324 at comprehension 100",
       28324,
       [](auto& w) { w.attributeFull = true; },
       {"悟性已达上限"},
       {},
       ""},
      {"28324 below 100", 28324, [](auto&) {}, {}, {"use 3 12"}, ""},
      {"28322 twice", 28322, [](auto& w) { w.runningSlots = {15}; }, {"爆击丹药效中..."}, {}, ""},
      {"28322 starts slot 15", 28322, [](auto&) {}, {}, {"slot 15 takes 28322", "use 3 12"}, ""},
      {"28203 starts its timer",
       28203,
       [](auto& w) { w.map = 13001; },
       {"「练功丹」药效开始"},
       {"timer 1 for 7200 s", "use 3 12"},
       ""},
      {"28203 outside the cave", 28203, [](auto&) {}, {"此场景不能使用「练功丹」"}, {}, ""},
      {"28203 in battle with its timer running",
       28203,
       [](auto& w) {
         w.battle = true;
         // The right map is set so that the scene rule is satisfied and the running timer is the
         // reason for the refusal.
         w.map = 13001;
         w.runningTimers = {1};
       },
       {"「练功丹」药效时间未过，不能使用此物品"},
       {},
       ""},
      {"28252 in battle empties the slot at once",
       28252,
       [](auto& w) { w.battle = true; },
       {},
       {"choose 28252", "clear slot 3/12", "hide"},
       ""},
      {"28252 with low hit points",
       28252,
       [](auto& w) {
         // Without the battle the row would end at the notice that the item works only in battle.
         w.battle = true;
         w.hitPoints = 9999;
       },
       {"你的血量太低了, 先治疗一下吧!"},
       {},
       ""},
      {"28252 outside a battle", 28252, [](auto&) {}, {"此物品只能在战斗中使用..."}, {}, ""},
      // Tools.
      {"45001 on map 9122 does nothing", 45001, [](auto& w) { w.map = 9122; }, {}, {}, ""},
      {"45007 on map 9122 aims",
       45007,
       [](auto& w) { w.map = 9122; },
       {},
       {"state 3/12 = 4", "target 45007", "hide"},
       ""},
      {"45404 without flag A", 45404, [](auto&) {}, {"技能等级不足.."}, {}, ""},
      {"45403 has no flag rule", 45403, [](auto&) {}, {}, {"state 3/12 = 4", "target 45403", "hide"}, ""},
      {"45020 fills the chooser with the kinds of 45006",
       45020,
       [](auto&) {},
       {},
       {"state 3/12 = 4", "tool fields 1 45020", Opened(TItemFeature::ComposeChooserKinds, 45006), "hide",
        "state 3/12 = 0"},
       "5F DC AF 05 00 02"},
      {"45204 in a party", 45204, [](auto& w) { w.party = true; }, {"组队中 不能工作"}, {}, ""},
      // Books.
      {"33553 at level 199 runs the check",
       kUseBook,
       [](auto& w) { w.artLevels[500] = 199; },
       {},
       {"use 7 12", "pending 33553", "hide"},
       ""},
      {"33553 at level 200",
       kUseBook,
       [](auto& w) { w.artLevels[500] = 200; },
       {"art500等级超过200级"},
       {"hide"},
       ""},
      {"57010 in the event hours",
       57010,
       [](auto& w) { w.serverMinute = 21 * 60 + 59; },
       {"活动期间无法使用"},
       {"hide"},
       ""},
      {"57010 after them",
       57010,
       [](auto& w) { w.serverMinute = 22 * 60 + 1; },
       {"art0等级不足"},
       {"hide"},
       ""},
      {"58520 with 19 books",
       58520,
       [](auto& w) { w.bookCount = 19; },
       {"你身上要有20本以上的秘本才能换宝典"},
       {},
       ""},
      {"58520 with 20 books",
       58520,
       [](auto& w) { w.bookCount = 20; },
       {},
       {"pending 58520", Listed(TItemPickKind::ManualCombine)},
       ""},
      {"an art scroll refused by the book rule",
       58663,
       [](auto& w) { w.bookRefusal = "条件不足"; },
       {"条件不足"},
       {"book rule 3827"},
       ""},
      {"an art scroll the book rule allows",
       58451,
       [](auto&) {},
       {},
       {"book rule 3809", "use 3 12", "hide"},
       ""},
      {"an art scroll in a battle",
       57981,
       [](auto& w) { w.battle = true; },
       {"战斗中不能使用此物品"},
       {},
       ""},
      {"28389 with attributes adding up to 146",
       28389,
       [](auto& w) { w.attributeEach = 21; },
       {"初始属性错误，不能使用"},
       {},
       ""},
      // Feature items.
      {"37311 on the second link does nothing", 37311, [](auto& w) { w.secondLink = true; }, {}, {}, ""},
      {"37311 opens a normal window",
       37311,
       [](auto&) {},
       {},
       {Opened(TItemFeature::NormalWindow, 3), "hide"},
       "31 AF 02"},
      {"40917 greets and sends its firework",
       40917,
       [](auto&) {},
       {"祝端午节愉快..."},
       {"hide", "fire show counter"},
       "98 03 03"},
      {"37162 with both places taken",
       37162,
       [](auto& w) { w.guardian1 = w.guardian2 = true; },
       {"守护神数量已达上限"},
       {"hide"},
       ""},
      {"37162 with a place free",
       37162,
       [](auto& w) { w.guardian1 = true; },
       {},
       {"use 3 12", "hide"},
       "31 8C"},
      {"58109 while riding", 58109, [](auto& w) { w.blocker = 1; }, {"骑马不能放鞭炮"}, {"hide"}, ""},
      {"58011 is removed at once", 58011, [](auto&) {}, {}, {"remove one 58011", "hide"}, "98 96 01 00 02"},
      {"40386 sends the wedding item", 40386, [](auto&) {}, {}, {"hide"}, "8A 0A C2 9D 05 00 02"},
      {"37158 without the box", 37158, [](auto&) {}, {"需有「经典秘宝」才能开启"}, {"hide"}, ""},
      // Kind rules and the ticket rule.
      {"kind 44 Q-pet item", kUseQPetFood, [](auto&) {}, {"Q宝专用物品，请在Q宝页面使用"}, {}, ""},
      {"kind 44 card item", kUseCardPet, [](auto&) {}, {}, {Opened(TItemFeature::CardCollection, 54107)}, ""},
      {"a lottery ticket", kUseLottery, [](auto&) {}, {}, {Opened(TItemFeature::LotteryTicket, 40001)}, ""},
      {"a plain ticket", kUseVoucher, [](auto&) {}, {}, {"use 3 12"}, ""},
      {"a summon in battle", kUseSummon, [](auto& w) { w.battle = true; }, {}, {"use 3 12", "hide"}, ""},
      {"a dart in a kind-5 battle outside the safe zone is chosen",
       kUseDart,
       [](auto& w) {
         w.battle = true;
         // safeZone keeps its default of false, which is the other half of the condition in the
         // row's name.
         w.battleKind = 5;
       },
       {},
       {"choose 16010", "hide"},
       ""},
  };
  for (const BagUseCase& c : cases) {
    // The assignment clears facts, lists and the stored answer at once, so a row starts from the
    // defaults and states only what differs.
    world = UseRecordingWorld{};
    c.setup(world);
    RestartSequence();
    UseFromBag(c.item);
    std::vector<std::string> expectedNotices;
    for (const std::string& n : c.notices) {
      // rfind with position 0 tests for a prefix. The marker of a question is split off, the text
      // behind it is converted, and the marker is put back, matching what AskOkCancel records.
      expectedNotices.push_back(n.rfind("? ", 0) == 0 ? "? " + Utf8ToGb(n.c_str() + 2) : Utf8ToGb(n.c_str()));
    }
    EXPECT_EQ(world.TakeNotices(), expectedNotices) << c.name;
    EXPECT_EQ(world.TakeJournal(), c.journal) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
  }
}

TEST_F(ItemUseTest, AQuestionAnsweredOkUsesTheSlotAndChangesThePointsAtOnce) {
  world.learningPoints = 30000;
  UseFromBag(63523);
  // Throws away the "ask" and "hide" entries of the click, so that the next comparison sees only
  // what the answer causes.
  world.TakeJournal();
  // Calling an empty std::function throws, so the test stops here if no question was asked.
  ASSERT_TRUE(world.answer);
  world.answer(true);
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"use 3 12"}));
  // 30000 − 25000 = 5000: the points are deducted as soon as OK is given, without waiting for a
  // reply.
  EXPECT_EQ(world.learningPoints, 5000);
  // The same stored answer is called again with Cancel and must add nothing to the journal.
  world.answer(false);
  EXPECT_EQ(world.TakeJournal(), std::vector<std::string>{});
}

TEST_F(ItemUseTest, WearingFromTheFirstBagsFollowsTheirSceneRules) {
  UseFromBag(kUseSword, 1);
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"wear 6 from 1/12"}));

  // The weapon effect blocks position 6 while the battle runs, because wearing the sword would
  // replace the weapon whose effect is still active.
  world.battle = true;
  world.weaponEffect = true;
  UseFromBag(kUseSword, 1);
  EXPECT_EQ(world.TakeNotices(), GbAll({"属性武器效果尚未结束,无法卸下此装备"}));
  EXPECT_TRUE(world.TakeJournal().empty());

  // weaponEffect stays set, but with the battle over it no longer decides; the refusal that
  // follows comes from scene 1744 alone.
  world.battle = false;
  world.scene = 1744;
  UseFromBag(kUseSword, 2);
  EXPECT_EQ(world.TakeNotices(), GbAll({"特殊场景,请装备统一装备"}));
  EXPECT_TRUE(world.TakeJournal().empty());
}

TEST_F(ItemUseTest, TheIceTalismanIsRefusedInTheSafeZoneOfTheHeadquartersWar) {
  world.battle = true;
  world.battleKind = 5;
  world.safeZone = true;
  world.school = 36;
  // The school and the level of art 3607 are prepared along with the battle, so that after the
  // first refusal only the safe-zone flag has to change for the same item to be chosen.
  world.artLevels[3607] = 50;
  UseFromBag(58179);
  EXPECT_EQ(world.TakeNotices(), GbAll({"安全区内无法使用寒冰生死符"}));
  EXPECT_TRUE(world.TakeJournal().empty());
  world.safeZone = false;
  UseFromBag(58179);
  EXPECT_TRUE(world.TakeNotices().empty());
  // Only the first entry is compared; what follows the choice is left open here.
  EXPECT_EQ(world.TakeJournal().front(), "choose 58179");
}

TEST_F(ItemUseTest, OnTheSecondLinkAUniformPieceTakesOffTheOthersAndKeepsThemOff) {
  world.secondLink = true;
  UseFromBag(kUseUniform, 1);
  // The order matters: the other pieces come off before the uniform piece is put on.
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"take off the other pieces", "wear 6 from 1/12"}));
  // Set by hand, since the recording world does not work out from a logged "wear" that a uniform
  // piece is now worn.
  world.uniformWorn = true;
  UseFromBag(kUseSword, 1);
  EXPECT_EQ(world.TakeNotices(), GbAll({"请先卸下统一装备"}));
  EXPECT_TRUE(world.TakeJournal().empty());
  // In contest mode, or on the first link, the uniform rules do not apply.
  for (const auto& [second, restricted] : {std::pair{true, true}, std::pair{false, false}}) {
    // uniformWorn is still true from above, so the sword would be refused again if the rule were
    // applied in either combination.
    world.secondLink = second;
    world.restricted = restricted;
    UseFromBag(kUseSword, 1);
    EXPECT_TRUE(world.TakeNotices().empty());
    EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"wear 6 from 1/12"}));
  }
}

TEST_F(ItemUseTest, OnlyNormalAndReservedSlotsAreUsed) {
  // 0x11 is 17; all three states make the click do nothing. UseFromBag rewrites the slot on each
  // pass, so no state is left over from the one before.
  for (const uint8_t state : {uint8_t{0x11}, uint8_t{18}, uint8_t{20}}) {
    UseFromBag(28280, 3, state);
    EXPECT_TRUE(world.TakeJournal().empty()) << int{state};
  }
  // 0x84 is the top bit over a low part of 4, and the item is still used. A plain test for a
  // non-zero state would wrongly refuse it.
  UseFromBag(28280, 3, 0x84);
  EXPECT_EQ(world.TakeJournal(), (std::vector<std::string>{"use 3 12", "hide"}));
}

// --- The short-cut bar.

struct BarUseCase {
  const char* name;
  uint16_t item;
  bool inBag;  // the variant sits in bag 3 slot 9
  std::function<void(UseRecordingWorld&)> setup;
  std::vector<std::string> notices;  // UTF-8
  std::vector<std::string> journal;
  std::string sent;
};

TEST_F(ItemUseTest, BarEntriesReachTheSameRowsWithTheirOwnDifferences) {
  // The entry is number 2 and the item lies in slot 9, so "use 3 9" shows that the request names
  // the place found in the bag and not the entry. The entry is consumed before the use is sent.
  // When the item is missing, an ordinary entry is cleared, while the battle pill's entry is
  // dropped.
  const std::vector<BarUseCase> cases = {
      {"a plain use consumes the entry and never hides",
       58589,
       true,
       [](auto&) {},
       {},
       {"consume entry 2", "use 3 9"},
       ""},
      {"a sold item only clears the entry", 58589, false, [](auto&) {}, {}, {"clear entry 2"}, ""},
      {"requirements not met", kUseFemaleOnly, true, [](auto&) {}, {"使用条件不符"}, {}, ""},
      {"the stun guard", 58589, true, [](auto& w) { w.status[9] = 31; }, {"昏迷状态下无法使用"}, {}, ""},
      {"the busy mark", 58589, true, [](auto& w) { w.busy = true; }, {"已经在使用中..."}, {}, ""},
      {"scene 15910 uses items from the bar",
       58589,
       true,
       [](auto& w) { w.scene = 15910; },
       {},
       {"consume entry 2", "use 3 9"},
       ""},
      {"art book 57010 does nothing", 57010, true, [](auto&) {}, {}, {}, ""},
      {"a timed pill consumes the entry",
       28254,
       true,
       [](auto&) {},
       {},
       {"slot 5 takes 28254", "consume entry 2", "source 2"},
       "9E 50 06 01 5E 6E 05 00 02"},
      {"a training pill switches on its automatic use",
       28203,
       true,
       [](auto& w) { w.map = 13001; },
       {"「练功丹」药效开始", "开始,自动使用「练功丹」"},
       {"timer 1 for 7200 s", "auto pill 1 outside on", "consume entry 2", "use 3 9"},
       ""},
      {"a battle pill not in the bags drops the entry",
       28252,
       false,
       [](auto& w) { w.battle = true; },
       {},
       {"drop entry 2"},
       ""},
      {"a battle pill found is chosen and its slot emptied",
       28252,
       true,
       [](auto& w) { w.battle = true; },
       {},
       {"consume entry 2", "choose 28252", "clear slot 3/9"},
       ""},
      {"a bag-only row goes to the kind rules", 37170, true, [](auto& w) { w.load = 100; }, {}, {}, ""},
      {"a bar-idle row does nothing", 48034, true, [](auto&) {}, {}, {}, ""},
      // The bar has none of the rows of 28283..28310 but keeps their battle refusal.
      {"28306 in battle", 28306, true, [](auto& w) { w.battle = true; }, {"战斗中不能使用此物品"}, {}, ""},
      {"a targeting tool clears the entry after aiming",
       45007,
       true,
       [](auto&) {},
       {},
       {"state 3/9 = 4", "target 45007", "clear entry 2", "source 2"},
       ""},
      {"the smith's hammer from the bar marks the tool use",
       45013,
       true,
       [](auto&) {},
       {},
       {"state 3/9 = 4", "tool use flag", "skill target 45013", "clear entry 2", "source 2"},
       "5F D5 AF 05 00 02"},
      {"another skill-targeting tool does not",
       45012,
       true,
       [](auto&) {},
       {},
       {"state 3/9 = 4", "skill target 45012", "clear entry 2", "source 2"},
       "5F D4 AF 05 00 02"},
      {"special fishing needs more than 30 from the bar",
       45405,
       true,
       [](auto& w) { w.toolFlags['G'] = 30; },
       {"捕鱼技能等级不足"},
       {},
       ""},
      {"a lottery ticket is a plain use from the bar",
       kUseLottery,
       true,
       [](auto&) {},
       {},
       {"consume entry 2", "use 3 9"},
       ""},
  };
  for (const BarUseCase& c : cases) {
    world = UseRecordingWorld{};
    c.setup(world);
    // Item, second value and grade equal those of the bag slot below, because FindItemSlot
    // compares all three; a difference in one would make the item count as missing.
    world.bar[2] = {c.item, 5, 2, 0};
    // State 0 is needed as well, since FindItemSlot passes over a slot with any of the lower seven
    // state bits set.
    if (c.inBag) world.slots[{3, 9}] = {c.item, 5, 2, 0};
    RestartSequence();
    UseItemFromShortcut(2);
    // The lambda is called on the spot to convert the expected texts. Unlike the bag test it does
    // not handle the "? " marker, because no bar row expects a question; a row that does would
    // need the marker split off first.
    EXPECT_EQ(world.TakeNotices(), [&] {
      std::vector<std::string> out;
      for (const std::string& n : c.notices) out.push_back(Utf8ToGb(n.c_str()));
      return out;
    }()) << c.name;
    EXPECT_EQ(world.TakeJournal(), c.journal) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
  }
}

TEST_F(ItemUseTest, AnEmptyOrUnknownEntryDoesNothing) {
  // The bar map is empty in this test, so both entries read as a default view. Neither may produce
  // an effect or a notice.
  UseItemFromShortcut(3);
  UseItemFromShortcut(8);
  EXPECT_TRUE(world.TakeJournal().empty());
  EXPECT_TRUE(world.TakeNotices().empty());
}

}  // namespace
