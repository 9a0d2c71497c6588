# The commands of the README:
#   make run      - builds Tarvo with GCC in build/ and starts it
#   make test     - builds Tarvo and every test with clang under the address and undefined-behaviour
#                   sanitizers, each source compiled on its own, in build-sanitize/, and runs every test
# For a developer's shorter loop:
#   make check    - the same tests in the GCC build of make run (build/), compiled in batches
#   make program  - builds the program of make run without starting it
#   make check-gcc - builds the program of make run and runs, in that GCC build, the tests of the
#                   window-free layers (base, engine, files) in the C locale, then compares its
#                   curves of the sample projects with the sanitizer build's of make test, value by
#                   value (CI runs it after make test; on a fresh clone it first builds the sanitizer
#                   build's curvedump alone, the window-free layers under the sanitizers)
#   make fuzz     - builds the fuzz targets of the file readers and of what the servers send (FUZZ=1
#                   below, in build-fuzz/) and runs each from an empty input for FUZZ_RUNS inputs; an
#                   input that makes one fail is kept in build-fuzz/fuzz-findings/
# TEST_LOCALE=it_IT.UTF-8 runs the tests in that locale (CI runs make test in a comma locale).
# FUZZ=1 builds with clang and the libFuzzer instrumentation in its own folder, with the fuzz
# targets of the file readers (tests/fuzz).
ifeq ($(FUZZ),1)
BUILD ?= build-fuzz
CONFIG_OPTIONS = -DFUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
endif
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
# File by file, not in batches: the build that runs the tests is also the guard that every source
# compiles on its own, at little cost since the headers every source parses are precompiled once
# for each layer and kind of target (cmake/PrecompiledHeaders.cmake; .ci/README.md).
CONFIG_OPTIONS = -DSANITIZE=ON -DCMAKE_UNITY_BUILD=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
# intercept_tls_get_addr=0: this runtime (clang 14 and up to 16) reads a library's thread-local block
# that malloc placed 16 bytes into a page as an old glibc's block, takes the allocator's header
# before it for a start and a length, and the leak checker's scan of that range crashes at exit (in
# the tests that print, whose printing library is loaded at run time). Without the interceptor
# nothing is lost on this glibc: it gives every other block no range to scan, and the checker still
# reaches what thread-local data holds through the thread's block table.
# quarantine_size_mb=16: freed memory is held back from reuse for the last 16 MB freed, not 256.
# The tests free and allocate without pause (a dialog per case, a screen grab per stop); with the
# default every allocation took fresh pages, and faulting them in was most of the suite's system
# time (a quarter to two fifths of an entry's processor time). A use after free is still caught
# while the block lies among the last 16 MB freed, which covers a test's immediate use.
export ASAN_OPTIONS = detect_leaks=1:intercept_tls_get_addr=0:quarantine_size_mb=16
export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/sanitizer-leaks.supp:print_suppressions=0
endif
BUILD ?= build
JOBS  ?= $(shell nproc)
FUZZ_RUNS ?= 10000

.PHONY: deps configure build program run check check-gcc curvedump test fuzz fuzz-run clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIG_OPTIONS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tarvo

run: program
	$(BUILD)/bin/tarvo

check: build
	cd $(BUILD) && $(if $(TEST_LOCALE),LC_ALL=$(TEST_LOCALE)) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The sample projects whose curves the two builds must compute alike.
SAMPLE_PROJECTS = $(wildcard tests/fixtures/*.qmt tests/fixtures/*.tarvo)

# The curves are compared with the sanitizer build's curvedump: after make test it is there and up
# to date (nothing is built); on a fresh clone it is built alone, which needs neither the windows
# nor any test of that build.
check-gcc: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tarvo curvedump test_base test_engine test_graphs_common test_files
	@$(MAKE) --no-print-directory SANITIZE=1 BUILD=build-sanitize curvedump
	cd $(BUILD) && LC_ALL=$(or $(TEST_LOCALE),C) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L '^tarvo_(base|engine|files)$$'
	@bash scripts/compare-curves.sh $(BUILD)/bin/curvedump build-sanitize/bin/curvedump $(SAMPLE_PROJECTS)

# curvedump alone in the build chosen, configured first where that build is not yet there.
curvedump:
	@test -f $(BUILD)/build.ninja || $(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j $(JOBS) --target curvedump

test:
	@$(MAKE) --no-print-directory SANITIZE=1 check

fuzz:
	@$(MAKE) --no-print-directory FUZZ=1 fuzz-run

fuzz-run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target fuzz_targets
	@bash scripts/run-fuzzers.sh $(BUILD)/bin $(FUZZ_RUNS) $(BUILD)/fuzz-findings

clean:
	rm -rf $(BUILD)
