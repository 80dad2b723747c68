#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "korvath/core/ByteBuffer.h"
#include "korvath/net/Proto/Message.h"

// The dispatch table is a constant that the schema compiler builds into the program, and nothing here is ever
// written: `find` may be called from any thread at any time, and an `Entry` points into the table for as long as the
// program runs, so it may be kept, copied and called from several threads at once. A call decodes into a new message
// of its own, from the buffer that the caller gives it: threads that decode at the same time each need a buffer of
// their own. A call that throws leaves no message; where the buffer then stands is for ByteBuffer.h to say.

namespace korvath::net {

/// The dispatch table: from the opcode of a received message to its decoder.
class ProtoFactory {
 public:
  /// The decoder of one message class, or null. It is used like a function pointer.
  class Entry {
   public:
    Entry(std::nullptr_t = nullptr) {}
    explicit Entry(const detail::MessageType* type) : type_(type) {}

    explicit operator bool() const { return type_ != nullptr; }
    bool operator==(const Entry&) const = default;

    /// Decodes a new message from a buffer that stands at its first field; bytes behind the last field stay unread.
    /// Throws `WireError` if the bytes end before the message does, and `std::bad_function_call` on a null entry.
    Message operator()(ByteBuffer& bytebuffer) const;

   private:
    const detail::MessageType* type_ = nullptr;
  };

  /// Null for a number that is no message's opcode.
  static Entry find(std::int64_t opcode);
};

}  // namespace korvath::net
