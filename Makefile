# make run   - install what is missing, build and start the program
# make test  - install what is missing, build and run every test under ASan, UBSan and LSan
# make bench - build and run the benchmarks (optimised build)
# make fuzz  - build the libFuzzer targets with clang and run each for FUZZ_SECONDS
BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc)

.PHONY: deps run test bench fuzz clean

deps:
	@bash tools/install-deps.sh

run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOVELIN_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/bin/sovelin

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSOVELIN_SANITIZE=ON -DSOVELIN_WERROR=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest -j $(JOBS) --output-on-failure

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSOVELIN_TESTS=OFF -DSOVELIN_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bin/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done

# New corpus entries go to the build folder; crashes to fuzz/regressions/<target>/,
# to be kept there as regression cases of make test.
fuzz: deps
	@bash tools/install-deps.sh fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DSOVELIN_TESTS=OFF -DSOVELIN_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for src in fuzz/*.cpp; do n=$$(basename $$src .cpp); \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$n fuzz/regressions/$$n; \
	  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 $(FUZZ_BUILD)/bin/fuzz_$$n \
	    -max_total_time=$(FUZZ_SECONDS) \
	    -artifact_prefix=fuzz/regressions/$$n/ $(FUZZ_BUILD)/corpus/$$n fuzz/corpus/$$n || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
