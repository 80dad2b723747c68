#include "korvath/net/Proto/ProtoFactory.h"

#include <algorithm>
#include <functional>

namespace korvath::net {

Message ProtoFactory::Entry::operator()(ByteBuffer& bytebuffer) const {
  if (!type_) throw std::bad_function_call{};
  Message message{*type_};
  message.decode(bytebuffer);
  return message;
}

ProtoFactory::Entry ProtoFactory::find(std::int64_t opcode) {
  const auto types = MessageType::all();
  const auto found =
      std::partition_point(types.begin(), types.end(), [&](const MessageType* type) { return type->opcode < opcode; });
  return Entry{found != types.end() && (*found)->opcode == opcode ? *found : nullptr};
}

}  // namespace korvath::net
