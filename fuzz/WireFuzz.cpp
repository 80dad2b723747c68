#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "korvath/net/Proto/ProtoFactory.h"

namespace {

std::vector<std::uint16_t> allOpcodes() {
  std::vector<std::uint16_t> opcodes;
  for (const auto run : korvath::net::detail::MessageType::all()) {
    for (const auto& type : run) opcodes.push_back(type.opcode);
  }
  return opcodes;
}

}  // namespace

// The input is an opcode and a message's bytes. They are refused with a `WireError`, or they give a message that
// encodes back to the bytes it read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvath;

  static const std::vector<std::uint16_t> opcodes = allOpcodes();
  ByteBuffer in{std::span{data, size}};
  ByteBuffer out;
  try {
    std::uint16_t opcode = in.readUInt16();
    out.writeUInt16(opcode);
    // Few numbers are opcodes, so the others stand for one too.
    if (!net::ProtoFactory::find(opcode)) opcode = opcodes[opcode % opcodes.size()];

    const net::Message message = net::ProtoFactory::find(opcode)(in);
    if (message.opcode() != opcode) std::abort();
    [&]() noexcept { message.encode(out); }();  // what was decoded can always be encoded
  } catch (const WireError&) {
    return 0;
  }
  if (!std::equal(out.bytes().begin(), out.bytes().end(), data, data + size - in.remaining())) std::abort();
  return 0;
}
