# The two everyday commands: `make run` shows the test plot, `make test` runs
# every test. Both install missing Debian packages first.
BUILD      ?= build
SAN_BUILD  ?= build-san
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 55
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test deps configure build build-san test-unit test-san fuzz bench bench-peers clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The run builds only the library and the program, not the tests and benchmarks.
run: configure
	cmake --build $(BUILD) --target velmor-testplot -j $(JOBS)
	./scripts/run-testplot $(BUILD)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure
	cmake -S . -B $(SAN_BUILD) -DVELMOR_SANITIZE=ON -DVELMOR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure
	cmake -S . -B $(TSAN_BUILD) -DVELMOR_TSAN=ON -DVELMOR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target velmor_robust_tests
	ctest --test-dir $(TSAN_BUILD) -R ThreadPlots --output-on-failure
	./scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz: deps
	./scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	for b in $(BUILD)/bin/bench_*; do $$b; done

# Our library and its peers side by side on the same work, one table.
bench-peers:
	./scripts/install-deps --peers
	$(MAKE) build
	./scripts/bench-peers $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
