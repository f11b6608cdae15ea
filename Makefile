# The two commands of the README. Both install what is missing, configure and build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=
# Clang: GCC 12 destroys closure temporaries inside a co_await expression twice, which breaks
# the game's tasks (tests/engine/core/TasksTest.cpp has the case).
ROADVEX_CC ?= clang
ROADVEX_CXX ?= clang++

.PHONY: all build run test bench sanitize deps clean tour

all: build

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=$(ROADVEX_CC) -DCMAKE_CXX_COMPILER=$(ROADVEX_CXX)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	bash scripts/run-game $(BUILD)/bin/roadvex $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# UBSan's function check is left out: clang 14 cannot emit its prologue data for some of the
# social client's coroutine and lambda code ("Cannot represent a difference across sections").
sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=$(ROADVEX_CC) -DCMAKE_CXX_COMPILER=$(ROADVEX_CXX) \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1" -DROADVEX_BUILD_BENCH=OFF
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) --timeout 600

# The journey's screens, one per step, into docs/tour-*.png.
tour: build
	bash scripts/tour $(BUILD) docs

bench: build
	bash scripts/run-bench $(BUILD)

clean:
	rm -rf $(BUILD)
