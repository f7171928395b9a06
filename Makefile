# Entry points: `make run` builds and starts the program on its demo data,
# `make test` builds and runs the whole test suite offscreen, `make package`
# builds the Debian package. Each installs the Debian packages it needs first.
BUILD_DIR ?= build
JOBS ?= 2
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
PACKAGES := cmake g++ make qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libgl-dev libbenchmark-dev \
            python3 python3-xlrd fonts-dejavu-core fonts-liberation2 xvfb xauth qt6-charts-dev libqt6opengl6-dev \
            libxcb1-dev dpkg-dev file desktop-file-utils appstream sqlite3 hyperfine time

SANITIZE_DIR ?= build-sanitize

.PHONY: deps build run test test-sanitized bench package clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLOMET_WERROR=ON
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/bin/quillomet

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of its own. Leaks inside system libraries are suppressed
# by tools/sanitizers/lsan.supp; none of ours are.
test-sanitized: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLOMET_WERROR=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(SANITIZE_DIR) -j$(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j$(JOBS)

package: build
	cmake --build $(BUILD_DIR) --target package

# The in-process benchmarks (card steps in a real window), then start-up as a
# whole process against the bare Qt floor, each under a virtual X server of its own.
bench: build
	xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD_DIR)/bin/quillomet-bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/quillomet-draftday-bench
	$(BUILD_DIR)/bin/quillomet-values-bench
	xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup.py $(BUILD_DIR)/bin

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
