#pragma once

#include <cstdint>
#include <new>
#include <span>
#include <type_traits>

#include "korvath/core/ByteBuffer.h"

// Not for users' code: what `Message` and `ProtoFactory` know of each message class. The schema compiler emits one
// constant table of these for each feature, made at compile time and never written, so every thread may read them at
// any time.

namespace korvath::net::detail {

/// What `Message` knows of one message class. A class with virtual functions for each message would cost megabytes;
/// here the many messages that hold only numbers, or nothing, even do without some of the functions.
struct MessageType {
  std::uint16_t opcode;
  std::uint32_t size;
  void (*construct)(void* memory);                              ///< null where zeroed memory is the default message
  void (*destroy)(void* message);                               ///< null where there is nothing to free
  void (*encode)(const void* message, ByteBuffer& bytebuffer);  ///< null without fields
  void (*decode)(void* message, ByteBuffer& bytebuffer);        ///< null without fields

  template <class T>
  static constexpr MessageType of() {
    MessageType type{T::opcode(), sizeof(T), nullptr, nullptr, nullptr, nullptr};
    if constexpr (!std::is_trivially_copyable_v<T>) {
      type.construct = [](void* memory) { new (memory) T; };
      type.destroy = [](void* message) { static_cast<T*>(message)->~T(); };
    }
    if constexpr (!std::is_empty_v<T>) {
      type.encode = [](const void* message, ByteBuffer& out) { static_cast<const T*>(message)->encode(out); };
      type.decode = [](void* message, ByteBuffer& in) { static_cast<T*>(message)->decode(in); };
    }
    return type;
  }

  /// The types of all messages by ascending opcode, in runs that lie side by side in memory. No run is empty.
  using Run = std::span<const MessageType>;
  static std::span<const Run> all();
};

}  // namespace korvath::net::detail
