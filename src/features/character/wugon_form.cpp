// The martial-arts window: its category table, the rebuild from the own arts, navigation, the art rows
// and the art choice (message 97).
#include "features/character/wugon_form.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "hud/dialog_buttons.h"
#include "hud/note_form.h"
#include "items/item_table_services.h"
#include "link/martial_art_windows.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

Tqo_WugonForm* qo_WugonForm = nullptr;

namespace {

struct TArtCategory {
  const char* hint;
  const char* background;
  const char* tab;
  bool simplifiedTab;  // the tab picture has an "s" variant for the simplified interface
};

// The order is part of the logic: kinds 1 to 15 land at index kind - 1, indexes 15 and 16 are
// kSpecialCategory and kUniqueCategory, FillArtLabels names the weapon categories by index, and
// ArtClicked sends the index to the server. Moving a row changes all of these.
const std::array<TArtCategory, Tqo_WugonForm::kCategories> kArtCategories = {{
    {"刀法", "wug001", "wug021", true},
    {"枪法", "wug002", "wug022", true},
    {"剑法", "wug003", "wug023", true},
    {"鞭法", "wug004", "wug024", true},
    {"棍法", "wug005", "wug025", true},
    {"内功", "wug009", "wug029", true},
    {"刺术", "wug010", "wug030", true},
    {"轻功", "wug011", "wug031", true},
    {"毒术", "wug012", "wug032", true},
    {"医术", "wug013", "wug033", true},
    {"阵法", "wug015", "wug035", true},
    {"搏击格斗", "wug006", "wug026", true},
    {"闪躲纵跃", "wug007", "wug027", true},
    {"拆招卸力", "wug008", "wug028", true},
    {"暗器", "wug014", "wug034", true},
    {"特殊技巧", "wug009", "wuspec", false},
    {"绝学", "wug036", "wuonly", false},
}};

// The category names converted once (the table holds UTF-8 source texts).
const std::string& CategoryHint(int32_t category) {
  // The conversion runs at the first call; later calls hand out references to the same strings,
  // which stay valid until the program ends.
  static const std::array<std::string, Tqo_WugonForm::kCategories> hints = [] {
    std::array<std::string, Tqo_WugonForm::kCategories> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = Utf8ToGb(kArtCategories[i].hint);
    return texts;
  }();
  return hints[static_cast<size_t>(category)];
}

constexpr uint16_t kFirstUniqueArt = 5500;
constexpr uint16_t kLastUniqueArt = 5529;
constexpr int32_t kInnerCategory = 5;
constexpr int32_t kSelfMadeSecondKind = 14;
constexpr int32_t kWeaponSlot = 6;

// Equipped arts are recognised as unique by this number range, both ends included, while
// RebuildArtLists sorts learnt arts into the unique category by their catalogue entry.
bool IsUniqueArt(uint16_t art) {
  return art >= kFirstUniqueArt && art <= kLastUniqueArt;
}

// True also means that BattleServices is not null, so callers may use the pointer right after this
// test.
bool BattlePresent() {
  return BattleServices != nullptr && BattleServices->InBattle();
}

Tqo_Button* MakeArrow(Tqo_WugonForm* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                      std::function<void()> action) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  button->onClick = [action = std::move(action)](TObject*, int32_t) { action(); };
  return button;
}

// The constant exists for its initializer, which registers the factory during static
// initialization, so the window can be made by its class name.
const bool kRegisteredWugon =
    RegisterWindowFactory("Tqo_WugonForm", []() -> Tqo_GrBasic* { return new Tqo_WugonForm; });

}  // namespace

// Kind 3 gives 13, which FillArtLabels turns into category 4. Item 0, an empty slot, and kinds
// outside 1 to 5 give 0.
int32_t WeaponSkillOfItem(uint16_t item) {
  if (item == 0) return 0;
  const uint8_t kind = ItemTableServices().ItemKind(item);
  return kind >= 1 && kind <= 5 ? kind + 10 : 0;
}

bool CanUseSchoolBattleItem() {
  if (qo_Role == nullptr || qo_Role->GetFactionId() != 36) return false;
  for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
    const ArtRecord& art = qo_Role->Arts[static_cast<size_t>(i)];
    // One of the two arts has to reach level 50 by itself; levels are not added together.
    if ((art.artId == 3607 || art.artId == 3616) && art.level >= 50) return true;
  }
  return false;
}

// --- Tqo_WugonLabel ------------------------------------------------------------------------------------

Tqo_WugonLabel::Tqo_WugonLabel(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  textColor = normalColor;
  backColor = 0;
  enabled = true;
}

void Tqo_WugonLabel::SetMarked(bool flag) {
  marked = flag;
  textColor = marked ? markedColor : normalColor;
}

void Tqo_WugonLabel::Paint() {
  const TPoint origin = ParentClientOrigin();
  DrawSmallWidgetText(origin.X + left + captionX, origin.Y + top + captionY, drawFlag, textColor, backColor,
                      widthChars * 8, 15, caption);
  if (marked) DrawInterfacePicture(markerPicture, origin.X + left - 12, origin.Y + top, true);
}

void Tqo_WugonLabel::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  const TPoint origin = ParentClientOrigin();
  // The caption is measured in bytes, and a GB Chinese character takes two. With widthChars 16, a
  // caption of 17 bytes counts as two lines of 15 pixels, which just fills the form's row spacing
  // of 30.
  const int32_t hitHeight = static_cast<int32_t>(caption.size()) > widthChars ? 30 : 15;
  const int32_t x = manager.MouseX() - origin.X - left;
  const int32_t y = manager.MouseY() - origin.Y - top;
  if (x >= 0 && x < widthChars * 8 && y >= 0 && y < hitHeight) manager.ClaimHover(this);
}

void Tqo_WugonLabel::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
  // The hover claim comes first and does not depend on a battle; only the hint does. FillArtLabels
  // leaves the hint empty for rows without a hot key.
  if (!BattlePresent() || hint.empty()) return;
  const TPoint origin = ParentClientOrigin();
  const int32_t hitHeight = static_cast<int32_t>(caption.size()) > widthChars ? 30 : 15;
  const int32_t x = manager.MouseX() - origin.X - left;
  const int32_t y = manager.MouseY() - origin.Y - top;
  if (x < 0 || x >= widthChars * 8 || y < 0 || y >= hitHeight) return;
  DrawSmallWidgetText(origin.X + left + captionX + widthChars * 8, origin.Y + top + captionY, 0, 0x0841,
                      0xFFE0, 100, 15, hint);
}

void Tqo_WugonLabel::MouseEnter() {
  textColor = hoverTextColor;
  backColor = hoverBackColor;
  drawFlag = 0;
  Tqo_GrBasic::MouseEnter();
}

// The colour is taken from marked and not from a saved value, because a click may have changed the
// mark while the mouse was over the row.
void Tqo_WugonLabel::MouseLeave() {
  textColor = marked ? markedColor : normalColor;
  backColor = 0;
  drawFlag = 1;
  Tqo_GrBasic::MouseLeave();
}

// The tag is the row's place on the screen, 0 to 4, not its place in the art list; the form adds
// the scroll offset.
void Tqo_WugonLabel::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (onRowClick) onRowClick(tag);
}

// --- Tqo_WugonForm -------------------------------------------------------------------------------------

Tqo_WugonForm::Tqo_WugonForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(150, 30, 523, 458);
  const bool simplified = IsSimplifiedChinese(false);
  for (size_t i = 0; i < kArtCategories.size(); ++i) {
    const TArtCategory& category = kArtCategories[i];
    backgrounds[i] = FindInterfacePictureId(category.background);
    // In the simplified interface "wug021" becomes "wug021s"; the last two categories have no such
    // variant and keep their plain names.
    const std::string tab = category.tab;
    tabPictures[i] = FindInterfacePictureId(simplified && category.simplifiedTab ? tab + "s" : tab);
  }
  emptyPicture = FindInterfacePictureId(simplified ? "frm002s" : "frm002");
  markerPicture = FindInterfacePictureId("wug041");
  currentBackground = emptyPicture;
  // The ten tabs run from y = 133 to 373, where the strip's down arrow begins. A tab's tag is its
  // place on the strip, so the category it stands for changes as the strip scrolls.
  for (int32_t tag = 0; tag < kTabs; ++tag) {
    auto* tab = new Tqo_CardButton(this);
    tab->SetBounds(92, 133 + 24 * tag, 24, 24);
    tab->tag = tag;
    tab->SetHasHint(true);
    tab->onTagClick = [this](int32_t clicked) { TabClicked(clicked); };
    tabs[static_cast<size_t>(tag)] = tab;
  }
  tabStripUp = MakeArrow(this, 92, 117, 24, 16, "arr003", [this] { TabStripUp(); });
  tabStripDown = MakeArrow(this, 92, 373, 24, 16, "arr004", [this] { TabStripDown(); });
  prevCategory = MakeArrow(this, 150, 100, 36, 20, "arr201", [this] { PrevCategory(); });
  nextCategory = MakeArrow(this, 380, 100, 36, 20, "arr202", [this] { NextCategory(); });
  artListUp = MakeArrow(this, 408, 150, 12, 12, "arr005", [this] { ArtListUp(); });
  artListDown = MakeArrow(this, 408, 330, 12, 12, "arr006", [this] { ArtListDown(); });
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(432, 70, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->onClick = [this](TObject*, int32_t) { CloseClicked(); };
  closeBox = close;
  for (int32_t tag = 0; tag < kRows; ++tag) {
    auto* row = new Tqo_WugonLabel(this);
    row->SetBounds(300, 180 + 30 * tag, 200, 15);
    row->tag = tag;
    row->markerPicture = markerPicture;
    row->onRowClick = [this](int32_t clicked) { ArtClicked(clicked); };
    rows[static_cast<size_t>(tag)] = row;
  }
  visible = false;
}

// The global pointer is cleared only if it names this form, so destroying another instance does
// not lose the registered one.
Tqo_WugonForm::~Tqo_WugonForm() {
  if (qo_WugonForm == this) qo_WugonForm = nullptr;
}

// Turns a position among the shown categories into a category number. If categories 2, 5 and 16
// have arts and selected is 1, the result is 5. Keep the two apart: equippedRow and scrollOffset
// are indexed by position, but artCount, artLists, equippedArt and the picture tables by category.
int32_t Tqo_WugonForm::SelectedCategory() const {
  if (selected < 0 || selected >= shownCount) return -1;
  return shownCategories[static_cast<size_t>(selected)];
}

int32_t Tqo_WugonForm::UniqueArtSlot(uint16_t art) {
  // The message builder's slot rule of the unique arts; a slot it leaves alone means none.
  constexpr uint8_t kNoSlot = 0xFF;
  uint8_t slot = kNoSlot;
  AdjustArtSlot(slot, art);
  return slot == kNoSlot ? -1 : slot;
}

uint16_t Tqo_WugonForm::ArtHotKey(int32_t slot) const {
  return ArtListEntry(kUniqueCategory, slot);
}

uint16_t Tqo_WugonForm::ArtListEntry(int32_t row, int32_t slot) const {
  if (row < 0 || row >= kCategories) return 0;
  const size_t category = static_cast<size_t>(row);
  if (slot < 0 || slot >= artCount[category]) return 0;
  return artLists[category][static_cast<size_t>(slot)];
}

void Tqo_WugonForm::AddToCategory(int32_t category, uint16_t art) {
  uint8_t& count = artCount[static_cast<size_t>(category)];
  // Arts beyond the fiftieth of a category are dropped, since the list has a fixed size.
  if (count >= kArtsPerCategory) return;
  artLists[static_cast<size_t>(category)][count] = art;
  ++count;
}

// Works in a fixed order: sort the arts into lists, collect the categories that have any, bring
// the selection and the tab strip back into range, then refresh tabs, texts, arrows and rows from
// that state. It has to run again whenever the learnt or equipped arts change, because the lists
// are copies.
void Tqo_WugonForm::RebuildArtLists() {
  artCount.fill(0);
  const int32_t learnt = qo_Role != nullptr ? qo_Role->ArtsInUse() : 0;
  // Without arts the function stops before the selection is touched, so selected keeps its value
  // for the next rebuild.
  if (learnt == 0) {
    currentBackground = emptyPicture;
    shownCount = 0;
    for (Tqo_Button* arrow : {artListUp, artListDown, tabStripUp, tabStripDown, prevCategory, nextCategory})
      arrow->SetVisible(false);
    for (Tqo_CardButton* tab : tabs) tab->SetVisible(false);
    for (Tqo_WugonLabel* row : rows) row->SetVisible(false);
    return;
  }
  const Tqo_Role& role = *qo_Role;
  equippedArt.fill(0);
  for (size_t slot = 0; slot < role.EquippedArts.size(); ++slot) {
    const uint16_t art = role.EquippedArts[slot];
    // A unique art occupies the slot of an ordinary category. With 5503 in slot 3, equippedArt[3]
    // becomes 0, so category 3 shows no equipped art from that slot, and 5503 is noted under the
    // unique category instead.
    if (IsUniqueArt(art)) {
      equippedArt[slot] = 0;
      equippedArt[kUniqueCategory] = art;  // with several unique arts the last one found counts
    } else {
      equippedArt[slot] = art;
    }
  }
  for (int32_t i = 0; i < learnt; ++i) {
    const uint16_t art = role.Arts[static_cast<size_t>(i)].artId;
    TArtCatalogueFacts facts;
    if (BattleServices == nullptr || !BattleServices->ArtCatalogueEntry(art, facts)) continue;
    std::array<int32_t, 3> kinds{};
    if (art < 9999) {
      // An art may have up to three kinds and is listed under each of them; a 0 is an unused place
      // and is skipped below. A self-made art with kind 6 goes into categories 5 and 13.
      kinds = {facts.kinds[0], facts.kinds[1], facts.kinds[2]};
    } else if (art > 9999) {
      kinds = {facts.selfMadeKind, kSelfMadeSecondKind, 0};
    }  // art 9999 is neither a catalogue art nor a self-made one: it has no kinds
    if (facts.category == 1) {
      AddToCategory(kUniqueCategory, art);
    } else {
      for (const int32_t kind : kinds) {
        if (kind < 1 || kind > 15) continue;
        const int32_t category = kind - 1;
        // These arts are kept out of this one category, yet they do not vanish: each of the three
        // conditions also puts the art into the special category below.
        if (category == kInnerCategory && (art == 2203 || art == 4032 || facts.specialKind == 3)) continue;
        AddToCategory(category, art);
      }
    }
    // This test is separate from the sorting above, so an art can stand in the special category
    // and in its ordinary or unique one as well.
    const int32_t special = facts.specialKind;
    if (special == 1 || special == 3 || special == 4 || art == 2203 || art == 4032 || art == 4251)
      AddToCategory(kSpecialCategory, art);
  }
  shownCount = 0;
  for (int32_t category = 0; category < kCategories; ++category) {
    if (artCount[static_cast<size_t>(category)] > 0)
      shownCategories[static_cast<size_t>(shownCount++)] = static_cast<uint8_t>(category);
  }
  MarkEquippedUniqueArts();
  // The strip follows the selection: with firstTab 0 and selected 12, firstTab becomes 3 and the
  // ten tabs show positions 3 to 12.
  if (selected >= shownCount || selected < 0) selected = 0;
  if (selected < firstTab) firstTab = selected;
  if (selected > firstTab + 9) firstTab = selected - 9;
  // Fewer categories than before: the strip never starts past its last full page, so no tab shows a
  // position beyond the list (the selection stays on the strip).
  firstTab = std::max(0, std::min(firstTab, shownCount - kTabs));
  // With 12 shown categories firstTab runs from 0 to 2; the up arrow disappears at 0 and the down
  // arrow at 2.
  if (shownCount <= kTabs) {
    tabStripUp->SetVisible(false);
    tabStripDown->SetVisible(false);
  } else {
    tabStripUp->SetVisible(firstTab != 0);
    tabStripDown->SetVisible(firstTab != shownCount - kTabs);
  }
  UpdateCategoryArrows();
  // SelectedCategory would return -1 here, which must not be used as an index into backgrounds.
  if (shownCount == 0) {
    // Every learnt art is unknown to the catalogue: nothing to show.
    currentBackground = emptyPicture;
    for (Tqo_CardButton* tab : tabs) tab->SetVisible(false);
    for (Tqo_WugonLabel* row : rows) row->SetVisible(false);
    artListUp->SetVisible(false);
    artListDown->SetVisible(false);
    return;
  }
  currentBackground = backgrounds[static_cast<size_t>(SelectedCategory())];
  // Comparing i without firstTab is enough: with fewer than ten categories firstTab is 0, and
  // otherwise all ten tabs are filled. UpdateTabs skips hidden tabs, so visibility has to be set
  // before it runs.
  for (int32_t i = 0; i < kTabs; ++i) tabs[static_cast<size_t>(i)]->SetVisible(i < shownCount);
  UpdateTabs();
  // This sets equippedRow and corrects the scroll offsets for all positions, which the arrows and
  // rows below read. The texts must also exist before FillArtLabels copies them.
  FindEquippedRows();
  BuildArtTexts();
  UpdateArtArrows();
  FillArtLabels();
}

// Builds a list parallel to the unique category's art list, so artLists has to be complete. Unlike
// equippedArt, which keeps one unique art, it can mark several at once.
void Tqo_WugonForm::MarkEquippedUniqueArts() {
  const int32_t count = artCount[kUniqueCategory];
  equippedUnique.assign(static_cast<size_t>(count), 0);
  if (qo_Role == nullptr) return;
  for (const uint16_t art : qo_Role->EquippedArts) {
    if (!IsUniqueArt(art)) continue;
    for (int32_t i = 0; i < count; ++i) {
      if (artLists[kUniqueCategory][static_cast<size_t>(i)] == art)
        equippedUnique[static_cast<size_t>(i)] = art;
    }
  }
}

void Tqo_WugonForm::UpdateCategoryArrows() {
  if (shownCount <= 1) {
    prevCategory->SetVisible(false);
    nextCategory->SetVisible(false);
    return;
  }
  prevCategory->SetVisible(selected != 0);
  nextCategory->SetVisible(selected != shownCount - 1);
}

void Tqo_WugonForm::UpdateTabs() {
  for (int32_t i = 0; i < kTabs; ++i) {
    Tqo_CardButton* tab = tabs[static_cast<size_t>(i)];
    const int32_t position = firstTab + i;
    if (!tab->visible || position >= shownCount) continue;
    const int32_t category = shownCategories[static_cast<size_t>(position)];
    tab->pictureId = tabPictures[static_cast<size_t>(category)];
    tab->SetHint(CategoryHint(category));
    // The strip can be scrolled away from the selection; then none of the ten tabs is drawn as
    // selected.
    if (position == selected) {
      tab->state = 1;
      tab->pressTick = FrameTick;
    } else {
      tab->state = 0;
    }
  }
}

void Tqo_WugonForm::FindEquippedRows() {
  for (int32_t position = 0; position < shownCount; ++position) {
    const size_t category = shownCategories[static_cast<size_t>(position)];
    uint8_t row = 0;
    for (int32_t i = 0; i < artCount[category]; ++i) {
      if (artLists[category][static_cast<size_t>(i)] == equippedArt[category]) {
        row = static_cast<uint8_t>(i + 1);
        break;
      }
    }
    equippedRow[static_cast<size_t>(position)] = row;
    // With 7 arts the largest offset is 2, so 3 goes back to 0. For fewer than five arts the limit
    // is negative and the offset is set to 0 in any case.
    if (scrollOffset[static_cast<size_t>(position)] > artCount[category] - kRows)
      scrollOffset[static_cast<size_t>(position)] = 0;
  }
}

// Fills artTexts for the selected category only, indexed by list entry and not by row. Scrolling
// can therefore reuse the texts, while a change of category must build them again. An art without
// a record gets its name and no level.
void Tqo_WugonForm::BuildArtTexts() {
  const int32_t category = SelectedCategory();
  if (category < 0) return;
  for (int32_t i = 0; i < artCount[static_cast<size_t>(category)]; ++i) {
    const uint16_t art = artLists[static_cast<size_t>(category)][static_cast<size_t>(i)];
    std::string text = BattleServices != nullptr ? BattleServices->ArtName(art) : std::string();
    text += ' ';
    const ArtRecord* record = qo_Role != nullptr ? qo_Role->FindArtRecord(art) : nullptr;
    if (record != nullptr) text += Format("%d", int32_t{record->level}) + GB("级");
    artTexts[static_cast<size_t>(i)] = text;
  }
}

void Tqo_WugonForm::UpdateArtArrows() {
  const int32_t category = SelectedCategory();
  const int32_t count = category < 0 ? 0 : artCount[static_cast<size_t>(category)];
  if (count <= kRows) {
    artListUp->SetVisible(false);
    artListDown->SetVisible(false);
    return;
  }
  // With 8 arts the offset runs from 0 to 3, and each arrow disappears at its own end.
  const int32_t offset = scrollOffset[static_cast<size_t>(selected)];
  artListUp->SetVisible(offset != 0);
  artListDown->SetVisible(offset != count - kRows);
}

void Tqo_WugonForm::FillArtLabels() {
  const int32_t category = SelectedCategory();
  if (category < 0) return;
  const int32_t count = artCount[static_cast<size_t>(category)];
  const int32_t offset = scrollOffset[static_cast<size_t>(selected)];
  // Outside a battle this stays -1, which equals no category, so no row gets a hot-key hint.
  int32_t weaponCategory = -1;
  if (BattlePresent() && qo_Role != nullptr) {
    // The skill of the weapon in hand decides which category has hot keys: skill 13 selects
    // category 4, and 0, as with no weapon, selects 11.
    const int32_t skill = WeaponSkillOfItem(qo_Role->EquipAt(kWeaponSlot).item);
    switch (skill) {
      case 0:
      case 18:
        weaponCategory = 11;
        break;
      case 11:
        weaponCategory = 0;
        break;
      case 12:
        weaponCategory = 2;
        break;
      case 13:
        weaponCategory = 4;
        break;
      case 14:
        weaponCategory = 1;
        break;
      case 15:
        weaponCategory = 3;
        break;
      default:
        weaponCategory = skill;
        break;
    }
  }
  for (int32_t r = 0; r < kRows; ++r) {
    Tqo_WugonLabel* row = rows[static_cast<size_t>(r)];
    const int32_t entry = offset + r;
    row->SetVisible(entry < count);
    row->SetHint(std::string());
    if (entry >= count) continue;
    row->SetCaption(artTexts[static_cast<size_t>(entry)]);
    // The key number follows the list entry, not the row: scrolled down by 2, the first row shows
    // Ctrl+F3.
    if (weaponCategory == category) row->SetHint("Ctrl+F" + Format("%d", entry + 1));
    if (category == kSpecialCategory) {
      row->SetMarked(true);
    } else if (category == kUniqueCategory) {
      // Unique arts are marked from their own parallel list, because the single number in
      // equippedRow could not describe several marks.
      row->SetMarked(static_cast<size_t>(entry) < equippedUnique.size() &&
                     equippedUnique[static_cast<size_t>(entry)] != 0);
    } else {
      row->SetMarked(entry + 1 == equippedRow[static_cast<size_t>(selected)]);
    }
  }
}

// The selection must be a valid position here, as its category is used as an index unchecked. The
// equipped rows need no new search, since RebuildArtLists found them for all positions.
void Tqo_WugonForm::ShowSelectedCategory() {
  currentBackground = backgrounds[static_cast<size_t>(SelectedCategory())];
  UpdateTabs();
  UpdateCategoryArrows();
  BuildArtTexts();
  UpdateArtArrows();
  FillArtLabels();
}

void Tqo_WugonForm::TabClicked(int32_t tag) {
  const int32_t position = firstTab + tag;
  if (tag < 0 || tag >= kTabs || position >= shownCount) return;
  selected = position;
  ShowSelectedCategory();
}

void Tqo_WugonForm::PrevCategory() {
  if (selected <= 0) return;
  --selected;
  ShowSelectedCategory();
}

void Tqo_WugonForm::NextCategory() {
  if (selected + 1 >= shownCount) return;
  ++selected;
  ShowSelectedCategory();
}

// Only the view moves; selected and the art rows stay as they are. After a step up there is at
// least one category below the strip, so the down arrow can be shown without a test.
void Tqo_WugonForm::TabStripUp() {
  if (firstTab <= 0) return;
  --firstTab;
  UpdateTabs();
  tabStripDown->SetVisible(true);
  tabStripUp->SetVisible(firstTab != 0);
}

void Tqo_WugonForm::TabStripDown() {
  if (firstTab >= shownCount - kTabs) return;
  ++firstTab;
  UpdateTabs();
  tabStripUp->SetVisible(true);
  tabStripDown->SetVisible(firstTab != shownCount - kTabs);
}

void Tqo_WugonForm::ArtListUp() {
  uint8_t& offset = scrollOffset[static_cast<size_t>(selected)];
  // The offset is unsigned, and without this test a step below 0 would wrap to 255.
  if (offset == 0) return;
  --offset;
  UpdateArtArrows();
  FillArtLabels();
}

void Tqo_WugonForm::ArtListDown() {
  const int32_t category = SelectedCategory();
  if (category < 0) return;
  uint8_t& offset = scrollOffset[static_cast<size_t>(selected)];
  // With 8 arts, offset 3 shows entries 3 to 7; 3 + 5 reaches 8 and the list stops.
  if (offset + kRows >= artCount[static_cast<size_t>(category)]) return;
  ++offset;
  UpdateArtArrows();
  FillArtLabels();
}

// The battle refusals come before any change, so a refused click leaves marks and slots alone.
// After them a click either takes the equipped art out or equips another; the window changes at
// once, without waiting for an answer.
void Tqo_WugonForm::ArtClicked(int32_t row) {
  if (qo_Role == nullptr || qo_Role->ArtsInUse() == 0) return;
  const int32_t category = SelectedCategory();
  if (category < 0 || row < 0 || row >= kRows) return;
  const int32_t offset = scrollOffset[static_cast<size_t>(selected)];
  const int32_t entry = offset + row;
  if (entry >= artCount[static_cast<size_t>(category)]) return;
  const uint16_t art = artLists[static_cast<size_t>(category)][static_cast<size_t>(entry)];
  if (BattlePresent() && BattleServices->BattleKind() == 9) {
    PostTicker(GB("自创武功时不能换武功"));
    return;
  }
  if (BattlePresent() && BattleServices->BattleKind() == 10 && !qo_Role->MayUseArtInSchoolContest(art)) {
    PostTicker(GB("门派竞技不可用此武功"));
    return;
  }
  // The special category's rows are always drawn marked, but a click on them sends nothing.
  if (category == kSpecialCategory) return;
  Tqo_WugonLabel* label = rows[static_cast<size_t>(row)];
  uint8_t& equipped = equippedRow[static_cast<size_t>(selected)];
  // A second click on the equipped art empties its slot: the message carries the category and art
  // number 0. Unique arts are left to the next branch, because they have no slot of their own.
  if (category != kUniqueCategory && entry + 1 == equipped) {
    equipped = 0;
    label->SetMarked(false);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendSelectMartialArt(static_cast<uint8_t>(category), 0);
    return;
  }
  if (category == kUniqueCategory && label->marked) {
    equipped = 0;
    label->SetMarked(false);
    const uint16_t unique =
        static_cast<size_t>(entry) < equippedUnique.size() ? equippedUnique[static_cast<size_t>(entry)] : 0;
    // The art occupies another category's slot, so that slot is looked up and sent instead of the
    // unique category's number.
    const int32_t slot = UniqueArtSlot(unique);
    if (slot >= 0 && qo_MsgSender != nullptr)
      qo_MsgSender->SendSelectMartialArt(static_cast<uint8_t>(slot), 0);
    return;
  }
  equipped = static_cast<uint8_t>(entry + 1);
  // Clearing the five rows on screen is enough for an ordinary category, since rows scrolled into
  // view later take their mark from equippedRow, set just above.
  for (Tqo_WugonLabel* other : rows) {
    if (other->marked) other->SetMarked(false);
  }
  label->SetMarked(true);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSelectMartialArt(static_cast<uint8_t>(category), art);
}

// Outside a battle the press does nothing here, and the window is not hidden by this method.
void Tqo_WugonForm::CloseClicked() {
  if (BattleServices != nullptr && BattleServices->InBattle()) BattleServices->CancelCommand();
}

void Tqo_WugonForm::Paint() {
  DrawInterfacePicture(currentBackground, left, top, true);
}

bool Tqo_WugonForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // The mouse position is made relative to the window for the picture test, so transparent parts
  // of the background do not claim the hover. The result is true either way.
  if (InterfacePictureOpaqueAt(currentBackground, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}
