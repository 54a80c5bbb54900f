# The two commands: `make run` and `make test`; `make bench` for the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)
# SANITIZE=1: AddressSanitizer and UndefinedBehaviorSanitizer, built in a folder of their own.
ifeq ($(SANITIZE),1)
BUILD := $(BUILD)-sanitize
CMAKE_FLAGS += -DPW_SANITIZE=ON
export UBSAN_OPTIONS ?= print_stacktrace=1
endif

.PHONY: deps configure build test run bench bench-compile check-headers fuzz-presenter clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Develop $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@scripts/run-demo $(BUILD)

bench: configure
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS) --target benchmarks
	@scripts/run-benchmarks $(BUILD)-bench

# CI compiles the benchmarks against the test build's libraries (not run): they keep compiling
# without a second, Release build of everything.
bench-compile: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks

# Every header, then every source file, compiled on its own without the precompiled header and
# the unity batches (not part of the build or CI).
check-headers: configure
	@cmake --build $(BUILD) -j $(JOBS) --target check-headers
	@cmake --build $(BUILD) -j $(JOBS) --target check-sources

# The presenter's server under libFuzzer with AddressSanitizer, for FUZZ_SECONDS (default 600),
# built with clang into build-fuzz/ (not part of the build or CI).
fuzz-presenter:
	@presenter/fuzz/run-fuzzer

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize build-fuzz
