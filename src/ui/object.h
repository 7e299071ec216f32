// TObject, the root of every object that can lie under the mouse: windows, widgets and scene objects.
#pragma once

class TSceneObject;

// The root class. Whatever the frame's hit tests record as the object under the mouse (MouseHover)
// is a TObject, stored as `const void*` through AsHoverOwner, so that the window manager can test its
// class before it delivers anything to it.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
  // The object as a scene object (TSceneObject answers itself); a plain virtual call, because the map's
  // drawing passes ask it of every entry of the draw list in every frame.
  virtual TSceneObject* SceneObjectOrNull() { return nullptr; }
};

// The value that hit tests write into MouseHover for an object, and back.
inline const void* AsHoverOwner(const TObject* object) {
  return object;
}
inline TObject* HoverOwnerObject(const void* owner) {
  return const_cast<TObject*>(static_cast<const TObject*>(owner));
}
