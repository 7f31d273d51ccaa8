# make run   - install what is missing, build and start the program
# make test  - install what is missing, build and run every test under ASan and UBSan
# make bench - build and run the benchmarks (optimised build)
BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)

.PHONY: deps run test bench clean

deps:
	@bash tools/install-deps.sh

run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOVELIN_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/bin/sovelin

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSOVELIN_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest -j $(JOBS) --output-on-failure

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSOVELIN_TESTS=OFF -DSOVELIN_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bin/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD)
