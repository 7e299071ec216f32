// The combatant overlay in the running game: its facts (own person, scene, settings, guilds, schools,
// NPC names, the player directory), its canvas (the battle work picture and the director's pictures),
// the director's operations and the battle screen's step.
#include <memory>
#include <string>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/presentation/battle_screen_steps.h"
#include "battle/presentation/combatant_overlay.h"
#include "battle/presentation/duel_talk.h"
#include "battle/presentation/my_image.h"
#include "battle/presentation/team_effect_layers.h"
#include "battle/teambattle/team_battle_message.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "scene/npc_data.h"
#include "services/shell_services.h"
#include "services/ticker.h"

namespace {

// Null at whichever step fails: no person manager yet, a person it does not hold, or a person
// without a player record. GuildName treats these alike, as no guild.
const Tqo_Player* PlayerOfPerson(int32_t id) {
  if (qo_ManManager == nullptr) return nullptr;
  const Tqo_Man* man = qo_ManManager->FindMan(id);
  return man != nullptr ? man->Player() : nullptr;
}

// The own role's guild comes from qo_Role and ignores `id`; anyone else's is read from the player
// record of the person with that id. Both paths leave `guild` at 0 when their source is absent.
std::string GuildName(int32_t id, bool own) {
  uint16_t guild = 0;
  if (own) {
    if (qo_Role != nullptr) guild = qo_Role->GetOrgId();
  } else if (const Tqo_Player* player = PlayerOfPerson(id)) {
    guild = player->OrgId;
  }
  // Guild number 0 means no guild, so it is never looked up. The empty name returned here makes
  // the overlay leave the label out.
  if (guild == 0 || qo_OrgManager == nullptr) return {};
  const Tqo_Organization* org = qo_OrgManager->FindOrganization(guild);
  return org != nullptr ? org->GetName() : std::string();
}

std::string NpcName(int32_t npcNumber) {
  // The range is checked while the number is still signed; a negative one cast to size_t would
  // become a huge index.
  if (npcNumber < 0 || npcNumber >= static_cast<int32_t>(NpcIndexOfId.size())) return {};
  // Two steps: the NPC number selects an entry of NpcIndexOfId, and that entry is the position in
  // NpcMainTable.Records. Entry 0 stands for no record, so the record at position 0 is never named
  // here.
  const uint16_t index = NpcIndexOfId[static_cast<size_t>(npcNumber)];
  if (index == 0 || index >= NpcMainTable.Records.size()) return {};
  return NpcMainTable.Records[index].name.str();
}

std::optional<std::string> DirectoryTitle(int32_t personNo) {
  // No result means the person is not in the directory. A listed player with an empty nickname
  // still gives a result, an empty string, and callers can tell the two apart.
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(personNo) : nullptr;
  if (player == nullptr) return std::nullopt;
  return player->GetNickname();
}

// One missing picture makes the whole check fail, so GameOverlayFacts turns picture digits off for
// all colours together. Counting starts at 1 because colour indexes do; slot 0 is not looked at.
bool DigitPicturesLoaded() {
  if (qo_ManManager == nullptr) return false;
  for (size_t i = 1; i < qo_ManManager->DigitPictures.size(); ++i) {
    if (!qo_ManManager->DigitPictures[i]) return false;
  }
  return true;
}

class GameCanvas final : public TOverlayCanvas {
 public:
  void Text(int32_t kind, int32_t x, int32_t y, const std::string& text, uint16_t colour) override {
    TQM::DrawText(kind, x, y, text, 15, colour);
  }
  void KeyedText(uint8_t style, int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t key,
                 int32_t lineHeight) override {
    Tqo_PlainPic* work = BattleWorkPicture();
    // The text goes straight into the work picture's pixels, so nothing is drawn while the
    // renderer, the picture or its pixel buffer is absent.
    if (qo_Chinese == nullptr || work == nullptr || work->pixels == nullptr) return;
    qo_Chinese->DrawTextOnPicture(x, y, style, colour, key, 468, lineHeight, text, *work, true);
  }
  void Gauge(int32_t maximum, int32_t kind, int32_t x, int32_t y, int32_t value) override {
    if (QM != nullptr) QM->DrawGaugeBar(maximum, kind, x, y, value);
  }
  void Cell(std::string_view picture, int32_t row, int32_t column, int32_t sx, int32_t sy, int32_t w,
            int32_t h, int32_t x, int32_t y, bool additive) override {
    TMyImage* sheet = QM != nullptr ? QM->Picture(picture) : nullptr;
    if (sheet == nullptr || w <= 0 || h <= 0) return;
    if (additive)
      sheet->DrawCellAdditive(row, column, sx, sy, w, h, x, y);
    else
      sheet->DrawCell(row, column, sx, sy, w, h, x, y, true, 0);
  }
  void Digit(int32_t colourIndex, int32_t row, int32_t x, int32_t y) override {
    Tqo_PlainPic* work = BattleWorkPicture();
    // Colour index 0 has no digit picture and is refused with the out-of-range ones before the
    // array is indexed.
    if (qo_ManManager == nullptr || work == nullptr || work->pixels == nullptr || colourIndex < 1 ||
        colourIndex >= static_cast<int32_t>(qo_ManManager->DigitPictures.size()))
      return;
    const Tqo_Mem8bit* digits = qo_ManManager->DigitPictures[static_cast<size_t>(colourIndex)].get();
    // The digits stand in one column of 15-pixel cells: row 3 copies the rectangle from (0, 45) to
    // (15, 60).
    if (digits != nullptr) work->PastePicturePart(x, y, *digits, TRect{0, 15 * row, 15, 15 * row + 15}, true);
  }
  void EffectPicture(int32_t number, int32_t x, int32_t y) override {
    Tqo_PlainPic* work = BattleWorkPicture();
    // Effect numbers count from 1 and head pictures from 0, so number 3 takes head picture 2. Zero
    // and negative numbers draw nothing.
    const Tqo_Mem8bit* picture = QM != nullptr && number >= 1 ? QM->Slots.HeadPicture(number - 1) : nullptr;
    if (work != nullptr && work->pixels != nullptr && picture != nullptr)
      work->PastePicture(x, y, *picture, true);
  }
  int32_t Frame(std::string_view picture) override {
    const TMyImage* sheet = QM != nullptr ? QM->Picture(picture) : nullptr;
    return sheet != nullptr ? sheet->FrameCounter : 0;
  }
};

}  // namespace

// Takes a snapshot of the plain values, while the callables look their answers up when called.
// `heroes` points into the director's own records, so the result must not be kept beyond the
// director's life.
TOverlayFacts GameOverlayFacts() {
  TOverlayFacts facts;
  facts.ownPersonId = static_cast<int32_t>(OwnBattlePersonId());
  facts.sceneNumber = BattleSurroundings().SceneNumber();
  // Without shell services both display settings count as on.
  facts.showDamageNumbers = ShellServices == nullptr || ShellServices->ShowDamageNumbersOn();
  // The setting alone is not enough: the digit pictures must also be loaded.
  facts.pictureDigits =
      (ShellServices == nullptr || ShellServices->PictureDigitsOn()) && DigitPicturesLoaded();
  // Without an own role both poison values keep their default of 0.
  if (qo_Role != nullptr) {
    facts.itemPoisonGrade = qo_Role->ItemPoisonGrade;
    facts.poisonAmount = qo_Role->PoisonAmount;
  }
  facts.nowMs = MillisecondsSinceStart();
  facts.nowMs64 = MillisecondsSinceStart64();
  facts.heroes = QM != nullptr ? &QM->HeroRecords : nullptr;
  facts.guildName = GuildName;
  const TDuelSchools schools = GameDuelSchools();
  // `schools` is captured by value because the function object is used after this function has
  // returned.
  facts.schoolName = [schools](int32_t number, int32_t npcIndex) {
    return SchoolNameOfCombatant(schools, number, npcIndex);
  };
  facts.npcName = NpcName;
  facts.directoryTitle = DirectoryTitle;
  facts.ticker = [](const std::string& text) { PostTicker(text, 0); };
  return facts;
}

TOverlayCanvas& GameOverlayCanvas() {
  // Created on the first call and shared from then on. It holds no state: the director and work
  // picture are looked up at each drawing call, so replacing either needs no new canvas.
  static GameCanvas canvas;
  return canvas;
}

namespace {
// The overlay of `fight` with the director's bonus label and kind-28 stamps.
void DrawOverlayOf(TQM& director, TQM_Fight& fight) {
  // Gathered once per overlay, so all combatants of a frame are judged against the same clock
  // readings and settings.
  const TOverlayFacts facts = GameOverlayFacts();
  // The label holds references to the director's fields, so what the overlay changes is stored
  // there directly and carries over to the next frame. The initialisers must follow the member
  // order of TBonusLabel.
  const TBonusLabel bonus{director.BonusPerson, director.BonusText, director.BonusOn, director.BonusStamp,
                          director.BonusStep};
  DrawCombatantOverlay(fight, facts, GameOverlayCanvas(), bonus, director.EffectStamps28);
}
}  // namespace

void TQM::DrawCombatantOverlay() {
  if (fight_) DrawOverlayOf(*this, *fight_);
}

// The leading :: in the body selects the free function; without it the name would find this
// member. The facts are gathered anew on each call.
void TQM::DrawDamageNumber(int32_t x, int32_t y, int32_t kind, const std::string* text, int32_t colourIndex) {
  ::DrawDamageNumber(GameOverlayFacts(), GameOverlayCanvas(), x, y, kind, text, colourIndex);
}

int32_t TQM::ChargeBarWidth(int32_t seconds) {
  return ::ChargeBarWidth(seconds);
}

bool TQM::HeroCarriesItem(int32_t index, int32_t item) const {
  return fight_ && ::HeroCarriesItem(*fight_, &HeroRecords, index, item);
}

namespace {
// The labels of the running game over combatant `index`.
template <typename Write>
void WithLabels(const TQM_Fight* fight, Write&& write) {
  if (fight == nullptr) return;
  // TCombatantLabels keeps references to the facts and the canvas, so `write` must use the labels
  // before it returns and not store them.
  const TOverlayFacts facts = GameOverlayFacts();
  write(TCombatantLabels(*fight, facts, GameOverlayCanvas()));
}
}  // namespace

void TQM::DrawSchoolLabel(int32_t index, int32_t x, int32_t y) {
  WithLabels(fight_.get(), [&](const TCombatantLabels& l) { l.DrawSchoolLabel(index, x, y); });
}
void TQM::DrawGuildLabel(int32_t index, int32_t x, int32_t y) {
  WithLabels(fight_.get(), [&](const TCombatantLabels& l) { l.DrawGuildLabel(index, x, y); });
}
void TQM::DrawStatusLabels(int32_t index, int32_t x, int32_t y) {
  WithLabels(fight_.get(), [&](const TCombatantLabels& l) { l.DrawStatusLabels(index, x, y); });
}
void TQM::DrawEffectLabels(int32_t index, int32_t x, int32_t y) {
  WithLabels(fight_.get(), [&](const TCombatantLabels& l) { l.DrawEffectLabels(index, x, y); });
}
void TQM::DrawLifeLabel(int32_t index, int32_t x, int32_t y) {
  WithLabels(fight_.get(), [&](const TCombatantLabels& l) { l.DrawLifeLabel(index, x, y); });
}
void TQM::DrawLifeOfOwner(int32_t index, int32_t owner, int32_t x, int32_t y) {
  WithLabels(fight_.get(), [&](const TCombatantLabels& l) { l.DrawLifeOfOwner(index, owner, x, y); });
}

// Both hooks read QM when they run, not here, so they may be installed before the director exists
// and follow it if it is replaced.
void InstallCombatantOverlay() {
  // Draws the fight handed in by the battle screen, which need not be the director's own; the
  // bonus label and the kind-28 stamps still come from the director.
  BattleScreenSteps.CombatantOverlay = [](TQM_Fight& fight) {
    if (QM != nullptr) DrawOverlayOf(*QM, fight);
  };
  // The team battle's effect layers show the items of the same hero records.
  TeamCombatantFactsOf = [](const TQM_Fight& fight, int32_t entry) {
    TTeamCombatantFacts facts;
    if (QM != nullptr) facts.heroItems = HeroItemsOf(fight, &QM->HeroRecords, entry);
    facts.figure = TeamBattleFigureOfEntry(fight, entry);
    return facts;
  };
}
