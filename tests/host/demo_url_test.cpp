// vorna-demo-db never prints the password of the URL it is given, and the
// programs' arguments lose it once read.
#include "host/database/host_database.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int runDemo(const std::string& url, std::string& output) {
    output.clear();
    FILE* pipe = ::popen((std::string(VORNA_DEMO_DB) + " '" + url + "' 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe)) output += buf;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DemoUrl, PasswordsAreNeverPrinted) {
    // no server listens in these folders: each run fails after reading the URL
    for (const char* url : {"postgresql://joao@/erp?host=/nonexistent-vorna&password=Segredo99",
                            "postgresql://joao:Se#gre?do99@/erp?host=/nonexistent-vorna",
                            "postgresql://joao:50%zzSegredo99@/erp?host=/nonexistent-vorna",
                            "postgresql://joao:Segredo99@[/erp"}) {
        std::string output;
        EXPECT_EQ(runDemo(url, output), 1) << output;
        EXPECT_EQ(output.find("Segredo99"), std::string::npos) << output;
        EXPECT_EQ(output.find("gre?do"), std::string::npos) << output;
        EXPECT_NE(output.find("PGPASSWORD"), std::string::npos) << "no advice to keep it out of the URL: " << output;
    }
}

TEST(DemoUrl, ArgumentsLoseTheirPassword) {
    struct Case {
        const char* argument;
        bool hidden;
    };
    const Case cases[] = {
        {"--database=postgresql://joao:Se#CrEt?x@db.local/erp", true},
        {"postgresql://joao@db.local/erp?password=CrEt&sslmode=require", true},
        {"postgresql://joao:50%zzCrEt@db.local/erp", true},
        {"postgresql://joao@db.local/erp", false},
        {"sqlite:/tmp/CrEt.db", false},
    };
    for (const Case& k : cases) {
        std::string buffer(k.argument);
        const std::size_t size = buffer.size();
        EXPECT_EQ(vorna::hostdb::hidePasswordInArgument(buffer.data()), k.hidden) << k.argument;
        const std::string now(buffer.c_str());
        EXPECT_EQ(buffer.size(), size);
        if (k.hidden) EXPECT_EQ(now.find("CrEt"), std::string::npos) << now;
        else EXPECT_EQ(now, k.argument);
    }
}

}  // namespace
