# Cross-compiles for 64-bit ARM with Debian's g++-aarch64-linux-gnu, and runs programs under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The guest's loader comes from the cross prefix, and looks for libraries in /lib/aarch64-linux-gnu before /lib. The
# prefix has no such folder, so qemu gives it the host's, where Debian's libc6:arm64 puts a C library of another build
# than the loader, with which a new thread or a forked child spins. The prefix's /lib, searched first, keeps the pair.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=/lib)

# Libraries and packages are those of the target, never the host's; programs, such as protoc, are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
