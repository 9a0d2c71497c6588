# The two commands of the README:
#   make run   - builds Tarvo and starts it
#   make test  - builds Tarvo and runs every test
# FUZZ=1 builds with clang and the libFuzzer instrumentation in its own folder, with the fuzz
# targets of the file readers (tests/fuzz).
ifeq ($(FUZZ),1)
BUILD ?= build-fuzz
FUZZ_OPTIONS = -DFUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
endif
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps configure build run test clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(FUZZ_OPTIONS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tarvo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
