/*
 * Maps a received opcode to its decoder by two binary searches, first over runs of message types
 * and then inside one run, which relies on ascending opcodes within and across the runs.
 */
#include "korvath/net/Proto/ProtoFactory.h"

#include <algorithm>
#include <functional>

namespace korvath::net {

using detail::MessageType;

Message ProtoFactory::Entry::operator()(ByteBuffer& bytebuffer) const {
  if (!type_) throw std::bad_function_call{};
  Message message{*type_};
  message.decode(bytebuffer);
  return message;
}

ProtoFactory::Entry ProtoFactory::find(std::int64_t opcode) {
  const auto isBefore = [opcode](const MessageType& type) { return type.opcode < opcode; };
  const auto runs = MessageType::all();
  const auto run =
      std::partition_point(runs.begin(), runs.end(), [&](MessageType::Run each) { return isBefore(each.back()); });
  if (run == runs.end()) return nullptr;
  // The chosen run ends at an opcode not below the wanted one, so the search stops on an element;
  // a gap in the numbers still needs the equality test.
  const MessageType& type = *std::partition_point(run->begin(), run->end(), isBefore);
  return Entry{type.opcode == opcode ? &type : nullptr};
}

}  // namespace korvath::net
