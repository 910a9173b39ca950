// The destination screen explored by generated sequences of user actions.
// A bounded, repeatable run here (a fixed random start unless VORNA_EXPLORE_START
// says otherwise; VORNA_EXPLORE_RUNS sequences); `make soak` runs many more
// with fresh random starts. A failure prints the shrunk sequence as steps to follow.
#include "tests/destination/sequences_explorer.h"

#include "tests/host/host_test_support.h"

#include <rapidcheck/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace vorna::destination::explore {
namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

class Sequences : public ::testing::TestWithParam<db::BackendKind> {};

TEST_P(Sequences, TheScreenNeverLiesInAnyOrderOfActions) {
    if (!vorna::test::ScratchDatabase::available(GetParam())) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
    const std::uint64_t start = envNumber("VORNA_EXPLORE_START", 20261217);
    // RapidCheck's parameters in order: random start, sequences, longest sequence.
    const rc::detail::TestParams params{start, static_cast<int>(envNumber("VORNA_EXPLORE_RUNS", 60)),
                                        static_cast<int>(envNumber("VORNA_EXPLORE_LENGTH", 50))};
    const db::BackendKind backend = GetParam();
    rc::detail::TestMetadata metadata;
    metadata.id = "Sequences/TheScreenNeverLiesInAnyOrderOfActions";
    metadata.description = "the destination screen in any order of actions";
    const auto result = rc::detail::checkTestable(
        [backend] {
            const Direitos d = *direitos();
            const std::vector<Passo> passos = *sequencias();
            explora(backend, d, passos);
        },
        metadata,
        params);
    if (!result.template is<rc::detail::SuccessResult>()) {
        std::ostringstream os;
        rc::detail::printResultMessage(result, os);
        FAIL() << os.str() << "\nrandom start " << start << " (VORNA_EXPLORE_START=" << start
               << " runs it again)";
    }
}

VORNA_FOR_EACH_BACKEND(Sequences);

}  // namespace
}  // namespace vorna::destination::explore
