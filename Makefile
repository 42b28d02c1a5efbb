# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
#
# make run     install what is missing, build and start the game
# make test    install what is missing, build and run every test
# make windows the Windows zip and installer, in build/windows (make windows-test tests them)
# make web     the browser page, build/web/znaibor-VERSION.html (make web-test tests it, make
#              web-bench measures it)
# make package-arm64, make package-armhf   the Raspberry Pi packages, in build/arm64 and build/armhf
# make dist    every host's file in build/dist: the three packages, the Windows zip and installer,
#              the page, SHA256SUMS and a README.txt saying which file is for whom
# CI sets CI=true, which turns warnings into errors.

PRESET ?= $(if $(filter true,$(CI)),ci,dev)

# A build of the same commit gives the same bytes: Qt's resource compiler and CPack stamp their
# output with this time instead of the clock's.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: run test asan release package windows windows-test windows-bench web web-test web-bench \
	bench soak monkey pictures screenshots format clean package-arm64 package-armhf test-arm64 \
	test-armhf cross-package cross-test dist

# Running needs neither the tests nor what they are built with: a first `make run` installs and
# builds the game alone; `make test` adds the tests to the same build.
run:
	scripts/install-deps run
	cmake --preset $(PRESET) -DZNAIBOR_TESTS=OFF >/dev/null
	cmake --build --preset $(PRESET) --target znaibor
	build/$(PRESET)/ui/znaibor

test:
	scripts/install-deps run test
	cmake --preset $(PRESET) -DZNAIBOR_TESTS=ON >/dev/null
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET)

asan:
	scripts/install-deps run test
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

MAINTAINER_SETTING = $(if $(ZNAIBOR_MAINTAINER),"-DZNAIBOR_MAINTAINER=$(ZNAIBOR_MAINTAINER)")

# The optimised game with its benchmarks and soak run, as the package builds it: no tests.
release:
	scripts/install-deps run bench
	cmake --preset release -DZNAIBOR_TESTS=OFF $(MAINTAINER_SETTING) >/dev/null
	cmake --build --preset release

# The package holds the game alone, so its build makes only what it installs: the game and its
# documents, no tests, benchmarks or tools. CPack makes its staging folders and archive members
# with the umask's permissions: packing always under 022 keeps the package the same whatever the
# builder's umask is.
PACKAGED = --target znaibor documents

package:
	scripts/install-deps run package
	cmake --preset release -DZNAIBOR_TESTS=OFF $(MAINTAINER_SETTING) >/dev/null
	cmake --build --preset release $(PACKAGED)
	cd build/release && umask 022 && cpack
	@ls build/release/package/*.deb

# A Raspberry Pi's arm64 and armhf are built in a Debian 12 chroot that holds both architectures'
# Qt beside this machine's build tools (scripts/cross-chroot, kept in /var/cache/znaibor); the
# board's programs run here under qemu-user. Its tests are the unit suites, each suite one
# program run: the end-to-end ones drive this machine's desktop parts, and the random player's
# rules are the same C++ on every processor; both run on this machine's own build.
package-arm64 package-armhf: package-%:
	scripts/install-deps cross
	scripts/cross-chroot $(MAKE) --no-print-directory cross-package ARCH=$*
	@ls build/$*/package/*.deb

test-arm64 test-armhf: test-%:
	scripts/install-deps cross
	scripts/cross-chroot $(MAKE) --no-print-directory cross-test ARCH=$*

# What the two above run inside the chroot.
cross-package:
	cmake --preset $(ARCH) -DZNAIBOR_TESTS=OFF $(MAINTAINER_SETTING) >/dev/null
	cmake --build --preset $(ARCH) $(PACKAGED)
	cd build/$(ARCH) && umask 022 && cpack

cross-test:
	cmake --preset $(ARCH) -DZNAIBOR_TESTS=ON >/dev/null
	cmake --build --preset $(ARCH)
	ctest --preset $(ARCH)

# The static Qt for Windows is built once from Debian's source and kept (scripts/windows-qt);
# WINDOWS_QT=FOLDER builds with the Qt for Windows installed there instead.
WINDOWS_CONFIGURE = qt=$(or $(WINDOWS_QT),$$(scripts/windows-qt)) && \
	cmake --preset windows -DCMAKE_PREFIX_PATH=$$qt \
	-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

windows:
	scripts/install-deps run windows
	$(WINDOWS_CONFIGURE) -DZNAIBOR_TESTS=OFF >/dev/null
	cmake --build --preset windows
	@ls build/windows/ZNAIBOR-*

# The toolkit-free and off-screen tests under Wine, then the real game played under Wine.
windows-test:
	scripts/install-deps run windows
	$(WINDOWS_CONFIGURE) -DZNAIBOR_TESTS=ON >/dev/null
	cmake --build --preset windows
	scripts/wine-session ctest --preset windows

# The Windows game's memory under Wine, against the floor under Wine.
windows-bench:
	scripts/install-deps run windows
	$(WINDOWS_CONFIGURE) -DZNAIBOR_TESTS=OFF >/dev/null
	cmake --build --preset windows --target windows-packages znaibor-floor
	scripts/wine-session /usr/bin/python3 bench/wine_memory.py build/windows

# The browser page is built in a Debian 13 system against a static Qt for WebAssembly, both made
# once and kept (scripts/web-chroot, scripts/web-qt). $(1): more configure settings; $(2): what
# runs after the build, in the same system.
WEB_BUILD = scripts/web-chroot sh -c 'qt=$$(scripts/web-qt) && cmake --preset web \
	-DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake $(1) >/dev/null && \
	cmake --build --preset web $(2)'

web:
	scripts/install-deps web
	$(call WEB_BUILD,-DZNAIBOR_TESTS=OFF)
	@ls build/web/znaibor-*.html

# The toolkit-free tests under node, then the page played from the file, offline, in Chromium,
# and in WebKit and Firefox.
web-test:
	scripts/install-deps web
	$(call WEB_BUILD,-DZNAIBOR_TESTS=ON,&& ctest --preset web)
	/usr/bin/python3 tests/web/page_test.py build/web
	/usr/bin/python3 tests/web/engines_test.py build/web

# The page's size, and its first paint from the file over several cold loads.
web-bench: web
	/usr/bin/python3 bench/page.py build/web

# Every host's file, each built by its own target, one after the other (two would meet at apt's
# lock), then gathered with the README.txt and SHA256SUMS beside them.
VERSION = $(shell sed -n 's/^## \([0-9][^ ]*\) .*/\1/p' CHANGELOG.md | head -n 1)
DIST_FILES = build/release/package/znaibor_$(VERSION)_amd64.deb \
	build/arm64/package/znaibor_$(VERSION)_arm64.deb \
	build/armhf/package/znaibor_$(VERSION)_armhf.deb \
	build/windows/ZNAIBOR-$(VERSION)-setup.exe build/windows/ZNAIBOR-$(VERSION)-windows-x64.zip \
	build/web/znaibor-$(VERSION).html

dist:
	$(MAKE) --no-print-directory package
	$(MAKE) --no-print-directory package-arm64
	$(MAKE) --no-print-directory package-armhf
	$(MAKE) --no-print-directory windows
	$(MAKE) --no-print-directory web
	cmake -DVERSION=$(VERSION) -DDIST=build/dist "-DFILES=$(DIST_FILES)" \
		-P packaging/dist/dist.cmake
	@ls build/dist

bench: release
	/usr/bin/python3 bench/run.py build/release
	/usr/bin/python3 bench/fullscreen.py build/release

soak: release
	build/release/bench/znaibor-soak

# A long random run with a fresh seed: make monkey EVENTS=1000000 (SEED=N replays one).
EVENTS ?= 1000000
monkey:
	scripts/install-deps run test
	cmake --preset $(PRESET) -DZNAIBOR_TESTS=ON >/dev/null
	cmake --build --preset $(PRESET) --target znaibor-monkey
	build/$(PRESET)/tests/monkey/znaibor-monkey --events $(EVENTS) $(if $(SEED),--seed $(SEED))

pictures:
	scripts/install-deps pictures
	/usr/bin/python3 tools/make_pictures.py assets

screenshots:
	scripts/install-deps run
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) --target znaibor-screenshots
	build/$(PRESET)/tools/znaibor-screenshots docs

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
