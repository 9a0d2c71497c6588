# The commands of the README:
#   make run      - builds Tarvo and starts it
#   make test     - builds Tarvo and runs every test
#   make sanitize - builds with clang under the sanitizers in build-sanitize/ and runs every test
# TEST_LOCALE=it_IT.UTF-8 runs the tests in that locale (CI runs the sanitizer suite in a comma
# locale, the GCC one in the C locale).
# FUZZ=1 builds with clang and the libFuzzer instrumentation in its own folder, with the fuzz
# targets of the file readers (tests/fuzz).
ifeq ($(FUZZ),1)
BUILD ?= build-fuzz
CONFIG_OPTIONS = -DFUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
endif
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
# File by file, not in batches: this build is also CI's guard that every source compiles on its own.
# A syntax-only pass over each source alone beside a batched build would cost more: most of a
# source's compile time is parsing the headers, which -fsyntax-only does too (HACKING.md, "CI").
CONFIG_OPTIONS = -DSANITIZE=ON -DCMAKE_UNITY_BUILD=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS = detect_leaks=1
export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/sanitizer-leaks.supp:print_suppressions=0
endif
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps configure build run test sanitize clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIG_OPTIONS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tarvo

test: build
	cd $(BUILD) && $(if $(TEST_LOCALE),LC_ALL=$(TEST_LOCALE)) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize:
	@$(MAKE) --no-print-directory SANITIZE=1 test

clean:
	rm -rf $(BUILD)
