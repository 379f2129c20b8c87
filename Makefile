# The two commands of a fresh machine: `make run` starts the suite, `make test` runs the tests.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=Release

.PHONY: deps configure build test run run-quandor bench clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Builds only the programs the suite's start runs, so the welcome box comes soon. `make run`
# starts Brenvik and Tormida; `make run-quandor` Quandor and Tormida, as Brenvik and Quandor
# do not run together on one workstation.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target suite
	scripts/run-suite $(BUILD) brenvik

run-quandor: configure
	cmake --build $(BUILD) -j $(JOBS) --target suite
	scripts/run-suite $(BUILD) quandor

bench: build
	scripts/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD)
