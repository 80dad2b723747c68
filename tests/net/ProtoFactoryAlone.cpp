// Includes ProtoFactory.h and nothing else: that must be enough to catch what an entry throws.
#include "korvath/net/Proto/ProtoFactory.h"

namespace korvath::net {

bool throwsBadFunctionCall(ProtoFactory::Entry entry) {
  ByteBuffer in;
  try {
    entry(in);
  } catch (const std::bad_function_call&) {
    return true;
  }
  return false;
}

}  // namespace korvath::net
