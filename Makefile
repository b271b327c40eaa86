# The two set-up commands: `make run` and `make test`. Both install what is missing first:
# `make run` only what the program needs and builds only the program; `make test` everything.
# `make bench` measures the program beside its floors (bench/), always in a Release build.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: all deps deps-run configure configure-run build run test test-a11y test-sanitize fuzz bench clean package \
	check-desktop screenshots check check-format check-layering check-werror check-tidy

all: build

# Without a display the program could only fail after the whole set-up: `make run` says so at
# once, with the program's own line, and ends with its exit code 1 (make's -q flag is what lets
# make end with 1, and it runs nothing).
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(shell scripts/check-display || echo none),none)
MAKEFLAGS += -q
endif
endif

deps:
	@scripts/install-deps

deps-run:
	@scripts/install-deps run

# The tests and benchmarks are configured in or out each time, so that one build directory
# serves both set-up commands.
configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DFIGURAMA_BUILD_TESTS=ON -DFIGURAMA_BUILD_BENCHMARKS=ON

configure-run: deps-run
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DFIGURAMA_BUILD_TESTS=OFF -DFIGURAMA_BUILD_BENCHMARKS=OFF

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure-run
	cmake --build $(BUILD_DIR) -j $(JOBS) --target figurama
	$(BUILD_DIR)/figurama

# Randomised tests replay their fixed seeds; their runs with a fresh seed (label "fresh") are
# test-sanitize's and CI's.
test: build
	cd $(BUILD_DIR) && LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS) --label-exclude fresh

# The program as a screen reader meets it: under a virtual X server with a private session bus
# and the accessibility bus, read over AT-SPI with pyatspi and driven by xdotool.
test-a11y: build
	@scripts/install-deps xvfb xauth dbus-daemon dbus-bin at-spi2-core python3-gi python3-pyatspi \
		xdotool
	LANG=C.UTF-8 PYTHONWARNINGS=ignore::DeprecationWarning \
		tests/a11y/run_a11y_test.sh $(BUILD_DIR)/figurama

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer in its own
# directory; any report fails the test it comes from.
SANITIZE_DIR ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

$(SANITIZE_DIR)/build.ninja: | deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFIGURAMA_SANITIZE=ON

test-sanitize: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen $(SANITIZE_ENV) \
		ctest --output-on-failure -j $(JOBS)

# libFuzzer on the two parsers for FUZZ_SECONDS, built with clang, which this target installs
# when it is missing. The corpus it grows stays in build-fuzz/corpus for the next run.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz: deps
	@scripts/install-deps clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFIGURAMA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target parse_fuzzer
	mkdir -p $(FUZZ_DIR)/corpus
	cd $(FUZZ_DIR) && tests/parse_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=400 \
		-dict=$(CURDIR)/tests/fuzz/parse.dict corpus

bench: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIGURAMA_BUILD_TESTS=ON \
		-DFIGURAMA_BUILD_BENCHMARKS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target figurama figurama_floor figurama_bench \
		figurama_keystroke_felt
	cd $(BUILD_DIR) && LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen bench/figurama_bench \
		--benchmark_repetitions=12 --benchmark_min_time=0.2 \
		--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	LANG=C.UTF-8 $(BUILD_DIR)/bench/figurama_keystroke_felt --strokes 300
	LANG=C.UTF-8 bench/peak_memory.sh $(BUILD_DIR) 5

# The README's pictures of the window, one for each page filled in as a user would fill it,
# drawn on the offscreen platform into docs/screenshots.
screenshots: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target figurama_screenshots
	LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/docs/figurama_screenshots docs/screenshots

# The Debian package, $(BUILD_DIR)/figurama_<version>_<arch>.deb, for
# `apt-get install ./$(BUILD_DIR)/figurama_*.deb`.
package: build
	cmake --build $(BUILD_DIR) --target package

# Installs into a staging folder as the package does, and checks the desktop entry, the
# metainfo and the icons there with the desktop's own validators (installed when missing).
STAGE_DIR ?= $(BUILD_DIR)/stage
check-desktop: build
	@scripts/install-deps desktop-file-utils appstream
	rm -rf $(STAGE_DIR)
	DESTDIR=$(abspath $(STAGE_DIR)) cmake --install $(BUILD_DIR) --prefix /usr
	desktop-file-validate $(STAGE_DIR)/usr/share/applications/org.figurama.Figurama.desktop
	appstreamcli validate --no-net \
		$(STAGE_DIR)/usr/share/metainfo/org.figurama.Figurama.metainfo.xml
	appstreamcli validate-tree --no-net $(STAGE_DIR)

# The house style as a gate: the format, the layers, a build without a single warning, and
# clang-tidy (.clang-tidy). Each part runs on its own too: make check-format, check-layering,
# check-werror, check-tidy.
CHECK_DIR ?= build-check
SOURCES = git ls-files --cached --others --exclude-standard '*.cpp' '*.h'

check: check-format check-layering check-werror check-tidy

# The file lists come from git; an empty list would pass, so it fails instead.
check-format:
	@scripts/install-deps clang-format git
	files=$$($(SOURCES)) && [ -n "$$files" ] && clang-format --dry-run -Werror $$files

check-layering:
	@scripts/install-deps git
	@scripts/check-layering

$(CHECK_DIR)/build.ninja: | deps
	cmake -S . -B $(CHECK_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Werror

check-werror: deps $(CHECK_DIR)/build.ninja
	cmake --build $(CHECK_DIR) -j $(JOBS)

# On the Werror build's compile commands, whose generated sources it needs, a file a process.
check-tidy: check-werror
	@scripts/install-deps clang-tidy
	run-clang-tidy -p $(CHECK_DIR) -j $(JOBS) -quiet \
		'^$(CURDIR)/((core|triangle|polygon|pythagoras|ui|tests|bench)/.*|main)\.cpp$$'

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(CHECK_DIR)
