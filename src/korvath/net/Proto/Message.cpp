/*
 * Runs a message's steps through its class's function table, where a null entry means zeroed
 * memory or nothing to do.
 */
#include "korvath/net/Proto/Message.h"

#include <cstring>

namespace korvath::net {

Message::Message(const detail::MessageType& type) : object_(::operator new(type.size), Deleter{&type}) {
  if (type.construct) {
    type.construct(object_.get());
  } else {
    // Fresh memory is unset, and a decode cut short leaves later fields as they were.
    std::memset(object_.get(), 0, type.size);
  }
}

void Message::Deleter::operator()(void* object) const {
  // Runs the destructor alone, so the memory must still be freed after it.
  if (type->destroy) type->destroy(object);
  ::operator delete(object);
}

void Message::encode(ByteBuffer& bytebuffer) const {
  if (type().encode) type().encode(object_.get(), bytebuffer);
}

void Message::decode(ByteBuffer& bytebuffer) {
  if (type().decode) type().decode(object_.get(), bytebuffer);
}

}  // namespace korvath::net
