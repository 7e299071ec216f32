// MapPaintHooks: the call points of the map paint pass for what other actor code draws (ground items,
// remains, the persons' overlays and name plates, the jump, spiral and leap drawings, the own person's
// timed checks, fire shows, wedding pictures, the sea-zone editor) and the display switches the pass
// reads. An empty hook is skipped; each owner fills its own hooks when its objects are made and empties
// them when they go.
#pragma once

#include <cstdint>
#include <functional>

class TObject;
class TSceneObject;
class Tqo_Man;

using TPersonLayer = std::function<void(Tqo_Man& person, int32_t viewX, int32_t viewY)>;
using TViewLayer = std::function<void(int32_t viewX, int32_t viewY)>;

struct TMapPaintHooks {
  // --- The display switches of the per-character settings (empty: name plates shown, remains in
  // their sorted place).
  std::function<bool()> namePlatesShown;
  std::function<bool()> remainsOnTop;

  // --- Step one, onto FrameCanvas (the scene picture that the light map is applied to).
  // The managers' entries of the frame's draw list: the ground items and the remains in view.
  TViewLayer addGroundItems;
  TViewLayer addRemains;
  // The NPCs in view (entered after the persons, before the ground items).
  TViewLayer addNpcs;
  // The hunters in view.
  TViewLayer addHunters;
  // The ships of the sea scene in view.
  TViewLayer addShips;
  // One entry of the list that is not a person (ground item, remains, cart, horse, pet, child, NPC...),
  // in its sorted place; only the classes the scene mode draws reach it. The Ctrl pass and the
  // remains-on-top pass call it again for their entries.
  std::function<void(TSceneObject& object, int32_t viewX, int32_t viewY)> drawListObject;
  // The ground item carried by the pointer, drawn once more at the end of the pass.
  std::function<void(TObject& item)> drawCarriedItem;
  // Parts of a person's body pass: the rising spiral with its two hearts (effect bit 1; it also moves
  // the spiral), the own person's leap targets while the leap mode is on, and the own character's
  // timed item checks (once per frame while the own person is drawn).
  TPersonLayer updateSpiralEffect;
  TPersonLayer drawLeapTargets;
  std::function<void(Tqo_Man& own)> runOwnTimedChecks;
  // The ranking directory's holder id (0 none), who gets the ranking-holder picture.
  std::function<int32_t()> rankingHolderId;
  // Sea-zone editing (scene mode 12): whether the server asked for the editing view and the sea
  // headquarters edit window exists; the editor and that window drawing themselves; the editor's
  // facilities (unless hidden) and its own overlay after the map objects.
  std::function<bool()> seaZoneEditRequested;
  std::function<void()> drawSeaZoneEditWindows;
  TViewLayer drawSeaZoneFacilities;

  // The label of the ground item, horse or remains under the pointer, over the finished map.
  std::function<void(TSceneObject& hovered)> drawHoverLabel;

  // --- Step two, after the lit frame is on the display's back surface (BackSurface), in draw-list
  // order: what floats above the actors.
  TPersonLayer drawStatusIcon;
  TPersonLayer drawBubble;
  TPersonLayer drawEmoteAndEffects;
  TPersonLayer drawNamePlate;
  TPersonLayer drawRiderPlate;
  TPersonLayer drawFightMark;
  // The overlay passes of the other classes: 1 status marks, 2 bubbles and speech, 4 names, 5 the Ctrl
  // pass (NPC names, ground items with their names).
  std::function<void(TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY)> drawObjectOverlay;
  // Fire shows (started, counted and drawn), then the wedding pictures (drawn while the wedding flag
  // is set, reset while it is clear).
  TViewLayer runFireShows;
  TViewLayer runWeddingPictures;
};

extern TMapPaintHooks MapPaintHooks;
