// Tqo_Man: one person of the current scene (another player or the own person): its data, its
// accessors, and its walking on the map and on a ship deck, stepped once per 20 ms tick.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "actors/persons/appearance_records.h"
#include "actors/persons/person_flash.h"
#include "media/role_drawing.h"
#include "media/text_memo.h"
#include "ui/scene_object.h"

class Tqo_Player;
class Tqo_Car;
class Tqo_MemSur;
class Tqo_PlainPic;
class Tqo_Mem8bit;
class TDirectDrawSurface;
struct TRect;
class Tqo_Horse;
class Tfy_Pet;
struct Tqo_Group;

// Person actions.
enum : uint8_t {
  kActionStand = 0,
  kActionWalk = 1,
  kActionBusy2 = 2,
  kActionBusy3 = 3,
  kActionJump = 4,
  kActionCompanionMotion = 5,
  kActionSpiral = 6
};

// One worn-item record: the item id is a look code of the appearance renderer.
struct TWornItem {
  uint16_t item = 0;
  uint16_t valueWord = 0;
  uint8_t uses = 0;
};

// A point on the spiral of two persons (16-bit coordinates).
struct TSpiralPoint {
  uint16_t x = 0;
  uint16_t y = 0;
};

// The status tint codes of a person this frame, in list order (at most 16).
struct TStatusTints {
  std::array<uint8_t, 16> codes{};
  int32_t count = 0;
};

class Tqo_Man;
// The codes of the person's status flags, kind-and-status bits and (with `withStatusBytes`) status bytes.
TStatusTints CollectStatusTints(const Tqo_Man& person, bool withStatusBytes);
// The honour holders of the player directory by person id (ids below 1 are never holders): the three
// named title holders, the three aura holders, the third id list, and the place 1..4 among the four
// numbered title holders (0 none).
bool IsHaloHolder(int32_t id);
bool IsPictureHolder(int32_t id);
bool IsListedHonour(int32_t id);
int32_t RankedHolderPlace(int32_t id);

class Tqo_Man : public TSceneObject {
 public:
  static constexpr int32_t kDefaultSpeed = 260;
  static constexpr int32_t kChildIdOffset = 30000000;
  // A walk segment whose offset leaves -3000..2999 on either axis is completed at once.
  static constexpr int32_t kJumpDistance = 3000;

  Tqo_Man();
  ~Tqo_Man() override;

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Person; }
  int32_t Id() const override { return PersonId; }
  // The own character's timed item checks of each frame's body drawing (the own person only, never while
  // it is of kind 10): effects that ran out, leaving the training cave, and the automatic training pills.
  void CheckTimedItems();

  // --- Accessors.
  int32_t GetX() const { return X; }
  int32_t GetY() const { return Y; }
  void SetX(int32_t x) { X = x; }
  void SetY(int32_t y) { Y = y; }
  int32_t GetSpeed() const { return Speed; }
  // The player record of the person's id (looked up in the player directory each time, so a record
  // removed from the directory is never read); null without one.
  Tqo_Player* Player() const;
  std::string GetName() const;
  std::string GetSecondName() const;
  // The two names read in place in the player record (empty without one): good until the record
  // changes, for the drawing that shows them every frame.
  std::string_view NameView() const;
  std::string_view SecondNameView() const;
  void SetName(std::string_view name);
  uint8_t GetFactionRank() const;
  uint8_t GetProfession() const;
  void SetFactionRank(uint8_t rank);
  void SetProfession(uint8_t model);
  // The person's maximum life, which a person joining a battle takes: the own character's maximum
  // life (attribute 23) for the own person, the player record's value for another (0 without one).
  int32_t GetRecordValue() const;
  // Stores the id and makes sure the player directory holds a record of it.
  void SetId(int32_t id);
  void SetSceneId(uint16_t scene) { SceneId = scene; }
  void SetVisible(uint8_t visible) { Visible = visible; }
  bool IsOwnPerson() const;
  // Sets action, frame, frame count and frame time unless the action is already the current one.
  void SetAction(uint8_t action, uint8_t frame, uint8_t frameCount, uint16_t frameTime);

  // --- Walking.
  void WalkTo(int32_t x, int32_t y);
  void WalkFromMidpoint(int32_t x0, int32_t y0, int32_t x, int32_t y);
  void WalkOnDeck(int32_t x, int32_t y);
  void StopAtCurrentPosition();
  void PlaceAt(int32_t x, int32_t y, uint8_t facing);
  void MoveInstantly(int32_t x, int32_t y);
  void SetDrawTarget(int32_t x, int32_t y);
  void SetSpeedLevel(uint8_t level);
  void UpdateStepClock();
  int32_t GetEffectiveSpeed();
  void MoveStep();
  void MoveDeckStep();
  static uint8_t FacingTowards(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

  // --- Looks, followers and carried light (man_looks.cpp).
  // The own entry block of the world entry; one appearance record (or its short form) read from the
  // front of `text` and removed from it, whole or not at all (a shorter text raises ERangeError).
  void LoadOwnEntry(std::string_view record);
  void LoadAppearance(std::string_view& text);
  void LoadShortAppearance(std::string_view& text);
  // Worn-item records by equipment slot (1, 3 and 6; other slots change nothing); ClearWornItems keeps
  // the third record.
  void SetWornItem(int32_t slot, uint16_t item, uint8_t uses, uint16_t valueWord);
  void ClearWornItem(int32_t slot);
  void ClearWornItems();
  void SetLightFromCode(uint8_t code);
  void StartLightByItem(uint16_t item);
  void ClearLight();
  // The own person's light when its time is up: renewed while a renewing lamp is at hand, else out.
  void CheckCarriedLight();
  void SetFirstCart(int32_t kind);
  void SetSecondCart(int32_t kind, const std::string& name);
  void SetThirdCart(int32_t kind);
  void SetFourthCart(int32_t kind);
  void RemoveFirstCart();
  void RemoveSecondCart();
  void RemoveThirdCart();
  void RemoveFourthCart();
  void SetHorse(int32_t kind);
  void RemoveHorse();
  void Mount();
  void Dismount();
  // The following child of another person leaves with it.
  void ReleaseChild();
  // The places of the followers in the line behind the person (count of followers, the asking one's place).
  void CountFollowers(TFollowerAsking asking, int32_t& count, int32_t& place) const;
  void CountFollowersForCart(int32_t& count, int32_t& place) const {
    CountFollowers(TFollowerAsking::Cart, count, place);
  }
  void CountFollowersForKind7(int32_t& count, int32_t& place) const {
    CountFollowers(TFollowerAsking::CartKind7, count, place);
  }
  void CountFollowersForKind8(int32_t& count, int32_t& place) const {
    CountFollowers(TFollowerAsking::CartKind8, count, place);
  }
  void CountFollowersForKind9(int32_t& count, int32_t& place) const {
    CountFollowers(TFollowerAsking::CartKind9, count, place);
  }
  void CountFollowersForHorse(int32_t& count, int32_t& place) const {
    CountFollowers(TFollowerAsking::Horse, count, place);
  }
  TFollowerPresence FollowersPresent() const;

  // --- Jump, rising spiral and combat targets (man_jump.cpp).
  // A ballistic jump from (fromX, fromY) to (toX, toY) in action 4; nothing when the target is where the
  // person stands. A jump that starts on its own target places the person there.
  void JumpTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // One tick of the jump arc, `elapsed` ms after the jump began (MoveStep, action 4).
  void JumpStep(uint32_t elapsed);
  // One step of the rising spiral (MoveStep and MoveDeckStep in action 6 while spiral mode is set).
  void SpiralStep(uint32_t elapsed);
  // The per-frame part of the spiral: its frame, the descent after the delay, and the heart pictures
  // pasted onto the scene picture.
  void UpdateSpiralEffect(int32_t viewX, int32_t viewY, Tqo_PlainPic& canvas);
  bool CanStartFight() const;
  int32_t GetFightTargetId() const;
  int32_t GetKind2TargetId() const;
  int32_t GetPlainTargetId() const;
  int32_t GetIdUnlessKind2() const;
  // Whether a point of the view lies within the reach of the own character's tool, aimed composition
  // tool or the clicked composition NPC; an id without a reach gives false.
  bool IsInWorkReach(int32_t x, int32_t y) const;
  bool IsInComposeReach(int32_t x, int32_t y) const;
  bool IsInNpcComposeReach(int32_t npcId, int32_t x, int32_t y) const;
  // The person kind: the low six bits of the kind and status byte. A person of kind kHiddenKind has no
  // body, plate or overlay drawn, whatever the two status bits above the kind say.
  uint8_t Kind() const { return static_cast<uint8_t>(KindAndStatus & 0x3F); }
  static constexpr uint8_t kHiddenKind = 10;
  bool IsHiddenKind() const { return Kind() == kHiddenKind; }

  // --- Overlays drawn over the bodies of a frame (man_overlays.cpp), on the screen surface.
  void DrawStatusIcon(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
  // Shows a speech bubble for 2000 ms; with `onlyKnownLinks` an item link the chat panel does not know is
  // left out of it.
  void Say(std::string_view text, bool onlyKnownLinks);
  void DrawBubble(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
  // Shows emote 0..27 over the person for 4000 ms, aimed at another person (0: at nobody), and writes its
  // sentence to the chat log; another number is ignored.
  void ShowEmote(int32_t emote, int32_t targetId);
  void DrawEmoteAndEffects(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
  void DrawEffectA(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
  void DrawEffectB(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
  void DrawRaisedName(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
  // Adds the sheet's rectangle onto the surface channel by channel (saturating), leaving out the sheet's
  // key colour, clipped to the map area above the control panel (800 x 490).
  static void BlitAdditiveToScreen(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source,
                                   TDirectDrawSurface& target);
  void ShowFightMark();
  void DrawFightMark(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);

  // --- Name plates and titles (man_name_plate.cpp).
  void DrawNamePlate(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
  void DrawRiderPlate(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);
  // The school line of the full plate: the school's name (a server school's with the nickname) and the
  // school's rank title; empty without a school.
  std::string PlateSchoolLine() const;
  // The name as plates and emote sentences show it: a blank or zero byte at either end becomes a line
  // break mark, a marked two-byte character at either end the middle dot; behind the origin server's
  // name after a redirect. Made again only when the name or the redirect differs from the call before
  // (the plate shows it every frame); the text is good until the next call.
  const std::string& GetDisplayName() const { return DisplayNameOf(NameView()); }
  // Kind 1: the byte is 0 or a blank; kind 2: the pair is one of the 56 marked codes; else false.
  static bool IsMarkedNameChar(int32_t kind, uint8_t first, uint8_t second);

  // --- Drawing (man_draw.cpp), once per frame by the map paint pass onto the scene picture.
  // The body pass (or the deck pass aboard a ship), then one frame of the running skill effect.
  void DrawPerson(int32_t viewX, int32_t viewY);
  void DrawBody(int32_t viewX, int32_t viewY);
  void DrawOnDeck(int32_t viewX, int32_t viewY);
  // The expecting mark (effect bit 2) and the carried light pasted into the light map.
  void DrawEffectC(int32_t viewX, int32_t viewY);
  void DrawLight(int32_t viewX, int32_t viewY) const;
  // The martial-art effect over the person: an item's effect for 45,000 ms, or the six values stored.
  void StartItemEffect(uint16_t item);
  void SetSkillEffect(int32_t offsetX, int32_t offsetY, int32_t effectId, uint8_t variant, uint32_t start,
                      uint32_t duration);
  // The shown status tint: one code shows as it is; several take turns, each for a little over 2000 ms.
  uint8_t SelectStatusTint(const TStatusTints& tints, uint32_t now);
  // The chosen tint after the two override marks and the night glow of the glowing clothes.
  int32_t FinalTint(uint8_t chosen, bool night) const;
  // The renderer's pose (1 walking, 7 standing, 4 special, 8 and 9 riding); clears the pose override
  // at animation frame 7.
  int32_t BodyPose(uint32_t now);
  // Weapon (-2 when the school hides it), clothes and third look code.
  EquipmentCodes LookCodes() const { return LookCodes(Player()); }
  // The body model drawn: the second rank byte, 250 for ids 100..400, 131 or 5 while transformed.
  int32_t BodyModel() const { return BodyModel(Player()); }
  // Whether the renderer has the body's pictures: a model drawn as a non-player figure, or a player
  // body whose standing part the renderer holds or loads now. A person whose looks have not come yet
  // (no body model) or whose body parts are missing has no body on the map, and no plate over it.
  bool BodyPicturesReady() const { return BodyPicturesReady(Player()); }
  // The same from the person's player record (Player(), null without one) that the caller looked up
  // once for all it draws of the person in a frame: the record lies apart from the person, and each
  // look-up reads the directory's slot and the record's id again.
  EquipmentCodes LookCodes(const Tqo_Player* player) const;
  int32_t BodyModel(const Tqo_Player* player) const;
  bool BodyPicturesReady(const Tqo_Player* player) const;

  // --- Data (public: the drawing, looks and message code of the subsystem read and write it).
  uint8_t StatusTint = 0;
  uint32_t StatusTintTime = 0;
  uint32_t WalkFrameTime = 100;
  uint8_t Visible = 1;
  int32_t BubbleOffsetX = 0;
  int32_t BubbleOffsetY = 0;
  uint8_t BubbleShown = 0;
  uint32_t IconTime = 0;
  int32_t IconFrame = 0;
  int32_t X = 0;
  int32_t Y = 0;
  uint32_t BubbleTime = 0;
  std::string BubbleText;
  // What the text renderer keeps of the texts drawn every frame: the bubble's name and text, and the
  // name plate's two names.
  TTextMemo BubbleNameMemo;
  TTextMemo BubbleTextMemo;
  TTextMemo PlateNameMemo;
  TTextMemo PlateSecondNameMemo;
  // (The memos of the plate's title lines, which few persons show, are kept apart: PlateLineMemos.)
  int32_t PersonId = 0;
  uint16_t SceneId = 0;
  int32_t TargetY = 0;
  int32_t Speed = kDefaultSpeed;
  uint32_t ReportedSpeed = 0;
  uint32_t WalkClock = 0;
  uint32_t FrameClock = 0;
  int32_t StartY = 0;
  uint8_t Action = kActionStand;
  uint8_t Facing = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameTime = 100;
  Tqo_Group* Team = nullptr;  // the team the person is in (not owned)
  int32_t TeamLeaderId = 0;
  uint8_t IsLeader = 0;
  // The guessing game: set by a wrong guess, with the guess value it was made on.
  uint8_t GuessMark = 0;
  int32_t GuessValue = 0;
  // The event display byte the contest family sets on the own person (1 shown).
  uint8_t EventDisplayByte = 0;
  int32_t MoralValue = 0;
  int32_t CrimeValue = 0;
  int32_t TargetX = 0;
  int32_t EmotePicture = -1;
  uint8_t EmoteShown = 0;
  uint32_t EmoteStart = 0;
  int32_t EmoteFrameCount = 0;
  uint16_t EmoteSpare = 0;
  uint8_t FightMarkShown = 0;
  uint32_t FightMarkStart = 0;
  int32_t FightMarkPicture = -1;
  uint32_t LightStart = 0;
  uint32_t LightDuration = 0;
  int32_t LightKind = 0;
  int32_t StartX = 0;
  int32_t DrawX = 0;
  int32_t DrawY = 0;
  float JumpStartX = 0;
  float JumpStartY = 0;
  float JumpStartHeight = 0;
  float JumpVelocityX = 0;
  float JumpVelocityY = 0;
  float JumpVelocityHeight = 0;
  int32_t JumpDuration = 0;
  uint8_t PoseOverride = 0;
  uint8_t Transformation = 0;
  uint8_t TransformFrame1 = 0;
  uint8_t TransformFrame2 = 0;
  int32_t EffectX = 0;
  int32_t EffectY = 0;
  uint32_t TransformTime1 = 0;
  uint32_t TransformTime2 = 0;
  uint8_t Transformed = 0;
  uint8_t TransformByte = 0;
  int32_t EffectFrameCount = 0;
  uint32_t CelebrationClock = 0;
  std::array<int32_t, 3> CelebrationFrames{};
  uint8_t HoldBack = 0;
  uint32_t HoldBackStart = 0;
  std::array<TWornItem, 3> WornItems{};
  uint32_t PoolValue = 0;
  uint8_t KindAndStatus = 0;
  uint8_t StatusFlags = 0;
  uint8_t LookVariant = 0;
  uint8_t TitleNumber = 0;
  uint8_t SkillEffectRunning = 0;
  int32_t SkillEffectX = 0;
  int32_t SkillEffectY = 0;
  uint8_t SkillEffectVariant = 0;
  int32_t SkillEffectId = 0;
  uint32_t SkillEffectStart = 0;
  uint32_t SkillEffectDuration = 0;
  std::unique_ptr<Tqo_Car> FirstCart;
  std::unique_ptr<Tqo_Car> SecondCart;
  int32_t VehicleId = 0;
  int32_t ShipId = 0;
  uint8_t OnDeck = 0;
  Tfy_Pet* Pet = nullptr;  // owned through the companions (freed with DetachPetFromMan)
  std::unique_ptr<Tqo_Horse> Horse;
  uint8_t Riding = 0;
  uint8_t FaceEffectRequest = 0;
  uint8_t FaceEffectRunning = 0;
  uint32_t FaceEffectStart = 0;
  uint8_t SpecialFigure = 0;
  uint16_t FigureId = 0;
  std::array<uint8_t, 7> StatusBytes{};
  uint8_t OverrideMark1 = 0;
  uint8_t OverrideMark2 = 0;
  uint8_t NoBody = 0;
  uint8_t SpecialDraw = 0;
  uint8_t EffectBits = 0;
  uint8_t EffectFrame = 0;
  uint8_t EffectKind = 0;
  uint8_t EffectByte = 0;       // the first of the two effect bytes a timed effect sets
  uint8_t EffectFrameTime = 0;  // the second: milliseconds per effect frame
  uint32_t EffectDuration = 0;
  uint32_t EffectStart = 0;
  uint32_t EffectSteps = 0;  // frames the running effect has advanced since it started
  std::array<TSpiralPoint, 8> SpiralPoints{};
  uint8_t SpiralFrame = 0;
  uint8_t SpiralPointIndex = 0;
  uint8_t SpiralFrameTime = 0;
  uint8_t SpiralHeight = 0;
  uint8_t SpiralSpeed = 0;
  uint8_t SpiralShown = 0;
  uint32_t SpiralFrameClock = 0;
  int32_t SpiralDelay = 0;
  uint32_t SpiralStart = 0;
  uint8_t SpiralRising = 0;
  uint8_t SpiralMode = 0;
  std::array<uint8_t, 3> ExtraLayers{};
  uint8_t ChildFollows = 0;
  uint16_t FillColour = 0xF800;
  uint32_t HaloClock = 0;
  std::array<int16_t, 2> HaloFrames{};
  uint32_t MarkClock = 0;
  std::array<int16_t, 10> MarkFrames{};  // indexed by event mark 1..10
  std::unique_ptr<Tqo_Car> FourthCart;
  uint16_t TitleTableIndex = 1;
  std::string OriginServerName;
  std::unique_ptr<Tqo_Car> ThirdCart;
  uint8_t Celebration = 0;
  // What the person is busy with as the server tells it (3, 4, 5 and 6 are kinds of work), with its
  // sub-state, and the two badge bytes: the carried-token badge and the skill badge.
  uint8_t ActivityState = 0;
  uint8_t ActivitySubState = 0;
  std::array<uint8_t, 2> Badges{};
  // The person the last emote was aimed at (0 none).
  int32_t EmoteTargetId = 0;
  // --- contest notices: display bytes 1..3 (index 0 = byte 1) and the lantern flags (bit 0: a lantern
  // signed), as message 169 sets them.
  std::array<uint8_t, 3> DisplayBytes{};
  uint8_t LanternFlags = 0;
  // --- end contest notices
  // --- cross-server lobby: the person's wins, losses and rank as the cross-server host tells them, the
  // name text it sends, and, on the own person, the lobby table 1..500 the role sits at (0 none). The
  // server the person comes from is TitleTableIndex.
  int32_t Wins = 0;
  int32_t Losses = 0;
  int32_t Rank = 0;
  std::string NameText;
  uint16_t LobbyTable = 0;
  // --- end cross-server lobby
  // --- storage: the person's status flags 1..10 (index 0 = flag 1) as message 185's person status
  // records set them (1 on); the drawing of persons reads them.
  std::array<uint8_t, 10> PersonStatusFlags{};
  // --- end storage

  // --- Flash animations (person_flash.cpp): three players made with the person (none while the scene
  // offers no maker), drawn over the person every frame once one of them was started. A player starts
  // only through AddFlashPicture.
  // The first player that is idle or already shows the animation takes it; false when all three show
  // others (or the animation cannot be played).
  bool AddFlashPicture(int32_t id, int32_t seconds);
  // Stops and unbinds the running player showing the animation; false when none shows it.
  bool RemoveFlashPicture(int32_t id);
  void DrawFlashPictures(int32_t viewX, int32_t viewY);
  std::array<std::unique_ptr<TPersonFlashPlayer>, 3> FlashDrawers;

  // --- Over-head pictures (man_overhead.cpp): seven slots, slot i showing the persons manager's shared
  // flash animation i (Flashes) while it is on, each frame stepped by that animation's own interval.
  struct TOverheadSlot {
    bool on = false;
    uint8_t frame = 0;
    uint32_t stepTick = 0;  // the frame tick of the last step
  };
  static constexpr size_t kOverheadSlots = 7;
  // Slot 0..6 on (from its first frame) or off; nothing outside.
  void ShowOverheadPicture(int32_t slot, bool on);
  // Each slot that is on and whose interval has passed since its last step shows its next frame.
  void AdvanceOverheadPictures();
  // The current frames of the slots that are on, centred on the point (x, y) of the frame canvas.
  void DrawOverheadPictures(int32_t x, int32_t y) const;
  std::array<TOverheadSlot, kOverheadSlots> OverheadSlots{};
  // --- family 189: the inner-pill marks 0..6 the server sets on a person of the scene (1 on).
  static constexpr size_t kInnerPillMarks = 7;
  std::array<uint8_t, kInnerPillMarks> InnerPillMarks{};
  // --- end family 189
  // --- life skills: the person's owl flies beside it; its glow is shown (the pictures are the
  // companions'). The two master followers are ThirdCart (first slot) and FourthCart (second slot).
  uint8_t OwlOut = 0;
  uint8_t AuraOn = 0;
  // --- end life skills

  // --- looks: when the person took one of the flickering figures 41107, 41109 or 41111 (the drawing
  // runs their frames from this tick); Transformed and FigureId hold the figure taken.
  uint32_t FigureTick = 0;
  // --- end looks
  // --- roles: the teleport effect (teleport_effect.cpp), the overlays, aura, status strips, animation
  // counters, sign bubble and flash slots of a person (person_overlays.cpp). Draw operations take the
  // view origin; `small` draws at three-quarter size.
  // Starts (kinds 0..3) or ends the effect; a missing effect archive is logged and skips the effect.
  void StartTeleportEffect(uint8_t on, uint8_t kind);
  // The per-frame course: departure frames, the lift, the arrival with its sound and, for the own
  // person, the teleport request; the release once the teleport was made.
  void UpdateTeleportEffect();
  void DrawTeleportEffect(int32_t viewX, int32_t viewY, bool small, int32_t tint, const EquipmentCodes& looks,
                          int32_t pose);
  void DrawChangedShape(int32_t viewX, int32_t viewY, bool small, int32_t tint, const EquipmentCodes& looks,
                        int32_t pose);
  // Rank 1..4 of the four-id honour list; size 0 full, 1 three-quarter.
  void DrawRankFigure(int32_t viewX, int32_t viewY, int32_t rank, int32_t size, int32_t tint,
                      const EquipmentCodes& looks, int32_t pose);
  void DrawFigure20507(int32_t viewX, int32_t viewY, int32_t pose);
  void DrawFirstOverlay(int32_t viewX, int32_t viewY, int32_t kind, int32_t pose);
  void DrawSecondOverlay(int32_t viewX, int32_t viewY, int32_t kind, int32_t pose);
  // The 32 x 32 frame of the persons manager's head-icon strip `index`; nothing for an index outside
  // its table.
  void DrawHeadIcon(int32_t viewX, int32_t viewY, int32_t index);
  void LoadAuraPictures();
  void DrawAura(int32_t viewX, int32_t viewY);
  void DrawStatusEffects(int32_t viewX, int32_t viewY);
  void AdvanceStatusEffects();
  void AdvanceAnimCounters();
  bool WearsSpecialEquipment() const;
  bool IsInSpecialState() const;
  void DrawSignBubble(int32_t viewX, int32_t viewY);
  // The first flash slot 1..3 showing the animation, 3 when none does.
  int32_t FlashSlotOf(int32_t id) const;
  // The sea battle's shooter: action 0, facing the point, pose 4.
  void TurnToShoot(int32_t x, int32_t y);
  // The person's own id in the second three-id honour list.
  bool IsInSecondThreeIdList() const { return IsPictureHolder(PersonId); }

  uint8_t TeleportOn = 0;
  uint8_t TeleportKind = 0;
  uint32_t TeleportStart = 0;
  uint32_t TeleportElapsed = 0;
  int32_t DepartureY = 0;
  int32_t DrawingY = 0;
  int32_t DepartureFrame = 0;
  int32_t ArrivalFrame = 0;
  uint8_t ArrivalSoundPlayed = 0;
  std::shared_ptr<Tqo_Mem8bit> DeparturePicture;
  std::shared_ptr<Tqo_Mem8bit> ArrivalPicture;
  std::array<std::shared_ptr<Tqo_Mem8bit>, 3> AuraPictures{};
  std::array<int32_t, 3> AuraCounters{};
  uint32_t AuraClock = 0;
  struct TStatusEffectSlot {
    uint8_t active = 0;
    uint8_t oneShot = 0;
    int32_t counter = 0;
    uint32_t clock = 0;
  };
  std::array<TStatusEffectSlot, 7> StatusEffects{};
  std::array<int32_t, 2> GearCounters{};
  uint32_t GearClock = 0;
  std::array<int32_t, 7> StateCounters{};
  uint32_t StateClock = 0;
  // The sign over the person: shown while SignShown is set, at its own map point, five texts taking
  // turns every 3000 ms (empty ones skipped), in the person's text colour.
  struct TSignRecord {
    int32_t x = 0;
    int32_t y = 0;
    std::array<std::string, 5> texts;
    int32_t shown = 0;
    uint32_t clock = 0;
  };
  uint8_t SignShown = 0;
  TSignRecord Sign;
  uint16_t TextColour = 0xFFFF;
  // --- end roles
 private:
  // A walk segment from a point (the map or the draw position) to a target, starting now.
  void StartSegment(int32_t fromX, int32_t fromY, int32_t x, int32_t y);
  // One tick's walk along the segment, on the map position or on the draw position (deck); false when
  // the tick ends with it (no segment, or a jump to the target).
  bool WalkSegmentStep(int32_t speed, uint32_t elapsed, bool onDeck);
  void AdvanceAnimation(bool onDeck);
  // Whether the map cell of a point is blocked (16-pixel cells of the tile map, 20-pixel cells of the
  // scene map; other modes block nothing).
  bool IsBlockedAt(int32_t x, int32_t y) const;
  void ApplyLooks(const TLooksFields& looks);
  // Drawing parts: the hold-back of newly added cart owners, the renderer call, the race rider, the
  // plain body with its holder and figure forms, the honour layers and the companion layers.
  bool HeldBack(uint32_t now);
  void DrawBodyFigure(int32_t x, int32_t y, bool small, int32_t model, int32_t pose, int32_t tint,
                      const EquipmentCodes& looks, int32_t raise);
  void DrawRaceRider(int32_t x, int32_t y, int32_t model, int32_t pose, int32_t tint,
                     const EquipmentCodes& looks);
  void DrawPlainBody(int32_t x, int32_t y, bool small, int32_t model, int32_t pose, int32_t tint,
                     const EquipmentCodes& looks);
  void DrawHonourLayers(int32_t x, int32_t y, bool sceneSizes, const Tqo_Player* player);
  void DrawCompanionLayers(int32_t x, int32_t y, int32_t pose);

  // Whether AddFlashPicture ever started one of the players: until then none runs, and the frame does
  // not visit the three players (each a separate object, read from memory for nothing).
  bool flashStarted_ = false;
  mutable int32_t playerSlot_ = -1;  // where the player record was found last; checked before use
  // GetDisplayName of the name read from the player record.
  const std::string& DisplayNameOf(std::string_view source) const;
  // GetDisplayName's last answer and the name it was made from (not kept after a redirect).
  mutable std::string displayName_;
  mutable std::string displayNameSource_;
  mutable bool displayNameKept_ = false;

 public:
  // --- stalls: a first-kind portable stall shown by this person: its map position, the name colour of
  // its style (RGB565) and up to five talk lines (each at most 20 bytes) with their count; `standing`
  // while the person's stand (of either kind) stands on the map.
  struct TStallShowing {
    bool standing = false;
    int32_t x = 0;
    int32_t y = 0;
    uint16_t nameColour = 0;
    std::array<std::string, 5> talkLines;
    int32_t talkLineCount = 0;
  };
  TStallShowing Stall;
  // --- end stalls

  // What the text renderer keeps of the plate's title lines above the names, one memo to a line from
  // the top (lines past the last memo take the renderer's general look-up). Last in the record: few
  // persons show a title line, and the memos (two thirds of a kilobyte) kept among the fields that
  // every frame's drawing reads would spread those over more cache lines.
  static constexpr size_t kPlateLineMemos = 6;
  std::array<TTextMemo, kPlateLineMemos> PlateLineMemos;
};
