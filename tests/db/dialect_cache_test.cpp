/*
 * Checks that translated statements are kept per SQL text and backend, and that callers get
 * references to the kept entries. Identity is tested by comparing addresses, since equal text
 * alone would not show that an entry was reused. The same holds when threads ask at once, while a
 * text that cannot be translated has to throw anew on each call.
 */
#include "platform/db/dialect/translate.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vorna::db;
using namespace vorna::db::dialect;

namespace {

TEST(TranslationCache, TranslatesEachTextOncePerBackend) {
    const std::string sql = "select nvl(x, 0) from cache_test_a where y = :y";
    const Translation& a = cachedTranslation(sql, BackendKind::Sqlite);
    // A separate copy of the string, so the hit has to come from the content and not from the
    // address of the text.
    const Translation& b = cachedTranslation(std::string(sql), BackendKind::Sqlite);
    const Translation& pg = cachedTranslation(sql, BackendKind::Postgres);
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &pg);
    EXPECT_EQ(a.sql, "select coalesce(x, 0) from cache_test_a where y = ?");
    EXPECT_EQ(pg.sql, "select coalesce(x, 0) from cache_test_a where y = $1");
}

TEST(TranslationCache, HandsOutOneStableEntryToConcurrentCallers) {
    constexpr int kThreads = 8, kTexts = 200;
    // Sized in full beforehand, so each thread writes to slots of its own and needs no lock; the
    // results are read after the joins.
    std::vector<std::vector<const Translation*>> seen(kThreads, std::vector<const Translation*>(kTexts));
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kTexts; ++i) {
                const int k = (i + t * 37) % kTexts;  // each thread in another order
                seen[t][k] = &cachedTranslation("select " + std::to_string(k) + " from cache_test_b",
                                                BackendKind::Postgres);
            }
        });
    }
    go = true;
    for (auto& th : threads) th.join();
    for (int i = 0; i < kTexts; ++i) {
        for (int t = 1; t < kThreads; ++t) ASSERT_EQ(seen[t][i], seen[0][i]) << i;
        EXPECT_EQ(seen[0][i]->sql, "select " + std::to_string(i) + " from cache_test_b");
    }
}

TEST(TranslationCache, KeepsNoFailureSoTheErrorComesEveryTime) {
    // The second round would show a failed entry left behind by the first.
    for (int i = 0; i < 2; ++i) {
        try {
            cachedTranslation("select 'unterminated from cache_test_c", BackendKind::Sqlite);
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.category(), ErrorCategory::Translation);
            EXPECT_EQ(e.statement(), "select 'unterminated from cache_test_c");
        }
    }
}

}  // namespace
