# Two entry points for a fresh Debian 12 machine:
#   make run   installs what is missing, builds, and starts the reader
#   make test  installs what is missing, builds, and runs every test headless
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean package check-package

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
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package, build/tarvil-rubai_<version>_<arch>.deb
package: build
	cmake --build $(BUILD_DIR) --target package

# Builds the package and checks its files, its desktop entry and AppStream data, and the
# installed program started from a read-only prefix (Xvfb, as an ordinary user).
check-package: build
	tests/package/check-package $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
