#pragma once
// Objects (nodes and components) live in one registry so that anything which outlives a frame can hold a
// generation-checked Handle and find out, quietly, that its object is gone.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace eng {

// Slot and generation of a registered object; {0, 0} refers to nothing.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

// Thrown when a dead handle is dereferenced with ->; the frame loop logs it and goes on.
struct DeadHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The registry id that handles refer to.
    ObjectId Id() const { return _id; }
    // True once Destroy was called; the object itself goes at the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }

    // The live object with this id, or nullptr.
    static Object* Find(ObjectId id);
    // Number of live objects (for leak checks in tests).
    static size_t LiveCount();

  protected:
    friend class DestroyQueue;
    bool _destroyPending = false;

  private:
    ObjectId _id;
};

// A reference to an object that turns empty when the object is destroyed.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _id(object ? object->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : _id(other.Id()) {}

    // The object, or nullptr when it is gone or was never set.
    T* Get() const { return static_cast<T*>(Object::Find(_id)); }
    // The object; throws DeadHandleError when it is gone.
    T* operator->() const {
        T* p = Get();
        if (!p) throw DeadHandleError("use of a destroyed or unset object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return _id == o._id; }
    bool operator==(const T* o) const { return Get() == o; }
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

  private:
    ObjectId _id;
};

}  // namespace eng
