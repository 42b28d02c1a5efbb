# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
#
# Cross-compiles for another Linux architecture with Debian's cross compilers for the GNU triplet
# ZNAIBOR_CROSS_TRIPLET, against that architecture's libraries as Debian's multiarch installs
# them beside this machine's: under /usr/lib/<triplet> and /usr/include/<triplet>.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ZNAIBOR_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZNAIBOR_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZNAIBOR_CROSS_TRIPLET})
# The target's files are this machine's /usr, read through the triplet's folders, and the cross
# toolchain's own; build tools (moc, rcc, the Qt host tools under QT_HOST_PATH) run here.
set(CMAKE_FIND_ROOT_PATH / /usr/${ZNAIBOR_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
