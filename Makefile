# kivet: `make run` builds and starts the program, `make test` runs every test,
# `make install PREFIX=...` installs it (default /usr/local), `make deb` builds the Debian package.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: all deps build run test sanitize bench fuzz install deb format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/Makefile: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Only the program: the tests and benchmarks are built by `make test` and `make bench`.
build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j$(JOBS) --target kivet

run: build
	cd $(BUILD) && ./kivet

test: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of its own.
sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVET_SANITIZE=ON
	cmake --build build-sanitize -j$(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j$(JOBS)

bench: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j$(JOBS) --target kivet kivet_bench key_echo
	$(BUILD)/bench/kivet_bench
	bench/startup.sh $(BUILD)/kivet
	bench/large_pages.sh $(BUILD)/kivet
	bench/many_documents.sh $(BUILD)/kivet
	bench/keys.sh $(BUILD)/kivet $(BUILD)/bench/key_echo

fuzz:
	@scripts/install-deps --fuzz
	CXX=clang++ cmake -S . -B build-fuzz -DKIVET_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j$(JOBS)
	@for f in build-fuzz/fuzz/*_fuzz; do \
		name=$$(basename $$f _fuzz); mkdir -p build-fuzz/corpus/$$name; \
		echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
		$$f -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# $(BUILD)/kivet_<version>_amd64.deb, built from a copy of the tree and checked by lintian.
deb: deps
	scripts/build-deb $(BUILD) $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Removes what the build made, never the settings and tags that a program run from the build
# folder keeps there.
clean:
	[ ! -f $(BUILD)/Makefile ] || cmake --build $(BUILD) --target clean
	rm -rf build-fuzz build-sanitize
