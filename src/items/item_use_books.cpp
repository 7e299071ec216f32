// The item rows of things that teach or raise martial arts: art books, secret manuals, special-art
// scrolls, the manual exchanges, the school-copy books and the martial-drill puppets.
#include <algorithm>
#include <initializer_list>

#include "common/format.h"
#include "items/item_pick_lists.h"
#include "items/item_table.h"
#include "items/item_use.h"

namespace {

using R = TRowResult;

// The book checks of the inventory window.
constexpr int32_t kLifetimeSchoolCheck = 3;
// Passed to BookCheck in the same argument as the learning-table rows 0..2 and the lifetime-school
// check 3, so these values must stay distinct.
constexpr int32_t kFullPointsCheck = 4;
constexpr uint16_t kVioletOil = 28408;

// The art a book teaches is held in the AntidoteMode field of its item definition; for the books
// handled here that field is an art code.
uint16_t ArtOfBook(uint16_t item) {
  return ItemDefinitionOfId(item).AntidoteMode;
}

// Art books: a is the book check (learning-table row 0..2 or the lifetime-school check), b = 7 asks with
// a mode-7 request, otherwise a plain use request.
R ArtBook(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  const uint16_t art = ArtOfBook(use.item);
  const int32_t minute = w.ServerMinuteOfDay();
  // Both ends count: minutes 1200 to 1320, so 22:00 is still refused and 22:01 is not. The window
  // applies only to ids 57001..57499 used from a bag cell; the same book on the bar skips it.
  if (use.item >= 57001 && use.item <= 57499 && !use.FromBar() && minute >= 20 * 60 && minute <= 22 * 60) {
    use.Notice("活动期间无法使用");
  } else if (!w.KnowsArtAtLeast(art, 1)) {
    // The art must already be known at level 1. This test comes before the upper limit, so an
    // unlearned art gets this notice.
    use.NoticeGb(w.ArtName(art) + GB("等级不足"));
  } else if (w.KnowsArtAtLeast(art, 200)) {
    // Level 200 itself is refused too, which leaves levels 1..199 for the book check.
    use.NoticeGb(w.ArtName(art) + GB("等级超过200级"));
  } else if (w.BookCheck(row.a, art)) {
    if (row.b == 7) {
      use.UseRequestMode7();
    } else {
      use.UseRequest();
    }
    // Recorded only after a request went out; a refused book leaves the pending record untouched.
    use.RecordPending();
  }
  // Reached after refusals as well, so a bag use closes the inventory whatever the outcome.
  use.Hide();
  return R::Done;
}

// The advanced books: the violet oil is offered first when the role holds it.
R AdvancedBook(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  // Cleared on each use before the offer, so an acceptance left from an earlier book does not
  // count for this one.
  w.SetOilAccepted(false);
  if (w.HoldsItem(kVioletOil) && !use.InBattle()) {
    w.OpenFeature(TItemFeature::VioletOil, use.item);
    // With the oil offered, no request is sent here and the window stays open; the item goes on to
    // the kind rules.
    return R::ByKind;
  }
  // In battle both the oil offer and the request are skipped: the book only hides the window,
  // without a notice from this rule.
  if (!use.InBattle() && w.BookCheck(kFullPointsCheck, ArtOfBook(use.item))) {
    use.UseRequestMode7();
    use.RecordPending();
  }
  use.Hide();
  return R::Done;
}

// Refusals run from battle to the limit of 50 known arts to the manual's own conditions, and each
// ends the use with the window left open.
R SecretManual(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  if (use.InBattle()) {
    use.Notice("战斗中不能使用此物品");
    return R::Done;
  }
  if (w.ArtsKnown() >= 50) {
    use.Notice("身上武功已满,不能习得");
    return R::Done;
  }
  std::string name;
  // One call yields both results: the level as return value, 0 meaning the manual cannot be read,
  // and the art's name through the reference.
  const int32_t level = w.ManualLevel(use.item, name);
  if (level == 0) {
    use.Notice("条件不足,无法阅读");
    return R::Done;
  }
  w.ClearManualConfirm();
  // Nothing is sent yet; the use request leaves only when the player presses OK. The name is
  // joined to GB text unconverted, so it must be GB bytes already.
  use.AskThenUse(GB("「使用秘笈,将可获得") + name + GB("武功") + Format("%d", level) +
                 GB("级，确定要使用吗？」"));
  return R::ByKind;
}

// Scrolls of one art: a is the art's code.
R ArtScroll(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  if (use.InBattle()) {
    use.Notice("战斗中不能使用此物品");
    return R::Done;
  }
  // An empty string means the art may be learned; otherwise it is the notice itself, in GB bytes.
  const std::string refusal = w.ArtBookRefusal(static_cast<uint16_t>(row.a));
  if (!refusal.empty()) {
    use.NoticeGb(refusal);
  } else {
    use.UseRequest();
    use.Hide();
  }
  return R::Done;
}

// The item's own refusal takes precedence over the limit of 50 known arts, so a player failing
// both sees only the former.
R SpecialArt(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  const std::string refusal = w.SpecialArtRefusal(use.item);
  if (!refusal.empty()) {
    use.NoticeGb(refusal);
  } else if (w.ArtsKnown() < 50) {
    use.UseRequest();
    use.Hide();
  } else {
    use.Notice("可以学习的特殊武功已经满了");
  }
  return R::Done;
}

// Only the preconditions are checked here. No request is sent; a passing item is handed to the
// kind rules.
R BasicArtsReset(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  for (int32_t art = 0; art < TItemUseFacts::kBasicArts; ++art) {
    if (w.BasicArtLevel(art) > 0) {
      use.Notice("已拥有基本武功，无法使用此物品");
      return R::Done;
    }
  }
  int64_t sum = 0;
  for (int32_t code = 30; code <= 36; ++code) sum += w.AttributeValue(code);
  // The seven attributes 30..36 may total at most 145: 145 passes, 146 is refused.
  if (sum > 145) {
    use.Notice("初始属性错误，不能使用");
    return R::Done;
  }
  use.Hide();
  return R::ByKind;
}

// The first unmet condition gives the only notice. The minimums that pass are 30, 40 and 50 for
// attributes 31, 32 and 35, then 46000 experience and inner power level 100.
R CastrationArt(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  if (w.KnowsArtAtLeast(3004, 1)) {
    use.NoticeGb(w.ArtName(3004) + GB("已经学会"));
  } else if (w.AttributeValue(31) <= 29) {
    use.Notice("胆识不足");
  } else if (w.AttributeValue(32) <= 39) {
    use.Notice("悟性不足");
  } else if (w.AttributeValue(35) <= 49) {
    use.Notice("机敏不足");
  } else if (w.JianghuExperience() <= 45999) {
    use.Notice("江湖历练不足");
  } else if (w.BasicInnerPowerLevel() <= 99) {
    use.Notice("基本内功不足");
  } else if (w.EditionFlag() || w.OnlineTime() <= 192000) {
    // A set edition flag leads here whatever the online time; without it the time must exceed
    // 192000.
    use.Notice("上线时数不足");
  } else if (w.Castrated()) {
    use.UseRequest();
  } else {
    // The question replaces the direct request for a role not yet castrated, and the pending use
    // is recorded before it opens.
    use.RecordPending();
    w.OpenFeature(TItemFeature::CastrationQuestion, use.item);
  }
  use.Hide();
  return R::Done;
}

R ManualCombine(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  if (use.InBattle()) {
    use.Notice("战斗中不能使用此物品");
    return R::Done;
  }
  // Only bag 3 is counted, and exactly 20 books are enough.
  if (w.CountBagThreeRange(57001, 57499) < 20) {
    use.Notice("你身上要有20本以上的秘本才能换宝典");
    return R::Done;
  }
  use.RecordPending();
  ShowItemPickList(w, TItemPickKind::ManualCombine, use.item, use.second, use.grade, use.slot);
  return R::ByKind;
}

R ManualRestore(TItemUse& use, const TItemRow&) {
  if (use.InBattle()) {
    use.Notice("战斗中不能使用此物品");
    return R::Done;
  }
  use.RecordPending();
  ShowItemPickList(use.w, TItemPickKind::ManualRestore, use.item, use.second, use.grade, use.slot);
  use.Hide();
  return R::Done;
}

// Memory books converted: a pieces of item b are needed; text the question, text2 the refusal.
R MemoryConversion(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  // For item 63553 the row asks for 8 pieces of 58182: with 7 the refusal shows, with 8 the
  // question opens.
  if (w.CountItem(static_cast<uint16_t>(row.b)) < row.a) {
    use.Notice(row.text2);
    return R::Done;
  }
  w.SetPendingSlot(use.slot);
  // The row's text is UTF-8 and the question takes GB bytes, hence the conversion; Notice above
  // takes UTF-8 directly.
  use.AskThenUse(Utf8ToGb(row.text));
  use.Hide();
  return R::Done;
}

R TaoistFeatureLists(TItemUse& use, const TItemRow&) {
  use.TakeEntry();
  // Items 28299..28305 map in order to lists 37..43; 28301, for example, gives 37 + 2 = 39.
  use.w.ShowFeatureList(37 + (use.item - 28299), Format("%u", use.item));
  use.Hide();
  return R::Done;
}

R ClearPoints(TItemUse& use, const TItemRow&) {
  if (!use.Merchant()) {
    use.Notice("使用条件不符");
    return R::ByKind;
  }
  use.TakeEntry();
  // The answer is kept so that the window hides before the slot is cleared.
  const bool confirmed = use.w.RunClearLearningPoints();
  use.Hide();
  // The book is spent at once when the player confirmed the clearing.
  if (confirmed) use.w.ClearBagSlot(use.bag, use.slot);
  return R::ByKind;
}

// The martial-drill puppets: a is the drill kind.
R DrillPuppet(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  const int32_t own = w.OwnPersonId();
  // Person ids 71..400 end the use silently.
  if (own >= 71 && own <= 400) return R::Done;
  if (w.OwnMap() == 1802) {
    use.Notice("此处无法修练武功");
    return R::Done;
  }
  // Tested before the entry is taken, so a busy cursor leaves the bar entry in place.
  if (w.CursorBusy()) return R::Done;
  use.TakeEntry();
  w.OpenFeature(TItemFeature::DrillWindow, row.a);
  use.Hide();
  return R::Done;
}

// Row values are plain integers, so the features are cast once here for the OpenAndHide rows.
constexpr int32_t kSchoolCopy = static_cast<int32_t>(TItemFeature::SchoolCopy);
constexpr int32_t kOfflineStudy = static_cast<int32_t>(TItemFeature::OfflineStudy);

// Ranges include both ends and do not overlap, so each id has at most one row here; keep that when
// adding one. Omitted values are 0 and omitted texts null, so a rule that reads texts needs both
// filled in.
constexpr TItemRow kBookRows[] = {
    {33553, 33557, ArtBook, 2, 7},
    {33624, 33635, ArtBook, 2, 7},
    {33742, 33742, ArtBook, 2, 7},
    {33788, 33813, ArtBook, 2, 7},
    {57701, 57900, ArtBook, 2, 7},
    {33618, 33619, ArtBook, kLifetimeSchoolCheck, 7},
    {33782, 33784, ArtBook, kLifetimeSchoolCheck, 7},
    {57501, 57523, ArtBook, kLifetimeSchoolCheck, 7},
    {56001, 56999, ArtBook, 0, 0},
    {57001, 57499, ArtBook, 1, 0},
    {33550, 33552, AdvancedBook},
    {33620, 33622, AdvancedBook},
    {33727, 33728, AdvancedBook},
    {33785, 33787, AdvancedBook},
    {57901, 57950, AdvancedBook},
    {33612, 33615, SecretManual},
    {33704, 33709, SecretManual},
    {33818, 33819, SecretManual},
    {33852, 33852, SecretManual},
    {57967, 57980, SecretManual},
    {58668, 58678, SecretManual},
    {57981, 57981, ArtScroll, 4247},
    {58662, 58662, ArtScroll, 4021},
    {58663, 58663, ArtScroll, 3827},
    {58664, 58664, ArtScroll, 4019},
    {58665, 58665, ArtScroll, 4018},
    {58666, 58666, ArtScroll, 4010},
    {58667, 58667, ArtScroll, 4020},
    {58451, 58451, ArtScroll, 3809},
    {58452, 58452, ArtScroll, 3879},
    {58652, 58661, SpecialArt},
    {58998, 58998, SpecialArt},
    {28389, 28389, BasicArtsReset},
    {58005, 58005, CastrationArt},
    {58520, 58520, ManualCombine},
    {58522, 58522, ManualRestore},
    {63553, 63553, MemoryConversion, 8, 58182,
     "确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？", "记忆天书(满)不足！"},
    {63575, 63575, MemoryConversion, 4, 63524,
     "确定将四本中记忆天书(满)与一本武学秘本(空)转换为一本武学秘本(满)？", "中记忆天书(满)不足！"},
    {33542, 33542, OpenAndHide, kSchoolCopy},
    {33617, 33617, OpenAndHide, kSchoolCopy},
    {33781, 33781, OpenAndHide, kSchoolCopy},
    {58184, 58194, OpenAndHide, kSchoolCopy},
    {64806, 64807, OpenAndHide, kSchoolCopy},
    {28299, 28305, TaoistFeatureLists},
    {37368, 37368, OpenAndHide, kOfflineStudy},
    {48035, 48035, ClearPoints},
    {28285, 28285, DrillPuppet, 3},
    {28286, 28286, DrillPuppet, 4},
    {28287, 28287, DrillPuppet, 5},
    {28288, 28288, DrillPuppet, 6},
    {28309, 28309, DrillPuppet, 7},
    {28344, 28344, DrillPuppet, 8},
    {28348, 28348, DrillPuppet, 10},
    {37849, 37849, DrillPuppet, 9},
    {58495, 58495, DrillPuppet, 0},
    {63554, 63554, DrillPuppet, 1},
    {63576, 63576, DrillPuppet, 2},
};

}  // namespace

std::span<const TItemRow> BookRows() {
  return kBookRows;
}
