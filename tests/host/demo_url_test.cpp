// vorna-demo-db never prints the password of the URL it is given.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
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

}  // namespace
