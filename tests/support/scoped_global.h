// A global pointer (a service, a manager) set for the life of a test object and given back its old value
// when that object goes.
#pragma once

template <typename T>
class ScopedGlobal {
 public:
  ScopedGlobal(T*& global, T* value) : global_(global), saved_(global) { global = value; }
  ~ScopedGlobal() { global_ = saved_; }
  ScopedGlobal(const ScopedGlobal&) = delete;
  ScopedGlobal& operator=(const ScopedGlobal&) = delete;

 private:
  T*& global_;
  T* saved_;
};
