# A thin layer over the CMake presets. Every target first installs the Debian packages that are missing.
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
FUZZ_RUNS ?= 1000000
CTEST = ctest -j$(JOBS) --output-on-failure --no-tests=error
XVFB = xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24'
WITH_DISPLAY = $(if $(DISPLAY),,$(XVFB))
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')

.PHONY: run build test test-asan test-tsan test-window soak fuzz tidy gallery check-format format bench packages clean

# $(call compile,PRESET,FOLDER,TARGETS)
compile = (test -f $(2)/build.ninja || cmake --preset $(1)) && cmake --build $(2) -j$(JOBS) --target $(3)

run: packages
	$(call compile,release,build,flumo)
	build/flumo

build: packages
	$(call compile,release,build,all)

test: build
	$(CTEST) --test-dir build

# The long plays run in `make test`; under the sanitizers they would take an hour.
test-asan: packages
	$(call compile,asan,build/asan,baker_tests engine_tests platform_tests game_tests playtest preview soak)
	$(CTEST) --test-dir build/asan --exclude-regex '^(Scenario\.)?[Ll]ong'

test-tsan: packages
	$(call compile,tsan,build/tsan,baker_tests engine_tests platform_tests game_tests)
	setarch -R $(CTEST) --test-dir build/tsan --tests-regex '^(RemoteConfig|Workers)'

test-window: build
	$(XVFB) tests/window/play_in_window.sh build/flumo
	$(XVFB) tests/window/message_boxes.sh build/flumo

# 100 hours of play, 5 more under the sanitizers, 1,120 kills, 1,200 kills that lose the journal and 1,200 that revert
# the save: see docs/testing.md.
soak: packages
	$(call compile,release,build,soak)
	$(call compile,asan,build/asan,soak)
	build/soak journey 60 --runs 3 --jobs $(JOBS)
	build/soak kills 40 --runs 30 --jobs $(JOBS)
	build/soak journals 40 --runs 30 --jobs $(JOBS)
	build/soak reverts 40 --runs 30 --jobs $(JOBS)
	build/soak rough 15 --runs 400 --jobs $(JOBS)
	build/asan/soak rough 10 --runs 30 --seed 1001 --jobs $(JOBS)

bench: build
	build/bench --benchmark_filter=-Window
	$(WITH_DISPLAY) build/bench --benchmark_filter=Window

# A million inputs for each group of readers, and then every hostile save, text and level in the whole game.
fuzz: packages
	@tools/install_packages.sh tools/fuzz/packages.txt
	$(call compile,release,build,fuzzer game_tests)
	printf '%s\n' levels remote records | xargs -P$(JOBS) -I{} tools/fuzz/run.sh build {} $(FUZZ_RUNS)
	FUZZ_LONG=1 build/game_tests --gtest_filter='LongHostile*'

tidy: packages
	@tools/install_packages.sh tools/tidy/packages.txt
	JOBS=$(JOBS) tools/tidy/run.sh

# The pictures of docs/gallery, played afresh by the tours.
gallery: build
	@tools/install_packages.sh tools/gallery/packages.txt
	tools/gallery/make_gallery.sh build $(JOBS)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

format: packages
	@clang-format -i $(SOURCES)

packages:
	@tools/install_packages.sh

clean:
	rm -rf build
