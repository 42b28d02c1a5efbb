# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
#
# 32-bit ARM Linux with hardware floating point, Debian's armhf (ARMv7): a Raspberry Pi 2 or
# later running a 32-bit system.
set(ZNAIBOR_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
