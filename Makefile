# make run   installs what is missing, builds, creates the demo database if absent, opens the host
# make test  installs what is missing, builds, runs every test on SQLite and on a throwaway PostgreSQL
# make package  builds the Debian package in build/default
.PHONY: all deps configure build run test test-asan soak bench fuzz package clean

DEMO_DB ?= $(CURDIR)/var/demo.sqlite
BUILD   := build/default
JOBS    ?= $(shell nproc)

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	@bash scripts/run-demo.sh $(BUILD) "$(DEMO_DB)"

# The tests labelled "pooler" (workstations, handover, the host's journey, the
# catalogue of statements) run apart, through a PgBouncer in transaction
# pooling with two server sessions per database, so that workstations take
# turns on them.
test: build test-asan
	@bash scripts/with-postgres.sh ctest --preset default -j $(JOBS) -LE pooler
	@VORNA_TEST_POOLER=transaction VORNA_TEST_POOL_SIZE=2 bash scripts/with-postgres.sh ctest --preset default -j $(JOBS) -L pooler

# The sanitizer build runs the tests whose failures are about ownership.
test-asan: deps
	@cmake --preset asan >/dev/null
	@bash scripts/asan-tests.sh

# The forms explored by generated sequences with fresh random starts, on both
# backends, for SOAK_MINUTES (default 30); a failure stops it with its steps.
SOAK_MINUTES ?= 30
soak: build
	@bash scripts/with-postgres.sh bash scripts/soak.sh $(BUILD) $(SOAK_MINUTES)

# With a throwaway PostgreSQL, for the benchmarks that need a server.
bench: build
	@bash scripts/with-postgres.sh bash scripts/run-bench.sh $(BUILD)

fuzz:
	@bash scripts/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash scripts/run-fuzz.sh build/fuzz

package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf build
