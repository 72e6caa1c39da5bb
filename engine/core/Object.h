#pragma once
// Base of everything that lives in the world (objects and their components),
// and Ptr<T>, a reference that reads as null once its target has been destroyed.
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::shared_ptr<const void>& LifeToken() const { return life_; }

 private:
  // Expires with the object; Ptr<T> watches it.
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}              // NOLINT: implicit like a raw pointer
  Ptr(T* target) : target_(target) {  // NOLINT: implicit like a raw pointer
    if (target) life_ = target->LifeToken();
  }
  template <class U>
  Ptr(const Ptr<U>& other) : Ptr(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ptr& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
