# Entry points for a fresh Debian 12 machine:
#   make run   installs what is missing, builds, and starts the reader
#   make test  installs what is missing, builds, and runs every test headless, then the
#              program under a Weston of its own (make check-wayland)
# and for hardening and packaging:
#   make sanitize       every test unoptimised under AddressSanitizer and UndefinedBehaviorSanitizer,
#                       and the program linked whole, where a type defined twice fails
#   make fuzz           the fuzz targets (clang), each for FUZZ_SECONDS or FUZZ_RUNS; fuzz/README.md
#   make check-package  the Debian package and the installed program
#   make monkey         a random walk through the real windows under the sanitizers (MONKEY_SECONDS)
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_RUNS ?=
FUZZ_SECONDS_UNCHANGED ?=
# Programs the tests start get no session bus: with the address unset, libdbus would start a
# daemon of its own through dbus-launch wherever dbus-x11 is installed, and it outlives them.
NO_SESSION_BUS = DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/rubai-tests-no-bus

.PHONY: run test build deps configure clean package check-package check-wayland check-wayland-only sanitize fuzz monkey

deps:
	@scripts/install-deps

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DRUBAI_WERROR=ON

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/tarvil-rubai

test: build
	cd $(BUILD_DIR) && $(NO_SESSION_BUS) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory check-wayland-only

# The program natively on Wayland (half a minute): under a Weston of its own inside an Xvfb,
# and bringing the book forward with a token under a headless sway.
check-wayland: build
	$(MAKE) --no-print-directory check-wayland-only
check-wayland-only:
	tests/wayland/check-wayland $(BUILD_DIR)
	tests/wayland/check-activation $(BUILD_DIR)

# Every test built unoptimised with AddressSanitizer and UndefinedBehaviorSanitizer into a build
# folder of its own; the first finding fails the run. The same build links the program with
# link-time optimisation, where two different types of one name fail the link.
SANITIZE_DIR ?= build-sanitize
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DRUBAI_WERROR=ON -DRUBAI_SANITIZE=ON -DRUBAI_ODR_CHECK=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(NO_SESSION_BUS) QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# A random walk through the real windows, in one process under the sanitizers: seeded, so a
# seed walks the same way again. MONKEY_SEED replays one; MONKEY_ACTIONS bounds the walk by
# actions instead of MONKEY_SECONDS.
MONKEY_SECONDS ?= 120
MONKEY_ACTIONS ?=
MONKEY_SEED ?=
monkey: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DRUBAI_WERROR=ON -DRUBAI_SANITIZE=ON -DRUBAI_ODR_CHECK=ON
	cmake --build $(SANITIZE_DIR) --target rubai-monkey -j $(JOBS)
	$(NO_SESSION_BUS) $(SANITIZER_ENV) $(SANITIZE_DIR)/tests/rubai-monkey $(if $(MONKEY_SEED),--seed $(MONKEY_SEED)) \
		$(if $(MONKEY_ACTIONS),--actions $(MONKEY_ACTIONS),--seconds $(MONKEY_SECONDS))

# The Debian package, build/tarvil-rubai_<version>_<arch>.deb
package: build
	cmake --build $(BUILD_DIR) --target package

# Builds the package and checks its files, its desktop entry and AppStream data, lintian's
# verdict (no error, no warning), and the installed program started from a read-only prefix (Xvfb, as an ordinary user).
check-package: build
	tests/package/check-package $(BUILD_DIR)
$(FUZZ_DIR)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUBAI_FUZZ=ON

fuzz: deps $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_SECONDS_UNCHANGED=$(FUZZ_SECONDS_UNCHANGED) FUZZ_RUNS=$(FUZZ_RUNS) fuzz/run $(FUZZ_DIR)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
