#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "korvath/core/ByteBuffer.h"
#include "korvath/net/Proto/MessageType.h"

namespace korvath::net {

/// One of the generated message structs.
template <class T>
concept MessageClass = requires {
  std::integral_constant<std::uint16_t, T::opcode()>{};
};

/// Owns one message of any class. It can be moved but not copied; once moved from, it can only be assigned to.
class Message {
 public:
  /// A message of that type with every field at its default.
  explicit Message(const detail::MessageType& type);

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
  struct Deleter {
    const detail::MessageType* type;
    void operator()(void* object) const;
  };

  template <class T>
  static constexpr detail::MessageType kType = detail::MessageType::of<T>();

  const detail::MessageType& type() const { return *object_.get_deleter().type; }

  std::unique_ptr<void, Deleter> object_;
};

}  // namespace korvath::net
