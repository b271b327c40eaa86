# The two set-up commands: `make run` and `make test`. Both install what is missing first.
# `make bench` measures the program beside its floors (bench/), always in a Release build.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean package check-desktop

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/figurama

test: build
	cd $(BUILD_DIR) && LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS) --target figurama figurama_floor figurama_bench
	cd $(BUILD_DIR) && LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen bench/figurama_bench \
		--benchmark_repetitions=12 --benchmark_min_time=0.2 \
		--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	LANG=C.UTF-8 bench/peak_memory.sh $(BUILD_DIR) 5

clean:
	rm -rf $(BUILD_DIR)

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
