#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "korvath/core/ByteBuffer.h"
#include "korvath/net/Proto/MessageType.h"

// A message of any class, and what holds for the generated message and record structs that it carries.
//
// The generated structs are plain values: each owns its strings, lists and records and refers to nothing else, so a
// decoded message owes nothing to the bytes it came from. `encode` and `decode` touch nothing but the struct and the
// buffer they are given. A `decode` that throws `WireError` has replaced the fields before the one that is cut, may
// have left a part of that one (some records of a list), and has left those after it as they were: a message half
// decoded is for throwing away, not for reading.
//
// Threads: a struct, or a `Message`, is shared as a standard value type is. Any number of threads may use one at
// once through its `const` members (its fields, `opcode`, `as`, and `encode`, each into a buffer of its own) once its
// last change, such as its `decode`, happens before those uses, as it does when the message is handed over through a
// lock, a queue or a future. A change, such as `decode` or an assignment, needs it alone. Messages share nothing that
// is ever written, so threads may each decode and encode messages of their own at the same time.

namespace korvath::net {

class ProtoFactory;

/// One of the generated message structs.
template <class T>
concept MessageClass = requires {
  std::integral_constant<std::uint16_t, T::opcode()>{};
};

/// Owns one message of any class. It can be moved but not copied; once moved from, it can only be assigned to.
class Message {
 public:
  template <MessageClass T>
  Message(T message) : Message(kType<T>) {
    *as<T>() = std::move(message);
  }

  std::uint16_t opcode() const { return type().opcode; }

  /// Writes the fields, and no opcode or length. After a `WireError` the buffer holds a part of the message.
  void encode(ByteBuffer& bytebuffer) const;
  /// Replaces the fields with those read. After a `WireError` only some of them have been replaced.
  void decode(ByteBuffer& bytebuffer);

  /// The message itself if it is a `T`, else null.
  template <MessageClass T>
  T* as() {
    return opcode() == T::opcode() ? static_cast<T*>(object_.get()) : nullptr;
  }
  template <MessageClass T>
  const T* as() const {
    return opcode() == T::opcode() ? static_cast<const T*>(object_.get()) : nullptr;
  }

 private:
  friend ProtoFactory;  // makes the message that an opcode names

  struct Deleter {
    const detail::MessageType* type;
    void operator()(void* object) const;
  };

  /// A message of that type with every field at its default.
  explicit Message(const detail::MessageType& type);

  template <class T>
  static constexpr detail::MessageType kType = detail::MessageType::of<T>();

  const detail::MessageType& type() const { return *object_.get_deleter().type; }

  std::unique_ptr<void, Deleter> object_;
};

}  // namespace korvath::net
